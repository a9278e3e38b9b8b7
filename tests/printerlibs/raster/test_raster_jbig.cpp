// JBIG T.85: our encoder and decoder against each other and against JBIG-KIT's own tools,
// the band framing, and hostile streams.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "printerlibs/imgutils.h"
#include "raster_test_util.h"

namespace {

// Encodes in two passes. The probe with no buffer must return false yet report the full size, then
// a buffer of exactly that size must succeed and report the same number. The checks do not stop
// the test, so a bad probe gives an empty buffer and the second call still runs.
Bytes Encode(const Bytes &rows, int stride, int w, int h)
{
    int size = -1;
    EXPECT_FALSE(ImgUtils_RasterDataCompressToJBIG85Data(stride, w, h, rows.data(), nullptr, 0, &size));
    EXPECT_GT(size, 0);
    Bytes out(std::size_t(size > 0 ? size : 0));
    int again = -1;
    EXPECT_TRUE(ImgUtils_RasterDataCompressToJBIG85Data(stride, w, h, rows.data(), out.data(), size, &again));
    EXPECT_EQ(size, again);
    return out;
}

// The numbers start at -1, which no valid picture has, so a field the decoder left unwritten
// cannot pass for a real result.
struct Decoded {
    bool ok = false;
    int bytesPerLine = -1, w = -1, h = -1, size = -1;
    Bytes rows;
};

// Asks for the decoded size first, then decodes into a buffer of exactly that many bytes. The size
// is found by running the decoder, so it also holds for streams whose real height is announced
// late.
Decoded Decode(const Bytes &jbig)
{
    Decoded d;
    int needed = -1;
    // The result is ignored on purpose: with no buffer the call cannot store any rows, and only
    // the size it reports matters. Whether the stream decodes is judged by the second call.
    ImgUtils_DecodeRasterImageFromJBIG5Data(jbig.data(), int(jbig.size()), &d.bytesPerLine, &d.w, &d.h, nullptr, 0,
                                            &needed);
    d.rows.assign(std::size_t(needed > 0 ? needed : 0), 0);
    d.ok = ImgUtils_DecodeRasterImageFromJBIG5Data(jbig.data(), int(jbig.size()), &d.bytesPerLine, &d.w, &d.h,
                                                   d.rows.data(), needed, &d.size);
    return d;
}

struct Image {
    std::string kind;
    int w, h;
};

// Widths cover whole bytes (64, 832), partly used last bytes (7, 9, 13, 833) and a single pixel.
// Heights 129 and 257 end one line into a new stripe when stripes are 128 lines (257 = 2 x 128 +
// 1), and 131 ends three lines into one.
const Image kImages[] = {
    {"blank", 64, 40}, {"black", 64, 40}, {"text", 832, 300}, {"noise", 200, 150}, {"text", 1, 9},
    {"noise", 7, 3},   {"noise", 9, 131}, {"text", 833, 257}, {"black", 13, 129},  {"blank", 1, 1},
};

TEST(RasterJbig, RoundTrips)
{
    for (const Image &im : kImages) {
        // Rounds up to whole bytes: 833 pixels take (833 + 7) / 8 = 105 bytes, 1 pixel takes 1.
        const int stride = (im.w + 7) / 8;
        const Bytes rows = PatternImage(im.kind, im.w, im.h);
        const Decoded d = Decode(Encode(rows, stride, im.w, im.h));
        EXPECT_TRUE(d.ok) << im.kind << " " << im.w << "x" << im.h;
        EXPECT_EQ(im.w, d.w);
        EXPECT_EQ(im.h, d.h);
        EXPECT_EQ(stride, d.bytesPerLine);
        EXPECT_EQ(int(rows.size()), d.size);
        // Whole bytes are compared, so the unused bits at the end of each row have to match too,
        // not only the pixels.
        EXPECT_EQ(rows, d.rows) << im.kind << " " << im.w << "x" << im.h;
    }
}

// Bytes past the width in the source (a wider stride, stray bits in the last byte) never reach
// the stream; the decoded rows are packed and clean.
TEST(RasterJbig, PaddingStaysOut)
{
    // 13 pixels need 2 bytes a row, with 5 bits used in the second. The padded copy spends 5 bytes
    // a row, so three whole bytes and the low 3 bits of the second are outside the picture.
    const int w = 13, h = 20;
    const Bytes clean = PatternImage("noise", w, h);
    Bytes padded(std::size_t(5) * h, 0);
    for (int y = 0; y < h; ++y) {
        padded[std::size_t(y) * 5] = clean[std::size_t(y) * 2];
        padded[std::size_t(y) * 5 + 1] = clean[std::size_t(y) * 2 + 1] | 0x07; // 3 stray bits
        padded[std::size_t(y) * 5 + 2] = 0xAB;
        padded[std::size_t(y) * 5 + 3] = 0xCD;
        padded[std::size_t(y) * 5 + 4] = 0xEF;
    }
    const Bytes a = Encode(clean, 2, w, h);
    // Comparing the streams themselves is stricter than comparing decoded rows: padding that
    // changed the coding in any way would show here, even if the decoder later masked it off.
    EXPECT_EQ(a, Encode(padded, 5, w, h));
    const Decoded d = Decode(a);
    EXPECT_EQ(2, d.bytesPerLine);
    EXPECT_EQ(clean, d.rows);
}

TEST(RasterJbig, SizeProbeAndCapacity)
{
    const Bytes rows = PatternImage("text", 100, 50);
    int size = -1;
    EXPECT_FALSE(ImgUtils_RasterDataCompressToJBIG85Data(13, 100, 50, rows.data(), nullptr, 0, &size));
    // The header alone is 20 bytes, so a larger size means that coded data was counted as well.
    ASSERT_GT(size, 20);
    Bytes out(std::size_t(size), 0);
    int got = -1;
    // One byte too few is the tightest failing case. A caller can allocate from the reported size
    // and try again, which works only if a short buffer does not cut the count short.
    EXPECT_FALSE(ImgUtils_RasterDataCompressToJBIG85Data(13, 100, 50, rows.data(), out.data(), size - 1, &got));
    EXPECT_EQ(size, got); // still the full size
    EXPECT_TRUE(ImgUtils_RasterDataCompressToJBIG85Data(13, 100, 50, rows.data(), out.data(), size, &got));
    EXPECT_EQ(size, got);

    // The decoder: too small a buffer counts everything and stores what fits, never past it.
    Bytes small(13 * 10 + 5, 0x77);
    int bpl = -1, w = -1, h = -1, needed = -1;
    // The stated capacity is 130 bytes, ten of the fifty rows. The vector is 5 bytes longer, and
    // those keep the value 0x77 unless the decoder writes past what it was told it may use.
    EXPECT_FALSE(
        ImgUtils_DecodeRasterImageFromJBIG5Data(out.data(), size, &bpl, &w, &h, small.data(), 13 * 10, &needed));
    EXPECT_EQ(13 * 50, needed);
    EXPECT_EQ(Bytes(rows.begin(), rows.begin() + 130), Bytes(small.begin(), small.begin() + 130));
    EXPECT_EQ(Bytes(5, 0x77), Bytes(small.begin() + 130, small.end()));
}

TEST(RasterJbig, EncoderRefusals)
{
    // Only 64 bytes of rows exist, while the case with 16385 pixels would need 2049. The refusal
    // therefore has to come from the arguments, before the rows are read.
    const Bytes rows(64, 0);
    // Each case breaks one rule and keeps the others. For width 16385 the row length 2049 is
    // exactly (16385 + 7) / 8, so the row length check cannot be what refuses it.
    const struct {
        const char *what;
        int bytesPerLine, width, lines;
    } cases[] = {
        {"bytes per line below (width + 7) / 8", 1, 9, 2},
        {"zero width", 1, 0, 2},
        {"width past the cap", 2049, 16385, 1},
        {"lines past the cap", 1, 8, 16385},
        {"negative lines", 1, 8, -1},
    };
    for (const auto &c : cases) {
        int size = -1;
        Bytes out(256);
        EXPECT_FALSE(ImgUtils_RasterDataCompressToJBIG85Data(c.bytesPerLine, c.width, c.lines, rows.data(), out.data(),
                                                             256, &size))
            << c.what;
        EXPECT_EQ(0, size) << c.what;
    }
    // No lines: nothing to code.
    int size = -1;
    // Unlike a size probe, which returns false without a buffer, this succeeds: zero bytes are
    // needed, so a missing buffer is not too small.
    EXPECT_TRUE(ImgUtils_RasterDataCompressToJBIG85Data(1, 8, 0, rows.data(), nullptr, 0, &size));
    EXPECT_EQ(0, size);
}

// One band: 1F 28 4A, nL nH = data + 3, wL wH = stride x 8, lines, data.
struct Band {
    int length, width, lines;
    Bytes data;
};

// Cuts a command into its bands by following the lengths. A band has 8 bytes before its data, and
// its length counts the last three of them, so a length of 53 means 50 data bytes and the next
// band 58 bytes further on.
std::vector<Band> SplitBands(const Bytes &cmd)
{
    std::vector<Band> bands;
    std::size_t at = 0;
    while (at + 8 <= cmd.size()) {
        EXPECT_EQ((Bytes{0x1F, 0x28, 0x4A}), Bytes(cmd.begin() + long(at), cmd.begin() + long(at + 3)));
        Band b;
        // Low byte first: 0x35 0x01 reads as 0x135, which is 309.
        b.length = cmd[at + 3] | cmd[at + 4] << 8;
        b.width = cmd[at + 5] | cmd[at + 6] << 8;
        b.lines = cmd[at + 7];
        const std::size_t n = std::size_t(b.length - 3);
        b.data.assign(cmd.begin() + long(at + 8), cmd.begin() + long(at + 8 + n));
        bands.push_back(b);
        at += 8 + n;
    }
    // The loop stops when fewer than 8 bytes remain, so leftover bytes, or a last band that claims
    // too much, are caught here.
    EXPECT_EQ(cmd.size(), at);
    return bands;
}

TEST(RasterJbig, Bands)
{
    const int stride = 3, rows = 24;
    const Bytes image = PatternImage("noise", stride * 8, rows);
    int size = 0;
    const Bytes cmd = Take(ImgUtils_RasterDataToJBIG5CmdSpecifyBankHeight(stride, rows, image.data(), 10, &size), size);
    const std::vector<Band> bands = SplitBands(cmd);
    ASSERT_EQ(3u, bands.size());
    // 24 rows in bands of at most 10: the last band holds the remainder and is not filled up.
    const int heights[3] = {10, 10, 4};
    std::size_t dataTotal = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(24, bands[std::size_t(i)].width);
        EXPECT_EQ(heights[i], bands[std::size_t(i)].lines);
        // Each band is decoded by itself, so it must be a complete stream with its own header and
        // must not depend on the band before it.
        const Decoded d = Decode(bands[std::size_t(i)].data);
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(heights[i], d.h);
        // The last band starts at byte 2 x 10 x 3 = 60 and has 4 x 3 = 12 bytes, ending at 72, the
        // end of the image.
        const std::size_t from = std::size_t(i) * 10 * stride;
        EXPECT_EQ(Bytes(image.begin() + long(from), image.begin() + long(from + std::size_t(heights[i]) * stride)),
                  d.rows);
        dataTotal += bands[std::size_t(i)].data.size();
    }
    EXPECT_EQ(int(dataTotal + 3 * 8), size);

