// The built-in bitmap font data: table layout, glyph lookup, agreement of the Unicode-to-GBK
// table with the printer's text codec, and the generator's repeatability.

#include "document/raster/ziku1.h"
#include "document/raster/ziku_common.h"
#include "document/raster/ziku_unicode_table.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>

#include <iconv.h>

#include <cstring>

namespace {

struct TableSize {
    int width;
    int height;
    std::size_t bytes;
};

TEST(TextFontData, TableSizesFollowThePrinterLayout)
{
    const TableSize sizes[] = {
        {8, 16, 1544},    {10, 20, 2400},    {12, 24, 3456},    {14, 28, 4704},    {16, 32, 6152},
        {16, 16, 705504}, {20, 20, 1102350}, {24, 24, 2097152}, {28, 28, 2160606}, {32, 32, 2822016},
    };
    for (const TableSize &s : sizes) {
        const ZIKUGlyphTable *t = ZIKUUtils_GetGlyphTable(s.width, s.height);
        ASSERT_NE(t, nullptr) << s.width << "x" << s.height;
        EXPECT_EQ(t->size, s.bytes) << s.width << "x" << s.height;
    }
    EXPECT_EQ(ZIKUUtils_GetGlyphTable(11, 22), nullptr);
    EXPECT_EQ(ziku_GetUnicodeTableSize(), std::size_t(131072));
}

struct LookupCase {
    ushort unit;
    int size;
    bool fullWidth;
    bool hasGlyph;
    int index;
};

TEST(TextFontData, GlyphIndicesFollowTheGbkRegions)
{
    const LookupCase cases[] = {
        {0x554A, 16, true, true, 0},    // B0A1, first GB2312 hanzi
        {0x4E2D, 16, true, true, 3619}, // D6D0
        {0x4E2D, 24, true, true, 3619},
        {0x4E02, 20, true, true, 6768},  // 8140, first of GBK/3
        {0x72DB, 28, true, true, 12847}, // A0FE, last of GBK/3 (trail above 7F)
        {0x72DC, 32, true, true, 12848}, // AA40, first of GBK/4
        {0x9F98, 24, true, true, 20898}, // FD93
        {0x3000, 16, true, true, 21008}, // A1A1, first symbol
        {0x3000, 20, true, true, 21008},
        {0x3000, 24, true, true, 27538}, // the 24-dot table keeps its gap
        {0x3000, 28, true, true, 21008},
        {0x3000, 32, true, true, 21008},
        {0x254B, 16, true, true, 21838}, // A9EF, last symbol
        {0x254B, 24, true, true, 28368},
        {0x02CA, 16, true, true, 21854}, // A840, first of GBK/5
        {0x02CA, 24, true, true, 28384},
        {0x00B0, 16, true, true, 21074},  // ° is A1E3 in GBK, as the printer receives it
        {0xE000, 24, true, false, -1},    // AAA1, user-defined area: blank full-width cell
        {0x0041, 24, false, true, 0x21},  // ASCII
        {0x0009, 16, false, true, -23},   // tab: a control code below the table
        {0x4DC0, 16, false, false, -1},   // no printer code
        {0x00C7, 16, false, true, 0x60},  // code page 437 0x80, beyond the half-width table
        {0xD800, 16, false, true, -0x20}, // lone surrogate: no code at all
    };
    for (const LookupCase &c : cases) {
        const ZIKUCharInfo info = ziku_LookupChar(c.unit, c.size);
        EXPECT_EQ(info.fullWidth, c.fullWidth) << std::hex << c.unit;
        EXPECT_EQ(info.hasGlyph, c.hasGlyph) << std::hex << c.unit;
        if (c.hasGlyph) {
            EXPECT_EQ(info.index, c.index) << std::hex << c.unit << " at " << std::dec << c.size;
        }
    }
}

TEST(TextFontData, CharCountsAndWidthClasses)
{
    const QString text = QString::fromUtf8("A中 é\xF0\x9F\x98\x80");
    int half = -1;
    int full = -1;
    ziku_GetStringCharCount(text.utf16(), text.size(), &half, &full);
    // A, blank and the two surrogates are half-width; 中 and é (GBK A8A6) are full-width.
    EXPECT_EQ(half, 4);
    EXPECT_EQ(full, 2);
    EXPECT_TRUE(ziku_IsAsciiChar(u'A'));
    EXPECT_FALSE(ziku_IsKanjiChar(u'A'));
    EXPECT_TRUE(ziku_IsKanjiChar(0x4E2D));
}

// The table must say what the printer receives: every double-byte entry is the "GBK" codec's
// encoding of the character, and every character the codec encodes in two bytes has its entry.
// glibc's iconv GBK (used by the printer library) must agree wherever it has a mapping.
TEST(TextFontData, UnicodeTableAgreesWithThePrinterCodec)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    ASSERT_NE(codec, nullptr);
    iconv_t cd = iconv_open("GBK", "UTF-16LE");
    ASSERT_NE(cd, iconv_t(-1));
    int mismatches = 0;
    int iconvMismatches = 0;
    for (uint u = 0x80; u < 0x10000; ++u) {
        const QChar ch{ushort(u)};
        const uchar lead = unicode_table[u * 2];
        const uchar trail = unicode_table[u * 2 + 1];
        if (ch.isSurrogate()) {
            EXPECT_EQ(lead, 0);
            continue;
        }
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        const QByteArray bytes = codec->fromUnicode(&ch, 1, &state);
        const bool doubleByte = state.invalidChars == 0 && bytes.size() == 2;
        if (doubleByte) {
            if (lead != uchar(bytes[0]) || trail != uchar(bytes[1]))
                ++mismatches;
        } else if (lead >= 0x80) {
            ++mismatches;
        }

        ushort in = ushort(u);
        char *inp = reinterpret_cast<char *>(&in);
        std::size_t inLeft = 2;
        char out[8];
        char *outp = out;
        std::size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != std::size_t(-1) && sizeof out - outLeft == 2
            && (uchar(out[0]) != lead || uchar(out[1]) != trail))
            ++iconvMismatches;
    }
    iconv_close(cd);
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(iconvMismatches, 0);

    // Spot checks typed from the GBK code chart.
    EXPECT_EQ(unicode_table[0x4E2D * 2], 0xD6);
    EXPECT_EQ(unicode_table[0x4E2D * 2 + 1], 0xD0);
    EXPECT_EQ(unicode_table['A' * 2], 0);
    EXPECT_EQ(unicode_table['A' * 2 + 1], 'A');
    EXPECT_EQ(unicode_table[0x00E9 * 2], 0xA8); // é has a GBK code, which the printer gets
    EXPECT_EQ(unicode_table[0x00E9 * 2 + 1], 0xA6);
    EXPECT_EQ(unicode_table[0x00C7 * 2], 0); // Ç has none: its code page 437 byte
    EXPECT_EQ(unicode_table[0x00C7 * 2 + 1], 0x80);
    EXPECT_EQ(unicode_table[0x4DC0 * 2], 0x01); // no code: placeholder
}

