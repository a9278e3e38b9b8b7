// EAN-13, EAN-8, UPC-A, UPC-E and their 2- and 5-digit add-ons (ISO/IEC 15420).
// Values are the digits 0..9: EAN-13 and UPC-A 13 digits (UPC-A with its leading 0), EAN-8 8,
// UPC-E the six digits and the check digit, add-on digits after the main symbol's digits.

#include "document/raster/nzbarcode.h"
#include "document/raster/nzbarcode_p.h"

#include <algorithm>

using namespace NZBarcodePrivate;

namespace {

// Set A (odd parity) patterns, 7 modules each.
const unsigned char kPatternL[10] = {0x0D, 0x19, 0x13, 0x3D, 0x23, 0x31, 0x2F, 0x3B, 0x37, 0x0B};

// The first digit of EAN-13 as the parities of digits 2 to 7, a set bit (most significant for
// digit 2) for set B.
const unsigned char kEAN13Parity[10] = {0x00, 0x0B, 0x0D, 0x0E, 0x13, 0x19, 0x1C, 0x15, 0x16, 0x1A};

// UPC-E with number system 0: the check digit as the parities of the six digits, a set bit for
// set B (even).
const unsigned char kUPCEParity[10] = {0x38, 0x34, 0x32, 0x31, 0x2C, 0x26, 0x23, 0x2A, 0x29, 0x25};

// 5-digit add-on: parities of the five digits by the add-on check value, a set bit for set B.
const unsigned char kEAN13_5Tbl[10] = {0x18, 0x14, 0x12, 0x11, 0x0C, 0x06, 0x03, 0x0A, 0x09, 0x05};

// Set C is set A with bars and spaces swapped: 0 is 0001101 in A and 1110010 here. The mask drops
// the high bits that the complement sets.
unsigned patternR(int digit)
{
    return ~unsigned(kPatternL[digit]) & 0x7F;
}

// Set B is set C read backwards.
unsigned patternG(int digit)
{
    // Bit i moves to bit 6 - i, so for 0 the set C pattern 1110010 becomes 0100111.
    const unsigned r = patternR(digit);
    unsigned g = 0;
    for (int i = 0; i < 7; ++i)
        if (r & (1u << i))
            g |= 1u << (6 - i);
    return g;
}

// Patterns of both sets start with a space and end with a bar, so either fits beside the same
// guards, and the choice between them can carry extra information.
unsigned patternLorG(int digit, bool setB)
{
    return setB ? patternG(digit) : kPatternL[digit];
}

// The drawing functions index ten-entry tables with these values and don't test them again, so
// this has to pass first.
bool digitsOnly(const unsigned char *values, int count)
{
    for (int i = 0; i < count; ++i)
        if (values[i] > 9)
            return false;
    return true;
}

// The value sequence when it holds exactly count digits, else null.
const unsigned char *digitValues(const unsigned char *values, int count)
{
    // The count is compared first, so digitsOnly stays inside the sequence. As the match is exact,
    // a drawer for a plain symbol refuses values that carry an add-on.
    return valueCount(values) == count && digitsOnly(values, count) ? values : nullptr;
}

// The first digit has no pattern of its own: it shows in the sets chosen for the next six. A 5 has
// parity 0x19, or 011001, which gives A B B A A B. A leading 0 gives set A throughout, which is
// how UPC-A comes out of the same code. The width is 3 + 42 + 5 + 42 + 3 = 95 modules.
void drawEAN13(BarPen &pen, const unsigned char *d)
{
    pen.modules(0x5, 3);
    for (int i = 1; i <= 6; ++i)
        pen.modules(patternLorG(d[i], (kEAN13Parity[d[0]] >> (6 - i)) & 1), 7);
    // The centre guard is 01010. It starts with a space because the left digits end in a bar, and
    // ends with one because set C digits start with a bar.
    pen.modules(0x0A, 5);
    for (int i = 7; i <= 12; ++i)
        pen.modules(patternR(d[i]), 7);
    pen.modules(0x5, 3);
}

// All eight digits are drawn, the left four in set A, so no parity table is needed. The width is 3
// + 28 + 5 + 28 + 3 = 67 modules.
void drawEAN8(BarPen &pen, const unsigned char *d)
{
    pen.modules(0x5, 3);
    for (int i = 0; i < 4; ++i)
        pen.modules(kPatternL[d[i]], 7);
    pen.modules(0x0A, 5);
    for (int i = 4; i < 8; ++i)
        pen.modules(patternR(d[i]), 7);
    pen.modules(0x5, 3);
}

// Six digits and the check digit that selects their parities.
void drawUPCE(BarPen &pen, const unsigned char *d)
{
    pen.modules(0x5, 3);
    for (int i = 0; i < 6; ++i)
        pen.modules(patternLorG(d[i], (kUPCEParity[d[6]] >> (5 - i)) & 1), 7);
    // The end guard 010101 brings the symbol to 3 + 42 + 6 = 51 modules. The check digit d[6] is
    // not drawn; a 5, for instance, shows as parity 0x26, or B A A B B A.
    pen.modules(0x15, 6);
}

// The add-on after its gap of 10 modules.
void drawAddOn(BarPen &pen, const unsigned char *d, int count)
{
    unsigned parity = 0;
    if (count == 2) {
        // The remainder is used directly as two parity bits, the higher for the first digit: 53 %
        // 4 is 1, so 5 is in set A and 3 in set B.
        parity = unsigned((d[0] * 10 + d[1]) % 4);
    } else {
        // For 12345 the sum is 9 * 3 + 6 * 9 = 81, so entry 1, 0x14 or 10100, puts the first and
        // third digits in set B.
        const int sum = (d[0] + d[2] + d[4]) * 3 + (d[1] + d[3]) * 9;
        parity = kEAN13_5Tbl[sum % 10];
    }
    pen.modules(0, 10);
    pen.modules(0xB, 4);
    for (int i = 0; i < count; ++i) {
        // The separator 01 goes between digits but not before the first, which follows the
        // add-on's guard 1011. Gap included, two digits take 30 modules and five take 57.
        if (i > 0)
            pen.modules(0x1, 2);
        pen.modules(patternLorG(d[i], (parity >> (count - 1 - i)) & 1), 7);
    }
}

// Writes count digits of text, then the GTIN check digit over them; false for a non-digit.
bool putDataAndCheck(const unsigned char *text, int count, ValueWriter &out)
{
    // Tested before anything is written, so a refusal leaves the writer as it was. For
    // 123456789012 the weighted sum is 92 and the check digit 8.
    if (!allDigits(text, count))
        return false;
    for (int i = 0; i < count; ++i)
        out.put(text[i] - '0');
    out.put(gtinCheckDigit(text, count));
    return true;
}

// Add-on digits get no check digit in the values; drawAddOn works their check out again for the
// parities.
bool putDigits(const unsigned char *text, int count, ValueWriter &out)
{
    if (!allDigits(text, count))
        return false;
    for (int i = 0; i < count; ++i)
        out.put(text[i] - '0');
    return true;
}

// UPC-A data (11 digits) with its leading 0 and check digit.
bool putUPCA(const unsigned char *text, ValueWriter &out)
{
    // The leading 0 makes 13 values with the check digit, the EAN-13 layout. It adds nothing to
    // the weighted sum: 01234567890 gets check digit 5 with or without it.
    unsigned char digits[12] = {'0'};
    for (int i = 0; i < 11; ++i)
        digits[i + 1] = text[i];
    return putDataAndCheck(digits, 12, out);
}

// The six UPC-E digits and the check digit of the UPC-A number they expand to.
bool putUPCE(const unsigned char *text, ValueWriter &out)
{
    if (!allDigits(text, 6))
        return false;
    const unsigned char *e = text;
    unsigned char a[11];
    const unsigned char z = '0';
    // The last digit tells where the dropped zeros go back. With 0 to 2 it is itself the third
    // digit of the number after the leading 0: 123452 expands to 01220000345.
    switch (e[5]) {
    case '0':
    case '1':
    case '2': {
        const unsigned char x[11] = {z, e[0], e[1], e[5], z, z, z, z, e[2], e[3], e[4]};
        std::copy(x, x + 11, a);
        break;
    }
    // The 3 is a marker and isn't part of the number: 123453 expands to 01230000045.
    case '3': {
        const unsigned char x[11] = {z, e[0], e[1], e[2], z, z, z, z, z, e[3], e[4]};
        std::copy(x, x + 11, a);
        break;
    }
    // The 4 is a marker as well: 123454 expands to 01234000005.
    case '4': {
        const unsigned char x[11] = {z, e[0], e[1], e[2], e[3], z, z, z, z, z, e[4]};
        std::copy(x, x + 11, a);
        break;
    }
    // From 5 to 9 the last digit stays as the final data digit: 123456 expands to 01234500006.
    default: {
        const unsigned char x[11] = {z, e[0], e[1], e[2], e[3], e[4], z, z, z, z, e[5]};
        std::copy(x, x + 11, a);
        break;
    }
    }
    unsigned char digits[12] = {'0'};
    for (int i = 0; i < 11; ++i)
        digits[i + 1] = a[i];
    // The short form is stored, but the check digit comes from the expanded number: for 123456 the
    // values are 1 2 3 4 5 6 and then 5, from 01234500006.
    for (int i = 0; i < 6; ++i)
        out.put(e[i] - '0');
    out.put(gtinCheckDigit(digits, 12));
    return true;
}

// Used for symbols without an add-on: one that runs past the row is cut there and the row's end is
// returned. The values are checked before draw is called, as draw indexes its tables without
// tests.
template <typename Draw>
int drawCut(int start, const unsigned char *values, unsigned char *row, unsigned char module, int count, Draw draw)
{
    BarPen pen(row, start, module);
    const unsigned char *d = digitValues(values, count);
    if (!pen.valid() || !d)
        return 0;
    draw(pen, d);
    return pen.cutEnd();
}

// Used for symbols with an add-on. One that is too long gives 0, yet the dots that fitted have
// been set, so the row isn't unchanged after a failure.
template <typename Draw>
int drawWhole(int start, const unsigned char *values, unsigned char *row, unsigned char module, int count, Draw draw)
{
    BarPen pen(row, start, module);
    const unsigned char *d = digitValues(values, count);
    if (!pen.valid() || !d)
        return 0;
    draw(pen, d);
    return pen.wholeEnd();
}

} // namespace

