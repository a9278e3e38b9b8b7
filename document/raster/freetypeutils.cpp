#include "document/raster/freetypeutils.h"

#include "document/dscaps.h"
#include "document/raster/ziku_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

struct RenderedCell
{
    bool loaded = false;            // the glyph loaded: the cell counts
    bool drawn = false;             // there are dots to draw (false for a space)
    int width = 0;                  // advance, in pixels
    std::vector<unsigned char> dots; // width x line height, 1 ink, 0 ground
};

int clampPixelSize(int size)
{
    return DSCaps::clamp(size, kFTUtilsMinPixelSize, kFTUtilsMaxPixelSize);
}

FT_F26Dot6 pointSize26Dot6(double points)
{
    const double p = DSCaps::clampFinite(points, kFTUtilsMinPixelSize, kFTUtilsMaxPixelSize,
                                         kFTUtilsMinPixelSize);
    return FT_F26Dot6(std::lround(p * 64.0));
}

// FreeType library and memory face that release themselves.
class FaceHandle
{
public:
    FaceHandle(const unsigned char *font, long fontSize)
    {
        if (!font || fontSize <= 0)
            return;
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            return;
        }
        if (FT_New_Memory_Face(library, font, FT_Long(fontSize), 0, &face) != 0)
            face = nullptr;
    }
    explicit FaceHandle(const char *path, int faceIndex = 0)
    {
        if (!path || FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            return;
        }
        if (FT_New_Face(library, path, faceIndex, &face) != 0)
            face = nullptr;
    }
    ~FaceHandle()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
    FaceHandle(const FaceHandle &) = delete;
    FaceHandle &operator=(const FaceHandle &) = delete;

    // Sizes the face, each side within the renderer's pixel range; false without a face or when
    // FreeType refuses the size.
    bool setPixelSize(int pixelWidth, int pixelHeight)
    {
        return face
            && FT_Set_Pixel_Sizes(face, FT_UInt(clampPixelSize(pixelWidth)), FT_UInt(clampPixelSize(pixelHeight))) == 0;
    }
    bool setPointSize(double pointWidth, double pointHeight, unsigned int horzResolution, unsigned int vertResolution)
    {
        return face
            && FT_Set_Char_Size(face, pointSize26Dot6(pointWidth), pointSize26Dot6(pointHeight), horzResolution,
                                vertResolution) == 0;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// A character the font has no glyph for counts as not loading: it takes no width and draws
// nothing, instead of showing the font's .notdef box.
bool loadChar(FT_Face face, unsigned int code)
{
    const FT_UInt index = FT_Get_Char_Index(face, code);
    return index != 0 && FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0;
}

int stringWidth(FT_Face face, const wchar_t *text, bool *anyLoaded)
{
    long total = 0;
    for (const wchar_t *p = text; p && *p; ++p)
        if (loadChar(face, unsigned(*p))) {
            total += face->glyph->advance.x >> 6;
            if (anyLoaded)
                *anyLoaded = true;
        }
    return int(DSCaps::clamp<long>(total, 0, 0x7FFFFFFF));
}

int lineHeightOf(FT_Face face)
{
    return int((face->size->metrics.ascender >> 6) - (face->size->metrics.descender >> 6));
}

} // namespace

struct FTUtilsFace
{
    FaceHandle handle;
    int ascender = 0;
    int descender = 0;
    std::unordered_map<unsigned int, int> advances; // -1: does not load
    std::unordered_map<unsigned int, RenderedCell> cells[2]; // plain, bold
    std::vector<unsigned char> scratch;

    FTUtilsFace(const unsigned char *font, long fontSize) : handle(font, fontSize) {}
};

FTUtilsFace *FTUtils_OpenFace(const unsigned char *font, long fontSize, int pixelWidth,
                              int pixelHeight)
{
    auto f = std::make_unique<FTUtilsFace>(font, fontSize);
    if (!f->handle.setPixelSize(pixelWidth, pixelHeight))
        return nullptr;
    f->ascender = int(f->handle.face->size->metrics.ascender >> 6);
    f->descender = int(f->handle.face->size->metrics.descender >> 6);
    return f.release();
}

void FTUtils_CloseFace(FTUtilsFace *face)
{
    std::unique_ptr<FTUtilsFace> owned(face);
}

int FTUtils_GetFaceAscender(const FTUtilsFace *face)
{
    return face ? face->ascender : 0;
}

int FTUtils_GetFaceDescender(const FTUtilsFace *face)
{
    return face ? face->descender : 0;
}

int FTUtils_GetFaceLineHeight(const FTUtilsFace *face)
{
    return face ? face->ascender - face->descender : 0;
}

