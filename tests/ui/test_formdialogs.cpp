// The stored form dialogs and the window's form actions against the printer emulator; file
// dialogs and message boxes are answered by the test.

#include "ui/appglobals.h"
#include "ui/formsinprinterdialog.h"
#include "ui/mainwindow.h"
#include "ui/printformdialog.h"
#include "ui/selectactiveformdialog.h"
#include "ui/storecurrentlabeldialog.h"

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagewidget.h"
#include "pagerect.h"
#include "fullfilesystem.h"
#include "scripteduserinteraction.h"
#include "tests/app/workerfixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <functional>

namespace {

// Copies the item texts in row order, so a test can compare the whole list with one QStringList;
// an empty list gives an empty result.
QStringList listTexts(QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Base of the fixtures below. They follow one pattern: start the emulator and controller, build a
// dialog or window, trigger a slot, then wait for the answer in the event loop. Results are
// checked in three places: the widgets, the recorded events and the bytes the emulator received.
class FormDialogTest : public WorkerFixture
{
protected:
    // Call this before building a dialog or window. The arguments go on to start(), and the two
    // globals then point the UI code at this test's controller and port.
    void startPrinter(const std::vector<std::string> &arguments = {})
    {
        start(arguments);
        // The global borrows the pointer; the fixture's controller keeps ownership, which is why
        // TearDown sets the global back to null.
        pWorkController = controller.get();
        nzioPort = port;
    }
    void TearDown() override { pWorkController = nullptr; }

    // The dialogs disable themselves while a printer job runs, so being enabled again is the sign
    // that the answer was handled. qWaitFor keeps processing events meanwhile, which lets the
    // answer arrive at all, and returns as soon as the condition holds; ms is just the upper
    // limit.
    static bool waitEnabled(QWidget *widget, int ms = 15000)
    {
        return QTest::qWaitFor([widget] { return widget->isEnabled(); }, ms);
    }
    // What the emulator received from the first occurrence of `from` on (after the opening).
    std::string receivedFrom(const std::string &from) const
    {
        const std::string all = receivedAfterOpening();
        const size_t at = all.find(from);
        return at == std::string::npos ? std::string() : all.substr(at);
    }
    bool waitReceived(const std::string &bytes)
    {
        return QTest::qWaitFor([&] { return receivedAfterOpening().find(bytes) != std::string::npos; }, 15000);
    }

    // A fresh directory for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// ---- Store current label ---------------------------------------------------------------------

class StoreDialogTest : public FormDialogTest
{
protected:
    // Builds the dialog without showing it and leaves it idle with the memory line and list read.
    // A test about closing or keyboard focus has to show the dialog itself.
    void open(const std::vector<std::string> &arguments = {})
    {
        startPrinter(arguments);
        dialog = std::make_unique<StoreCurrentLabelDialog>();
        dialog->setFormContent("I0\r\nq200\r\n");
        name = dialog->findChild<QLineEdit *>("lineEditStoreAs");
        list = dialog->findChild<QListWidget *>("listWidget");
        memory = dialog->findChild<QLabel *>("labelMemoryInfo");
        // findChild gives null when no child has that object name and type, so the pointers are
        // checked before the first use.
        ASSERT_TRUE(name && list && memory);
        dialog->doMultiQuery_MemoryInformation_FormInformation();
        // The dialog has to be disabled as soon as the query call returns, before any event is
        // processed; otherwise a user could start a second job in between.
        EXPECT_FALSE(dialog->isEnabled());
        ASSERT_TRUE(waitEnabled(dialog.get()));
    }
    // Calls the OK slot directly, so it works on a hidden dialog and returns before the printer
    // has answered. A refused name, by contrast, has already shown its message on return.
    void storeAs(const QString &text)
    {
        name->setText(text);
        dialog->on_btnOK_clicked();
    }

    std::unique_ptr<StoreCurrentLabelDialog> dialog;
    QLineEdit *name = nullptr;
    QListWidget *list = nullptr;
    QLabel *memory = nullptr;
};

TEST_F(StoreDialogTest, StoresTheTrimmedNameAndReadsTheListAgain)
{
    open();
    EXPECT_EQ(memory->text(), "Form used 0 bytes, free 524288 bytes.");
    EXPECT_TRUE(list->count() == 0);
    // The connection check comes before the memory line and the list.
    EXPECT_EQ(receivedAfterOpening().rfind("\r\nVI\r\n\r\nUM\r\n\r\nUF\r\n", 0), 0u) << receivedAfterOpening();

    // The store job carries a label check for 40 x 30 mm at 203 dpi; it must still finish with
    // true and show no message.
    CheckBeforeWrite check;
    check.check = true;
    check.labelWidthMM = 40;
    check.labelHeightMM = 30;
    check.dpiX = check.dpiY = 203;
    dialog->setCheckBeforeWrite(check);
    storeAs("  LABEL1  ");
    EXPECT_FALSE(dialog->isEnabled());
    ASSERT_TRUE(waitFor("onStoreFormFinished:true"));
    // The finished event comes before the list is read again, so the test goes on to wait for the
    // new row and for the dialog to be usable.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 1 && dialog->isEnabled(); }, 15000));
    EXPECT_EQ(listTexts(list), QStringList("LABEL1"));
    // The 22 bytes are 6 for the name LABEL1, 10 for the two command lines and 6 for three closing
    // line ends; 524288 - 22 = 524266.
    EXPECT_EQ(memory->text(), "Form used 22 bytes, free 524266 bytes.");
    // FK deletes a form of that name and has to come before FS; this order is what makes storing
    // under an existing name a replacement.
    EXPECT_NE(receivedAfterOpening().find("FK\"LABEL1\"\r\nFS\"LABEL1\"\r\nI0\r\nq200\r\n"), std::string::npos);
    EXPECT_TRUE(interaction.messages.isEmpty());

    // Picking an existing form takes its name; storing replaces that form.
    dialog->on_listWidget_itemClicked(list->item(0));
    EXPECT_EQ(name->text(), "LABEL1");
    dialog->setFormContent("I0\r\nq384\r\n");
    // Taken before the click: the first store left the same event text behind, and a search from
    // the start would find that old one.
    const int from = events.size();
    dialog->on_btnOK_clicked();
    ASSERT_TRUE(waitFor("onStoreFormFinished:true", 15000, from));
    ASSERT_TRUE(waitEnabled(dialog.get()));
    // The row count is 1 both before and after this store, so it cannot show that the list was
    // read again. The query's own finished event can.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return events.indexOf("onMultiQuery_MemoryInformation_FormInformation_Finished", from) >= 0; }, 15000));
    EXPECT_EQ(listTexts(list), QStringList("LABEL1"));
}

// Refusals happen inside the OK slot: the message is there when it returns and the dialog was
// never disabled. The bytes sent are compared once at the end, over all cases together.
TEST_F(StoreDialogTest, RefusesBadNamesBeforeAnyPrinterTraffic)
{
    open();
    // Everything received up to here belongs to opening the dialog; its length is the offset for
    // the check at the end.
    const std::string before = receivedAfterOpening();
    // The length limit counts bytes in the printer's encoding: the five Chinese characters make
    // 10, two apiece, where UTF-8 would make 15. Three blanks count as empty because the name is
    // trimmed first. A quote or line break would end the quoted name inside the command, and 0x1B
    // is reported in decimal as 27.
    const struct {
        QString name;
        QString message;
    } cases[] = {
        {"   ", "warning|Empty Form Store Name"},
        {"ABCDEFGHI", "warning|Form store name maximum length is 8 bytes, current is 9 bytes"},
        {QString::fromUtf8("价格标签名"), "warning|Form store name maximum length is 8 bytes, current is 10 bytes"},
        {"A\"B", "warning|The form name must not contain a double quote (\")."},
        {"A\nM", "warning|The form name must not contain a line break."},
        {QString("A") + QChar(0x1B), "warning|The form name must not contain a control character (code 27)."},
        {QString::fromUtf8("A\xF0\x9F\x98\x80"), "warning|The form name holds a character the printer cannot store."},
    };
    for (const auto &c : cases) {
        // Cleared for each case, so the comparison below sees just the message of this name.
        interaction.messages.clear();
        storeAs(c.name);
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_EQ(interaction.shownTexts(), QStringList(c.message)) << c.name.toStdString();
    }
    // Exactly eight bytes is stored.
    storeAs("ABCDEFGH");
    ASSERT_TRUE(waitFor("onStoreFormFinished:true"));
    // Covers the refused attempts as well as the accepted one, since the offset was taken before
    // the loop.
    const std::string sent = receivedAfterOpening().substr(before.size());
    // The first FK sent after opening must be the one for ABCDEFGH; an earlier one would mean a
    // refused name had reached the printer.
    EXPECT_EQ(sent.find("FK\"ABCDEFGH\""), sent.find("FK"));
}

// A failed store has changed nothing worth listing, so the dialog becomes usable again without
// another query.
TEST_F(StoreDialogTest, AFailedStoreDoesNotReadTheListAgain)
{
    // The emulator gets a memory of 40 bytes, which makes the store below fail for lack of space.
    open({"--memory-bytes", "40"});
    const int from = events.size();
    storeAs("F");
    ASSERT_TRUE(waitFor("onStoreFormFinished:false", 15000, from));
    ASSERT_TRUE(waitEnabled(dialog.get()));
    // Absence cannot be waited for: the pause gives an unwanted query time to start and finish
    // before the events are searched.
    QTest::qWait(300);
    EXPECT_EQ(eventsFrom(from).indexOf("onMultiQuery_MemoryInformation_FormInformation_Finished"), -1)
        << eventsFrom(from).join(';').toStdString();
    // The list is compared entry by entry, so this needs an event with exactly this text, not one
    // that merely contains it.
    EXPECT_TRUE(events.contains("No enough space to save form"));
}

TEST_F(StoreDialogTest, CannotBeClosedWhileBusy)
{
    open();
    // open() leaves the dialog hidden, and a hidden dialog could not show whether close() was
    // refused.
    dialog->show();
    dialog->on_btnRefresh_clicked();
    EXPECT_FALSE(dialog->isEnabled());
    // The close request must be ignored while a job is running, because its answer still comes
    // back to this dialog.
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(waitEnabled(dialog.get()));
    // Once the dialog is idle, the real Cancel button is clicked, which also covers its signal
    // connection.
    dialog->findChild<QPushButton *>("btnCancel")->click();
    EXPECT_FALSE(dialog->isVisible());
}

// The dialog is shown while it waits for the printer's list, so it is disabled when it becomes
// the active window; after each store it is disabled again. Once usable, what the user types
// goes into the name field and Enter stores that name.
TEST_F(StoreDialogTest, ANameTypedOnceTheDialogIsUsableIsStored)
{
    startPrinter();
    dialog = std::make_unique<StoreCurrentLabelDialog>();
    dialog->setFormContent("I0\r\nq200\r\n");
    name = dialog->findChild<QLineEdit *>("lineEditStoreAs");
    list = dialog->findChild<QListWidget *>("listWidget");
    ASSERT_TRUE(name && list);
    // The query starts before the window is shown, so the window becomes active while disabled and
    // no child can take the keyboard focus yet. Showing it first and waiting would miss that case.
    dialog->doMultiQuery_MemoryInformation_FormInformation();
    dialog->show();
    dialog->activateWindow();
    // Keyboard focus exists just in an active window; without this wait the key events below might
    // have no receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    ASSERT_FALSE(dialog->isEnabled());
    ASSERT_TRUE(waitEnabled(dialog.get()));

    // Two rounds cover two ways of becoming usable: after the opening query, and after the
    // disabling that the first store causes.
    const char *const names[] = {"SHOP", "PRICE"};
    for (const char *typed : names) {
        SCOPED_TRACE(typed);
        // Keys go where the keyboard focus is, as the user's would.
        name->clear();
        QTest::keyClicks(static_cast<QWidget *>(nullptr), QLatin1String(typed));
        EXPECT_EQ(name->text(), QLatin1String(typed));
        const int from = events.size();
        // The cast picks the QWidget overload; a bare nullptr would fit the QWindow one equally
        // well and not compile.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
        EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.shownTexts().join(';').toStdString();
        ASSERT_TRUE(waitFor("onStoreFormFinished:true", 15000, from));
        // Waits for the list query as well as for the enabled state, so the next name is not typed
        // into a dialog that is about to be disabled again.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return dialog->isEnabled()
                       && events.indexOf("onMultiQuery_MemoryInformation_FormInformation_Finished", from) >= 0;
            },
            15000));
    }
    // Sorted before comparing because the order in which the printer lists its forms is not the
    // point here.
    QStringList stored = listTexts(list);
    stored.sort();
    EXPECT_EQ(stored, QStringList({"PRICE", "SHOP"}));
}