// Reads the first 11 bytes and ignores the rest, so a check digit given as the twelfth is replaced
// by the computed one.
int GenUPCAChecksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 11 || length > NZBARCODE_TEXT_BUFSIZE)
        return -1;
    ValueWriter out(values);
    if (!putUPCA(text, out))
        return -1;
    return out.finish();
}

// Takes six digits without a number system digit in front, and ignores further bytes.
int GenUPCEChecksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 6 || length > NZBARCODE_TEXT_BUFSIZE)
        return -1;
    ValueWriter out(values);
    if (!putUPCE(text, out))
        return -1;
    return out.finish();
}

// Serves EAN-8 too: 12 or 13 digits give 13 values for EAN13Barcode, 7 or 8 give 8 values for
// EAN8Barcode.
int GenEAN13Checksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values)
        return -1;
    int data = 0;
    if (length == 12 || length == 13)
        data = 12;
    else if (length == 7 || length == 8)
        data = 7;
    else
        return -1;
    // A given check digit must be a digit, but the computed one always replaces it.
    if (!allDigits(text, length))
        return -1;
    ValueWriter out(values);
    putDataAndCheck(text, data, out);
    // The caller's text is corrected in place when it came with a check digit. A text without one
    // is left alone, since its buffer may have no room for another byte.
    if (length > data)
        text[data] = static_cast<unsigned char>('0' + out.at(data));
    return out.finish();
}

