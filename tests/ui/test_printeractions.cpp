// The printing, printer and print record actions through the dispatcher, against the printer
// emulator; file dialogs and message boxes are answered by the test.

#include "pagerect.h"
#include "ui/appglobals.h"
#include "ui/definevariablesdialog.h"
#include "ui/labelsetupdialog.h"
#include "ui/mainwindow.h"
#include "ui/settingsdialog.h"

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagewidget.h"
#include "tests/app/workerfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTimer>

#include <functional>

namespace {

// Answers the next modal dialog of class D from inside its own loop, as soon as it is shown, so
// that the action that runs it returns.
template <typename D>
class DialogAnswer : public QObject
{
public:
    // Installed on the application, the filter sees the events of every object, which is needed
    // because the dialog is created inside the action and the test has no pointer to it
    // beforehand. Construct the answer before triggering the action.
    explicit DialogAnswer(std::function<void(D *)> answer) : answer(std::move(answer))
    {
        qApp->installEventFilter(this);
    }
    ~DialogAnswer() override { qApp->removeEventFilter(this); }
    // Set as soon as the dialog is shown, before the answer runs. It limits the object to one
    // dialog and tells the test afterwards whether a dialog came up at all.
    bool answered = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Gives null for objects of any other class. With D as QDialog it matches every dialog,
        // which a test can use to prove that none is shown.
        D *dialog = qobject_cast<D *>(watched);
        if (dialog && event->type() == QEvent::Show && !answered) {
            answered = true;
            // The zero timer puts the answer off until the show event has been handled and the
            // event loop turns again. With the dialog as context object, the call is dropped if
            // the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
        }
        // The event is only observed; returning true would keep it from reaching its receiver.
        return false;
    }

private:
    std::function<void(D *)> answer;
};

// A failed ASSERT returns from this helper only, not from the test that called it.
void click(QWidget *dialog, const char *button)
{
    QPushButton *b = dialog->findChild<QPushButton *>(QLatin1String(button));
    ASSERT_TRUE(b) << button;
    b->click();
}

// Each test gets a fresh worker, port and window, with the globals that the user interface reads
// pointing at the fixture's own objects.
class PrinterActionsTest : public WorkerFixture
{
protected:
    void SetUp() override
    {
        // The controller and port are taken from the fixture only after this call, and the window
        // is built last, so the globals are in place for its whole life.
        start();
        pWorkController = controller.get();
        nzioPort = port;
        window = std::make_unique<MainWindow>();
        // Borrowed from the window, which keeps ownership. What a test changes through this
        // pointer is what the actions print, store and save.
        page = window->pageWidget()->pageItem;
    }
    void TearDown() override
    {
        // The window goes before the global is cleared, so it never outlives the controller
        // pointer it may use.
        window.reset();
        pWorkController = nullptr;
    }

    void addRect(double x, double y, double w, double h) { TestPage_AddRect(page, x, y, w, h); }

    // Polls for up to 15 seconds while events keep running. The whole log since the opening is
    // searched, so bytes sent earlier in the test also satisfy the wait; look for something that
    // only the awaited step sends.
    bool waitForReceived(const std::string &bytes)
    {
        return QTest::qWaitFor([&] { return receivedAfterOpening().find(bytes) != std::string::npos; }, 15000);
    }

    // Saves the page as it stands at the call, so changing the page between calls gives files with
    // different contents.
    QString saveLabel(const QString &path)
    {
        DSPageGraphicsItemUtils_SavePageItemToXmlFile(page, path);
        return path;
    }

    std::unique_ptr<MainWindow> window;
    DSPageGraphicsItem *page = nullptr;
    QTemporaryDir dir;
};

