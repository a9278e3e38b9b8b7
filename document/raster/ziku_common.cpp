#include "document/raster/ziku_common.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

ZIKUGlyphTable makeTable(int w, int h, const unsigned char *begin, const unsigned char *end)
{
    return ZIKUGlyphTable{w, h, begin, std::size_t(end - begin)};
}

} // namespace

const ZIKUGlyphTable *ZIKUUtils_GetGlyphTable(int cellWidth, int cellHeight)
{
    static const ZIKUGlyphTable tables[] = {
        makeTable(8, 16, font_8x16_data, font_8x16_data_end),
        makeTable(10, 20, font_10x20_data, font_10x20_data_end),
        makeTable(12, 24, font_12x24_data, font_12x24_data_end),
        makeTable(14, 28, font_14x28_data, font_14x28_data_end),
        makeTable(16, 32, font_16x32_data, font_16x32_data_end),
        makeTable(16, 16, font_16x16_data, font_16x16_data_end),
        makeTable(20, 20, font_20x20_data, font_20x20_data_end),
        makeTable(24, 24, font_24x24_data, font_24x24_data_end),
        makeTable(28, 28, font_28x28_data, font_28x28_data_end),
        makeTable(32, 32, font_32x32_data, font_32x32_data_end),
    };
    for (const ZIKUGlyphTable &t : tables)
        if (t.cellWidth == cellWidth && t.cellHeight == cellHeight)
            return &t;
    return nullptr;
}

void ZIKUUtils_EmboldenCell(unsigned char *cell, int width, int height, unsigned char ink)
{
    if (width <= 3)
        return;
    for (int r = 0; r < height; ++r) {
        unsigned char *row = cell + std::ptrdiff_t(r) * width;
        // Right to left, so that a dot made ink here does not spread again.
        for (int x = width - 3; x >= 0; --x)
            if (row[x] == ink)
                row[x + 1] = ink;
    }
}

void ZIKUUtils_CopyCellToGrayImage(const unsigned char *cell, int width, int height, int scaleX,
                                   int scaleY, unsigned char *buffer, int bytesPerLine,
                                   int imageHeight, int x, int y)
{
    if (!cell || !buffer || width <= 0 || height <= 0 || bytesPerLine <= 0 || imageHeight <= 0)
        return;
    const std::int64_t sx = std::max(scaleX, 1);
    const std::int64_t sy = std::max(scaleY, 1);
    const std::int64_t left = x;
    const std::int64_t top = y;
    const std::int64_t right = left + width * sx;   // exclusive
    const std::int64_t bottom = top + height * sy;  // exclusive
    if (right <= 0 || bottom <= 0 || left >= bytesPerLine || top >= imageHeight)
        return;
    const std::int64_t x0 = std::max<std::int64_t>(left, 0);
    const std::int64_t x1 = std::min<std::int64_t>(right, bytesPerLine);
    const std::int64_t y0 = std::max<std::int64_t>(top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(bottom, imageHeight);
    for (std::int64_t yy = y0; yy < y1; ++yy) {
        const unsigned char *src = cell + ((yy - top) / sy) * width;
        unsigned char *dst = buffer + yy * bytesPerLine;
        if (sx == 1) {
            std::memcpy(dst + x0, src + (x0 - left), std::size_t(x1 - x0));
            continue;
        }
        for (std::int64_t xx = x0; xx < x1; ++xx)
            dst[xx] = src[(xx - left) / sx];
    }
}

void FillCharToGrayImage(int index, int cellWidth, int cellHeight, bool bold, int scaleX,
                         int scaleY, unsigned char ink, unsigned char *buffer, int bytesPerLine,
                         int imageHeight, int x, int y)
{
    const ZIKUGlyphTable *table = ZIKUUtils_GetGlyphTable(cellWidth, cellHeight);
    if (!table) {
        std::printf("FillChar invalid font char_width:%d char_height:%d\r\n", cellWidth,
                    cellHeight);
        return;
    }
    const int bytesPerChar = cellWidth * cellHeight / 8;
    if (index < 0
        || std::uint64_t(index) * std::uint64_t(bytesPerChar) + std::uint64_t(bytesPerChar)
               > std::uint64_t(table->size)) {
        std::printf("FillChar index out of range font_len:%d idx:%d bytesperchar:%d",
                    int(table->size), index, bytesPerChar);
        return;
    }
    // A cell wholly outside the buffer changes nothing; skip the expansion.
    const std::int64_t sx = std::max(scaleX, 1);
    const std::int64_t sy = std::max(scaleY, 1);
    if (!buffer || std::int64_t(x) >= bytesPerLine || std::int64_t(y) >= imageHeight
        || std::int64_t(x) + cellWidth * sx <= 0 || std::int64_t(y) + cellHeight * sy <= 0)
        return;

    unsigned char cell[32 * 32];
    const unsigned char ground = static_cast<unsigned char>(~ink);
    const unsigned char *bits = table->data + std::size_t(index) * std::size_t(bytesPerChar);
    const int count = cellWidth * cellHeight;
    for (int i = 0; i < count; ++i)
        cell[i] = ((bits[i >> 3] >> (7 - (i & 7))) & 1) ? ink : ground;
    if (bold)
        ZIKUUtils_EmboldenCell(cell, cellWidth, cellHeight, ink);
    ZIKUUtils_CopyCellToGrayImage(cell, cellWidth, cellHeight, int(sx), int(sy), buffer,
                                  bytesPerLine, imageHeight, x, y);
}

void ZIKUUtils_DrawUnderlineToGrayImage(unsigned char *buffer, int bytesPerLine, int imageHeight,
                                        int x, int y, int length, int thickness,
                                        unsigned char value)
{
    if (!buffer || bytesPerLine <= 0 || imageHeight <= 0 || length <= 0 || thickness <= 0)
        return;
    const std::int64_t x0 = std::max<std::int64_t>(x, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(x) + length, bytesPerLine);
    const std::int64_t y0 = std::max<std::int64_t>(y, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(y) + thickness, imageHeight);
    if (x0 >= x1)
        return;
    for (std::int64_t yy = y0; yy < y1; ++yy)
        std::memset(buffer + yy * bytesPerLine + x0, value, std::size_t(x1 - x0));
}
