/*
 * Converts pictures between colour, 8-bit gray, one byte a dot, packed 1-bit rows and packed
 * columns. Each conversion checks its arguments, allocates a new buffer through
 * ImgUtilsPrivate_Alloc and returns null on failure, leaving the source untouched. Colour goes to
 * mono by way of a temporary gray picture, which is then compared with limits, either from the
 * dither matrix or from the picture's mean. In the packed results a set bit is a black dot, and
 * the leftmost or top dot sits in the highest bit except where LSB order is asked for.
 */
#include "printerlibs/imgutils.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "printerlibs/imgutils_p.h"

// 16 x 16 Bayer index matrix (M2n = 4 Mn + 0, 2, 3, 1 by quadrant) with its single 255 turned
// into 254, so that white (255) never gets a dot and black (0) always does.
const unsigned char Floyd16x16[256] = {
    0,   128, 32,  160, 8,   136, 40,  168, 2,   130, 34,  162, 10,  138, 42,  170, 192, 64,  224, 96,  200, 72,
    232, 104, 194, 66,  226, 98,  202, 74,  234, 106, 48,  176, 16,  144, 56,  184, 24,  152, 50,  178, 18,  146,
    58,  186, 26,  154, 240, 112, 208, 80,  248, 120, 216, 88,  242, 114, 210, 82,  250, 122, 218, 90,  12,  140,
    44,  172, 4,   132, 36,  164, 14,  142, 46,  174, 6,   134, 38,  166, 204, 76,  236, 108, 196, 68,  228, 100,
    206, 78,  238, 110, 198, 70,  230, 102, 60,  188, 28,  156, 52,  180, 20,  148, 62,  190, 30,  158, 54,  182,
    22,  150, 252, 124, 220, 92,  244, 116, 212, 84,  254, 126, 222, 94,  246, 118, 214, 86,  3,   131, 35,  163,
    11,  139, 43,  171, 1,   129, 33,  161, 9,   137, 41,  169, 195, 67,  227, 99,  203, 75,  235, 107, 193, 65,
    225, 97,  201, 73,  233, 105, 51,  179, 19,  147, 59,  187, 27,  155, 49,  177, 17,  145, 57,  185, 25,  153,
    243, 115, 211, 83,  251, 123, 219, 91,  241, 113, 209, 81,  249, 121, 217, 89,  15,  143, 47,  175, 7,   135,
    39,  167, 13,  141, 45,  173, 5,   133, 37,  165, 207, 79,  239, 111, 199, 71,  231, 103, 205, 77,  237, 109,
    197, 69,  229, 101, 63,  191, 31,  159, 55,  183, 23,  151, 61,  189, 29,  157, 53,  181, 21,  149, 254, 127,
    223, 95,  247, 119, 215, 87,  253, 125, 221, 93,  245, 117, 213, 85,
};

// Each level adds two index bits in mirrored place: the lowest two select multiples of 64, the
// next two multiples of 16, and so on. Index 6 (00000110) thus yields 96 (01100000). The arguments
// are not parenthesised, which works because only sums are passed.
#define R2(n) n, n + 2 * 64, n + 1 * 64, n + 3 * 64
#define R4(n) R2(n), R2(n + 2 * 16), R2(n + 1 * 16), R2(n + 3 * 16)
#define R6(n) R4(n), R4(n + 2 * 4), R4(n + 1 * 4), R4(n + 3 * 4)
const unsigned char BitReverseTable256[256] = {R6(0), R6(2), R6(1), R6(3)};
#undef R6
#undef R4
#undef R2

// Sets or clears the bits from fromBit up to but not including toBit, counting from the highest
// bit of byte 0. Bits outside the range keep their value, and an empty or reversed range changes
// nothing. For 5 to 24, bits 5, 6 and 7 go one by one and bytes 1 and 2 in one memset.
void ImgUtilsPrivate_FillBits(unsigned char *row, std::int64_t fromBit, std::int64_t toBit, bool value)
{
    for (std::int64_t bit = fromBit; bit < toBit;) {
        if ((bit & 7) == 0 && toBit - bit >= 8) {
            const std::int64_t whole = (toBit - bit) / 8;
            std::memset(row + bit / 8, value ? 0xFF : 0x00, std::size_t(whole));
            bit += whole * 8;
            continue;
        }
        const unsigned char mask = static_cast<unsigned char>(0x80 >> (bit & 7));
        if (value)
            row[bit / 8] |= mask;
        else
            row[bit / 8] &= static_cast<unsigned char>(~mask);
        ++bit;
    }
}

