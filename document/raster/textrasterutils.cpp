/*
 * Lays text lines out into an 8-bit work buffer and turns that into an image. Positions are
 * computed in 64 bits, or in double along a line, and clamped or clipped before they become int.
 * Rendering takes its size from the same function as the size query, so the two agree. Each line
 * is placed by the alignment codes, then the caller's callback draws the characters, and the cell
 * widths it reports move the pen.
 */
#include "document/raster/textrasterutils.h"

#include "document/dscaps.h"
#include "document/raster/ziku_common.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Cells are at most a few thousand dots wide; a cell starting further off than this can never
// reach the image, and the position fits the drawing functions' int arguments.
constexpr qint64 kFarOff = qint64(1) << 30;

int saturateToInt(qint64 v)
{
    return int(DSCaps::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// There is a gap between characters but none after the last: 5 characters with G = 40 and spacing
// 2 give 48. An empty line is 0, not minus one gap.
qint64 spacedWidth(const TextRasterLine &line, int charSpacing)
{
    const qint64 units = line.text.size();
    return units > 0 ? line.glyphWidth + (units - 1) * charSpacing : 0;
}

struct BlockSize {
    qint64 width;
    qint64 height;
};

// The scales multiply the spacings as well as the glyphs, but not the paddings. With G = 40, 5
// characters, spacing 2, scale 2 and side paddings of 10, the width is 48 x 2 + 20 = 116. The
// requested size is only a minimum, and a side that negative paddings push below 0 ends at 0.
BlockSize imageSize(const QVector<TextRasterLine> &lines, int lineHeight, const DSContentTextDrawOptions &o)
{
    const qint64 n = lines.size();
    qint64 contentWidth = qint64(o.paddingLeft) + o.paddingRight;
    for (const TextRasterLine &line : lines)
        contentWidth =
            std::max(contentWidth, spacedWidth(line, o.charSpacing) * o.scaleWidth + o.paddingLeft + o.paddingRight);
    const qint64 contentHeight =
        qint64(o.paddingTop) + o.paddingBottom + ((n - 1) * o.lineSpacing + n * lineHeight) * o.scaleHeight;
    const qint64 w = std::max<qint64>(o.sizeWidth, contentWidth);
    const qint64 h = std::max<qint64>(o.sizeHeight, contentHeight);
    return {DSCaps::clamp<qint64>(w, 0, DSCaps::kMaxImageSide), DSCaps::clamp<qint64>(h, 0, DSCaps::kMaxImageSide)};
}

// Top of line k by the vertical code.
qint64 lineTop(qint64 k, qint64 n, qint64 height, int lineHeight, const DSContentTextDrawOptions &o)
{
    const qint64 fs = lineHeight;
    const qint64 ls = o.lineSpacing;
    const qint64 sh = o.scaleHeight;
    const qint64 pt = o.paddingTop;
    const qint64 pb = o.paddingBottom;
    switch (o.textAlignment & DSContentTextAlignment::VerticalMask) {
    case DSContentTextAlignment::Bottom:
        return height - pb - sh * ((n - k) * fs + (n - k - 1) * ls);
    case DSContentTextAlignment::VCenter:
        return pt + k * (fs + ls) * sh + (height - pt - pb - sh * (n * fs + (n - 1) * ls)) / 2;
    case DSContentTextAlignment::Distributed:
        // A single line has no gaps to share out, so it is centred; this also keeps n - 1 from
        // being a zero divisor below.
        if (n == 1)
            return (height - pt - pb - fs * sh) / 2 + pt;
        // The last line is anchored to the bottom, so what the division drops goes into the last
        // gap: height 101 with 3 lines of 16 and no paddings gives tops 0, 42 and 85.
        if (k == n - 1)
            return height - pb - fs * sh;
        return pt + ((height - pt - pb - fs * sh) / (n - 1)) * k;
    default:
        return pt + k * (fs + ls) * sh;
    }
}

// One buffer row to ARGB32 premultiplied: 0 becomes opaque black, anything else transparent.
// This pass touches every output pixel, so it is written for speed.
void inkToArgb(const uchar *src, quint32 *dst, int width)
{
    int c = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    for (; c + 16 <= width; c += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + c));
        const __m128i ink = _mm_cmpeq_epi8(bytes, zero);
        // Doubling the mask bytes twice widens each to a 32-bit lane, all ones or 0, in pixel
        // order. The alpha mask then keeps only the top byte, which leaves opaque black or
        // transparent.
        const __m128i lo = _mm_unpacklo_epi8(ink, ink);
        const __m128i hi = _mm_unpackhi_epi8(ink, ink);
        auto *out = reinterpret_cast<__m128i *>(dst + c);
        _mm_storeu_si128(out, _mm_and_si128(_mm_unpacklo_epi16(lo, lo), alpha));
        _mm_storeu_si128(out + 1, _mm_and_si128(_mm_unpackhi_epi16(lo, lo), alpha));
        _mm_storeu_si128(out + 2, _mm_and_si128(_mm_unpacklo_epi16(hi, hi), alpha));
        _mm_storeu_si128(out + 3, _mm_and_si128(_mm_unpackhi_epi16(hi, hi), alpha));
    }
#endif
    for (; c < width; ++c)
        dst[c] = src[c] == 0 ? 0xFF000000u : 0u;
}

} // namespace

