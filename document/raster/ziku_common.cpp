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

namespace {

// Writes one cell row into a buffer row, each byte repeated sx times, clipped to the row.
inline void copyRowScaled(const unsigned char *src, int width, std::int64_t sx, unsigned char *dst, std::int64_t left,
                          std::int64_t x0, std::int64_t x1)
{
    if (sx == 1) {
        // Rows are short (a glyph cell); fixed-size copies stay inline, the last one overlapping.
        const std::int64_t n = x1 - x0;
        const unsigned char *from = src + (x0 - left);
        unsigned char *to = dst + x0;
        if (n >= 8) {
            for (std::int64_t i = 0; i + 8 < n; i += 8)
                std::memcpy(to + i, from + i, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else {
            for (std::int64_t i = 0; i < n; ++i)
                to[i] = from[i];
        }
        return;
    }
    std::int64_t xx = x0;
    for (int c = int((x0 - left) / sx); c < width && xx < x1; ++c) {
        const std::int64_t runEnd = std::min(left + (c + 1) * sx, x1);
        std::memset(dst + xx, src[c], std::size_t(runEnd - xx));
        xx = runEnd;
    }
}

// Clipped placement of a width x height cell scaled by sx, sy at (x, y).
struct CellClip {
    std::int64_t left, top, x0, x1, y0, y1;
};

bool clipCell(int width, int height, std::int64_t sx, std::int64_t sy, int bytesPerLine, int imageHeight, int x, int y,
              CellClip *clip)
{
    clip->left = x;
    clip->top = y;
    const std::int64_t right = clip->left + width * sx;  // exclusive
    const std::int64_t bottom = clip->top + height * sy; // exclusive
    clip->x0 = std::max<std::int64_t>(clip->left, 0);
    clip->x1 = std::min<std::int64_t>(right, bytesPerLine);
    clip->y0 = std::max<std::int64_t>(clip->top, 0);
    clip->y1 = std::min<std::int64_t>(bottom, imageHeight);
    return clip->x0 < clip->x1 && clip->y0 < clip->y1;
}

// For every byte of glyph bits, eight bytes of 0xFF (set bit) or 0x00, first bit first.
struct BitSpread {
    std::uint64_t lanes[256];
};

constexpr BitSpread makeBitSpread()
{
    BitSpread s{};
    for (int b = 0; b < 256; ++b) {
        std::uint64_t v = 0;
        for (int j = 0; j < 8; ++j)
            if ((b >> (7 - j)) & 1)
                v |= std::uint64_t(0xFF) << (8 * j);
        s.lanes[b] = v;
    }
    return s;
}

constexpr BitSpread kBitSpread = makeBitSpread();

// Expands `width` (at most 32) glyph bits starting at bit `bit` of `bits` into ink and ground
// bytes. `row` must have room for width rounded up to 8.
inline void expandRow(const unsigned char *bits, std::uint64_t bit, int width, unsigned char ink, unsigned char *row)
{
    const unsigned char *p = bits + (bit >> 3);
    const int skip = int(bit & 7);
    const int count = (skip + width + 7) / 8; // bytes that hold the row, at most 5
    std::uint64_t v = 0;
    for (int k = 0; k < count; ++k)
        v = (v << 8) | p[k];
    v <<= 64 - 8 * count + skip; // first bit of the row at the top
    const unsigned char ground = static_cast<unsigned char>(~ink);
    const std::uint64_t groundLanes = 0x0101010101010101ull * ground;
    const std::uint64_t diffLanes = 0x0101010101010101ull * static_cast<unsigned char>(ink ^ ground);
    for (int j = 0; j < width; j += 8) {
        const std::uint64_t lanes = groundLanes ^ (kBitSpread.lanes[v >> 56] & diffLanes);
        std::memcpy(row + j, &lanes, 8);
        v <<= 8;
    }
}

} // namespace

void ZIKUUtils_CopyCellToGrayImage(const unsigned char *cell, int width, int height, int scaleX, int scaleY,
                                   unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y)
{
    if (!cell || !buffer || width <= 0 || height <= 0 || bytesPerLine <= 0 || imageHeight <= 0)
        return;
    const std::int64_t sx = std::max(scaleX, 1);
    const std::int64_t sy = std::max(scaleY, 1);
    CellClip clip;
    if (!clipCell(width, height, sx, sy, bytesPerLine, imageHeight, x, y, &clip))
        return;
    for (std::int64_t yy = clip.y0; yy < clip.y1; ++yy)
        copyRowScaled(cell + ((yy - clip.top) / sy) * width, width, sx, buffer + yy * bytesPerLine, clip.left, clip.x0,
                      clip.x1);
}

void FillCharToGrayImage(int index, int cellWidth, int cellHeight, bool bold, int scaleX, int scaleY, unsigned char ink,
                         unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y)
{
    // A cell that is only measured, or lies off the image, draws nothing and reports nothing: a
    // long text would otherwise print a line for every character.
    if (!buffer)
        return;
    const ZIKUGlyphTable *table = ZIKUUtils_GetGlyphTable(cellWidth, cellHeight);
    if (!table) {
        std::printf("FillChar invalid font char_width:%d char_height:%d\r\n", cellWidth, cellHeight);
        return;
    }
    const int bytesPerChar = cellWidth * cellHeight / 8;
    if (index < 0
        || std::uint64_t(index) * std::uint64_t(bytesPerChar) + std::uint64_t(bytesPerChar)
               > std::uint64_t(table->size)) {
        std::printf("FillChar index out of range font_len:%d idx:%d bytesperchar:%d", int(table->size), index,
                    bytesPerChar);
        return;
    }
    const std::int64_t sx = std::max(scaleX, 1);
    const std::int64_t sy = std::max(scaleY, 1);
    CellClip clip;
    if (!buffer || bytesPerLine <= 0 || imageHeight <= 0
        || !clipCell(cellWidth, cellHeight, sx, sy, bytesPerLine, imageHeight, x, y, &clip))
        return; // wholly outside: nothing to change

    // Row by row: expand the bits, embolden, then write the row scaleY times.
    unsigned char row[32 + 8];
    const std::uint64_t first = std::uint64_t(index) * std::uint64_t(cellWidth * cellHeight);
    const int rowFrom = int((clip.y0 - clip.top) / sy);
    const int rowTo = int((clip.y1 - 1 - clip.top) / sy);
    for (int r = rowFrom; r <= rowTo; ++r) {
        expandRow(table->data, first + std::uint64_t(r) * std::uint64_t(cellWidth), cellWidth, ink, row);
        if (bold)
            ZIKUUtils_EmboldenCell(row, cellWidth, 1, ink);
        const std::int64_t yFrom = std::max(clip.top + r * sy, clip.y0);
        const std::int64_t yTo = std::min(clip.top + (r + 1) * sy, clip.y1);
        for (std::int64_t yy = yFrom; yy < yTo; ++yy)
            copyRowScaled(row, cellWidth, sx, buffer + yy * bytesPerLine, clip.left, clip.x0, clip.x1);
    }
}

void ZIKUUtils_DrawUnderlineToGrayImage(unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y,
                                        int length, int thickness, unsigned char value)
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
