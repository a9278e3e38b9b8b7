// Start-up and shut-down of the program with a settings store of the test's own.

#include "ui/appglobals.h"
#include "ui/mainwindow.h"
#include "ui/programentry.h"

#include "app/workcontroller.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagewidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// One configuration and data folder for the whole test program: Qt reads the folders once.
class ProgramEntryTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        home = new QTemporaryDir();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home->filePath("data")));
    }
    static void TearDownTestSuite()
    {
        delete home;
        home = nullptr;
    }

    static void writeSettings(const QMap<QString, QVariant> &values)
    {
        QSettings settings(QStringLiteral("Tervo"), QStringLiteral("Vornidex"));
        settings.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
    }

    static QTemporaryDir *home;
};

QTemporaryDir *ProgramEntryTest::home = nullptr;

TEST_F(ProgramEntryTest, SerialPortBecomesAutomaticUsbAndSavedLanguageLoads)
{
    writeSettings({{"/Port/nPortType", 1}, {"/Port/szComPort", "/dev/ttyS0"}, {"/Language/UILanguage", "zh_CN"}});
    ProgramEntry_StartUp();
    EXPECT_EQ(nzioPort.nPortType, 8192);
    EXPECT_STREQ(nzioPort.szComPort, "/dev/ttyS0");
    ASSERT_NE(pWorkController, nullptr);
    ASSERT_NE(pSyncMessageBoxUtils, nullptr);
    ASSERT_NE(pMainWindow, nullptr);
    EXPECT_TRUE(pTranslator->filePath().endsWith("Vornidex_zh_CN.qm"));
    EXPECT_EQ(pMainWindow->menuFile->title(), QString::fromUtf8("文件"));
    EXPECT_TRUE(QDir(dirAppData).exists());
    EXPECT_TRUE(dirAppData.absolutePath().startsWith(home->filePath("data")));
    // The store keeps the old kind until the port is saved again.
    EXPECT_EQ(QSettings(QStringLiteral("Tervo"), QStringLiteral("Vornidex")).value("/Port/nPortType").toInt(), 1);

    pMainWindow->show();
    pMainWindow->close();
    ProgramEntry_ShutDown();
    EXPECT_TRUE(QCoreApplication::translate("MainWindow", "File") == "File");
}

TEST_F(ProgramEntryTest, FirstStartAndAMissingTranslation)
{
    writeSettings({{"/Language/UILanguage", "uk"}});
    ProgramEntry_StartUp();
    EXPECT_EQ(nzioPort.nPortType, 8192);
    EXPECT_TRUE(pTranslator->isEmpty());
    EXPECT_EQ(pMainWindow->menuFile->title(), "File");
    const DSPageGraphicsItem *page = pMainWindow->pageWidget()->pageItem;
    EXPECT_DOUBLE_EQ(page->widthMM, 48.0);
    ProgramEntry_ShutDown();
}

TEST_F(ProgramEntryTest, UsbDeviceKindIsKept)
{
    writeSettings({{"/Port/nPortType", 4}, {"/Port/szUsbPort", "/dev/usb/lp1"}});
    ProgramEntry_StartUp();
    EXPECT_EQ(nzioPort.nPortType, 4);
    EXPECT_STREQ(nzioPort.szUsbPort, "/dev/usb/lp1");
    ProgramEntry_ShutDown();
}

TEST_F(ProgramEntryTest, LanguageActionSavesAndSwitches)
{
    writeSettings({});
    ProgramEntry_StartUp();
    QAction *traditional = nullptr;
    for (QAction *action : pMainWindow->languageActions) {
        if (action->property("translationShortName").toString() == "zh_TW")
            traditional = action;
    }
    ASSERT_NE(traditional, nullptr);
    traditional->trigger();
    // The language change reaches the application and then each window as posted events.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(pAppSettings->value("/Language/UILanguage").toString(), "zh_TW");
    // The window re-titles itself from the language-change event, the hidden menus included.
    EXPECT_EQ(pMainWindow->menuHelp->title(), QString::fromUtf8("說明"));
    EXPECT_EQ(pMainWindow->actionExit->text(), QString::fromUtf8("結束"));

    pMainWindow->actionFollowSystemLanguage->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(pAppSettings->value("/Language/UILanguage").toString(), QString());
    EXPECT_EQ(pMainWindow->actionExit->text(), "Exit");
    ProgramEntry_ShutDown();
}

} // namespace
