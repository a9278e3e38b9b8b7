/*
 * Turns picture files, or their bytes in memory, into printer dots: mono rows, or the column
 * layout of dot-image commands. Each file form reads the whole file and passes the bytes to its
 * data form, which decodes them to RGB888 and has them converted to mono; the column forms then
 * transpose that result. The size queries read the file the same way but stop at the picture's
 * header. No state is kept between calls: the decoded pixels and file bytes are held by two local
 * owner classes that free them on every return, and only the finished buffer passes to the caller.
 */
#include "printerlibs/imgutils.h"
#include "printerlibs/printerlibs_utils.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Debian's libstb-dev ships stb_image compiled into libstb, so no implementation is built here.
#include <stb/stb_image.h>

#include "printerlibs/imgutils_p.h"
#include "printerlibs/nzbmpread.h"

namespace {

// stb_image's widening to three channels: grey is repeated, alpha dropped.
unsigned char *ToRgb(const unsigned char *native, std::int64_t pixels, int channels)
{
    // Three bytes a pixel whatever the source has, so callers need not know the file's channel
    // count.
    unsigned char *rgb = ImgUtilsPrivate_Alloc(pixels * 3, false);
    if (!rgb)
        return nullptr;
    for (std::int64_t i = 0; i < pixels; ++i) {
        // With two channels (grey, alpha), pixel 2 is read at native + 4 and written at rgb + 6.
        const unsigned char *p = native + i * channels;
        unsigned char *q = rgb + i * 3;
        // Covers three and four channels; the fourth byte is skipped by the step of i * channels.
        if (channels >= 3) {
            q[0] = p[0];
            q[1] = p[1];
            q[2] = p[2];
        } else {
            q[0] = q[1] = q[2] = p[0];
        }
    }
    return rgb;
}

// Decoded RGB888 pixels (malloc), from our BMP reader or through stb_image.
class DecodedImage
{
public:
    DecodedImage(const unsigned char *data, int size)
    {
        // The header decides before any pixel memory is taken.
        ImgUtilsPrivate_ImageHeader head;
        // A refused header leaves the members at their initial values, so pixels() is null and the
        // other accessors give 0.
        if (!ImgUtilsPrivate_ReadImageHeader(data, size, &head))
            return;
        if (head.ours) {
            // The object takes over this block and frees it in its destructor.
            pixels_ = nzbmpreadrgb(data, size, &bits_, &width_, &height_);
            return;
        }
        // Decoded in the file's own channels and widened to RGB here: the packaged stb_image
        // widens a 16-bit PNM with its 8-bit converter and then reads past the block.
        int channels = 0;
        // The final 0 asks stb_image for no channel conversion; channels receives the number
        // stored per pixel.
        unsigned char *native = stbi_load_from_memory(data, size, &width_, &height_, &channels, 0);
        if (!native)
            return;
        // The size limits were applied to the header's figures, so a decode that gives another
        // size is dropped instead of being used unchecked. The channel range keeps ToRgb's reads
        // within each pixel.
        if (width_ == head.width && height_ == head.height && channels >= 1 && channels <= 4) {
            pixels_ = ToRgb(native, std::int64_t(width_) * height_, channels);
            // Describes the source, not the RGB copy: grey with alpha gives 16 although pixels_
            // holds 24 bits a pixel. The header reader computes the same value for the size
            // queries.
            bits_ = 8 * channels;
        }
        // Reached whether or not the pixels were taken, since ToRgb makes its own copy.
        stbi_image_free(native);
    }
    ~DecodedImage() { std::free(pixels_); }
    // A copy would free the same pixels a second time.
    DecodedImage(const DecodedImage &) = delete;
    DecodedImage &operator=(const DecodedImage &) = delete;

