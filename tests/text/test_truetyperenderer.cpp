// The TrueType renderer and its FreeType helpers: the embedded font, metrics, image sizes,
// wrapping, placement, bold, positions, and the equality of one open face with per-character
// faces.

#include "document/dscontenttruetypefontinterface.h"
#include "document/raster/freetypeutils.h"
#include "document/raster/truetypefontutils.h"
#include "text_image_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QFile>
#include <QVector>

#include <cstring>
#include <string>
#include <vector>

namespace {

using TextTest::inkBox;
using TextTest::inkCount;
using TextTest::opts;
using TextTest::withBold;
using TextTest::withInverse;
using TextTest::isArgbInk;
using O = DSContentTextDrawOptions;

// Any name, even an empty one, yields the same embedded bytes. The pointer refers to shared data
// that callers do not free, and size receives its length.
const unsigned char *fontBytes(long *size)
{
    return TrueTypeFontUtils_GetFontByName(QStringLiteral("any name"), size);
}

// Width at scale 1, or 0 for a character the font lacks. Expected sizes and positions below are
// built from this helper, so those tests check the layout arithmetic and not the glyph widths
// themselves.
int advance(uint code, int size = 24)
{
    long n = 0;
    const unsigned char *f = fontBytes(&n);
    return FTUtils_GetFontCharWidthPXByPixelSize(f, n, size, size, code);
}

// The height of a whole line, which does not depend on the characters in it. FreeTypeHelpers
// checks that it equals ascent minus descent.
int lineHeight(int size = 24)
{
    long n = 0;
    const unsigned char *f = fontBytes(&n);
    return FTUtils_GetFontRealHeightPXByPixelSize(f, n, size, size);
}

// The name is arbitrary because the embedded font is used whatever it says; the size is what
// counts.
DSContentTextFontOptions font(int size)
{
    DSContentTextFontOptions f;
    f.fontSize = size;
    f.fontName = QStringLiteral("ignored");
    return f;
}

// getTextImage needs a list to fill, so a local one takes the positions when the caller does not
// want them.
QImage render(const QString &text, int size, const O &o, QList<DSContentPosTextPair> *positions = nullptr)
{
    DSContentTrueTypeFontInterface r;
    QList<DSContentPosTextPair> local;
    return r.getTextImage(text, font(size), o, positions ? *positions : local);
}

TEST(TextTrueType, EmbeddedFontIsThePackagedFile)
{
    long size = 0;
    const unsigned char *bytes = fontBytes(&size);
    QFile file(QStringLiteral(VORNIDEX_BUILTIN_TTF));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = file.readAll();
    // Must stop the test on a mismatch, because memcmp below would read past the end of the
    // shorter buffer.
    ASSERT_EQ(size, long(expected.size()));
    EXPECT_EQ(std::memcmp(bytes, expected.constData(), std::size_t(size)), 0);
    long other = 0;
    // Compares the pointers, not the contents: both names must lead to the same array.
    EXPECT_EQ(TrueTypeFontUtils_GetFontByName(QString(), &other), bytes);
    EXPECT_EQ(other, size);
}

TEST(TextTrueType, FreeTypeHelpers)
{
    long n = 0;
    const unsigned char *f = fontBytes(&n);
    const int a = advance('A');
    const int b = advance('B');
    EXPECT_GT(a, 0);
    // The pixel size sets the em, and this font's ascent and descent together exceed it.
    EXPECT_GT(lineHeight(), 24);
    // A string is as wide as the sum of its advances, with no kerning. The layout expectations
    // below rely on this.
    EXPECT_EQ(FTUtils_GetFontStringWidthPXByPixelSize(f, n, 24, 24, L"AB"), a + b);
    // A character the font lacks adds nothing.
    EXPECT_EQ(advance(0xE000), 0);
    // The escape stands last in the literal because \x takes in every hex digit after it; a
    // following B would become part of the number.
    EXPECT_EQ(FTUtils_GetFontStringWidthPXByPixelSize(f, n, 24, 24, L"A\xE000"), a);

    // The starting values have signs that a real result can't have, so an output left unwritten
    // would fail the checks below.
    int w = -1, asc = -1, desc = 1;
    ASSERT_TRUE(FTUtils_GetStringMetricsPixel(f, n, 24, 24, L"AB", &w, &asc, &desc));
    EXPECT_EQ(w, a + b);
    // desc is negative, below the baseline, so subtracting it adds the part under the line.
    EXPECT_EQ(asc - desc, lineHeight());
    EXPECT_LT(desc, 0);
    // Nothing loads: false, outputs untouched.
    w = 7;
    EXPECT_FALSE(FTUtils_GetStringMetricsPixel(f, n, 24, 24, L"", &w, &asc, &desc));
    EXPECT_FALSE(FTUtils_GetStringMetricsPixel(f, n, 24, 24, L"\xE000", &w, &asc, &desc));
    EXPECT_EQ(w, 7);

    // Point sizes: 18 pt at 96 dpi is 24 pixels.
    EXPECT_EQ(FTUtils_GetFontRealHeightPXByPointSize(f, n, 18.0, 18.0, 96, 96), lineHeight());
    EXPECT_EQ(FTUtils_GetFontStringWidthPXByPointSize(f, n, 18.0, 18.0, 96, 96, L"AB"), a + b);

    // A font FreeType can't open.
    const unsigned char junk[64] = {1, 2, 3};
    EXPECT_EQ(FTUtils_GetFontRealHeightPXByPixelSize(junk, sizeof junk, 24, 24), 0);
    EXPECT_EQ(FTUtils_GetFontRealHeightPXByPixelSize(nullptr, 0, 24, 24), 0);
    EXPECT_FALSE(FTUtils_GetStringMetricsPixel(junk, sizeof junk, 24, 24, L"A", &w, &asc, &desc));
    // Starting at -1 shows that the function itself writes the zeros when the font can't be
    // opened.
    int cw = -1, ch = -1;
    unsigned char buf[16] = {};
    FTUtils_DrawCharToGrayImageByPixelSize(junk, sizeof junk, 24, 24, 'A', false, 1, 1, 0, buf, 4, 4, 0, 0, &cw, &ch);
    EXPECT_EQ(cw, 0);
    EXPECT_EQ(ch, 0);

    // Sizes outside 1 .. 1000 are held to it before FreeType sees them.
    EXPECT_EQ(FTUtils_GetFontRealHeightPXByPixelSize(f, n, 0, 0), lineHeight(1));
    EXPECT_EQ(FTUtils_GetFontRealHeightPXByPixelSize(f, n, 100000, 100000), lineHeight(1000));
}

TEST(TextTrueType, DrawingOneCharacter)
{
    long n = 0;
    const unsigned char *f = fontBytes(&n);
    const int L = lineHeight();
    const int a = advance('A');
    // 0x55 is neither ink (0) nor ground (255), so bytes the call did not touch can be told apart
    // from both.
    std::vector<unsigned char> buf(std::size_t(100 * 100), 0x55);
    int cw = 0, ch = 0;
    FTUtils_DrawCharToGrayImageByPixelSize(f, n, 24, 24, 'A', false, 2, 3, 0, buf.data(), 100, 100, 10, 5, &cw, &ch);
    EXPECT_EQ(cw, 2 * a);
    EXPECT_EQ(ch, 3 * L);
    // The whole cell is written (ink 0, ground 255), nothing outside it.
    int ink = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const unsigned char v = buf[std::size_t(y * 100 + x)];
            // The cell is the scaled advance by the scaled line height, starting at (10, 5). It is
            // half-open: columns 10 to 10 + 2 * a - 1 belong to it.
            const bool inside = x >= 10 && x < 10 + 2 * a && y >= 5 && y < 5 + 3 * L;
            if (!inside)
                ASSERT_EQ(v, 0x55) << x << "," << y;
            else
                ASSERT_TRUE(v == 0 || v == 255);
            ink += v == 0;
        }
    EXPECT_GT(ink, 0);
    // A space counts its cell and writes nothing.
    std::vector<unsigned char> blank(std::size_t(100 * 100), 0x55);
    FTUtils_DrawCharToGrayImageByPixelSize(f, n, 24, 24, ' ', false, 1, 1, 0, blank.data(), 100, 100, 0, 0, &cw, &ch);
    EXPECT_EQ(cw, advance(' '));
    EXPECT_EQ(ch, L);
    // As a space leaves the buffer alone, a caller has to fill in the ground beforehand, as
    // OneFaceDrawsLikeOneFacePerCharacter does with 255.
    EXPECT_EQ(std::count(blank.begin(), blank.end(), 0x55), 100 * 100);
    // A missing character: no width, the line's height.
    FTUtils_DrawCharToGrayImageByPixelSize(f, n, 24, 24, 0xE000, false, 1, 2, 0, blank.data(), 100, 100, 0, 0, &cw,
                                           &ch);
    EXPECT_EQ(cw, 0);
    EXPECT_EQ(ch, 2 * L);
    // Clipped at every edge of the buffer.
    FTUtils_DrawCharToGrayImageByPixelSize(f, n, 24, 24, 0x4E2D, true, 3, 3, 0, blank.data(), 100, 100, 90, -20, &cw,
                                           &ch);
    // The previous call ran over the top and right edges; this one runs over the left and bottom.
    // Neither result is compared, the calls just have to complete with the cell partly outside the
    // buffer.
    FTUtils_DrawCharToGrayImageByPixelSize(f, n, 24, 24, 0x4E2D, true, 3, 3, 0, blank.data(), 100, 100, -40, 80, &cw,
                                           &ch);
}

