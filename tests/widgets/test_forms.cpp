// Row groups and input forms through their children's geometry after a resize.

#include "widgetprobe.h"

#include "widgets/nzcombobox.h"
#include "widgets/nzfastlabel.h"
#include "widgets/nzhorizontallinewidget.h"
#include "widgets/nzimagebutton.h"
#include "widgets/nzimagetitlebutton.h"
#include "widgets/nzinputwidget.h"
#include "widgets/nzlabel.h"
#include "widgets/nzlineedit.h"
#include "widgets/nzplaintextedit.h"
#include "widgets/nzrowgroups.h"
#include "widgets/nzsplitgroups.h"
#include "widgets/nztitlebutton.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A row that asks for a fixed height.
class WishRow : public QWidget, public NZRecommendableInterface
{
    Q_OBJECT
    Q_INTERFACES(NZRecommendableInterface)
public:
    // The wish is fixed at construction and doesn't depend on the width the row gets. A default
    // QSize() has width and height -1, which the form test uses as a row without a wish.
    explicit WishRow(QSize wish, QWidget *parent = nullptr) : QWidget(parent), m_wish(wish) {}
    QSize recommendSize() override { return m_wish; }

private:
    QSize m_wish;
};

// Builds a group, sizes it and shows it, so that its first layout has run before a test reads
// geometry. The caller owns the result; the tests here hold it in a unique_ptr.
template <class Group>
Group *sizedGroup(QSize size)
{
    auto *group = new Group;
    // The size is set before show() because Qt holds back the resize event of a hidden widget
    // until it is shown. After show() the children have their places for exactly this size.
    group->resize(size);
    group->show();
    return group;
}

} // namespace

TEST(RowGroups, splitGroupsGiveTheLeadingWidgetItsShare)
{
    // 300 by 40 with a share of 0.25: the label (0, 0, 75, 40), the edit (75, 0, 225, 40).
    std::unique_ptr<NZLabelEditGroup> edit(sizedGroup<NZLabelEditGroup>(QSize(300, 40)));
    // The group is already visible at its final size here and no resize follows, so the expected
    // geometry holds only if setting the share lays the row out at once.
    edit->setSplitRatio(0.25);
    EXPECT_EQ(edit->label()->geometry(), QRect(0, 0, 75, 40));
    EXPECT_EQ(edit->lineEdit()->geometry(), QRect(75, 0, 225, 40));

    std::unique_ptr<NZButtonEditGroup> button(sizedGroup<NZButtonEditGroup>(QSize(301, 30)));
    button->setSplitRatio(0.5);
    // An odd width shows the rounding: 301 * 0.5 = 150.5 is cut to 150, and the edit takes what is
    // left, 301 - 150 = 151, so no pixel column stays uncovered.
    EXPECT_EQ(button->button()->geometry(), QRect(0, 0, 150, 30));
    EXPECT_EQ(button->lineEdit()->geometry(), QRect(150, 0, 151, 30));

    std::unique_ptr<NZLabelComboGroup> combo(sizedGroup<NZLabelComboGroup>(QSize(200, 30)));
    combo->setSplitRatio(7.0);
    EXPECT_EQ(combo->splitRatio(), 1.0) << "a share is kept within 0 to 1";
    // With the share held at 1.0 the label takes the full 200, which leaves the combo box an empty
    // width at x 200 rather than a negative one.
    EXPECT_EQ(combo->comboBox()->geometry(), QRect(200, 0, 0, 30));
}

TEST(RowGroups, buttonPairLeavesTheGapBetween)
{
    // 210 by 50, gap 0.1: button1 (0, 0, 94, 50), button2 from 115 to the right edge.
    std::unique_ptr<NZButtonButtonGroup> group(sizedGroup<NZButtonButtonGroup>(QSize(210, 50)));
    group->setGapRatio(0.1);
    // Resizing to the size a widget already has sends no resize event. Going to a height of 51 and
    // back forces a layout with the new gap, whether or not the setter does one itself.
    group->resize(210, 51);
    group->resize(210, 50);
    // The gap is 0.1 * 210 = 21 and each button gets half of the remaining 189, which is 94.5. The
    // first is cut to 94; the second starts at 115.5, cut to 115, and runs to the right edge, so
    // it is one pixel wider.
    EXPECT_EQ(group->button1()->geometry(), QRect(0, 0, 94, 50));
    EXPECT_EQ(group->button2()->geometry(), QRect(115, 0, 95, 50));
}

