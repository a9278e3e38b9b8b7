/*
 * Two-part rows that all place their members through one shared function, given the split ratio
 * and the group's current size. It runs from both the ratio setter and the resize handler, so
 * either change is applied at once. The members are children of their group and are deleted with
 * it by Qt. The last group also passes the size wish of its editor outwards: a text change becomes
 * recommendSizeMayChanged, after which a listener can ask recommendSize for the new height.
 */
#include "widgets/nzsplitgroups.h"

#include "widgets/nzcombobox.h"
#include "widgets/nzfastlabel.h"
#include "widgets/nzlabel.h"
#include "widgets/nzlineedit.h"
#include "widgets/nzpaintutils.h"
#include "widgets/nzplaintextedit.h"
#include "widgets/nztitlebutton.h"

void NZSplitGroups_Layout(QWidget *leading, QWidget *trailing, double splitRatio, int W, int H)
{
    // The ratio is not limited here; the groups do that in their setters. The leading width is cut
    // to a whole number and the trailing widget gets the rest: a width of 201 at 0.3 gives 60 and
    // 141.
    leading->setGeometry(0, 0, int(W * splitRatio), H);
    const int x = leading->x() + leading->width();
    trailing->setGeometry(x, 0, W - leading->width(), H);
}

NZLabelEditGroup::NZLabelEditGroup(QWidget *parent)
    : QWidget(parent),
      m_label(new NZLabel(this)),
      m_lineEdit(new NZLineEdit(this))
{
}

void NZLabelEditGroup::setSplitRatio(double ratio)
{
    m_splitRatio = NZPaintUtils_Share(ratio);
    // Changing the ratio causes no resize event of the group, so the row is placed again here.
    NZSplitGroups_Layout(m_label, m_lineEdit, m_splitRatio, width(), height());
}

void NZLabelEditGroup::resizeEvent(QResizeEvent *)
{
    NZSplitGroups_Layout(m_label, m_lineEdit, m_splitRatio, width(), height());
}

NZLabelComboGroup::NZLabelComboGroup(QWidget *parent)
    : QWidget(parent),
      m_label(new NZLabel(this)),
      m_comboBox(new NZComboBox(this))
{
}

void NZLabelComboGroup::setSplitRatio(double ratio)
{
    m_splitRatio = NZPaintUtils_Share(ratio);
    NZSplitGroups_Layout(m_label, m_comboBox, m_splitRatio, width(), height());
}

void NZLabelComboGroup::resizeEvent(QResizeEvent *)
{
    NZSplitGroups_Layout(m_label, m_comboBox, m_splitRatio, width(), height());
}

NZLabelEditInput::NZLabelEditInput(QWidget *parent)
    : QWidget(parent),
      m_label(new NZLabel(this)),
      m_input(new NZLineEdit(this))
{
}

void NZLabelEditInput::setSplitRatio(double ratio)
{
    m_splitRatio = NZPaintUtils_Share(ratio);
    NZSplitGroups_Layout(m_label, m_input, m_splitRatio, width(), height());
}

void NZLabelEditInput::resizeEvent(QResizeEvent *)
{
    NZSplitGroups_Layout(m_label, m_input, m_splitRatio, width(), height());
}

NZLabelPlainTextEditGroup::NZLabelPlainTextEditGroup(QWidget *parent)
    : QWidget(parent),
      m_label(new NZLabel(this)),
      m_plainTextEdit(new NZPlainTextEdit(this))
{
}

void NZLabelPlainTextEditGroup::setSplitRatio(double ratio)
{
    m_splitRatio = NZPaintUtils_Share(ratio);
    // A new ratio changes only the widths, yet the editor's own resize handler still runs when its
    // width changes and refits the font to the same height.
    NZSplitGroups_Layout(m_label, m_plainTextEdit, m_splitRatio, width(), height());
}

void NZLabelPlainTextEditGroup::resizeEvent(QResizeEvent *)
{
    // The editor gets the full row height, so its font follows the row: 90 pixels and 3 lines give
    // 30 per line.
    NZSplitGroups_Layout(m_label, m_plainTextEdit, m_splitRatio, width(), height());
}

NZButtonEditGroup::NZButtonEditGroup(QWidget *parent)
    : QWidget(parent),
      m_button(new NZTitleButton(this)),
      m_lineEdit(new NZLineEdit(this))
{
}

void NZButtonEditGroup::setSplitRatio(double ratio)
{
    m_splitRatio = NZPaintUtils_Share(ratio);
    // Here the ratio sets the width of the button rather than of a label.
    NZSplitGroups_Layout(m_button, m_lineEdit, m_splitRatio, width(), height());
}

void NZButtonEditGroup::resizeEvent(QResizeEvent *)
{
    NZSplitGroups_Layout(m_button, m_lineEdit, m_splitRatio, width(), height());
}

NZFastLabelRecommendablePlainTextEditGroup::NZFastLabelRecommendablePlainTextEditGroup(QWidget *parent)
    : QWidget(parent),
      m_label(new NZFastLabel(this)),
      m_plainTextEdit(new NZRecommendablePlainTextEdit(this))
{
    // Connects to the editor's signal that carries the text; the slot takes no argument, so Qt
    // drops the text.
    connect(m_plainTextEdit, qOverload<const QString &>(&NZRecommendablePlainTextEdit::textChanged), this,
            &NZFastLabelRecommendablePlainTextEditGroup::onRecommendSizeMayChanged);
}

void NZFastLabelRecommendablePlainTextEditGroup::setSplitRatio(double ratio)
{
    m_splitRatio = NZPaintUtils_Share(ratio);
    NZSplitGroups_Layout(m_label, m_plainTextEdit, m_splitRatio, width(), height());
}

void NZFastLabelRecommendablePlainTextEditGroup::resizeEvent(QResizeEvent *)
{
    NZSplitGroups_Layout(m_label, m_plainTextEdit, m_splitRatio, width(), height());
}

QSize NZFastLabelRecommendablePlainTextEditGroup::recommendSize()
{
    // The width is simply the group's current one; only the height is a wish. It comes from the
    // editor alone, so a taller label text does not raise it.
    return QSize(width(), m_plainTextEdit->recommendSize().height());
}

void NZFastLabelRecommendablePlainTextEditGroup::onRecommendSizeMayChanged()
{
    // Only announces the change; the group does not resize itself, so its height stays until its
    // owner sets a new one.
    emit recommendSizeMayChanged();
}