namespace {

// Channel offsets of the colour formats (4 to 9) within one pixel.
struct ColourLayout {
    // Distance from one pixel to the next, including the alpha byte where there is one; alpha
    // itself is never read.
    int bytesPerPixel;
    int r, g, b;
};

// The format number minus ImgUtilsPixelFormat_RGB888 is the index into the table, so the rows must
// stay in the order of the format values. On false the layout is left unset.
bool ColourLayoutOf(int pixelFormat, ColourLayout *layout)
{
    static const ColourLayout layouts[] = {
        {3, 0, 1, 2}, // 4 RGB888
        {3, 2, 1, 0}, // 5 BGR888
        {4, 1, 2, 3}, // 6 ARGB8888
        {4, 0, 1, 2}, // 7 RGBA8888
        {4, 3, 2, 1}, // 8 ABGR8888
        {4, 2, 1, 0}, // 9 BGRA8888
    };
    if (pixelFormat < ImgUtilsPixelFormat_RGB888 || pixelFormat > ImgUtilsPixelFormat_BGRA8888)
        return false;
    *layout = layouts[pixelFormat - ImgUtilsPixelFormat_RGB888];
    return true;
}

bool MethodOk(int method)
{
    return method == ImgUtilsMonoMethod_Dithering || method == ImgUtilsMonoMethod_Thresholding;
}

// One row of gray to mono: pixel x is a dot when limits[x mod 16] >= its gray. Dithering passes
// a row of the dither table, thresholding sixteen copies of its limit.
void PackDotsRow(const unsigned char *limits, const unsigned char *gray, int width, unsigned char *mono)
{
    // Both block loops assign whole bytes, but the tail loop only ORs dots in, so the caller must
    // pass a zeroed mono row. That also keeps the padding bits after the last pixel at 0.
    int x = 0;
#if defined(__SSE2__)
    const __m128i limit = _mm_loadu_si128(reinterpret_cast<const __m128i *>(limits));
    // x advances by 16, so one load of the limits stays in step with the pixels for the whole row.
    for (; x + 16 <= width; x += 16) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i *>(gray + x));
        // gray <= limit  <=>  max(gray, limit) == limit (unsigned bytes)
        const unsigned dots = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(g, limit), limit)));
        // movemask puts the leftmost pixel in the lowest bit; printer rows want it highest.
        mono[x >> 3] = BitReverseTable256[dots & 0xFF];
        mono[(x >> 3) + 1] = BitReverseTable256[dots >> 8];
    }
#else
    for (; x + 8 <= width; x += 8) {
        // x is a multiple of 8, so this offset is 0 or 8 and the eight limits read stay within the
        // sixteen.
        const unsigned char *l = limits + (x & 15);
        const unsigned char *g = gray + x;
        mono[x >> 3] = static_cast<unsigned char>((l[0] >= g[0]) << 7 | (l[1] >= g[1]) << 6 | (l[2] >= g[2]) << 5
                                                  | (l[3] >= g[3]) << 4 | (l[4] >= g[4]) << 3 | (l[5] >= g[5]) << 2
                                                  | (l[6] >= g[6]) << 1 | (l[7] >= g[7]));
    }
#endif
    // Handles the pixels left over when the width is not a whole number of blocks, and a narrow
    // row entirely.
    for (; x < width; ++x) {
        if (limits[x & 15] >= gray[x])
            mono[x >> 3] |= static_cast<unsigned char>(0x80 >> (x & 7));
    }
}

// Sum, darkest and lightest gray of one row.
void GrayRowStats(const unsigned char *gray, int width, std::uint64_t *sum, unsigned char *lo, unsigned char *hi)
{
    // The results accumulate over rows: the sum is added to, and the extremes start from those
    // passed in. The caller must therefore initialise all three before the first row.
    int x = 0;
    std::uint64_t s = 0;
    unsigned char l = *lo, h = *hi;
#if defined(__SSE2__)
    __m128i sums = _mm_setzero_si128();
    __m128i mins = _mm_set1_epi8(static_cast<char>(l));
    __m128i maxs = _mm_set1_epi8(static_cast<char>(h));
    for (; x + 16 <= width; x += 16) {
        const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i *>(gray + x));
        // The sum of absolute differences from zero is the plain sum of each eight bytes, at most
        // 2040, added to a 64-bit lane. Adding bytes directly would wrap at 255.
        sums = _mm_add_epi64(sums, _mm_sad_epu8(g, _mm_setzero_si128()));
        mins = _mm_min_epu8(mins, g);
        maxs = _mm_max_epu8(maxs, g);
    }
    alignas(16) std::uint64_t sumParts[2];
    alignas(16) unsigned char minParts[16], maxParts[16];
    _mm_store_si128(reinterpret_cast<__m128i *>(sumParts), sums);
    _mm_store_si128(reinterpret_cast<__m128i *>(minParts), mins);
    _mm_store_si128(reinterpret_cast<__m128i *>(maxParts), maxs);
    // Folds the lanes into the scalar values, so that the tail loop below carries on from them.
    s = sumParts[0] + sumParts[1];
    for (int i = 0; i < 16; ++i) {
        l = minParts[i] < l ? minParts[i] : l;
        h = maxParts[i] > h ? maxParts[i] : h;
    }
