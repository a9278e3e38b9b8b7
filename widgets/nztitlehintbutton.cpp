/*
 * Paints a background and two texts, title and hint, in colours chosen by the button's state. The
 * texts are members of this class, so QPushButton's own text is not drawn. Setters and mouse
 * handlers store their value and ask for a repaint.
 */
#include "widgets/nztitlehintbutton.h"

#include <QPainter>

NZTitleHintButton::NZTitleHintButton(QWidget *parent)
    : QPushButton(parent),
      m_backgroundColors(NZPaintUtils_DefaultBackgroundColors()),
      m_textColors(NZPaintUtils_DefaultTextColors())
{
}

void NZTitleHintButton::setBackgroundColors(const NZStateColors &colors)
{
    m_backgroundColors = colors;
    update();
}

void NZTitleHintButton::setTextColors(const NZStateColors &colors)
{
    m_textColors = colors;
    update();
}

void NZTitleHintButton::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void NZTitleHintButton::setHint(const QString &hint)
{
    m_hint = hint;
    update();
}

void NZTitleHintButton::setCharsPerWidth(int chars)
{
    m_charsPerWidth = NZPaintUtils_AtLeastOne(chars);
    update();
}

void NZTitleHintButton::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), NZPaintUtils_StateColor(this, m_pressed, m_backgroundColors));
    painter.setPen(NZPaintUtils_StateColor(this, m_pressed, m_textColors));
    // H / 4 follows the height at each paint: 20 for a height of 80, 0 below 4.
    NZPaintUtils_DrawTitleHint(painter, font(), m_title, m_hint, H / 4, W, H, m_charsPerWidth);
}

void NZTitleHintButton::mousePressEvent(QMouseEvent *e)
{
    QPushButton::mousePressEvent(e);
    m_pressed = true;
    update();
}

void NZTitleHintButton::mouseReleaseEvent(QMouseEvent *e)
{
    // m_pressed is cleared after Qt's handling, so slots run directly by clicked() see it still
    // set.
    QPushButton::mouseReleaseEvent(e);
    m_pressed = false;
    update();
}