TEST(RowGroups, labelImageAndTwoButtonsShareTheRest)
{
    std::unique_ptr<NZLabelImageButtonButtonGroup> group(sizedGroup<NZLabelImageButtonButtonGroup>(QSize(400, 40)));
    group->setSplitRatio(0.25);
    // Rest 300: image 120, button 90, last button the remaining 90.
    EXPECT_EQ(group->label()->geometry(), QRect(0, 0, 100, 40));
    // The split ratio fixes only the label, 0.25 * 400 = 100. The image takes 0.4 of the other 300
    // and the first button 0.3; the last one runs to the right edge and so absorbs any rounding.
    EXPECT_EQ(group->imageWidget()->geometry(), QRect(100, 0, 120, 40));
    EXPECT_EQ(group->button1()->geometry(), QRect(220, 0, 90, 40));
    EXPECT_EQ(group->button2()->geometry(), QRect(310, 0, 90, 40));
}

TEST(RowGroups, threeLabelsBesideThreeSquares)
{
    // 400 by 45: g = 4; squares at 355, 306 and 257; labels at x 4, 249 wide.
    std::unique_ptr<NZLabel3Button2Group> group(sizedGroup<NZLabel3Button2Group>(QSize(400, 45)));
    // The squares are placed from the right edge inwards, each as wide as the row is high: 400 -
    // 45 = 355, then 355 - 4 - 45 = 306, then 306 - 4 - 45 = 257.
    EXPECT_EQ(group->button1()->geometry(), QRect(355, 0, 45, 45));
    EXPECT_EQ(group->button2()->geometry(), QRect(306, 0, 45, 45));
    EXPECT_EQ(group->squareWidget()->geometry(), QRect(257, 0, 45, 45));
    // The labels lie between x 4 and 257 - 4 = 253, hence 249 wide. Their heights are 0.4 of 45 =
    // 18, 0.3 of 45 = 13.5 cut to 13, and the remaining 14, so together they fill the 45 without a
    // gap.
    EXPECT_EQ(group->label1()->geometry(), QRect(4, 0, 249, 18));
    EXPECT_EQ(group->label2()->geometry(), QRect(4, 18, 249, 13));
    EXPECT_EQ(group->label3()->geometry(), QRect(4, 31, 249, 14));

    group->setEnabledColor(QColor(255, 0, 0));
    group->setDisabledColor(QColor(0, 0, 255));
    // The pixel at x 1 lies in the margin of 4 left of the labels, where no child covers the
    // group's own background.
    EXPECT_TRUE(sameColor(grabImage(group.get()), 1, 20, QColor(255, 0, 0)));
    group->setEnabled(false);
    EXPECT_TRUE(sameColor(grabImage(group.get()), 1, 20, QColor(0, 0, 255)));
}

TEST(RowGroups, editsWithASquareButtonAtTheRightEdge)
{
    std::unique_ptr<NZLineEditImageTitleButtonGroup> line(sizedGroup<NZLineEditImageTitleButtonGroup>(QSize(300, 48)));
    // The button is a square whose side is the row's height, so the edit gets the width minus the
    // height: 300 - 48 = 252 here and 200 - 60 = 140 below.
    EXPECT_EQ(line->button()->geometry(), QRect(252, 0, 48, 48));
    EXPECT_EQ(line->lineEdit()->geometry(), QRect(0, 0, 252, 48));
    std::unique_ptr<NZPlainTextEditImageTitleButtonGroup> text(
        sizedGroup<NZPlainTextEditImageTitleButtonGroup>(QSize(200, 60)));
    EXPECT_EQ(text->button()->geometry(), QRect(140, 0, 60, 60));
    EXPECT_EQ(text->plainTextEdit()->geometry(), QRect(0, 0, 140, 60));
}

