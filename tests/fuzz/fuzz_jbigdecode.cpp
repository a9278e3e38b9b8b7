// The T.85 decoder on any stream, into buffers too small, exact and absent.

#include "fuzzsupport.h"

#include "printerlibs/imgutils.h"

#include <vector>

// Decodes one stream up to three times: with no buffer, with a buffer of arbitrary capacity, and
// with exactly the size reported as needed. Only the last result is checked for consistent
// dimensions.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int room = in.u16();
    const unsigned char *stream = in.data();
    const int length = int(in.size());

    int bytesPerLine = 0, width = 0, height = 0, needed = 0;
    ImgUtils_DecodeRasterImageFromJBIG5Data(stream, length, &bytesPerLine, &width, &height, nullptr, 0, &needed);
    // The extra byte keeps the pointer non-null when room is 0, which sets this call apart from
    // the one without a buffer.
    std::vector<unsigned char> small(std::size_t(room) + 1);
    ImgUtils_DecodeRasterImageFromJBIG5Data(stream, length, &bytesPerLine, &width, &height, small.data(), room,
                                            &needed);
    if (needed <= 0 || needed > 64 * 1024 * 1024)
        return 0;
    std::vector<unsigned char> out(std::size_t(needed), 0);
    if (ImgUtils_DecodeRasterImageFromJBIG5Data(stream, length, &bytesPerLine, &width, &height, out.data(), needed,
                                                &needed)) {
        // Rows are padded to whole bytes, so a width of 9 takes 2.
        FUZZ_CHECK(width > 0 && height > 0 && bytesPerLine == (width + 7) / 8);
        FUZZ_CHECK(std::int64_t(bytesPerLine) * height == needed);
    }
    return 0;
}
