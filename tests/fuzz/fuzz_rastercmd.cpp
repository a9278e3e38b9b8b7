// The raster command builders on any strides, row counts, band heights and rows.

#include "fuzzsupport.h"

#include "printerlibs/imgutils.h"

#include <cstring>
#include <vector>

// Turns the input into a stride, a band height, a row count and raster bytes, then hands the same
// raster to each command builder in turn. Two builders can be asked for a size before they write,
// and there the size and the written result are checked against each other; the others only have
// to return. The results come back as malloc memory that this function must free, and a builder
// that refuses gives null, which free accepts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int stride = int(in.u16() % 2100) - 2; // past 16-bit fields and the side cap, and below 1
    const int band = int(in.byte()) - 1;         // -1 .. 254
    const int rowsWanted = in.u16() % 600;
    // A copy of exactly the remaining bytes, so a memory checker can notice a builder reading past
    // the last row.
    const std::vector<unsigned char> raster(in.data(), in.data() + in.size());
    // Rows that the data really holds; asking for more than that is the caller's fault, not ours.
    const int rows = stride > 0 ? std::min<int>(rowsWanted, int(raster.size() / std::size_t(stride))) : rowsWanted;
    const unsigned char *rowsData = raster.empty() ? nullptr : raster.data();

    int cmdSize = 0;
    unsigned char *gsv0 = ImgUtils_GetRasterCmdFromRasterData(stride, rows, rowsData, &cmdSize);
    int asked = 0;
    // A null output asks for the size alone, which must agree with the size of the allocated
    // command below.
    const bool sized = ImgUtils_RasterDataToRasterCmd(stride, rows, rowsData, nullptr, &asked);
    if (gsv0) {
        FUZZ_CHECK(sized && asked == cmdSize);
        std::vector<unsigned char> again(static_cast<std::size_t>(asked) + 1);
        FUZZ_CHECK(ImgUtils_RasterDataToRasterCmd(stride, rows, rowsData, again.data(), &asked));
        FUZZ_CHECK(std::memcmp(again.data(), gsv0, std::size_t(cmdSize)) == 0);
    }
    std::free(gsv0);
    std::free(ImgUtils_RasterDataToRasterCmdSpecifyBankHeight(stride, rows, rowsData, band, &cmdSize));
    std::free(ImgUtils_RasterDataToCompressCmd(stride, rows, rowsData, &cmdSize));
    std::free(ImgUtils_GetEpsonTM88IVGS8CmdFromRasterData(stride, rows, rowsData, &cmdSize));
    if (stride <= 256)
        std::free(ImgUtils_RasterDataToJBIG5CmdSpecifyBankHeight(stride, rows, rowsData, band, &cmdSize));
    if (!raster.empty()) {
        int length = 0;
        if (ImgUtils_CompressDataBuf(raster.data(), int(raster.size()), nullptr, &length)) {
            std::vector<unsigned char> record(static_cast<std::size_t>(length));
            // The record has exactly the size announced by the first call, and the second call
            // must report that same length.
            FUZZ_CHECK(ImgUtils_CompressDataBuf(raster.data(), int(raster.size()), record.data(), &length));
            FUZZ_CHECK(length == int(record.size()));
        }
    }
    return 0;
}
