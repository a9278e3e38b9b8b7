#ifndef ZIKUGEN_UNIFONTSOURCE_H
#define ZIKUGEN_UNIFONTSOURCE_H

// GNU Unifont glyphs of the Basic Multilingual Plane, read from unifont.hex ("XXXX:" followed
// by 32 hex digits for an 8 x 16 glyph or 64 for a 16 x 16 glyph).

#include "glyphcell.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ZikuGen {

class UnifontSource
{
public:
    bool load(const std::string &path, std::string *error);

    // Draws the glyph of a code point into the cell, centred across it; false when Unifont has
    // no glyph for it.
    bool draw(std::uint32_t code, GlyphCell *cell) const;

private:
    struct Glyph {
        std::uint8_t width = 0; // 0: none
        std::array<std::uint16_t, 16> rows{};
    };
    std::vector<Glyph> glyphs = std::vector<Glyph>(0x10000);
};

} // namespace ZikuGen

#endif
