#include "printerlibs/imgutils.h"

#include <cstring>

extern "C" {
#include <jbig85.h>
}

#include "printerlibs/imgutils_p.h"

namespace {

const int kJbigOptions = 0; // no typical prediction, fixed height, three-line template
const unsigned long kJbigStripeLines = 128;
const int kJbigMaxATShift = 127;
const int kJbigHeaderLength = 20; // the bi-level image header that opens every stream
const int kMaxLineBytes = IMGUTILS_MAX_IMAGE_SIDE / 8;

const unsigned char kJbigBandCmd[] = {0x1F, 0x28, 0x4A};
const int kJbigBandHeaderLength = 8;

// Collects the coder's output into the caller's buffer while it fits and counts all of it.
struct EncodeSink {
    unsigned char *out;
    std::int64_t capacity;
    std::int64_t count;
    bool stored;
};

void EncodeSinkWrite(unsigned char *start, std::size_t len, void *file)
{
    EncodeSink *sink = static_cast<EncodeSink *>(file);
    if (sink->stored && sink->out && sink->count + std::int64_t(len) <= sink->capacity)
        std::memcpy(sink->out + sink->count, start, len);
    else
        sink->stored = false;
    sink->count += std::int64_t(len);
}

struct DecodeSink {
    unsigned char *out;
    std::int64_t capacity;
    std::int64_t count;
    std::int64_t lines;
    unsigned char lastByteMask;
    bool stored;
    bool tooTall;
};

int DecodeSinkLine(const jbg85_dec_state *, unsigned char *start, std::size_t len, unsigned long, void *file)
{
    DecodeSink *sink = static_cast<DecodeSink *>(file);
    // A stream of variable height may announce any size up front; the lines actually produced
    // are what we hold it to.
    if (++sink->lines > IMGUTILS_MAX_IMAGE_SIDE) {
        sink->tooTall = true;
        return 1; // interrupts the decoder
    }
    if (sink->stored && sink->out && sink->count + std::int64_t(len) <= sink->capacity) {
        std::memcpy(sink->out + sink->count, start, len);
        if (len > 0)
            sink->out[sink->count + std::int64_t(len) - 1] &= sink->lastByteMask;
    } else {
        sink->stored = false;
    }
    sink->count += std::int64_t(len);
    return 0;
}

} // namespace

bool ImgUtils_RasterDataCompressToJBIG85Data(int bytesPerLine, int width, int lines, const unsigned char *data,
                                             unsigned char *out, int capacity, int *outSize)
{
    ImgUtilsPrivate_Set(outSize, 0);
    if (width < 1 || width > IMGUTILS_MAX_IMAGE_SIDE || lines < 0 || lines > IMGUTILS_MAX_IMAGE_SIDE
        || bytesPerLine < ImgUtilsPrivate_MonoStride(width) || (!data && lines > 0) || capacity < 0)
        return false;
    const std::size_t lineBytes = std::size_t(ImgUtilsPrivate_MonoStride(width));
    const unsigned char lastMask = ImgUtilsPrivate_LastByteMask(width);

    EncodeSink sink{out, out ? capacity : 0, 0, true};
    jbg85_enc_state encoder;
    jbg85_enc_init(&encoder, static_cast<unsigned long>(width), static_cast<unsigned long>(lines), EncodeSinkWrite,
                   &sink);
    jbg85_enc_options(&encoder, kJbigOptions, kJbigStripeLines, kJbigMaxATShift);

    // The coder reads whole bytes and wants the two lines before each one. Three cleaned copies
    // in turn keep the bits past the width out of the stream; the first two predecessors are
    // the blank lines above the image.
    unsigned char ring[3][kMaxLineBytes];
    std::memset(ring, 0, sizeof ring);
    for (int y = 0; y < lines; ++y) {
        unsigned char *line = ring[y % 3];
        std::memcpy(line, data + std::int64_t(y) * bytesPerLine, lineBytes);
        line[lineBytes - 1] &= lastMask;
        jbg85_enc_lineout(&encoder, line, ring[(y + 2) % 3], ring[(y + 1) % 3]);
    }
    if (sink.count > INT_MAX)
        return false;
    ImgUtilsPrivate_Set(outSize, sink.count);
    return sink.stored;
}

