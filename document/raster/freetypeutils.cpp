/*
 * Measures and draws the glyphs of a font through FreeType, as cells of one byte a dot. An
 * FTUtilsFace fixes a font and a pixel size; a lookup tries the face's own maps, then for a shared
 * face the process-wide GlyphCache, and only then FreeType, and stores the result on the way back.
 * The other measuring functions work on a font opened for the single call. Font bytes in memory
 * are not copied, so they must stay in place while a face uses them.
 */
#include "document/raster/freetypeutils.h"

#include "document/dscaps.h"
#include "document/raster/ziku_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// A glyph drawn once at scale 1. The dots are plain 0 and 1, so one cell serves every ink value
// and scale.
struct RenderedCell {
    bool loaded = false;             // the glyph loaded: the cell counts
    bool drawn = false;              // there are dots to draw (false for a space)
    int width = 0;                   // advance, in pixels
    std::vector<unsigned char> dots; // width x line height, 1 ink, 0 ground
};

int clampPixelSize(int size)
{
    return DSCaps::clamp(size, kFTUtilsMinPixelSize, kFTUtilsMaxPixelSize);
}

// FreeType takes character sizes in 26.6 fixed point, 64 units to the point: 10.5 points become
// 672.
FT_F26Dot6 pointSize26Dot6(double points)
{
    const double p = DSCaps::clampFinite(points, kFTUtilsMinPixelSize, kFTUtilsMaxPixelSize, kFTUtilsMinPixelSize);
    return FT_F26Dot6(std::lround(p * 64.0));
}

// FreeType library and memory face that release themselves.
class FaceHandle
{
public:
    FaceHandle() = default;
    FaceHandle(const unsigned char *font, long fontSize) { open(font, fontSize); }
    explicit FaceHandle(const char *path, int faceIndex = 0)
    {
        if (!path || FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            return;
        }
        // Handles that failed to open are set to null, because close() releases whatever is not
        // null.
        if (FT_New_Face(library, path, faceIndex, &face) != 0)
            face = nullptr;
    }
    ~FaceHandle() { close(); }

    // Leaves face null when the font can't be opened, and library null as well when FreeType
    // can't start.
    void open(const unsigned char *font, long fontSize)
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
    // The face goes before its library, since FT_Done_FreeType also frees the faces that belong to
    // it. Nulling both lets the destructor run after an explicit close without releasing anything
    // twice.
    void close()
    {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
        face = nullptr;
        library = nullptr;
    }
    FaceHandle(const FaceHandle &) = delete;
    FaceHandle &operator=(const FaceHandle &) = delete;

    // Sizes the face, each side within the renderer's pixel range; false without a face or when
    // FreeType refuses the size.
    bool setPixelSize(int pixelWidth, int pixelHeight)
    {
        return face
               && FT_Set_Pixel_Sizes(face, FT_UInt(clampPixelSize(pixelWidth)), FT_UInt(clampPixelSize(pixelHeight)))
                      == 0;
    }
    // The resolutions turn points into pixels at 72 points to the inch: 12 points at 300 dpi make
    // 50 pixels.
    bool setPointSize(double pointWidth, double pointHeight, unsigned int horzResolution, unsigned int vertResolution)
    {
        return face
               && FT_Set_Char_Size(face, pointSize26Dot6(pointWidth), pointSize26Dot6(pointHeight), horzResolution,
                                   vertResolution)
                      == 0;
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

// Adds up the advances without kerning, up to the terminating zero; null text has width 0.
// anyLoaded is only ever set to true, so the caller must start it at false.
int stringWidth(FT_Face face, const wchar_t *text, bool *anyLoaded)
{
    long total = 0;
    for (const wchar_t *p = text; p && *p; ++p)
        if (loadChar(face, unsigned(*p))) {
            // Each advance is cut to whole pixels before it is added, as in the cells that are
            // drawn: 672 units (10.5 pixels) count as 10.
            total += face->glyph->advance.x >> 6;
            if (anyLoaded)
                *anyLoaded = true;
        }
    return int(DSCaps::clamp<long>(total, 0, 0x7FFFFFFF));
}

// FreeType's descender is normally negative, so subtracting it adds the part below the baseline:
// 1216 and -320 units give 19 + 5 = 24 pixels. The face must have been sized first.
int lineHeightOf(FT_Face face)
{
    return int((face->size->metrics.ascender >> 6) - (face->size->metrics.descender >> 6));
}

} // namespace

namespace {

using CellPointer = std::shared_ptr<const RenderedCell>;

// A glyph of one font at one pixel size: its code point and weight.
std::uint64_t glyphKey(unsigned int code, bool bold)
{
    // Widened before the shift, so that no bit of the code is lost. Code 0x41 gives 0x82, and 0x83
    // in bold.
    return std::uint64_t(code) << 1 | (bold ? 1u : 0u);
}

// The font and pixel size a shared face stands for.
struct SizeKey {
    // Compared by address, not by content. The bytes at an address must therefore stay the same
    // for as long as the cache may hold entries for it, even after the faces are closed.
    const unsigned char *font;
    long fontSize;
    int pixelWidth;
    int pixelHeight;

