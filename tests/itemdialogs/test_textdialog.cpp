// Text dialog: how each value is shown and comes back, the data check of OK and the font
// default it keeps for the next new text.

#include "edittextdialog.h"
#include "scripteduserinteraction.h"
#include "ui/appglobals.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The members stand in the order of the dialog's setter and getter parameters. The tables below
// fill them by position, so moving a member shifts the values, in places without a compile error,
// as between two int members.
struct TextValues {
    double x, y;
    int scaleWidth, scaleHeight, fontKind;
    QString fontName;
    int fontSize, textAlignment, contentLayout;
    bool bold, inverse;
    int underline, rotation;
    QString text;
};

class TextDialogTest : public ::testing::Test
{
protected:
    // Declared before settings on purpose: members are destroyed in reverse order, so the settings
    // object is gone before its directory is removed.
    QTemporaryDir dir;
    QSettings settings{dir.filePath("settings.ini"), QSettings::IniFormat};

    // The dialog's settings go through this global pointer. It leads to a file in the temporary
    // directory, which keeps the user's own settings out of the tests, and TearDown clears it
    // because the object dies with the fixture.
    void SetUp() override { pAppSettings = &settings; }
    void TearDown() override { pAppSettings = nullptr; }

    static void put(EditTextDialog &dialog, const TextValues &v)
    {
        // The size list has to come first, since the size is chosen among its rows. With this list
        // an unlisted 99 ends on the first row, 16.
        dialog.setSupportFontSizeList({16, 24, 32, 48});
        dialog.setTextProperties(v.x, v.y, v.scaleWidth, v.scaleHeight, v.fontKind, v.fontName, v.fontSize,
                                 v.textAlignment, v.contentLayout, v.bold, v.inverse, v.underline, v.rotation, v.text);
    }
    static TextValues get(EditTextDialog &dialog)
    {
        // The numbers start uninitialised, so the comparisons rely on the getter writing through
        // each pointer it is given.
        TextValues v;
        dialog.getTextProperties(&v.x, &v.y, &v.scaleWidth, &v.scaleHeight, &v.fontKind, &v.fontName, &v.fontSize,
                                 &v.textAlignment, &v.contentLayout, &v.bold, &v.inverse, &v.underline, &v.rotation,
                                 &v.text);
        return v;
    }
    static QString shown(EditTextDialog &dialog, const char *name)
    {
        if (auto *box = dialog.findChild<QComboBox *>(name))
            return box->currentText();
        if (auto *edit = dialog.findChild<QLineEdit *>(name))
            return edit->text();
        return "<missing>";
    }
};

