#ifndef ZIKUGEN_GBKREGIONS_H
#define ZIKUGEN_GBKREGIONS_H

// The order in which the full-width glyph tables hold the double-byte GBK characters. The
// renderer computes the same indices from the code; both follow the printer's own table layout.

#include <functional>

namespace ZikuGen {

constexpr int kSymbolBase = 21008;   // GBK/1 symbols, A1A1..A9EF
constexpr int kSymbolBase24 = 27538; // the 24-dot table keeps a gap before the symbols
constexpr int kGbk5Base = 21854;     // GBK/5, A840..A9A0
constexpr int kGbk5Base24 = 28384;

// Calls visit(glyph index, lead byte, trail byte) for every double-byte code that has a glyph
// slot in the full-width table of the given size.
void GbkRegions_ForEachGlyph(int size, const std::function<void(int, int, int)> &visit);

} // namespace ZikuGen

#endif
