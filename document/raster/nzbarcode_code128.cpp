// Code 128 (ISO/IEC 15417) with automatic code sets, its GS1 forms (FNC1, EAN-14) and a form
// whose code sets are chosen in the text. Values are the symbol values 0..106, start character
// first, then the data, the check value and Stop (106).

#include "document/raster/nzbarcode.h"
#include "document/raster/nzbarcode_p.h"

using namespace NZBarcodePrivate;

namespace {

enum CodeSet { SetA = 0, SetB = 1, SetC = 2 };

enum : int {
    kFNC3 = 96,
    kFNC2 = 97,
    kShift = 98,
    kCodeC = 99,
    kCodeB = 100,
    kCodeA = 101,
    kFNC1 = 102,
    kStartA = 103, // Start B and Start C follow
    kStop = 106,
};

// Bar and space widths in modules of values 0 to 105; Stop has seven elements.
const char kCode128Widths[106][7] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
const char kStopWidths[] = "2331112";

int digitRun(const unsigned char *text, int length, int from)
{
    int n = 0;
    while (from + n < length && isDigit(text[from + n]))
        ++n;
    return n;
}

// Value of a byte in set A or B; the caller made sure the set holds it.
int valueInSet(CodeSet set, int c)
{
    if (set == SetA && c < 32)
        return c + 64;
    return c - 32;
}

// Appends the check value and Stop.
void finishSymbol(ValueWriter &out)
{
    int sum = out.count() > 0 ? out.at(0) : 0;
    for (int i = 1; i < out.count(); ++i)
        sum += i * out.at(i);
    out.put(sum % 103);
    out.put(kStop);
}

} // namespace

namespace NZBarcodePrivate {

int code128Auto(const unsigned char *text, int length, ValueWriter &out, bool ean128)
{
    if (length < 1)
        return -1;
    for (int i = 0; i < length; ++i)
        if (text[i] >= 128)
            return -1;
    // The byte after the text reads as 0, as the end of a C string does.
    auto at = [&](int i) -> int { return i < length ? text[i] : 0; };

    CodeSet set = SetB;
    const bool digitsOnly = allDigits(text, length);
    if (ean128 && digitsOnly) {
        set = length > 3 ? SetC : SetB;
    } else if (text[0] < 32) {
        set = SetA;
    } else if (isDigit(text[0])) {
        const int run = digitRun(text, length, 0);
        if (digitsOnly || run > 3)
            set = SetC;
        else
            set = at(run) < 32 ? SetA : SetB;
    }
    out.put(kStartA + set);
    if (ean128)
        out.put(kFNC1);

    // Every turn writes a value, so the bounded writer also bounds the loop.
    int i = 0;
    while (i < length && out.ok()) {
        if (set == SetC) {
            if (length - i == 1) {
                out.put(kCodeB);
                set = SetB;
            } else if (isDigit(at(i)) && isDigit(at(i + 1))) {
                out.put((at(i) - '0') * 10 + (at(i + 1) - '0'));
                i += 2;
            } else if (at(i) < 32 && at(i + 1) < 32) {
                out.put(kCodeA);
                set = SetA;
            } else {
                out.put(kCodeB);
                set = SetB;
            }
            continue;
        }
        const int run = digitRun(text, length, i);
        if (run >= 4) {
            if (run % 2 == 1) {
                out.put(valueInSet(set, at(i)));
                ++i;
            }
            out.put(kCodeC);
            set = SetC;
            continue;
        }
        const int c = at(i);
        if (set == SetA) {
            if (c < 96) {
                out.put(valueInSet(SetA, c));
                ++i;
            } else if (at(i + 1) < 32) {
                out.put(kShift);
                out.put(valueInSet(SetB, c));
                ++i;
            } else {
                out.put(kCodeB);
                set = SetB;
            }
        } else {
            if (c >= 32) {
                out.put(valueInSet(SetB, c));
                ++i;
            } else if (at(i + 1) < 96) {
                out.put(kCodeA);
                set = SetA;
            } else {
                out.put(kShift);
                out.put(valueInSet(SetA, c));
                ++i;
            }
        }
    }
    finishSymbol(out);
    return out.finish();
}

} // namespace NZBarcodePrivate

