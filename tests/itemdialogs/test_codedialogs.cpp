// Barcode and QR code dialogs: sample data per symbology, hidden rows that still carry values,
// round trips through the setters and getters, and the data check of OK.

#include "editbarcodedialog.h"
#include "editqrcodedialog.h"
#include "scripteduserinteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Finds a widget by its object name and type. A missing one is recorded as a failure but null is
// still returned, so a caller that uses the result at once would crash after the message. Asking
// for QWidget matches labels and combo boxes alike, which the visibility test relies on.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The fields stand in the argument order of setBarcodeProperties and getBarcodeProperties, and the
// case tables below fill them by position, so reordering them would silently swap values.
struct BarcodeValues {
    double x, y, height;
    int layout, narrow, wide, type, hr, rotation;
    QString data;
};

// The struct starts uninitialised; the getter has to write all ten values.
BarcodeValues readBack(const EditBarcodeDialog &dialog)
{
    BarcodeValues v;
    dialog.getBarcodeProperties(&v.x, &v.y, &v.height, &v.layout, &v.narrow, &v.wide, &v.type, &v.hr, &v.rotation,
                                &v.data);
    return v;
}

TEST(BarcodeDialogTest, ANewDialogProposesTheUpcaSample)
{
    EditBarcodeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Edit Barcode");
    EXPECT_EQ(child<QLineEdit>(&dialog, "lineEditBarcodeData")->text(), "\"12345678901\"");
    EXPECT_FALSE(dialog.accepted);
}

TEST(BarcodeDialogTest, EachSymbologyProposesItsSample)
{
    const char *samples[] = {"\"12345678901\"", "\"123456\"", "\"123456789012\"", "\"1234567\"", "\"39\"",    "\"25\"",
                             "\"A123456A\"",    "\"93\"",     "\"No.123456\"",    "\"11\"",      "\"123456\""};
    const char *names[] = {"UPCA",    "UPCE",   "EAN13",   "EAN8",   "CODE39", "I25",
                           "CODEBAR", "CODE93", "CODE128", "CODE11", "MSI"};
    EditBarcodeDialog dialog;
    auto *types = child<QComboBox>(&dialog, "comboBoxBarcodeType");
    ASSERT_EQ(types->count(), 11);
    // Runs from the last row down because a new dialog already stands on row 0: starting there
    // would change nothing, and the sample would be the one from construction. Going down, each
    // step is a real change of type, row 0 included.
    for (int row = 10; row >= 0; --row) {
        types->setCurrentIndex(row);
        EXPECT_EQ(types->currentText(), names[row]);
        EXPECT_EQ(child<QLineEdit>(&dialog, "lineEditBarcodeData")->text(), samples[row]) << names[row];
    }
    // Choosing the same type again keeps what the operator typed.
    child<QLineEdit>(&dialog, "lineEditBarcodeData")->setText("V01");
    // The loop ended on row 0, so this selects the current row again and the combo box reports no
    // change.
    types->setCurrentIndex(0);
    EXPECT_EQ(child<QLineEdit>(&dialog, "lineEditBarcodeData")->text(), "V01");
}

TEST(BarcodeDialogTest, RoundTripsKeepHiddenValuesAndMapRotationAndLayout)
{
    // Each case gives what is set, what the combo boxes show and what is read back. The layout
    // comes back as 0x11 whatever was given. In the third case 1.005 returns as 1.0, narrow 7 and
    // wide 11 are not listed and fall back to 1 and 2, and 135 degrees drops to 90. In the fourth,
    // 400 degrees leaves the rotation blank and reads back as -90, so a blank choice is not the
    // same as 0.
    const struct {
        BarcodeValues given;
        QString shownRotation;
        QString shownNarrow;
        BarcodeValues returned;
    } cases[] = {
        // The click-to-create defaults.
        {{2.5, 3.25, 6.0, 0x44, 2, 3, 8, 2, 0, "\"No.123456\""},
         "0°",
         "2",
         {2.5, 3.25, 6.0, 0x11, 2, 3, 8, 2, 0, "\"No.123456\""}},
        {{0, 0, 10.0, 0x11, 6, 10, 3, 0, 270, "V1"}, "270°", "6", {0, 0, 10.0, 0x11, 6, 10, 3, 0, 270, "V1"}},
        // Nearest listed angle below, values outside the lists.
        {{1.005, 2, 8, 0x22, 7, 11, 0, 3, 135, "  \"x\""}, "90°", "1", {1.0, 2, 8, 0x11, 1, 2, 0, 3, 90, "  \"x\""}},
        {{1, 2, 8, 0x11, 0, 1, 10, 1, 400, "TD"}, "", "1", {1, 2, 8, 0x11, 1, 2, 10, 1, -90, "TD"}},
    };
    for (const auto &c : cases) {
        // A fresh dialog for each case, so no value can survive from the one before.
        EditBarcodeDialog dialog;
        const BarcodeValues &g = c.given;
        dialog.setBarcodeProperties(g.x, g.y, g.height, g.layout, g.narrow, g.wide, g.type, g.hr, g.rotation, g.data);
        EXPECT_EQ(child<QComboBox>(&dialog, "comboBoxRotation")->currentText(), c.shownRotation);
        EXPECT_EQ(child<QComboBox>(&dialog, "comboBoxNarrowBar")->currentText(), c.shownNarrow);
        const BarcodeValues r = readBack(dialog);
        const BarcodeValues &e = c.returned;
        // Compared with a tolerance of a few units in the last place, since the numbers may have
        // passed through the text of the edit fields.
        EXPECT_DOUBLE_EQ(r.x, e.x);
        EXPECT_DOUBLE_EQ(r.y, e.y);
        EXPECT_DOUBLE_EQ(r.height, e.height);
        EXPECT_EQ(r.layout, e.layout);
        EXPECT_EQ(r.narrow, e.narrow);
        EXPECT_EQ(r.wide, e.wide);
        EXPECT_EQ(r.type, e.type);
        EXPECT_EQ(r.hr, e.hr);
        EXPECT_EQ(r.rotation, e.rotation);
        EXPECT_EQ(r.data, e.data);
    }
}

