/*
 * Resizes packed four-byte pixels by cubic convolution over 4 x 4 source pixels, and builds on
 * that to turn RGB pixels into mono data of another size. Positions and weights are worked out
 * once per column and once per row, and the pixel loop only multiplies them together. Results are
 * malloc-style blocks that pass to the caller, while intermediate images are freed here.
 */
#include "printerlibs/imgutils.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "printerlibs/imgutils_p.h"

namespace {

// Cubic convolution kernel with a = -1.
double CubicWeight(double t)
{
    // The weight is 1 at distance 0 and falls to 0 at 1 and 2, so the pieces join without a step.
    // Between 1 and 2 it is negative, for example -0.125 at 1.5, so sums can leave the byte range.
    t = std::fabs(t);
    if (t <= 1.0)
        return t * t * t - 2.0 * t * t + 1.0;
    if (t <= 2.0)
        return -t * t * t + 5.0 * t * t - 8.0 * t + 4.0;
    return 0.0;
}

// The four taps of one destination coordinate along one axis.
struct Taps {
    int index[4];    // clamped to the image
    bool outside[4]; // the unclamped tap lay outside the image
    double weight[4];
};

// Both lengths must be above zero; the caller returns early for empty images.
std::vector<Taps> ComputeTaps(int srcLength, int dstLength)
{
    std::vector<Taps> taps(static_cast<std::size_t>(dstLength));
    const double ratio = double(srcLength) / double(dstLength);
    for (int d = 0; d < dstLength; ++d) {
        // Maps pixel centres to pixel centres. Shrinking 4 to 2, d = 0 gives s just under 0.5, so
        // the taps are -1, 0, 1 and 2, and the first is clamped to 0.
        const double s = (d + 0.4999999) * ratio - 0.5;
        // floor, not a cast: enlarging 2 to 4 gives s of about -0.25 at d = 0, and the base must
        // be -1 for f to stay within 0 to 1.
        const double base = std::floor(s);
        const double f = s - base;
        const int i0 = int(base);
        Taps &t = taps[static_cast<std::size_t>(d)];
        // Distances from s to the taps i0 - 1, i0, i0 + 1 and i0 + 2, in that order.
        const double w[4] = {CubicWeight(f + 1.0), CubicWeight(f), CubicWeight(1.0 - f), CubicWeight(2.0 - f)};
        for (int k = 0; k < 4; ++k) {
            const int i = i0 - 1 + k;
            t.outside[k] = i < 0 || i >= srcLength;
            t.index[k] = i < 0 ? 0 : (i >= srcLength ? srcLength - 1 : i);
            t.weight[k] = w[k];
        }
    }
    return taps;
}

unsigned char ClampToByte(double v)
{
    // Adding a half makes the cast round to nearest: 12.6 becomes 13. The limits are tested first
    // because converting a double outside the byte range is undefined.
    const double r = v + 0.5;
    if (r <= 0.0)
        return 0;
    if (r >= 255.0)
        return 255;
    return static_cast<unsigned char>(r);
}

} // namespace

unsigned char *ImgUtils_ScaleBGRA8888Image(int srcWidth, int srcHeight, const unsigned char *src, int dstWidth,
                                           int dstHeight)
{
    if (srcWidth < 0 || srcHeight < 0 || dstWidth < 0 || dstHeight < 0 || srcWidth > IMGUTILS_MAX_IMAGE_SIDE
        || srcHeight > IMGUTILS_MAX_IMAGE_SIDE || dstWidth > IMGUTILS_MAX_IMAGE_SIDE
        || dstHeight > IMGUTILS_MAX_IMAGE_SIDE)
        return nullptr;
    // Zero-filled because an empty source returns this block as it is. The null check on src comes
    // later, so empty images succeed without pixel data.
    unsigned char *dst = ImgUtilsPrivate_Alloc(std::int64_t(dstWidth) * 4 * dstHeight, true);
    if (!dst || srcWidth == 0 || srcHeight == 0 || dstWidth == 0 || dstHeight == 0)
        return dst;
    if (!src) {
        std::free(dst);
        return nullptr;
    }
    const std::vector<Taps> columns = ComputeTaps(srcWidth, dstWidth);
    const std::vector<Taps> rows = ComputeTaps(srcHeight, dstHeight);
    const std::int64_t srcStride = std::int64_t(srcWidth) * 4;
    for (int dy = 0; dy < dstHeight; ++dy) {
        const Taps &ry = rows[static_cast<std::size_t>(dy)];
        unsigned char *out = dst + std::int64_t(dy) * dstWidth * 4;
        for (int dx = 0; dx < dstWidth; ++dx, out += 4) {
            const Taps &cx = columns[static_cast<std::size_t>(dx)];
            double sum[4] = {0.0, 0.0, 0.0, 0.0};
            for (int j = 0; j < 4; ++j) {
                const unsigned char *row = src + ry.index[j] * srcStride;
                for (int i = 0; i < 4; ++i) {
                    // The 16 weights add up to 1 apart from rounding, so an area of one colour
                    // keeps its value.
                    const double w = cx.weight[i] * ry.weight[j];
                    const unsigned char *p = row + cx.index[i] * 4;
                    sum[0] += w * p[0];
                    sum[1] += w * p[1];
                    sum[2] += w * p[2];
                    // Past the edge the colour repeats the edge pixel, but the fourth byte
                    // fades out.
                    if (!cx.outside[i] && !ry.outside[j])
                        sum[3] += w * p[3];
                }
            }
            for (int c = 0; c < 4; ++c)
                out[c] = ClampToByte(sum[c]);
        }
    }
    return dst;
}

unsigned char *ImgUtils_ConvertRGBPixelsDataToMonoFormat(const unsigned char *rgb, int srcWidth, int srcHeight,
                                                         int dstWidth, int dstHeight, int method, int *outSize,
                                                         int *outStride)
{
    ImgUtilsPrivate_Set(outSize, 0);
    ImgUtilsPrivate_Set(outStride, 0);
    if (!rgb || !ImgUtilsPrivate_ImageSizeOk(srcWidth, srcHeight) || !ImgUtilsPrivate_ImageSizeOk(dstWidth, dstHeight))
        return nullptr;
    // Equal sizes go straight to the conversion, which avoids two temporary images.
    if (srcWidth == dstWidth && srcHeight == dstHeight)
        return ImgUtils_ConvertImagePixelsToMonoFormat(rgb, srcWidth, srcHeight, srcWidth * 3,
                                                       ImgUtilsPixelFormat_RGB888, method, outSize, outStride);
    // The scaler takes four-byte pixels only, so the RGB data is widened first.
    unsigned char *bgra = ImgUtils_GetBGRA8888ImageFromRGB888Image(rgb, srcWidth, srcHeight, srcWidth * 3);
    if (!bgra)
        return nullptr;
    unsigned char *scaled = ImgUtils_ScaleBGRA8888Image(srcWidth, srcHeight, bgra, dstWidth, dstHeight);
    std::free(bgra);
    if (!scaled)
        return nullptr;
    unsigned char *mono = ImgUtils_ConvertImagePixelsToMonoFormat(
        scaled, dstWidth, dstHeight, dstWidth * 4, ImgUtilsPixelFormat_BGRA8888, method, outSize, outStride);
    std::free(scaled);
    return mono;
}
