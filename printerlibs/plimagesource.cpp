/*
 * Turns a picture from a file, file bytes or pixels into 1-bit rows, and recuts such rows into
 * vertical columns. The factory functions only record their arguments, so the caller's path or
 * buffer must stay alive until ToMono has run. ToMono does the loading and conversion and gives
 * the rows to a PLMono, which frees them.
 */
#include "printerlibs/plimagesource_p.h"

#include "printerlibs/imgutils.h"
#include "printerlibs/plconvertedtext_p.h"

#include <stdint.h>
#include <stdlib.h>

PLMono::~PLMono()
{
    free(rows);
}

unsigned char *PL_MonoColumns(const unsigned char *rows, int stride, int width, int height, int firstRow, int dstWidth,
                              int heightBytes)
{
    if (!rows || firstRow < 0 || firstRow >= height || dstWidth < 1 || heightBytes < 1)
        return nullptr;
    // The band runs from firstRow to the bottom: height 100 and firstRow 24 leave 76 rows,
    // starting 24 * stride bytes in.
    const int bandHeight = height - firstRow;
    // The offset is computed in 64 bits because firstRow * stride could overflow an int on a large
    // image.
    unsigned char *image1 = ImgUtils_ConvertHorizontalRasterImageToImage1(
        stride, width, bandHeight, rows + static_cast<int64_t>(firstRow) * stride);
    if (!image1)
        return nullptr;
    unsigned char *columns = ImgUtils_ConvertImage1ToVerticalRasterImageSpecifyDstWidthDotsAndHeightBytes(
        width, bandHeight, image1, dstWidth, heightBytes);
    free(image1);
    return columns;
}

PLImageSource PLImageSource::FileA(const char *path, int width, int height)
{
    PLImageSource s(Kind::FileA);
    s.path = path;
    s.width = width;
    s.height = height;
    return s;
}

PLImageSource PLImageSource::FileW(const wchar_t *path, int width, int height)
{
    PLImageSource s(Kind::FileW);
    s.widePath = path;
    s.width = width;
    s.height = height;
    return s;
}

PLImageSource PLImageSource::Data(const unsigned char *data, int length, int width, int height)
{
    PLImageSource s(Kind::Data);
    s.bytes = data;
    s.length = length;
    s.width = width;
    s.height = height;
    return s;
}

PLImageSource PLImageSource::Pixels(const unsigned char *pixels, int width, int height, int stride, int format)
{
    PLImageSource s(Kind::Pixels);
    s.bytes = pixels;
    s.width = width;
    s.height = height;
    s.stride = stride;
    s.format = format;
    return s;
}

bool PLImageSource::ToMono(int method, PLMono &out) const
{
    // Lets one PLMono be reused. The pointer is cleared at once so that an early return does not
    // leave freed rows for the destructor to free again.
    free(out.rows);
    out.rows = nullptr;
    int size = 0;
    int rowBytes = 0;
    int w = width;
    int h = height;
    if (kind == Kind::Pixels) {
        if (!bytes)
            return false;
        out.rows = ImgUtils_ConvertImagePixelsToMonoFormat(bytes, w, h, stride, format, method, &size, &rowBytes);
    } else {
        // Declared at this level because file may point into its text, which has to last through
        // the size lookup and the conversion.
        PLLocalText local(kind == Kind::FileW ? widePath : nullptr);
        const char *file = kind == Kind::FileW ? local.Get() : path;
        // Also catches a wide path that could not be converted to the locale's encoding.
        if (kind != Kind::Data && !file)
            return false;
        if (kind == Kind::Data && !bytes)
            return false;
        // One missing dimension replaces both: a request for 384 x 0 on a 200 x 100 image converts
        // at 200 x 100, and the 384 is dropped.
        if (w < 1 || h < 1) {
            // The image's own size, read before converting at it.
            const bool known = kind == Kind::Data ? Pos_GetImageSizeFromData(bytes, length, nullptr, &w, &h)
                                                  : Pos_GetImageSizeFromFileA(file, nullptr, &w, &h);
            if (!known)
                return false;
        }
        out.rows = kind == Kind::Data
                       ? ImgUtils_ConvertImageDataToMonoFormat(bytes, length, w, h, method, &size, &rowBytes)
                       : ImgUtils_ConvertImageFileToMonoFormat(file, w, h, method, &size, &rowBytes);
    }
    if (!out.rows)
        return false;
    // The size reported is the one converted at, since the width and height fields may still hold
    // 0 for "own size".
    out.stride = rowBytes;
    out.width = w;
    out.height = h;
    return true;
}