TEST_F(PrinterActionsTest, TestPrintSendsTheWholeLabel)
{
    addRect(1, 1, 5, 5);
    window->actionTestPrint->trigger();
    ASSERT_TRUE(waitFor("Send To Printer Success"));
    // The emulator logs what it read a moment after the program's write returned.
    ASSERT_TRUE(waitForReceived("\r\nP1\r\n"));
    // Copied only after both waits, so the comparisons below work on one finished log.
    const std::string received = receivedAfterOpening();
    // Clear, form start, the rectangle as a black line, print one.
    EXPECT_EQ(received.rfind("\r\nUN\r\nN\r\n", 0), 0u) << received;
    // Millimetres become dots at 8 per millimetre: position 1 gives 8 and size 5 gives 40.
    EXPECT_NE(received.find("LO8,8,40,40\r\n"), std::string::npos) << received;
    // The size is unsigned, so without this check a shorter log would make size() - 6 wrap round
    // to a huge offset.
    ASSERT_GE(received.size(), 6u);
    EXPECT_EQ(received.substr(received.size() - 6), "\r\nP1\r\n");
    // The whole stream is compared, in the GBK bytes the printer gets, so extra or repeated output
    // fails as well as missing output.
    const QByteArray expected = QTextCodec::codecForName("GBK")->fromUnicode(MainWindow::testPrintText(page));
    EXPECT_EQ(received, expected.toStdString());
    // The status bar says it, with the time in front.
    EXPECT_TRUE(window->statusBar()->currentMessage().endsWith("  Send To Printer Success"))
        << window->statusBar()->currentMessage().toStdString();
}

TEST_F(PrinterActionsTest, EmptyLabelStillPrints)
{
    window->actionTestPrint->trigger();
    ASSERT_TRUE(waitFor("Send To Printer Success"));
    ASSERT_TRUE(waitForReceived("\r\nP1\r\n"));
    const std::string received = receivedAfterOpening();
    EXPECT_EQ(received.rfind("\r\nUN\r\nN\r\n", 0), 0u);
    ASSERT_GE(received.size(), 6u);
    EXPECT_EQ(received.substr(received.size() - 6), "\r\nP1\r\n");
}

TEST_F(PrinterActionsTest, PrintRecordSwitchesSendTheirPackets)
{
    window->actionEnablePrintRecordSave->trigger();
    // The length is given because the packet contains a zero byte, at which a plain C string would
    // end. The two packets differ in their last two bytes, so the second wait cannot be met by the
    // first packet.
    EXPECT_TRUE(waitForReceived(std::string("\x1F\x28\x4C\x03\x00\x45\x01\x44", 8)));
    window->actionDisablePrintRecordSave->trigger();
    EXPECT_TRUE(waitForReceived(std::string("\x1F\x28\x4C\x03\x00\x45\x00\x45", 8)));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(PrinterActionsTest, ClearRecordDisablesTheWindowUntilTheResult)
{
    window->actionClearPrinterPrintRecord->trigger();
    // Checked before any event is processed: the window must already be disabled when trigger()
    // returns.
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !interaction.messages.isEmpty(); }, 15000));
    // No further waiting here: by the time the message is recorded, the window must be enabled
    // again.
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(interaction.shownTexts(), QStringList("information|Clear Record Succeed"));
}

TEST_F(PrinterActionsTest, EmptyRecordSaysSo)
{
    window->actionReadPrinterPrintRecord->trigger();
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !interaction.messages.isEmpty(); }, 20000));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(interaction.shownTexts(), QStringList("information|No Record"));
}

