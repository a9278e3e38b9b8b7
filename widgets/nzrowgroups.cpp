/*
 * Composite rows that compute their members' geometry by hand from their own width and height
 * instead of using a Qt layout. The fixed groups create their members as child widgets, so Qt
 * deletes them with the group, while the stretch row receives its widgets through addWidget. A
 * resize recomputes the whole placement from scratch. In the first two groups the last member
 * takes the width that is left, so cutting fractions off never leaves a strip at the right edge.
 */
#include "widgets/nzrowgroups.h"

#include "widgets/nzimagebutton.h"
#include "widgets/nzimagetitlebutton.h"
#include "widgets/nzlabel.h"
#include "widgets/nzlineedit.h"
#include "widgets/nzpaintutils.h"
#include "widgets/nzplaintextedit.h"
#include "widgets/nztitlebutton.h"

#include <QPainter>

#include <cmath>

namespace {

// Places an editor and, at the right edge, a square button.
void layoutEditWithSquareButton(QWidget *edit, QWidget *button, int W, int H)
{
    // The button's side is the row height: in a row of 300 by 40 it starts at 260 and the editor
    // gets the 260 pixels before it.
    button->setGeometry(W - H, 0, H, H);
    edit->setGeometry(0, 0, W - H, H);
}

} // namespace

NZButtonButtonGroup::NZButtonButtonGroup(QWidget *parent)
    : QWidget(parent),
      m_button1(new NZTitleButton(this)),
      m_button2(new NZTitleButton(this))
{
}

void NZButtonButtonGroup::setGapRatio(double ratio)
{
    // Only stored here; the buttons move at the next resize.
    m_gapRatio = NZPaintUtils_Share(ratio);
}

void NZButtonButtonGroup::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    // Half the gap is taken from each side of the middle: a width of 200 and a ratio of 0.1 give
    // buttons from 0 to 90 and from 110 to 200.
    m_button1->setGeometry(0, 0, int(W * (1 - m_gapRatio) * 0.5), H);
    const int x = int(W * (1 + m_gapRatio) * 0.5);
    m_button2->setGeometry(x, 0, W - x, H);
}

NZLabelImageButtonButtonGroup::NZLabelImageButtonButtonGroup(QWidget *parent)
    : QWidget(parent),
      m_label(new NZLabel(this)),
      m_imageWidget(new NZImageButton(this)),
      m_button1(new NZTitleButton(this)),
      m_button2(new NZTitleButton(this))
{
}

void NZLabelImageButtonButtonGroup::setSplitRatio(double ratio)
{
    m_splitRatio = NZPaintUtils_Share(ratio);
    layoutGroup();
}

void NZLabelImageButtonButtonGroup::resizeEvent(QResizeEvent *)
{
    layoutGroup();
}

void NZLabelImageButtonButtonGroup::layoutGroup()
{
    const int W = width();
    const int H = height();
    // The label's share comes off first and the others divide the remainder. A width of 401 with a
    // split of 0.3 gives 120 for the label, 112 for the image and 84 for the first button; the
    // second starts at 316 and takes the last 85.
    const double rest = 1 - m_splitRatio;
    m_label->setGeometry(0, 0, int(W * m_splitRatio), H);
    m_imageWidget->setGeometry(m_label->x() + m_label->width(), 0, int(W * rest * 0.4), H);
    m_button1->setGeometry(m_imageWidget->x() + m_imageWidget->width(), 0, int(W * rest * 0.3), H);
    const int x = m_button1->x() + m_button1->width();
    m_button2->setGeometry(x, 0, W - x, H);
}

NZLabel3Button2Group::NZLabel3Button2Group(QWidget *parent)
    : QWidget(parent),
      m_label1(new NZLabel(this)),
      m_label2(new NZLabel(this)),
      m_label3(new NZLabel(this)),
      m_button1(new NZTitleButton(this)),
      m_button2(new NZTitleButton(this)),
      m_squareWidget(new NZImageButton(this)),
      m_enabledColor(Qt::white),
      m_disabledColor(QColor(0xc8, 0xc8, 0xc8))
{
}

