#ifndef FREETYPEUTILS_H
#define FREETYPEUTILS_H

// FreeType helpers of the TrueType text renderer: metrics and monochrome glyph drawing from a
// font held in memory (face 0). The font bytes are used in place, never copied.
//
// The FTUtils_...ByPixelSize and ...ByPointSize functions each open and release their own
// FreeType library and face. Code that draws or measures many characters opens one FTUtilsFace
// instead and keeps it for the whole text; results are the same.

#include <cstddef>
#include <cstdint>

// Font sizes are clamped to this range before they reach FreeType.
constexpr int kFTUtilsMinPixelSize = 1;
constexpr int kFTUtilsMaxPixelSize = 1000;

// Line height (ascender - descender) in pixels at a pixel size; 0 if the font can't be opened.
int FTUtils_GetFontRealHeightPXByPixelSize(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight);
int FTUtils_GetFontRealHeightPXByPointSize(const unsigned char *font, long fontSize, double pointWidth,
                                           double pointHeight, unsigned int horzResolution,
                                           unsigned int vertResolution);

// Sum of the advances (whole pixels) of a 0-terminated UCS-4 string.
int FTUtils_GetFontStringWidthPXByPixelSize(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight,
                                            const wchar_t *text);
int FTUtils_GetFontStringWidthPXByPointSize(const unsigned char *font, long fontSize, double pointWidth,
                                            double pointHeight, unsigned int horzResolution,
                                            unsigned int vertResolution, const wchar_t *text);

// Advance of one character in whole pixels, 0 if its glyph does not load.
int FTUtils_GetFontCharWidthPXByPixelSize(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight,
                                          unsigned int code);

// True when at least one character of the text loaded: width = sum of advances, ascender and
// descender of the size (descender negative). Outputs are untouched otherwise.
bool FTUtils_GetStringMetricsPixel(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight,
                                   const wchar_t *text, int *width, int *ascender, int *descender);

// Draws one character monochrome into an 8-bit buffer with its cell's top-left corner at (x, y):
// the cell is the glyph's advance wide and the line height high, ground dots are the complement
// of ink, each dot repeated scaleX times across and scaleY down, nothing written outside the
// buffer. Outputs the drawn cell size (scaled); width 0 when the glyph does not load.
void FTUtils_DrawCharToGrayImageByPixelSize(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight,
                                            unsigned int code, bool bold, int scaleX, int scaleY, unsigned char ink,
                                            unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y,
                                            int *cellWidth, int *cellHeight);

void FTUtils_DrawUnderlineToGrayImage(unsigned char *buffer, int bytesPerLine, int imageHeight, int x, int y,
                                      int length, int thickness, unsigned char value);

// Diagnostics on standard output, for looking at font files by hand.
void FTUtils_PrintBitmapFontSize(const char *path);
void FTUtils_PrintBitmapFontCharInfo(const char *path, int faceIndex, int strikeIndex, unsigned int firstCode,
                                     unsigned int endCode);
void FTUtils_PrintOutlineFontCharInfo(const char *path, int pixelWidth, int pixelHeight, unsigned int firstCode,
                                      unsigned int endCode);

// One memory face at one pixel size, kept open while a text is measured and drawn. It remembers
// the advances and rendered cells it has produced, so repeated characters cost nothing more.
struct FTUtilsFace;

// Null when FreeType or the face can't be opened.
FTUtilsFace *FTUtils_OpenFace(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight);
// What the shared glyph cache holds at most: the dots of its cells and a fixed cost for each
// entry. A cell of more than a sixteenth of it is never kept.
constexpr std::size_t kFTUtilsGlyphCacheBytes = std::size_t(16) << 20;

// The same for a font whose bytes stay where they are, unchanged, for the life of the process
// (the built-in font): such faces share one process-wide glyph cache, safe to use from any
// thread and bounded in memory, so that a text drawn at a size already seen needs no FreeType at
// all. Results are the same as FTUtils_OpenFace's.
FTUtilsFace *FTUtils_OpenSharedFace(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight);
void FTUtils_CloseFace(FTUtilsFace *face);

int FTUtils_GetFaceAscender(const FTUtilsFace *face);
int FTUtils_GetFaceDescender(const FTUtilsFace *face);
int FTUtils_GetFaceLineHeight(const FTUtilsFace *face);

// Advance in whole pixels; false (and 0) when the glyph does not load.
bool FTUtils_GetFaceCharAdvance(FTUtilsFace *face, unsigned int code, int *advance);

// FTUtils_DrawCharToGrayImageByPixelSize on an open face.
void FTUtils_DrawFaceCharToGrayImage(FTUtilsFace *face, unsigned int code, bool bold, int scaleX, int scaleY,
                                     unsigned char ink, unsigned char *buffer, int bytesPerLine, int imageHeight, int x,
                                     int y, int *cellWidth, int *cellHeight);

// Owns an FTUtilsFace.
class FTUtilsFaceHolder
{
public:
    FTUtilsFaceHolder(const unsigned char *font, long fontSize, int pixelWidth, int pixelHeight)
        : p(FTUtils_OpenFace(font, fontSize, pixelWidth, pixelHeight))
    {
    }
    // Takes a face from FTUtils_OpenFace or FTUtils_OpenSharedFace (may be null).
    explicit FTUtilsFaceHolder(FTUtilsFace *face) : p(face) {}
    ~FTUtilsFaceHolder() { FTUtils_CloseFace(p); }
    FTUtilsFaceHolder(const FTUtilsFaceHolder &) = delete;
    FTUtilsFaceHolder &operator=(const FTUtilsFaceHolder &) = delete;
    FTUtilsFace *get() const { return p; }

private:
    FTUtilsFace *p;
};

#endif
