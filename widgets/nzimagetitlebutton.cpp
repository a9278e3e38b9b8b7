/*
 * Paints a touch button from a single look structure: background first, then the image band, then
 * the title band below it. The look is sanitized when set, so painting can use its numbers without
 * checking each one, and the bands are worked out anew at every paint from the current size. Mouse
 * presses and releases go to the shared touch helpers, which are given the button's pressed flag
 * and positions to work with.
 */
#include "widgets/nzimagetitlebutton.h"

#include "widgets/nzfontfitutils.h"
#include "widgets/nztouchutils.h"

#include <QPainter>

NZImageTitleButton::NZImageTitleButton(QWidget *parent) : NZImageTitleButton(QString(), parent) {}

NZImageTitleButton::NZImageTitleButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void NZImageTitleButton::setLook(const NZImageTitleLook &look)
{
    m_look = NZImageTitleLook_Sanitized(look);
    update();
}

void NZImageTitleButton::setImage(const QImage &image)
{
    // Skips the sanitizing step, which concerns only the look's numbers; the colours, insets and
    // ratio stay as they were.
    m_look.image = image;
    update();
}

bool NZImageTitleButton::event(QEvent *e)
{
    // Returning false marks the event as unhandled, so Qt goes on to offer a mouse event to the
    // parent widget.
    if (NZTouchUtils_PassToParent(this, e))
        return false;
    return QPushButton::event(e);
}

void NZImageTitleButton::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), NZPaintUtils_StateColor(this, m_pressed, m_look.backgroundColors));
    const NZImageTitleBands bands = NZImageTitleLook_Bands(m_look, W, H);
    const int cw = bands.contentWidth;
    // Insets larger than the button make the content width or image height negative, so both are
    // checked before fitting.
    if (cw > 0 && bands.imageHeight > 0 && !m_look.image.isNull()) {
        const QImage fitted = NZPaintUtils_FitImage(m_look.image, cw, bands.imageHeight);
        painter.drawImage(m_look.leftInset + (cw - fitted.width()) / 2,
                          m_look.topInset + (bands.imageHeight - fitted.height()) / 2, fitted);
    }
    painter.setPen(NZPaintUtils_StateColor(this, m_pressed, m_look.textColors));
    const QString title = text();
    if (title.isEmpty())
        return;
    // At 120 by 100 with the default look, cw is 112 and the title band 37 high, so the search
    // starts at min(24, 28) = 24 pixels.
    const int start = NZFontFitUtils_StartPixelSize(cw, bands.titleHeight, m_look.charsPerWidth);
    const NZFontFit fit = NZFontFitUtils_ShrinkOnPainter(painter, font(), start, title, cw, bands.titleHeight);
    // Centres the measured text in its band; a text 80 wide in a cw of 112 starts 16 to the right
    // of the left inset.
    NZPaintUtils_DrawTextBox(painter, m_look.leftInset + (cw - fit.textSize.width()) / 2,
                             bands.titleTop + (bands.titleHeight - fit.textSize.height()) / 2, fit.textSize, title);
}

void NZImageTitleButton::mousePressEvent(QMouseEvent *e)
{
    // QPushButton's own handler is not called from here, so Qt's down state changes only through
    // what the helper does.
    NZTouchUtils_Press(this, e, m_pressed, m_pressGlobalPos);
}

void NZImageTitleButton::mouseReleaseEvent(QMouseEvent *e)
{
    NZTouchUtils_Release(this, e, m_pressed, m_pressGlobalPos, m_releaseGlobalPos);
}
