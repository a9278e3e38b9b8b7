// The QR helper: any bytes, version, level and unit width.

#include "fuzzsupport.h"

#include "document/raster/qrhelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int version = in.byte() % 43 - 1; // -1 .. 41
    const int level = in.byte() % 6 - 1;    // -1 .. 4
    // Unit widths past the clamp and the first few inside it: a symbol of 177 modules at 64 dots
    // a module is 128 MB, which would only slow the search.
    static const int kUnits[] = {-5, 0, 1, 2, 3, 65};
    const int unit = kUnits[in.byte() % 6];
    const std::string text = in.rest().substr(0, 4000);

    int side = -1;
    unsigned char *block = qrhelper_encode(text.c_str(), version, level, unit, &side);
    const int modules = qrhelper_getqrcodewidth(text.c_str(), version, level);
    if (block) {
        const int clamped = unit < 1 ? 1 : (unit > 64 ? 64 : unit);
        FUZZ_CHECK(modules > 0 && side == modules * clamped);
        qrhelper_free(block);
    }
    return 0;
}