    bool operator==(const SizeKey &o) const
    {
        return font == o.font && fontSize == o.fontSize && pixelWidth == o.pixelWidth && pixelHeight == o.pixelHeight;
    }
};

struct SizeKeyHash {
    std::size_t operator()(const SizeKey &k) const
    {
        std::size_t h = std::hash<const void *>()(k.font);
        // Multiplying before each exclusive or makes the order count, so that swapping width and
        // height normally changes the hash.
        for (const long v : {k.fontSize, long(k.pixelWidth), long(k.pixelHeight)})
            h = h * 1000003u ^ std::hash<long>()(v);
        return h;
    }
};

// What every text drawn in the built-in font at the same size would otherwise open FreeType and
// render again: the size's metrics, advances and cells, for all faces opened with
// FTUtils_OpenSharedFace and from every thread. It holds at most kBudgetBytes (dots and a fixed
// cost an entry); when full it starts again empty, and cells that open faces still use live on
// with them. A cell too large to keep many of is not kept.
class GlyphCache
{
public:
    static constexpr std::size_t kBudgetBytes = kFTUtilsGlyphCacheBytes;
    // With this limit a single cell takes at most a sixteenth of the budget, so a few huge glyphs
    // can't keep emptying the cache of all the small ones.
    static constexpr std::size_t kLargestCellBytes = kBudgetBytes / 16;

    static GlyphCache &instance()
    {
        // A local static is built once, on first use, even when several threads arrive together.
        static GlyphCache cache;
        return cache;
    }

    bool metrics(const SizeKey &key, int *ascender, int *descender)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = sizes.find(key);
        if (it == sizes.end())
            return false;
        *ascender = it->second.ascender;
        *descender = it->second.descender;
        return true;
    }

    void addMetrics(const SizeKey &key, int ascender, int descender)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Room is made before sizeFor, which may charge for a new entry. Unlike knownSize this
        // carries on after emptying the cache, because storing the metrics is what makes a size
        // known. If another thread has added the size meanwhile, the entry is found and nothing
        // more is charged.
        if (bytes + kEntryBytes > kBudgetBytes) {
            sizes.clear();
            bytes = 0;
        }
        Size &size = sizeFor(key);
        size.ascender = ascender;
        size.descender = descender;
    }

    bool advance(const SizeKey &key, unsigned int code, int *advance)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto size = sizes.find(key);
        if (size == sizes.end())
            return false;
        const auto it = size->second.advances.find(code);
        if (it == size->second.advances.end())
            return false;
        *advance = it->second;
        return true;
    }

    void addAdvance(const SizeKey &key, unsigned int code, int advance)
    {
        std::lock_guard<std::mutex> lock(mutex);
        Size *size = knownSize(key, kEntryBytes);
        // Another thread may have stored the same code since this caller's lookup missed. emplace
        // then changes nothing, and charging only for a real insertion keeps bytes in step with
        // the maps.
        if (size && size->advances.emplace(code, advance).second)
            bytes += kEntryBytes;
    }

    CellPointer cell(const SizeKey &key, std::uint64_t glyph)
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto size = sizes.find(key);
        if (size == sizes.end())
            return nullptr;
        const auto it = size->second.cells.find(glyph);
        // The pointer is copied while the lock is held, so the caller's cell stays alive even if
        // another thread empties the cache right after.
        return it == size->second.cells.end() ? nullptr : it->second;
    }

    void addCell(const SizeKey &key, std::uint64_t glyph, const CellPointer &cell)
    {
        // A 24 x 24 cell costs 576 + 64 = 640 bytes; a space has no dots and costs just the 64.
        const std::size_t cost = kEntryBytes + cell->dots.size();
        if (cost > kLargestCellBytes)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        Size *size = knownSize(key, cost);
        if (size && size->cells.emplace(glyph, cell).second)
            bytes += cost;
    }