namespace {

// The add-on follows the data digits directly, with no check digit between them. The length picks
// the symbol: with a 5-digit add-on, 17 means EAN-13 and 12 means EAN-8. As the digits were tested
// above, the results of the put functions can be ignored.
int genEANAddOn(unsigned char *text, unsigned char *values, int length, int addOn)
{
    if (!text || !values || !allDigits(text, length))
        return -1;
    int data = 0;
    if (length == 12 + addOn)
        data = 12;
    else if (length == 7 + addOn)
        data = 7;
    else
        return -1;
    ValueWriter out(values);
    putDataAndCheck(text, data, out);
    putDigits(text + data, addOn, out);
    return out.finish();
}

// The add-on is read from the twelfth byte, so the text must not hold a check digit there. The 15
// or 18 values fit EAN13_2Barcode and EAN13_5Barcode.
int genUPCAAddOn(unsigned char *text, unsigned char *values, int length, int addOn)
{
    if (!text || !values || length < 11 + addOn || length > NZBARCODE_TEXT_BUFSIZE)
        return -1;
    ValueWriter out(values);
    if (!putUPCA(text, out) || !putDigits(text + 11, addOn, out))
        return -1;
    return out.finish();
}

// The add-on starts at the seventh byte, right after the six digits. Seven values and the add-on
// make the 9 or 12 that UPCE_2Barcode and UPCE_5Barcode require.
int genUPCEAddOn(unsigned char *text, unsigned char *values, int length, int addOn)
{
    if (!text || !values || length < 6 + addOn || length > NZBARCODE_TEXT_BUFSIZE)
        return -1;
    ValueWriter out(values);
    if (!putUPCE(text, out) || !putDigits(text + 6, addOn, out))
        return -1;
    return out.finish();
}

} // namespace

