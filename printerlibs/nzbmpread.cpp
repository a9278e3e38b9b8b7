/*
 * Checks a BMP header and decodes the pixels straight from the caller's bytes into a new RGB
 * block. Both public functions go through ReadBmpHeader, whose range checks are what allows the
 * decoding loop to index rows and palette without tests of its own. The signed height is kept
 * beside the row count, since its sign decides the row order.
 */
#include "printerlibs/nzbmpread.h"

#include <cstdint>
#include <cstring>

#include "printerlibs/imgutils_p.h"

namespace {

// Little-endian fields of the file; a field that does not lie inside the data reads as 0.
struct BmpBytes {
    const unsigned char *data;
    std::int64_t size;

    // Reading 0 past the end lets a truncated header fail by value: a missing width, height or bit
    // count is rejected as zero.
    std::uint32_t u32(std::int64_t offset) const
    {
        if (offset < 0 || offset + 4 > size)
            return 0;
        const unsigned char *p = data + offset;
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    }
    std::uint16_t u16(std::int64_t offset) const
    {
        if (offset < 0 || offset + 2 > size)
            return 0;
        return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
    }
    bool holds(std::int64_t offset, std::int64_t length) const
    {
        // Compares with size - offset instead of adding, so a large length cannot overflow; offset
        // <= size must be tested first.
        return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
    }
};

// The header fields the decoder needs, checked as far as they can be without decoding.
struct BmpHeader {
    std::int64_t pixelOffset = 0;
    std::int64_t headerSize = 0;
    std::int64_t w = 0;
    std::int64_t h = 0;
    std::int64_t rows = 0;
    // Stored length of a row, padded to a multiple of four: 10 pixels at 24 bits need 30 bytes and
    // take (240 + 31) / 32 * 4 = 32.
    std::int64_t rowBytes = 0;
    int bitCount = 0;
};

bool ReadBmpHeader(const unsigned char *data, int size, BmpHeader *out)
{
    if (!data || size < 2 || data[0] != 'B' || data[1] != 'M')
        return false;
    const BmpBytes bmp{data, size};
    BmpHeader head;
    head.pixelOffset = bmp.u32(10);
    head.headerSize = bmp.u32(14);
    head.w = std::int32_t(bmp.u32(18));
    // The 32-bit cast keeps the sign: 0xFFFFFFFE becomes -2, two rows stored top first.
    head.h = std::int32_t(bmp.u32(22));
    head.bitCount = bmp.u16(28);
    const std::uint32_t compression = bmp.u32(30);
    if (head.w <= 0 || head.h == 0 || compression != 0)
        return false;
    if (head.bitCount != 1 && head.bitCount != 4 && head.bitCount != 8 && head.bitCount != 24)
        return false;
    head.rows = head.h < 0 ? -head.h : head.h;
    if (!ImgUtilsPrivate_ImageSizeOk(head.w, head.rows) || !ImgUtilsPrivate_ImageAreaOk(head.w, head.rows))
        return false;
    // Every row must be in the file before anything is allocated.
    head.rowBytes = (head.w * head.bitCount + 31) / 32 * 4;
    if (!bmp.holds(head.pixelOffset, head.rowBytes * head.rows))
        return false;
    // A full table of four-byte entries must lie in the data, 4 << 8 = 1024 bytes at 8 bits, so
    // every index a pixel can hold has an entry.
    if (head.bitCount <= 8 && !bmp.holds(14 + head.headerSize, std::int64_t(4) << head.bitCount))
        return false;
    *out = head;
    return true;
}

} // namespace

bool nzbmpreadinfo(const unsigned char *data, int size, int *bits, int *width, int *height)
{
    BmpHeader head;
    if (!ReadBmpHeader(data, size, &head))
        return false;
    ImgUtilsPrivate_Set(bits, head.bitCount);
    ImgUtilsPrivate_Set(width, head.w);
    ImgUtilsPrivate_Set(height, head.rows);
    return true;
}

unsigned char *nzbmpreadrgb(const unsigned char *data, int size, int *bits, int *width, int *height)
{
    // All three outputs are required here, and they are written only once decoding has succeeded.
    if (!bits || !width || !height)
        return nullptr;
    BmpHeader head;
    if (!ReadBmpHeader(data, size, &head))
        return nullptr;
    const std::int64_t pixelOffset = head.pixelOffset;
    const std::int64_t w = head.w;
    const std::int64_t h = head.h;
    const std::int64_t rows = head.rows;
    const std::int64_t rowBytes = head.rowBytes;
    const int bitCount = head.bitCount;
    unsigned char palette[256][3] = {};
    if (bitCount <= 8) {
        const std::int64_t paletteOffset = 14 + head.headerSize;
        const int entries = 1 << bitCount;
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
        // Output rows have no padding, unlike the rows in the file. With 3 rows and a positive
        // height, r = 0 lands at y = 2.
        unsigned char *dst = rgb + y * w * 3;
        for (std::int64_t x = 0; x < w; ++x, dst += 3) {
            int index = 0;
            switch (bitCount) {
            case 24:
                dst[0] = src[x * 3 + 2];
                dst[1] = src[x * 3 + 1];
                dst[2] = src[x * 3];
                // Goes on with the next pixel, still advancing dst, and so skips the palette copy
                // below.
                continue;
            case 8:
                index = src[x];
                break;
            case 4:
                // The left pixel is in the high half: a byte 0xA3 gives index 10 for even x and 3
                // for odd x.
                index = (src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F;
                break;
            default:
                // The leftmost pixel is the top bit: x = 10 reads byte 1 shifted right by 5.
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
