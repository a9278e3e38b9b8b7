// Symbologies of narrow and wide elements: Interleaved 2 of 5 (ISO/IEC 16390), Codabar, Code 11
// and MSI. Wide elements are three modules.
// Values: ITF and MSI the digits; Codabar the index in kCodabarSet (start and stop included);
// Code 11 0..9, 10 for "-", 11 for start/stop.

#include "document/raster/nzbarcode.h"
#include "document/raster/nzbarcode_p.h"

using namespace NZBarcodePrivate;

namespace {

// Five elements, a set bit (the most significant for the first) wide.
const unsigned char kI25Wide[10] = {0x06, 0x11, 0x09, 0x18, 0x05, 0x14, 0x0C, 0x03, 0x12, 0x0A};

const char kCodabarSet[] = "0123456789-$:/.+ABCD";
// Seven elements, bar first, a set bit wide.
const unsigned char kCodabarWide[20] = {
    0x03, 0x06, 0x09, 0x60, 0x12, 0x42, 0x21, 0x24, 0x30, 0x48, // 0-9
    0x0C, 0x18, 0x45, 0x51, 0x54, 0x15,                         // - $ : / . +
    0x1A, 0x29, 0x0B, 0x0E,                                     // A B C D
};
const int kCodabarA = 16;

const char kCode11Set[] = "0123456789-";
// Five elements, bar first, a set bit wide; value 11 is start/stop.
const unsigned char kCode11Wide[12] = {0x01, 0x11, 0x09, 0x18, 0x05, 0x14, 0x0C, 0x03, 0x12, 0x10, 0x04, 0x06};
const int kCode11StartStop = 11;

bool isCodabarStartStop(unsigned char c)
{
    return c >= 'A' && c <= 'D';
}

// Weighted sum of values[first .. end) with weights 1 .. maxWeight cycling from the right.
int code11Check(const ValueWriter &out, int first, int end, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (int i = end - 1; i >= first; --i) {
        sum += out.at(i) * weight;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 11;
}

// MSI's modulo-10 check digit: the digits in odd places from the right doubled (as one
// number), the digits of that added to the other digits.
int msiCheckDigit(const unsigned char *digits, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        int d = digits[count - 1 - i] - '0';
        if (i % 2 == 0) {
            d *= 2;
            d = d / 10 + d % 10;
        }
        sum += d;
    }
    return (10 - sum % 10) % 10;
}

bool digitValues(const unsigned char *values, int count, int digits)
{
    if (count < digits)
        return false;
    for (int i = 0; i < count; ++i)
        if (values[i] > 9)
            return false;
    return true;
}

} // namespace

int GenI25Checksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_TEXT_BUFSIZE || !allDigits(text, length))
        return -1;
    ValueWriter out(values);
    if (length % 2 == 1)
        out.put(0);
    for (int i = 0; i < length; ++i)
        out.put(text[i] - '0');
    return out.finish();
}

int GenI25CChecksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_TEXT_BUFSIZE || !allDigits(text, length))
        return -1;
    ValueWriter out(values);
    if (length % 2 == 0)
        out.put(0);
    for (int i = 0; i < length; ++i)
        out.put(text[i] - '0');
    out.put(gtinCheckDigit(text, length));
    return out.finish();
}

int GenIITF14Checksum(unsigned char *text, unsigned char *values, int length)
{
    // Thirteen data digits; a fourteenth is taken as a given check digit and replaced by the
    // computed one, as EAN-13 does.
    if (!text || !values || (length != 13 && length != 14) || !allDigits(text, length))
        return -1;
    ValueWriter out(values);
    for (int i = 0; i < 13; ++i)
        out.put(text[i] - '0');
    out.put(gtinCheckDigit(text, 13));
    return out.finish();
}

int I25Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    BarPen pen(row, start, moduleWidth);
    const int count = valueCount(values);
    if (!pen.valid() || count < 2 || count % 2 != 0 || !digitValues(values, count, 2))
        return 0;
    pen.modules(0xA, 4);
    for (int i = 0; i < count; i += 2) {
        const unsigned bars = kI25Wide[values[i]];
        const unsigned spaces = kI25Wide[values[i + 1]];
        for (int k = 4; k >= 0; --k) {
            pen.element(true, (bars >> k) & 1 ? 3 : 1);
            pen.element(false, (spaces >> k) & 1 ? 3 : 1);
        }
    }
    pen.element(true, 3);
    pen.element(false, 1);
    pen.element(true, 1);
    pen.element(false, 1);
    return pen.cutEnd();
}

int GenCodeBarChecksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_MAX_TEXT)
        return -1;
    ValueWriter out(values);
    if (!isCodabarStartStop(text[0]))
        out.put(kCodabarA);
    for (int i = 0; i < length; ++i) {
        const int v = indexIn(kCodabarSet, text[i]);
        if (v < 0)
            return -1;
        out.put(v);
    }
    if (!isCodabarStartStop(text[length - 1]))
        out.put(kCodabarA);
    return out.finish();
}

int CodeBarBarcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    BarPen pen(row, start, moduleWidth);
    const int count = valueCount(values);
    if (!pen.valid() || count < 1)
        return 0;
    for (int i = 0; i < count; ++i) {
        if (values[i] >= sizeof kCodabarWide)
            return 0;
        pen.wideNarrow(kCodabarWide[values[i]], 7);
        pen.element(false, 1);
    }
    return pen.wholeEnd();
}

int GenCODE11Checksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_MAX_TEXT)
        return -1;
    ValueWriter out(values);
    out.put(kCode11StartStop);
    for (int i = 0; i < length; ++i) {
        const int v = indexIn(kCode11Set, text[i]);
        if (v < 0)
            return -1;
        out.put(v);
    }
    const int dataEnd = out.count();
    out.put(code11Check(out, 1, dataEnd, 10));
    if (length >= 10)
        out.put(code11Check(out, 1, dataEnd + 1, 9));
    out.put(kCode11StartStop);
    return out.finish();
}

int CODE11Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    BarPen pen(row, start, moduleWidth);
    const int count = valueCount(values);
    if (!pen.valid() || count < 1)
        return 0;
    for (int i = 0; i < count; ++i) {
        if (values[i] > kCode11StartStop)
            return 0;
        pen.wideNarrow(kCode11Wide[values[i]], 5);
        pen.element(false, 1);
    }
    return pen.wholeEnd();
}

int GenMSIChecksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_MAX_TEXT || !allDigits(text, length))
        return -1;
    ValueWriter out(values);
    for (int i = 0; i < length; ++i)
        out.put(text[i] - '0');
    return out.finish();
}

int GenMSICChecksum(unsigned char *text, unsigned char *values, int length)
{
    // Longer texts are refused rather than cut, so that no digit is silently lost.
    if (!text || !values || length < 1 || length > 18 || !allDigits(text, length))
        return -1;
    ValueWriter out(values);
    for (int i = 0; i < length; ++i)
        out.put(text[i] - '0');
    out.put(msiCheckDigit(text, length));
    return out.finish();
}

int MSIBarcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    BarPen pen(row, start, moduleWidth);
    const int count = valueCount(values);
    if (!pen.valid() || !digitValues(values, count, 1))
        return 0;
    auto bit = [&pen](bool one) {
        pen.element(true, one ? 3 : 1);
        pen.element(false, one ? 1 : 3);
    };
    bit(true);
    for (int i = 0; i < count; ++i)
        for (int k = 3; k >= 0; --k)
            bit((values[i] >> k) & 1);
    bit(false);
    pen.element(true, 1);
    return pen.cutEnd();
}
