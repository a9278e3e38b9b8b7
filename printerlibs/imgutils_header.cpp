// What a picture states about itself, from its header, before anything is decoded.

#include "printerlibs/imgutils_p.h"

#include <algorithm>
#include <cstring>

#include <stb/stb_image.h>

#include "printerlibs/nzbmpread.h"

namespace {

bool StartsWith(const unsigned char *data, int size, const char *magic)
{
    const std::size_t n = std::strlen(magic);
    return std::size_t(size) >= n && std::memcmp(data, magic, n) == 0;
}

std::int64_t Le16(const unsigned char *data, int size, std::int64_t at)
{
    return at + 2 <= size ? std::int64_t(data[at] | data[at + 1] << 8) : 0;
}

std::int64_t Be16(const unsigned char *data, int size, std::int64_t at)
{
    return at + 2 <= size ? std::int64_t(data[at] << 8 | data[at + 1]) : -1;
}

std::int64_t Be32(const unsigned char *data, int size, std::int64_t at)
{
    if (at < 0 || at + 4 > size)
        return -1;
    return std::int64_t(data[at]) << 24 | std::int64_t(data[at + 1]) << 16 | std::int64_t(data[at + 2]) << 8
           | std::int64_t(data[at + 3]);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
{
    return (a + b - 1) / b;
}

// The least number of bytes the pixels of a w x h picture take in this file, for the formats
// stb_image reads uncompressed or run-length coded; 0 where no useful bound exists (JPEG, PNG and
// GIF compress, and a GIF frame may be smaller than its screen). -1: the file ends in its header.
std::int64_t LeastPixelBytes(const unsigned char *data, int size, std::int64_t w, std::int64_t h)
{
    if (StartsWith(data, size, "\xFF\xD8") || StartsWith(data, size, "\x89PNG") || StartsWith(data, size, "GIF8")
        || StartsWith(data, size, "S\x80\xF6\x34"))
        return 0;
    if (StartsWith(data, size, "BM")) {
        // stb_image reads no run-length coded BMP; its header size says where the bit count is.
        const std::int64_t bitCount = Le16(data, size, Le16(data, size, 14) == 12 ? 24 : 28);
        return CeilDiv(w * std::max<std::int64_t>(bitCount, 1), 32) * 4 * h;
    }
    if (StartsWith(data, size, "P5"))
        return w * h;
    if (StartsWith(data, size, "P6"))
        return w * h * 3;
    if (StartsWith(data, size, "8BPS")) {
        const std::int64_t channels = std::max<std::int64_t>(Be16(data, size, 12), 1);
        const std::int64_t depthBytes = Be16(data, size, 22) == 16 ? 2 : 1;
        std::int64_t at = 26;
        for (int block = 0; block < 3; ++block) { // colour mode data, resources, layers and masks
            const std::int64_t length = Be32(data, size, at);
            if (length < 0)
                return -1;
            at += 4 + length;
        }
        const std::int64_t compression = Be16(data, size, at);
        if (compression < 0)
            return -1;
        if (compression == 0)
            return w * h * std::min<std::int64_t>(channels, 4) * depthBytes;
        // PackBits: a table of two bytes a row, then at least two bytes for each 128 pixels.
        return h * channels * 2 + h * channels * 2 * CeilDiv(w, 128);
    }
    if (StartsWith(data, size, "#?RADIANCE\n") || StartsWith(data, size, "#?RGBE\n")) {
        // A scanline is flat (four bytes a pixel) or coded: a four-byte start, then each of the
        // four components in runs of at most 127 pixels, two bytes a run.
        return h * std::min<std::int64_t>(4 * w, 4 + 4 * 2 * CeilDiv(w, 127));
    }
    // The rest is what stb_image takes for TGA, the format it tries last.
    if (size >= 18) {
        const int type = data[2];
        const std::int64_t pixelBytes = std::max(1, (data[16] + 7) / 8);
        if (type >= 1 && type <= 3)
            return w * h * pixelBytes;
        if (type >= 9 && type <= 11)
            return CeilDiv(w * h, 128) * (1 + pixelBytes);
    }
    return 0;
}

// stb_image's Radiance reader loops for ever on a coded run of length 0, and so on a coded
// scanline that the file ends inside (past the end it reads zeros). Walks the scanlines as that
// reader will and says whether it gets through them.
bool RadianceScanlinesEnd(const unsigned char *data, int size, std::int64_t w, std::int64_t h)
{
    // The pixels start after the line that ends the header and the resolution line. Like the
    // reader, a header line that is empty or starts with a zero byte ends the header.
    std::int64_t at = 0;
    for (bool last = false; !last;) {
        last = at >= size || data[at] == '\n' || data[at] == 0;
        while (at < size && data[at] != '\n')
            ++at;
        ++at;
    }
    while (at < size && data[at] != '\n')
        ++at;
    ++at;
    if (w < 8 || w >= 32768)
        return true; // read flat, which always ends
    for (std::int64_t row = 0; row < h; ++row) {
        if (at + 4 > size || data[at] != 2 || data[at + 1] != 2 || (data[at + 2] & 0x80))
            return true; // the rest is read flat
        if (((std::int64_t(data[at + 2]) << 8) | data[at + 3]) != w)
            return true; // refused by the reader itself
        at += 4;
        for (int component = 0; component < 4; ++component) {
            for (std::int64_t i = 0; i < w;) {
                if (at >= size)
                    return false;
                std::int64_t count = data[at++];
                if (count > 128) {
                    count -= 128;
                    ++at;
                } else {
                    if (count == 0)
                        return false;
                    at += count;
                }
                if (count > w - i)
                    return true; // refused by the reader itself
                i += count;
            }
        }
    }
    return true;
}

} // namespace

bool ImgUtilsPrivate_ReadImageHeader(const unsigned char *data, int size, ImgUtilsPrivate_ImageHeader *out)
{
    *out = ImgUtilsPrivate_ImageHeader();
    if (!data || size <= 0)
        return false;
    ImgUtilsPrivate_ImageHeader head;
    if (nzbmpreadinfo(data, size, &head.bits, &head.width, &head.height)) {
        head.ours = true;
        *out = head;
        return true;
    }
    int channels = 0;
    if (!stbi_info_from_memory(data, size, &head.width, &head.height, &channels))
        return false;
    if (!ImgUtilsPrivate_ImageSizeOk(head.width, head.height) || !ImgUtilsPrivate_ImageAreaOk(head.width, head.height))
        return false;
    const std::int64_t least = LeastPixelBytes(data, size, head.width, head.height);
    if (least < 0 || least > size)
        return false;
    if ((StartsWith(data, size, "#?RADIANCE\n") || StartsWith(data, size, "#?RGBE\n"))
        && !RadianceScanlinesEnd(data, size, head.width, head.height))
        return false;
    head.bits = 8 * channels;
    *out = head;
    return true;
}