// Expected size of the finished image, with scales, paddings, least size and cap already applied.
struct SizeCase {
    const char *name;
    QString text;
    DSContentTextDrawOptions options;
    qint64 width;
    qint64 height;
};

TEST(TextTrueType, ImageSizesPerOption)
{
    const int L = lineHeight();
    const int a = advance('A'), b = advance('B'), c = advance('C'), z = advance(0x4E2D);
    // Character spacing lies between characters and is scaled with them: with a = 16 and b = 15,
    // "AB" at spacing 3 and scale 2 is (16 + 15 + 3) * 2 = 68 wide. Paddings are added unscaled: 1
    // + 3 to the widest line, and 2 + 4 to the two lines with their gap of 5. In the capped case
    // 2000 characters at scale 10 pass 16384 even at 1 dot each, and the height stays one line.
    const SizeCase cases[] = {
        {"plain", QStringLiteral("AB"), O(), a + b, L},
        {"spacing and scales", QStringLiteral("AB"),
         opts({{&O::charSpacing, 3}, {&O::scaleWidth, 2}, {&O::scaleHeight, 3}}), (a + b + 3) * 2, 3 * L},
        {"lines and paddings", QString::fromUtf8("AB\r\n中"),
         opts({{&O::lineSpacing, 5},
               {&O::paddingLeft, 1},
               {&O::paddingTop, 2},
               {&O::paddingRight, 3},
               {&O::paddingBottom, 4}}),
         std::max(a + b, z) + 4, 2 * L + 5 + 6},
        {"least size", QStringLiteral("A"), opts({{&O::sizeWidth, 300}, {&O::sizeHeight, 200}}), 300, 200},
        {"no wrapping whatever the width", QStringLiteral("ABC"), opts({{&O::lineWrapWidth, 1}}), a + b + c, L},
        {"wrapped at width 0: one per line", QStringLiteral("ABC"), opts({{&O::lineWrapMode, 1}}), std::max({a, b, c}),
         3 * L},
        {"missing character takes no width", QString(QChar(0xE000)) + QStringLiteral("A"), O(), a, L},
        {"scales below 1 count as 1", QStringLiteral("AB"), opts({{&O::scaleWidth, 0}, {&O::scaleHeight, -2}}), a + b,
         L},
        {"capped", QString(2000, QChar(0x4E2D)), opts({{&O::scaleWidth, 10}}), 16384, L},
    };
    DSContentTrueTypeFontInterface r;
    for (const SizeCase &s : cases) {
        const QSize expected(int(s.width), int(s.height));
        // The size query and the drawing must agree for every row, the capped one included. That
        // row is still drawn because 16384 * L stays within the area budget while L is at most
        // 2048.
        EXPECT_EQ(r.getTextSize(s.text, font(24), s.options), expected) << s.name;
        const QImage img = render(s.text, 24, s.options);
        EXPECT_EQ(img.size(), expected) << s.name;
        // The ground is transparent, which is why these images are read with isArgbInk and not by
        // grey level.
        EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied) << s.name;
    }
    EXPECT_TRUE(render(QString(), 24, O()).isNull());
    // Font sizes held to 1 .. 1000.
    EXPECT_EQ(r.getTextSize(QStringLiteral("A"), font(0), O()).height(), lineHeight(1));
    EXPECT_EQ(r.getTextSize(QStringLiteral("A"), font(99999), O()).height(), lineHeight(1000));
}