bool FTUtils_GetFaceCharAdvance(FTUtilsFace *face, unsigned int code, int *advance)
{
    *advance = 0;
    if (!face)
        return false;
    auto it = face->advances.find(code);
    if (it == face->advances.end()) {
        const int a = loadChar(face->handle.face, code)
                          ? int(face->handle.face->glyph->advance.x >> 6)
                          : -1;
        it = face->advances.emplace(code, a).first;
    }
    if (it->second < 0)
        return false;
    *advance = it->second;
    return true;
}

namespace {

const RenderedCell &renderCell(FTUtilsFace *f, unsigned int code, bool bold)
{
    auto &cache = f->cells[bold ? 1 : 0];
    auto it = cache.find(code);
    if (it != cache.end())
        return it->second;
    RenderedCell cell;
    FT_Face face = f->handle.face;
    if (loadChar(face, code)) {
        cell.loaded = true;
        cell.width = std::max(0, int(face->glyph->advance.x >> 6));
        const int height = f->ascender - f->descender;
        const FT_Bitmap &bm = face->glyph->bitmap;
        // An empty outline (a space) has nothing to draw; FreeType would still hand back a
        // blank 1 x 1 bitmap for it.
        const bool empty = face->glyph->format == FT_GLYPH_FORMAT_OUTLINE
                           && face->glyph->outline.n_points == 0;
        if (!empty && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0 && bm.width > 0
            && bm.rows > 0
            && bm.pixel_mode == FT_PIXEL_MODE_MONO && cell.width > 0 && height > 0) {
            cell.drawn = true;
            cell.dots.assign(std::size_t(cell.width) * std::size_t(height), 0);
            const int left = std::max(face->glyph->bitmap_left, 0);
            const int top = std::max(f->ascender - face->glyph->bitmap_top, 0);
            for (int r = 0; r < int(bm.rows) && top + r < height; ++r) {
                const unsigned char *src = bm.buffer + std::ptrdiff_t(r) * bm.pitch;
                unsigned char *dst = cell.dots.data() + std::size_t(top + r) * cell.width;
                for (int c = 0; c < int(bm.width) && left + c < cell.width; ++c)
                    if ((src[c >> 3] >> (7 - (c & 7))) & 1)
                        dst[left + c] = 1;
            }
            if (bold)
                ZIKUUtils_EmboldenCell(cell.dots.data(), cell.width, height, 1);
        }
    }
    // The advance cache learns from the draw as well.
    f->advances.emplace(code, cell.loaded ? cell.width : -1);
    return cache.emplace(code, std::move(cell)).first->second;
}

} // namespace

void FTUtils_DrawFaceCharToGrayImage(FTUtilsFace *face, unsigned int code, bool bold,
                                     int scaleX, int scaleY, unsigned char ink,
                                     unsigned char *buffer, int bytesPerLine, int imageHeight,
                                     int x, int y, int *cellWidth, int *cellHeight)
{
    const int sx = std::max(scaleX, 1);
    const int sy = std::max(scaleY, 1);
    if (!face) {
        if (cellWidth)
            *cellWidth = 0;
        if (cellHeight)
            *cellHeight = 0;
        return;
    }
    const int height = FTUtils_GetFaceLineHeight(face);
    const RenderedCell &cell = renderCell(face, code, bold);
    if (cellWidth)
        *cellWidth = cell.loaded ? cell.width * sx : 0;
    if (cellHeight)
        *cellHeight = height * sy;
    if (!cell.drawn || !buffer)
        return;
    // Skip cells wholly outside the buffer: they would change nothing.
    const std::int64_t right = std::int64_t(x) + std::int64_t(cell.width) * sx;
    const std::int64_t bottom = std::int64_t(y) + std::int64_t(height) * sy;
    if (x >= bytesPerLine || y >= imageHeight || right <= 0 || bottom <= 0)
        return;
    const unsigned char ground = static_cast<unsigned char>(~ink);
    face->scratch.resize(cell.dots.size());
    for (std::size_t i = 0; i < cell.dots.size(); ++i)
        face->scratch[i] = cell.dots[i] ? ink : ground;
    ZIKUUtils_CopyCellToGrayImage(face->scratch.data(), cell.width, height, sx, sy, buffer,
                                  bytesPerLine, imageHeight, x, y);
}

int FTUtils_GetFontRealHeightPXByPixelSize(const unsigned char *font, long fontSize,
                                           int pixelWidth, int pixelHeight)
{
    FaceHandle h(font, fontSize);
    if (!h.setPixelSize(pixelWidth, pixelHeight))
        return 0;
    return lineHeightOf(h.face);
}

int FTUtils_GetFontRealHeightPXByPointSize(const unsigned char *font, long fontSize,
                                           double pointWidth, double pointHeight,
                                           unsigned int horzResolution,
                                           unsigned int vertResolution)
{
    FaceHandle h(font, fontSize);
    if (!h.setPointSize(pointWidth, pointHeight, horzResolution, vertResolution))
        return 0;
    return lineHeightOf(h.face);
}