    const unsigned char *pixels() const { return pixels_; }
    // A decode that failed or was dropped may still have written width_, so the accessors depend
    // on pixels_.
    int width() const { return pixels_ ? width_ : 0; }
    int height() const { return pixels_ ? height_ : 0; }
    int bits() const { return pixels_ ? bits_ : 0; }

private:
    unsigned char *pixels_ = nullptr;
    int bits_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Mono rows to the column layout of dot-image commands, (height + 7) / 8 bytes a column.
unsigned char *MonoToVertical(unsigned char *mono, int stride, int width, int height, int *outSize, int *outHeightBytes)
{
    // Takes ownership of mono and frees it on every path. Null is let through so that a caller can
    // hand over a failed conversion unchecked.
    if (!mono)
        return nullptr;
    unsigned char *image1 = ImgUtils_ConvertHorizontalRasterImageToImage1(stride, width, height, mono);
    std::free(mono);
    if (!image1)
        return nullptr;
    // Eight dots a byte, rounded up: 20 rows need 3 bytes a column, and a 100-dot width then gives
    // 300 bytes.
    const int heightBytes = (height + 7) / 8;
    unsigned char *vertical = ImgUtils_ConvertImage1ToVerticalRasterImageSpecifyDstWidthDotsAndHeightBytes(
        width, height, image1, width, heightBytes);
    std::free(image1);
    if (vertical) {
        // Written only on success, so callers zero both outputs beforehand.
        ImgUtilsPrivate_Set(outHeightBytes, heightBytes);
        ImgUtilsPrivate_Set(outSize, std::int64_t(width) * heightBytes);
    }
    return vertical;
}

// Reads a file for one of the file forms; null when it cannot be read whole.
class FileBytes
{
public:
    // Assigned in the body on purpose: in an initializer list, size_ would get its default 0 after
    // ImgUtils_ReadFile had filled it.
    explicit FileBytes(const char *path) { data_ = ImgUtils_ReadFile(path, &size_); }
    ~FileBytes() { std::free(data_); }
    FileBytes(const FileBytes &) = delete;
    FileBytes &operator=(const FileBytes &) = delete;
    const unsigned char *data() const { return data_; }
    // ImgUtils_ReadFile can report a size and still return null, hence the test of data_.
    int size() const { return data_ ? size_ : 0; }

private:
    unsigned char *data_ = nullptr;
    int size_ = 0;
};

} // namespace

unsigned char *ImgUtils_ReadFile(const char *path, int *outSize)
{
    ImgUtilsPrivate_Set(outSize, 0);
    if (!path)
        return nullptr;
    // Non-blocking open and a regular-file check: a FIFO or device named as a picture must not
    // hang the caller.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat st;
    // Checks the opened descriptor rather than the path, so the answer is about the very file that
    // is read. The upper limit makes the cast to int below lossless.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT_MAX) {
        ::close(fd);
        return nullptr;
    }
    const int size = int(st.st_size);
    ImgUtilsPrivate_Set(outSize, size);
    // An empty file takes the failure path too and returns null, with outSize 0.
    unsigned char *data = size > 0 ? ImgUtilsPrivate_Alloc(size, false) : nullptr;
    if (!data) {
        ::close(fd);
        return nullptr;
    }
    int done = 0;
    // read() may deliver less than asked, so it is repeated from where the last part ended.
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, std::size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the file became shorter after fstat; like an error, it leaves done below
        // size.
        if (n <= 0)
            break;
        done += int(n);
    }
    ::close(fd);
    // A partly read picture is discarded, but outSize keeps the full size, so the null result is
    // what marks the failure.
    if (done != size) {
        std::free(data);
        return nullptr;
    }
    return data;
}

unsigned char *ImgUtils_ConvertImageDataToMonoFormat(const unsigned char *data, int size, int dstWidth, int dstHeight,
                                                     int method, int *outSize, int *outStride)
{
    ImgUtilsPrivate_Set(outSize, 0);
    ImgUtilsPrivate_Set(outStride, 0);
    // Checked before decoding, so a bad target size costs no pixel memory.
    if (!ImgUtilsPrivate_ImageSizeOk(dstWidth, dstHeight))
        return nullptr;
    const DecodedImage image(data, size);
    if (!image.pixels())
        return nullptr;
    return ImgUtils_ConvertRGBPixelsDataToMonoFormat(image.pixels(), image.width(), image.height(), dstWidth, dstHeight,
                                                     method, outSize, outStride);
}

unsigned char *ImgUtils_ConvertImageFileToMonoFormat(const char *path, int dstWidth, int dstHeight, int method,
                                                     int *outSize, int *outStride)
{
    // A failed read gives null and size 0, which the header reader refuses, so the file forms need
    // no check of their own.
    const FileBytes file(path);
    return ImgUtils_ConvertImageDataToMonoFormat(file.data(), file.size(), dstWidth, dstHeight, method, outSize,
                                                 outStride);
}

unsigned char *ImgUtils_ConvertImageDataToMonoFormatWithoutScale(const unsigned char *data, int size, int method,
                                                                 int *outSize, int *outStride, int *outWidth,
                                                                 int *outBits)
{
    ImgUtilsPrivate_Set(outSize, 0);
    ImgUtilsPrivate_Set(outStride, 0);
    ImgUtilsPrivate_Set(outWidth, 0);
    ImgUtilsPrivate_Set(outBits, 0);
    const DecodedImage image(data, size);
    if (!image.pixels())
        return nullptr;
    // Source and destination sizes are the same, so every pixel keeps its place.
    unsigned char *mono = ImgUtils_ConvertRGBPixelsDataToMonoFormat(
        image.pixels(), image.width(), image.height(), image.width(), image.height(), method, outSize, outStride);
    if (mono) {
        ImgUtilsPrivate_Set(outWidth, image.width());
        ImgUtilsPrivate_Set(outBits, image.bits());
    }
    return mono;
}

