/*
 * A checkable button that paints itself in two steps: NZMarkButtonPainter_PaintBase draws first,
 * and if it returns true a circle is added in the square at the right end. The setters change
 * m_look, which the painter reads, and request a repaint.
 */
#include "widgets/nzradiobutton.h"

#include "widgets/nzpaintutils.h"

#include <QPainter>

NZRadioButton::NZRadioButton(QWidget *parent) : NZRadioButton(QString(), parent) {}

NZRadioButton::NZRadioButton(const QString &text, QWidget *parent)
    : NZTouchableButton(text, parent),
      m_look(NZMarkButtonPainter_DefaultLook())
{
    setCheckable(true);
}

void NZRadioButton::setNormalBackgroundColor(const QColor &color)
{
    m_look.normalBackgroundColor = color;
    update();
}

void NZRadioButton::setActiveBackgroundColor(const QColor &color)
{
    m_look.activeBackgroundColor = color;
    update();
}

void NZRadioButton::setDisabledBackgroundColor(const QColor &color)
{
    m_look.disabledBackgroundColor = color;
    update();
}

void NZRadioButton::setMarkColor(const QColor &color)
{
    m_look.markColor = color;
    update();
}

void NZRadioButton::setCharsPerWidth(int chars)
{
    m_look.charsPerWidth = NZPaintUtils_AtLeastOne(chars);
    update();
}

void NZRadioButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    int p = 0;
    if (!NZMarkButtonPainter_PaintBase(painter, this, isPressed(), m_look, &p))
        return;
    const int H = height();
    const int x0 = width() - H;
    // Unchecked, the circle keeps whatever brush the base painting left set.
    if (isChecked())
        painter.setBrush(QBrush(markColor(), Qt::SolidPattern));
    // With a width of 200 and a height of 40, x0 is 160 and the circle is 20 across, starting at
    // (170, 10).
    painter.drawEllipse(x0 + H / 4, H / 4, H / 2, H / 2);
}
