/*
 * Replaces QPushButton's drawing with a filled rectangle and centred text, both coloured by the
 * button's state. Each setter stores its value and calls update(), and the mouse handlers keep
 * m_pressed, so the next paintEvent() shows the change.
 */
#include "widgets/nztitlebutton.h"

#include "widgets/nzfontfitutils.h"

#include <QPainter>

NZTitleButton::NZTitleButton(QWidget *parent) : NZTitleButton(QString(), parent) {}

NZTitleButton::NZTitleButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent),
      m_backgroundColors(NZPaintUtils_DefaultBackgroundColors()),
      m_textColors(NZPaintUtils_DefaultTextColors())
{
}

void NZTitleButton::setBackgroundColors(const NZStateColors &colors)
{
    m_backgroundColors = colors;
    update();
}

void NZTitleButton::setTextColors(const NZStateColors &colors)
{
    m_textColors = colors;
    update();
}

void NZTitleButton::setCharsPerWidth(int chars)
{
    m_charsPerWidth = NZPaintUtils_AtLeastOne(chars);
    update();
}

void NZTitleButton::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), NZPaintUtils_StateColor(this, m_pressed, m_backgroundColors));
    painter.setPen(NZPaintUtils_StateColor(this, m_pressed, m_textColors));
    const QString title = text();
    // Tested after the fill, so a button without text still shows its background.
    if (title.isEmpty())
        return;
    const NZFontFit fit = NZFontFitUtils_ShrinkOnPainter(
        painter, font(), NZFontFitUtils_StartPixelSize(W, H, m_charsPerWidth), title, W, H);
    // A 120 pixel wide text on a 200 pixel wide button starts at x = 40.
    NZPaintUtils_DrawTextBox(painter, (W - fit.textSize.width()) / 2, (H - fit.textSize.height()) / 2, fit.textSize,
                             title);
}

void NZTitleButton::mousePressEvent(QMouseEvent *e)
{
    QPushButton::mousePressEvent(e);
    m_pressed = true;
    update();
}

void NZTitleButton::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt emits clicked() inside this call, so a directly connected slot still finds isPressed()
    // true.
    QPushButton::mouseReleaseEvent(e);
    m_pressed = false;
    update();
}