private:
    // Charged for each size, advance and cell, so that entries without dots count toward the
    // budget as well.
    static constexpr std::size_t kEntryBytes = 64;

    struct Size {
        int ascender = 0;
        int descender = 0;
        std::unordered_map<unsigned int, int> advances; // -1: does not load
        std::unordered_map<std::uint64_t, CellPointer> cells;
    };

    // Must be called with the mutex held and room already made. It doesn't lock by itself, because
    // std::mutex can't be locked twice by one thread.
    Size &sizeFor(const SizeKey &key)
    {
        auto it = sizes.find(key);
        if (it == sizes.end()) {
            it = sizes.emplace(key, Size()).first;
            bytes += kEntryBytes;
        }
        return it->second;
    }

    // The size's entry with room for cost more bytes; null when the size is not known (its
    // metrics come first, from the face that opened it) or the cache had to start again, which
    // drops the size's metrics too: the caller then keeps what it has to itself.
    Size *knownSize(const SizeKey &key, std::size_t cost)
    {
        // Runs under the caller's lock too. The pointer it returns is good only until that lock is
        // released, since another thread may then clear the map.
        const auto it = sizes.find(key);
        if (it == sizes.end())
            return nullptr;
        if (bytes + cost > kBudgetBytes) {
            sizes.clear();
            bytes = 0;
            return nullptr;
        }
        return &it->second;
    }

    // Guards sizes and bytes; each public method that reads or changes them holds it throughout.
    std::mutex mutex;
    std::unordered_map<SizeKey, Size, SizeKeyHash> sizes;
    // The running total of what the entries were charged. It has to go back to 0 wherever sizes is
    // cleared.
    std::size_t bytes = 0;
};

} // namespace

// An open font at one pixel size, with the advances and cells it has already used. These maps and
// the scratch buffer have no lock, so a face must not be used by two threads at once. Being shared
// concerns only the results it exchanges with GlyphCache.
struct FTUtilsFace {
    FaceHandle handle;
    const unsigned char *font;
    long fontSize;
    int pixelWidth;
    int pixelHeight;
    bool shared = false;
    // Set before the attempt and kept after a failure, so that a font that won't open is not tried
    // again for each character.
    bool freeTypeTried = false;
    int ascender = 0;
    int descender = 0;
    std::unordered_map<unsigned int, int> advances; // -1: does not load
    // Nothing is removed from this map while the face is open, which keeps the cells handed out by
    // renderCell valid until it closes.
    std::unordered_map<std::uint64_t, CellPointer> cells;
    // Kept between draws so that its memory is reused.
    std::vector<unsigned char> scratch;

    FTUtilsFace(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight)
        : font(font),
          fontSize(fontSize),
          pixelWidth(pixelWidth),
          pixelHeight(pixelHeight)
    {
    }

    SizeKey sizeKey() const { return {font, fontSize, pixelWidth, pixelHeight}; }

    // FreeType at the face's size, opened on first need: a shared face whose glyphs are all
    // in the cache never opens it.
    FT_Face freeType()
    {
        if (!freeTypeTried) {
            freeTypeTried = true;
            handle.open(font, fontSize);
            // A face that refuses the size is closed, so a non-null result from here is one whose
            // glyphs load at the right size.
            if (!handle.setPixelSize(pixelWidth, pixelHeight))
                handle.close();
        }
        return handle.face;
    }
};

