// The define-variables dialog: its working copy, editing, New and Delete, and "From Printer"
// both from a fed reply and against the printer emulator.

#include "ui/appglobals.h"
#include "ui/definevariablesdialog.h"

#include "dialoglanguage.h"

#include "document/dscontentvariableinterfaceepl.h"
#include "tests/app/workerfixture.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Holds one dialog per test and drives it as a user would: widgets are found by object name, typed
// into or clicked, and the outcome is read back through getVariableInterface. gtest builds a new
// fixture for each test, so no records carry over from one to the next.
class DefineVariablesDialogTest : public ::testing::Test
{
protected:
    DefineVariablesDialog dialog;

    // These lookups depend on the object names set in the dialog. findChild returns null for an
    // unknown name and the callers use the result directly, so a widget renamed there must be
    // renamed here too.
    QListWidget *list() { return dialog.findChild<QListWidget *>("listWidget"); }
    QLineEdit *edit(const char *name) { return dialog.findChild<QLineEdit *>(name); }
    QComboBox *justify() { return dialog.findChild<QComboBox *>("cbxJustify"); }
    void click(const char *name) { dialog.findChild<QPushButton *>(name)->click(); }
    // setChecked emits toggled but not clicked, and emits nothing when the button is already
    // checked, so showVariables on a fresh dialog changes nothing.
    void showCounters() { dialog.findChild<QRadioButton *>("rbCounters")->setChecked(true); }
    void showVariables() { dialog.findChild<QRadioButton *>("rbVariables")->setChecked(true); }

    // Keeps the display order and does not sort, because some tests tell an appended row from a
    // sorted one by its position.
    QStringList rows()
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    // Gives a null string when no row is current, which equals none of the row names the tests
    // compare with.
    QString current() { return list()->currentItem() ? list()->currentItem()->text() : QString(); }

    // Reads the working copy into a fresh interface, without needing OK. Indexing a number that is
    // missing yields a default record, so a lost record shows up as wrong fields; tests that care
    // about presence compare keys() first.
    DSContentVariableInterfaceEPL result()
    {
        DSContentVariableInterfaceEPL out;
        dialog.getVariableInterface(&out);
        return out;
    }
};

// The justification is a one-letter code, not the caption: "L", "C" and "R" appear in the combo
// box as Left, Center and Right.
DSContentEPLVariable makeVariable(int number, int length, const char *just, const char *fill, const char *prompt,
                                  const char *value)
{
    DSContentEPLVariable v;
    v.variableNumber = number;
    v.fieldMaximumLength = length;
    v.fieldJustification = just;
    v.fieldFillChar = fill;
    v.variablePrompt = prompt;
    v.variableValue = value;
    return v;
}

// The value is text although it holds digits, so leading zeros such as "0007" survive. The
// increment is a signed number.
DSContentEPLCounter makeCounter(int number, int length, const char *just, const char *fill, const char *prompt,
                                const char *value, int increment)
{
    DSContentEPLCounter c;
    c.counterNumber = number;
    c.fieldMaximumLength = length;
    c.fieldJustification = just;
    c.fieldFillChar = fill;
    c.counterPrompt = prompt;
    c.counterValue = value;
    c.counterIncrement = increment;
    return c;
}

// Takes the fields in makeVariable's order. The checks are EXPECT, so one call reports every field
// that differs, but at the lines in here; the calling line is not named unless a SCOPED_TRACE is
// active.
void expectVariable(const DSContentEPLVariable &v, int number, int length, const char *just, const QString &fill,
                    const char *prompt, const char *value)
{
    EXPECT_EQ(v.variableNumber, number);
    EXPECT_EQ(v.fieldMaximumLength, length);
    EXPECT_EQ(v.fieldJustification, just);
    EXPECT_EQ(v.fieldFillChar, fill);
    EXPECT_EQ(v.variablePrompt, prompt);
    EXPECT_EQ(v.variableValue, value);
}

void expectCounter(const DSContentEPLCounter &c, int number, int length, const char *just, const QString &fill,
                   const char *prompt, const char *value, int increment)
{
    EXPECT_EQ(c.counterNumber, number);
    EXPECT_EQ(c.fieldMaximumLength, length);
    EXPECT_EQ(c.fieldJustification, just);
    EXPECT_EQ(c.fieldFillChar, fill);
    EXPECT_EQ(c.counterPrompt, prompt);
    EXPECT_EQ(c.counterValue, value);
    EXPECT_EQ(c.counterIncrement, increment);
}

