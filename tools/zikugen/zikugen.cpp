// Build-time generator of the built-in bitmap font data: the Unicode-to-GBK table and the glyph
// tables of 16, 20, 24, 28 and 32 dots. 16 dots come from GNU Unifont, the larger sizes are the
// built-in TrueType font rendered monochrome. The output depends only on its inputs, so repeated
// builds produce identical files.
//
// zikugen <output folder> <TrueType font> <unifont.hex>

#include "gbkregions.h"
#include "glyphcell.h"
#include "outlinesource.h"
#include "unicodetable.h"
#include "unifontsource.h"

#include <QByteArray>
#include <QString>
#include <QTextCodec>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace ZikuGen;

namespace {

struct TableSpec {
    const char *name;
    int width;
    int height;
    std::size_t bytes;
};

// The printer's table sizes. The 8 x 16 and 16 x 32 tables end with eight spare bytes and the
// 24-dot full-width table is rounded up to 2 MiB, as in the printer.
const TableSpec kHalfTables[] = {
    {"font_8x16_data", 8, 16, 1544},   {"font_10x20_data", 10, 20, 2400}, {"font_12x24_data", 12, 24, 3456},
    {"font_14x28_data", 14, 28, 4704}, {"font_16x32_data", 16, 32, 6152},
};
const TableSpec kFullTables[] = {
    {"font_16x16_data", 16, 16, 705504},  {"font_20x20_data", 20, 20, 1102350}, {"font_24x24_data", 24, 24, 2097152},
    {"font_28x28_data", 28, 28, 2160606}, {"font_32x32_data", 32, 32, 2822016},
};

// Writes through a temporary file and renames it, so that an interrupted run leaves no
// half-written table behind.
bool writeFile(const std::string &path, const std::vector<std::uint8_t> &bytes)
{
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

// The Unicode character of a double-byte GBK code, 0 when the codec has none.
std::uint32_t decodeGbk(QTextCodec *gbk, int lead, int trail)
{
    const char bytes[2] = {char(lead), char(trail)};
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString s = gbk->toUnicode(bytes, 2, &state);
    if (state.invalidChars != 0 || s.size() != 1 || s.at(0).isSurrogate() || s.at(0).unicode() == 0)
        return 0;
    return s.at(0).unicode();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: zikugen <output folder> <TrueType font> <unifont.hex>\n");
        return 2;
    }
    const std::string outDir = argv[1];
    std::string error;

    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    if (!gbk) {
        std::fprintf(stderr, "zikugen: no GBK text codec\n");
        return 1;
    }
    UnifontSource unifont;
    OutlineSource outline;
    if (!unifont.load(argv[3], &error) || !outline.open(argv[2], &error)) {
        std::fprintf(stderr, "zikugen: %s\n", error.c_str());
        return 1;
    }

    std::vector<std::uint8_t> unicodeTable;
    if (!UnicodeTable_Build(gbk, &unicodeTable, &error)) {
        std::fprintf(stderr, "zikugen: %s\n", error.c_str());
        return 1;
    }
    if (!writeFile(outDir + "/unicode_table.bin", unicodeTable)) {
        std::fprintf(stderr, "zikugen: cannot write unicode_table.bin\n");
        return 1;
    }

    for (const TableSpec &spec : kHalfTables) {
        GlyphTable table(spec.width, spec.height, spec.bytes);
        // Codes 0x20 to 0x7E; 0x7F (delete) stays blank.
        for (std::uint32_t code = 0x20; code < 0x7F; ++code) {
            GlyphCell cell(spec.width, spec.height);
            if (spec.height == 16)
                unifont.draw(code, &cell);
            else
                outline.drawHalf(code, spec.height, &cell);
            table.put(int(code - 0x20), cell);
        }
        if (!writeFile(outDir + "/" + spec.name + ".bin", table.bytes())) {
            std::fprintf(stderr, "zikugen: cannot write %s\n", spec.name);
            return 1;
        }
    }

    // The GBK codes of the full-width slots, decoded once: the size workers below only read this.
    std::vector<std::uint32_t> gbkToUnicode(0x10000, 0);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            gbkToUnicode[std::size_t(lead << 8 | trail)] = decodeGbk(gbk, lead, trail);

    // One worker per size: the outline sizes dominate the run time and are independent (each
    // worker opens its own FreeType face). The output does not depend on the order they finish in.
    std::vector<std::string> failures(std::size(kFullTables));
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < std::size(kFullTables); ++t) {
        workers.emplace_back([&, t] {
            const TableSpec &spec = kFullTables[t];
            OutlineSource ownOutline;
            std::string openError;
            if (spec.height != 16 && !ownOutline.open(argv[2], &openError)) {
                failures[t] = openError;
                return;
            }
            GlyphTable table(spec.width, spec.height, spec.bytes);
            bool fits = true;
            // All sizes share one order of the double-byte codes but for the 24-dot symbol gap.
            GbkRegions_ForEachGlyph(spec.height, [&](int index, int lead, int trail) {
                const std::uint32_t code = gbkToUnicode[std::size_t(lead << 8 | trail)];
                GlyphCell cell(spec.width, spec.height);
                if (code != 0) {
                    if (spec.height == 16)
                        unifont.draw(code, &cell);
                    else
                        ownOutline.drawFull(code, spec.height, &cell);
                }
                fits = table.put(index, cell) && fits;
            });
            if (!fits)
                failures[t] = std::string(spec.name) + " is too small for its glyphs";
            else if (!writeFile(outDir + "/" + spec.name + ".bin", table.bytes()))
                failures[t] = std::string("cannot write ") + spec.name;
        });
    }
    for (std::thread &w : workers)
        w.join();
    for (const std::string &failure : failures)
        if (!failure.empty()) {
            std::fprintf(stderr, "zikugen: %s\n", failure.c_str());
            return 1;
        }
    return 0;
}
