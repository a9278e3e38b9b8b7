/*
 * Maps a UTF-16 code unit to a glyph slot and draws it. unicode_table holds a lead and a trail
 * byte for each unit: the lead alone decides the cell width, and both together pick the glyph.
 * Counting tests the same lead byte limit as the lookup, so counted widths match drawn cells.
 */
#include "document/raster/ziku1.h"

#include "document/raster/ziku_common.h"
#include "document/raster/ziku_unicode_table.h"

#include <algorithm>

namespace {

// Glyph slot of a double-byte code in the full-width tables, -1 when the code has none (user
// areas, trail bytes the region excludes).
int fullWidthIndex(int h, int l, int size)
{
    // The regions follow one another: 72 x 94 = 6768 slots, then 32 x 190 up to 12848, 85 x 96 up
    // to 21008, and 9 x 94 up to 21854. In the 24-dot table the last two regions start 6530 slots
    // later.
    const int symbolBase = size == 24 ? 27538 : 21008;
    const int gbk5Base = size == 24 ? 28384 : 21854;
    // Trail bytes 40..FE skip 7F, so codes above it sit one slot lower.
    const auto low = [](int t) { return (t - 0x40) - (t > 0x7F ? 1 : 0); };
    const bool lowTrail = l >= 0x40 && l <= 0xA0 && l != 0x7F;
    if (h >= 0xB0 && h <= 0xF7 && l >= 0xA1 && l <= 0xFE)
        return (h - 0xB0) * 94 + (l - 0xA1);
    if (h >= 0x81 && h <= 0xA0 && l >= 0x40 && l <= 0xFE && l != 0x7F)
        return 6768 + (h - 0x81) * 190 + low(l);
    if (h >= 0xAA && h <= 0xFE && lowTrail)
        return 12848 + (h - 0xAA) * 96 + low(l);
    if (h >= 0xA1 && h <= 0xA9 && l >= 0xA1 && l <= (h == 0xA9 ? 0xEF : 0xFE))
        return symbolBase + (h - 0xA1) * 94 + (l - 0xA1);
    if (h >= 0xA8 && h <= 0xA9 && lowTrail)
        return gbk5Base + (h - 0xA8) * 96 + low(l);
    return -1;
}

} // namespace

ZIKUCharInfo ziku_LookupChar(unsigned short ch, int size)
{
    const int lead = unicode_table[std::size_t(ch) * 2];
    const int trail = unicode_table[std::size_t(ch) * 2 + 1];
    ZIKUCharInfo info;
    if (lead == 0) {
        info.hasGlyph = true;
        info.index = trail - 0x20;
    } else if (lead < 0x80) {
        // no printer code: a blank half-width cell
    } else {
        // The cell stays full width even if no glyph is found, so the text after it keeps its
        // place.
        info.fullWidth = true;
        if (lead != 0xFF && trail >= 0x40) {
            info.index = fullWidthIndex(lead, trail, size);
            info.hasGlyph = info.index >= 0;
        }
    }
    return info;
}

// Without a glyph the buffer is left untouched and only the cell is reported. A null buffer
// measures in the same way. At size 24 a half-width unit uses the 12 x 24 table and a full-width
// one the 24 x 24 table.
void ziku_drawCharToGrayImage(unsigned short ch, int size, bool bold, int scaleX, int scaleY, unsigned char ink,
                              unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y, int *cellWidth,
                              int *cellHeight)
{
    const int sx = std::max(scaleX, 1);
    const int sy = std::max(scaleY, 1);
    const ZIKUCharInfo info = ziku_LookupChar(ch, size);
    const int width = info.fullWidth ? size : size / 2;
    if (info.hasGlyph)
        FillCharToGrayImage(info.index, width, size, bold, sx, sy, ink, buffer, bytesPerLine, imageHeight, x, y);
    if (cellWidth)
        *cellWidth = width * sx;
    if (cellHeight)
        *cellHeight = size * sy;
}

// A null text counts as 0 and 0.
void ziku_GetStringCharCount(const unsigned short *text, int length, int *halfCount, int *fullCount)
{
    int half = 0;
    int full = 0;
    for (int i = 0; text && i < length; ++i) {
        if (ziku_IsAsciiChar(text[i]))
            ++half;
        else
            ++full;
    }
    if (halfCount)
        *halfCount = half;
    if (fullCount)
        *fullCount = full;
}

bool ziku_IsAsciiChar(unsigned short ch)
{
    return unicode_table[std::size_t(ch) * 2] < 0x80;
}

bool ziku_IsKanjiChar(unsigned short ch)
{
    return !ziku_IsAsciiChar(ch);
}