TEST_F(DefineVariablesDialogTest, FormAsBuilt)
{
    EXPECT_EQ(dialog.objectName(), "DefineVariablesDialog");
    EXPECT_EQ(dialog.windowTitle(), "Define Variables and Counters");
    EXPECT_FALSE(dialog.accepted);
    EXPECT_TRUE(dialog.findChild<QRadioButton *>("rbVariables")->isChecked());
    QStringList justifications;
    for (int i = 0; i < justify()->count(); ++i)
        justifications << justify()->itemText(i);
    // Other tests pick entries with setCurrentText, which matches on the item text, so a changed
    // caption here affects them as well.
    EXPECT_EQ(justifications, (QStringList{"None", "Left", "Center", "Right"}));
    EXPECT_TRUE(dialog.findChild<QPushButton *>("btnOK")->isDefault());
    EXPECT_EQ(list()->count(), 0);
}

// Long captions ("Eingabeaufforderung", "Caractère de remplissage") take their room and the
// fields keep a usable width beside them.
TEST(DefineVariablesDialogLayoutTest, FieldsKeepTheirWidthBesideLongCaptions)
{
    for (const char *language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        // Declared before the dialog so that the language is in place while the captions are
        // built, and is destroyed after the dialog is gone.
        ProgramLanguage translation{QString::fromLatin1(language)};
        ASSERT_TRUE(translation.isLoaded());
        DefineVariablesDialog dialog;
        // The increment field and its label are hidden while variables are shown, so the counters
        // view is needed to measure them too.
        dialog.findChild<QRadioButton *>("rbCounters")->setChecked(true);
        dialog.show();
        // Widths are settled by the layout when the window is shown; measuring earlier would read
        // provisional sizes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_FALSE(SaveScreenshot(&dialog, QStringLiteral("definevariablesdialog_") + language).isEmpty());
        for (const char *name : {"lineEditLength", "cbxJustify", "lineEditFillChar", "lineEditIncrement",
                                 "lineEditPrompt", "lineEditValue"}) {
            auto *field = dialog.findChild<QWidget *>(name);
            ASSERT_NE(field, nullptr) << name;
            EXPECT_GE(field->width(), 160) << name;
        }
        for (const char *name :
             {"labelLength", "labelJustify", "labelFillChar", "labelIncrement", "labelPrompt", "labelValue"}) {
            auto *caption = dialog.findChild<QLabel *>(name);
            ASSERT_NE(caption, nullptr) << name;
            // A caption narrower than its size hint would have its text cut off.
            EXPECT_GE(caption->width(), caption->sizeHint().width()) << name << " " << caption->text().toStdString();
        }
    }
}