    // The line count of a band travels in one byte, so 256 cannot be stated, and bands of 0 lines
    // could never cover the image.
    EXPECT_EQ(nullptr, ImgUtils_RasterDataToJBIG5CmdSpecifyBankHeight(stride, rows, image.data(), 0, &size));
    EXPECT_EQ(0, size);
    EXPECT_EQ(nullptr, ImgUtils_RasterDataToJBIG5CmdSpecifyBankHeight(stride, rows, image.data(), 256, &size));
}

// Noise does not compress: 255 lines of 2048 bytes code to far more than a 16-bit length can
// carry, and the band is refused instead of sent with a wrapped length.
TEST(RasterJbig, BandLengthPast16BitsIsRefused)
{
    // A row of 2048 bytes is 16384 pixels, one below the width refused elsewhere, and 255 lines
    // still fit their byte. That leaves the length as the reason: the raw rows are 522240 bytes,
    // while a 16-bit length allows 65532 bytes of data.
    const int stride = 2048, rows = 255;
    const Bytes image = PatternImage("noise", stride * 8, rows);
    int size = -1;
    EXPECT_EQ(nullptr, ImgUtils_RasterDataToJBIG5CmdSpecifyBankHeight(stride, rows, image.data(), 255, &size));
    EXPECT_EQ(0, size);
}