// One text may take at most 33,554,432 dots (8192 x 4096): a few bytes of form text can otherwise
// ask for a 1,000-dot font scaled ten times each way. Past the budget the size is still reported,
// and nothing is drawn nor laid out: no positions come back.
TEST(TextTrueType, TextPastTheAreaBudgetIsNotDrawn)
{
    struct Case {
        const char *name;
        QString text;
        int size;
        O options;
        bool drawn;
    };
    const Case cases[] = {
        {"font 1000 scaled 10 x 10", QStringLiteral("WWWW"), 1000, opts({{&O::scaleWidth, 10}, {&O::scaleHeight, 10}}),
         false},
        {"least size past the budget", QStringLiteral("A"), 24, opts({{&O::sizeWidth, 8193}, {&O::sizeHeight, 4096}}),
         false},
        {"least size within the budget", QStringLiteral("A"), 24, opts({{&O::sizeWidth, 4096}, {&O::sizeHeight, 4096}}),
         true},
    };
    DSContentTrueTypeFontInterface r;
    for (const Case &c : cases) {
        const QSize size = r.getTextSize(c.text, font(c.size), c.options);
        // Checks the table against the limit itself, so a row marked as not drawn really is past
        // the budget: 8193 * 4096 = 33,558,528, while 4096 * 4096 = 16,777,216 is half of it.
        EXPECT_EQ(qint64(size.width()) * size.height() <= 33554432, c.drawn) << c.name;
        QList<DSContentPosTextPair> positions;
        const QImage image = render(c.text, c.size, c.options, &positions);
        EXPECT_EQ(!image.isNull(), c.drawn) << c.name;
        if (c.drawn) {
            EXPECT_EQ(image.size(), size) << c.name;
        }
        // One entry per character, which equals the text length here because these texts contain
        // no line breaks.
        EXPECT_EQ(positions.size(), c.drawn ? c.text.size() : 0) << c.name;
    }
}