void NZLabel3Button2Group::setEnabledColor(const QColor &color)
{
    m_enabledColor = color;
    update();
}

void NZLabel3Button2Group::setDisabledColor(const QColor &color)
{
    m_disabledColor = color;
    update();
}

void NZLabel3Button2Group::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), isEnabled() ? m_enabledColor : m_disabledColor);
}

void NZLabel3Button2Group::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    // Placement runs from right to left, each square depending on the one before it, so the order
    // of these calls matters. At 400 by 50 the gap is 5, the squares start at 350, 295 and 240,
    // and the labels are 230 wide, from 5 to 235.
    const int g = int(H * 0.1);
    m_button1->setGeometry(W - H, 0, H, H);
    m_button2->setGeometry(m_button1->x() - g - H, 0, H, H);
    m_squareWidget->setGeometry(m_button2->x() - g - H, 0, H, H);
    const int labelWidth = m_squareWidget->x() - 2 * g;
    const int a = int(H * 0.4);
    const int b = int(H * 0.3);
    m_label1->setGeometry(g, 0, labelWidth, a);
    m_label2->setGeometry(g, a, labelWidth, b);
    // The third label takes the remaining height, so the three fill the row exactly: 20, 15 and 15
    // for a height of 50.
    m_label3->setGeometry(g, a + b, labelWidth, H - a - b);
}

NZLineEditImageTitleButtonGroup::NZLineEditImageTitleButtonGroup(QWidget *parent)
    : QWidget(parent),
      m_lineEdit(new NZLineEdit(this)),
      m_button(new NZImageTitleButton(this))
{
}

void NZLineEditImageTitleButtonGroup::resizeEvent(QResizeEvent *)
{
    layoutEditWithSquareButton(m_lineEdit, m_button, width(), height());
}

NZPlainTextEditImageTitleButtonGroup::NZPlainTextEditImageTitleButtonGroup(QWidget *parent)
    : QWidget(parent),
      m_plainTextEdit(new NZPlainTextEdit(this)),
      m_button(new NZImageTitleButton(this))
{
}

void NZPlainTextEditImageTitleButtonGroup::resizeEvent(QResizeEvent *)
{
    layoutEditWithSquareButton(m_plainTextEdit, m_button, width(), height());
}

NZHorizontalStretchWidgetGroup::NZHorizontalStretchWidgetGroup(QWidget *parent) : QWidget(parent) {}

void NZHorizontalStretchWidgetGroup::addWidget(QWidget *widget)
{
    // The widget must not be null. It becomes a child of the group, but nothing is placed until
    // the next resize or a call to relayout.
    widget->setParent(this);
    m_widgets.append(widget);
}

void NZHorizontalStretchWidgetGroup::setGapRatio(double ratio)
{
    // Unlike the shares elsewhere, a ratio above 1 is kept, giving gaps wider than the widgets;
    // negative and non-finite values become 0.
    m_gapRatio = std::isfinite(ratio) && ratio > 0 ? ratio : 0.0;
}

void NZHorizontalStretchWidgetGroup::resizeEvent(QResizeEvent *)
{
    relayout();
}

void NZHorizontalStretchWidgetGroup::relayout()
{
    QList<QWidget *> visible;
    for (QWidget *widget : m_widgets) {
        // Asks whether the widget would show together with the group, so the row can be laid out
        // before the group itself is on screen.
        if (widget->isVisibleTo(this))
            visible.append(widget);
    }
    const int n = visible.size();
    if (n == 0)
        return;
    // With a gap ratio of 0 or more the divisor is at least 1.
    const double u = width() / (n * (m_gapRatio + 1) - m_gapRatio);
    // There is one gap fewer than there are widgets, hence the subtraction in the divisor. For a
    // width of 400, three widgets and a ratio of 0.5 it is 4, so u is 100 and the widgets start at
    // 0, 150 and 300.
    for (int i = 0; i < n; ++i)
        visible[i]->setGeometry(int(i * u * (m_gapRatio + 1)), 0, int(u), height());
}