// ---- Forms in printer ------------------------------------------------------------------------

class FormsDialogTest : public FormDialogTest
{
protected:
    // Shows the dialog and reads the stored forms. Forms the test needs must be stored before this
    // call, since the list is read here and not followed afterwards.
    void open()
    {
        dialog = std::make_unique<FormsInPrinterDialog>();
        list = dialog->findChild<QListWidget *>("listWidget");
        memory = dialog->findChild<QLabel *>("labelMemoryInfo");
        ASSERT_TRUE(list && memory);
        dialog->show();
        dialog->doQueryFormInformation();
        EXPECT_FALSE(dialog->isEnabled());
        ASSERT_TRUE(waitEnabled(dialog.get()));
    }
    // Chooses a row by its exact name; the size check catches a missing or doubled name.
    // setCurrentItem also selects the row, which the buttons need: being current is not enough for
    // them.
    void select(const QString &name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
    }

    std::unique_ptr<FormsInPrinterDialog> dialog;
    QListWidget *list = nullptr;
    QLabel *memory = nullptr;
};

TEST_F(FormsDialogTest, ListsDeletesAndShowsTheMemory)
{
    startPrinter();
    store("A", "I0\r\n");
    store("B", "I0\r\nq200\r\n");
    open();
    EXPECT_EQ(listTexts(list), QStringList({"A", "B"}));
    // A takes 1 + 4 + 6 = 11 bytes and B takes 1 + 10 + 6 = 17: name, body and three closing line
    // ends. Together that is 28, and 524288 - 28 = 524260.
    EXPECT_EQ(memory->text(), "Form used 28 bytes, free 524260 bytes.");

    // Nothing chosen: nothing sent. The first row made current by the keyboard focus alone (as
    // the list does when it takes the focus) is no choice either.
    const size_t before = receivedAfterOpening().size();
    dialog->on_btnDelete_clicked();
    // NoUpdate moves the current index but leaves the selection empty, as a list does on gaining
    // focus. If Delete went by the current item, it would remove form A here without the user
    // having chosen it.
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    ASSERT_EQ(list->currentItem()->text(), "A");
    dialog->on_btnDelete_clicked();
    dialog->on_btnSave_clicked();
    dialog->on_btnOK_clicked();
    EXPECT_TRUE(dialog->isEnabled());
    // A command sent by mistake would arrive a little later, so the byte count is compared after a
    // pause.
    QTest::qWait(200);
    EXPECT_EQ(receivedAfterOpening().size(), before);

    select("B");
    dialog->on_btnDelete_clicked();
    EXPECT_FALSE(dialog->isEnabled());
    // The row count drops only when the second reading of the list is in, so both conditions
    // together mark the end of delete and refresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isEnabled() && list->count() == 1; }, 15000));
    EXPECT_EQ(listTexts(list), QStringList("A"));
    EXPECT_EQ(memory->text(), "Form used 11 bytes, free 524277 bytes.");
    // One delete, then the memory and list queries, and nothing else. A client-side removal of the
    // row without asking the printer would fail here.
    EXPECT_EQ(receivedAfterOpening().substr(before), "\r\nFK\"B\"\r\n\r\nUM\r\n\r\nUF\r\n");
    EXPECT_TRUE(emulator.waitForLog("form \"B\" deleted"));
    // The edit name stays empty after a delete; a caller reads it to learn whether a form is to be
    // opened for editing.
    EXPECT_TRUE(dialog->getEditFormName().isEmpty());
}

