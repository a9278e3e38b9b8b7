/*
 * Packs cells of one byte per dot into a table of single bits, refusing any that do not fit.
 */
#include "glyphcell.h"

namespace ZikuGen {

bool GlyphTable::put(int index, const GlyphCell &cell)
{
    const std::uint64_t bitsPerGlyph = std::uint64_t(w) * std::uint64_t(h);
    if (index < 0 || cell.width != w || cell.height != h
        || (std::uint64_t(index) + 1) * bitsPerGlyph > std::uint64_t(data.size()) * 8)
        return false;
    std::uint64_t bit = std::uint64_t(index) * bitsPerGlyph;
    for (std::uint8_t dot : cell.dots) {
        // Bits are only ever set, so a second put at one index merges both glyphs.
        if (dot)
            data[bit >> 3] |= std::uint8_t(0x80u >> (bit & 7));
        ++bit;
    }
    return true;
}

} // namespace ZikuGen