TEST(BarcodeDialogTest, HiddenRowsStayHidden)
{
    EditBarcodeDialog dialog;
    // Without this the test would prove nothing: children of a window that is not shown are never
    // visible. The check on the narrow bar at the end confirms that ordinary rows do appear.
    dialog.show();
    for (const char *name : {"comboBoxHorizontalLayout", "labelHorizontalLayout", "comboBoxWideBar", "labelWideBar",
                             "comboBoxHRText", "labelHRText"})
        EXPECT_FALSE(child<QWidget>(&dialog, name)->isVisible()) << name;
    EXPECT_TRUE(child<QWidget>(&dialog, "comboBoxNarrowBar")->isVisible());
}

TEST(BarcodeDialogTest, OkRefusesDataOutsideTheExpressionRules)
{
    ScriptedUserInteraction user;
    EditBarcodeDialog dialog;
    auto *data = child<QLineEdit>(&dialog, "lineEditBarcodeData");
    data->setText("12345");
    child<QPushButton>(&dialog, "btnOK")->click();
    EXPECT_FALSE(dialog.accepted);
    // Must stop the test on failure, because the next lines index the first message.
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0].title, "Information");
    EXPECT_EQ(user.messages[0].text, "Barcode data format invalid. You can only have variables outside quotes and "
                                     "no other characters are allowed.");
    EXPECT_EQ(data->text(), "12345");

    // Leading blanks are allowed and kept as typed. The message count stays at 1, which shows that
    // the second click raised no new message.
    data->setText("  \"12345\"");
    child<QPushButton>(&dialog, "btnOK")->click();
    EXPECT_TRUE(dialog.accepted);
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_EQ(readBack(dialog).data, "  \"12345\"");
}

TEST(QRCodeDialogTest, RoundTripsMapUnitWidthAndLevel)
{
    // Levels 0 to 3 stand for L, M, Q and H. Unit width 9 is not in the list: the box goes blank
    // and 0 is read back, while the level beside it is unaffected.
    const struct {
        int unit, level, layout;
        QString shownUnit, shownLevel;
        int returnedUnit, returnedLevel;
    } cases[] = {
        {3, 0, 0x44, "3", "L", 3, 0},
        {1, 3, 0x11, "1", "H", 1, 3},
        {8, 2, 0x22, "8", "Q", 8, 2},
        {9, 1, 0x11, "", "M", 0, 1},
    };
    for (const auto &c : cases) {
        EditQRCodeDialog dialog;
        dialog.setQRCodeProperties(4.5, 1.25, c.layout, c.unit, c.level, "\"Hello\"V1");
        EXPECT_EQ(child<QLineEdit>(&dialog, "lineEditStartX")->text(), "4.50");
        EXPECT_EQ(child<QComboBox>(&dialog, "comboBoxUnitWidth")->currentText(), c.shownUnit);
        EXPECT_EQ(child<QComboBox>(&dialog, "comboBoxErrorCorrectionLevel")->currentText(), c.shownLevel);
        double x, y;
        int layout, unit, level;
        QString data;
        dialog.getQRCodeProperties(&x, &y, &layout, &unit, &level, &data);
        // Exact comparison works here because 4.5 and 1.25 have exact binary values and need no
        // more than two decimals.
        EXPECT_EQ(x, 4.5);
        EXPECT_EQ(y, 1.25);
        EXPECT_EQ(layout, 0x11);
        EXPECT_EQ(unit, c.returnedUnit);
        EXPECT_EQ(level, c.returnedLevel);
        EXPECT_EQ(data, "\"Hello\"V1");
    }
}

TEST(QRCodeDialogTest, OkRefusesDataOutsideTheExpressionRules)
{
    ScriptedUserInteraction user;
    EditQRCodeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Edit QRCode");
    // The blank between the two literals is what gets refused; the same kind of data with the
    // quotes touching passes further down.
    dialog.setQRCodeProperties(0, 0, 0x11, 3, 0, "\"a\" \"b\"");
    child<QPushButton>(&dialog, "btnOK")->click();
    EXPECT_FALSE(dialog.accepted);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0].text, "QRCode data format invalid. You can only have variables outside quotes and "
                                     "no other characters are allowed.");
    child<QLineEdit>(&dialog, "lineEditQRCodeData")->setText("\"a\"\"b\"");
    child<QPushButton>(&dialog, "btnOK")->click();
    EXPECT_TRUE(dialog.accepted);

    // A second dialog is needed, as the first one already has accepted set to true.
    EditQRCodeDialog cancelled;
    child<QPushButton>(&cancelled, "btnCancel")->click();
    EXPECT_FALSE(cancelled.accepted);
}

} // namespace
