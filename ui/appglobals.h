#ifndef APPGLOBALS_H
#define APPGLOBALS_H

// The process-wide objects of the program. The program entry creates and deletes them; only the
// main window and its dialogs reach them.

#include "app/translationutils.h"
#include "app/workthreadtypes.h"

#include <QDir>

class MainWindow;
class NZSyncMessageBoxUtils;
class WorkController;
class QApplication;
class QSettings;
class QTranslator;

extern QApplication *gApp;
extern QSettings *pAppSettings;
// Copied into every printer request.
extern sNZIOPortConfiguration nzioPort;
extern QTranslator *pTranslator;
extern TranslationUtils gTranslationUtils;
extern QDir dirAppData;
extern WorkController *pWorkController;
extern NZSyncMessageBoxUtils *pSyncMessageBoxUtils;
extern MainWindow *pMainWindow;
// The longest form name, in bytes of the printer codec.
extern const int nFormStoreNameMaxBytesLength;

#endif