int FTUtils_GetFontStringWidthPXByPixelSize(const unsigned char *font, long fontSize,
                                            int pixelWidth, int pixelHeight, const wchar_t *text)
{
    FaceHandle h(font, fontSize);
    if (!h.setPixelSize(pixelWidth, pixelHeight))
        return 0;
    return stringWidth(h.face, text, nullptr);
}

int FTUtils_GetFontStringWidthPXByPointSize(const unsigned char *font, long fontSize,
                                            double pointWidth, double pointHeight,
                                            unsigned int horzResolution,
                                            unsigned int vertResolution, const wchar_t *text)
{
    FaceHandle h(font, fontSize);
    if (!h.setPointSize(pointWidth, pointHeight, horzResolution, vertResolution))
        return 0;
    return stringWidth(h.face, text, nullptr);
}

int FTUtils_GetFontCharWidthPXByPixelSize(const unsigned char *font, long fontSize,
                                          int pixelWidth, int pixelHeight, unsigned int code)
{
    FTUtilsFaceHolder f(font, fontSize, pixelWidth, pixelHeight);
    int advance = 0;
    FTUtils_GetFaceCharAdvance(f.get(), code, &advance);
    return advance;
}

bool FTUtils_GetStringMetricsPixel(const unsigned char *font, long fontSize, int pixelWidth,
                                   int pixelHeight, const wchar_t *text, int *width,
                                   int *ascender, int *descender)
{
    FaceHandle h(font, fontSize);
    if (!h.setPixelSize(pixelWidth, pixelHeight))
        return false;
    bool anyLoaded = false;
    const int w = stringWidth(h.face, text, &anyLoaded);
    if (!anyLoaded)
        return false;
    if (width)
        *width = w;
    if (ascender)
        *ascender = int(h.face->size->metrics.ascender >> 6);
    if (descender)
        *descender = int(h.face->size->metrics.descender >> 6);
    return true;
}

void FTUtils_DrawCharToGrayImageByPixelSize(const unsigned char *font, long fontSize,
                                            int pixelWidth, int pixelHeight, unsigned int code,
                                            bool bold, int scaleX, int scaleY, unsigned char ink,
                                            unsigned char *buffer, int bytesPerLine,
                                            int imageHeight, int x, int y, int *cellWidth,
                                            int *cellHeight)
{
    FTUtilsFaceHolder f(font, fontSize, pixelWidth, pixelHeight);
    FTUtils_DrawFaceCharToGrayImage(f.get(), code, bold, scaleX, scaleY, ink, buffer,
                                    bytesPerLine, imageHeight, x, y, cellWidth, cellHeight);
}

void FTUtils_DrawUnderlineToGrayImage(unsigned char *buffer, int bytesPerLine, int imageHeight,
                                      int x, int y, int length, int thickness,
                                      unsigned char value)
{
    ZIKUUtils_DrawUnderlineToGrayImage(buffer, bytesPerLine, imageHeight, x, y, length,
                                       thickness, value);
}

void FTUtils_PrintBitmapFontSize(const char *path)
{
    FaceHandle first(path, 0);
    if (!first.face)
        return;
    const FT_Long faces = first.face->num_faces;
    for (FT_Long i = 0; i < faces; ++i) {
        FaceHandle h(path, int(i));
        if (!h.face)
            continue;
        for (int s = 0; s < h.face->num_fixed_sizes; ++s)
            std::printf("face_index:%d strike_index:%d width:%d height:%d\r\n", int(i), s,
                        int(h.face->available_sizes[s].width),
                        int(h.face->available_sizes[s].height));
    }
}

namespace {

void printCharInfo(FT_Face face, unsigned int firstCode, unsigned int endCode)
{
    for (unsigned int code = firstCode; code < endCode; ++code) {
        if (!loadChar(face, code) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        std::printf("0x%04X %d,%d\r\n", code, int(face->glyph->bitmap.width),
                    int(face->glyph->bitmap.rows));
    }
}

} // namespace

void FTUtils_PrintBitmapFontCharInfo(const char *path, int faceIndex, int strikeIndex,
                                     unsigned int firstCode, unsigned int endCode)
{
    FaceHandle h(path, faceIndex);
    if (!h.face || strikeIndex < 0 || strikeIndex >= h.face->num_fixed_sizes
        || FT_Select_Size(h.face, strikeIndex) != 0)
        return;
    printCharInfo(h.face, firstCode, endCode);
}

void FTUtils_PrintOutlineFontCharInfo(const char *path, int pixelWidth, int pixelHeight,
                                      unsigned int firstCode, unsigned int endCode)
{
    FaceHandle h(path, 0);
    if (!h.setPixelSize(pixelWidth, pixelHeight))
        return;
    printCharInfo(h.face, firstCode, endCode);
}
