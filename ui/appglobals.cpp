#include "ui/appglobals.h"

QApplication *gApp = nullptr;
QSettings *pAppSettings = nullptr;
QTranslator *pTranslator = nullptr;
TranslationUtils gTranslationUtils;
QDir dirAppData{QString()};
MainWindow *pMainWindow = nullptr;