TEST_F(TextDialogTest, RoundTripsShowAndReturnThePartsValues)
{
    // Given and returned values are separate because the trip is not an identity. Alignments 0, 2
    // and 0x44 come back as 0x11 and so does layout 0x44, underline 1 comes back as 2, and blanks
    // around the text are cut while those inside quotes would belong to it. Rotation 135 lies
    // between the rows 90 and 270 and goes down to 90, or 400 matches nothing, shows an empty box
    // and reads as -90.
    const struct {
        TextValues given;
        QString shownFont, shownSize, shownRotation;
        TextValues returned;
    } cases[] = {
        // The click-to-create defaults.
        {{1.5, 2.25, 1, 1, 0, "", 24, 0, 0x11, false, false, 0, 0, "\"Text\""},
         "Printer Font",
         "24",
         "0°",
         {1.5, 2.25, 1, 1, 0, "", 24, 0x11, 0x11, false, false, 0, 0, "\"Text\""}},
        {{0, 0, 7, 3, 1, "", 48, 0x44, 0x44, true, true, 1, 90, "  \"a\"V1  "},
         "System Default Font",
         "48",
         "90°",
         {0, 0, 7, 3, 1, "", 48, 0x11, 0x11, true, true, 2, 90, "\"a\"V1"}},
        // Not in the lists: no row, read back as 0 and -90; a rotation between rows goes down.
        {{3, 4, 8, 0, 0, "", 99, 2, 0x22, false, true, 0, 135, "TD"},
         "Printer Font",
         "16",
         "90°",
         {3, 4, 0, 0, 0, "", 16, 0x11, 0x11, false, true, 0, 90, "TD"}},
        {{3, 4, 2, 2, 0, "", 32, 0, 0x11, false, false, 0, 400, ""},
         "Printer Font",
         "32",
         "",
         {3, 4, 2, 2, 0, "", 32, 0x11, 0x11, false, false, 0, -90, ""}},
        // A family the system does not offer leaves the printer font selected.
        {{3, 4, 1, 1, 1, "No Such Family 12345", 24, 0, 0x11, false, false, 0, 270, "C2"},
         "Printer Font",
         "24",
         "270°",
         {3, 4, 1, 1, 0, "", 24, 0x11, 0x11, false, false, 0, 270, "C2"}},
    };
    // A new dialog for each case, so a row selected by the previous one cannot stand in for a
    // value the setter failed to select.
    for (const auto &c : cases) {
        EditTextDialog dialog;
        put(dialog, c.given);
        EXPECT_EQ(shown(dialog, "lineEditStartX"), QString::number(c.given.x, 'f', 2));
        EXPECT_EQ(shown(dialog, "comboBoxFontName"), c.shownFont);
        EXPECT_EQ(shown(dialog, "comboBoxFontSize"), c.shownSize);
        EXPECT_EQ(shown(dialog, "comboBoxRotation"), c.shownRotation);
        const TextValues r = get(dialog);
        const TextValues &e = c.returned;
        // The positions used, such as 1.5 and 2.25, fit into two decimals and are exact in binary,
        // so they can be compared without a tolerance.
        EXPECT_EQ(r.x, e.x);
        EXPECT_EQ(r.y, e.y);
        EXPECT_EQ(r.scaleWidth, e.scaleWidth);
        EXPECT_EQ(r.scaleHeight, e.scaleHeight);
        EXPECT_EQ(r.fontKind, e.fontKind);
        EXPECT_EQ(r.fontName, e.fontName);
        EXPECT_EQ(r.fontSize, e.fontSize);
        EXPECT_EQ(r.textAlignment, e.textAlignment);
        EXPECT_EQ(r.contentLayout, e.contentLayout);
        EXPECT_EQ(r.bold, e.bold);
        EXPECT_EQ(r.inverse, e.inverse);
        EXPECT_EQ(r.underline, e.underline);
        EXPECT_EQ(r.rotation, e.rotation);
        EXPECT_EQ(r.text, e.text);
    }
}