// The save slot first fetches the form text from the printer and asks for a file name afterwards.
// That is why every step below queues its scripted answers before the click and then waits for the
// query to finish.
TEST_F(FormsDialogTest, SavesTheFormTextAsUtf8WithByteOrderMark)
{
    startPrinter();
    const QString body = QString::fromUtf8("I0\r\nA10,10,0,1,1,1,N,\"价格\"\r\n");
    store("P", body);
    open();
    select("P");

    // Cancelling the file dialog writes nothing.
    dialog->on_btnSave_clicked();
    ASSERT_TRUE(waitFor("onQueryFormContentFinished"));
    ASSERT_TRUE(waitEnabled(dialog.get()));
    // Asserted because the next lines index into the list. No save path was queued, and the script
    // then answers the file dialog as cancelled.
    ASSERT_EQ(interaction.fileAsks.size(), 1);
    EXPECT_EQ(interaction.fileAsks[0].caption, "Save");
    EXPECT_EQ(interaction.fileAsks[0].filter, "Label Printer Form(*.txt)");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A name without an extension gets ".txt"; an old file of that name is replaced whole once
    // the user agreed (the file dialog asked about the name without it).
    const QString path = dir.filePath("form.txt");
    // The old file is far longer than the new text of 40 bytes, so a write that did not replace
    // the whole file would leave a tail of x and fail the comparison.
    ASSERT_TRUE(FullFileSystem_WriteFile(path, QByteArray(5000, 'x')));
    interaction.savePaths << dir.filePath("form");
    // This answers the dialog's own replace question. It is needed because adding .txt leads to a
    // file that the file dialog did not ask about.
    interaction.messageAnswers << QMessageBox::Yes;
    int from = events.size();
    dialog->on_btnSave_clicked();
    ASSERT_TRUE(waitFor("onQueryFormContentFinished", 15000, from));
    ASSERT_TRUE(waitEnabled(dialog.get()));
    EXPECT_EQ(interaction.shownTexts(),
              QStringList("Replace File|" + path + " already exists.\nDo you want to replace it?"));
    // The printer keeps the blank lines that end the stored form.
    const QByteArray saved = QByteArray("\xEF\xBB\xBF") + body.toUtf8() + "\r\n\r\n\r\n";
    // Compared byte for byte: 3 bytes of byte order mark, 31 of form text with the two Chinese
    // characters at 3 each, and 6 of line ends, 40 in all.
    EXPECT_EQ(FullFileSystem_ReadFile(path), saved);
    // The name without the extension must not appear as a second file.
    EXPECT_FALSE(QFile::exists(dir.filePath("form")));
    // Saving leaves the dialog open and the edit name empty, unlike editing, which fetches the
    // same text but closes the dialog.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->getEditFormName().isEmpty());

    // Declined: the old file stays.
    interaction.messages.clear();
    interaction.savePaths << dir.filePath("form");
    interaction.messageAnswers << QMessageBox::No;
    ASSERT_TRUE(FullFileSystem_WriteFile(path, "old"));
    from = events.size();
    dialog->on_btnSave_clicked();
    ASSERT_TRUE(waitFor("onQueryFormContentFinished", 15000, from));
    ASSERT_TRUE(waitEnabled(dialog.get()));
    // One message, the replace question itself: declining is not reported as a failure.
    EXPECT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(FullFileSystem_ReadFile(path), QByteArray("old"));

    // A disk that takes no more bytes: the old file stays and the message says which and why.
    interaction.messages.clear();
    // This path already ends in .txt, so no name is changed and the dialog asks no replace
    // question of its own.
    interaction.savePaths << path;
    {
        // Files can grow to 16 bytes while this object lives, less than the 40 the form needs, so
        // the write fails with EFBIG. The block ends the limit before the file is checked and
        // before later writes.
        FileSizeLimit full(16);
        from = events.size();
        dialog->on_btnSave_clicked();
        ASSERT_TRUE(waitFor("onQueryFormContentFinished", 15000, from));
        ASSERT_TRUE(waitEnabled(dialog.get()));
    }
    EXPECT_EQ(interaction.shownTexts(), QStringList("warning|Save Failed\n" + path + "\n" + qt_error_string(EFBIG)));
    // The old content survives a write that broke off, so the target must not be emptied before
    // the new content is complete.
    EXPECT_EQ(FullFileSystem_ReadFile(path), QByteArray("old"));

    // A folder that cannot be written says so.
    interaction.messages.clear();
    // The folder "missing" is never created, so opening the file for writing fails with ENOENT.
    interaction.savePaths << dir.filePath("missing/form.txt");
    dialog->on_btnSave_clicked();
    // Waits for the message itself, since it appears after the form text has come and the save was
    // tried.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !interaction.messages.isEmpty(); }, 15000));
    EXPECT_EQ(interaction.shownTexts(),
              QStringList("warning|Save Failed\n" + dir.filePath("missing/form.txt") + "\n" + qt_error_string(ENOENT)));
}

