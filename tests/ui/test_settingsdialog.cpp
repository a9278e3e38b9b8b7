// The settings and diagnostics dialog: what each button asks of the work thread, and what the
// dialog shows for the worker's answers.

#include "ui/settingsdialog.h"
#include "scripteduserinteraction.h"

#include "app/workcontroller.h"
#include "app/workthreadtypes.h"
#include "ui/appglobals.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <cstring>

namespace {

// Clicks the dialog's buttons and checks both directions of its traffic with the work thread.
// Requests are caught by listening to the controller's signals, and the worker's answers are
// imitated by emitting the worker's signals by hand. Message boxes and file choices go to the
// scripted interaction, which gives preset answers and records what was asked. The port and
// controller are shared globals, so SetUp fills them before it builds the dialog.
class SettingsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt can carry custom argument types across threads in queued signals only once they are
        // registered, so this comes before the controller and its connections.
        WorkThread_RegisterMetaTypes();
        // A device that does not exist: the worker fails at once for whatever reaches it.
        nzioPort.nPortType = NZIOPortType_Usb;
        std::strcpy(nzioPort.szUsbPort, "/nonexistent/vornidex-settingsdialog-test");
        controller = new WorkController;
        pWorkController = controller;
        // doWriteString is overloaded, so qOverload selects the text variant. The lambdas have no
        // receiver object and therefore run directly in the emitting thread; a click made by the
        // test has updated the records by the time it returns.
        QObject::connect(controller,
                         qOverload<const NZIOPortConfiguration &, const QString &>(&WorkController::doWriteString),
                         [this](const NZIOPortConfiguration &, const QString &text) { written << text; });
        QObject::connect(controller, &WorkController::doQueryTimeInformation,
                         [this](const NZIOPortConfiguration &) { ++clockQueries; });
        QObject::connect(controller, &WorkController::doUpdatePrinterFirmware,
                         [this](const NZIOPortConfiguration &, const QString &path) { firmwareFiles << path; });
        dialog = new SettingsDialog;
    }
    void TearDown() override
    {
        // The work thread stops first: a reply it is still sending cannot then reach a dialog
        // that is being destroyed.
        pWorkController = nullptr;
        delete controller;
        delete dialog;
    }

    void click(const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
        // A failed ASSERT leaves only this helper; the calling test carries on without the click.
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // A preset answer stays in force until a test replaces it, and the recorded messages add up
    // over several clicks.
    ScriptedUserInteraction interaction;
    WorkController *controller = nullptr;
    SettingsDialog *dialog = nullptr;
    QStringList written;
    int clockQueries = 0;
    QStringList firmwareFiles;
};

TEST_F(SettingsDialogTest, HasTheTitleButtonsAndSize)
{
    EXPECT_EQ(dialog->windowTitle(), QString("Settings and Diagnostic"));
    EXPECT_EQ(dialog->size(), QSize(480, 200));
    const char *names[][2] = {{"btnClockSet", "Set Clock"},
                              {"btnClockGet", "Get Clock"},
                              {"btnResetPrinter", "Reset Printer"},
                              {"btnPrintDiagnosticInformation", "Diagnostic"},
                              {"btnPrintFormsList", "Froms List"},
                              {"btnUpdateFirmware", "Update Firmware"},
                              {"btnCancel", "Cancel"},
                              {"btnOK", "OK"}};
    for (const auto &entry : names) {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(entry[0]));
        ASSERT_NE(button, nullptr) << entry[0];
        EXPECT_EQ(button->text(), QString::fromLatin1(entry[1]));
    }
    EXPECT_TRUE(dialog->findChild<QPushButton *>("btnOK")->isDefault());
}

TEST_F(SettingsDialogTest, ClockSetTextForAGivenTime)
{
    // Single-digit month, hour, minute and second show the zero padding: 3 becomes 03 and 9:05:03
    // becomes 09,05,03. The month comes before the day, and 2019 is cut to 19.
    const QDateTime when(QDate(2019, 3, 14), QTime(9, 5, 3));
    EXPECT_EQ(SettingsDialog::clockSetCommand(when), QString("\r\nTS03,14,19,09,05,03\r\n"));
}

