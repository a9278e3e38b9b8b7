/*
 * Draws a checkable touch button: the shared mark painter does the base, and the box and tick are
 * added here in a square at the right end. The colour and text size setters change the look and
 * ask for a repaint.
 */
#include "widgets/nzcheckbutton.h"

#include "widgets/nzpaintutils.h"

#include <QPainter>

NZCheckButton::NZCheckButton(QWidget *parent) : NZCheckButton(QString(), parent) {}

NZCheckButton::NZCheckButton(const QString &text, QWidget *parent)
    : NZTouchableButton(text, parent),
      m_look(NZMarkButtonPainter_DefaultLook())
{
    // Without this a click would not toggle the button and isChecked() would stay false.
    setCheckable(true);
}

void NZCheckButton::setNormalBackgroundColor(const QColor &color)
{
    m_look.normalBackgroundColor = color;
    update();
}

void NZCheckButton::setActiveBackgroundColor(const QColor &color)
{
    m_look.activeBackgroundColor = color;
    update();
}

void NZCheckButton::setDisabledBackgroundColor(const QColor &color)
{
    m_look.disabledBackgroundColor = color;
    update();
}

void NZCheckButton::setMarkColor(const QColor &color)
{
    m_look.markColor = color;
    update();
}

void NZCheckButton::setCharsPerWidth(int chars)
{
    m_look.charsPerWidth = NZPaintUtils_AtLeastOne(chars);
    update();
}

void NZCheckButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    int p = 0;
    // False means that nothing more is to be drawn; otherwise p is the inset used for the tick.
    if (!NZMarkButtonPainter_PaintBase(painter, this, isPressed(), m_look, &p))
        return;
    const int H = height();
    // Left edge of the square: at 200 x 48, x0 is 152 and the box starts at (164, 12) with side
    // 24.
    const int x0 = width() - H;
    painter.drawRect(x0 + H / 4, H / 4, H / 2, H / 2);
    if (isChecked()) {
        // At that size with p = 2, the tick runs from (168, 24) down to (172, 32) and up to (184,
        // 20).
        const int b = x0 + H / 4;
        const QPoint corner(b + H / 6, (3 * H) / 4 - 2 * p);
        painter.drawLine(QPoint(b + 2 * p, H / 2), corner);
        painter.drawLine(corner, QPoint(x0 + (3 * H) / 4 - 2 * p, H / 4 + H / 6));
    }
}
