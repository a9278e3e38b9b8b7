/*
 * Paints a touch button with its image at the left edge and a title and hint in the space that
 * remains. The title and hint are fields of this class, separate from QPushButton's text(), which
 * painting does not read. Each setter stores its value and schedules a repaint; the layout is
 * worked out from the current size at paint time. Presses and releases are handed to the shared
 * touch helpers together with the button's state.
 */
#include "widgets/nzimagetitlehintbutton.h"

#include "widgets/nztouchutils.h"

#include <QPainter>

NZImageTitleHintButton::NZImageTitleHintButton(QWidget *parent)
    : QPushButton(parent),
      m_backgroundColors(NZPaintUtils_DefaultBackgroundColors()),
      m_textColors(NZPaintUtils_DefaultTextColors())
{
}

void NZImageTitleHintButton::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void NZImageTitleHintButton::setBackgroundColors(const NZStateColors &colors)
{
    m_backgroundColors = colors;
    update();
}

void NZImageTitleHintButton::setTextColors(const NZStateColors &colors)
{
    m_textColors = colors;
    update();
}

void NZImageTitleHintButton::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void NZImageTitleHintButton::setHint(const QString &hint)
{
    m_hint = hint;
    update();
}

void NZImageTitleHintButton::setCharsPerWidth(int chars)
{
    m_charsPerWidth = NZPaintUtils_AtLeastOne(chars);
    update();
}

void NZImageTitleHintButton::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), NZPaintUtils_StateColor(this, m_pressed, m_backgroundColors));
    // A quarter of the height serves as the gap before the text. With W 200, H 40 and a fitted
    // image 40 wide, x0 becomes 50 and the text gets 150; without an image the text starts at 10
    // and gets 190.
    int x0 = H / 4;
    const QImage fitted = NZPaintUtils_FitImage(m_image, W, H);
    if (!fitted.isNull()) {
        painter.drawImage(0, 0, fitted);
        x0 += fitted.width();
    }
    // The pen has to be set before the text is drawn, and it follows the same pressed state as the
    // background.
    painter.setPen(NZPaintUtils_StateColor(this, m_pressed, m_textColors));
    NZPaintUtils_DrawTitleHint(painter, font(), m_title, m_hint, x0, W - x0, H, m_charsPerWidth);
}

void NZImageTitleHintButton::mousePressEvent(QMouseEvent *e)
{
    NZTouchUtils_Press(this, e, m_pressed, m_pressGlobalPos);
}

void NZImageTitleHintButton::mouseReleaseEvent(QMouseEvent *e)
{
    // The press position goes in along with the release position, so the helper has both ends of
    // the gesture.
    NZTouchUtils_Release(this, e, m_pressed, m_pressGlobalPos, m_releaseGlobalPos);
}