TEST(RowGroups, stretchGroupSharesTheWidthAmongVisibleWidgets)
{
    // 320 wide, three visible widgets, gap 0.05: u = 320 / 3.1; 103 wide at 0, 108 and 216.
    NZHorizontalStretchWidgetGroup group;
    group.setGapRatio(0.05);
    QList<QWidget *> widgets;
    for (int i = 0; i < 4; ++i) {
        widgets.append(new QWidget);
        group.addWidget(widgets.last());
    }
    // Hidden before the first layout, the fourth widget counts neither as a share nor as a gap.
    // With n = 3 the divisor is 3 * 1.05 - 0.05 = 3.1; counting all four would give 4.15 and
    // narrower widgets.
    widgets[3]->hide();
    group.resize(320, 30);
    group.show();
    EXPECT_EQ(widgets[0]->geometry(), QRect(0, 0, 103, 30));
    // Positions are cut from the exact product and not summed from rounded widths: 1.05 * 103.23 =
    // 108.39 gives 108, and 2.1 * 103.23 = 216.77 gives 216.
    EXPECT_EQ(widgets[1]->geometry(), QRect(108, 0, 103, 30));
    EXPECT_EQ(widgets[2]->geometry(), QRect(216, 0, 103, 30));

    group.setGapRatio(-2.0); // n (g + 1) - g would be 0 for two widgets
    EXPECT_EQ(group.gapRatio(), 0.0);
}