// The caps keep the layout products small: about 2^31 characters x spacing 1,000 x scale 10 is
// near 2 x 10^13, far inside 64 bits.
DSContentTextDrawOptions TextRasterUtils_ClampDrawOptions(const DSContentTextDrawOptions &options)
{
    DSContentTextDrawOptions o = options;
    const auto spacing = [](int v) { return DSCaps::clamp(v, DSCaps::kMinSpacing, DSCaps::kMaxSpacing); };
    o.sizeWidth = DSCaps::clamp(o.sizeWidth, 0, DSCaps::kMaxImageSide);
    o.sizeHeight = DSCaps::clamp(o.sizeHeight, 0, DSCaps::kMaxImageSide);
    o.paddingLeft = spacing(o.paddingLeft);
    o.paddingTop = spacing(o.paddingTop);
    o.paddingRight = spacing(o.paddingRight);
    o.paddingBottom = spacing(o.paddingBottom);
    o.charSpacing = spacing(o.charSpacing);
    o.lineSpacing = spacing(o.lineSpacing);
    o.scaleWidth = DSCaps::clamp(o.scaleWidth, DSCaps::kMinScale, DSCaps::kMaxScale);
    o.scaleHeight = DSCaps::clamp(o.scaleHeight, DSCaps::kMinScale, DSCaps::kMaxScale);
    // An underline thicker than a line is never drawn; the cap only keeps the products small.
    o.underline = DSCaps::clamp(o.underline, -DSCaps::kMaxImageSide, DSCaps::kMaxImageSide);
    return o;
}

int TextRasterUtils_ClampFontSize(int fontSize)
{
    return DSCaps::clamp(fontSize, DSCaps::kMinFontSize, DSCaps::kMaxFontSize);
}

// A lone "\r" is no line break and stays in its line. "a\n" gives two lines, the second one empty.
QStringList TextRasterUtils_SplitLines(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
}

QSize TextRasterUtils_GetImageSize(const QVector<TextRasterLine> &lines, int lineHeight,
                                   const DSContentTextDrawOptions &options)
{
    const BlockSize s = imageSize(lines, lineHeight, options);
    return QSize(int(s.width), int(s.height));
}