TEST_F(DefineVariablesDialogTest, CopiesInAndOutAndShowsRecords)
{
    DSContentVariableInterfaceEPL page;
    page.dateVariableValueFormat = "MM/dd";
    // Given as 5 then 2, so that the rows "V2", "V5" prove sorting by number and not order of
    // insertion.
    page.defineVariables(
        {makeVariable(5, 10, "R", "0", "Price", "12.50"), makeVariable(2, 4, "L", "*", "Name", "Bob")});
    page.defineCounters({makeCounter(3, 6, "C", "-", "Count", "42", -2)});
    dialog.setVariableInterface(&page);

    EXPECT_EQ(rows(), (QStringList{"V2", "V5"}));
    // Loading selects the first row and fills the fields from it without a click.
    EXPECT_EQ(current(), "V2");
    EXPECT_EQ(edit("lineEditLength")->text(), "4");
    EXPECT_EQ(justify()->currentText(), "Left");
    EXPECT_EQ(edit("lineEditFillChar")->text(), "*");
    EXPECT_EQ(edit("lineEditPrompt")->text(), "Name");
    EXPECT_EQ(edit("lineEditValue")->text(), "Bob");
    // The dialog is never shown in this test, so isVisible would be false for every field.
    // isHidden tells whether this one was hidden explicitly.
    EXPECT_TRUE(edit("lineEditIncrement")->isHidden());
    EXPECT_TRUE(dialog.findChild<QLabel *>("labelIncrement")->isHidden());

    list()->setCurrentRow(1);
    EXPECT_EQ(edit("lineEditLength")->text(), "10");
    EXPECT_EQ(justify()->currentText(), "Right");
    EXPECT_EQ(edit("lineEditValue")->text(), "12.50");

    showCounters();
    EXPECT_EQ(rows(), (QStringList{"C3"}));
    EXPECT_FALSE(edit("lineEditIncrement")->isHidden());
    EXPECT_EQ(edit("lineEditIncrement")->text(), "-2");
    EXPECT_EQ(justify()->currentText(), "Center");
    EXPECT_EQ(edit("lineEditValue")->text(), "42");

    // Showing records stores nothing: what comes out is what went in.
    DSContentVariableInterfaceEPL target;
    // The target starts with a record and a date format of its own. V77 must disappear, since the
    // records are replaced and not merged, while "yyyy/MM" must survive, since the dialog hands
    // over records and not the format.
    target.defineVariables({makeVariable(77, 1, "N", " ", "Old", "x")});
    target.dateVariableValueFormat = "yyyy/MM";
    dialog.getVariableInterface(&target);
    ASSERT_EQ(target.variables.keys(), (QList<int>{2, 5}));
    expectVariable(target.variables[2], 2, 4, "L", "*", "Name", "Bob");
    expectVariable(target.variables[5], 5, 10, "R", "0", "Price", "12.50");
    ASSERT_EQ(target.counters.keys(), (QList<int>{3}));
    expectCounter(target.counters[3], 3, 6, "C", "-", "Count", "42", -2);
    EXPECT_EQ(target.dateVariableValueFormat, "yyyy/MM");
}

TEST_F(DefineVariablesDialogTest, EditsAreStoredCorrected)
{
    click("btnNew"); // V0
    // setText emits textChanged but not textEdited, and no focus change or Enter follows, so each
    // edit has to reach the record as the text changes.
    edit("lineEditLength")->setText("3");
    edit("lineEditValue")->setText("ABCDE");
    justify()->setCurrentText("Center");
    edit("lineEditFillChar")->setText("#x");
    edit("lineEditPrompt")->setText("Lot");
    // With length 3 the value "ABCDE" is stored as "ABC", and of the fill "#x" the first character
    // is kept.
    expectVariable(result().variables[0], 0, 3, "C", "#", "Lot", "ABC");
    // The fields are left as typed; only the record holds the corrected values.
    EXPECT_EQ(edit("lineEditValue")->text(), "ABCDE");

    // Empty or unreadable input falls back per field: the value and the fill become one blank, and
    // the length "abc" becomes 1. Justification and prompt keep what was set before.
    edit("lineEditValue")->setText("");
    edit("lineEditFillChar")->setText("");
    edit("lineEditLength")->setText("abc");
    expectVariable(result().variables[0], 0, 1, "C", " ", "Lot", " ");

    showCounters();
    click("btnNew"); // C0
    edit("lineEditLength")->setText("8");
    // A counter value keeps its digits alone, so "12a3" is stored as "123". The prompt checked
    // below is the one New gave.
    edit("lineEditValue")->setText("12a3");
    edit("lineEditIncrement")->setText("-4");
    justify()->setCurrentText("Right");
    expectCounter(result().counters[0], 0, 8, "R", " ", "Counter 0", "123", -4);
    // Unlike a variable, a counter with an empty value gets "0" instead of a blank, and an
    // increment that is not a number becomes 0.
    edit("lineEditValue")->setText("");
    edit("lineEditIncrement")->setText("up");
    expectCounter(result().counters[0], 0, 8, "R", " ", "Counter 0", "0", 0);
    // Cutting to length keeps the leading digits: "98765" at length 2 gives "98", not "65".
    edit("lineEditLength")->setText("2");
    edit("lineEditValue")->setText("98765");
    expectCounter(result().counters[0], 0, 2, "R", " ", "Counter 0", "98", 0);
}

