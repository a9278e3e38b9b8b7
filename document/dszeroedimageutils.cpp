#include "document/dszeroedimageutils.h"

#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Below this an image is a few huge pages at most, and rounding it up to whole ones would cost
// more zeroing than the page faults it saves.
constexpr std::size_t kHugeFrom = std::size_t(4) << 20;

struct Mapping {
    void *base;
    std::size_t length;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->base, mapping->length);
    delete mapping;
}

// The dots in an anonymous mapping aligned to a huge page, which the kernel may back with huge
// pages (transparent huge pages in the "madvise" mode ask for the advice). Null when not mapped.
QImage hugePageImage(int W, int H, qsizetype bytesPerLine, std::size_t bytes)
{
    // One huge page more than needed, so that an aligned start lies inside the mapping.
    const std::size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage + kHugePage;
    void *base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return QImage();
    const quintptr aligned = (reinterpret_cast<quintptr>(base) + kHugePage - 1) & ~quintptr(kHugePage - 1);
    auto *dots = reinterpret_cast<uchar *>(aligned);
    // Only advice: without huge pages the mapping still works with small ones.
    madvise(dots, length - kHugePage, MADV_HUGEPAGE);
    auto *mapping = new Mapping{base, length};
    QImage image(dots, W, H, bytesPerLine, QImage::Format_ARGB32_Premultiplied, unmap, mapping);
    if (image.isNull())
        unmap(mapping);
    return image;
}

#endif

} // namespace

QImage DSZeroedImageUtils_TransparentImage(int W, int H)
{
    if (W <= 0 || H <= 0)
        return QImage();
    const qsizetype bytesPerLine = qsizetype(W) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(H);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= kHugeFrom) {
        QImage image = hugePageImage(W, H, bytesPerLine, bytes);
        if (!image.isNull())
            return image;
    }
#endif
    void *data = std::calloc(bytes, 1);
    if (!data)
        return QImage();
    QImage image(
        static_cast<uchar *>(data), W, H, bytesPerLine, QImage::Format_ARGB32_Premultiplied,
        [](void *dots) { std::free(dots); }, data);
    if (image.isNull())
        std::free(data);
    return image;
}
