#ifndef ZIKUGEN_GLYPHCELL_H
#define ZIKUGEN_GLYPHCELL_H

#include <cstdint>
#include <vector>

namespace ZikuGen {

// One glyph cell, one byte per dot (1 ink, 0 ground), rows top to bottom.
struct GlyphCell {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> dots;

    GlyphCell(int w, int h) : width(w), height(h), dots(std::size_t(w) * std::size_t(h), 0) {}
    void set(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            dots[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 1;
    }
};

// A glyph table: cells packed as width x height bits each, most significant bit first, rows
// without padding, glyph after glyph.
class GlyphTable
{
public:
    GlyphTable(int cellWidth, int cellHeight, std::size_t bytes) : w(cellWidth), h(cellHeight), data(bytes, 0) {}

    // False when the glyph would not lie wholly inside the table.
    bool put(int index, const GlyphCell &cell);
    const std::vector<std::uint8_t> &bytes() const { return data; }

private:
    int w;
    int h;
    std::vector<std::uint8_t> data;
};

} // namespace ZikuGen

#endif
