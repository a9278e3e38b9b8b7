#include "outlinesource.h"

#include <algorithm>
#include <cmath>

namespace ZikuGen {

OutlineSource::~OutlineSource()
{
    if (face)
        FT_Done_Face(face);
    if (library)
        FT_Done_FreeType(library);
}

bool OutlineSource::open(const std::string &path, std::string *error)
{
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        *error = "cannot start FreeType";
        return false;
    }
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        face = nullptr;
        *error = "cannot open " + path;
        return false;
    }
    return true;
}

bool OutlineSource::render(std::uint32_t code, int pixelWidth, int pixelHeight, int baseline, int cellLeft,
                           bool centreOnAdvance, GlyphCell *cell)
{
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (glyph == 0)
        return false;
    if (FT_Set_Pixel_Sizes(face, FT_UInt(pixelWidth), FT_UInt(pixelHeight)) != 0)
        return false;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT) != 0)
        return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap &bm = slot->bitmap;
    const int rows = int(bm.rows);
    const int width = int(bm.width);
    int left = cellLeft + slot->bitmap_left;
    if (centreOnAdvance)
        left = cellLeft + (cell->width - int(slot->advance.x >> 6)) / 2 + slot->bitmap_left;
    int top = baseline - slot->bitmap_top;
    // Keep a glyph that sticks out of the cell inside it when it is small enough to fit.
    if (rows <= cell->height) {
        if (top < 0)
            top = 0;
        if (top + rows > cell->height)
            top = cell->height - rows;
    }
    if (width <= cell->width) {
        if (left < 0)
            left = 0;
        if (left + width > cell->width)
            left = cell->width - width;
    }
    for (int r = 0; r < rows; ++r) {
        const unsigned char *src = bm.buffer + std::ptrdiff_t(r) * bm.pitch;
        for (int c = 0; c < width; ++c)
            if ((src[c >> 3] >> (7 - (c & 7))) & 1)
                cell->set(left + c, top + r);
    }
    return true;
}

bool OutlineSource::drawFull(std::uint32_t code, int size, GlyphCell *cell)
{
    // The ideographs of this font span about 0.10 em below the baseline to 0.81 em above it;
    // this baseline centres that span in the cell.
    const int baseline = size - int(std::lround(size * 0.14));
    return render(code, size, size, baseline, 0, true, cell);
}

bool OutlineSource::drawHalf(std::uint32_t code, int size, GlyphCell *cell)
{
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0)
        return false;
    // Latin capitals reach about 0.72 em, descenders 0.24 em: put the baseline at 0.76 of the cell.
    const long advanceUnits = std::max<long>(face->glyph->metrics.horiAdvance, 1);
    const int half = size / 2;
    // Narrow the glyph so that its advance fits the half-width cell, and never wider than 0.85.
    int pixelWidth = int(std::lround(size * 0.85));
    const int fitting = int((long(half) * face->units_per_EM) / advanceUnits);
    pixelWidth = std::max(1, std::min(pixelWidth, fitting));
    const int baseline = int(std::lround(size * 0.76));
    return render(code, pixelWidth, size, baseline, 0, true, cell);
}

} // namespace ZikuGen