// Mends: a fill the printer cannot pad with becomes a blank (never a NUL byte in the form), and a
// typed length stays within what the label's readers accept.
TEST_F(DefineVariablesDialogTest, FillOutsideLatin1IsABlankAndLengthIsCapped)
{
    click("btnNew");
    edit("lineEditFillChar")->setText(QString(QChar(0x00E9))); // é is Latin-1: kept
    EXPECT_EQ(result().variables[0].fieldFillChar, QString(QChar(0x00E9)));
    edit("lineEditFillChar")->setText(QString(QChar(0x4E2D))); // 中
    EXPECT_EQ(result().variables[0].fieldFillChar, " ");
    // The stored length is held to the range 1 to 4096, so 999999999 comes out as 4096 and -7 as
    // 1.
    edit("lineEditLength")->setText("999999999");
    EXPECT_EQ(result().variables[0].fieldMaximumLength, 4096);
    edit("lineEditLength")->setText("-7");
    EXPECT_EQ(result().variables[0].fieldMaximumLength, 1);
}

TEST_F(DefineVariablesDialogTest, NewFindsTheFirstFreeNumber)
{
    click("btnNew");
    EXPECT_EQ(rows(), (QStringList{"V0"}));
    EXPECT_EQ(edit("lineEditPrompt")->text(), "Variable 0");
    // The defaults of a new variable: length 8, no justification, a blank fill, a prompt built
    // from the number, and a single blank as value.
    expectVariable(result().variables[0], 0, 8, "N", " ", "Variable 0", " ");
    click("btnNew");
    EXPECT_EQ(rows(), (QStringList{"V0", "V1"}));
    EXPECT_EQ(current(), "V1");

    // With V0 and V2, New gives V1 at the end of the list until the next refresh sorts it.
    DSContentVariableInterfaceEPL page;
    page.defineVariables({makeVariable(0, 8, "N", " ", "a", " "), makeVariable(2, 8, "N", " ", "b", " ")});
    // Loading the page drops the V0 and V1 made above. Without that, 1 would be taken and New
    // would not have this gap to fill.
    dialog.setVariableInterface(&page);
    click("btnNew");
    EXPECT_EQ(rows(), (QStringList{"V0", "V2", "V1"}));
    EXPECT_EQ(current(), "V1");
    dialog.refreshUI();
    EXPECT_EQ(rows(), (QStringList{"V0", "V1", "V2"}));
}

TEST_F(DefineVariablesDialogTest, NewResetsTheLastNumberWhenAllAreTaken)
{
    struct Case {
        bool counters;
        int last;
        const char *row;
    };
    // Variables run from 0 to 99 and counters from 0 to 9. The fixture's dialog serves both cases,
    // so each one loads its page again and picks its view explicitly.
    for (const Case &c : {Case{false, 99, "V99"}, Case{true, 9, "C9"}}) {
        SCOPED_TRACE(c.row);
        DSContentVariableInterfaceEPL page;
        // One call per number: defineVariables has to add to what is there, or numbers would be
        // free and New would not reach the case under test.
        for (int n = 0; n <= 99; ++n)
            page.defineVariables({makeVariable(n, 3, "L", "x", "old", "v")});
        for (int n = 0; n <= 9; ++n)
            page.defineCounters({makeCounter(n, 3, "L", "x", "old", "5", 7)});
        dialog.setVariableInterface(&page);
        if (c.counters)
            showCounters();
        else
            showVariables();
        // Starts from the first row, so that ending on the last one is the work of New and not a
        // selection left over.
        list()->setCurrentRow(0);
        click("btnNew");
        EXPECT_EQ(list()->count(), c.last + 1);
        EXPECT_EQ(current(), c.row);
        const DSContentVariableInterfaceEPL out = result();
        if (c.counters) {
            EXPECT_EQ(out.counters.size(), 10);
            // The old record had length 3, "L", "x", "5" and 7; every field but the number is back
            // at its default, and the size of 10 shows that nothing was added.
            expectCounter(out.counters[9], 9, 8, "N", " ", "Counter 9", "0", 0);
            EXPECT_EQ(edit("lineEditPrompt")->text(), "Counter 9");
        } else {
            EXPECT_EQ(out.variables.size(), 100);
            expectVariable(out.variables[99], 99, 8, "N", " ", "Variable 99", " ");
            EXPECT_EQ(edit("lineEditPrompt")->text(), "Variable 99");
        }
    }
}

