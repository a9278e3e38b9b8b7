// Any mono image through the T.85 coder and back: the decoded rows must be the rows coded.

#include "fuzzsupport.h"

#include "printerlibs/imgutils.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int width = 1 + in.u16() % 1024;
    const int bytesPerLine = (width + 7) / 8;
    const int lines = int(in.size() / std::size_t(bytesPerLine));
    if (lines == 0)
        return 0;
    // Bits past the width are not part of the image: the decoder gives them back cleared.
    std::vector<unsigned char> rows(in.data(), in.data() + std::size_t(lines) * bytesPerLine);
    if (width % 8)
        for (int y = 0; y < lines; ++y)
            rows[std::size_t(y) * bytesPerLine + bytesPerLine - 1] &= static_cast<unsigned char>(0xFF00 >> (width % 8));

    int coded = 0;
    ImgUtils_RasterDataCompressToJBIG85Data(bytesPerLine, width, lines, rows.data(), nullptr, 0, &coded);
    FUZZ_CHECK(coded > 0);
    std::vector<unsigned char> stream(static_cast<std::size_t>(coded));
    FUZZ_CHECK(
        ImgUtils_RasterDataCompressToJBIG85Data(bytesPerLine, width, lines, rows.data(), stream.data(), coded, &coded));
    FUZZ_CHECK(coded == int(stream.size()));

    std::vector<unsigned char> decoded(rows.size());
    int outBytesPerLine = 0, outWidth = 0, outHeight = 0, outSize = 0;
    FUZZ_CHECK(ImgUtils_DecodeRasterImageFromJBIG5Data(stream.data(), coded, &outBytesPerLine, &outWidth, &outHeight,
                                                       decoded.data(), int(decoded.size()), &outSize));
    FUZZ_CHECK(outWidth == width && outHeight == lines && outBytesPerLine == bytesPerLine);
    FUZZ_CHECK(outSize == int(rows.size()) && decoded == rows);
    return 0;
}
