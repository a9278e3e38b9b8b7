#ifndef ZIKUGEN_OUTLINESOURCE_H
#define ZIKUGEN_OUTLINESOURCE_H

// Glyphs rendered monochrome from an outline font (face 0) with FreeType's auto-hinter, which
// gives cleaner strokes at these small sizes than the font's own instructions.

#include "glyphcell.h"

#include <cstdint>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace ZikuGen {

class OutlineSource
{
public:
    OutlineSource() = default;
    ~OutlineSource();
    OutlineSource(const OutlineSource &) = delete;
    OutlineSource &operator=(const OutlineSource &) = delete;

    bool open(const std::string &path, std::string *error);

    // A full-width glyph in a size x size cell: the ideographic em box fills the cell.
    bool drawFull(std::uint32_t code, int size, GlyphCell *cell);
    // A half-width glyph in a (size / 2) x size cell: narrowed until its advance fits the cell.
    bool drawHalf(std::uint32_t code, int size, GlyphCell *cell);

private:
    bool render(std::uint32_t code, int pixelWidth, int pixelHeight, int baseline, int cellLeft, bool centreOnAdvance,
                GlyphCell *cell);

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

} // namespace ZikuGen

#endif