TEST(TextTrueType, Wrapping)
{
    const int a = advance('A'), b = advance('B');
    struct Case {
        const char *name;
        QString text;
        DSContentTextDrawOptions options;
        QString expected;
    };
    // A line may be exactly as wide as the limit; a character that would pass it starts a new
    // line. The first character of a line stays even if it is too wide, so width 0 gives one per
    // line and no empty line in front. The measured width includes paddings, scale and spacing:
    // with spacing 3, "AB" needs a + 3 + b, one more than the limit of a + b + 2. Wrapped text
    // comes back with "\r\n" breaks, even where the input had "\n".
    const Case cases[] = {
        {"mode 0 never wraps", QStringLiteral("ABAB"), opts({{&O::lineWrapWidth, 1}}), QStringLiteral("ABAB")},
        {"width 0: one character per line", QStringLiteral("ABA"), opts({{&O::lineWrapMode, 1}}),
         QStringLiteral("A\r\nB\r\nA")},
        {"exact fit stays", QStringLiteral("AB"), opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, a + b}}),
         QStringLiteral("AB")},
        {"one dot short breaks before the character", QStringLiteral("AB"),
         opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, a + b - 1}}), QStringLiteral("A\r\nB")},
        {"existing breaks are kept", QStringLiteral("AB\nA"), opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, 1000}}),
         QStringLiteral("AB\r\nA")},
        {"and more may follow", QStringLiteral("AB\r\nA"), opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, a}}),
         QStringLiteral("A\r\nB\r\nA")},
        {"empty lines stay", QStringLiteral("A\n\nB"), opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, 1000}}),
         QStringLiteral("A\r\n\r\nB")},
        {"paddings count", QStringLiteral("AB"),
         opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, a + b}, {&O::paddingLeft, 1}}), QStringLiteral("A\r\nB")},
        {"spacing counts after a character", QStringLiteral("AB"),
         opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, a + b + 2}, {&O::charSpacing, 3}}), QStringLiteral("A\r\nB")},
        {"scale counts", QStringLiteral("AB"),
         opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, 2 * (a + b)}, {&O::scaleWidth, 2}}), QStringLiteral("AB")},
    };
    DSContentTrueTypeFontInterface r;
    for (const Case &c : cases)
        EXPECT_EQ(r.PrivateUtils_GetLineWrappedString(c.text, font(24), c.options), c.expected) << c.name;
    // The wrapped text is what gets drawn.
    const QImage img = render(QStringLiteral("AB"), 24, opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, a + b - 1}}));
    // The break added by wrapping takes no width, and with no line spacing set the height is
    // exactly two lines.
    EXPECT_EQ(img.size(), QSize(std::max(a, b), 2 * lineHeight()));
}