int GenEAN13_2Checksum(unsigned char *text, unsigned char *values, int length)
{
    return genEANAddOn(text, values, length, 2);
}

int GenEAN13_5Checksum(unsigned char *text, unsigned char *values, int length)
{
    return genEANAddOn(text, values, length, 5);
}

int GenUPCA_2Checksum(unsigned char *text, unsigned char *values, int length)
{
    return genUPCAAddOn(text, values, length, 2);
}

int GenUPCA_5Checksum(unsigned char *text, unsigned char *values, int length)
{
    return genUPCAAddOn(text, values, length, 5);
}

int GenUPCE_2Checksum(unsigned char *text, unsigned char *values, int length)
{
    return genUPCEAddOn(text, values, length, 2);
}

int GenUPCE_5Checksum(unsigned char *text, unsigned char *values, int length)
{
    return genUPCEAddOn(text, values, length, 5);
}

// Also draws UPC-A, whose values have the same 13-digit form.
int EAN13Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawCut(start, values, row, moduleWidth, 13, [](BarPen &pen, const unsigned char *d) { drawEAN13(pen, d); });
}

int EAN8Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawCut(start, values, row, moduleWidth, 8, [](BarPen &pen, const unsigned char *d) { drawEAN8(pen, d); });
}

int UPCEBarcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawCut(start, values, row, moduleWidth, 7, [](BarPen &pen, const unsigned char *d) { drawUPCE(pen, d); });
}

// The 15 values are 13 for the main symbol and 2 for the add-on. The same pen draws both, so the
// add-on starts where the end guard stopped.
int EAN13_2Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawWhole(start, values, row, moduleWidth, 15, [](BarPen &pen, const unsigned char *d) {
        drawEAN13(pen, d);
        drawAddOn(pen, d + 13, 2);
    });
}

int EAN13_5Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawWhole(start, values, row, moduleWidth, 18, [](BarPen &pen, const unsigned char *d) {
        drawEAN13(pen, d);
        drawAddOn(pen, d + 13, 5);
    });
}

// The add-on starts at index 8, after seven data digits and the check digit.
int EAN8_2Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawWhole(start, values, row, moduleWidth, 10, [](BarPen &pen, const unsigned char *d) {
        drawEAN8(pen, d);
        drawAddOn(pen, d + 8, 2);
    });
}

int EAN8_5Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawWhole(start, values, row, moduleWidth, 13, [](BarPen &pen, const unsigned char *d) {
        drawEAN8(pen, d);
        drawAddOn(pen, d + 8, 5);
    });
}

// The add-on starts at index 7 because the check digit takes a place in the values although it has
// no bars of its own.
int UPCE_2Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawWhole(start, values, row, moduleWidth, 9, [](BarPen &pen, const unsigned char *d) {
        drawUPCE(pen, d);
        drawAddOn(pen, d + 7, 2);
    });
}

int UPCE_5Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    return drawWhole(start, values, row, moduleWidth, 12, [](BarPen &pen, const unsigned char *d) {
        drawUPCE(pen, d);
        drawAddOn(pen, d + 7, 5);
    });
}
