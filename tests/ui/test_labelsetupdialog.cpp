// The label setup dialog: what it shows for given values and what it hands back.

#include "ui/labelsetupdialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Holds what the user would read in each field, as text, so tests can check formatting too: a
// width of 48.0 has to appear as "48.00". The members stand in the order in which shown() fills
// them by position.
struct Shown {
    QString width, height, speed, density, upsideDown, date, time;
};

struct Returned {
    // The starting values are ones that no test expects back, so a field that getProperties leaves
    // unwritten fails its comparison. Real results do go below zero: speed can be -1 and density
    // -2, which is why the integers start at -100.
    double width = -1, height = -1;
    int speed = -100, density = -100, upsideDown = -100;
    QString date, time;
};

// Reads the widgets themselves rather than going through getProperties, so display and return
// value are checked apart. The names must match the widgets' object names exactly, since findChild
// gives null for an unknown one.
Shown shown(LabelSetupDialog &dialog)
{
    auto text = [&](const char *name) { return dialog.findChild<QLineEdit *>(name)->text(); };
    auto row = [&](const char *name) { return dialog.findChild<QComboBox *>(name)->currentText(); };
    return {text("lineEditWidth"),       text("lineEditHeight"),         row("comboBoxPrintSpeed"),
            row("comboBoxPrintDensity"), row("comboBoxUpsideDownPrint"), row("comboBoxDateFormat"),
            row("comboBoxTimeFormat")};
}

Returned returned(const LabelSetupDialog &dialog)
{
    Returned r;
    dialog.getProperties(&r.width, &r.height, &r.speed, &r.density, &r.upsideDown, &r.date, &r.time);
    return r;
}