#endif
    for (; x < width; ++x) {
        s += gray[x];
        l = gray[x] < l ? gray[x] : l;
        h = gray[x] > h ? gray[x] : h;
    }
    *sum += s;
    *lo = l;
    *hi = h;
}

// Shared entry checks of the gray-to-mono conversions; allocates the zeroed result.
unsigned char *BeginGrayToMono(const unsigned char *gray, int width, int height, int stride, int *outSize,
                               int *outStride, std::int64_t *monoStride)
{
    // The outputs are cleared before any check, so that a refused call reports size 0 and stride 0
    // instead of stale values.
    ImgUtilsPrivate_Set(outSize, 0);
    ImgUtilsPrivate_Set(outStride, 0);
    if (!gray || !ImgUtilsPrivate_ImageSizeOk(width, height) || stride < width)
        return nullptr;
    *monoStride = ImgUtilsPrivate_MonoStride(width);
    // Zeroed memory is needed twice: PackDotsRow ORs its tail pixels in, and thresholding returns
    // this buffer untouched for a light uniform picture.
    unsigned char *mono = ImgUtilsPrivate_Alloc(*monoStride * height, true);
    if (!mono)
        return nullptr;
    ImgUtilsPrivate_Set(outSize, *monoStride * height);
    ImgUtilsPrivate_Set(outStride, *monoStride);
    return mono;
}

// The bytes of a 1-bit source, each through map, with the bits past the width cleared.
unsigned char *CopyMonoRows(const unsigned char *bits, int width, int height, int stride, bool lsbFirst,
                            const unsigned char *map)
{
    // The result keeps the source stride, so its size is stride x height even when the rows need
    // fewer bytes. A null map means a plain copy.
    if (!bits || !ImgUtilsPrivate_ImageSizeOk(width, height) || stride < ImgUtilsPrivate_MonoStride(width)
        || !ImgUtilsPrivate_BufferSizeOk(stride, height))
        return nullptr;
    // No zeroing is needed, because each row is written in full: the used bytes first, then zeros
    // up to the stride.
    unsigned char *out = ImgUtilsPrivate_Alloc(std::int64_t(stride) * height, false);
    if (!out)
        return nullptr;
    const std::int64_t used = ImgUtilsPrivate_MonoStride(width);
    const unsigned char msbMask = ImgUtilsPrivate_LastByteMask(width);
    // The mask is applied after the map, so lsbFirst describes the output order and not the
    // source's. With two pixels in the last byte, C0 keeps them in MSB order and the mirrored 03
    // in LSB order.
    const unsigned char lastMask = lsbFirst ? BitReverseTable256[msbMask] : msbMask;
    for (int y = 0; y < height; ++y) {
        const unsigned char *src = bits + std::int64_t(y) * stride;
        unsigned char *dst = out + std::int64_t(y) * stride;
        if (map) {
            for (std::int64_t i = 0; i < used; ++i)
                dst[i] = map[src[i]];
        } else {
            std::memcpy(dst, src, std::size_t(used));
        }
        dst[used - 1] &= lastMask;
        std::memset(dst + used, 0, std::size_t(stride - used));
    }
    return out;
}

} // namespace

