// Pictures from outside through the printer library: our BMP reader, the size query and the
// conversions to mono rows and to the column layout.

#include "fuzzsupport.h"

#include "printerlibs/imgutils.h"
#include "printerlibs/nzbmpread.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int method = in.byte() % 4 - 1; // one past each end of the methods
    const int dstWidth = in.byte() % 70;
    const int dstHeight = in.byte() % 70;
    const unsigned char *bytes = in.data();
    const int n = int(in.size());

    int bits = 0, w = 0, h = 0;
    const bool ours = nzbmpreadinfo(bytes, n, &bits, &w, &h);
    int bits2 = 0, w2 = 0, h2 = 0;
    unsigned char *rgb = nzbmpreadrgb(bytes, n, &bits2, &w2, &h2);
    // The header check and the reader agree, so a size query never promises what cannot be read.
    FUZZ_CHECK(ours == (rgb != nullptr));
    FUZZ_CHECK(!rgb || (bits == bits2 && w == w2 && h == h2));
    std::free(rgb);

    const bool sized = ImgUtils_GetImageSizeFromData(bytes, n, &bits, &w, &h);
    FUZZ_CHECK(!sized || (w > 0 && h > 0 && std::int64_t(w) * h <= IMGUTILS_MAX_IMAGE_PIXELS));

    int outSize = 0, stride = 0, width = 0;
    unsigned char *mono =
        ImgUtils_ConvertImageDataToMonoFormatWithoutScale(bytes, n, method, &outSize, &stride, &width, &bits);
    FUZZ_CHECK(!mono || (sized && width == w && outSize == stride * h));
    std::free(mono);
    int heightBytes = 0;
    unsigned char *vertical =
        ImgUtils_ConvertImageDataToVerticalRasterImage(bytes, n, dstWidth, dstHeight, method, &outSize, &heightBytes);
    FUZZ_CHECK(!vertical || outSize == dstWidth * heightBytes);
    std::free(vertical);
    return 0;
}