QImage TextRasterUtils_RenderLines(const QVector<TextRasterLine> &lines, int lineHeight,
                                   const DSContentTextDrawOptions &o, bool reportCellSize,
                                   const TextRasterDrawChar &drawChar, QList<DSContentPosTextPair> *positions)
{
    const BlockSize size = imageSize(lines, lineHeight, o);
    const int width = int(size.width);
    const int height = int(size.height);
    const std::size_t bytes = std::size_t(width) * std::size_t(height);
    // Past the area budget the text is shown and printed empty, and nothing is laid out: a text
    // of millions of characters would otherwise cost seconds and a position each.
    if (bytes == 0 || !DSCaps::textImageAreaOk(width, height))
        return QImage();
    // A failed allocation doesn't stop the layout: the characters are then only measured, the
    // positions are still filled in, and the null image is returned at the end.
    std::unique_ptr<uchar[]> buffer(new (std::nothrow) uchar[bytes]);
    // Inverse swaps ink and ground, so the ground ends up opaque black and the glyphs transparent.
    const uchar ink = o.inverse ? 255 : 0;
    if (buffer)
        std::memset(buffer.get(), o.inverse ? 0 : 255, bytes);

    const qint64 n = lines.size();
    const qint64 sw = o.scaleWidth;
    const qint64 pl = o.paddingLeft;
    const qint64 pr = o.paddingRight;
    qint64 units = 0;
    for (const TextRasterLine &line : lines)
        units += line.text.size();
    if (positions)
        positions->reserve(int(std::min<qint64>(positions->size() + units, 1 << 24)));

    for (qint64 k = 0; k < n; ++k) {
        const TextRasterLine &line = lines.at(int(k));
        const int count = line.text.size();
        const qint64 y = lineTop(k, n, height, lineHeight, o);
        const qint64 spaced = spacedWidth(line, o.charSpacing);
        // x stays fractional and is rounded afresh for each character, so the rounding errors of a
        // justified step don't add up.
        double x = double(pl);
        double step = double(qint64(o.charSpacing) * sw);
        // Left-aligned lines, and justified ones of a single character, start at the left padding.
        // Justified at scale 1 without paddings, five 8-dot cells in a width of 100 get a step of
        // (100 - 40) / 4 = 15 and start at 0, 23, 46, 69 and 92. A line too wide for the image
        // gets a negative step, so its cells overlap.
        switch (o.textAlignment & DSContentTextAlignment::HorizontalMask) {
        case DSContentTextAlignment::Right:
            x = double(width - pr - sw * spaced);
            break;
        case DSContentTextAlignment::HCenter:
            x = double((width - pl - pr - sw * spaced) / 2 + pl);
            break;
        case DSContentTextAlignment::Justify:
            // The spacing setting gives way: the last character ends at the right padding.
            if (count >= 2)
                step = double(width - pl - pr - sw * line.glyphWidth) / double(count - 1);
            break;
        default:
            break;
        }
        const double startX = x;
        qint64 bottom = y;
        const ushort *text = line.text.utf16();
        for (int i = 0; i < count; ++i) {
            const qint64 cx = std::llround(x);
            // Nobody asks where the rest of the line goes, and with steps that never go back none
            // of it can reach the image: a line of millions of characters stops here.
            if (!positions && cx >= width && step >= 0)
                break;
            // A cell that can't reach the image is still measured, through the null buffer,
            // because its width moves the pen and its height counts for the underline.
            const bool reachable = buffer && cx < width && y < height && cx > -kFarOff && y > -kFarOff;
            int cellWidth = 0;
            int cellHeight = 0;
            drawChar(text[i], int(DSCaps::clamp(cx, -kFarOff, kFarOff)), int(DSCaps::clamp(y, -kFarOff, kFarOff)), ink,
                     reachable ? buffer.get() : nullptr, width, height, &cellWidth, &cellHeight);
            if (positions) {
                DSContentPosTextPair pos;
                pos.x = saturateToInt(cx);
                pos.y = saturateToInt(y);
                pos.text = QString(QChar(text[i]));
                if (reportCellSize) {
                    pos.width = cellWidth;
                    pos.height = cellHeight;
                }
                positions->append(pos);
            }
            x += cellWidth;
            if (i + 1 < count)
                x += step;
            bottom = std::max(bottom, y + cellHeight);
        }
        // The underline comes after the line's cells, so that their ground can't cover it. After
        // an early stop x is already at or past the right edge, so the underline still runs up to
        // that edge.
        if (o.underline != 0 && buffer) {
            const qint64 x0 = std::llround(startX);
            const qint64 x1 = std::llround(x);
            const qint64 thickness = qint64(o.underline) * o.scaleHeight;
            // A cell 32 dots high at y = 10 has its bottom at 42; underline 2 at scale 2 is 4 dots
            // thick and fills rows 38 to 41. A negative underline passes this test but puts top at
            // or past end, so nothing is drawn.
            if (x1 > x0 && thickness < bottom - y) {
                // Clip here too: paddings and spacings may put the line partly outside.
                const qint64 top = std::max<qint64>(bottom - thickness, 0);
                const qint64 left = std::max<qint64>(x0, 0);
                const qint64 right = std::min<qint64>(x1, width);
                const qint64 end = std::min<qint64>(bottom, height);
                if (left < right && top < end)
                    ZIKUUtils_DrawUnderlineToGrayImage(buffer.get(), width, height, int(left), int(top),
                                                       int(right - left), int(end - top), ink);
            }
        }
    }

    if (!buffer)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The image is a second allocation and can fail on its own, so it is checked before any row is
    // written.
    if (image.isNull())
        return QImage();
    for (int r = 0; r < height; ++r)
        inkToArgb(buffer.get() + std::size_t(r) * std::size_t(width), reinterpret_cast<quint32 *>(image.scanLine(r)),
                  width);
    return image;
}
