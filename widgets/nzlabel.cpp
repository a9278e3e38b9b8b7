/*
 * Replaces QLabel's drawing with its own: each paint fills the background, fits the font to the
 * widget's current size and places the text by the alignment. The setters only store a value and
 * ask for a repaint, so no fitted size is kept that could go stale.
 */
#include "widgets/nzlabel.h"

#include "widgets/nzfontfitutils.h"
#include "widgets/nzpaintutils.h"

#include <QPainter>

NZLabel::NZLabel(QWidget *parent) : NZLabel(QString(), parent) {}

NZLabel::NZLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent),
      m_backgroundColor(Qt::white),
      m_textColor(Qt::black)
{
}

void NZLabel::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void NZLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void NZLabel::setCharsPerWidth(int chars)
{
    m_charsPerWidth = NZPaintUtils_AtLeastOne(chars);
    update();
}

void NZLabel::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), m_backgroundColor);
    painter.setPen(m_textColor);
    const QString label = text();
    // The background is already painted here, so a label without text still shows its colour.
    if (label.isEmpty() || W == 0 || H == 0)
        return;
    const QSize size = NZFontFitUtils_ShrinkOnPainter(painter, font(),
                                                      NZFontFitUtils_StartPixelSize(W, H, m_charsPerWidth), label, W, H)
                           .textSize;
    const Qt::Alignment align = alignment();
    int x = 0;
    // Other horizontal alignments stay at x 0. With W 100 and a text 40 wide, centring gives 30
    // and right alignment 60.
    if (align & Qt::AlignHCenter)
        x = (W - size.width()) / 2;
    else if (align & Qt::AlignRight)
        x = W - size.width();
    int y = 0;
    if (align & Qt::AlignVCenter)
        y = (H - size.height()) / 2;
    else if (align & Qt::AlignBottom)
        y = H - size.height();
    NZPaintUtils_DrawTextBox(painter, x, y, size, label);
}