// Gives the rows from top to bottom. Their order matters as much as their texts, because speed and
// density are numbers derived from the row position.
QStringList rows(LabelSetupDialog &dialog, const char *name)
{
    QStringList texts;
    const QComboBox *box = dialog.findChild<QComboBox *>(name);
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

TEST(LabelSetupDialog, FormAndListsAsBuilt)
{
    LabelSetupDialog dialog;
    EXPECT_EQ(dialog.objectName(), "LabelSetupDialog");
    EXPECT_EQ(dialog.windowTitle(), "LabelSetup");
    EXPECT_FALSE(dialog.accepted);
    // The speed value is the row index: "Default" is 0, "25" is 1 and "150" is 6. Inserting or
    // moving a row changes what each stored number means.
    EXPECT_EQ(rows(dialog, "comboBoxPrintSpeed"), (QStringList{"Default", "25", "50", "75", "100", "125", "150"}));
    // The density value is the row index less one: "Default" is -1, "1" is 0 and "16" is 15.
    EXPECT_EQ(rows(dialog, "comboBoxPrintDensity"), (QStringList{"Default", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                                 "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_EQ(rows(dialog, "comboBoxUpsideDownPrint"), (QStringList{"No", "Yes"}));
    EXPECT_EQ(rows(dialog, "comboBoxDateFormat"),
              (QStringList{"yyyy-MM-dd", "yyyy-MM", "MM-dd", "yyyy/MM/dd", "yyyy/MM", "MM/dd"}));
    EXPECT_EQ(rows(dialog, "comboBoxTimeFormat"), (QStringList{"HH:mm:ss", "HH:mm", "mm:ss"}));
    // Every list starts on its first row.
    const Shown s = shown(dialog);
    EXPECT_EQ(s.speed, "Default");
    EXPECT_EQ(s.density, "Default");
    EXPECT_EQ(s.upsideDown, "No");
    EXPECT_EQ(s.date, "yyyy-MM-dd");
    EXPECT_EQ(s.time, "HH:mm:ss");
    // The default button is the one that Enter presses in a dialog.
    EXPECT_TRUE(dialog.findChild<QPushButton *>("btnOK")->isDefault());
}

TEST(LabelSetupDialog, StartPageIsShownAndReturned)
{
    LabelSetupDialog dialog;
    dialog.setProperties(48.0, 30.0, 4, 6, 0, "yyyy-MM-dd", "HH:mm:ss");
    const Shown s = shown(dialog);
    EXPECT_EQ(s.width, "48.00");
    EXPECT_EQ(s.height, "30.00");
    // Speed 4 selects row 4, counted from 0, which reads "100". Density 6 selects row 7, which
    // reads "7", as "Default" takes the first row.
    EXPECT_EQ(s.speed, "100");
    EXPECT_EQ(s.density, "7");
    EXPECT_EQ(s.upsideDown, "No");
    EXPECT_EQ(s.date, "yyyy-MM-dd");
    EXPECT_EQ(s.time, "HH:mm:ss");

    const Returned r = returned(dialog);
    EXPECT_DOUBLE_EQ(r.width, 48.0);
    EXPECT_DOUBLE_EQ(r.height, 30.0);
    EXPECT_EQ(r.speed, 4);
    EXPECT_EQ(r.density, 6);
    EXPECT_EQ(r.upsideDown, 0);
    EXPECT_EQ(r.date, "yyyy-MM-dd");
    EXPECT_EQ(r.time, "HH:mm:ss");
}

// What goes in comes out, for every row the lists can show, and beyond them.
TEST(LabelSetupDialog, RoundTrips)
{
    // One call of setProperties and the values expected from getProperties afterwards. Both halves
    // are written out because some inputs come back changed.
    struct Case {
        double width, height;
        int speed, density, upsideDown;
        const char *date, *time;
        // expected back
        double widthBack, heightBack;
        int speedBack, densityBack, upsideDownBack;
        const char *dateBack, *timeBack;
    };
    const Case cases[] = {
        {100.0, 150.0, 0, -1, 1, "yyyy-MM", "HH:mm", 100.0, 150.0, 0, -1, 1, "yyyy-MM", "HH:mm"},
        {25.4, 12.7, 1, 0, 0, "MM-dd", "mm:ss", 25.4, 12.7, 1, 0, 0, "MM-dd", "mm:ss"},
        {60.0, 40.0, 6, 15, 1, "yyyy/MM/dd", "HH:mm:ss", 60.0, 40.0, 6, 15, 1, "yyyy/MM/dd", "HH:mm:ss"},
        {60.0, 40.0, 3, 9, 0, "yyyy/MM", "HH:mm", 60.0, 40.0, 3, 9, 0, "yyyy/MM", "HH:mm"},
        {60.0, 40.0, 2, 3, 0, "MM/dd", "mm:ss", 60.0, 40.0, 2, 3, 0, "MM/dd", "mm:ss"},
        // Shown to two decimals: the third is gone.
        {48.126, 30.004, 5, 12, 0, "yyyy-MM-dd", "HH:mm:ss", 48.13, 30.0, 5, 12, 0, "yyyy-MM-dd", "HH:mm:ss"},
        // A speed of 7 or more and a density of 16 or more select no row.
        {48.0, 30.0, 7, 16, 0, "yyyy-MM-dd", "HH:mm:ss", 48.0, 30.0, -1, -2, 0, "yyyy-MM-dd", "HH:mm:ss"},
        // A format not in the list (as a form read back may carry) keeps the first row.
        {48.0, 30.0, 4, 6, 0, "dd.MM.yy", "hh:mm AP", 48.0, 30.0, 4, 6, 0, "yyyy-MM-dd", "HH:mm:ss"},
    };
    for (const Case &c : cases) {
        // Names the failing case by its speed, density and formats, as the checks in the loop are
        // the same lines for each case.
        SCOPED_TRACE(QString("%1 %2 %3 %4").arg(c.speed).arg(c.density).arg(c.date).arg(c.time).toStdString());
        // A new dialog for each case: an unlisted format leaves the selected row as it is, so a
        // reused dialog would return the format of the case before.
        LabelSetupDialog dialog;
        dialog.setProperties(c.width, c.height, c.speed, c.density, c.upsideDown, c.date, c.time);
        const Returned r = returned(dialog);
        // The numbers pass through the text of the line edits. 48.126 is shown as "48.13" and read
        // back as 48.13, while 30.004 becomes "30.00" and then 30.0.
        EXPECT_DOUBLE_EQ(r.width, c.widthBack);
        EXPECT_DOUBLE_EQ(r.height, c.heightBack);
        // With no row selected, the index of a combo box is -1. Speed returns that as it is, and
        // density takes one off, giving -2.
        EXPECT_EQ(r.speed, c.speedBack);
        EXPECT_EQ(r.density, c.densityBack);
        EXPECT_EQ(r.upsideDown, c.upsideDownBack);
        EXPECT_EQ(r.date, c.dateBack);
        EXPECT_EQ(r.time, c.timeBack);
    }
}

TEST(LabelSetupDialog, UserChoicesAreReturned)
{
    LabelSetupDialog dialog;
    dialog.setProperties(48.0, 30.0, 4, 6, 0, "yyyy-MM-dd", "HH:mm:ss");
    // Puts new values straight into the widgets after setProperties, so the result has to come
    // from what they hold now and not from the values passed in.
    dialog.findChild<QLineEdit *>("lineEditWidth")->setText("75.5");
    dialog.findChild<QLineEdit *>("lineEditHeight")->setText("abc");
    dialog.findChild<QComboBox *>("comboBoxPrintSpeed")->setCurrentText("Default");
    // The same word stands for different numbers in the two lists: "Default" returns 0 for speed
    // but -1 for density.
    dialog.findChild<QComboBox *>("comboBoxPrintDensity")->setCurrentText("Default");
    dialog.findChild<QComboBox *>("comboBoxUpsideDownPrint")->setCurrentText("Yes");
    dialog.findChild<QComboBox *>("comboBoxDateFormat")->setCurrentText("MM/dd");
    dialog.findChild<QComboBox *>("comboBoxTimeFormat")->setCurrentText("mm:ss");
    const Returned r = returned(dialog);
    EXPECT_DOUBLE_EQ(r.width, 75.5);
    EXPECT_DOUBLE_EQ(r.height, 0.0); // not a number
    EXPECT_EQ(r.speed, 0);
    EXPECT_EQ(r.density, -1);
    EXPECT_EQ(r.upsideDown, 1);
    EXPECT_EQ(r.date, "MM/dd");
    EXPECT_EQ(r.time, "mm:ss");
}

// The formats are not typed, only chosen: an over-long format given to the dialog (a form read
// back from a printer may carry any) can never come back out of it.
TEST(LabelSetupDialog, OverlongFormatsNeverComeBack)
{
    LabelSetupDialog dialog;
    // Ten characters repeated 1000 times give a date format of 10,000 characters; the time format
    // below comes to 8,000.
    const QString longDate = QString("yyyy-MM-dd").repeated(1000);
    const QString longTime = QString("HH:mm:ss").repeated(1000);
    dialog.setProperties(48.0, 30.0, 4, 6, 0, longDate, longTime);
    // An editable combo box could take on text that is not among its rows, and the current text
    // could then be the long format.
    EXPECT_FALSE(dialog.findChild<QComboBox *>("comboBoxDateFormat")->isEditable());
    EXPECT_FALSE(dialog.findChild<QComboBox *>("comboBoxTimeFormat")->isEditable());
    const Returned r = returned(dialog);
    EXPECT_EQ(r.date, "yyyy-MM-dd");
    EXPECT_EQ(r.time, "HH:mm:ss");
}

TEST(LabelSetupDialog, OkAcceptsAndCancelDoesNot)
{
    {
        LabelSetupDialog dialog;
        // The dialog has to be visible first, or the check that it is hidden after the click would
        // pass without the button doing anything.
        dialog.show();
        dialog.findChild<QPushButton *>("btnOK")->click();
        EXPECT_TRUE(dialog.accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        // A second dialog, because the first one already has its accepted flag set.
        LabelSetupDialog dialog;
        dialog.show();
        dialog.findChild<QPushButton *>("btnCancel")->click();
        EXPECT_FALSE(dialog.accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
}

} // namespace
