// Program entry: creates the process-wide objects in a fixed order, runs the event loop, and
// deletes them again in a fixed order.

#include "ui/appglobals.h"
#include "ui/mainwindow.h"

#include "app/settingsutils.h"
#include "app/translationutils.h"
#include "document/raster/truetypefontutils.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace {

const char kTranslationDirectory[] = ":/translations";
const char kTranslationBaseName[] = "Vornidex";

// The built-in TrueType font is already linked into the program for the label renderer; the
// interface registers those same bytes instead of carrying a second copy.
void registerApplicationFont()
{
    long size = 0;
    const unsigned char *data = TrueTypeFontUtils_GetFontByName(QString(), &size);
    if (data && size > 0)
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
}

} // namespace

int main(int argc, char **argv)
{
    // The canvas draws with the raster engine; without this the X11 platform plugin loads a
    // software OpenGL stack at start-up that the program never uses. An explicit choice in the
    // environment still wins.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    gApp = new QApplication(argc, argv);
    registerApplicationFont();

    pAppSettings = new QSettings(QStringLiteral("Tervo"), QStringLiteral("Vornidex"));

    pTranslator = new QTranslator();
    QCoreApplication::installTranslator(pTranslator);
    gTranslationUtils.translator = pTranslator;
    gTranslationUtils.translationDirectory = QLatin1String(kTranslationDirectory);
    gTranslationUtils.baseName = QLatin1String(kTranslationBaseName);
    gTranslationUtils.availableTranslations = TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(
        QLatin1String(kTranslationDirectory), QLatin1String(kTranslationBaseName));
    gTranslationUtils.RefreshTranslationInfoList();
    gTranslationUtils.LoadTranslation(SettingsUtils::Utils_GetLanguageFromSettings(pAppSettings),
                                      QStringLiteral("en"));

    dirAppData.setPath(QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/Vornidex"));
    if (!dirAppData.exists())
        dirAppData.mkpath(dirAppData.absolutePath());

    pMainWindow = new MainWindow();
    pMainWindow->show();
    const int result = QApplication::exec();

    delete pTranslator;
    delete pAppSettings;
    delete pMainWindow;
    delete gApp;
    return result;
}
