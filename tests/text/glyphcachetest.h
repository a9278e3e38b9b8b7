#ifndef GLYPHCACHETEST_H
#define GLYPHCACHETEST_H

// What the glyph cache tests draw and compare: one character of the built-in font.

#include "document/raster/freetypeutils.h"
#include "document/raster/truetypefontutils.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace GlyphCacheTest {

struct Font {
    long size = 0;
    const unsigned char *bytes = TrueTypeFontUtils_GetFontByName(QString(), &size);
};

// One character drawn at the top left of a white buffer with room for any cell of the size.
struct Drawn {
    int width = -1;
    int height = -1;
    std::vector<unsigned char> dots;

    bool operator==(const Drawn &o) const { return width == o.width && height == o.height && dots == o.dots; }
};

inline Drawn draw(FTUtilsFace *face, unsigned int code, bool bold, int pixelSize)
{
    const int side = 2 * std::clamp(pixelSize, kFTUtilsMinPixelSize, kFTUtilsMaxPixelSize) + 8;
    Drawn d;
    d.dots.assign(std::size_t(side) * std::size_t(side), 255);
    FTUtils_DrawFaceCharToGrayImage(face, code, bold, 1, 1, 0, d.dots.data(), side, side, 0, 0, &d.width, &d.height);
    return d;
}

inline int advanceOf(FTUtilsFace *face, unsigned int code)
{
    int a = -1;
    return FTUtils_GetFaceCharAdvance(face, code, &a) ? a : -a - 100;
}

} // namespace GlyphCacheTest

#endif
