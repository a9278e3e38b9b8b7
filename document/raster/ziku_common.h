#ifndef ZIKU_COMMON_H
#define ZIKU_COMMON_H

// Glyph tables of the built-in bitmap fonts and the drawing of their glyphs into 8-bit buffers.
// A glyph is a run of width x height bits, most significant bit first, row after row without
// padding; a set bit is ink. A buffer byte is one dot; what counts as ink is the caller's value,
// the ground of a cell is its bitwise complement.

#include <cstddef>

extern "C" {
extern const unsigned char font_8x16_data[];
extern const unsigned char font_8x16_data_end[];
extern const unsigned char font_10x20_data[];
extern const unsigned char font_10x20_data_end[];
extern const unsigned char font_12x24_data[];
extern const unsigned char font_12x24_data_end[];
extern const unsigned char font_14x28_data[];
extern const unsigned char font_14x28_data_end[];
extern const unsigned char font_16x32_data[];
extern const unsigned char font_16x32_data_end[];
extern const unsigned char font_16x16_data[];
extern const unsigned char font_16x16_data_end[];
extern const unsigned char font_20x20_data[];
extern const unsigned char font_20x20_data_end[];
extern const unsigned char font_24x24_data[];
extern const unsigned char font_24x24_data_end[];
extern const unsigned char font_28x28_data[];
extern const unsigned char font_28x28_data_end[];
extern const unsigned char font_32x32_data[];
extern const unsigned char font_32x32_data_end[];
}

struct ZIKUGlyphTable {
    int cellWidth;
    int cellHeight;
    const unsigned char *data;
    std::size_t size; // bytes
};

// The table of a cell size (8 x 16, 10 x 20, 12 x 24, 14 x 28, 16 x 32, 16 x 16, 20 x 20,
// 24 x 24, 28 x 28, 32 x 32); null for any other.
const ZIKUGlyphTable *ZIKUUtils_GetGlyphTable(int cellWidth, int cellHeight);

// Draws glyph `index` of the table of that cell size with its top-left corner at (x, y), each
// dot repeated scaleX times across and scaleY times down. Ground dots of the cell are written
// too; nothing is written outside the buffer of bytesPerLine x imageHeight.
void FillCharToGrayImage(int index, int cellWidth, int cellHeight, bool bold, int scaleX, int scaleY, unsigned char ink,
                         unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y);

// Sets the dots from x to x + length - 1 in the rows y to y + thickness - 1 to value, clipped
// to the buffer on all four sides.
void ZIKUUtils_DrawUnderlineToGrayImage(unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y,
                                        int length, int thickness, unsigned char value);

// Widens every stroke of a width x height cell by one dot to the right (cells wider than 3
// only); the two rightmost columns never spread.
void ZIKUUtils_EmboldenCell(unsigned char *cell, int width, int height, unsigned char ink);

// Copies a width x height cell into the buffer at (x, y), each byte repeated scaleX times across
// and each row scaleY times down, clipped to the buffer.
void ZIKUUtils_CopyCellToGrayImage(const unsigned char *cell, int width, int height, int scaleX, int scaleY,
                                   unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y);

#endif