namespace {

// Gives the caller a face to end with FTUtils_CloseFace, or null when the font can't be opened or
// sized. Until release() the unique_ptr frees it on the way out.
FTUtilsFace *openFace(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight, bool shared)
{
    auto f = std::make_unique<FTUtilsFace>(font, fontSize, pixelWidth, pixelHeight);
    f->shared = shared;
    // Metrics are stored only after FreeType has opened and sized this font, so finding them
    // stands for a successful open and FreeType can wait until a glyph is missing.
    if (shared && GlyphCache::instance().metrics(f->sizeKey(), &f->ascender, &f->descender))
        return f.release();
    FT_Face face = f->freeType();
    if (!face)
        return nullptr;
    f->ascender = int(face->size->metrics.ascender >> 6);
    f->descender = int(face->size->metrics.descender >> 6);
    // This has to come before any advance or cell of the size: knownSize turns away sizes whose
    // metrics are not stored.
    if (shared)
        GlyphCache::instance().addMetrics(f->sizeKey(), f->ascender, f->descender);
    return f.release();
}

} // namespace

FTUtilsFace *FTUtils_OpenFace(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight)
{
    return openFace(font, fontSize, pixelWidth, pixelHeight, false);
}

FTUtilsFace *FTUtils_OpenSharedFace(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight)
{
    // Clamped before the key is made, so that requests ending up at the same pixel size share one
    // cache entry.
    return openFace(font, fontSize, clampPixelSize(pixelWidth), clampPixelSize(pixelHeight), true);
}

void FTUtils_CloseFace(FTUtilsFace *face)
{
    // Deletes the face at the end of the scope; null is allowed. Cells that the cache or other
    // faces also hold survive it.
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

// A character that doesn't load is remembered as -1 and reported as false with an advance of 0, so
// a missing glyph is looked for only once per face.
bool FTUtils_GetFaceCharAdvance(FTUtilsFace *face, unsigned int code, int *advance)
{
    *advance = 0;
    if (!face)
        return false;
    auto it = face->advances.find(code);
    if (it == face->advances.end()) {
        int a = -1;
        if (!face->shared || !GlyphCache::instance().advance(face->sizeKey(), code, &a)) {
            FT_Face ft = face->freeType();
            a = ft && loadChar(ft, code) ? int(ft->glyph->advance.x >> 6) : -1;
            // Not stored when FreeType itself failed to open: the -1 would then tell all other
            // faces of this size that the font lacks the character.
            if (face->shared && ft)
                GlyphCache::instance().addAdvance(face->sizeKey(), code, a);
        }
        it = face->advances.emplace(code, a).first;
    }
    if (it->second < 0)
        return false;
    *advance = it->second;
    return true;
}

namespace {

// Draws the glyph at scale 1 into a cell as wide as its advance and as high as the line. A cell is
// returned even when the glyph doesn't load, with loaded false, so that failures can be remembered
// too.
CellPointer renderNewCell(FTUtilsFace *f, FT_Face face, unsigned int code, bool bold)
{
    auto cell = std::make_shared<RenderedCell>();
    if (face && loadChar(face, code)) {
        cell->loaded = true;
        cell->width = std::max(0, int(face->glyph->advance.x >> 6));
        const int height = f->ascender - f->descender;
        // A reference, not a copy: FT_Render_Glyph below fills in this same bitmap, and its size
        // is read only afterwards.
        const FT_Bitmap &bm = face->glyph->bitmap;
        // An empty outline (a space) has nothing to draw; FreeType would still hand back a
        // blank 1 x 1 bitmap for it.
        const bool empty = face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && face->glyph->outline.n_points == 0;
        if (!empty && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0 && bm.width > 0 && bm.rows > 0
            && bm.pixel_mode == FT_PIXEL_MODE_MONO && cell->width > 0 && height > 0) {
            cell->drawn = true;
            cell->dots.assign(std::size_t(cell->width) * std::size_t(height), 0);
            // A glyph reaching left of its origin is moved right to column 0 instead of losing its
            // edge. What then passes the right side of the cell is cut off by the loop below.
            const int left = std::max(face->glyph->bitmap_left, 0);
            // bitmap_top counts up from the baseline, while rows count down from the ascender:
            // with an ascender of 19 and a top of 14, drawing starts at row 5. A glyph taller than
            // the ascender starts at row 0.
            const int top = std::max(f->ascender - face->glyph->bitmap_top, 0);
            for (int r = 0; r < int(bm.rows) && top + r < height; ++r) {
                // Rows are pitch bytes apart, which need not equal the width divided by eight.
                const unsigned char *src = bm.buffer + std::ptrdiff_t(r) * bm.pitch;
                unsigned char *dst = cell->dots.data() + std::size_t(top + r) * cell->width;
                // Monochrome bitmaps pack eight dots a byte with the leftmost in the highest bit:
                // column 10 is in byte 1, shifted right by 5.
                for (int c = 0; c < int(bm.width) && left + c < cell->width; ++c)
                    if ((src[c >> 3] >> (7 - (c & 7))) & 1)
                        dst[left + c] = 1;
            }
            // Done once, before the cell is cached, which is why the weight is part of the glyph
            // key.
            if (bold)
                ZIKUUtils_EmboldenCell(cell->dots.data(), cell->width, height, 1);
        }
    }
    return cell;
}

// Finds the cell in the face, then in the shared cache, and renders it last. The reference stays
// valid until the face is closed, even if the shared cache is emptied.
const RenderedCell &renderCell(FTUtilsFace *f, unsigned int code, bool bold)
{
    const std::uint64_t glyph = glyphKey(code, bold);
    auto it = f->cells.find(glyph);
    if (it != f->cells.end())
        return *it->second;
    CellPointer cell = f->shared ? GlyphCache::instance().cell(f->sizeKey(), glyph) : nullptr;
    if (!cell) {
        FT_Face face = f->freeType();
        cell = renderNewCell(f, face, code, bold);
        // As with advances, a result obtained without FreeType stays in this face and is not
        // shared.
        if (f->shared && face)
            GlyphCache::instance().addCell(f->sizeKey(), glyph, cell);
    }
    // The advance cache learns from the draw as well.
    f->advances.emplace(code, cell->loaded ? cell->width : -1);
    return *f->cells.emplace(glyph, std::move(cell)).first->second;
}

} // namespace

void FTUtils_DrawFaceCharToGrayImage(FTUtilsFace *face, unsigned int code, bool bold, int scaleX, int scaleY,
                                     unsigned char ink, unsigned char *buffer, int bytesPerLine, int imageHeight, int x,
                                     int y, int *cellWidth, int *cellHeight)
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
    // The cell size is reported before any early return for drawing, so a caller can step over a
    // space or measure with a null buffer.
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
    // Computed in 64 bits, because a position near the int limit plus a scaled size would overflow
    // 32.
    const std::int64_t bottom = std::int64_t(y) + std::int64_t(height) * sy;
    if (x >= bytesPerLine || y >= imageHeight || right <= 0 || bottom <= 0)
        return;
    // The ground is the complement of the ink: ink 0 gives 255 and ink 255 gives 0.
    const unsigned char ground = static_cast<unsigned char>(~ink);
    face->scratch.resize(cell.dots.size());
    // Ink is put in for each draw, on a copy, since the cell itself may be in use by other faces
    // and threads.
    for (std::size_t i = 0; i < cell.dots.size(); ++i)
        face->scratch[i] = cell.dots[i] ? ink : ground;
    ZIKUUtils_CopyCellToGrayImage(face->scratch.data(), cell.width, height, sx, sy, buffer, bytesPerLine, imageHeight,
                                  x, y);
}