TEST(RasterJbig, TruncatedAndCorruptStreamsFail)
{
    const Bytes rows = PatternImage("text", 40, 200);
    const Bytes good = Encode(rows, 5, 40, 200);
    // Tries every proper prefix, from nothing at all to one byte short of the whole stream. Each
    // must fail, and the reported size must stay between 0 and the 1000 bytes of the full picture.
    for (std::size_t n = 0; n < good.size(); ++n) {
        Bytes out(rows.size());
        int bpl = -1, w = -1, h = -1, size = -1;
        const Bytes cut(good.begin(), good.begin() + long(n));
        EXPECT_FALSE(ImgUtils_DecodeRasterImageFromJBIG5Data(cut.empty() ? nullptr : cut.data(), int(n), &bpl, &w, &h,
                                                             out.data(), int(out.size()), &size))
            << n;
        EXPECT_LE(size, int(rows.size())) << n;
        EXPECT_GE(size, 0) << n;
    }
    // Every header byte at its edge values.
    for (std::size_t at = 0; at < 20; ++at) {
        for (int value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            Bytes bad = good;
            bad[at] = static_cast<unsigned char>(value);
            Bytes out(rows.size());
            int bpl, w, h, size = -1;
            // Some changed headers may still describe a decodable picture, so success is allowed.
            // It must then fit the buffer, and the product is taken in 64 bits so that a huge
            // height cannot overflow the check itself.
            const bool ok = ImgUtils_DecodeRasterImageFromJBIG5Data(bad.data(), int(bad.size()), &bpl, &w, &h,
                                                                    out.data(), int(out.size()), &size);
            EXPECT_GE(size, 0) << at << " = " << value;
            if (ok) {
                EXPECT_LE(std::int64_t(bpl) * h, std::int64_t(out.size())) << at << " = " << value;
            }
        }
    }
    // Random damage: whatever comes out, nothing is written past the buffer and nothing hangs.
    std::uint32_t seed = 2024;
    // The seed is a constant, so a round that fails can be repeated. Each round overwrites one to
    // four bytes, and the result is not checked because damaged data may still decode.
    for (int round = 0; round < 300; ++round) {
        Bytes bad = good;
        const int hits = 1 + int(NextRandom(seed) % 4);
        for (int i = 0; i < hits; ++i)
            bad[NextRandom(seed) % bad.size()] = static_cast<unsigned char>(NextRandom(seed));
        Bytes out(rows.size());
        int bpl, w, h, size = -1;
        ImgUtils_DecodeRasterImageFromJBIG5Data(bad.data(), int(bad.size()), &bpl, &w, &h, out.data(), int(out.size()),
                                                &size);
        EXPECT_GE(size, 0);
    }
}

