#ifndef DSCAPS_H
#define DSCAPS_H

// Limits on values that drive geometry and allocation. Label files and form text read back
// from a printer are outside input: readers and setters clamp to these instead of trusting them.

#include <cmath>
#include <cstdint>

namespace DSCaps {

constexpr double kMaxSizeMM = 10000.0; // sizes 0 .. 10,000 mm
constexpr double kMinPosMM = -10000.0; // positions -10,000 .. 10,000 mm
constexpr double kMaxPosMM = 10000.0;
constexpr double kMinDPI = 1.0; // resolution 1 .. 2,400 dpi
constexpr double kMaxDPI = 2400.0;
constexpr int kMaxImageSide = 16384;                     // images at most 16,384 dots a side
constexpr std::int64_t kMaxPicturePixels = 16777216;     // a picture read from a file: 4096 x 4096
constexpr std::int64_t kMaxPagePicturePixels = 33554432; // all pictures of one label file together
// A picture file the user picks: the pixels of the largest picture at four bytes each, as an
// uncompressed 32-bit BMP holds them, and room for its header and palette.
constexpr std::int64_t kMaxPictureFileBytes = kMaxPicturePixels * 4 + 65536;
// Scans of one JPEG picture. A progressive picture has about ten, and each scan makes the decoder
// go over the whole image again: a small file that repeats a legal scan thousands of times takes
// minutes. libjpeg-turbo advises capping the scans of pictures from outside; a scan of a picture of
// 4096 x 4096 takes about 10 ms here, so that at this cap the largest picture still decodes within
// its 3 s.
constexpr int kMaxJpegScans = 100;
constexpr std::int64_t kMaxTextImagePixels = 33554432; // one text drawn at printer resolution
constexpr int kMinFontSize = 1;                        // font sizes 1 .. 1,000
constexpr int kMaxFontSize = 1000;
constexpr int kMinScale = 1; // text scales 1 .. 10
constexpr int kMaxScale = 10;
constexpr int kMinSpacing = -1000; // spacings and paddings -1,000 .. 1,000
constexpr int kMaxSpacing = 1000;
constexpr int kMaxGridLines = 256; // table grid lines each way
constexpr int kMinBarWidth = 1;    // bar and module widths 1 .. 64
constexpr int kMaxBarWidth = 64;
constexpr int kMaxFieldLength = 4096;         // variable and counter field lengths
constexpr int kMaxDateTimeFormatLength = 64;  // date and time formats of the variable dialects
constexpr int kMaxExpandedTextLength = 65536; // all variable expansions of one text together
constexpr int kMaxElementNameLength = 256;    // element names of a label file, property keys among them
constexpr int kMaxElementAttributes = 16;     // attributes of one element (a label file uses one)
constexpr int kMaxLabelItems = 100000;        // items of one label
constexpr int kMaxLabelVariables = 10000;     // variables and counters of one label
// A label file's bytes. The largest label the other caps allow fits: its pictures, 33,554,432
// pixels of noise as PNG in Base64, take about 179 MB.
constexpr std::int64_t kMaxLabelFileBytes = std::int64_t(256) << 20;

template <typename T>
constexpr T clamp(T v, T lo, T hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// A double read from outside: non-finite becomes the fallback, the rest is clamped.
inline double clampFinite(double v, double lo, double hi, double fallback)
{
    if (!std::isfinite(v))
        return fallback;
    return clamp(v, lo, hi);
}

// Millimetres to printer dots, trunc(mm / 25.4 * dpi + 0.5), computed in 64 bits and capped to
// the image side so that a size from a file can never ask for a giant image.
inline int mmToDots(double mm, double dpi)
{
    if (!std::isfinite(mm) || !std::isfinite(dpi))
        return 0;
    const double dots = mm / 25.4 * dpi + 0.5;
    if (dots <= 0.0)
        return 0;
    if (dots >= double(kMaxImageSide))
        return kMaxImageSide;
    return int(std::int64_t(dots));
}

// True when a w x h image stays within the cap on both sides (and so its byte size fits).
inline bool imageSizeOk(std::int64_t w, std::int64_t h)
{
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide;
}

// True when a picture of w x h pixels may be decoded (its side cap is checked on its own).
inline bool pictureAreaOk(std::int64_t w, std::int64_t h)
{
    return w > 0 && h > 0 && w * h <= kMaxPicturePixels;
}

// True when a text image of w x h dots may be drawn. Every side is capped already, but a few
// bytes of form text can still ask for a font of 1,000 dots scaled ten times each way: hundreds
// of megabytes for one text. A real label's text stays far below this.
inline bool textImageAreaOk(std::int64_t w, std::int64_t h)
{
    return w > 0 && h > 0 && w * h <= kMaxTextImagePixels;
}

} // namespace DSCaps

#endif
