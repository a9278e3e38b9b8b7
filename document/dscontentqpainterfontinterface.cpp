/*
 * Draws text of one or more lines with QPainter into a greyscale image, and works out the size of
 * that image on its own for callers that need no picture. Both paths clamp the draw options, build
 * the font with textFont and measure with layout, so a size query and a drawing use the same lines
 * and dimensions. Lines are measured unscaled; the scale factors are applied to the sums and again
 * by the painter. No state is kept between calls.
 */
#include "document/dscontentqpainterfontinterface.h"

#include "document/dscaps.h"
#include "document/raster/textrasterutils.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// A line and its unscaled size share an index, while width and height are final image pixels with
// scale and padding included.
struct LineBlock {
    QStringList lines;
    QVector<QSize> sizes;
    qint64 width = 0;  // capped image width
    qint64 height = 0; // capped image height
    // Includes the paddings, but is neither capped nor raised to the requested height: vertical
    // alignment needs the text's own height to find the free space.
    qint64 contentHeight = 0;
};

LineBlock layout(const QString &text, const QFont &font, const DSContentTextDrawOptions &o)
{
    LineBlock b;
    b.lines = TextRasterUtils_SplitLines(text);
    const QFontMetrics metrics(font);
    qint64 widest = 0;
    qint64 heights = 0;
    for (const QString &line : b.lines) {
        const QSize s = metrics.size(0, line);
        b.sizes.append(s);
        widest = std::max<qint64>(widest, s.width());
        heights += s.height();
    }
    const qint64 n = b.lines.size();
    b.contentHeight = qint64(o.paddingTop) + o.paddingBottom + (heights + (n - 1) * o.lineSpacing) * o.scaleHeight;
    const qint64 contentWidth = qint64(o.paddingLeft) + o.paddingRight + widest * o.scaleWidth;
    // The requested size is a minimum: wider text enlarges the image, up to the cap.
    b.width = DSCaps::clamp<qint64>(std::max<qint64>(o.sizeWidth, contentWidth), 0, DSCaps::kMaxImageSide);
    b.height = DSCaps::clamp<qint64>(std::max<qint64>(o.sizeHeight, b.contentHeight), 0, DSCaps::kMaxImageSide);
    return b;
}

// Vertical alignment bits are left to getTextImage, which places the lines itself in boxes one
// line high.
int alignmentFlags(int textAlignment)
{
    switch (textAlignment & DSContentTextAlignment::HorizontalMask) {
    case DSContentTextAlignment::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case DSContentTextAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case DSContentTextAlignment::HCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case DSContentTextAlignment::Justify:
        return Qt::AlignJustify | Qt::AlignVCenter;
    default:
        return Qt::AlignVCenter;
    }
}

} // namespace

DSContentQPainterFontInterface::~DSContentQPainterFontInterface() = default;

QFont DSContentQPainterFontInterface::textFont(const DSContentTextFontOptions &fontOptions,
                                               const DSContentTextDrawOptions &drawOptions)
{
    // Clamped here as well, so that a caller may pass raw options.
    const DSContentTextDrawOptions o = TextRasterUtils_ClampDrawOptions(drawOptions);
    QFont font;
    if (!fontOptions.fontName.isEmpty())
        font.setFamily(fontOptions.fontName);
    // Pixels rather than points keep the text size independent of a device's resolution.
    font.setPixelSize(TextRasterUtils_ClampFontSize(fontOptions.fontSize));
    font.setLetterSpacing(QFont::AbsoluteSpacing, o.charSpacing);
    if (o.bold)
        font.setWeight(QFont::Bold);
    if (o.underline != 0)
        font.setUnderline(true);
    return font;
}

QSize DSContentQPainterFontInterface::getTextSize(QString text, DSContentTextFontOptions fontOptions,
                                                  DSContentTextDrawOptions drawOptions) const
{
    const DSContentTextDrawOptions o = TextRasterUtils_ClampDrawOptions(drawOptions);
    const LineBlock b = layout(text, textFont(fontOptions, o), o);
    return QSize(int(b.width), int(b.height));
}

QImage DSContentQPainterFontInterface::getTextImage(QString text, DSContentTextFontOptions fontOptions,
                                                    DSContentTextDrawOptions drawOptions) const
{
    const DSContentTextDrawOptions o = TextRasterUtils_ClampDrawOptions(drawOptions);
    const QFont font = textFont(fontOptions, o);
    const LineBlock b = layout(text, font, o);
    // Each side is capped already; this judges both together before memory is taken.
    if (!DSCaps::textImageAreaOk(b.width, b.height))
        return QImage();
    QImage image(int(b.width), int(b.height), QImage::Format_Grayscale8);
    if (image.isNull())
        return image;
    image.fill(o.inverse ? Qt::black : Qt::white);
    QPainter painter;
    if (!painter.begin(&image))
        return image;
    painter.setPen(o.inverse ? Qt::white : Qt::black);
    painter.setFont(font);
    const double sw = o.scaleWidth;
    const double sh = o.scaleHeight;
    painter.scale(sw, sh);

    const qint64 n = b.lines.size();
    const qint64 pt = o.paddingTop;
    const qint64 pb = o.paddingBottom;
    qint64 sumHeights = 0;
    for (const QSize &s : b.sizes)
        sumHeights += s.height();
    // Top of each line in image pixels, scale included.
    QVector<qint64> tops(int(n), 0);
    if (o.textAlignment & DSContentTextAlignment::Distributed) {
        // One line has no gaps to share (n - 1 would be 0), so it is centred.
        if (n == 1) {
            tops[0] = (b.height - pt - pb - qint64(sh) * b.sizes[0].height()) / 2 + pt;
        } else {
            // Line spacing plays no part: the free height is shared evenly between the lines.
            const double gap = double(b.height - pt - pb - qint64(sh) * sumHeights) / double(n - 1);
            double r = double(pt);
            tops[0] = pt;
            for (int k = 1; k < n; ++k) {
                r += sh * b.sizes[k - 1].height() + gap;
                tops[k] = std::llround(r);
            }
        }
    } else {
        const qint64 block = b.contentHeight - pt - pb;
        switch (o.textAlignment & DSContentTextAlignment::VerticalMask) {
        case DSContentTextAlignment::Bottom:
            tops[0] = b.height - pb - block;
            break;
        case DSContentTextAlignment::VCenter:
            tops[0] = (b.height - pt - pb - block) / 2 + pt;
            break;
        default:
            tops[0] = pt;
            break;
        }
        for (int k = 1; k < n; ++k)
            tops[k] = tops[k - 1] + (o.lineSpacing + b.sizes[k - 1].height()) * qint64(sh);
    }

    const int flags = alignmentFlags(o.textAlignment);
    // The painter multiplies by the scale, so pixel distances are divided first: a left padding of
    // 6 at scale 2 becomes 3 and lands on pixel 6.
    const double lineWidth = double(b.width - o.paddingLeft - o.paddingRight) / sw;
    for (int k = 0; k < n; ++k) {
        const QRectF box(o.paddingLeft / sw, double(tops[k]) / sh, lineWidth, b.sizes[k].height());
        painter.drawText(box, flags, b.lines.at(k));
    }
    painter.end();
    return image;
}
