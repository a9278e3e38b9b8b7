/*
 * Turns text into a one-dimensional barcode by table lookup: the type code picks a checker that
 * turns the text into a value sequence, then the drawer at the same index paints that sequence
 * into a bit row. The three entry points share this path through encodeRow and differ only in what
 * they hand back: an RGB block, the bit row itself or just the width. The remaining functions are
 * helpers for the checkers and drawers.
 */
#include "document/raster/nzbarcode.h"
#include "document/raster/nzbarcode_p.h"

#include "document/dscaps.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

const NZBarcodeCheckFunc BarFunctbl[NZBARCODE_TYPE_COUNT] = {
    GenUPCAChecksum,    // 0 UPC-A
    GenUPCEChecksum,    // 1 UPC-E
    GenEAN13Checksum,   // 2 EAN-13
    GenEAN13Checksum,   // 3 EAN-8
    GenCODE39Checksum,  // 4 Code 39
    GenI25Checksum,     // 5 Interleaved 2 of 5
    GenCodeBarChecksum, // 6 Codabar
    GenCODE93Checksum,  // 7 Code 93
    GenCode128Checksum, // 8 Code 128
    GenCODE11Checksum,  // 9 Code 11
    GenMSIChecksum,     // 10 MSI
};

// Entry n must understand the value sequence that entry n of BarFunctbl writes, so change the two
// tables together.
const NZBarcodeDrawFunc PrnBarFunctbl[NZBARCODE_TYPE_COUNT] = {
    EAN13Barcode,   // 0 UPC-A, drawn as EAN-13 with a leading 0
    UPCEBarcode,    // 1
    EAN13Barcode,   // 2
    EAN8Barcode,    // 3
    CODE39Barcode,  // 4
    I25Barcode,     // 5
    CodeBarBarcode, // 6
    CODE93Barcode,  // 7
    Code128Barcode, // 8
    CODE11Barcode,  // 9
    MSIBarcode,     // 10
};

// With start 6, pattern 0xA0, count 3 and elementWidth 2, dots 6-7 are set, 8-9 cleared and 10-11
// set, and 12 is returned.
int SetDot(unsigned char *row, int start, unsigned char pattern, int count, int elementWidth)
{
    if (!row || start < 0)
        return start;
    // The pattern has only eight bits; further elements would come out as spaces.
    if (count > 8)
        count = 8;
    int dot = start;
    for (int i = 0; i < count; ++i) {
        const bool bar = (pattern & (0x80 >> i)) != 0;
        for (int k = 0; k < elementWidth; ++k) {
            // Tested before every dot, as an element can cross the row's end midway. A result of
            // 1000 therefore means either an exact fit or a cut.
            if (dot >= NZBARCODE_ROW_DOTS)
                return NZBARCODE_ROW_DOTS;
            const unsigned char mask = static_cast<unsigned char>(0x80 >> (dot & 7));
            if (bar)
                row[dot >> 3] |= mask;
            else
                row[dot >> 3] &= static_cast<unsigned char>(~mask);
            ++dot;
        }
    }
    return dot;
}

namespace {

// Checks and draws text into row; returns the width in dots or 0.
int encodeRow(int type, int moduleWidth, const char *text, unsigned char *row)
{
    // The type code comes from label files: one outside the tables selects no encoder.
    if (type < 0 || type >= NZBARCODE_TYPE_COUNT || !text)
        return 0;
    const std::size_t length = std::strlen(text);
    if (length < 1 || length > NZBARCODE_MAX_TEXT)
        return 0;

    unsigned char copy[NZBARCODE_TEXT_BUFSIZE] = {};
    unsigned char values[NZBARCODE_VALUE_BUFSIZE] = {};
    std::memcpy(copy, text, length);
    // The checker has to run first, since the drawer sees only the values and never the text.
    if (BarFunctbl[type](copy, values, int(length)) != 0)
        return 0;

    // Clamping comes before the cast, which would otherwise turn a width of 256 into 0.
    const int module = DSCaps::clamp(moduleWidth, DSCaps::kMinBarWidth, DSCaps::kMaxBarWidth);
    return PrnBarFunctbl[type](0, values, row, static_cast<unsigned char>(module));
}

} // namespace

unsigned char *NZBarcodeUtils_GetBarcodeRGBData(int type, int moduleWidth, int wideWidth, int height, const char *text,
                                                int *width, int *outHeight)
{
    unsigned char row[NZBARCODE_ROW_BYTES] = {};
    const int dots = encodeRow(type, moduleWidth, text, row);
    if (dots <= 0 || height < 1)
        return nullptr;
    const int rows = height > DSCaps::kMaxImageSide ? DSCaps::kMaxImageSide : height;

    // A symbol of 95 dots takes 285 bytes a row.
    const std::size_t rowBytes = std::size_t(dots) * 3;
    unsigned char *block = static_cast<unsigned char *>(std::malloc(rowBytes * std::size_t(rows)));
    if (!block)
        return nullptr;

    // Runs of equal dots are filled at once: the first row is built, then copied.
    int dot = 0;
    while (dot < dots) {
        const bool bar = (row[dot >> 3] & (0x80 >> (dot & 7))) != 0;
        int end = dot + 1;
        while (end < dots && ((row[end >> 3] & (0x80 >> (end & 7))) != 0) == bar)
            ++end;
        // One memset can fill a whole run because black and white each have three equal bytes.
        std::memset(block + std::size_t(dot) * 3, bar ? 0x00 : 0xFF, std::size_t(end - dot) * 3);
        dot = end;
    }
    for (int y = 1; y < rows; ++y)
        std::memcpy(block + rowBytes * std::size_t(y), block, rowBytes);

    // Reached only on success; either output pointer may be null.
    if (width)
        *width = dots;
    if (outHeight)
        *outHeight = rows;
    return block;
}

int NZBarcodeUtils_GetBarcodeRow(int type, int moduleWidth, const char *text, unsigned char *row)
{
    const int dots = encodeRow(type, moduleWidth, text, row);
    return dots > 0 ? dots : 0;
}

int NZBarcodeUtils_GetBarcodeWidthDots(int type, int moduleWidth, int wideWidth, const char *text)
{
    // The width is found by drawing into a scratch row.
    unsigned char row[NZBARCODE_ROW_BYTES] = {};
    const int dots = encodeRow(type, moduleWidth, text, row);
    return dots > 0 ? dots : 0;
}

namespace NZBarcodePrivate {

int indexIn(const char *set, unsigned char c)
{
    // strchr also matches the terminator, so a zero byte would yield the set's length as an index.
    if (c == 0)
        return -1;
    const char *hit = std::strchr(set, c);
    return hit ? int(hit - set) : -1;
}

// An empty sequence gives 0, while a null pointer or a missing end mark gives -1.
int valueCount(const unsigned char *values)
{
    if (!values)
        return -1;
    for (int i = 0; i < NZBARCODE_VALUE_BUFSIZE; ++i)
        if (values[i] == NZBARCODE_VALUE_END)
            return i;
    return -1;
}

// Weights alternate 3, 1 from the rightmost digit, whatever the count. The digits must be ASCII
// and exclude the check digit.
int gtinCheckDigit(const unsigned char *digits, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        const int weight = ((count - 1 - i) % 2 == 0) ? 3 : 1;
        sum += (digits[i] - '0') * weight;
    }
    // For 1234567 the sum is 60; the outer modulo turns the resulting 10 into 0.
    return (10 - sum % 10) % 10;
}

} // namespace NZBarcodePrivate