// Opens the font for this call alone and returns 0 when it can't be opened or sized.
int FTUtils_GetFontRealHeightPXByPixelSize(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight)
{
    FaceHandle h(font, fontSize);
    if (!h.setPixelSize(pixelWidth, pixelHeight))
        return 0;
    return lineHeightOf(h.face);
}

int FTUtils_GetFontRealHeightPXByPointSize(const unsigned char *font, long fontSize, double pointWidth,
                                           double pointHeight, unsigned int horzResolution, unsigned int vertResolution)
{
    FaceHandle h(font, fontSize);
    if (!h.setPointSize(pointWidth, pointHeight, horzResolution, vertResolution))
        return 0;
    return lineHeightOf(h.face);
}

int FTUtils_GetFontStringWidthPXByPixelSize(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight,
                                            const wchar_t *text)
{
    FaceHandle h(font, fontSize);
    if (!h.setPixelSize(pixelWidth, pixelHeight))
        return 0;
    return stringWidth(h.face, text, nullptr);
}

// The advances are those of the size in device pixels, so the result depends on the horizontal
// resolution as well as on the point size.
int FTUtils_GetFontStringWidthPXByPointSize(const unsigned char *font, long fontSize, double pointWidth,
                                            double pointHeight, unsigned int horzResolution,
                                            unsigned int vertResolution, const wchar_t *text)
{
    FaceHandle h(font, fontSize);
    if (!h.setPointSize(pointWidth, pointHeight, horzResolution, vertResolution))
        return 0;
    return stringWidth(h.face, text, nullptr);
}