// Overwrites four bytes in place, high byte first, so at + 3 must lie inside the buffer. 16385
// becomes 00 00 40 01.
void PutBE32(Bytes &b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Header fields (bytes 4-7 width, 8-11 height, 19 options) that ask for more than the cap.
TEST(RasterJbig, HugeDeclaredSizesAreRefused)
{
    const Bytes good = Encode(PatternImage("text", 16, 16), 2, 16, 16);
    const struct {
        const char *what;
        std::size_t at;
        std::uint32_t value;
    } cases[] = {
        {"width 16385", 4, 16385},
        {"width 2^32 - 1", 4, 0xFFFFFFFFu},
        {"height 16385", 8, 16385},
        {"height 2^32 - 1", 8, 0xFFFFFFFFu},
    };
    for (const auto &c : cases) {
        Bytes bad = good;
        PutBE32(bad, c.at, c.value);
        int bpl = -1, w = -1, h = -1, size = -1;
        // With no buffer even the sound stream returns false, so false alone proves nothing here.
        // The zeros below tell a refusal from a probe, which would report 32 bytes for 16 x 16.
        EXPECT_FALSE(
            ImgUtils_DecodeRasterImageFromJBIG5Data(bad.data(), int(bad.size()), &bpl, &w, &h, nullptr, 0, &size))
            << c.what;
        EXPECT_EQ(0, size) << c.what;
        EXPECT_EQ(0, w) << c.what;
        EXPECT_EQ(0, h) << c.what;
    }
    int bpl, w, h, size = -1;
    EXPECT_FALSE(ImgUtils_DecodeRasterImageFromJBIG5Data(good.data(), 0, &bpl, &w, &h, nullptr, 0, &size));
    EXPECT_FALSE(ImgUtils_DecodeRasterImageFromJBIG5Data(nullptr, 10, &bpl, &w, &h, nullptr, 0, &size));
}

// ---- JBIG-KIT's tools as the oracle --------------------------------------------------------

std::string Tool(const char *path)
{
    // CMake's find_program marks a missing program with NOTFOUND. Such a path becomes an empty
    // string, which SetUp turns into a failure.
    const std::string p = path;
    return p.find("NOTFOUND") == std::string::npos ? p : std::string();
}

// Runs through the shell, so callers put paths in single quotes. Only an exit status of zero
// counts as success, and the tool's error text is dropped.
bool RunTool(const std::string &command)
{
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

bool WriteFile(const std::string &path, const Bytes &b)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char *>(b.data()), long(b.size()));
    return bool(f);
}

