#ifndef APPGLOBALS_H
#define APPGLOBALS_H

// The process-wide objects of the program. The program entry creates and deletes them; only the
// main window and its dialogs reach them.

#include "app/translationutils.h"

#include <QDir>

class MainWindow;
class QApplication;
class QSettings;
class QTranslator;

extern QApplication *gApp;
extern QSettings *pAppSettings;
extern QTranslator *pTranslator;
extern TranslationUtils gTranslationUtils;
extern QDir dirAppData;
extern MainWindow *pMainWindow;

#endif