int GenCode128Checksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_MAX_TEXT)
        return -1;
    ValueWriter out(values);
    return code128Auto(text, length, out, false);
}

int GenCodeEAN128Checksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_MAX_TEXT)
        return -1;
    ValueWriter out(values);
    return code128Auto(text, length, out, true);
}

int GenCodeEAN14Checksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 13)
        return -1;
    const int taken = length > 100 ? 100 : length;
    if (!allDigits(text, taken))
        return -1;
    unsigned char digits[101];
    for (int i = 0; i < taken; ++i)
        digits[i] = text[i];
    digits[taken] = static_cast<unsigned char>('0' + gtinCheckDigit(text, 13));
    ValueWriter out(values);
    return code128Auto(digits, taken + 1, out, false);
}

int GenCode128MChecksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_MAX_TEXT)
        return -1;
    int i = 0;
    CodeSet set = SetB;
    if (text[0] >= 151 && text[0] <= 153) {
        set = CodeSet(text[0] - 151);
        i = 1;
    }
    ValueWriter out(values);
    out.put(kStartA + set);
    bool shifted = false;
    while (i < length && out.ok()) {
        const int c = text[i];
        if (c >= 144 && c <= 150) {
            // 144..150 stand for FNC3, FNC2, Shift, Code C, Code B, Code A, FNC1. A function
            // that set C lacks, a switch into the current set (its value would mean FNC4) or a
            // function right after Shift has no meaning and is refused.
            const int v = kFNC3 + (c - 144);
            if (shifted)
                return -1;
            if (set == SetC && v != kFNC1 && v != kCodeA && v != kCodeB)
                return -1;
            if ((v == kCodeA && set == SetA) || (v == kCodeB && set == SetB))
                return -1;
            out.put(v);
            if (v == kShift)
                shifted = true;
            else if (v == kCodeA)
                set = SetA;
            else if (v == kCodeB)
                set = SetB;
            else if (v == kCodeC)
                set = SetC;
            ++i;
            continue;
        }
        const CodeSet effective = shifted ? (set == SetA ? SetB : SetA) : set;
        shifted = false;
        if (effective == SetC) {
            if (i + 1 >= length || !isDigit(text[i]) || !isDigit(text[i + 1]))
                return -1;
            out.put((text[i] - '0') * 10 + (text[i + 1] - '0'));
            i += 2;
        } else if (effective == SetA) {
            if (c > 95)
                return -1;
            out.put(valueInSet(SetA, c));
            ++i;
        } else {
            if (c < 32 || c > 127)
                return -1;
            out.put(valueInSet(SetB, c));
            ++i;
        }
    }
    // A Shift with nothing after it, or a symbol without any data, is refused.
    if (shifted || out.count() < 2)
        return -1;
    finishSymbol(out);
    return out.finish();
}

int Code128Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    BarPen pen(row, start, moduleWidth);
    const int count = valueCount(values);
    if (!pen.valid() || count < 3 || values[0] < kStartA || values[0] > kStartA + 2 || values[count - 1] != kStop)
        return 0;
    for (int i = 0; i < count; ++i) {
        const unsigned v = values[i];
        if (v > kStop || (v == kStop && i != count - 1))
            return 0;
        const char *widths = v == kStop ? kStopWidths : kCode128Widths[v];
        for (int e = 0; e < 6; ++e)
            pen.element(e % 2 == 0, widths[e] - '0');
        // Only the stop character's final bar may be cut at the row's end.
        if (pen.position() > NZBARCODE_ROW_DOTS)
            return 0;
        if (v == kStop)
            pen.element(true, widths[6] - '0');
    }
    return pen.cutEnd();
}
