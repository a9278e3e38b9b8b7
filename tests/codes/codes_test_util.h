#ifndef CODES_TEST_UTIL_H
#define CODES_TEST_UTIL_H

#include "document/raster/nzbarcode.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace CodesTest {

// The symbol's first row as '1' (bar) and '0' (space) dots; empty when encoding fails.
inline std::string barString(int type, const std::string &text, int moduleWidth = 1)
{
    int w = 0;
    int h = 0;
    unsigned char *block = NZBarcodeUtils_GetBarcodeRGBData(type, moduleWidth, 3, 1, text.c_str(), &w, &h);
    if (!block)
        return std::string();
    std::string s;
    for (int x = 0; x < w; ++x)
        s += block[x * 3] == 0 ? '1' : '0';
    std::free(block);
    return s;
}

// Runs a checker on a zero-filled copy of text; the values before the end marker, or
// {-1} when the checker refuses.
inline std::vector<int> checkValues(NZBarcodeCheckFunc check, const std::string &text)
{
    unsigned char copy[NZBARCODE_TEXT_BUFSIZE] = {};
    unsigned char values[NZBARCODE_VALUE_BUFSIZE] = {};
    for (std::size_t i = 0; i < text.size() && i < sizeof copy; ++i)
        copy[i] = static_cast<unsigned char>(text[i]);
    if (check(copy, values, int(text.size())) != 0)
        return {-1};
    std::vector<int> out;
    for (int i = 0; i < NZBARCODE_VALUE_BUFSIZE && values[i] != NZBARCODE_VALUE_END; ++i)
        out.push_back(values[i]);
    return out;
}

// Checks and draws with a variant pair; the end dot (0 on failure) and the row as a string.
inline int drawVariant(NZBarcodeCheckFunc check, NZBarcodeDrawFunc draw, const std::string &text, int moduleWidth,
                       std::string *bars = nullptr)
{
    unsigned char copy[NZBARCODE_TEXT_BUFSIZE] = {};
    unsigned char values[NZBARCODE_VALUE_BUFSIZE] = {};
    unsigned char row[NZBARCODE_ROW_BYTES] = {};
    for (std::size_t i = 0; i < text.size() && i < sizeof copy; ++i)
        copy[i] = static_cast<unsigned char>(text[i]);
    if (check(copy, values, int(text.size())) != 0)
        return 0;
    const int end = draw(0, values, row, static_cast<unsigned char>(moduleWidth));
    if (bars) {
        bars->clear();
        for (int x = 0; x < end; ++x)
            *bars += (row[x >> 3] & (0x80 >> (x & 7))) ? '1' : '0';
    }
    return end;
}

// Run lengths of a bar string, bars and spaces alternating from the first element.
inline std::vector<int> runs(const std::string &bars)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < bars.size();) {
        std::size_t j = i;
        while (j < bars.size() && bars[j] == bars[i])
            ++j;
        out.push_back(int(j - i));
        i = j;
    }
    return out;
}

} // namespace CodesTest

#endif