// The gray result is packed with a stride equal to the width, whatever the source stride. Callers
// that pass it on must use the width as its stride.
unsigned char *ImgUtils_ConvertImageToGrayFormat(const unsigned char *pixels, int width, int height, int stride,
                                                 int pixelFormat)
{
    if (!pixels || !ImgUtilsPrivate_ImageSizeOk(width, height))
        return nullptr;
    if (pixelFormat == ImgUtilsPixelFormat_Gray8) {
        if (stride < width)
            return nullptr;
        unsigned char *gray = ImgUtilsPrivate_Alloc(std::int64_t(width) * height, false);
        if (!gray)
            return nullptr;
        for (int y = 0; y < height; ++y)
            std::memcpy(gray + std::int64_t(y) * width, pixels + std::int64_t(y) * stride, std::size_t(width));
        return gray;
    }
    ColourLayout layout;
    // The product is taken in 64 bits so that a large width cannot overflow int and slip past the
    // stride check.
    if (!ColourLayoutOf(pixelFormat, &layout) || stride < std::int64_t(width) * layout.bytesPerPixel)
        return nullptr;
    unsigned char *gray = ImgUtilsPrivate_Alloc(std::int64_t(width) * height, false);
    if (!gray)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        const unsigned char *p = pixels + std::int64_t(y) * stride;
        unsigned char *g = gray + std::int64_t(y) * width;
        for (int x = 0; x < width; ++x, p += layout.bytesPerPixel) {
            // Exact integer weights: in floating point 0.299 + 0.587 + 0.114 falls just short of
            // 1, and a neutral gray v would truncate to v - 1 (white 255 to 254, which dithers to
            // stray dots).
            g[x] = static_cast<unsigned char>((299u * p[layout.r] + 587u * p[layout.g] + 114u * p[layout.b]) / 1000u);
        }
    }
    return gray;
}

unsigned char *ImgUtils_ConvertGrayImageToMonoFormatUseDithering(const unsigned char *gray, int width, int height,
                                                                 int stride, int *outSize, int *outStride)
{
    std::int64_t monoStride = 0;
    unsigned char *mono = BeginGrayToMono(gray, width, height, stride, outSize, outStride, &monoStride);
    if (!mono)
        return nullptr;
    for (int y = 0; y < height; ++y)
        PackDotsRow(Floyd16x16 + (y & 15) * 16, gray + std::int64_t(y) * stride, width, mono + y * monoStride);
    return mono;
}

// Needs two passes, since the limit depends on the whole picture: the first gathers the mean and
// the extremes, the second packs the dots. For two pixels of 10 and 200 the limit is 105, and only
// the first becomes a dot.
unsigned char *ImgUtils_ConvertGrayImageToMonoFormatUseThresholding(const unsigned char *gray, int width, int height,
                                                                    int stride, int *outSize, int *outStride)
{
    std::int64_t monoStride = 0;
    unsigned char *mono = BeginGrayToMono(gray, width, height, stride, outSize, outStride, &monoStride);
    if (!mono)
        return nullptr;
    std::uint64_t sum = 0;
    // Starting at the opposite ends lets the first pixel replace both values.
    unsigned char lo = 255, hi = 0;
    for (int y = 0; y < height; ++y)
        GrayRowStats(gray + std::int64_t(y) * stride, width, &sum, &lo, &hi);
    // A pixel is a dot when its gray is at most the mean. Grays are whole numbers, so that is
    // gray <= floor(mean), which integer division gives exactly.
    unsigned limit = unsigned(sum / (std::uint64_t(width) * std::uint64_t(height)));
    if (lo == hi) {
        // A uniform picture has nothing to separate: at its own mean it would turn into a solid
        // black block even when it is white. Print it only when it is darker than mid gray.
        if (lo >= 128)
            return mono; // already all white
        // A limit of 255 is at least as large as any gray, so every pixel of a dark uniform
        // picture becomes a dot.
        limit = 255;
    }
    unsigned char limits[16];
    std::memset(limits, int(limit), sizeof limits);
    for (int y = 0; y < height; ++y)
        PackDotsRow(limits, gray + std::int64_t(y) * stride, width, mono + y * monoStride);
    return mono;
}

unsigned char *ImgUtils_ConvertGrayImageToMonoFormat(const unsigned char *gray, int width, int height, int stride,
                                                     int method, int *outSize, int *outStride)
{
    if (method == ImgUtilsMonoMethod_Dithering)
        return ImgUtils_ConvertGrayImageToMonoFormatUseDithering(gray, width, height, stride, outSize, outStride);
    if (method == ImgUtilsMonoMethod_Thresholding)
        return ImgUtils_ConvertGrayImageToMonoFormatUseThresholding(gray, width, height, stride, outSize, outStride);
    // The two conversions above clear the outputs themselves; an unknown method reaches neither,
    // so it is done here.
    ImgUtilsPrivate_Set(outSize, 0);
    ImgUtilsPrivate_Set(outStride, 0);
    return nullptr;
}

