#ifndef IMGUTILS_H
#define IMGUTILS_H

// Pictures to 1-bit printer raster, and raster to printer commands.
//
// Mono rows: rows from the top, (width + 7) / 8 bytes a row unless a stride says otherwise, the
// leftmost pixel in the most significant bit, a set bit prints a dot. Bits past the width are
// always 0 in what these functions return.
//
// Every returned buffer comes from malloc() and belongs to the caller, who frees it with free();
// input buffers stay the caller's. Functions return null (or false) on failure and never write
// outside the buffers they are given.

#include "printerlibs/printerlibs.h"

#include <cstddef>
#include <cwchar>

// Images are at most this many dots a side; larger sizes are refused before anything is
// allocated, so a picture or a coded stream from outside can never ask for a giant buffer.
#define IMGUTILS_MAX_IMAGE_SIDE 16384
// A decoded picture is at most this many pixels (4096 x 4096): a 300 dpi label never needs more,
// and a short file that states a huge size must not cost gigabytes.
#define IMGUTILS_MAX_IMAGE_PIXELS 16777216

enum ImgUtilsPixelFormat {
    ImgUtilsPixelFormat_MonoMsb = 1, // 1 bit, most significant bit first, 1 = dot
    ImgUtilsPixelFormat_MonoLsb = 2, // 1 bit, least significant bit first, 1 = dot
    ImgUtilsPixelFormat_Gray8 = 3,
    ImgUtilsPixelFormat_RGB888 = 4,
    ImgUtilsPixelFormat_BGR888 = 5,
    ImgUtilsPixelFormat_ARGB8888 = 6,
    ImgUtilsPixelFormat_RGBA8888 = 7,
    ImgUtilsPixelFormat_ABGR8888 = 8,
    ImgUtilsPixelFormat_BGRA8888 = 9,
};

enum ImgUtilsMonoMethod {
    ImgUtilsMonoMethod_Dithering = 0,    // 16 x 16 ordered dithering
    ImgUtilsMonoMethod_Thresholding = 1, // threshold at the mean gray
};

// Ordered-dither thresholds, row-major: a pixel is a dot when its entry is >= the pixel's gray.
extern const unsigned char Floyd16x16[256];
// Each byte value with its eight bits in reverse order.
extern const unsigned char BitReverseTable256[256];

// ---- pixel conversions (imgutils.cpp) ----------------------------------------------------------
// outSize gets rows x stride of the result and outStride its stride; either may be null.

unsigned char *ImgUtils_ConvertImagePixelsToMonoFormat(const unsigned char *pixels, int width, int height, int stride,
                                                       int pixelFormat, int method, int *outSize, int *outStride);
// width x height gray bytes (packed); formats 3 to 9 only.
unsigned char *ImgUtils_ConvertImageToGrayFormat(const unsigned char *pixels, int width, int height, int stride,
                                                 int pixelFormat);
unsigned char *ImgUtils_ConvertGrayImageToMonoFormat(const unsigned char *gray, int width, int height, int stride,
                                                     int method, int *outSize, int *outStride);
unsigned char *ImgUtils_ConvertGrayImageToMonoFormatUseDithering(const unsigned char *gray, int width, int height,
                                                                 int stride, int *outSize, int *outStride);
unsigned char *ImgUtils_ConvertGrayImageToMonoFormatUseThresholding(const unsigned char *gray, int width, int height,
                                                                    int stride, int *outSize, int *outStride);
// height x stride bytes, each bit-reversed (leftmost pixel in the least significant bit).
unsigned char *ImgUtils_ConvertMonoImageToMonoLsbFormat(const unsigned char *bits, int width, int height, int stride);
// A copy of rows x stride bytes with every bit from firstBit to the end of each row set to value.
unsigned char *ImgUtils_DumpRasterDataAndSetOverbound(int stride, int firstBit, int rows, const unsigned char *data,
                                                      bool value);
// The rows copied into widerStride bytes a row, then the same fill up to the end of each wider row.
unsigned char *ImgUtils_DumpRasterDataToWiderStrideAndSetOverbound(int srcStride, int firstBit, int rows,
                                                                   const unsigned char *data, int widerStride,
                                                                   bool value);
// width x 4 bytes a row: B, G, R, 0.
unsigned char *ImgUtils_GetBGRA8888ImageFromRGB888Image(const unsigned char *rgb, int width, int height, int stride);
// Bicubic scaling of packed 4-byte pixels (imgutils_scale.cpp).
unsigned char *ImgUtils_ScaleBGRA8888Image(int srcWidth, int srcHeight, const unsigned char *src, int dstWidth,
                                           int dstHeight);
// Packed RGB888 pixels to mono rows of the destination size (imgutils_scale.cpp).
unsigned char *ImgUtils_ConvertRGBPixelsDataToMonoFormat(const unsigned char *rgb, int srcWidth, int srcHeight,
                                                         int dstWidth, int dstHeight, int method, int *outSize,
                                                         int *outStride);
// Image1: width x height bytes, 1 = dot, 0 = none.
unsigned char *ImgUtils_ConvertHorizontalRasterImageToImage1(int stride, int width, int height,
                                                             const unsigned char *data);
// width x height gray bytes: 0 for a dot, 255 for none.
unsigned char *ImgUtils_ConvertHorizontalRasterImageToGrayImage(int stride, int width, int height,
                                                                const unsigned char *data);