bool cellHasInk(const ZIKUGlyphTable *t, int index)
{
    const std::size_t bytes = std::size_t(t->cellWidth * t->cellHeight / 8);
    const unsigned char *p = t->data + std::size_t(index) * bytes;
    for (std::size_t i = 0; i < bytes; ++i)
        if (p[i])
            return true;
    return false;
}

TEST(TextFontData, GlyphsHoldInkWhereExpected)
{
    for (int size : {16, 20, 24, 28, 32}) {
        const ZIKUGlyphTable *half = ZIKUUtils_GetGlyphTable(size / 2, size);
        const ZIKUGlyphTable *full = ZIKUUtils_GetGlyphTable(size, size);
        ASSERT_TRUE(half && full);
        EXPECT_TRUE(cellHasInk(half, 'A' - 0x20)) << size;
        EXPECT_FALSE(cellHasInk(half, ' ' - 0x20)) << size;
        EXPECT_TRUE(cellHasInk(full, 3619)) << size;                        // 中
        EXPECT_FALSE(cellHasInk(full, size == 24 ? 27538 : 21008)) << size; // U+3000
    }
}

// The generator run again gives the very bytes that are linked into the program.
TEST(TextFontData, GeneratorIsRepeatable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int rc =
        QProcess::execute(QStringLiteral(VORNIDEX_ZIKUGEN),
                          {dir.path(), QStringLiteral(VORNIDEX_BUILTIN_TTF), QStringLiteral(VORNIDEX_UNIFONT_HEX)});
    ASSERT_EQ(rc, 0);
    const auto sameAs = [&dir](const char *name, const unsigned char *data, std::size_t size) {
        QFile f(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".bin")));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = f.readAll();
        return std::size_t(bytes.size()) == size && std::memcmp(bytes.constData(), data, size) == 0;
    };
    EXPECT_TRUE(sameAs("unicode_table", unicode_table, ziku_GetUnicodeTableSize()));
    const struct {
        const char *name;
        int w;
        int h;
    } tables[] = {
        {"font_8x16_data", 8, 16},   {"font_10x20_data", 10, 20}, {"font_12x24_data", 12, 24},
        {"font_14x28_data", 14, 28}, {"font_16x32_data", 16, 32}, {"font_16x16_data", 16, 16},
        {"font_20x20_data", 20, 20}, {"font_24x24_data", 24, 24}, {"font_28x28_data", 28, 28},
        {"font_32x32_data", 32, 32},
    };
    for (const auto &t : tables) {
        const ZIKUGlyphTable *g = ZIKUUtils_GetGlyphTable(t.w, t.h);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(sameAs(t.name, g->data, g->size)) << t.name;
    }
}

} // namespace