unsigned char *ImgUtils_ConvertImagePixelsToMonoFormat(const unsigned char *pixels, int width, int height, int stride,
                                                       int pixelFormat, int method, int *outSize, int *outStride)
{
    // Clears the outputs up front, because the 1-bit copy, the method check and the gray
    // conversion can each fail before BeginGrayToMono would do it.
    ImgUtilsPrivate_Set(outSize, 0);
    ImgUtilsPrivate_Set(outStride, 0);
    if (pixelFormat == ImgUtilsPixelFormat_MonoMsb || pixelFormat == ImgUtilsPixelFormat_MonoLsb) {
        // Already 1-bit: the method does not apply.
        const bool lsb = pixelFormat == ImgUtilsPixelFormat_MonoLsb;
        // The result is MSB first for both sources, hence lsbFirst is false. Only an LSB source
        // needs its bytes mirrored.
        unsigned char *mono = CopyMonoRows(pixels, width, height, stride, false, lsb ? BitReverseTable256 : nullptr);
        if (mono) {
            ImgUtilsPrivate_Set(outSize, std::int64_t(stride) * height);
            // CopyMonoRows keeps the caller's stride, so this may be wider than the minimal stride
            // that the gray paths report.
            ImgUtilsPrivate_Set(outStride, stride);
        }
        return mono;
    }
    // Refuses an unknown method before a gray copy of a colour picture is made for nothing.
    if (!MethodOk(method))
        return nullptr;
    if (pixelFormat == ImgUtilsPixelFormat_Gray8)
        return ImgUtils_ConvertGrayImageToMonoFormat(pixels, width, height, stride, method, outSize, outStride);
    unsigned char *gray = ImgUtils_ConvertImageToGrayFormat(pixels, width, height, stride, pixelFormat);
    if (!gray)
        return nullptr;
    // The stride argument is the width here, since the temporary gray picture has no row padding.
    unsigned char *mono = ImgUtils_ConvertGrayImageToMonoFormat(gray, width, height, width, method, outSize, outStride);
    // The temporary is released whether or not the mono conversion succeeded; the mono buffer is
    // separate.
    std::free(gray);
    return mono;
}

// Expects MSB-first rows and mirrors each byte, so a leftmost dot moves from 80 to 01 hex. The
// stride stays the same and the padding is cleared.
unsigned char *ImgUtils_ConvertMonoImageToMonoLsbFormat(const unsigned char *bits, int width, int height, int stride)
{
    return CopyMonoRows(bits, width, height, stride, true, BitReverseTable256);
}

// Copies each row to the start of a row of widerStride bytes, then gives every bit from firstBit
// to the end of that row the chosen value. Source bits from firstBit on are overwritten too. With
// strides 2 and 4 and firstBit 12, bits 0 to 11 survive and bits 12 to 31 are filled.
unsigned char *ImgUtils_DumpRasterDataToWiderStrideAndSetOverbound(int srcStride, int firstBit, int rows,
                                                                   const unsigned char *data, int widerStride,
                                                                   bool value)
{
    if (firstBit < 0 || widerStride < srcStride || !ImgUtilsPrivate_BufferSizeOk(srcStride, rows)
        || !ImgUtilsPrivate_BufferSizeOk(widerStride, rows) || (!data && std::int64_t(srcStride) * rows > 0))
        return nullptr;
    // Zeroed because firstBit may lie beyond the copied bytes. With a source stride of 2 and
    // firstBit 20, bits 16 to 19 are written by neither step and must read as 0.
    unsigned char *out = ImgUtilsPrivate_Alloc(std::int64_t(widerStride) * rows, true);
    if (!out)
        return nullptr;
    const std::int64_t rowBits = std::int64_t(widerStride) * 8;
    for (int y = 0; y < rows; ++y) {
        unsigned char *dst = out + std::int64_t(y) * widerStride;
        std::memcpy(dst, data + std::int64_t(y) * srcStride, std::size_t(srcStride));
        // A firstBit at or past the row's end is allowed and leaves the row as copied.
        if (firstBit < rowBits)
            ImgUtilsPrivate_FillBits(dst, firstBit, rowBits, value);
    }
    return out;
}