TEST_F(SettingsDialogTest, SetClockSendsTheCurrentTimeAndStaysEnabled)
{
    click("btnClockSet");
    ASSERT_EQ(written.size(), 1);
    const QString text = written.first();
    EXPECT_TRUE(text.startsWith("\r\nTS"));
    EXPECT_TRUE(text.endsWith("\r\n"));
    // The clock moves on, so only the format is checked, not the exact time. Four characters, the
    // line break and TS, are skipped; the next 17 are six two-digit fields with five commas
    // between them.
    EXPECT_TRUE(QDateTime::fromString(text.mid(4, 17), "MM,dd,yy,HH,mm,ss").isValid()) << text.toStdString();
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(SettingsDialogTest, DiagnosticAndFormsListSendTheirCommands)
{
    click("btnPrintDiagnosticInformation");
    click("btnPrintFormsList");
    // The list compares order as well as content, so each click must send exactly one text.
    EXPECT_EQ(written, (QStringList{"\r\nU\r\n", "\r\nFI\r\n"}));
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(SettingsDialogTest, ResetSendsOnlyAfterOk)
{
    // The warning must be answered with Ok before anything is sent. Cancel and a box closed
    // without a button both have to leave the list of written texts empty.
    interaction.messageAnswer = QMessageBox::Cancel;
    click("btnResetPrinter");
    EXPECT_TRUE(written.isEmpty());
    interaction.messageAnswer = QMessageBox::NoButton; // closed without a button
    click("btnResetPrinter");
    EXPECT_TRUE(written.isEmpty());
    interaction.messageAnswer = QMessageBox::Ok;
    click("btnResetPrinter");
    EXPECT_EQ(written, QStringList{"\r\n\nM\r\nN\r\n"});
    // One box for each of the three clicks, including the two that sent nothing.
    ASSERT_EQ(interaction.messages.size(), 3);
    EXPECT_EQ(interaction.messages.last().title, QString("Warning"));
    EXPECT_EQ(interaction.messages.last().text, QString("All information in printer will be erased !"));
    EXPECT_EQ(interaction.messages.last().icon, QMessageBox::Warning);
    EXPECT_EQ(interaction.messages.last().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // Enter answers with the button that keeps the printer's data.
    EXPECT_EQ(interaction.messages.last().defaultButton, QMessageBox::Cancel);
}

TEST_F(SettingsDialogTest, GetClockDisablesUntilFinishedAndShowsTheReply)
{
    click("btnClockGet");
    EXPECT_EQ(clockQueries, 1);
    EXPECT_FALSE(dialog->isEnabled());
    // Emitted on the test's own thread, so the following lines already see its effect.
    emit controller->worker->onQueryTimeInformationSucceed("12:34:56 03/14/19\r\n");
    ASSERT_EQ(interaction.messages.size(), 1);
    // shownTexts joins the title and the text of a box with a bar. The reply appears unchanged,
    // with its line break.
    EXPECT_EQ(interaction.shownTexts(), QStringList{"Information|12:34:56 03/14/19\r\n"});
    EXPECT_EQ(interaction.messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The reply alone does not release the dialog; only the finished signal does, so a query that
    // fails without a reply releases it too.
    EXPECT_FALSE(dialog->isEnabled());
    emit controller->worker->onQueryTimeInformationFinished();
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(SettingsDialogTest, GetClockWithoutAnswerShowsNoBox)
{
    click("btnClockGet");
    // Finished without a preceding success signal is how a failed query looks to the dialog.
    emit controller->worker->onQueryTimeInformationFinished();
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_TRUE(interaction.messages.isEmpty());
}

TEST_F(SettingsDialogTest, CancelledFirmwareDialogSendsNothing)
{
    // No path was preset, so the file choice comes back empty, as after a cancel. The dialog must
    // stay enabled, because no finished signal would follow to enable it again.
    click("btnUpdateFirmware");
    ASSERT_EQ(interaction.fileAsks.size(), 1);
    EXPECT_EQ(interaction.fileAsks.first().caption, QString());
    EXPECT_EQ(interaction.fileAsks.first().dir, QString());
    EXPECT_EQ(interaction.fileAsks.first().filter, QString("*.bin"));
    EXPECT_TRUE(firmwareFiles.isEmpty());
    EXPECT_TRUE(dialog->isEnabled());
}

TEST_F(SettingsDialogTest, FirmwareUpdateSuccessOnlyAsTheWorkerReports)
{
    interaction.openPaths = QStringList{"/tmp/some firmware.bin"};
    click("btnUpdateFirmware");
    // The path holds a space and must reach the worker whole.
    EXPECT_EQ(firmwareFiles, QStringList{"/tmp/some firmware.bin"});
    EXPECT_FALSE(dialog->isEnabled());
    // Sending the request is not yet a success: no box may appear until the worker reports its
    // result.
    EXPECT_TRUE(interaction.messages.isEmpty());
    emit controller->worker->onUpdatePrinterFirmwareFinished(true);
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(interaction.shownTexts(), QStringList{"Information|Update Success"});
}

TEST_F(SettingsDialogTest, RefusedFirmwareShowsFailedWithTheWorkersReason)
{
    interaction.openPaths = QStringList{"/tmp/empty.bin"};
    click("btnUpdateFirmware");
    // The reason arrives before the result and opens no box of its own. The dialog keeps it and
    // adds it as a second line once the update is reported as failed, which leaves a single box.
    emit controller->worker->onMessage("Get file size failed: /tmp/empty.bin");
    emit controller->worker->onUpdatePrinterFirmwareFinished(false);
    EXPECT_TRUE(dialog->isEnabled());
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.messages[0].text, QString("Update Failed\nGet file size failed: /tmp/empty.bin"));
}

TEST_F(SettingsDialogTest, OkSetsAcceptedCancelDoesNot)
{
    // Cancel goes first, while the flag still has its initial value; OK then has to set it on the
    // same dialog.
    click("btnCancel");
    EXPECT_FALSE(dialog->accepted);
    click("btnOK");
    EXPECT_TRUE(dialog->accepted);
}

} // namespace
