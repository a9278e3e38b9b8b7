#include "document/raster/qrhelper.h"

#include "document/dscaps.h"

#include <qrencode.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kMaxVersion = 40;
// The most bytes a symbol holds in 8-bit mode: version 40 at level L. Longer text is refused
// before the library copies and analyses it.
constexpr std::size_t kMaxBytes = 2953;

struct QRcodeFree {
    void operator()(QRcode *code) const { QRcode_free(code); }
};
using QRcodePtr = std::unique_ptr<QRcode, QRcodeFree>;

QRcodePtr encode(const char *text, int version, int level)
{
    if (!text || !*text || version < 0 || version > kMaxVersion || level < QR_ECLEVEL_L || level > QR_ECLEVEL_H
        || std::strlen(text) > kMaxBytes)
        return nullptr;
    QRcodePtr code(QRcode_encodeString8bit(text, version, static_cast<QRecLevel>(level)));
    // The library quietly moves to a larger version when the data outgrows the one asked for;
    // a forced version that can't hold the data is a failure.
    if (!code || code->width < 1 || (version != 0 && code->version != version))
        return nullptr;
    return code;
}

} // namespace

unsigned char *qrhelper_encode(const char *text, int version, int level, int unitWidth, int *side)
{
    QRcodePtr code = encode(text, version, level);
    if (!code)
        return nullptr;
    const int unit = DSCaps::clamp(unitWidth, DSCaps::kMinBarWidth, DSCaps::kMaxBarWidth);
    const std::int64_t dots = std::int64_t(code->width) * unit;
    if (!DSCaps::imageSizeOk(dots, dots))
        return nullptr;
    const std::size_t n = std::size_t(dots);
    unsigned char *block = static_cast<unsigned char *>(std::malloc(n * n));
    if (!block)
        return nullptr;

    const int modules = code->width;
    for (int my = 0; my < modules; ++my) {
        unsigned char *first = block + std::size_t(my) * unit * n;
        const unsigned char *src = code->data + std::size_t(my) * modules;
        for (int mx = 0; mx < modules; ++mx)
            std::memset(first + std::size_t(mx) * unit, (src[mx] & 1) ? 0x00 : 0xFF, std::size_t(unit));
        for (int k = 1; k < unit; ++k)
            std::memcpy(first + std::size_t(k) * n, first, n);
    }
    if (side)
        *side = int(dots);
    return block;
}

void qrhelper_free(unsigned char *block)
{
    std::free(block);
}

int qrhelper_getqrcodewidth(const char *text, int version, int level)
{
    QRcodePtr code = encode(text, version, level);
    return code ? code->width : 0;
}