// Editing ends the dialog by itself, but not at the click: the text has to come from the printer
// first. The caller then reads name and content from the closed dialog.
TEST_F(FormsDialogTest, EditClosesOnceTheTextCame)
{
    startPrinter();
    store("E", "I0\r\nq300\r\n");
    open();
    select("E");
    dialog->on_listWidget_itemDoubleClicked(list->currentItem());
    EXPECT_FALSE(dialog->isEnabled());
    // Closing by hand during the query must be refused, or the dialog would end with a chosen form
    // but no text.
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 15000));
    EXPECT_EQ(dialog->getEditFormName(), "E");
    // The text is handed over as the printer sent it, with the three line ends that follow a
    // stored form.
    EXPECT_EQ(dialog->getEditFormContent(), "I0\r\nq300\r\n\r\n\r\n\r\n");
}

TEST_F(FormsDialogTest, ANameFromThePrinterThatWouldEndTheCommandIsNotSent)
{
    startPrinter();
    open();
    const size_t before = receivedAfterOpening().size();
    // The reply is given straight to the slot, as such a name could not be stored through the
    // dialog. It yields two rows, A" and M, so the leading 1 is not taken as a name.
    dialog->onQueryFormInformationSucceed("1\r\nA\"\r\nM");
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(0);
    dialog->on_btnDelete_clicked();
    dialog->on_btnOK_clicked();
    EXPECT_TRUE(dialog->isEnabled());
    // Delete and Edit each run the same check on the name and show one message apiece.
    EXPECT_EQ(interaction.shownTexts(), QStringList({"warning|The form name must not contain a double quote (\").",
                                                     "warning|The form name must not contain a double quote (\")."}));
    QTest::qWait(200);
    EXPECT_EQ(receivedAfterOpening().size(), before);
}

// ---- Print a stored form -----------------------------------------------------------------------

