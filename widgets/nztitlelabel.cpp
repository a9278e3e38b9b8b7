/*
 * Draws QLabel's text itself: paintEvent() fills the background, picks a font size from the
 * widget's size and centres the measured text. QLabel's own painting is not called, so a pixmap
 * set on the label is not drawn.
 */
#include "widgets/nztitlelabel.h"

#include "widgets/nzfontfitutils.h"
#include "widgets/nzpaintutils.h"

#include <QPainter>

NZTitleLabel::NZTitleLabel(QWidget *parent) : NZTitleLabel(QString(), parent) {}

NZTitleLabel::NZTitleLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent),
      m_backgroundColor(QColor(0x2f, 0x80, 0xed)),
      m_textColor(Qt::white)
{
}

void NZTitleLabel::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void NZTitleLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void NZTitleLabel::setCharsPerWidth(int chars)
{
    m_charsPerWidth = NZPaintUtils_AtLeastOne(chars);
    update();
}

void NZTitleLabel::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), m_backgroundColor);
    const QString title = text();
    if (title.isEmpty())
        return;
    painter.setPen(m_textColor);
    const QSize size =
        NZFontFitUtils_ApplyStartSize(painter, font(), NZFontFitUtils_StartPixelSize(W, H, m_charsPerWidth), title);
    // The start size is kept even if the text is too wide: 140 pixels in a width of 100 start at x
    // = -20, cut equally at both sides.
    NZPaintUtils_DrawTextBox(painter, (W - size.width()) / 2, (H - size.height()) / 2, size, title);
}
