// Start-up and shut-down of the program with a settings store of the test's own.

#include "ui/appglobals.h"
#include "ui/mainwindow.h"
#include "ui/programentry.h"

#include "pipewatchdog.h"
#include "scripteduserinteraction.h"

#include "app/workcontroller.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagewidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <sys/stat.h>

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

// Qt's own texts as the user meets them: the file dialog, the standard buttons of a message box
// and the names of shortcut keys.
struct QtTexts {
    QString lookIn;
    QString save;
    QString discard;
    QString cancel;
    QString shortcut;
};

QtTexts currentQtTexts()
{
    QtTexts texts;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (auto *label = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel")))
        texts.lookIn = label->text();
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    texts.save = box.button(QMessageBox::Save)->text();
    texts.discard = box.button(QMessageBox::Discard)->text();
    texts.cancel = box.button(QMessageBox::Cancel)->text();
    texts.shortcut = QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText);
    return texts;
}

void switchLanguage(const QString &shortName)
{
    for (QAction *action : pMainWindow->languageActions) {
        if (action->property("translationShortName").toString() == shortName)
            action->trigger();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A settings file that is a pipe stopped the program in open() before its window showed. The
// program starts with its defaults instead, says so once, naming the file, and never opens it:
// a language chosen now is used but not saved.
TEST_F(ProgramEntryTest, ASettingsFileThatIsAPipeIsNamedOnceAndLeftAlone)
{
    const QString path = QSettings(QStringLiteral("Tervo"), QStringLiteral("Vornidex")).fileName();
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    PipeWatchdog pipe(path);
    ASSERT_TRUE(pipe.isMade());
    ScriptedUserInteraction interaction;

    ProgramEntry_StartUp();
    EXPECT_EQ(interaction.shownTexts(),
              QStringList("warning|\"" + path
                          + "\" is not a regular file. The program starts with its default settings and does not "
                            "save them."));
    EXPECT_EQ(nzioPort.nPortType, 8192);
    pMainWindow->show();
    interaction.messages.clear();
    switchLanguage(QStringLiteral("zh_TW"));
    EXPECT_EQ(interaction.shownTexts(),
              QStringList("warning|\"" + path + "\" is not a regular file. The settings are not saved."));
    EXPECT_EQ(pMainWindow->actionExit->text(), QString::fromUtf8("結束"));
    pMainWindow->close();
    ProgramEntry_ShutDown();

    EXPECT_FALSE(pipe.finish()) << "the pipe was opened";
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFile::remove(path));
}

// Qt's own translation follows the program's language: loaded at start, switched with the
// Language menu, and dropped for a language Qt has no texts for, so nothing of the previous
// language lingers.
TEST_F(ProgramEntryTest, QtOwnTextsFollowTheLanguage)
{
    const struct {
        const char *language;
        QtTexts texts;
    } cases[] = {
        {"de", {"Suchen in:", "Speichern", "Verwerfen", "Abbrechen", "Strg+N"}},
        {"fr", {"Voir dans :", "Enregistrer", "Ne pas tenir compte", "Annuler", "Ctrl+N"}},
        {"th", {"Look in:", "Save", "Discard", "Cancel", "Ctrl+N"}}, // Qt has no Thai texts
        {"de", {"Suchen in:", "Speichern", "Verwerfen", "Abbrechen", "Strg+N"}},
        {"en", {"Look in:", "Save", "Discard", "Cancel", "Ctrl+N"}},
    };
    writeSettings({{"/Language/UILanguage", "de"}});
    ProgramEntry_StartUp();
    bool first = true;
    for (const auto &c : cases) {
        if (!first)
            switchLanguage(QString::fromLatin1(c.language));
        first = false;
        const QtTexts texts = currentQtTexts();
        EXPECT_EQ(texts.lookIn, c.texts.lookIn) << c.language;
        EXPECT_EQ(texts.save, c.texts.save) << c.language;
        EXPECT_EQ(texts.discard, c.texts.discard) << c.language;
        EXPECT_EQ(texts.cancel, c.texts.cancel) << c.language;
        EXPECT_EQ(texts.shortcut, c.texts.shortcut) << c.language;
    }
    ProgramEntry_ShutDown();
    // Shut-down removes Qt's translator together with the program's.
    EXPECT_EQ(currentQtTexts().cancel, "Cancel");
}

} // namespace