TEST(TextTrueType, TextRect)
{
    DSContentTrueTypeFontInterface r;
    EXPECT_TRUE(r.getTextRect(QString(), QString(), 24).isNull());
    // isNull only asks for zero width and height, so the comparison also pins the position to the
    // origin.
    EXPECT_EQ(r.getTextRect(QString(), QString(), 24), QRect());
    const QRect rect = r.getTextRect(QStringLiteral("AB"), QStringLiteral("whatever"), 24);
    long n = 0;
    const unsigned char *f = fontBytes(&n);
    int w = 0, asc = 0, desc = 0;
    ASSERT_TRUE(FTUtils_GetStringMetricsPixel(f, n, 24, 24, L"AB", &w, &asc, &desc));
    EXPECT_EQ(rect.left(), 0);
    // The edges carry font metrics with y pointing up, so top is the ascent and bottom the
    // negative descent. Read the edges, not the dimensions: with an ascent of 20 and a descent of
    // -5, QRect::height() gives -5 - 20 + 1 = -24, and width() is w + 1.
    EXPECT_EQ(rect.top(), asc);
    EXPECT_EQ(rect.right(), w);
    EXPECT_EQ(rect.bottom(), desc);
}

TEST(TextTrueType, SpacesBoldAndPositions)
{
    const int L = lineHeight();
    const QImage spaces = render(QStringLiteral("  "), 24, O());
    EXPECT_EQ(spaces.size(), QSize(2 * advance(' '), L));
    EXPECT_EQ(inkCount(spaces, isArgbInk), 0);

    const QString zhong = QString(QChar(0x4E2D));
    const QImage plain = render(zhong, 24, O());
    const QImage bold = render(zhong, 24, withBold(O()));
    // Bold must not widen the image. The loop below also reads both images at the same
    // coordinates, so a difference in size has to stop the test here.
    ASSERT_EQ(plain.size(), bold.size());
    const int w = plain.width();
    EXPECT_GT(inkCount(bold, isArgbInk), inkCount(plain, isArgbInk));
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < w; ++x) {
            // Bold copies ink one column to the right, but not from the last two columns. At w =
            // 24, sources 0 to 21 spread into 1 to 22, and column 23 keeps just its plain ink. The
            // test x >= 1 comes first so that column -1 is never read.
            const bool spread = x >= 1 && x - 1 <= w - 3 && isArgbInk(plain, x - 1, y);
            ASSERT_EQ(isArgbInk(bold, x, y), isArgbInk(plain, x, y) || spread) << x << "," << y;
        }

    QList<DSContentPosTextPair> pos;
    render(QStringLiteral("A") + QChar(0xE000) + QStringLiteral("B"), 24,
           opts({{&O::scaleWidth, 2}, {&O::scaleHeight, 2}}), &pos);
    // Stops the test before the indexing below. The missing character still gets an entry, with no
    // width but the full line height, so B follows directly after A.
    ASSERT_EQ(pos.size(), 3);
    EXPECT_EQ(pos[0].width, 2 * advance('A'));
    EXPECT_EQ(pos[0].height, 2 * L);
    EXPECT_EQ(pos[1].width, 0);
    EXPECT_EQ(pos[1].height, 2 * L);
    EXPECT_EQ(pos[2].x, 2 * advance('A'));
}