// With equal strides no bytes are added, so only the bits from firstBit on can differ from the
// source.
unsigned char *ImgUtils_DumpRasterDataAndSetOverbound(int stride, int firstBit, int rows, const unsigned char *data,
                                                      bool value)
{
    return ImgUtils_DumpRasterDataToWiderStrideAndSetOverbound(stride, firstBit, rows, data, stride, value);
}

unsigned char *ImgUtils_GetBGRA8888ImageFromRGB888Image(const unsigned char *rgb, int width, int height, int stride)
{
    if (!rgb || !ImgUtilsPrivate_ImageSizeOk(width, height) || stride < std::int64_t(width) * 3)
        return nullptr;
    // The fourth byte is never read as colour; it is zeroed so that no byte of the result is
    // left uninitialised.
    unsigned char *bgra = ImgUtilsPrivate_Alloc(std::int64_t(width) * 4 * height, true);
    if (!bgra)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        const unsigned char *s = rgb + std::int64_t(y) * stride;
        unsigned char *d = bgra + std::int64_t(y) * width * 4;
        for (int x = 0; x < width; ++x, s += 3, d += 4) {
            // Red and blue change places while green stays in the middle. Advancing s by 3 and d
            // by 4 steps over the zeroed fourth byte.
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
        }
    }
    return bgra;
}

// Unpacks each bit into a byte of 0 or 1, with no padding between rows, which is the layout the
// vertical conversion below reads.
unsigned char *ImgUtils_ConvertHorizontalRasterImageToImage1(int stride, int width, int height,
                                                             const unsigned char *data)
{
    if (!data || !ImgUtilsPrivate_ImageSizeOk(width, height) || stride < ImgUtilsPrivate_MonoStride(width))
        return nullptr;
    unsigned char *image1 = ImgUtilsPrivate_Alloc(std::int64_t(width) * height, false);
    if (!image1)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        const unsigned char *row = data + std::int64_t(y) * stride;
        unsigned char *d = image1 + std::int64_t(y) * width;
        for (int x = 0; x < width; ++x)
            d[x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return image1;
}

unsigned char *ImgUtils_ConvertHorizontalRasterImageToGrayImage(int stride, int width, int height,
                                                                const unsigned char *data)
{
    unsigned char *gray = ImgUtils_ConvertHorizontalRasterImageToImage1(stride, width, height, data);
    if (!gray)
        return nullptr;
    const std::int64_t n = std::int64_t(width) * height;
    // Rewrites the unpacked buffer in place, one byte for one byte: a dot becomes black (0) and a
    // gap white (255).
    for (std::int64_t i = 0; i < n; ++i)
        gray[i] = gray[i] ? 0 : 255;
    return gray;
}

// Packs dots by column: heightBytes consecutive bytes hold one column from top to bottom, and the
// next column follows directly. The source is cut off at the right and bottom if it is larger than
// the target, and blank dots fill the rest if it is smaller.
unsigned char *ImgUtils_ConvertImage1ToVerticalRasterImageSpecifyDstWidthDotsAndHeightBytes(int srcWidth, int srcHeight,
                                                                                            const unsigned char *image1,
                                                                                            int dstWidth,
                                                                                            int heightBytes)
{
    if (!image1 || !ImgUtilsPrivate_ImageSizeOk(srcWidth, srcHeight)
        || !ImgUtilsPrivate_ImageSizeOk(dstWidth, std::int64_t(heightBytes) * 8))
        return nullptr;
    // Only set dots are written below, so the zeroing supplies the gaps and the area the source
    // does not cover.
    unsigned char *vertical = ImgUtilsPrivate_Alloc(std::int64_t(dstWidth) * heightBytes, true);
    if (!vertical)
        return nullptr;
    const int rows = srcHeight < heightBytes * 8 ? srcHeight : heightBytes * 8;
    const int cols = srcWidth < dstWidth ? srcWidth : dstWidth;
    for (int y = 0; y < rows; ++y) {
        const unsigned char *src = image1 + std::int64_t(y) * srcWidth;
        const unsigned char bit = static_cast<unsigned char>(0x80 >> (y & 7));
        // Points at this row's byte in column 0; stepping by heightBytes reaches the same byte in
        // later columns. With heightBytes 3, the dot at x = 3, y = 10 goes to byte 1 + 9 = 10 with
        // mask 20 hex.
        unsigned char *column = vertical + y / 8;
        for (int x = 0; x < cols; ++x) {
            // Any nonzero byte counts as a dot, not just 1.
            if (src[x])
                column[std::int64_t(x) * heightBytes] |= bit;
        }
    }
    return vertical;
}