TEST(RowGroups, growingTextGroupRecommendsItsWidthAndTheEditorsHeight)
{
    NZFastLabelRecommendablePlainTextEditGroup group;
    group.label()->setText(QStringLiteral("Notes"));
    group.resize(250, 40);
    // The spy is connected after the label text and the size are set, so it counts only what the
    // editor's new text causes: one signal for the whole change, not one for each line.
    QSignalSpy changed(&group, &NZFastLabelRecommendablePlainTextEditGroup::recommendSizeMayChanged);
    group.plainTextEdit()->setText(QStringLiteral("a\nb\nc"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(group.recommendSize(), QSize(250, group.plainTextEdit()->recommendSize().height()));
    // qobject_cast finds an interface only if the class lists it in Q_INTERFACES; inheriting from
    // it in C++ is not enough. A group without that entry would give null here.
    QObject *asObject = &group;
    EXPECT_NE(qobject_cast<NZRecommendableInterface *>(asObject), nullptr);
}

TEST(InputForms, rowsShareTheHeightAsIfThereWereAtLeastTheMinimum)
{
    // 300 high, three rows, at least 5, spacing 0.1: rows of 60 with 6 of spacing.
    NZInputWidget form;
    // The height is divided by the larger of the row count and this minimum: 300 / 5 = 60 per row,
    // of which 0.1 * 60 = 6 is spacing and 54 is the widget. Three rows therefore leave the bottom
    // empty.
    form.setMinimumRowCount(5);
    form.setSpacingRatio(0.1);
    QList<QWidget *> rows;
    for (int i = 0; i < 3; ++i)
        rows.append(new QWidget(&form));
    form.resize(200, 300);
    form.show();
    EXPECT_EQ(rows[0]->geometry(), QRect(0, 0, 200, 54));
    EXPECT_EQ(rows[1]->geometry(), QRect(0, 60, 200, 54));
    EXPECT_EQ(rows[2]->geometry(), QRect(0, 120, 200, 54));

    form.setLastRowFillsRest(true);
    // The form keeps its size, so no resize event would come; the layout is asked for directly.
    form.relayout();
    EXPECT_EQ(rows[2]->geometry(), QRect(0, 120, 200, 180)) << "54 + (300 - 174)";
}

TEST(InputForms, separatorsTakeOnlyTheSpacingAndHiddenRowsNoRoom)
{
    NZInputWidget form;
    form.setMinimumRowCount(5);
    form.setSpacingRatio(0.1);
    auto *first = new QWidget(&form);
    auto *line = new NZHorizontalLineWidget(&form);
    auto *hidden = new QWidget(&form);
    // An explicit hide() before the form is shown keeps this row hidden, since showing a parent
    // shows only those children that were not hidden explicitly.
    hidden->hide();
    auto *last = new QWidget(&form);
    form.resize(200, 300);
    form.show();
    EXPECT_EQ(first->geometry(), QRect(0, 0, 200, 54));
    EXPECT_EQ(line->geometry(), QRect(0, 60, 200, 6));
    // The line starts at 60 and is 6 high, then 6 of spacing follow: 60 + 6 + 6 = 72. The hidden
    // row between the line and this one adds neither height nor spacing.
    EXPECT_EQ(last->geometry(), QRect(0, 72, 200, 54)) << "6 of line and 6 of gap";

    form.setMinimumRowCount(0);
    EXPECT_EQ(form.minimumRowCount(), 1);
}

TEST(InputForms, autoHeightFormGrowsToItsRows)
{
    // Row height 50, spacing 0.1: ordinary, recommending (120), ordinary at 0, 55 and 180;
    // the form takes 235 with the trailing spacing.
    NZAutoSetHeightInputWidget form;
    form.setRowHeight(50);
    form.setSpacingRatio(0.1);
    auto *a = new QWidget(&form);
    // The width of a wish is not used: this row asks for 10 and is still laid out across the full
    // 300. Only the height of 120 counts, as it exceeds the row height of 50.
    auto *wish = new WishRow(QSize(10, 120), &form);
    auto *small = new WishRow(QSize(10, 20), &form);
    auto *none = new WishRow(QSize(), &form);
    auto *b = new QWidget(&form);
    small->hide();
    none->hide();
    form.resize(300, 10);
    form.show();
    EXPECT_EQ(a->geometry(), QRect(0, 0, 300, 50));
    EXPECT_EQ(wish->geometry(), QRect(0, 55, 300, 120));
    EXPECT_EQ(b->geometry(), QRect(0, 180, 300, 50));
    // Each visible row adds its height and 5 of spacing, the last one too: 55 + 125 + 55 = 235.
    // The height of 10 given to resize() is replaced by the layout.
    EXPECT_EQ(form.height(), 235);

    small->show();
    none->show();
    // The form is 235 high by now, so a height of 11 is a real change and triggers a layout with
    // the two rows just shown. They add 55 each: 235 + 110 = 345.
    form.resize(300, 11);
    EXPECT_EQ(small->height(), 50) << "a smaller wish gets the row height";
    EXPECT_EQ(none->height(), 50) << "no wish gets the row height";
    EXPECT_EQ(form.height(), 345);
}

TEST(InputForms, labelsShareOneColumnCappedAtThreeTenths)
{
    NZInputWidget form;
    form.setMinimumRowCount(4);
    auto *longLabel = new NZLabelEditGroup(&form);
    auto *shortLabel = new NZLabelComboGroup(&form);
    // This row's label never gets a text, yet it must take the common share, so that its editor
    // lines up with those of the other rows.
    auto *textLabel = new NZLabelPlainTextEditGroup(&form);
    auto *plainRow = new QWidget(&form);
    longLabel->label()->setText(QString(80, QLatin1Char('W')));
    shortLabel->label()->setText(QStringLiteral("Id"));
    form.resize(505, 200);
    form.show();
    const double capped = 151.0 / 505.0; // 0.3 of 505, truncated
    EXPECT_DOUBLE_EQ(longLabel->splitRatio(), capped);
    EXPECT_DOUBLE_EQ(shortLabel->splitRatio(), capped);
    EXPECT_DOUBLE_EQ(textLabel->splitRatio(), capped);
    EXPECT_EQ(shortLabel->label()->width(), 151);
    // A row without a label takes no part in the column but gets the same height as the labelled
    // rows.
    EXPECT_EQ(plainRow->height(), longLabel->height());

    // Hidden, the long label is not measured: the short one sets the column, well below the cap.
    longLabel->hide();
    form.resize(505, 201);
    EXPECT_GT(shortLabel->splitRatio(), 0.0);
    EXPECT_LT(shortLabel->splitRatio(), capped);
    EXPECT_DOUBLE_EQ(textLabel->splitRatio(), shortLabel->splitRatio());
}

TEST(InputForms, growingTextGroupTakesPartOnlyInTheAutoHeightForm)
{
    NZInputWidget plain;
    auto *inPlain = new NZFastLabelRecommendablePlainTextEditGroup(&plain);
    inPlain->setSplitRatio(0.5);
    inPlain->label()->setText(QString(80, QLatin1Char('W')));
    plain.resize(505, 200);
    plain.show();
    // The plain form leaves this group's share as the program set it, though its label is far
    // wider than the cap. 0.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(inPlain->splitRatio(), 0.5);

    NZAutoSetHeightInputWidget autoForm;
    auto *inAuto = new NZFastLabelRecommendablePlainTextEditGroup(&autoForm);
    inAuto->label()->setText(QString(80, QLatin1Char('W')));
    autoForm.resize(505, 10);
    autoForm.show();
    // The same group in the auto-height form is measured like the other labelled rows and lands on
    // the cap: 0.3 * 505 = 151.5, cut to 151.
    EXPECT_DOUBLE_EQ(inAuto->splitRatio(), 151.0 / 505.0);
}

#include "test_forms.moc"