TEST(TextTrueType, Placement)
{
    const int L = lineHeight(16);
    const int a = advance('A', 16), b = advance('B', 16), c = advance('C', 16);
    struct Case {
        const char *name;
        QString text;
        DSContentTextDrawOptions options;
        QVector<QPoint> at;
    };
    // Free width shared by the two gaps between three characters, kept as a fraction so that
    // rounding happens once, on the final position. With widths 11, 10 and 10 the step is 69 / 2 =
    // 34.5, B goes to lround(45.5) = 46 and C to 100 - 10 = 90.
    const double step = double(100 - (a + b + c)) / 2.0;
    // Positions are the top left corners of the cells. Distributed lines share the free height:
    // the middle top L + (100 - 3 * L) / 2 reduces to (100 - L) / 2, so L = 20 gives tops of 0, 40
    // and 80.
    const Case cases[] = {
        {"right",
         QStringLiteral("AB"),
         opts({{&O::sizeWidth, 100}, {&O::textAlignment, 2}}),
         {{100 - a - b, 0}, {100 - b, 0}}},
        {"centred",
         QStringLiteral("AB"),
         opts({{&O::sizeWidth, 100}, {&O::textAlignment, 4}}),
         {{(100 - a - b) / 2, 0}, {(100 - a - b) / 2 + a, 0}}},
        {"justified",
         QStringLiteral("ABC"),
         opts({{&O::sizeWidth, 100}, {&O::textAlignment, 8}}),
         {{0, 0}, {int(std::lround(a + step)), 0}, {100 - c, 0}}},
        {"bottom",
         QStringLiteral("A\nB"),
         opts({{&O::sizeHeight, 100}, {&O::textAlignment, 0x20}}),
         {{0, 100 - 2 * L}, {0, 100 - L}}},
        {"distributed",
         QStringLiteral("A\nB\nC"),
         opts({{&O::sizeHeight, 100}, {&O::textAlignment, 0x80}}),
         {{0, 0}, {0, (100 - L) / 2}, {0, 100 - L}}},
    };
    for (const Case &k : cases) {
        QList<DSContentPosTextPair> pos;
        render(k.text, 16, k.options, &pos);
        QVector<QPoint> got;
        for (const auto &p : pos)
            got.append(QPoint(p.x, p.y));
        // Comparing whole lists also checks the count and order of the entries: "A\nB" must give
        // two, none for the break.
        EXPECT_EQ(got, k.at) << k.name;
    }
}