// A font that doesn't open and a character that doesn't load both give 0, the same as a glyph
// without width.
int FTUtils_GetFontCharWidthPXByPixelSize(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight,
                                          unsigned int code)
{
    FTUtilsFaceHolder f(font, fontSize, pixelWidth, pixelHeight);
    int advance = 0;
    FTUtils_GetFaceCharAdvance(f.get(), code, &advance);
    return advance;
}

// Also false when no character of the text loads, as with null or empty text. The outputs are then
// left untouched, and any of them may be null.
bool FTUtils_GetStringMetricsPixel(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight,
                                   const wchar_t *text, int *width, int *ascender, int *descender)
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

// Suited to a single character. For a run of text, keep one face open and draw through
// FTUtils_DrawFaceCharToGrayImage, which reuses the cells the face has gathered.
void FTUtils_DrawCharToGrayImageByPixelSize(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight,
                                            unsigned int code, bool bold, int scaleX, int scaleY, unsigned char ink,
                                            unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y,
                                            int *cellWidth, int *cellHeight)
{
    FTUtilsFaceHolder f(font, fontSize, pixelWidth, pixelHeight);
    FTUtils_DrawFaceCharToGrayImage(f.get(), code, bold, scaleX, scaleY, ink, buffer, bytesPerLine, imageHeight, x, y,
                                    cellWidth, cellHeight);
}

void FTUtils_DrawUnderlineToGrayImage(unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y,
                                      int length, int thickness, unsigned char value)
{
    ZIKUUtils_DrawUnderlineToGrayImage(buffer, bytesPerLine, imageHeight, x, y, length, thickness, value);
}

void FTUtils_PrintBitmapFontSize(const char *path)
{
    // Opened only to learn how many faces the file holds, as a font collection has several.
    FaceHandle first(path, 0);
    if (!first.face)
        return;
    const FT_Long faces = first.face->num_faces;
    for (FT_Long i = 0; i < faces; ++i) {
        FaceHandle h(path, int(i));
        if (!h.face)
            continue;
        // Fixed sizes are the embedded bitmap strikes; a font with outlines alone has none and
        // prints nothing.
        for (int s = 0; s < h.face->num_fixed_sizes; ++s)
            std::printf("face_index:%d strike_index:%d width:%d height:%d\r\n", int(i), s,
                        int(h.face->available_sizes[s].width), int(h.face->available_sizes[s].height));
    }
}

namespace {

// endCode itself is not included. The caller must have selected a size, and the figures printed
// are those of the rendered bitmap, not the advance.
void printCharInfo(FT_Face face, unsigned int firstCode, unsigned int endCode)
{
    for (unsigned int code = firstCode; code < endCode; ++code) {
        if (!loadChar(face, code) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        std::printf("0x%04X %d,%d\r\n", code, int(face->glyph->bitmap.width), int(face->glyph->bitmap.rows));
    }
}

} // namespace

void FTUtils_PrintBitmapFontCharInfo(const char *path, int faceIndex, int strikeIndex, unsigned int firstCode,
                                     unsigned int endCode)
{
    FaceHandle h(path, faceIndex);
    // The strike index is the one FTUtils_PrintBitmapFontSize prints. It is checked before
    // FT_Select_Size, and the face before both, as the tests run left to right.
    if (!h.face || strikeIndex < 0 || strikeIndex >= h.face->num_fixed_sizes
        || FT_Select_Size(h.face, strikeIndex) != 0)
        return;
    printCharInfo(h.face, firstCode, endCode);
}

void FTUtils_PrintOutlineFontCharInfo(const char *path, int pixelWidth, int pixelHeight, unsigned int firstCode,
                                      unsigned int endCode)
{
    FaceHandle h(path, 0);
    // Also covers a font that didn't open, as setPixelSize is false without a face.
    if (!h.setPixelSize(pixelWidth, pixelHeight))
        return;
    printCharInfo(h.face, firstCode, endCode);
}