TEST_F(DefineVariablesDialogTest, DeleteAndDeleteAll)
{
    DSContentVariableInterfaceEPL page;
    page.defineVariables({makeVariable(0, 8, "N", " ", "a", " "), makeVariable(1, 8, "N", " ", "b", " "),
                          makeVariable(2, 8, "N", " ", "c", " ")});
    page.defineCounters({makeCounter(0, 8, "N", " ", "k", "0", 1)});
    dialog.setVariableInterface(&page);
    // Deleting V1 from the middle moves the selection to the row after it, V2. Deleting V2, then
    // the last row, moves it back to V0.
    list()->setCurrentRow(1);
    click("btnDelete");
    EXPECT_EQ(rows(), (QStringList{"V0", "V2"}));
    EXPECT_EQ(current(), "V2");
    EXPECT_EQ(edit("lineEditPrompt")->text(), "c");
    click("btnDelete");
    EXPECT_EQ(current(), "V0");
    EXPECT_EQ(result().variables.keys(), (QList<int>{0}));

    // Delete All with the counters shown removes the variables as well.
    showCounters();
    click("btnDeleteAll");
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(result().variables.isEmpty());
    EXPECT_TRUE(result().counters.isEmpty());
    EXPECT_EQ(edit("lineEditPrompt")->text(), "");
    // With nothing to show, edits store nothing and Delete does nothing.
    edit("lineEditPrompt")->setText("typed");
    click("btnDelete");
    EXPECT_TRUE(result().counters.isEmpty());
}

TEST_F(DefineVariablesDialogTest, PrinterReplyReplacesTheWorkingCopy)
{
    DSContentVariableInterfaceEPL page;
    page.defineVariables({makeVariable(9, 8, "N", " ", "gone", " ")});
    dialog.setVariableInterface(&page);
    // The third field carries the justification and an optional fill: "LX" is left with fill X,
    // "R0" right with fill 0, and "R" alone leaves the fill blank.
    dialog.onQueryVariablesSucceed("V00,08,LX,\"Name\",\"Bob\"\r\n"
                                   "V01,8,N\r\n" // too few fields: skipped
                                   "C0,04,R0,+1,\"Count\",\"0007\"\r\n"
                                   "X1,2,3,4\r\n"           // not a declaration
                                   "V00,05,R,\"Again\"\r\n" // a later line wins
                                   "V03,999999,N,\"Wide\"\r\n"
                                   "\r\n");
    const DSContentVariableInterfaceEPL out = result();
    ASSERT_EQ(out.variables.keys(), (QList<int>{0, 3}));
    // The later V00 line replaces the earlier one as a whole: X, "Name" and "Bob" are gone, not
    // merged, and the absent value reads as one blank. V9 from the page has gone too.
    expectVariable(out.variables[0], 0, 5, "R", " ", "Again", " ");
    // The reader holds the length to the field cap.
    expectVariable(out.variables[3], 3, 4096, "N", " ", "Wide", " ");
    ASSERT_EQ(out.counters.keys(), (QList<int>{0}));
    expectCounter(out.counters[0], 0, 4, "R", "0", "Count", "0007", 1);
    EXPECT_EQ(rows(), (QStringList{"V0", "V3"}));
    EXPECT_EQ(edit("lineEditPrompt")->text(), "Again");

    // An empty reply empties the copy.
    dialog.onQueryVariablesSucceed("");
    EXPECT_TRUE(result().variables.isEmpty());
    EXPECT_TRUE(result().counters.isEmpty());
}

