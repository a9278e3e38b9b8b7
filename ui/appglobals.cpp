/*
 * Gives the shared objects their storage; the pointers start null, so users must not rely on them
 * before startup.
 */
#include "ui/appglobals.h"

QApplication *gApp = nullptr;
QSettings *pAppSettings = nullptr;
sNZIOPortConfiguration nzioPort;
QTranslator *pTranslator = nullptr;
TranslationUtils gTranslationUtils;
QDir dirAppData{QString()};
WorkController *pWorkController = nullptr;
NZSyncMessageBoxUtils *pSyncMessageBoxUtils = nullptr;
MainWindow *pMainWindow = nullptr;
const int nFormStoreNameMaxBytesLength = 8;