class PrintDialogTest : public FormDialogTest
{
protected:
    // The form F1 prompts for a name and a note; storing it makes it the active form.
    void storeForm(const QString &name = "F1")
    {
        // Each V line declares a prompt with its number, field length and text: V00 is the first
        // table row, V01 the second, both up to 8 long. The last line prints V00 alone.
        store(name, "V00,8,N,\"Name\"\r\nV01,8,N,\"Note\"\r\nA10,10,0,1,1,1,N,V00\r\n");
    }
    // Ends with the active form read, or with an empty form name if the printer has none. A form
    // must be stored before this call for its prompts to fill the tables.
    void open()
    {
        dialog = std::make_unique<PrintFormDialog>();
        input = dialog->findChild<QTableWidget *>("tableWidgetInput");
        excel = dialog->findChild<QTableWidget *>("tableWidgetExcel");
        tabs = dialog->findChild<QTabWidget *>("tabWidgetDataSource");
        sets = dialog->findChild<QLineEdit *>("lineEditSets");
        copies = dialog->findChild<QLineEdit *>("lineEditCopies");
        ASSERT_TRUE(input && excel && tabs && sets && copies);
        dialog->show();
        const int from = events.size();
        dialog->doQueryActiveForm();
        EXPECT_FALSE(dialog->isEnabled());
        // The finished event also comes when there is no active form, so this wait works for that
        // test too.
        ASSERT_TRUE(waitFor("onQueryActiveFormFinished", 15000, from));
        ASSERT_TRUE(waitEnabled(dialog.get()));
    }
    // Prints and waits until the printer has printed and the dialog is ready again.
    void print()
    {
        const int from = events.size();
        dialog->on_btnOK_clicked();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return events.indexOf("Send To Printer Success", from) >= 0 && dialog->isEnabled(); }, 15000));
    }
    // Picks the next file of the script and waits until the dialog has read it.
    void selectSpreadsheet()
    {
        dialog->on_btnSelectExcelFile_clicked();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isReadingSpreadsheet(); }, 15000));
    }
    // Written without the Text flag, so line ends and a byte order mark reach the disk as given.
    // The file is closed when the function returns, before the dialog opens it.
    QString writeCsv(const char *name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    std::unique_ptr<PrintFormDialog> dialog;
    QTableWidget *input = nullptr;
    QTableWidget *excel = nullptr;
    QTabWidget *tabs = nullptr;
    QLineEdit *sets = nullptr;
    QLineEdit *copies = nullptr;
};

TEST_F(PrintDialogTest, PrintsTypedValuesInSetsAndCopies)
{
    startPrinter();
    storeForm();
    open();
    EXPECT_EQ(dialog->windowTitle(), "Print - F1");
    EXPECT_EQ(dialog->getActiveFormName(), "F1");
    ASSERT_EQ(input->rowCount(), 2);
    EXPECT_EQ(input->item(0, 0)->text(), "Name");
    EXPECT_EQ(input->item(1, 0)->text(), "Note");
    // Enabled but not editable: the prompt column shows what the form declares, and typing belongs
    // in column 1.
    EXPECT_EQ(input->item(0, 0)->flags(), Qt::ItemIsEnabled);
    // The spreadsheet table gets one column per prompt as soon as the form is known, before a file
    // is chosen.
    EXPECT_EQ(excel->columnCount(), 2);

    input->item(0, 1)->setText("abc");
    // An empty value goes out as a single blank, as the expected bytes show; the printer still
    // gets one line for each prompt, so later values do not move up.
    input->item(1, 1)->setText("");
    sets->setText("2");
    copies->setText("3");
    const size_t before = receivedAfterOpening().size();
    print();
    // 2 sets of 3 copies make the 6 labels, sent as P2,3 in one job.
    EXPECT_TRUE(emulator.waitForLog("printed 6 labels of form \"F1\""));
    const std::string sent = receivedAfterOpening().substr(before);
    EXPECT_NE(sent.find("\r\nUN\r\nFR\"F1\"\r\n\r\n?\r\nabc\r\n \r\nP2,3\r\n"), std::string::npos) << sent;
    // The printer's values come back into the table after printing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return input->item(0, 1) && input->item(0, 1)->text() == "abc"; }, 15000));

    // A line break typed into a value stays inside its line.
    input->item(1, 1)->setText("x\r\nP99");
    // Text that is not a number counts as 0 sets, hence P0,3 in the bytes below.
    sets->setText("one");
    const size_t before2 = receivedAfterOpening().size();
    print();
    const std::string sent2 = receivedAfterOpening().substr(before2);
    // The carriage return and the line feed each become a blank, which gives two of them between x
    // and P99.
    EXPECT_NE(sent2.find("\r\n?\r\nabc\r\nx  P99\r\nP0,3\r\n"), std::string::npos) << sent2;
    // On a line of its own, P99 would be read as a print command instead of as part of the value.
    EXPECT_EQ(sent2.find("\r\nP99\r\n"), std::string::npos);
}

TEST_F(PrintDialogTest, PrintsOneJobPerSpreadsheetRowMatchedByHeader)
{
    startPrinter();
    storeForm();
    open();
    // Columns in another order, one the form does not know, a short row.
    const QString csv = writeCsv("rows.csv", "\xEF\xBB\xBFNote,Other,Name\r\nn1,z,a1\r\nn2,z\r\n");
    interaction.openPaths << csv;
    selectSpreadsheet();
    ASSERT_EQ(interaction.fileAsks.size(), 1);
    EXPECT_EQ(interaction.fileAsks[0].filter, "Excel Files (*.xls *.csv)");
    ASSERT_EQ(excel->rowCount(), 2);
    // Columns are matched by header text, not position: Name is third in the file but first in the
    // form, Note is first in the file but second here, and Other is dropped.
    EXPECT_EQ(excel->item(0, 0)->text(), "a1");
    EXPECT_EQ(excel->item(0, 1)->text(), "n1");
    // The short row ends before the Name column; the missing cell becomes empty text and is
    // printed as a blank.
    EXPECT_EQ(excel->item(1, 0)->text(), "");
    EXPECT_EQ(excel->item(1, 1)->text(), "n2");

    // The second tab makes the spreadsheet the source of the values; with the first one, OK would
    // print the typed table.
    tabs->setCurrentIndex(1);
    const size_t before = receivedAfterOpening().size();
    print();
    EXPECT_TRUE(emulator.waitForLog("printed 1 labels of form \"F1\""));
    const std::string sent = receivedAfterOpening().substr(before);
    // The two jobs are searched as one string, so they must follow each other directly and in row
    // order, each with its own form selection and print command.
    EXPECT_NE(sent.find("\r\nUN\r\nFR\"F1\"\r\n\r\n?\r\na1\r\nn1\r\nP1,1\r\n"
                        "\r\nUN\r\nFR\"F1\"\r\n\r\n?\r\n \r\nn2\r\nP1,1\r\n"),
              std::string::npos)
        << sent;
    EXPECT_TRUE(interaction.messages.isEmpty());
}

