#include "printerlibs/nzbmpread.h"

#include <cstdint>
#include <cstring>

#include "printerlibs/imgutils_p.h"

namespace {

// Little-endian fields of the file; a field that does not lie inside the data reads as 0.
struct BmpBytes {
    const unsigned char *data;
    std::int64_t size;

    std::uint32_t u32(std::int64_t offset) const
    {
        if (offset < 0 || offset + 4 > size)
            return 0;
        const unsigned char *p = data + offset;
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
    }
    std::uint16_t u16(std::int64_t offset) const
    {
        if (offset < 0 || offset + 2 > size)
            return 0;
        return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
    }
    bool holds(std::int64_t offset, std::int64_t length) const
    {
        return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
    }
};

} // namespace

unsigned char *nzbmpreadrgb(const unsigned char *data, int size, int *bits, int *width, int *height)
{
    if (!data || size <= 0 || !bits || !width || !height)
        return nullptr;
    if (size < 2 || data[0] != 'B' || data[1] != 'M')
        return nullptr;
    const BmpBytes bmp{data, size};
    const std::int64_t pixelOffset = bmp.u32(10);
    const std::int64_t headerSize = bmp.u32(14);
    const std::int64_t w = std::int32_t(bmp.u32(18));
    const std::int64_t h = std::int32_t(bmp.u32(22));
    const int bitCount = bmp.u16(28);
    const std::uint32_t compression = bmp.u32(30);
    if (w <= 0 || h == 0 || compression != 0)
        return nullptr;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        return nullptr;
    const std::int64_t rows = h < 0 ? -h : h;
    if (!ImgUtilsPrivate_ImageSizeOk(w, rows))
        return nullptr;

    // Every row must be in the file before anything is allocated.
    const std::int64_t rowBytes = (w * bitCount + 31) / 32 * 4;
    if (!bmp.holds(pixelOffset, rowBytes * rows))
        return nullptr;
    unsigned char palette[256][3] = {};
    if (bitCount <= 8) {
        const std::int64_t paletteOffset = 14 + headerSize;
        const int entries = 1 << bitCount;
        if (!bmp.holds(paletteOffset, std::int64_t(entries) * 4))
            return nullptr;
        for (int i = 0; i < entries; ++i) {
            const unsigned char *e = data + paletteOffset + i * 4; // blue, green, red, unused
            palette[i][0] = e[2];
            palette[i][1] = e[1];
            palette[i][2] = e[0];
        }
    }

    unsigned char *rgb = ImgUtilsPrivate_Alloc(w * 3 * rows, false);
    if (!rgb)
        return nullptr;
    for (std::int64_t r = 0; r < rows; ++r) {
        const unsigned char *src = data + pixelOffset + r * rowBytes;
        // A positive height stores the bottom row first.
        const std::int64_t y = h > 0 ? rows - 1 - r : r;
        unsigned char *dst = rgb + y * w * 3;
        for (std::int64_t x = 0; x < w; ++x, dst += 3) {
            int index = 0;
            switch (bitCount) {
            case 24:
                dst[0] = src[x * 3 + 2];
                dst[1] = src[x * 3 + 1];
                dst[2] = src[x * 3];
                continue;
            case 8:
                index = src[x];
                break;
            case 4:
                index = (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
                break;
            default:
                index = (src[x >> 3] >> (7 - (x & 7))) & 1;
                break;
            }
            std::memcpy(dst, palette[index], 3);
        }
    }
    *bits = bitCount;
    *width = int(w);
    *height = int(rows);
    return rgb;
}
