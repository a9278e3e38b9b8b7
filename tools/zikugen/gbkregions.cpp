#include "gbkregions.h"

namespace ZikuGen {

namespace {

// Trail bytes 40..FE skip 7F, so codes above it sit one slot lower.
int lowTrailOffset(int l)
{
    return (l - 0x40) - (l > 0x7F ? 1 : 0);
}

} // namespace

void GbkRegions_ForEachGlyph(int size, const std::function<void(int, int, int)> &visit)
{
    // GB2312 hanzi
    for (int h = 0xB0; h <= 0xF7; ++h)
        for (int l = 0xA1; l <= 0xFE; ++l)
            visit((h - 0xB0) * 94 + (l - 0xA1), h, l);
    // GBK/3
    for (int h = 0x81; h <= 0xA0; ++h)
        for (int l = 0x40; l <= 0xFE; ++l)
            if (l != 0x7F)
                visit(6768 + (h - 0x81) * 190 + lowTrailOffset(l), h, l);
    // GBK/4
    for (int h = 0xAA; h <= 0xFE; ++h)
        for (int l = 0x40; l <= 0xA0; ++l)
            if (l != 0x7F)
                visit(12848 + (h - 0xAA) * 96 + lowTrailOffset(l), h, l);
    // GBK/1 symbols; the last row ends at EF
    const int symbolBase = size == 24 ? kSymbolBase24 : kSymbolBase;
    for (int h = 0xA1; h <= 0xA9; ++h)
        for (int l = 0xA1; l <= (h == 0xA9 ? 0xEF : 0xFE); ++l)
            visit(symbolBase + (h - 0xA1) * 94 + (l - 0xA1), h, l);
    // GBK/5
    const int gbk5Base = size == 24 ? kGbk5Base24 : kGbk5Base;
    for (int h = 0xA8; h <= 0xA9; ++h)
        for (int l = 0x40; l <= 0xA0; ++l)
            if (l != 0x7F)
                visit(gbk5Base + (h - 0xA8) * 96 + lowTrailOffset(l), h, l);
}

} // namespace ZikuGen
