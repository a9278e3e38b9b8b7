// The process-wide objects in the order they depend on each other: settings before the port
// configuration and the language, the work thread before the window that connects to it.

#include "ui/programentry.h"

#include "ui/appglobals.h"
#include "ui/mainwindow.h"

#include "app/nzsyncmessageboxutils.h"
#include "app/settingsutils.h"
#include "app/translationutils.h"
#include "app/userinteraction.h"
#include "app/workcontroller.h"
#include "document/raster/truetypefontutils.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QMessageBox>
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

void ProgramEntry_StartUp()
{
    registerApplicationFont();
    WorkThread_RegisterMetaTypes();

    QString settingsRefusal;
    pAppSettings =
        SettingsUtils::Utils_OpenSettings(QStringLiteral("Tervo"), QStringLiteral("Vornidex"), &settingsRefusal);
    SettingsUtils::Utils_LoadNZIOPortConfigurationFromSettings(pAppSettings, &nzioPort);
    // The program opens only a USB printer device or the automatic USB choice.
    if (nzioPort.nPortType != NZIOPortType_Usb && nzioPort.nPortType != NZIOPortType_UsbAutoSelect)
        nzioPort.nPortType = NZIOPortType_UsbAutoSelect;

    pTranslator = new QTranslator();
    // Qt's own texts go with the program's translator and are installed before it, so that
    // where both know a text the program's own translation is found first.
    auto *qtTranslator = new QTranslator(pTranslator);
    QCoreApplication::installTranslator(qtTranslator);
    QCoreApplication::installTranslator(pTranslator);
    gTranslationUtils.translator = pTranslator;
    gTranslationUtils.qtTranslator = qtTranslator;
    gTranslationUtils.translationDirectory = QLatin1String(kTranslationDirectory);
    gTranslationUtils.baseName = QLatin1String(kTranslationBaseName);
    gTranslationUtils.availableTranslations = TranslationUtils::TranslationUtils_EnumerateAppTranslationsToList(
        QLatin1String(kTranslationDirectory), QLatin1String(kTranslationBaseName));
    gTranslationUtils.RefreshTranslationInfoList();
    gTranslationUtils.LoadTranslation(SettingsUtils::Utils_GetLanguageFromSettings(pAppSettings), QStringLiteral("en"));
    // Said once, in the interface's language, before the window shows.
    if (!settingsRefusal.isEmpty())
        UserInteraction::instance()->message(
            nullptr, QMessageBox::Warning, QCoreApplication::translate("ProgramEntry", "warning"),
            settingsRefusal + QLatin1Char(' ')
                + QCoreApplication::translate("ProgramEntry",
                                              "The program starts with its default settings and does not save them."));

    dirAppData.setPath(QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QStringLiteral("/Vornidex"));
    if (!dirAppData.exists())
        dirAppData.mkpath(dirAppData.absolutePath());

    pWorkController = new WorkController();
    pSyncMessageBoxUtils = new NZSyncMessageBoxUtils();
    pWorkController->setSyncMessageBox(pSyncMessageBoxUtils);

    pMainWindow = new MainWindow();
}

void ProgramEntry_ShutDown()
{
    // The work thread goes first: a request that is running finishes, an open port is closed,
    // and no result can reach a window that is already gone.
    delete pWorkController;
    delete pTranslator;
    delete pAppSettings;
    delete pMainWindow;
    delete pSyncMessageBoxUtils;
}