// A workbook whose columns are computed by formulas filled down 20 rows (made by a spreadsheet
// program, which stores the results): the printer gets the computed values.
TEST_F(PrintDialogTest, ComputedColumnsOfAWorkbookSendTheirValues)
{
    startPrinter();
    // Three prompts named like the workbook's headers: a text, a number and a truth value, so each
    // kind of formula result is turned into text once.
    store("F1", "V00,8,N,\"Label\"\r\nV01,8,N,\"Double\"\r\nV02,8,N,\"Even\"\r\nA10,10,0,1,1,1,N,V00\r\n");
    open();
    interaction.openPaths << QStringLiteral(VORNIDEX_SOURCE_DIR "/tests/spreadsheets/data/filldown.xls");
    selectSpreadsheet();
    EXPECT_TRUE(interaction.messages.isEmpty());
    ASSERT_EQ(excel->rowCount(), 20);
    // Row n holds "No. n", 2n and whether n is even: row 1 gives No. 1, 2 and FALSE.
    EXPECT_EQ(excel->item(0, 0)->text(), "No. 1");
    EXPECT_EQ(excel->item(0, 1)->text(), "2");
    EXPECT_EQ(excel->item(0, 2)->text(), "FALSE");

    tabs->setCurrentIndex(1);
    const size_t before = receivedAfterOpening().size();
    print();
    const std::string sent = receivedAfterOpening().substr(before);
    // Two strings, three jobs: the first two literals have no comma between them and join, so rows
    // 1 and 2 must also be neighbours. Row 20 shows that the fill-down reaches the last row.
    for (const char *job : {"\r\nUN\r\nFR\"F1\"\r\n\r\n?\r\nNo. 1\r\n2\r\nFALSE\r\nP1,1\r\n"
                            "\r\nUN\r\nFR\"F1\"\r\n\r\n?\r\nNo. 2\r\n4\r\nTRUE\r\nP1,1\r\n",
                            "\r\nUN\r\nFR\"F1\"\r\n\r\n?\r\nNo. 20\r\n40\r\nTRUE\r\nP1,1\r\n"})
        EXPECT_NE(sent.find(job), std::string::npos) << job << " not in " << sent;
}

// No cell goes past the field its prompt declares: longer ones are cut to the field length.
TEST_F(PrintDialogTest, SpreadsheetCellsAreCutToTheirFieldLength)
{
    startPrinter();
    // The second value of a V line is the field length: 4 for Name and 8 for Note, so the two
    // columns must be cut at different places.
    store("F1", "V00,4,N,\"Name\"\r\nV01,8,N,\"Note\"\r\nA10,10,0,1,1,1,N,V00\r\n");
    open();
    interaction.openPaths << writeCsv("long.csv", "Name,Note\r\nabcdefgh,123456789\r\nab,12\r\n");
    selectSpreadsheet();
    ASSERT_EQ(excel->rowCount(), 2);
    // The cut happens on reading, so the table already shows what will be printed: abcdefgh
    // becomes abcd, and 123456789 loses its 9. Shorter cells are neither padded nor changed.
    EXPECT_EQ(excel->item(0, 0)->text(), "abcd");
    EXPECT_EQ(excel->item(0, 1)->text(), "12345678");
    EXPECT_EQ(excel->item(1, 0)->text(), "ab");
    EXPECT_EQ(excel->item(1, 1)->text(), "12");

    tabs->setCurrentIndex(1);
    const size_t before = receivedAfterOpening().size();
    print();
    const std::string sent = receivedAfterOpening().substr(before);
    EXPECT_NE(sent.find("\r\n?\r\nabcd\r\n12345678\r\nP1,1\r\n"), std::string::npos) << sent;
}

