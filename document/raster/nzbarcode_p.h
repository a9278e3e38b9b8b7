#ifndef NZBARCODE_P_H
#define NZBARCODE_P_H

// Helpers shared by the encoder sources of nzbarcode; not part of the module's surface.

#include "document/raster/nzbarcode.h"

#include <cstdint>

namespace NZBarcodePrivate {

inline bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

inline bool allDigits(const unsigned char *text, int length)
{
    for (int i = 0; i < length; ++i)
        if (!isDigit(text[i]))
            return false;
    return true;
}

// Index of c in a zero-terminated character set, or -1.
int indexIn(const char *set, unsigned char c);

// Number of values before the end marker, or -1 when none is found in the buffer.
int valueCount(const unsigned char *values);

// Modulo-10 check digit with weight 3 on the last digit, 1 and 3 alternating leftwards: the
// rule of EAN-13, EAN-8, UPC-A, ITF-14 and the GTIN family.
int gtinCheckDigit(const unsigned char *digits, int count);

// Appends to a value buffer and never writes past it; one slot is kept for the end marker.
class ValueWriter
{
public:
    explicit ValueWriter(unsigned char *buffer) : m_buffer(buffer) {}
    void put(int value)
    {
        if (m_count >= NZBARCODE_VALUE_BUFSIZE - 1 || value < 0 || value >= NZBARCODE_VALUE_END) {
            m_ok = false;
            return;
        }
        m_buffer[m_count++] = static_cast<unsigned char>(value);
    }
    int count() const { return m_count; }
    int at(int i) const { return m_buffer[i]; }
    bool ok() const { return m_ok; }
    // Ends the sequence: 0 when every value fitted, -1 otherwise.
    int finish()
    {
        m_buffer[m_count < NZBARCODE_VALUE_BUFSIZE ? m_count : NZBARCODE_VALUE_BUFSIZE - 1] = NZBARCODE_VALUE_END;
        return m_ok ? 0 : -1;
    }

private:
    unsigned char *m_buffer;
    int m_count = 0;
    bool m_ok = true;
};

// Draws elements into the bit row through SetDot, which stops at dot 1000, while keeping the
// true end position so that a drawer can tell a symbol that overruns the row.
class BarPen
{
public:
    BarPen(unsigned char *row, int start, unsigned char moduleWidth) : m_row(row), m_pos(start), m_module(moduleWidth)
    {
    }

    // Usable when the row, start and module width make sense.
    bool valid() const { return m_row && m_module > 0 && m_pos >= 0 && m_pos < NZBARCODE_ROW_DOTS; }

    // One element of the given number of modules, a bar or a space.
    void element(bool bar, int modules)
    {
        const int width = modules * m_module;
        if (m_pos < NZBARCODE_ROW_DOTS)
            SetDot(m_row, int(m_pos), bar ? 0x80 : 0x00, 1, width);
        m_pos += width;
    }

    // count modules of bits, the most significant of them first, a set bit a bar.
    void modules(std::uint32_t bits, int count)
    {
        while (count > 0) {
            const int n = count > 8 ? 8 : count;
            const unsigned char chunk = static_cast<unsigned char>(((bits >> (count - n)) << (8 - n)) & 0xFF);
            if (m_pos < NZBARCODE_ROW_DOTS)
                SetDot(m_row, int(m_pos), chunk, n, m_module);
            m_pos += std::int64_t(n) * m_module;
            count -= n;
        }
    }

    // count elements alternating bar and space (starting with a bar); a set bit of wideMask (the
    // most significant of count bits first) makes the element three modules wide.
    void wideNarrow(unsigned wideMask, int count)
    {
        for (int i = 0; i < count; ++i)
            element((i & 1) == 0, (wideMask >> (count - 1 - i)) & 1 ? 3 : 1);
    }

    std::int64_t position() const { return m_pos; }
    // The end dot for drawers that cut the symbol at the row's end.
    int cutEnd() const { return m_pos > NZBARCODE_ROW_DOTS ? NZBARCODE_ROW_DOTS : int(m_pos); }
    // The end dot for drawers that refuse a symbol longer than the row: 0 then.
    int wholeEnd() const { return m_pos > NZBARCODE_ROW_DOTS ? 0 : int(m_pos); }

private:
    unsigned char *m_row;
    std::int64_t m_pos;
    int m_module;
};

// Code 128 with the automatic choice of code sets. ean128 puts FNC1 after the start character
// and starts a short all-digit text in set B. Fills values up to and including Stop.
int code128Auto(const unsigned char *text, int length, ValueWriter &out, bool ean128);

// The Code 39 full-ASCII spelling of byte c (0..127) with the characters of the basic set.
const char *fullAsciiPair(unsigned char c);

} // namespace NZBarcodePrivate

#endif
