// Line, rectangle and box dialogs: values in through the setters, out through the getters.

#include "editboxdialog.h"
#include "editlinedialog.h"
#include "editrectdialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Looks a child widget up by its object name, as a line edit first and then as a combo box. An
// unknown name gives "<missing>", so a renamed widget shows up as a failed comparison instead of a
// null dereference.
QString textOf(QWidget *dialog, const char *name)
{
    if (auto *edit = dialog->findChild<QLineEdit *>(name))
        return edit->text();
    if (auto *box = dialog->findChild<QComboBox *>(name))
        return box->currentText();
    return "<missing>";
}

TEST(ShapeDialogsTest, RectangleShowsTwoDecimalsAndTheColourName)
{
    // Opaque black is the one colour here that is kept as black. Red ends as white, and so does
    // black with alpha 128, so the match takes the alpha channel into account and not just the
    // three colour parts.
    const struct {
        QColor given;
        QString shown;
        QColor returned;
    } cases[] = {
        {QColor(Qt::black), "black", QColor(Qt::black)},    {QColor(0, 0, 0), "black", QColor(Qt::black)},
        {QColor(Qt::white), "white", QColor(Qt::white)},    {QColor(Qt::red), "white", QColor(Qt::white)},
        {QColor(0, 0, 0, 128), "white", QColor(Qt::white)},
    };
    for (const auto &c : cases) {
        EditRectDialog dialog;
        dialog.setRectProperties(3, 4, 10, 5, c.given);
        EXPECT_EQ(textOf(&dialog, "lineEditLeft"), "3.00");
        EXPECT_EQ(textOf(&dialog, "lineEditTop"), "4.00");
        EXPECT_EQ(textOf(&dialog, "lineEditWidth"), "10.00");
        EXPECT_EQ(textOf(&dialog, "lineEditHeight"), "5.00");
        EXPECT_EQ(textOf(&dialog, "comboBoxColor"), c.shown);
        double x, y, w, h;
        QColor color;
        dialog.getRectProperties(&x, &y, &w, &h, &color);
        // Exact comparison works because whole numbers pass through a two-decimal text and back
        // without loss.
        EXPECT_EQ(x, 3.0);
        EXPECT_EQ(y, 4.0);
        EXPECT_EQ(w, 10.0);
        EXPECT_EQ(h, 5.0);
        EXPECT_EQ(color, c.returned);
    }
}

TEST(ShapeDialogsTest, LineRoundTripShortensToTwoDecimalsAndReadsLettersAsZero)
{
    EditLineDialog dialog;
    // The digits beyond the second decimal are rounded when the fields are filled: 1.234 becomes
    // "1.23" and 11.239 becomes "11.24". The getter reads those texts, so the shortened values are
    // what comes back below.
    dialog.setLineProperties(1.234, 2.5, 11.239, -2.0, 0.5, QColor(Qt::red));
    EXPECT_EQ(textOf(&dialog, "lineEditStartX"), "1.23");
    EXPECT_EQ(textOf(&dialog, "lineEditEndX"), "11.24");
    EXPECT_EQ(textOf(&dialog, "lineEditEndY"), "-2.00");
    EXPECT_EQ(textOf(&dialog, "comboBoxColor"), "white");
    // Writes into the fields as a user would. Text that is no number is read as 0, while the
    // blanks around 0.8 do no harm.
    dialog.findChild<QLineEdit *>("lineEditStartY")->setText("abc");
    dialog.findChild<QLineEdit *>("lineEditThickness")->setText(" 0.8 ");
    double x1, y1, x2, y2, t;
    QColor color;
    dialog.getLineProperties(&x1, &y1, &x2, &y2, &t, &color);
    // 1.23, 11.24 and 0.8 have no exact binary form, hence the comparison with a small tolerance;
    // 0 and -2 can be compared exactly.
    EXPECT_DOUBLE_EQ(x1, 1.23);
    EXPECT_EQ(y1, 0.0);
    EXPECT_DOUBLE_EQ(x2, 11.24);
    EXPECT_EQ(y2, -2.0);
    EXPECT_DOUBLE_EQ(t, 0.8);
    EXPECT_EQ(color, QColor(Qt::white));
}

TEST(ShapeDialogsTest, BoxIgnoresItsColourAndReturnsBlack)
{
    EditBoxDialog dialog;
    // White goes in so that the black that comes out cannot be an echo of the argument.
    dialog.setBoxProperties(2, 3, 10, 5, 0.5, QColor(Qt::white));
    EXPECT_EQ(textOf(&dialog, "lineEditThickness"), "0.50");
    EXPECT_EQ(dialog.findChild<QComboBox *>(), nullptr);
    double x, y, w, h, t;
    QColor color;
    dialog.getBoxProperties(&x, &y, &w, &h, &t, &color);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(h, 5.0);
    EXPECT_EQ(t, 0.5);
    EXPECT_EQ(color, QColor(Qt::black));
}

TEST(ShapeDialogsTest, OkAcceptsAndCancelDoesNot)
{
    const struct {
        const char *button;
        bool accepted;
    } cases[] = {{"btnOK", true}, {"btnCancel", false}};
    // New dialogs for each button, so the accepted flag set by OK cannot carry over into the
    // Cancel case.
    for (const auto &c : cases) {
        EditLineDialog line;
        EditRectDialog rect;
        EditBoxDialog box;
        // click() runs the connected slots before it returns, so the flags can be read straight
        // away without an event loop.
        line.findChild<QPushButton *>(c.button)->click();
        rect.findChild<QPushButton *>(c.button)->click();
        box.findChild<QPushButton *>(c.button)->click();
        EXPECT_EQ(line.accepted, c.accepted);
        EXPECT_EQ(rect.accepted, c.accepted);
        EXPECT_EQ(box.accepted, c.accepted);
    }
}

TEST(ShapeDialogsTest, FormsCarryTheirTitlesAndCaptions)
{
    EditLineDialog line;
    EditRectDialog rect;
    EditBoxDialog box;
    EXPECT_EQ(line.windowTitle(), "Edit Line");
    EXPECT_EQ(rect.windowTitle(), "Edit Rect");
    EXPECT_EQ(box.windowTitle(), "Edit Box");
    // The two thickness captions differ by the blank before the bracket, and the comparison is
    // exact, so changing either form's caption has to be matched here.
    EXPECT_EQ(line.findChild<QLabel *>("labelThickness")->text(), "Thickness (mm)");
    EXPECT_EQ(box.findChild<QLabel *>("labelThickness")->text(), "Thickness(mm)");
    EXPECT_TRUE(line.findChild<QPushButton *>("btnOK")->isDefault());
}

} // namespace
