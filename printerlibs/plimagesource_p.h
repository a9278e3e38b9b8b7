// Where an image command's picture comes from (a path, a wide path, file bytes or pixels) and
// the 1-bit rows made from it. Every image command of the library takes one of these, so the
// four source forms of a command differ only in how they build it.
#ifndef PLIMAGESOURCE_P_H
#define PLIMAGESOURCE_P_H

#include <stddef.h>
#include <wchar.h>

// Vertical raster of the 1-bit rows firstRow onwards: dstWidth columns of heightBytes bytes, the
// top dot in the most significant bit; dots outside the image are white, dots past the columns
// or the bytes dropped. Null on failure; the caller frees it.
unsigned char *PL_MonoColumns(const unsigned char *rows, int stride, int width, int height, int firstRow, int dstWidth,
                              int heightBytes);

// 1-bit rows, most significant bit leftmost, bits past the width 0; freed with the object.
struct PLMono {
    PLMono() = default;
    ~PLMono();
    PLMono(const PLMono &) = delete;
    PLMono &operator=(const PLMono &) = delete;

    unsigned char *rows = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;

    unsigned char *Columns(int firstRow, int dstWidth, int heightBytes) const
    {
        return PL_MonoColumns(rows, stride, width, height, firstRow, dstWidth, heightBytes);
    }
};

class PLImageSource
{
public:
    // Files and file bytes are scaled to width x height; a width or height below 1 takes the
    // image's own size.
    static PLImageSource FileA(const char *path, int width, int height);
    static PLImageSource FileW(const wchar_t *path, int width, int height);
    static PLImageSource Data(const unsigned char *data, int length, int width, int height);
    // Pixels are always taken at their own size.
    static PLImageSource Pixels(const unsigned char *pixels, int width, int height, int stride, int format);

    // The 1-bit image by the given binarisation method; false (and out empty) on any failure.
    bool ToMono(int method, PLMono &out) const;

private:
    enum class Kind { FileA, FileW, Data, Pixels };
    explicit PLImageSource(Kind k) : kind(k) {}

    Kind kind;
    const char *path = nullptr;
    const wchar_t *widePath = nullptr;
    const unsigned char *bytes = nullptr;
    int length = 0;
    int width = 0;
    int height = 0;
    int stride = 0;
    int format = 0;
};

// The four source forms of an image command, each one line that hands its source to the
// command's own function. LEAD and TAIL are parenthesised parameter lists (with a leading comma,
// or empty) around the source; LEAD_ARGS and TAIL_ARGS pass them on.
#define PL_STRIP(...) __VA_ARGS__
#define PL_IMAGE_FILE_AND_DATA_FORMS(name, impl, LEAD, LEAD_ARGS, TAIL, TAIL_ARGS)                                     \
    int name##FromFileA(void *handle PL_STRIP LEAD, int width, int height, const char *path PL_STRIP TAIL)             \
    {                                                                                                                  \
        return impl(handle PL_STRIP LEAD_ARGS, PLImageSource::FileA(path, width, height) PL_STRIP TAIL_ARGS);          \
    }                                                                                                                  \
    int name##FromFileW(void *handle PL_STRIP LEAD, int width, int height, const wchar_t *path PL_STRIP TAIL)          \
    {                                                                                                                  \
        return impl(handle PL_STRIP LEAD_ARGS, PLImageSource::FileW(path, width, height) PL_STRIP TAIL_ARGS);          \
    }                                                                                                                  \
    int name##FromData(void *handle PL_STRIP LEAD, int width, int height, const unsigned char *data,                   \
                       int length PL_STRIP TAIL)                                                                       \
    {                                                                                                                  \
        return impl(handle PL_STRIP LEAD_ARGS, PLImageSource::Data(data, length, width, height) PL_STRIP TAIL_ARGS);   \
    }
// The same for commands that take the image at its own size (no width and height).
#define PL_IMAGE_OWN_SIZE_FORMS(name, impl, LEAD, LEAD_ARGS, TAIL, TAIL_ARGS)                                          \
    int name##FromFileA(void *handle PL_STRIP LEAD, const char *path PL_STRIP TAIL)                                    \
    {                                                                                                                  \
        return impl(handle PL_STRIP LEAD_ARGS, PLImageSource::FileA(path, 0, 0) PL_STRIP TAIL_ARGS);                   \
    }                                                                                                                  \
    int name##FromFileW(void *handle PL_STRIP LEAD, const wchar_t *path PL_STRIP TAIL)                                 \
    {                                                                                                                  \
        return impl(handle PL_STRIP LEAD_ARGS, PLImageSource::FileW(path, 0, 0) PL_STRIP TAIL_ARGS);                   \
    }                                                                                                                  \
    int name##FromData(void *handle PL_STRIP LEAD, const unsigned char *data, int length PL_STRIP TAIL)                \
    {                                                                                                                  \
        return impl(handle PL_STRIP LEAD_ARGS, PLImageSource::Data(data, length, 0, 0) PL_STRIP TAIL_ARGS);            \
    }
#define PL_IMAGE_PIXELS_FORM(name, impl, LEAD, LEAD_ARGS, TAIL, TAIL_ARGS)                                             \
    int name##FromPixels(void *handle PL_STRIP LEAD, const unsigned char *pixels, unsigned, int width, int height,     \
                         int stride, int format PL_STRIP TAIL)                                                         \
    {                                                                                                                  \
        return impl(handle PL_STRIP LEAD_ARGS,                                                                         \
                    PLImageSource::Pixels(pixels, width, height, stride, format) PL_STRIP TAIL_ARGS);                  \
    }

#endif
