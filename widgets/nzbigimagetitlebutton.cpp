/*
 * Draws an image above a title and keeps the costly results, the scaled image and the fitted title
 * size, between paints. A new look, a new image or a resize only sets the dirty flag; the next
 * paint rebuilds the cache before using it. Rebuild and paint take their bands from the same
 * function and size, so the cached image fits the place where it is drawn. Touch handling is left
 * to shared helpers that work on the press state and positions kept here.
 */
#include "widgets/nzbigimagetitlebutton.h"

#include "widgets/nzfontfitutils.h"
#include "widgets/nztouchutils.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPainter>

namespace {
// Paints or cache rebuilds slower than this are worth a line in the debug log.
constexpr qint64 kSlowMs = 100;
} // namespace

NZBigImageTitleButton::NZBigImageTitleButton(QWidget *parent) : NZBigImageTitleButton(QString(), parent) {}

NZBigImageTitleButton::NZBigImageTitleButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void NZBigImageTitleButton::setLook(const NZImageTitleLook &look)
{
    // The whole look is replaced, image included, after its values are sanitized; setImage swaps
    // only the image.
    m_look = NZImageTitleLook_Sanitized(look);
    m_cacheDirty = true;
    update();
}

void NZBigImageTitleButton::setImage(const QImage &image)
{
    m_look.image = image;
    m_cacheDirty = true;
    update();
}

bool NZBigImageTitleButton::event(QEvent *e)
{
    // When the helper says yes, neither QPushButton nor the mouse handlers below see the event.
    if (NZTouchUtils_PassToParent(this, e))
        return false;
    return QPushButton::event(e);
}

void NZBigImageTitleButton::updateCache()
{
    QElapsedTimer timer;
    timer.start();
    const NZImageTitleBands bands = NZImageTitleLook_Bands(m_look, width(), height());
    const int cw = bands.contentWidth;
    if (cw < 1 || bands.imageHeight < 1 || m_look.image.isNull()) {
        // With no room or no image the old scaled copy is dropped, so it does not hold memory.
        m_cachedImage = QImage();
    } else {
        // Premultiplied ARGB is a format QPainter draws quickly, so converting here spares each
        // paint the work.
        m_cachedImage = NZPaintUtils_FitImage(m_look.image.convertToFormat(QImage::Format_ARGB32_Premultiplied), cw,
                                              bands.imageHeight);
    }
    const QString title = text();
    // An empty title keeps the old pixel size, which paintEvent does not use for an empty title.
    if (!title.isEmpty()) {
        const QFont base = font();
        const int start = NZFontFitUtils_StartPixelSize(cw, bands.titleHeight, m_look.charsPerWidth);
        // Each size tried is measured with the title itself. Flags of 0 respect line breaks, so a
        // title of several lines is measured as a whole.
        m_cachedPixelSize = NZFontFitUtils_Fit(start, QSize(cw, bands.titleHeight), true, [&](int s) {
                                return QFontMetrics(NZFontFitUtils_FontWithPixelSize(base, s)).size(0, title);
                            }).pixelSize;
    }
    if (timer.elapsed() > kSlowMs)
        qDebug("updateCache used %d ms", int(timer.elapsed()));
    m_cacheDirty = false;
}

void NZBigImageTitleButton::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    QElapsedTimer timer;
    timer.start();
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), NZPaintUtils_StateColor(this, m_pressed, m_look.backgroundColors));
    // Has to run before the cached image and pixel size are read below. Its time also counts
    // towards the paint time logged at the end.
    if (m_cacheDirty)
        updateCache();
    const NZImageTitleBands bands = NZImageTitleLook_Bands(m_look, W, H);
    const int cw = bands.contentWidth;
    if (cw > 0 && bands.imageHeight > 0 && !m_look.image.isNull()) {
        // Centres the image in its band: an inset of 10, a content width of 200 and an image 150
        // wide give x = 10 + 25 = 35.
        painter.drawImage(m_look.leftInset + (cw - m_cachedImage.width()) / 2,
                          m_look.topInset + (bands.imageHeight - m_cachedImage.height()) / 2, m_cachedImage);
    }
    painter.setPen(NZPaintUtils_StateColor(this, m_pressed, m_look.textColors));
    const QString title = text();
    if (!title.isEmpty()) {
        const QSize size = NZFontFitUtils_ApplyStartSize(painter, font(), m_cachedPixelSize, title);
        NZPaintUtils_DrawTextBox(painter, m_look.leftInset + (cw - size.width()) / 2,
                                 bands.titleTop + (bands.titleHeight - size.height()) / 2, size, title);
    }
    if (timer.elapsed() > kSlowMs)
        qDebug("paint used %d ms", int(timer.elapsed()));
}

void NZBigImageTitleButton::resizeEvent(QResizeEvent *)
{
    // Only marks the cache, so several resizes before one paint cost a single rebuild.
    m_cacheDirty = true;
}

void NZBigImageTitleButton::mousePressEvent(QMouseEvent *e)
{
    NZTouchUtils_Press(this, e, m_pressed, m_pressGlobalPos);
}

void NZBigImageTitleButton::mouseReleaseEvent(QMouseEvent *e)
{
    NZTouchUtils_Release(this, e, m_pressed, m_pressGlobalPos, m_releaseGlobalPos);
}
