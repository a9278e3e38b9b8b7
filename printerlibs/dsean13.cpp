/*
 * Turns twelve digits into one row of 97 bar modules. EAN13_build first reads and checks all the
 * digits, then lays the row down from left to right: quiet module, guard, six left digits, centre
 * bars, five right digits, check digit, guard and quiet module. Put returns the position after
 * what it copied, so the order of the calls is the layout, and their counts must add up to
 * kRowWidth.
 */
#include "printerlibs/dsean13.h"

#include <string.h>

namespace {

const int kRowWidth = 97;
const int kDigitModules = 7;

// GS1 patterns, leftmost module first, 1 a bar.
const unsigned char modules_odd_left[10][kDigitModules] = {
    {0, 0, 0, 1, 1, 0, 1}, {0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1, 1}, {0, 1, 1, 1, 1, 0, 1}, {0, 1, 0, 0, 0, 1, 1},
    {0, 1, 1, 0, 0, 0, 1}, {0, 1, 0, 1, 1, 1, 1}, {0, 1, 1, 1, 0, 1, 1}, {0, 1, 1, 0, 1, 1, 1}, {0, 0, 0, 1, 0, 1, 1}};
const unsigned char modules_even_left[10][kDigitModules] = {
    {0, 1, 0, 0, 1, 1, 1}, {0, 1, 1, 0, 0, 1, 1}, {0, 0, 1, 1, 0, 1, 1}, {0, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 1, 0, 1},
    {0, 1, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 1, 0, 1}, {0, 0, 1, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 1, 1, 1}};
const unsigned char modules_right[10][kDigitModules] = {
    {1, 1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 1, 0}, {1, 1, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 1, 0}, {1, 0, 1, 1, 1, 0, 0},
    {1, 0, 0, 1, 1, 1, 0}, {1, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0, 0}, {1, 1, 1, 0, 1, 0, 0}};
// For each leading digit, the pattern set of left digits 2 to 6: 1 the G (even) set.
const unsigned char parities[10][5] = {{0, 0, 0, 0, 0}, {0, 1, 0, 1, 1}, {0, 1, 1, 0, 1}, {0, 1, 1, 1, 0},
                                       {1, 0, 0, 1, 1}, {1, 1, 0, 0, 1}, {1, 1, 1, 0, 0}, {1, 0, 1, 0, 1},
                                       {1, 0, 1, 1, 0}, {1, 1, 0, 1, 0}};
const unsigned char separator[5] = {0, 1, 0, 1, 0};
const unsigned char lead_trailer[3] = {1, 0, 1};
const unsigned char quiet_zone[1] = {0};

unsigned char *Put(unsigned char *out, const unsigned char *modules, int count)
{
    memcpy(out, modules, static_cast<size_t>(count));
    return out + count;
}

} // namespace

int EAN13_width(void)
{
    return kRowWidth;
}

int EAN13_build(const char *text, unsigned char *row)
{
    if (!text || !row)
        return -1;
    int d[12];
    for (int i = 0; i < 12; ++i) {
        // A shorter text stops here at its terminating zero, which is not a digit, so nothing past
        // its end is read.
        if (text[i] < '0' || text[i] > '9')
            return -1;
        d[i] = text[i] - '0';
    }
    unsigned char *out = row;
    out = Put(out, quiet_zone, 1);
    out = Put(out, lead_trailer, 3);
    out = Put(out, modules_odd_left[d[1]], kDigitModules);
    // The leading digit has no bars of its own; the mix of sets here carries it. With a leading 4
    // the row is 1, 0, 0, 1, 1, so digits 2, 5 and 6 use the even set.
    for (int i = 2; i <= 6; ++i)
        out = Put(out, parities[d[0]][i - 2] ? modules_even_left[d[i]] : modules_odd_left[d[i]], kDigitModules);
    out = Put(out, separator, 5);
    for (int i = 7; i <= 11; ++i)
        out = Put(out, modules_right[d[i]], kDigitModules);
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (i % 2 == 0) ? d[i] : 3 * d[i];
    // For 123456789012 the sum is 26 + 3 x 22 = 92, giving 8. The outer remainder turns a 10 into
    // 0 when the sum ends in 0.
    const int check = (10 - sum % 10) % 10;
    out = Put(out, modules_right[check], kDigitModules);
    out = Put(out, lead_trailer, 3);
    Put(out, quiet_zone, 1);
    return 0;
}
