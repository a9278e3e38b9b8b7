#ifndef TEXT_IMAGE_HELPERS_H
#define TEXT_IMAGE_HELPERS_H

// Small readers of rendered text images for the renderer tests.

#include "document/dscontenttextoptions.h"
#include "textdrawoptions_helpers.h"

#include <QImage>
#include <QRect>

#include <functional>

namespace TextTest {

using TextDrawOptionsTest::IntOption;
using TextDrawOptionsTest::opts;

inline DSContentTextDrawOptions withBold(DSContentTextDrawOptions o)
{
    o.bold = true;
    return o;
}

inline DSContentTextDrawOptions withInverse(DSContentTextDrawOptions o)
{
    o.inverse = true;
    return o;
}

// ARGB32 images of the built-in renderers: ink is opaque black, ground fully transparent.
inline bool isArgbInk(const QImage &img, int x, int y)
{
    return img.pixel(x, y) == 0xFF000000u;
}

// Grayscale images of the Qt-font renderer: ink is darker than mid-grey.
inline bool isGrayInk(const QImage &img, int x, int y)
{
    return qGray(img.pixel(x, y)) < 128;
}

// Bounding box of the ink within a region (empty when there is none).
inline QRect inkBox(const QImage &img, const std::function<bool(const QImage &, int, int)> &ink, QRect region = QRect())
{
    if (region.isNull())
        region = img.rect();
    region &= img.rect();
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (ink(img, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

inline int inkCount(const QImage &img, const std::function<bool(const QImage &, int, int)> &ink, QRect region = QRect())
{
    if (region.isNull())
        region = img.rect();
    region &= img.rect();
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            n += ink(img, x, y) ? 1 : 0;
    return n;
}

// Every pixel is either opaque black or fully transparent.
inline bool isTwoTone(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (p != 0xFF000000u && p != 0u)
                return false;
        }
    return true;
}

} // namespace TextTest

#endif