// The renderer opens the font once per text; its image must equal one drawn character by
// character through the per-call helper, each opening the font anew.
TEST(TextTrueType, OneFaceDrawsLikeOneFacePerCharacter)
{
    // Mixes wide and narrow characters, a space, a descender, an accent and a line break. Each is
    // a single UTF-16 unit, so the at(0) below gets the complete character code.
    const QString text = QString::fromUtf8("中A g\n字Bé");
    const O o = withBold(opts({{&O::scaleWidth, 2}, {&O::charSpacing, 1}, {&O::paddingLeft, 3}, {&O::lineSpacing, 2}}));
    QList<DSContentPosTextPair> pos;
    const QImage img = render(text, 20, o, &pos);
    ASSERT_FALSE(img.isNull());
    long n = 0;
    const unsigned char *f = fontBytes(&n);
    // Starts as ground, because cells of spaces and the areas between cells are not written by the
    // helper.
    std::vector<unsigned char> buf(std::size_t(img.width() * img.height()), 255);
    for (const auto &p : pos) {
        int cw = 0, ch = 0;
        // Size 20, bold, scale 2 across and 1 down must repeat what the renderer was given in o.
        // Spacing, padding and line breaks need no repeating, as they are already in p.x and p.y.
        FTUtils_DrawCharToGrayImageByPixelSize(f, n, 20, 20, p.text.at(0).unicode(), true, 2, 1, 0, buf.data(),
                                               img.width(), img.height(), p.x, p.y, &cw, &ch);
        EXPECT_EQ(cw, p.width);
        EXPECT_EQ(ch, p.height);
    }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(isArgbInk(img, x, y), buf[std::size_t(y * img.width() + x)] == 0) << x << "," << y;
}

TEST(TextTrueType, UnderlineIsClipped)
{
    const int L = lineHeight(16);
    const QImage img = render(QStringLiteral("AB"), 16, opts({{&O::underline, 2}}));
    // The underline lies inside the line's height, on its lowest rows. With thickness 2 these are
    // L - 1 and L - 2, inked across the full image width, gaps between glyphs included.
    for (int x = 0; x < img.width(); ++x)
        EXPECT_TRUE(isArgbInk(img, x, L - 1) && isArgbInk(img, x, L - 2)) << x;
    // Negative paddings push the text and its underline over one edge at a time: left, bottom,
    // right, top. Bottom and right need the matching alignment, 0x20 and 2, for their padding to
    // move the text. The pixels are not compared; an image just has to come back.
    for (const O &o : {opts({{&O::underline, 3}, {&O::paddingLeft, -9}}),
                       opts({{&O::underline, 3}, {&O::paddingBottom, -9}, {&O::textAlignment, 0x20}}),
                       opts({{&O::underline, 3}, {&O::paddingRight, -9}, {&O::textAlignment, 2}}),
                       opts({{&O::underline, 3}, {&O::paddingTop, -9}})}) {
        const QImage clipped = render(QStringLiteral("ABC"), 16, o);
        EXPECT_FALSE(clipped.isNull());
    }
}

TEST(TextTrueType, DiagnosticsPrintTheirLines)
{
    // Output is captured one block at a time: GetCapturedStdout must end this capture before the
    // next CaptureStdout.
    testing::internal::CaptureStdout();
    FTUtils_PrintOutlineFontCharInfo(VORNIDEX_BUILTIN_TTF, 24, 24, 'A', 'C');
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind with position 0 can match only at the start, so this asks whether the output begins
    // with the record for A.
    EXPECT_EQ(out.rfind("0x0041 ", 0), 0u) << out;
    EXPECT_NE(out.find("\r\n0x0042 "), std::string::npos) << out;
    // The last character is exclusive: 'A' to 'C' prints 0x0041 and 0x0042 but not 0x0043.
    EXPECT_EQ(out.find("0x0043"), std::string::npos) << out;

    // An outline font has no bitmap strikes.
    testing::internal::CaptureStdout();
    FTUtils_PrintBitmapFontSize(VORNIDEX_BUILTIN_TTF);
    // With no strikes to list, the function prints nothing at all, not even a heading or a line
    // break.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string());
}

} // namespace
