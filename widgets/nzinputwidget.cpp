/*
 * Lays out the child widgets of two kinds of form as full-width rows, from top to bottom.
 * NZInputWidget divides its given height among the rows, while NZAutoSetHeightInputWidget uses a
 * set row height and resizes itself to the total. Both collect their visible children, place them,
 * and then give all label groups one common split ratio so that their labels form a column. A
 * resize starts the layout; the setters only store values, which count from the next relayout().
 */
#include "widgets/nzinputwidget.h"

#include "widgets/nzfontfitutils.h"
#include "widgets/nzhorizontallinewidget.h"
#include "widgets/nzlabel.h"
#include "widgets/nzpaintutils.h"
#include "widgets/nzrecommendableinterface.h"
#include "widgets/nzrowgroups.h"
#include "widgets/nzsplitgroups.h"
#include "widgets/nzfastlabel.h"

#include <QFontMetrics>

#include <algorithm>
#include <functional>

namespace {

// A row whose label takes part in the form's label column, and how to give it the column's share.
struct LabelColumnRow {
    // Borrowed from the row widget; these records live only for the duration of one
    // layoutLabelColumn() call.
    QLabel *label = nullptr;
    std::function<void(double)> setSplitRatio;
};

// Wraps one concrete group type so that unrelated classes can be treated alike. On a mismatch it
// returns false and leaves out untouched, so the next cast in the table can be tried.
template <class Group>
bool asLabelGroup(QWidget *row, LabelColumnRow &out)
{
    auto *group = qobject_cast<Group *>(row);
    if (!group)
        return false;
    out = {group->label(), [group](double ratio) { group->setSplitRatio(ratio); }};
    return true;
}

using LabelGroupCast = bool (*)(QWidget *, LabelColumnRow &);

// The label groups of both forms; the growing text group only sits in the auto-height form.
const LabelGroupCast kLabelGroups[] = {
    &asLabelGroup<NZLabelEditGroup>,
    &asLabelGroup<NZLabelComboGroup>,
    &asLabelGroup<NZLabelImageButtonButtonGroup>,
    &asLabelGroup<NZLabelPlainTextEditGroup>,
};
const LabelGroupCast kAutoHeightLabelGroups[] = {
    &asLabelGroup<NZFastLabelRecommendablePlainTextEditGroup>,
};

QList<QWidget *> formRows(const QWidget *form)
{
    QList<QWidget *> rows;
    // Rows follow the order of the child list, which raise() and lower() change as well.
    // isVisibleTo() lets a row count before the form itself is shown and leaves out rows hidden
    // explicitly.
    for (QObject *child : form->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->isVisibleTo(form))
            rows.append(widget);
    }
    return rows;
}

bool isSeparator(const QWidget *row)
{
    return qobject_cast<const NZHorizontalLineWidget *>(row) != nullptr;
}

// The width a label's text needs at the column's text size: two thirds of the reference height,
// reduced until the text is lower than that size. The label's own font is not changed.
int labelTextWidth(const QLabel *label, int target)
{
    const QString text = label->text();
    // At target 0 no pixel size could be set, and the width would be measured with the label's own
    // font size.
    if (text.isEmpty() || target == 0)
        return 0;
    const QFont base = label->font();
    // The width in the limit is a placeholder, since only the height is checked here. The result
    // is the width at the last size tried.
    return NZFontFitUtils_Fit(
               target, QSize(0, target), false,
               [&](int s) { return QFontMetrics(NZFontFitUtils_FontWithPixelSize(base, s), label).size(0, text); })
        .textSize.width();
}

void layoutLabelColumn(QWidget *form, const QList<QWidget *> &rows, int referenceHeight, bool autoHeightForm)
{
    QList<LabelColumnRow> groups;
    for (QWidget *row : rows) {
        LabelColumnRow found;
        // Stops at the first type that matches, so a row joins the column at most once.
        bool matched = std::any_of(std::begin(kLabelGroups), std::end(kLabelGroups),
                                   [&](LabelGroupCast cast) { return cast(row, found); });
        if (!matched && autoHeightForm) {
            matched = std::any_of(std::begin(kAutoHeightLabelGroups), std::end(kAutoHeightLabelGroups),
                                  [&](LabelGroupCast cast) { return cast(row, found); });
        }
        if (matched)
            groups.append(found);
    }
    const int target = 2 * referenceHeight / 3;
    int widest = 0;
    for (const LabelColumnRow &group : groups)
        widest = std::max(widest, labelTextWidth(group.label, target));
    const int W = form->width();
    // Labels get at most 30 percent of the form. At W 400 a widest label of 90 gives 90 / 400 =
    // 0.225, while one of 150 is cut to 120 and gives 0.3. W must be 1 or more for the division,
    // which both callers check.
    const int cap = int(0.3 * W);
    const double ratio = double(std::min(widest, cap)) / W;
    for (const LabelColumnRow &group : groups)
        group.setSplitRatio(ratio);
}

} // namespace

