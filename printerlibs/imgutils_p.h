#ifndef IMGUTILS_P_H
#define IMGUTILS_P_H

// Helpers shared by the imgutils sources; not part of the library's interface.

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "printerlibs/imgutils.h"

// Widest row in bytes that any conversion accepts: four bytes a pixel at the side cap.
#define IMGUTILS_MAX_ROW_BYTES (4 * IMGUTILS_MAX_IMAGE_SIDE)

// Every size is computed in 64 bits: a width x height from outside can never wrap into a small
// allocation. Within the caps a buffer stays below 1 GiB, so its size also fits an int.
inline bool ImgUtilsPrivate_ImageSizeOk(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= IMGUTILS_MAX_IMAGE_SIDE && height <= IMGUTILS_MAX_IMAGE_SIDE;
}

// A picture to be decoded: checked from its stated size, before the decoder allocates.
inline bool ImgUtilsPrivate_ImageAreaOk(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width * height <= IMGUTILS_MAX_IMAGE_PIXELS;
}

// What a picture states about itself, read from its header alone. ours: our BMP reader decodes
// it; otherwise stb_image does. bits is the bit count of a BMP, else 8 per channel in the file.
struct ImgUtilsPrivate_ImageHeader {
    bool ours = false;
    int bits = 0;
    int width = 0;
    int height = 0;
};

// True when the picture may be decoded: a known format, within the side and area caps, and, for
// formats whose pixel data has a least size, at least that many bytes (a header alone must not
// make a decoder fill in a huge image).
bool ImgUtilsPrivate_ReadImageHeader(const unsigned char *data, int size, ImgUtilsPrivate_ImageHeader *out);

inline bool ImgUtilsPrivate_BufferSizeOk(std::int64_t rowBytes, std::int64_t rows)
{
    return rowBytes >= 0 && rows >= 0 && rowBytes <= IMGUTILS_MAX_ROW_BYTES && rows <= IMGUTILS_MAX_IMAGE_SIDE;
}

inline std::int64_t ImgUtilsPrivate_MonoStride(std::int64_t width)
{
    return (width + 7) / 8;
}

// malloc that gives a real (freeable, non-null) block for an empty result too.
inline unsigned char *ImgUtilsPrivate_Alloc(std::int64_t size, bool zero)
{
    if (size < 0 || size > INT_MAX)
        return nullptr;
    const std::size_t n = size > 0 ? std::size_t(size) : 1;
    return static_cast<unsigned char *>(zero ? std::calloc(n, 1) : std::malloc(n));
}

inline void ImgUtilsPrivate_Set(int *out, std::int64_t value)
{
    if (out)
        *out = int(value);
}

// The output block of a command total bytes long, its size reported first (also when the block
// cannot be had, as every command builder has always done).
inline unsigned char *ImgUtilsPrivate_AllocOutput(std::int64_t total, bool zero, int *outSize)
{
    ImgUtilsPrivate_Set(outSize, total);
    return ImgUtilsPrivate_Alloc(total, zero);
}

// The rows of the band that starts at row first: bandHeight, or what is left of the image.
inline int ImgUtilsPrivate_BandRows(int rows, int first, int bandHeight)
{
    return rows - first < bandHeight ? rows - first : bandHeight;
}

// Mask of the bits of the last byte of a mono row that lie inside the width.
inline unsigned char ImgUtilsPrivate_LastByteMask(std::int64_t width)
{
    const int used = int(width & 7);
    return used ? static_cast<unsigned char>(0xFF00 >> used) : 0xFF;
}

// Sets bits [fromBit, toBit) of a mono row to value.
void ImgUtilsPrivate_FillBits(unsigned char *row, std::int64_t fromBit, std::int64_t toBit, bool value);

#endif