TEST_F(TextDialogTest, ASystemFamilyComesBackByNameAndBecomesTheDefault)
{
    // The families depend on the machine and there may be none, so the part that needs a real name
    // is skipped for an empty list while the rest still runs.
    const QStringList families = QFontDatabase().families();
    EditTextDialog dialog;
    dialog.setSupportFontSizeList({24});
    if (!families.isEmpty()) {
        dialog.setTextProperties(0, 0, 1, 1, 1, families.first(), 24, 0, 0x11, false, false, 0, 0, "\"x\"");
        const TextValues r = get(dialog);
        EXPECT_EQ(r.fontKind, 1);
        EXPECT_EQ(r.fontName, families.first());
        // The stored default is looked at after a set and a get. Further down the get's result is
        // dropped, because there the settings are what matters.
        EXPECT_EQ(settings.value("/EditText/FontType").toString(), "1");
        EXPECT_EQ(settings.value("/EditText/FontName").toString(), families.first());
    }
    // Going back to the printer font must also empty the stored name; otherwise the family from
    // the step above would stay beside type 0.
    dialog.setTextProperties(0, 0, 1, 1, 0, "", 24, 0, 0x11, false, false, 0, 0, "\"x\"");
    get(dialog);
    EXPECT_EQ(settings.value("/EditText/FontType").toString(), "0");
    EXPECT_EQ(settings.value("/EditText/FontName").toString(), "");
    // The system default font has an empty name just like the printer font, so the stored type, 1
    // against 0, is what tells the two apart.
    dialog.setTextProperties(0, 0, 1, 1, 1, "", 24, 0, 0x11, false, false, 0, 0, "\"x\"");
    get(dialog);
    EXPECT_EQ(settings.value("/EditText/FontType").toString(), "1");
    EXPECT_EQ(settings.value("/EditText/FontName").toString(), "");
    // And it is on disk, not only in the object.
    QSettings reread(dir.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(reread.value("/EditText/FontType").toString(), "1");
}

TEST_F(TextDialogTest, ListsHiddenRowsAndTitle)
{
    EditTextDialog dialog;
    // isVisible() is false for the children of a window that was not shown, so without this call
    // the hidden-row checks would pass for no reason. The check on comboBoxBold proves that the
    // window really is up.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Edit Text");
    auto *fonts = dialog.findChild<QComboBox *>("comboBoxFontName");
    // Rows beyond the two fixed ones depend on the installed fonts, so the count has just a lower
    // limit. ASSERT ends the test before rows that do not exist are read.
    ASSERT_GE(fonts->count(), 2);
    EXPECT_EQ(fonts->itemText(0), "Printer Font");
    EXPECT_EQ(fonts->itemText(1), "System Default Font");
    for (const char *name : {"labelHorizontalLayout", "comboBoxHorizontalLayout", "labelVerticalLayout",
                             "comboBoxVerticalLayout", "labelUnderline", "comboBoxUnderline"})
        EXPECT_FALSE(dialog.findChild<QWidget *>(name)->isVisible()) << name;
    EXPECT_TRUE(dialog.findChild<QWidget *>("comboBoxBold")->isVisible());
    // Without a size list the font size reads as 0.
    TextValues r = get(dialog);
    EXPECT_EQ(r.fontSize, 0);
}

TEST_F(TextDialogTest, OkRefusesAnInvalidExpressionAndKeepsTheText)
{
    // Messages raised by the dialog arrive in this object's list, where title and text can be
    // compared.
    ScriptedUserInteraction user;
    EditTextDialog dialog;
    auto *text = dialog.findChild<QLineEdit *>("lineEditTextData");
    EXPECT_EQ(text->text(), "");
    // A quote that is opened but not closed makes the expression invalid.
    text->setText("\"abc");
    dialog.findChild<QPushButton *>("btnOK")->click();
    EXPECT_FALSE(dialog.accepted);
    // A fatal check, because the next lines read element 0.
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0].title, "Information");
    EXPECT_EQ(user.messages[0].text, "Text data format invalid. You can only have variables outside quotes and no "
                                     "other characters are allowed.");
    EXPECT_EQ(text->text(), "\"abc");
    // An empty text passes the check, and the same dialog accepts it, so an earlier refusal leaves
    // nothing behind that blocks OK.
    text->setText("");
    dialog.findChild<QPushButton *>("btnOK")->click();
    EXPECT_TRUE(dialog.accepted);

    // Needs its own dialog, since the first one is already marked as accepted.
    EditTextDialog cancelled;
    cancelled.findChild<QPushButton *>("btnCancel")->click();
    EXPECT_FALSE(cancelled.accepted);
}

// In a right-to-left interface the angles keep their digits before the degree sign, and the
// rows still read back as the same rotations.
TEST_F(TextDialogTest, AnglesStayLeftToRightInARightToLeftWindow)
{
    // U+200E is the invisible left-to-right mark. In the right-to-left case it must lead each row,
    // and in the left-to-right case the rows must be free of it.
    const struct {
        Qt::LayoutDirection direction;
        const char *lead;
    } cases[] = {{Qt::RightToLeft, "\u200E"}, {Qt::LeftToRight, ""}};
    for (const auto &c : cases) {
        // The direction in force while the dialog is constructed decides how its rows are written.
        // It is put back right after that, before the first ASSERT, so a test that ends early
        // cannot leave the whole program right-to-left for later tests.
        QGuiApplication::setLayoutDirection(c.direction);
        EditTextDialog dialog;
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        auto *box = dialog.findChild<QComboBox *>("comboBoxRotation");
        ASSERT_NE(box, nullptr);
        QStringList rows;
        for (int i = 0; i < box->count(); ++i)
            rows.append(box->itemText(i));
        const QString lead = QString::fromUtf8(c.lead);
        EXPECT_EQ(rows, QStringList({lead + "0°", lead + "90°", lead + "180°", lead + "270°"})) << c.lead;
        // 180 has to find its row although the row's text may begin with the mark, and the row has
        // to give the number back.
        put(dialog, {0, 0, 1, 1, 0, "", 24, 0, 0x11, false, false, 0, 180, "\"a\""});
        EXPECT_EQ(get(dialog).rotation, 180);
    }
}

} // namespace