bool ImgUtils_DecodeRasterImageFromJBIG5Data(const unsigned char *data, int length, int *bytesPerLine, int *width,
                                             int *height, unsigned char *out, int capacity, int *outSize)
{
    ImgUtilsPrivate_Set(bytesPerLine, 0);
    ImgUtilsPrivate_Set(width, 0);
    ImgUtilsPrivate_Set(height, 0);
    ImgUtilsPrivate_Set(outSize, 0);
    if (!data || length <= 0 || capacity < 0)
        return false;

    DecodeSink sink{out, out ? capacity : 0, 0, 0, 0xFF, true, false};
    // Room for the three lines the decoder keeps, at the widest image we accept.
    unsigned char lineBuffer[3 * kMaxLineBytes];
    jbg85_dec_state decoder;
    jbg85_dec_init(&decoder, lineBuffer, sizeof lineBuffer, DecodeSinkLine, &sink);

    // The coder takes non-const input but only reads it.
    unsigned char *input = const_cast<unsigned char *>(data);
    const std::size_t headerBytes = std::size_t(length < kJbigHeaderLength ? length : kJbigHeaderLength);
    std::size_t used = 0;
    int result = jbg85_dec_in(&decoder, input, headerBytes, &used);
    if (result != JBG_EOK && result != JBG_EAGAIN)
        return false;
    if (!jbg85_dec_validwidth(&decoder))
        return false; // not even a whole header
    // Refuse sizes past the cap before any line is decoded: a fixed height is known now, and a
    // variable one is held to the cap line by line.
    const unsigned long declaredWidth = jbg85_dec_getwidth(&decoder);
    const bool variableHeight = (decoder.options & JBG_VLENGTH) != 0;
    if (declaredWidth < 1 || declaredWidth > IMGUTILS_MAX_IMAGE_SIDE
        || (!variableHeight && jbg85_dec_getheight(&decoder) > IMGUTILS_MAX_IMAGE_SIDE))
        return false;
    sink.lastByteMask = ImgUtilsPrivate_LastByteMask(std::int64_t(declaredWidth));

    if (result == JBG_EAGAIN && std::size_t(length) > headerBytes)
        result = jbg85_dec_in(&decoder, input + headerBytes, std::size_t(length) - headerBytes, &used);
    if (sink.tooTall)
        return false;
    ImgUtilsPrivate_Set(outSize, sink.count);
    if (result != JBG_EOK)
        return false;

    const std::int64_t h = std::int64_t(jbg85_dec_getheight(&decoder));
    ImgUtilsPrivate_Set(width, std::int64_t(declaredWidth));
    ImgUtilsPrivate_Set(height, h);
    ImgUtilsPrivate_Set(bytesPerLine, h > 0 ? sink.count / h : 0);
    return sink.stored;
}

unsigned char *ImgUtils_RasterDataToJBIG5CmdSpecifyBankHeight(int stride, int rows, const unsigned char *data,
                                                              int bandHeight, int *outSize)
{
    ImgUtilsPrivate_Set(outSize, 0);
    if (bandHeight < 1 || bandHeight > 255 || stride < 1 || stride > kMaxLineBytes || rows < 0
        || rows > IMGUTILS_MAX_IMAGE_SIDE || (!data && rows > 0))
        return nullptr;
    const int widthDots = stride * 8;
    // Every band is coded once for its size, so that the output is allocated once.
    std::int64_t total = 0;
    for (int first = 0; first < rows; first += bandHeight) {
        const int n = ImgUtilsPrivate_BandRows(rows, first, bandHeight);
        int coded = 0;
        ImgUtils_RasterDataCompressToJBIG85Data(stride, widthDots, n, data + std::int64_t(first) * stride, nullptr, 0,
                                                &coded);
        if (coded <= 0 || coded + 3 > 0xFFFF) // nL nH = coded length + 3
            return nullptr;
        total += kJbigBandHeaderLength + coded;
    }
    unsigned char *cmd = ImgUtilsPrivate_AllocOutput(total, false, outSize);
    if (!cmd)
        return nullptr;
    unsigned char *p = cmd;
    for (int first = 0; first < rows; first += bandHeight) {
        const int n = ImgUtilsPrivate_BandRows(rows, first, bandHeight);
        const std::int64_t room = total - (p - cmd) - kJbigBandHeaderLength;
        int coded = 0;
        if (!ImgUtils_RasterDataCompressToJBIG85Data(stride, widthDots, n, data + std::int64_t(first) * stride,
                                                     p + kJbigBandHeaderLength, int(room), &coded)) {
            std::free(cmd);
            ImgUtilsPrivate_Set(outSize, 0);
            return nullptr;
        }
        std::memcpy(p, kJbigBandCmd, sizeof kJbigBandCmd);
        p[3] = static_cast<unsigned char>((coded + 3) & 0xFF);
        p[4] = static_cast<unsigned char>((coded + 3) >> 8);
        p[5] = static_cast<unsigned char>(widthDots & 0xFF);
        p[6] = static_cast<unsigned char>(widthDots >> 8);
        p[7] = static_cast<unsigned char>(n);
        p += kJbigBandHeaderLength + coded;
    }
    return cmd;
}