// A file that cannot be opened gives an empty result, which ParsePbm then rejects for want of its
// magic.
Bytes ReadFile(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A raw PBM packs its pixels as our rows do, each row padded to whole bytes, so the rows are
// appended unchanged.
Bytes Pbm(int w, int h, const Bytes &rows)
{
    const std::string head = "P4\n" + std::to_string(w) + " " + std::to_string(h) + "\n";
    Bytes b(head.begin(), head.end());
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

// Parses a raw PBM as jbgtopbm85 writes it: "P4", width, height, one white-space byte, rows.
bool ParsePbm(const Bytes &file, int *w, int *h, Bytes *rows)
{
    const std::string text(file.begin(), file.end());
    std::istringstream in(text);
    std::string magic;
    if (!(in >> magic >> *w >> *h) || magic != "P4")
        return false;
    // Reading the height stops at the white-space byte after it, and the + 1 steps over that byte.
    // For "P4", 64 and 40 on two lines the pixels start at 9, and with 8 x 40 = 320 bytes the file
    // must be 329 long.
    const std::size_t start = std::size_t(in.tellg()) + 1;
    const std::size_t n = std::size_t((*w + 7) / 8) * std::size_t(*h);
    // The size must match exactly, so both missing rows and trailing bytes are rejected.
    if (start + n != file.size())
        return false;
    rows->assign(file.begin() + long(start), file.end());
    return true;
}

class RasterJbigOracle : public ::testing::Test
{
protected:
    // A missing tool fails the test and does not skip it, so the comparison with JBIG-KIT cannot
    // silently drop out. A fatal failure here also keeps the test body from running.
    void SetUp() override
    {
        decoder_ = Tool(VORNIDEX_JBGTOPBM85);
        encoder_ = Tool(VORNIDEX_PBMTOJBG85);
        ASSERT_FALSE(decoder_.empty()) << "jbgtopbm85 is missing (package jbigkit-bin)";
        ASSERT_FALSE(encoder_.empty()) << "pbmtojbg85 is missing (package jbigkit-bin)";
        ASSERT_TRUE(dir_.ok());
    }
    std::string decoder_, encoder_;
    TempDir dir_;
};

TEST_F(RasterJbigOracle, JbigKitDecodesOurStreams)
{
    // Gives each image its own file names, so output left from an earlier image cannot be mistaken
    // for this one's.
    int n = 0;
    for (const Image &im : kImages) {
        const Bytes rows = PatternImage(im.kind, im.w, im.h);
        const std::string jbg = dir_.file("ours" + std::to_string(n) + ".jbg");
        const std::string pbm = dir_.file("ours" + std::to_string(n) + ".pbm");
        ++n;
        ASSERT_TRUE(WriteFile(jbg, Encode(rows, (im.w + 7) / 8, im.w, im.h)));
        ASSERT_TRUE(RunTool("'" + decoder_ + "' '" + jbg + "' '" + pbm + "'")) << im.kind << " " << im.w << "x" << im.h;
        int w = 0, h = 0;
        Bytes back;
        ASSERT_TRUE(ParsePbm(ReadFile(pbm), &w, &h, &back)) << im.kind;
        EXPECT_EQ(im.w, w);
        EXPECT_EQ(im.h, h);
        EXPECT_EQ(rows, back) << im.kind << " " << im.w << "x" << im.h;
    }
}

TEST_F(RasterJbigOracle, WeDecodeJbigKitStreams)
{
    // The tool's default options (typical prediction, AT shift 8), ours, short stripes, a comment
    // segment, and a height announced late through NEWLEN.
    const char *optionSets[] = {"", "-p 0 -m 127 -s 128", "-s 7", "-p 72 -C vornidex", "-Y 1000 5"};
    // Counts streams, not images. The first image uses tool0.pbm and tool0.jbg to tool4.jbg, so
    // the next bitmap is tool5.pbm; at least four streams are made per image, which keeps the
    // names apart.
    int n = 0;
    for (const Image &im : kImages) {
        const Bytes rows = PatternImage(im.kind, im.w, im.h);
        const std::string pbm = dir_.file("tool" + std::to_string(n) + ".pbm");
        ASSERT_TRUE(WriteFile(pbm, Pbm(im.w, im.h, rows)));
        for (const char *options : optionSets) {
            // Leaves out the 7 x 3 and 1 x 1 images for this option set only.
            if (std::strncmp(options, "-Y", 2) == 0 && im.h <= 5)
                continue; // NEWLEN needs lines after the announcement
            const std::string jbg = dir_.file("tool" + std::to_string(n++) + ".jbg");
            ASSERT_TRUE(RunTool("'" + encoder_ + "' " + options + " '" + pbm + "' '" + jbg + "'")) << options;
            const Decoded d = Decode(ReadFile(jbg));
            EXPECT_TRUE(d.ok) << im.kind << " " << im.w << "x" << im.h << " " << options;
            EXPECT_EQ(im.w, d.w);
            // For the -Y set the header first states 1000 lines, so this passes only if the
            // decoder takes the later announcement.
            EXPECT_EQ(im.h, d.h) << options;
            EXPECT_EQ(rows, d.rows) << im.kind << " " << im.w << "x" << im.h << " " << options;
        }
    }
}

// A stream of variable height may announce any height up front; the lines it really produces
// are held to the cap.
TEST_F(RasterJbigOracle, VariableHeightPastTheCapIsRefused)
{
    const int w = 8, h = 16390;
    const std::string pbm = dir_.file("tall.pbm");
    const std::string jbg = dir_.file("tall.jbg");
    ASSERT_TRUE(WriteFile(pbm, Pbm(w, h, PatternImage("text", w, h))));
    ASSERT_TRUE(RunTool("'" + encoder_ + "' -Y 4294967295 16389 '" + pbm + "' '" + jbg + "'"));
    const Bytes stream = ReadFile(jbg);
    ASSERT_GT(stream.size(), 20u);
    int bpl = -1, ww = -1, hh = -1, size = -1;
    EXPECT_FALSE(
        ImgUtils_DecodeRasterImageFromJBIG5Data(stream.data(), int(stream.size()), &bpl, &ww, &hh, nullptr, 0, &size));
    // Rows are one byte wide, so a decoder that merely counted lines would report 16390 here
    // instead of 0.
    EXPECT_EQ(0, size);

    // Declared outright, the same height is refused from the header alone.
    const std::string fixed = dir_.file("tall-fixed.jbg");
    ASSERT_TRUE(RunTool("'" + encoder_ + "' '" + pbm + "' '" + fixed + "'"));
    const Bytes fixedStream = ReadFile(fixed);
    EXPECT_FALSE(ImgUtils_DecodeRasterImageFromJBIG5Data(fixedStream.data(), int(fixedStream.size()), &bpl, &ww, &hh,
                                                         nullptr, 0, &size));
    EXPECT_EQ(0, size);
}

} // namespace