NZInputWidget::NZInputWidget(QWidget *parent) : QWidget(parent) {}

void NZInputWidget::setMinimumRowCount(int count)
{
    // relayout() divides by this count when the form has fewer rows, so it must not reach 0.
    m_minimumRowCount = NZPaintUtils_AtLeastOne(count);
}

void NZInputWidget::setSpacingRatio(double ratio)
{
    m_spacingRatio = NZPaintUtils_Share(ratio);
}

void NZInputWidget::setLastRowFillsRest(bool fills)
{
    m_lastRowFillsRest = fills;
}

void NZInputWidget::resizeEvent(QResizeEvent *)
{
    relayout();
}

void NZInputWidget::relayout()
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    const QList<QWidget *> rows = formRows(this);
    // The minimum keeps a few rows from growing tall: 2 rows with a minimum of 4 in a height of
    // 300 are still given 75 each. Separators count as rows here, although they take less space.
    const int count = std::max<int>(rows.size(), m_minimumRowCount);
    const int rowHeight = H / count;
    const int spacing = int(rowHeight * m_spacingRatio);
    // With a row height of 75 and a ratio of 0.1, spacing is 7 and the content 68, so ordinary
    // rows start at 0, 75, 150 and so on.
    const int contentHeight = rowHeight - spacing;
    int y = 0;
    for (int i = 0; i < rows.size(); ++i) {
        QWidget *row = rows[i];
        if (isSeparator(row)) {
            // A separator is as high as one gap and is followed by another, so it uses 14 pixels
            // in that example, not 75.
            row->setGeometry(0, y, W, spacing);
            y += spacing;
        } else {
            row->setGeometry(0, y, W, contentHeight);
            y += contentHeight;
            // y is now the bottom of this row, so H - y covers the last gap, the rounding loss and
            // any unused row places. A separator in last place is not stretched.
            if (i == rows.size() - 1 && m_lastRowFillsRest && H - y > 0)
                row->resize(row->width(), row->height() + (H - y));
        }
        y += spacing;
    }
    layoutLabelColumn(this, rows, contentHeight, false);
}

NZAutoSetHeightInputWidget::NZAutoSetHeightInputWidget(QWidget *parent) : QWidget(parent) {}

void NZAutoSetHeightInputWidget::setRowHeight(int height)
{
    // Serves as the least height of an ordinary row and as the reference for the label text size.
    m_rowHeight = NZPaintUtils_NotNegative(height);
}

void NZAutoSetHeightInputWidget::setSpacingRatio(double ratio)
{
    m_spacingRatio = NZPaintUtils_Share(ratio);
}

void NZAutoSetHeightInputWidget::resizeEvent(QResizeEvent *)
{
    relayout();
}

void NZAutoSetHeightInputWidget::relayout()
{
    const int W = width();
    if (W < 1)
        return;
    const QList<QWidget *> rows = formRows(this);
    const int spacing = int(m_rowHeight * m_spacingRatio);
    int y = 0;
    for (QWidget *row : rows) {
        // With a row height of 40 and a spacing of 10, an ordinary row, a separator and a row
        // recommending 70 start at 0, 50 and 70. The total is 150, which includes a gap after the
        // last row.
        int h = m_rowHeight;
        if (isSeparator(row)) {
            h = spacing;
        } else if (auto *recommending = qobject_cast<NZRecommendableInterface *>(row)) {
            // A recommendation can only raise the row above the set height, not lower it.
            h = std::max(m_rowHeight, recommending->recommendSize().height());
        }
        row->setGeometry(0, y, W, h);
        y += h + spacing;
    }
    // The new height arrives as a resize event, which lays the rows out once more and then finds
    // the height unchanged.
    if (height() != y)
        resize(W, y);
    // Uses the set row height, not the actual one, so a text row that has grown does not enlarge
    // the label column.
    layoutLabelColumn(this, rows, m_rowHeight, true);
}