unsigned char *ImgUtils_ConvertImageFileToMonoFormatWithoutScale(const char *path, int method, int *outSize,
                                                                 int *outStride, int *outWidth, int *outBits)
{
    const FileBytes file(path);
    return ImgUtils_ConvertImageDataToMonoFormatWithoutScale(file.data(), file.size(), method, outSize, outStride,
                                                             outWidth, outBits);
}

unsigned char *ImgUtils_ConvertImageDataToVerticalRasterImage(const unsigned char *data, int size, int dstWidth,
                                                              int dstHeight, int method, int *outSize,
                                                              int *outHeightBytes)
{
    ImgUtilsPrivate_Set(outSize, 0);
    ImgUtilsPrivate_Set(outHeightBytes, 0);
    int stride = 0;
    // The byte count is not needed because the row count is already known as dstHeight.
    unsigned char *mono =
        ImgUtils_ConvertImageDataToMonoFormat(data, size, dstWidth, dstHeight, method, nullptr, &stride);
    return MonoToVertical(mono, stride, dstWidth, dstHeight, outSize, outHeightBytes);
}

unsigned char *ImgUtils_ConvertImageFileToVerticalRasterImage(const char *path, int dstWidth, int dstHeight, int method,
                                                              int *outSize, int *outHeightBytes)
{
    const FileBytes file(path);
    return ImgUtils_ConvertImageDataToVerticalRasterImage(file.data(), file.size(), dstWidth, dstHeight, method,
                                                          outSize, outHeightBytes);
}

unsigned char *ImgUtils_ConvertImageDataToVerticalRasterImageWithoutScale(const unsigned char *data, int size,
                                                                          int method, int *outSize, int *outHeightBytes,
                                                                          int *outWidth, int *outBits)
{
    ImgUtilsPrivate_Set(outSize, 0);
    ImgUtilsPrivate_Set(outHeightBytes, 0);
    ImgUtilsPrivate_Set(outWidth, 0);
    ImgUtilsPrivate_Set(outBits, 0);
    int monoSize = 0, stride = 0, width = 0, bits = 0;
    unsigned char *mono =
        ImgUtils_ConvertImageDataToMonoFormatWithoutScale(data, size, method, &monoSize, &stride, &width, &bits);
    // Must come before the division below: on failure stride is still 0.
    if (!mono)
        return nullptr;
    // The data form reports no height, so it is recovered from the size: 650 bytes at a stride of
    // 13 are 50 rows.
    unsigned char *vertical = MonoToVertical(mono, stride, width, monoSize / stride, outSize, outHeightBytes);
    if (vertical) {
        ImgUtilsPrivate_Set(outWidth, width);
        ImgUtilsPrivate_Set(outBits, bits);
    }
    return vertical;
}

unsigned char *ImgUtils_ConvertImageFileToVerticalRasterImageWithoutScale(const char *path, int method, int *outSize,
                                                                          int *outHeightBytes, int *outWidth,
                                                                          int *outBits)
{
    const FileBytes file(path);
    return ImgUtils_ConvertImageDataToVerticalRasterImageWithoutScale(file.data(), file.size(), method, outSize,
                                                                      outHeightBytes, outWidth, outBits);
}

bool ImgUtils_GetImageSizeFromData(const unsigned char *data, int size, int *bits, int *width, int *height)
{
    // The size is the header's: nothing is decoded to report it.
    ImgUtilsPrivate_ImageHeader head;
    // The reader resets head first and fills it only on success, so the values copied out below
    // are never leftovers.
    const bool ok = ImgUtilsPrivate_ReadImageHeader(data, size, &head);
    ImgUtilsPrivate_Set(bits, head.bits);
    ImgUtilsPrivate_Set(width, head.width);
    ImgUtilsPrivate_Set(height, head.height);
    return ok;
}

bool ImgUtils_GetImageSizeFromFile(const char *path, int *bits, int *width, int *height)
{
    const FileBytes file(path);
    return ImgUtils_GetImageSizeFromData(file.data(), file.size(), bits, width, height);
}

bool Pos_GetImageSizeFromFileA(const char *path, int *bits, int *width, int *height)
{
    return ImgUtils_GetImageSizeFromFile(path, bits, width, height);
}

bool Pos_GetImageSizeFromFileW(const wchar_t *path, int *bits, int *width, int *height)
{
    // The narrow copy belongs to this function and is freed once the query is done.
    char *local = NZStringUtils::nzutils_wcstombs_local(path);
    if (!local) {
        // No query runs on this path, so the outputs are cleared here; each may be null.
        if (bits)
            *bits = 0;
        if (width)
            *width = 0;
        if (height)
            *height = 0;
        return false;
    }
    const bool ok = ImgUtils_GetImageSizeFromFile(local, bits, width, height);
    free(local);
    return ok;
}

bool Pos_GetImageSizeFromData(const unsigned char *data, int size, int *bits, int *width, int *height)
{
    return ImgUtils_GetImageSizeFromData(data, size, bits, width, height);
}
