/*
 * Reads the hex glyph file into a table with one slot per 16-bit code and paints single glyphs
 * from it into a cell. load must succeed before draw has anything to paint. A slot whose width is
 * still 0 has no glyph, and draw then reports false and leaves the cell untouched.
 */
#include "unifontsource.h"

#include <fstream>

namespace ZikuGen {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The caller must keep from + count inside the string. Eight digits are the most that fit 32 bits;
// load passes at most six. *out is written only on success.
bool parseHex(const std::string &s, std::size_t from, std::size_t count, std::uint32_t *out)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int d = hexValue(s[from + i]);
        if (d < 0)
            return false;
        v = (v << 4) | std::uint32_t(d);
    }
    *out = v;
    return true;
}

} // namespace

bool UnifontSource::load(const std::string &path, std::string *error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "cannot open " + path;
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t colon = line.find(':');
        if (line.empty() || colon == std::string::npos || colon == 0 || colon > 6) {
            *error = path + ": bad line " + std::to_string(lineNumber);
            return false;
        }
        std::uint32_t code = 0;
        if (!parseHex(line, 0, colon, &code)) {
            *error = path + ": bad code at line " + std::to_string(lineNumber);
            return false;
        }
        // Skipped before the length check, so a line beyond the table is not examined further.
        if (code > 0xFFFF)
            continue;
        const std::size_t digits = line.size() - colon - 1;
        if (digits != 32 && digits != 64) {
            *error = path + ": bad glyph length at line " + std::to_string(lineNumber);
            return false;
        }
        Glyph g;
        g.width = digits == 32 ? 8 : 16;
        // One hex digit is four pixels: an 8-wide glyph takes 2 digits a row (32 / 16), a 16-wide
        // one 4.
        const std::size_t perRow = g.width / 4;
        for (int r = 0; r < 16; ++r) {
            std::uint32_t bits = 0;
            if (!parseHex(line, colon + 1 + std::size_t(r) * perRow, perRow, &bits)) {
                *error = path + ": bad glyph at line " + std::to_string(lineNumber);
                return false;
            }
            g.rows[std::size_t(r)] = std::uint16_t(bits);
        }
        glyphs[code] = g;
    }
    return true;
}

bool UnifontSource::draw(std::uint32_t code, GlyphCell *cell) const
{
    if (code > 0xFFFF || glyphs[code].width == 0)
        return false;
    const Glyph &g = glyphs[code];
    // An 8-wide glyph in a 16-wide cell starts at column 4. The highest used bit of a row is its
    // leftmost pixel.
    const int left = (cell->width - g.width) / 2;
    const int top = (cell->height - 16) / 2;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < g.width; ++c)
            if ((g.rows[std::size_t(r)] >> (g.width - 1 - c)) & 1)
                cell->set(left + c, top + r);
    return true;
}

} // namespace ZikuGen
