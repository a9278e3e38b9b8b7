// The 1D barcode checkers and drawers, directly and through the symbol entry points.

#include "fuzzsupport.h"

#include "document/raster/nzbarcode.h"

#include <cstring>

// Takes type, module and height from the leading bytes and the text from the rest, then draws the
// symbol and asks for its width separately. When an image comes back, both widths must agree, and
// the caller frees it. The same text then goes straight to the checker and drawer of that type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int type = int(in.byte() % (NZBARCODE_TYPE_COUNT + 2)) - 1; // -1 .. 11
    const int module = int(in.byte()) - 64;                           // -64 .. 191
    const int height = in.byte() % 40 - 2;                            // -2 .. 37
    const std::string text = in.rest().substr(0, 40);

    int width = -1, rows = -1;
    unsigned char *rgb = NZBarcodeUtils_GetBarcodeRGBData(type, module, 0, height, text.c_str(), &width, &rows);
    const int dots = NZBarcodeUtils_GetBarcodeWidthDots(type, module, 0, text.c_str());
    if (rgb) {
        FUZZ_CHECK(width == dots && width > 0 && rows >= 1);
        std::free(rgb);
    }

    // Type indexes both function tables and the text is copied into a fixed buffer, so both are
    // bounded first.
    if (type < 0 || type >= NZBARCODE_TYPE_COUNT || text.size() > NZBARCODE_MAX_TEXT)
        return 0;
    unsigned char copy[NZBARCODE_TEXT_BUFSIZE] = {};
    unsigned char values[NZBARCODE_VALUE_BUFSIZE] = {};
    std::memcpy(copy, text.data(), text.size());
    if (BarFunctbl[type](copy, values, int(text.size())) != 0)
        return 0;
    unsigned char row[NZBARCODE_ROW_BYTES] = {};
    // The last argument stays within 1 to 8: a size of 10 gives 3.
    PrnBarFunctbl[type](0, values, row, static_cast<unsigned char>(in.size() % 8 + 1));
    return 0;
}