// A large sheet is read while the dialog goes on answering; Cancel stops the read and leaves the
// table empty, and the next sheet is read as usual.
TEST_F(PrintDialogTest, ReadingASpreadsheetShowsProgressAndCanBeCancelled)
{
    startPrinter();
    storeForm();
    open();
    auto *progress = dialog->findChild<QProgressBar *>("progressBarExcel");
    auto *cancel = dialog->findChild<QPushButton *>("btnCancelExcel");
    ASSERT_TRUE(progress && cancel);
    // The progress bar and its button are in view only while a file is being read.
    EXPECT_TRUE(progress->isHidden());
    EXPECT_TRUE(cancel->isHidden());

    QByteArray large("Name,Note\n");
    // A row is 150 + 1 + 150 + 1 = 302 bytes, so 60000 of them make about 18 MB, enough for the
    // read to be still running when Cancel is clicked.
    const QByteArray row = QByteArray(150, 'n') + ',' + QByteArray(150, 'o') + '\n';
    large.reserve(large.size() + 60000 * row.size());
    for (int i = 0; i < 60000; ++i)
        large += row;
    // Both files are queued now: the first click takes the large one, the later
    // selectSpreadsheet() the small one.
    interaction.openPaths << writeCsv("large.csv", large) << writeCsv("small.csv", "Name,Note\na,b\n");
    // The slot is called directly because the helper would wait for the end of the read, and this
    // test has to act in the middle of it.
    dialog->on_btnSelectExcelFile_clicked();
    EXPECT_TRUE(dialog->isReadingSpreadsheet());
    EXPECT_FALSE(progress->isHidden());
    EXPECT_FALSE(cancel->isHidden());
    EXPECT_EQ(excel->rowCount(), 0);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Cancelling takes effect within the click: no event is processed between it and this check.
    EXPECT_FALSE(dialog->isReadingSpreadsheet());
    EXPECT_TRUE(progress->isHidden());
    EXPECT_TRUE(cancel->isHidden());
    // The cancelled read sends nothing after it: events already posted are handled first.
    QCoreApplication::processEvents();
    EXPECT_EQ(excel->rowCount(), 0);
    EXPECT_TRUE(interaction.messages.isEmpty());

    // A normal read right afterwards shows that the cancelled one left no state behind that blocks
    // or mixes with the next.
    selectSpreadsheet();
    ASSERT_EQ(excel->rowCount(), 1);
    EXPECT_EQ(excel->item(0, 0)->text(), "a");
    EXPECT_EQ(excel->item(0, 1)->text(), "b");
    EXPECT_TRUE(progress->isHidden());
}

TEST_F(PrintDialogTest, ASpreadsheetWithoutRowsSendsNothing)
{
    startPrinter();
    storeForm();
    open();
    // Set before anything is read, so the OK click further down would print from the empty
    // spreadsheet table.
    tabs->setCurrentIndex(1);
    // The first file has a header and no rows, which is valid and silent. The second is never
    // created, so reading it has to fail with a message.
    interaction.openPaths << writeCsv("header.csv", "Name,Note\r\n") << dir.filePath("sheet.txt");
    selectSpreadsheet();
    EXPECT_EQ(excel->rowCount(), 0);
    EXPECT_TRUE(interaction.messages.isEmpty());
    // A file that cannot be read says why.
    selectSpreadsheet();
    EXPECT_EQ(excel->rowCount(), 0);
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.messages[0].text.contains("sheet.txt"));

    const size_t before = receivedAfterOpening().size();
    // The slot returns with the dialog still enabled: with no rows there is no job to wait for.
    dialog->on_btnOK_clicked();
    EXPECT_TRUE(dialog->isEnabled());
    QTest::qWait(300);
    EXPECT_EQ(receivedAfterOpening().size(), before);
}

TEST_F(PrintDialogTest, WithoutAUsableActiveFormNothingIsSent)
{
    startPrinter();
    // No form was stored, so the active form query finishes with an empty name.
    open();
    EXPECT_TRUE(dialog->getActiveFormName().isEmpty());
    dialog->on_btnOK_clicked();
    EXPECT_EQ(interaction.shownTexts(), QStringList("warning|Please Select Form"));

    // A name from the printer that would end the command early.
    interaction.messages.clear();
    // Given straight to the slot, in place of a printer answer. The name is accepted as the active
    // form and checked when printing, where it would be put between quotes.
    dialog->onQueryActiveFormSucceed("A\"B\r\n");
    ASSERT_TRUE(waitEnabled(dialog.get()));
    const size_t before = receivedAfterOpening().size();
    dialog->on_btnOK_clicked();
    EXPECT_EQ(interaction.shownTexts(), QStringList("warning|The form name must not contain a double quote (\")."));
    QTest::qWait(300);
    EXPECT_EQ(receivedAfterOpening().size(), before);
}

TEST_F(PrintDialogTest, SelectsAnotherStoredForm)
{
    startPrinter();
    storeForm("F1");
    store("F2", "V00,8,N,\"Weight\"\r\n");
    open();
    // F2 was stored last and is therefore the active form, which makes the change to F1 visible.
    EXPECT_EQ(dialog->getActiveFormName(), "F2");
    EXPECT_EQ(dialog->getPrompts(), QStringList("Weight"));

    QStringList offered;
    QTimer timer;
    // The button's slot opens a modal dialog and does not return until that is closed, so the test
    // cannot simply go on after the call. The timer keeps firing inside the modal loop and
    // operates the dialog from there.
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The cast gives null while no modal widget is open or another kind is, and the timer then
        // tries again 20 ms later.
        auto *select = qobject_cast<SelectActiveFormDialog *>(QApplication::activeModalWidget());
        if (!select)
            return;
        auto *list = select->findChild<QListWidget *>("listWidget");
        offered = listTexts(list);
        list->setCurrentRow(0);
        // A double click selects like the button.
        select->on_listWidget_itemDoubleClicked(list->currentItem());
    });
    timer.start();
    const int from = events.size();
    dialog->on_btnSelectForm_clicked();
    // After the selection the dialog asks the printer for the active form again; name and enabled
    // state together show that the answer was handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->getActiveFormName() == "F1" && dialog->isEnabled(); }, 15000));
    timer.stop();
    EXPECT_EQ(offered, QStringList({"F1", "F2"}));
    EXPECT_EQ(dialog->windowTitle(), "Print - F1");
    EXPECT_EQ(dialog->getPrompts(), QStringList({"Name", "Note"}));
    EXPECT_TRUE(events.indexOf("onQueryFormInformationFinished", from) >= 0);
    // The list query is followed directly by the command that selects F1, with nothing in between.
    EXPECT_NE(receivedAfterOpening().find("\r\nUF\r\n\r\nFR\"F1\"\r\n"), std::string::npos);
}

// ---- The window's actions ----------------------------------------------------------------------