TEST_F(PrinterActionsTest, RecordIsSavedAsCsvWithByteOrderMark)
{
    // The suffix is added unless the name already ends in it, in either case: "record" becomes
    // "record.csv", "upper.CSV" stays, and "r.txt" becomes "r.txt.csv" rather than losing its own
    // suffix.
    const struct {
        const char *chosen;
        const char *written;
    } cases[] = {{"record", "record.csv"}, {"upper.CSV", "upper.CSV"}, {"r.txt", "r.txt.csv"}};
    for (const auto &c : cases) {
        interaction.savePaths = QStringList{dir.filePath(c.chosen)};
        // The result handler is called directly, so the record text, with its non-ASCII value, is
        // the test's own and no printer query is involved.
        window->onQueryPrintRecordFinished(true, QString::fromUtf8("Form,Value\r\n01,价格\r\n"));
        QFile file(dir.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.chosen;
        // Read as raw bytes, so the mark, the UTF-8 encoding and the unchanged \r\n line ends are
        // all compared.
        EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Form,Value\r\n01,价格\r\n").toUtf8());
    }
    window->onQueryPrintRecordFinished(false, QString());
    EXPECT_EQ(interaction.shownTexts().last(), "information|Query Record Failed");
}

TEST_F(PrinterActionsTest, MultiStoreKeepsTheLaterFileOfOneName)
{
    addRect(1, 1, 5, 5);
    const QString first = saveLabel(dir.filePath("abc.one.xml"));
    // Added to the same page, so only the second file has this rectangle. At 8 dots per millimetre
    // its position 10 becomes 80, which marks the later file in the output.
    addRect(10, 10, 5, 5);
    const QString second = saveLabel(dir.filePath("abc.two.xml"));
    interaction.openPaths = QStringList({first, second});
    window->actionStoreMultiLabelFromFilesToPrinter->trigger();
    EXPECT_FALSE(window->isEnabled());
    // The form name is the file name up to its first dot, so both files are "abc" and the total
    // counts one form, not two files.
    ASSERT_TRUE(waitFor("Form total:1 sended:1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isEnabled(); }, 15000));
    // Waits for the end of the form, so that the log copied next holds its drawing commands too.
    ASSERT_TRUE(waitForReceived("FE\r\n"));
    const std::string received = receivedAfterOpening();
    EXPECT_NE(received.find("FS\"abc\""), std::string::npos) << received;
    // The later file holds both rectangles.
    EXPECT_NE(received.find("LO80,80,40,40\r\n"), std::string::npos) << received;
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.shownTexts().join(';').toStdString();
}

TEST_F(PrinterActionsTest, MultiStoreRefusesBeforeSendingAnything)
{
    // Comes first in both selections and could be stored by itself. That it is not sent shows that
    // the whole selection is checked before the first form goes out.
    const QString good = saveLabel(dir.filePath("ok.xml"));
    const QString longName = saveLabel(dir.filePath("ninechars.xml"));
    QFile broken(dir.filePath("broken.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The root element is never closed, so the file cannot be parsed as XML.
    broken.write("<DSPageGraphicsItem>");
    broken.close();

    interaction.openPaths = QStringList({good, longName});
    window->actionStoreMultiLabelFromFilesToPrinter->trigger();
    interaction.openPaths = QStringList({good, broken.fileName()});
    window->actionStoreMultiLabelFromFilesToPrinter->trigger();
    EXPECT_EQ(
        interaction.shownTexts(),
        QStringList({"warning|Form store name maximum length is 8 bytes, current is 9 bytes. \r\nFile: \r\n" + longName,
                     "warning|Failed to load " + broken.fileName()}));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(emulator.receivedBytes().empty());
}

TEST_F(PrinterActionsTest, MultiStoreStoppedPartWaySaysWhatIsInThePrinter)
{
    const QString a = saveLabel(dir.filePath("a.xml"));
    page->widthMM = 100; // wider than the printer's 48 mm: the user cancels at the question
    page->resize();
    const QString b = saveLabel(dir.filePath("b.xml"));
    // Back to a width that fits, so c is left out only because the run stopped at b, not for its
    // own size.
    page->widthMM = 40;
    page->resize();
    const QString c = saveLabel(dir.filePath("c.xml"));
    // Chosen in reverse on purpose: the forms are handled as a, b, c, so a is stored before the
    // question about b stops the run.
    interaction.openPaths = QStringList({c, b, a});
    window->actionStoreMultiLabelFromFilesToPrinter->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isEnabled(); }, 20000));
    // The question about b's size, answered "Cancel", then what was stored.
    ASSERT_EQ(interaction.messages.size(), 2);
    EXPECT_TRUE(interaction.messages[0].text.contains("Label Size: 100mm*30mm"))
        << interaction.messages[0].text.toStdString();
    EXPECT_EQ(interaction.messages[0].buttonTexts, (QStringList{"Cancel", "Continue"}));
    EXPECT_EQ(interaction.shownTexts()[1],
              "warning|Storing the forms stopped at the first failure.\nStored: a\nNot stored: b and c");
    ASSERT_TRUE(waitForReceived("FS\"a\""));
    // The window is enabled again by now, so the run is over and the absence of c is final.
    const std::string received = receivedAfterOpening();
    EXPECT_EQ(received.find("FS\"c\""), std::string::npos);
}

TEST_F(PrinterActionsTest, VariablesReplyMergesIntoThePage)
{
    // A reference into the page, so the checks after the reply see the merged values directly.
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    DSContentEPLVariable kept;
    kept.variableNumber = 1;
    kept.variablePrompt = "Kept";
    epl.variables.insert(1, kept);
    DSContentEPLVariable replaced;
    replaced.variableNumber = 0;
    replaced.variablePrompt = "Old";
    epl.variables.insert(0, replaced);
    // A different dialect is set first, to show that the reply switches the page back to 1.
    page->variableInterfaceManager.variableInterfaceType = 2;

    // The first line redefines variable 0 with length 12 and prompt "Price", the second adds
    // counter 0, and the third has no number and is skipped. Variable 1 is not in the reply and
    // must survive, which leaves two variables.
    window->onQueryVariablesSucceed("V00,12,L,\"Price\"\r\nC0,4,R,+1,\"Count\"\r\nVbad\r\n");
    EXPECT_EQ(page->variableInterfaceManager.variableInterfaceType, 1);
    ASSERT_EQ(epl.variables.size(), 2);
    EXPECT_EQ(epl.variables[0].variablePrompt, "Price");
    EXPECT_EQ(epl.variables[0].fieldMaximumLength, 12);
    EXPECT_EQ(epl.variables[1].variablePrompt, "Kept");
    ASSERT_EQ(epl.counters.size(), 1);
    EXPECT_EQ(epl.counters[0].counterPrompt, "Count");
}

// Label setup: the dialog shows the page, OK writes size, properties and formats back; a size
// that is no positive number keeps the page's size; Cancel changes nothing.
TEST_F(PrinterActionsTest, LabelSetupWritesTheDialogBackIntoThePage)
{
    // The cases build on one another, as they share one page: the second keeps 60.5 by 40 from the
    // first because its own sizes are refused, and the cancelled third keeps everything from the
    // second. The density value is the row less one, so row 0 gives "-1" and row 16 gives "15";
    // speed and upside-down rows equal their values.
    const struct {
        const char *width, *height;
        int speedRow, densityRow, upsideRow;
        const char *date, *time;
        bool ok;
        double wantWidth, wantHeight;
        const char *wantSpeed, *wantDensity, *wantUpside;
    } cases[] = {
        {"60.5", "40", 2, 0, 1, "MM/dd", "HH:mm", true, 60.5, 40, "2", "-1", "1"},
        {"abc", "-3", 0, 16, 0, "yyyy/MM", "mm:ss", true, 60.5, 40, "0", "15", "0"},
        {"20", "20", 1, 1, 1, "MM-dd", "HH:mm", false, 60.5, 40, "0", "15", "0"},
    };
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    QString shownWidth;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        DialogAnswer<LabelSetupDialog> answer([&](LabelSetupDialog *dialog) {
            // Read before the field is overwritten, so it holds what the page put into the dialog.
            shownWidth = dialog->findChild<QLineEdit *>("lineEditWidth")->text();
            dialog->findChild<QLineEdit *>("lineEditWidth")->setText(c.width);
            dialog->findChild<QLineEdit *>("lineEditHeight")->setText(c.height);
            dialog->findChild<QComboBox *>("comboBoxPrintSpeed")->setCurrentIndex(c.speedRow);
            dialog->findChild<QComboBox *>("comboBoxPrintDensity")->setCurrentIndex(c.densityRow);
            dialog->findChild<QComboBox *>("comboBoxUpsideDownPrint")->setCurrentIndex(c.upsideRow);
            dialog->findChild<QComboBox *>("comboBoxDateFormat")->setCurrentText(c.date);
            dialog->findChild<QComboBox *>("comboBoxTimeFormat")->setCurrentText(c.time);
            click(dialog, c.ok ? "btnOK" : "btnCancel");
        });
        window->actionLabelSetup->trigger();
        // Without this check, a dialog that never opened could pass unnoticed in a case that
        // expects unchanged values. The action returns only after the dialog has closed, so no
        // wait is needed.
        ASSERT_TRUE(answer.answered);
        EXPECT_DOUBLE_EQ(page->widthMM, c.wantWidth);
        EXPECT_DOUBLE_EQ(page->heightMM, c.wantHeight);
        EXPECT_EQ(page->pageProperties.value("PrintSpeed"), c.wantSpeed);
        EXPECT_EQ(page->pageProperties.value("PrintDensity"), c.wantDensity);
        EXPECT_EQ(page->pageProperties.value("upsideDown"), c.wantUpside);
        if (c.ok) {
            EXPECT_EQ(epl.dateVariableValueFormat, c.date);
            EXPECT_EQ(epl.timeVariableValueFormat, c.time);
        }
    }
    // From the third opening, so it shows the width kept after the refused "abc", written with two
    // decimals.
    EXPECT_EQ(shownWidth, "60.50");
    EXPECT_EQ(epl.dateVariableValueFormat, "yyyy/MM");
}

// "From Printer" in the variables dialog: the window merges the printer's listing into the page
// whatever the dialog's outcome; OK then makes the page hold exactly the dialog's set.
TEST_F(PrinterActionsTest, DefineVariablesFromPrinterThenOkOrCancel)
{
    // The stored form defines one variable, number 0 with the prompt "Name", which is what the
    // listing brings back.
    store("Vars", "I0\r\nZT\r\nQ240,50\r\nq384\r\nV00,08,L*,\"Name\"\r\nA10,10,0,3,1,1,N,V00");
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
        // Both rounds use the same page, so each starts again from local variable 7 alone.
        epl.variables.clear();
        DSContentEPLVariable local;
        local.variableNumber = 7;
        local.variablePrompt = "Local";
        epl.variables.insert(7, local);
        DialogAnswer<DefineVariablesDialog> answer([&](DefineVariablesDialog *dialog) {
            click(dialog, "btnFromPrinter");
            EXPECT_FALSE(dialog->isEnabled());
            // The reply arrives through the event loop, which this wait keeps running inside the
            // dialog's own. Clicking earlier would have no effect, because a disabled button
            // ignores click().
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isEnabled(); }, 15000));
            click(dialog, ok ? "btnOK" : "btnCancel");
        });
        window->actionDefineVariables->trigger();
        ASSERT_TRUE(answer.answered);
        // Cancel leaves the merge, with 0 beside the local 7. After OK only 0 is left, since the
        // dialog's set no longer has the local one.
        EXPECT_EQ(epl.variables.keys(), ok ? QList<int>({0}) : QList<int>({0, 7}));
        EXPECT_EQ(epl.variables.value(0).variablePrompt, "Name");
    }
}

