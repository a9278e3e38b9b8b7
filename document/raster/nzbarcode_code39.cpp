// Code 39 (ISO/IEC 16388) with its full-ASCII forms, and Code 93.
// Code 39 values: 0..42 the basic characters in kCode39Set order, 43 the start/stop "*".
// Code 93 values: 0..42 the same characters, 43..46 the shift characters ($) (%) (/) (+),
// 47 start/stop.

#include "document/raster/nzbarcode.h"
#include "document/raster/nzbarcode_p.h"

using namespace NZBarcodePrivate;

namespace {

// A character's position here is its value in both Code 39 and Code 93, so the pattern tables must
// keep this order. The Gen functions turn text into such values between a start and a stop, and
// the Barcode functions use each value to index a pattern table and draw it into a dot row. A
// generator can fail with the buffer half filled and no end marker, so its result must be 0 before
// the values are drawn.
const char kCode39Set[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// The start/stop has no place in kCode39Set, so basic Code 39 refuses "*" in the text, while full
// ASCII spells it "/J".
const int kCode39Star = 43;

// Nine elements, bar first; a set bit (the most significant for the first element) is wide.
const unsigned short kCode39Wide[44] = {
    0x034, 0x121, 0x061, 0x160, 0x031, 0x130, 0x070, 0x025, 0x124, 0x064, // 0-9
    0x109, 0x049, 0x148, 0x019, 0x118, 0x058, 0x00D, 0x10C, 0x04C, 0x01C, // A-J
    0x103, 0x043, 0x142, 0x013, 0x112, 0x052, 0x007, 0x106, 0x046, 0x016, // K-T
    0x181, 0x0C1, 0x1C0, 0x091, 0x190, 0x0D0,                             // U-Z
    0x085, 0x184, 0x0C4, 0x0A8, 0x0A2, 0x08A, 0x02A,                      // - . space $ / + %
    0x094,                                                                // *
};

// Nine modules each, the most significant bit first, a set bit a bar.
const unsigned short kCode93Modules[48] = {
    0x114, 0x148, 0x144, 0x142, 0x128, 0x124, 0x122, 0x150, 0x112, 0x10A, // 0-9
    0x1A8, 0x1A4, 0x1A2, 0x194, 0x192, 0x18A, 0x168, 0x164, 0x162, 0x134, // A-J
    0x11A, 0x158, 0x14C, 0x146, 0x12C, 0x116, 0x1B4, 0x1B2, 0x1AC, 0x1A6, // K-T
    0x196, 0x19A, 0x16C, 0x166, 0x136, 0x13A,                             // U-Z
    0x12E, 0x1D4, 0x1D2, 0x1CA, 0x16E, 0x176, 0x1AE,                      // - . space $ / + %
    0x126, 0x1DA, 0x1D6, 0x132,                                           // ($) (%) (/) (+)
    0x15E,                                                                // start/stop
};
const int kCode93Start = 47;

// Code 39 full ASCII, bytes 0 to 127.
const char *const kFullAscii[128] = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O", "$P", "$Q", "$R",
    "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E", " ",  "/A", "/B", "/C", "/D", "/E",
    "/F", "/G", "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O", "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
    "9",  "/Z", "%F", "%G", "%H", "%I", "%J", "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",
    "L",  "M",  "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N",
    "%O", "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O", "+P", "+Q",
    "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};

// Basic and full-ASCII Code 39 data values; false for a byte the form doesn't take.
bool putCode39Data(const unsigned char *text, int length, bool fullAscii, ValueWriter &out)
{
    for (int i = 0; i < length; ++i) {
        if (!fullAscii) {
            const int v = indexIn(kCode39Set, text[i]);
            if (v < 0)
                return false;
            out.put(v);
            continue;
        }
        // fullAsciiPair gives an empty string from 128 up, so without this test such a byte would
        // vanish from the symbol with no error.
        if (text[i] >= 128)
            return false;
        // A byte gives one or two values: "A" stays 10, while "a" becomes "+A", which is 41 and
        // 10.
        for (const char *p = fullAsciiPair(text[i]); *p; ++p)
            out.put(indexIn(kCode39Set, static_cast<unsigned char>(*p)));
    }
    return true;
}

int genCode39(unsigned char *text, unsigned char *values, int length, bool fullAscii, bool check)
{
    if (!text || !values || length < 1 || length > NZBARCODE_MAX_TEXT)
        return -1;
    // Overflow isn't tested after each put: the writer remembers it and finish turns it into -1.
    ValueWriter out(values);
    out.put(kCode39Star);
    if (!putCode39Data(text, length, fullAscii, out))
        return -1;
    if (check) {
        int sum = 0;
        // Index 0 is the start character, which the sum leaves out. For "a" in full ASCII the
        // values 41 and 10 make 51, and 51 % 43 is 8.
        for (int i = 1; i < out.count(); ++i)
            sum += out.at(i);
        out.put(sum % 43);
    }
    out.put(kCode39Star);
    return out.finish();
}

// Weighted sum of values[first .. end) with weights 1 .. maxWeight cycling from the right.
int code93Check(const ValueWriter &out, int first, int end, int maxWeight)
{
    // For "AB" (10, 11) the first check is 11 * 1 + 10 * 2 = 31. The second takes that in too: 31
    // * 1 + 11 * 2 + 10 * 3 = 83, and 83 % 47 is 36.
    int sum = 0;
    int weight = 1;
    for (int i = end - 1; i >= first; --i) {
        sum += out.at(i) * weight;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

} // namespace

namespace NZBarcodePrivate {

const char *fullAsciiPair(unsigned char c)
{
    return c < 128 ? kFullAscii[c] : "";
}

} // namespace NZBarcodePrivate

// Adds no check character, whatever the name suggests. Lower case letters and other bytes outside
// the basic set give -1.
int GenCODE39Checksum(unsigned char *text, unsigned char *values, int length)
{
    return genCode39(text, values, length, false, false);
}

int GenCODE39FullChecksum(unsigned char *text, unsigned char *values, int length)
{
    return genCode39(text, values, length, true, false);
}

// The check character is summed over the spelled-out pairs, not over the original bytes.
int GenCODE39CFullChecksum(unsigned char *text, unsigned char *values, int length)
{
    return genCode39(text, values, length, true, true);
}

int CODE39Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    BarPen pen(row, start, moduleWidth);
    const int count = valueCount(values);
    if (!pen.valid() || count < 1)
        return 0;
    for (int i = 0; i < count; ++i) {
        // Keeps the table index in range. Characters drawn before a bad value stay in the row
        // although the result is 0.
        if (values[i] > kCode39Star)
            return 0;
        pen.wideNarrow(kCode39Wide[values[i]], 9);
        // The narrow gap keeps the last bar apart from the next character's first. With three wide
        // elements of nine, a character takes 15 modules plus this one.
        pen.element(false, 1);
    }
    return pen.wholeEnd();
}

int GenCODE93Checksum(unsigned char *text, unsigned char *values, int length)
{
    if (!text || !values || length < 1 || length > NZBARCODE_MAX_TEXT)
        return -1;
    ValueWriter out(values);
    out.put(kCode93Start);
    for (int i = 0; i < length; ++i) {
        const unsigned char c = text[i];
        if (c >= 128)
            return -1;
        const int basic = indexIn(kCode39Set, c);
        // The basic set is tried first, so $ % / + become single values here, although kFullAscii
        // spells them as pairs.
        if (basic >= 0) {
            out.put(basic);
            continue;
        }
        // Outside the basic set: a shift character, then a letter of the basic set.
        const char *pair = fullAsciiPair(c);
        // For "a", spelled "+A", the shift is 43 + 3 = 46 and the letter 10. Bytes that get here
        // have two-character spellings, so pair[1] is a letter.
        out.put(43 + indexIn("$%/+", static_cast<unsigned char>(pair[0])));
        out.put(indexIn(kCode39Set, static_cast<unsigned char>(pair[1])));
    }
    if (!out.ok())
        return -1;
    const int dataEnd = out.count();
    out.put(code93Check(out, 1, dataEnd, 20));
    // The range is one longer so that it covers the first check character, which must already be
    // in the buffer.
    out.put(code93Check(out, 1, dataEnd + 1, 15));
    out.put(kCode93Start);
    return out.finish();
}

int CODE93Barcode(int start, const unsigned char *values, unsigned char *row, unsigned char moduleWidth)
{
    BarPen pen(row, start, moduleWidth);
    const int count = valueCount(values);
    if (!pen.valid() || count < 1)
        return 0;
    for (int i = 0; i < count; ++i) {
        if (values[i] > kCode93Start)
            return 0;
        pen.modules(kCode93Modules[values[i]], 9);
    }
    // The patterns end in a space, so the stop needs this bar to close it. "AB" with start, two
    // checks and stop takes 6 * 9 + 1 = 55 modules.
    pen.element(true, 1); // termination bar
    return pen.cutEnd();
}