// Column layout of dot-image commands: dstWidth x heightBytes bytes, each column from the top.
unsigned char *ImgUtils_ConvertImage1ToVerticalRasterImageSpecifyDstWidthDotsAndHeightBytes(int srcWidth, int srcHeight,
                                                                                            const unsigned char *image1,
                                                                                            int dstWidth,
                                                                                            int heightBytes);

// ---- image files and their bytes (imgutils_files.cpp): BMP by nzbmpreadrgb, others by stb_image ----

unsigned char *ImgUtils_ConvertImageDataToMonoFormat(const unsigned char *data, int size, int dstWidth, int dstHeight,
                                                     int method, int *outSize, int *outStride);
unsigned char *ImgUtils_ConvertImageFileToMonoFormat(const char *path, int dstWidth, int dstHeight, int method,
                                                     int *outSize, int *outStride);
unsigned char *ImgUtils_ConvertImageDataToMonoFormatWithoutScale(const unsigned char *data, int size, int method,
                                                                 int *outSize, int *outStride, int *outWidth,
                                                                 int *outBits);
unsigned char *ImgUtils_ConvertImageFileToMonoFormatWithoutScale(const char *path, int method, int *outSize,
                                                                 int *outStride, int *outWidth, int *outBits);
unsigned char *ImgUtils_ConvertImageDataToVerticalRasterImage(const unsigned char *data, int size, int dstWidth,
                                                              int dstHeight, int method, int *outSize,
                                                              int *outHeightBytes);
unsigned char *ImgUtils_ConvertImageFileToVerticalRasterImage(const char *path, int dstWidth, int dstHeight, int method,
                                                              int *outSize, int *outHeightBytes);
unsigned char *ImgUtils_ConvertImageDataToVerticalRasterImageWithoutScale(const unsigned char *data, int size,
                                                                          int method, int *outSize, int *outHeightBytes,
                                                                          int *outWidth, int *outBits);
unsigned char *ImgUtils_ConvertImageFileToVerticalRasterImageWithoutScale(const char *path, int method, int *outSize,
                                                                          int *outHeightBytes, int *outWidth,
                                                                          int *outBits);
bool ImgUtils_GetImageSizeFromData(const unsigned char *data, int size, int *bits, int *width, int *height);
bool ImgUtils_GetImageSizeFromFile(const char *path, int *bits, int *width, int *height);
// The whole file, or null; outSize gets the file's size also when reading fails.
unsigned char *ImgUtils_ReadFile(const char *path, int *outSize);

// Pos_GetImageSizeFromFileA, Pos_GetImageSizeFromFileW and Pos_GetImageSizeFromData belong to the
// library's C interface (printerlibs.h).

// ---- raster commands (imgutils_rastercmd.cpp) --------------------------------------------------
// Strides and row counts travel in 16-bit fields; sizes that do not fit, or images past the
// side cap, are refused (null, outSize 0) rather than wrapped.

// One GS v 0 command.
unsigned char *ImgUtils_GetRasterCmdFromRasterData(int stride, int rows, const unsigned char *data, int *outSize);
// One GS v 0 command into the caller's buffer of at least *outSize bytes; a null buffer asks only
// for the size.
bool ImgUtils_RasterDataToRasterCmd(int stride, int rows, const unsigned char *data, unsigned char *out, int *outSize);
// GS v 0 commands of at most bandHeight (>= 1) rows each.
unsigned char *ImgUtils_RasterDataToRasterCmdSpecifyBankHeight(int stride, int rows, const unsigned char *data,
                                                               int bandHeight, int *outSize);
// One run-length line record (1F 28 50) per row.
unsigned char *ImgUtils_RasterDataToCompressCmd(int stride, int rows, const unsigned char *data, int *outSize);
// The record of one row (length >= 1); a null buffer asks only for its length.
bool ImgUtils_CompressDataBuf(const unsigned char *row, int length, unsigned char *out, int *outLength);
// GS 8 L store command followed by its print command.
unsigned char *ImgUtils_GetEpsonTM88IVGS8CmdFromRasterData(int stride, int rows, const unsigned char *data,
                                                           int *outSize);

// ---- JBIG T.85 (imgutils_jbig.cpp) -------------------------------------------------------------

// JBIG bands (1F 28 4A) of at most bandHeight (1 to 255) rows, width stride x 8.
unsigned char *ImgUtils_RasterDataToJBIG5CmdSpecifyBankHeight(int stride, int rows, const unsigned char *data,
                                                              int bandHeight, int *outSize);
// Encodes width x lines pixels. Output that does not fit in capacity is counted, not stored:
// *outSize gets the full length, and the result is true only when all of it was stored. Call
// with a null buffer first to learn the size.
bool ImgUtils_RasterDataCompressToJBIG85Data(int bytesPerLine, int width, int lines, const unsigned char *data,
                                             unsigned char *out, int capacity, int *outSize);
// Decodes one T.85 image into mono rows of (width + 7) / 8 bytes. Lines that do not fit in
// capacity are counted, not stored; true only when the image is complete and all of it stored.
bool ImgUtils_DecodeRasterImageFromJBIG5Data(const unsigned char *data, int length, int *bytesPerLine, int *width,
                                             int *height, unsigned char *out, int capacity, int *outSize);

#endif