// Label setup and variables do nothing on a page of another variable dialect.
TEST_F(PrinterActionsTest, LabelSetupAndVariablesNeedTheEplDialect)
{
    page->variableInterfaceManager.variableInterfaceType = 2;
    // Catches any dialog and rejects it, so a dialog opened by mistake fails the check below
    // instead of blocking the test in its loop.
    DialogAnswer<QDialog> answer([](QDialog *dialog) { dialog->reject(); });
    window->actionLabelSetup->trigger();
    window->actionDefineVariables->trigger();
    EXPECT_FALSE(answer.answered);
}

TEST_F(PrinterActionsTest, OtherSettingsRunsTheSettingsDialog)
{
    DialogAnswer<SettingsDialog> answer([](SettingsDialog *dialog) {
        click(dialog, "btnClockSet");
        click(dialog, "btnOK");
    });
    window->actionOtherSettings->trigger();
    ASSERT_TRUE(answer.answered);
    // The action has returned by now, but the bytes may reach the emulator's log later, hence the
    // wait.
    EXPECT_TRUE(waitForReceived("\r\nTS"));
}

// A form read back for editing: the page is rebuilt from it (the round trip keeps the command
// text), the window waits for the form's variables, and those reach the page.
TEST_F(PrinterActionsTest, EditFormFromPrinterRebuildsThePage)
{
    addRect(1, 1, 5, 5);
    addRect(10, 4, 8, 3);
    DSContentEPLVariable variable;
    variable.variableNumber = 3;
    variable.fieldMaximumLength = 6;
    variable.variablePrompt = "Price";
    page->variableInterfaceManager.eplVariableInterface.variables.insert(3, variable);
    page->widthMM = 40;
    page->resize();
    // Taken before the page is changed. It is both the form put in the printer and the text the
    // rebuilt page must produce again.
    const QString text = MainWindow::labelCommandText(page);
    store("Edit", text);

    // A label file is open when the form is read back over it.
    {
        // A separate page is saved, so opening its file has to clear the two rectangles from the
        // window's page. The two items counted later can then only come from the form.
        DSPageGraphicsItem empty;
        DSPageGraphicsItemUtils_SetDefaultPage(&empty);
        interaction.openPaths << dir.filePath("l1.xml");
        ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(&empty, interaction.openPaths.last()));
    }
    window->actionOpenLabel->trigger();
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.shownTexts().join(';').toStdString();
    ASSERT_TRUE(page->childItems().isEmpty());
    const QString program = QStringLiteral("Vornidex " VORNIDEX_VERSION_TEXT);
    // windowTitle() returns the text as it was set, with Qt's [*] placeholder still in it whether
    // or not the label is modified.
    EXPECT_EQ(window->windowTitle(), "l1.xml[*] - " + program);

    // Nothing read back: nothing happens.
    window->loadFormForEditing("Edit", QString());
    // An empty name or an empty text is enough to make the call return without touching the page
    // or disabling the window.
    window->loadFormForEditing(QString(), text);
    EXPECT_TRUE(page->childItems().isEmpty());
    EXPECT_TRUE(window->isEnabled());

    window->loadFormForEditing("Edit", text);
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isEnabled(); }, 15000));
    EXPECT_EQ(page->childItems().size(), 2);
    EXPECT_NEAR(page->widthMM, 40, 0.1); // the form holds dots
    EXPECT_EQ(MainWindow::labelCommandText(page), text);
    // The variable is looked up by number in the page after the window is enabled again, as the
    // printer's answer is merged only then.
    EXPECT_EQ(page->variableInterfaceManager.eplVariableInterface.variables.value(3).variablePrompt, "Price");
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.shownTexts().join(';').toStdString();

    // The form read back is a change not saved anywhere: the title names no file, as after
    // "New Label", and reading another form over it asks first.
    EXPECT_TRUE(window->isLabelModified());
    EXPECT_EQ(window->windowTitle(), program + "[*]");
    EXPECT_TRUE(window->labelFileName().isEmpty());
    // A line the reader refuses is named to the user; the rest of the form is still there.
    interaction.messageAnswers << QMessageBox::Discard;
    // The form just read counts as unsaved, so the question comes first and takes the Discard
    // queued above. The added lines follow a complete form, so its two rectangles are still read.
    window->loadFormForEditing("Edit", text + "GRAPH10,10,8,8,99\r\nAAAA\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isEnabled(); }, 15000));
    EXPECT_EQ(page->childItems().size(), 2);
    ASSERT_EQ(interaction.messages.size(), 2);
    EXPECT_EQ(interaction.shownTexts()[0], "Vornidex|Save changes to the label?");
    // Only the start is compared, because the line number depends on how long the generated form
    // text is.
    EXPECT_TRUE(interaction.shownTexts()[1].startsWith("warning|Some lines of form Edit could not be read:\nline "))
        << interaction.shownTexts()[1].toStdString();
    EXPECT_TRUE(interaction.shownTexts()[1].contains("byte count")) << interaction.shownTexts()[1].toStdString();
}

} // namespace