class FormActionsTest : public FormDialogTest
{
protected:
    // The controller has to be running and published before the window is built; the page pointer
    // is borrowed from the window and valid only as long as that exists.
    void SetUp() override
    {
        startPrinter();
        window = std::make_unique<MainWindow>();
        page = window->pageWidget()->pageItem;
    }
    void TearDown() override
    {
        // The window goes first, while the global controller pointer is still set; the base class
        // clears it afterwards.
        window.reset();
        FormDialogTest::TearDown();
    }

    void addRect(double x, double y, double w, double h) { TestPage_AddRect(page, x, y, w, h); }

    // Runs `steps` on the modal dialog of type T once it is open and enabled, while `action` runs
    // its modal loop.
    template <typename T>
    bool driveModal(QAction *action, const std::function<void(T *)> &steps)
    {
        bool ran = false;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            // Waiting for the enabled state lets the dialog's opening query finish first, so the
            // steps find its list or title filled in.
            if (!dialog || !dialog->isEnabled() || ran)
                return;
            // Set before the steps run: they may process events themselves, the timer then fires
            // again inside them, and the flag keeps the steps from starting a second time.
            ran = true;
            steps(dialog);
        });
        timer.start();
        action->trigger();
        return ran;
    }

    std::unique_ptr<MainWindow> window;
    DSPageGraphicsItem *page = nullptr;
};

TEST_F(FormActionsTest, StoreCurrentLabelStoresTheDeclarationsAndFormBody)
{
    addRect(1, 1, 5, 5);
    DSContentEPLVariable price;
    price.variableNumber = 0;
    price.variablePrompt = "Price";
    // The map key is the variable number, 0 for V00, so it has to match variableNumber above.
    page->variableInterfaceManager.eplVariableInterface.variables.insert(0, price);
    // Computed before the dialog opens, from the same page the action will store, so that the
    // bytes can be compared exactly.
    const QString expected = MainWindow::labelCommandText(page);

    const bool ran = driveModal<StoreCurrentLabelDialog>(
        window->actionStoreCurrentLabelToPrinter, [&](StoreCurrentLabelDialog *dialog) {
            dialog->findChild<QLineEdit *>("lineEditStoreAs")->setText("SHOP");
            dialog->on_btnOK_clicked();
            // The row appears after the store and the second list query; closing earlier would be
            // refused because the dialog is still disabled.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return dialog->findChild<QListWidget *>("listWidget")->count() == 1 && dialog->isEnabled(); },
                15000));
            dialog->on_btnCancel_clicked();
        });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(emulator.waitForLog("form \"SHOP\" stored"));
    // The complete text lies between FS and FE, followed by the three line ends that also count in
    // the memory figures.
    EXPECT_NE(receivedAfterOpening().find("FS\"SHOP\"\r\n" + expected.toStdString() + "\r\n\r\n\r\nFE\r\n"),
              std::string::npos)
        << receivedAfterOpening();
    EXPECT_TRUE(interaction.messages.isEmpty());
}

// A round trip: the page's own command text is stored directly in the printer, the page is
// emptied, and the edit action has to rebuild the rectangle and the variable from what comes back.
TEST_F(FormActionsTest, RetrieveForEditingLoadsTheFormAndItsVariables)
{
    addRect(2, 3, 10, 4);
    DSContentEPLVariable price;
    price.variableNumber = 0;
    price.variablePrompt = "Price";
    page->variableInterfaceManager.eplVariableInterface.variables.insert(0, price);
    store("EDIT", MainWindow::labelCommandText(page));
    // Start from another label: the form replaces it.
    window->actionNewLabel->trigger();
    // The page must be empty here, or the rectangle found at the end might be the old one.
    ASSERT_TRUE(page->childItems().isEmpty());

    const bool ran =
        driveModal<FormsInPrinterDialog>(window->actionRetrieveFormsInPrinter, [&](FormsInPrinterDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>("listWidget");
            // Selects the only stored form; the OK slot then fetches its text and closes the
            // dialog, which ends the modal loop without a cancel.
            list->setCurrentRow(0);
            dialog->on_btnOK_clicked();
        });
    ASSERT_TRUE(ran);
    // The work goes on after the dialog has closed: the window stays disabled until the form's
    // variables have been queried too.
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(waitFor("onQueryFormVariablesFinished"));
    ASSERT_TRUE(waitEnabled(window.get()));
    // Exactly one item: the form replaced the page's content and was not added twice.
    ASSERT_EQ(page->childItems().size(), 1);
    auto *rect = dynamic_cast<DSContentRectGraphicsItem *>(page->childItems().first());
    ASSERT_NE(rect, nullptr);
    const DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    ASSERT_TRUE(epl.variables.contains(0));
    EXPECT_EQ(epl.variables[0].variablePrompt, "Price");
    EXPECT_NE(receivedAfterOpening().find("\r\nFR\"EDIT\"\r\n"), std::string::npos);
}

TEST_F(FormActionsTest, FormPrintOpensOnTheActiveForm)
{
    // Stored after SetUp built the window, so the dialog must ask the printer when it opens and
    // cannot rely on what was known at start.
    store("F9", "V00,8,N,\"Name\"\r\n");
    QString title;
    const bool ran = driveModal<PrintFormDialog>(window->actionFormPrint, [&](PrintFormDialog *dialog) {
        // Read while the dialog is open and enabled, when the active form's name has already been
        // put into the title.
        title = dialog->windowTitle();
        dialog->on_btnCancel_clicked();
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(title, "Print - F9");
}

// Cancelling leaves no edit form, so the window starts no query, stays enabled right after the
// action and keeps its rectangle.
TEST_F(FormActionsTest, RetrieveWithoutEditChangesNothing)
{
    addRect(2, 3, 10, 4);
    const bool ran = driveModal<FormsInPrinterDialog>(
        window->actionRetrieveFormsInPrinter, [](FormsInPrinterDialog *dialog) { dialog->on_btnCancel_clicked(); });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(page->childItems().size(), 1);
}

} // namespace