TEST_F(DefineVariablesDialogTest, ClosingIsRefusedWhileAQueryRuns)
{
    dialog.show();
    dialog.setEnabled(false); // as "From Printer" leaves it
    // A QEvent starts out accepted, so a refused one proves that the dialog ignored it. A disabled
    // widget still receives close events; Qt holds back just its input events.
    QCloseEvent refused;
    QApplication::sendEvent(&dialog, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_TRUE(dialog.isVisible());
    dialog.onQueryVariablesFinished();
    EXPECT_TRUE(dialog.isEnabled());
    // click() does nothing on a disabled button, so Cancel can close the dialog here because the
    // finished slot enabled it again.
    click("btnCancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.accepted);
}

TEST_F(DefineVariablesDialogTest, OkAccepts)
{
    dialog.show();
    click("btnOK");
    EXPECT_TRUE(dialog.accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// "From Printer" through the work thread against the emulator, whose active form is the last
// one stored.
class DefineVariablesFromPrinterTest : public WorkerFixture
{
protected:
    void SetUp() override
    {
        // start() comes first, because the controller and the port handed over below belong to the
        // running worker fixture.
        start();
        pWorkController = controller.get();
        nzioPort = port;
    }
    // Clears the pointer before the fixture destroys the controller, so it is not left dangling
    // for later tests.
    void TearDown() override { pWorkController = nullptr; }
};

TEST_F(DefineVariablesFromPrinterTest, ReadsTheActiveFormsDeclarations)
{
    // The declarations carry no values, and the local V7 loaded below is in neither of them, so it
    // must be gone after the query.
    store("Beta", "I0\r\nZT\r\nQ240,50\r\nq384\r\n"
                  "V00,08,L*,\"Name\"\r\n"
                  "C00,04,R0,+1,\"Count\"\r\n"
                  "A10,10,0,24,1,1,N,V00");
    DefineVariablesDialog dialog;
    DSContentVariableInterfaceEPL page;
    page.defineVariables({makeVariable(7, 8, "N", " ", "local", " ")});
    dialog.setVariableInterface(&page);
    // Counted before the click, so that waitFor looks at events from this query on and cannot be
    // satisfied by an older one.
    const int from = int(eventsFrom(0).size());
    dialog.findChild<QPushButton *>("btnFromPrinter")->click();
    EXPECT_FALSE(dialog.isEnabled());
    ASSERT_TRUE(waitFor("onQueryVariablesFinished", 15000, from));
    // The recorded event does not prove that the dialog has handled its own signal yet. qWaitFor
    // runs the event loop until it has, and the working copy is read after that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isEnabled(); }, 5000));
    DSContentVariableInterfaceEPL out;
    dialog.getVariableInterface(&out);
    ASSERT_EQ(out.variables.keys(), (QList<int>{0}));
    EXPECT_EQ(out.variables[0].fieldMaximumLength, 8);
    EXPECT_EQ(out.variables[0].fieldJustification, "L");
    EXPECT_EQ(out.variables[0].fieldFillChar, "*");
    EXPECT_EQ(out.variables[0].variablePrompt, "Name");
    ASSERT_EQ(out.counters.keys(), (QList<int>{0}));
    EXPECT_EQ(out.counters[0].fieldMaximumLength, 4);
    EXPECT_EQ(out.counters[0].fieldJustification, "R");
    EXPECT_EQ(out.counters[0].fieldFillChar, "0");
    EXPECT_EQ(out.counters[0].counterIncrement, 1);
    EXPECT_EQ(out.counters[0].counterPrompt, "Count");
}

// A silent printer: only the finished signal comes, and the working copy stays as it was.
TEST_F(DefineVariablesFromPrinterTest, FailedQueryLeavesTheCopy)
{
    // Points the query at a device that does not exist. The port already open is closed as well,
    // so that the query has to open the new one instead of reaching the emulator.
    nzioPort = usbPort("/nonexistent/vornidex-lp0");
    controller->doClosePort();
    DefineVariablesDialog dialog;
    DSContentVariableInterfaceEPL page;
    page.defineVariables({makeVariable(7, 8, "N", " ", "local", " ")});
    dialog.setVariableInterface(&page);
    const int from = int(eventsFrom(0).size());
    dialog.findChild<QPushButton *>("btnFromPrinter")->click();
    EXPECT_FALSE(dialog.isEnabled());
    ASSERT_TRUE(waitFor("onQueryVariablesFinished", 15000, from));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isEnabled(); }, 5000));
    // The events are joined into one string so that the name is found by substring, whatever else
    // an entry contains.
    EXPECT_FALSE(eventsFrom(from).join('|').contains("onQueryVariablesSucceed"));
    DSContentVariableInterfaceEPL out;
    dialog.getVariableInterface(&out);
    EXPECT_EQ(out.variables.keys(), (QList<int>{7}));
}

} // namespace
