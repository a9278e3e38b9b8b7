// The built-in bitmap font renderer: image sizes per option, glyph drawing, placement by the
// alignment codes, underlines, and the caps that keep odd options harmless.

#include "document/dscontentbitmapfontinterface.h"
#include "text_image_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QVector>

namespace {

using TextTest::inkBox;
using TextTest::inkCount;
using TextTest::isArgbInk;
using TextTest::opts;
using TextTest::withBold;
using TextTest::withInverse;
using O = DSContentTextDrawOptions;

// Sets the size alone; the other font options keep their defaults. The size goes through
// unchecked, so that the cap cases can ask for 5000 or -7 and see the renderer hold them in range.
DSContentTextFontOptions font(int size)
{
    DSContentTextFontOptions f;
    f.fontSize = size;
    return f;
}

// Draws with a new renderer on each call, so no case depends on one before it. Character positions
// go to the caller's list if there is one, otherwise to a local list that is dropped.
QImage render(const QString &text, int size, const DSContentTextDrawOptions &o,
              QList<DSContentPosTextPair> *positions = nullptr)
{
    DSContentBitmapFontInterface r;
    QList<DSContentPosTextPair> local;
    return r.getTextImage(text, font(size), o, positions ? *positions : local);
}

// The expected size is checked twice, against the measured size and the drawn image. A width or
// height of 0 in it means that a null image is expected.
struct SizeCase {
    const char *name;
    QString text;
    int fontSize;
    DSContentTextDrawOptions options;
    QSize expected;
};

// A half-width cell is half the font size wide, a full-width one the whole size. Scaling takes in
// the spacing: "AB" at 24 with spacing 2 and scale 2 is (12 + 2 + 12) * 2 = 52 wide, and two lines
// with line spacing 4 at height scale 2 are (24 + 4 + 24) * 2 = 104 high. Spacing stands between
// neighbours only: three characters at 16 with spacing 5 give 24 + 10 = 34. At font size 1 half a
// cell rounds down to 0, hence the width of 0 for "AB".
TEST(TextBitmapRenderer, ImageSizesPerOption)
{
    const SizeCase cases[] = {
        {"two half-width", QStringLiteral("AB"), 24, O(), QSize(24, 24)},
        {"spacing and scale", QStringLiteral("AB"), 24, opts({{&O::charSpacing, 2}, {&O::scaleWidth, 2}}),
         QSize(52, 24)},
        {"full and half at 16", QString::fromUtf8("中A"), 16, O(), QSize(24, 16)},
        {"lines, line spacing, height scale", QStringLiteral("A\nBC"), 24,
         opts({{&O::lineSpacing, 4}, {&O::scaleHeight, 2}}), QSize(24, 104)},
        {"paddings", QStringLiteral("A"), 24,
         opts({{&O::paddingLeft, 1}, {&O::paddingTop, 2}, {&O::paddingRight, 3}, {&O::paddingBottom, 4}}),
         QSize(16, 30)},
        {"least size", QStringLiteral("A"), 24, opts({{&O::sizeWidth, 100}, {&O::sizeHeight, 50}}), QSize(100, 50)},
        {"CRLF and empty lines", QStringLiteral("A\r\n\r\nB"), 24, O(), QSize(12, 72)},
        {"outside the BMP: two half-width cells", QString::fromUtf8("\xF0\x9F\x98\x80"), 16, O(), QSize(16, 16)},
        {"size without tables keeps its cells", QString::fromUtf8("A中"), 22, O(), QSize(33, 22)},
        {"spacing after all characters but the last", QStringLiteral("ABC"), 16, opts({{&O::charSpacing, 5}}),
         QSize(34, 16)},
        // caps
        {"scales below 1 count as 1", QStringLiteral("AB"), 24, opts({{&O::scaleWidth, 0}, {&O::scaleHeight, -3}}),
         QSize(24, 24)},
        {"font size held to 1000", QStringLiteral("A"), 5000, O(), QSize(500, 1000)},
        {"font size held to 1", QStringLiteral("AB"), -7, O(), QSize(0, 1)},
        {"least width capped", QStringLiteral("A"), 24, opts({{&O::sizeWidth, 1 << 30}}), QSize(16384, 24)},
        {"long line capped", QString(3000, QChar(0x4E2D)), 32, opts({{&O::scaleWidth, 10}}), QSize(16384, 32)},
        {"negative paddings leave nothing", QStringLiteral("A"), 24,
         opts({{&O::paddingLeft, -500}, {&O::paddingTop, -500}}), QSize(0, 0)},
    };
    DSContentBitmapFontInterface r;
    for (const SizeCase &c : cases) {
        // Measuring and drawing must agree. The measured size is reported even where nothing can
        // be drawn, as with 0 x 1 for font size -7.
        EXPECT_EQ(r.getTextSize(c.text, font(c.fontSize), c.options), c.expected) << c.name;
        const QImage img = render(c.text, c.fontSize, c.options);
        if (c.expected.width() > 0 && c.expected.height() > 0) {
            EXPECT_EQ(img.size(), c.expected) << c.name;
            EXPECT_EQ(img.format(), QImage::Format_ARGB32_Premultiplied) << c.name;
        } else {
            EXPECT_TRUE(img.isNull()) << c.name;
        }
    }
}

TEST(TextBitmapRenderer, EmptyTextGivesNullImage)
{
    QList<DSContentPosTextPair> pos;
    EXPECT_TRUE(render(QString(), 24, O(), &pos).isNull());
    EXPECT_TRUE(pos.isEmpty());
    DSContentBitmapFontInterface r;
    // Empty text still counts as one line: it measures 24 high but 0 wide, and the missing width
    // is what makes the image null.
    EXPECT_EQ(r.getTextSize(QString(), font(24), O()), QSize(0, 24));
    // A least width or a padding gives a blank image of that size instead.
    const QImage blank = render(QString(), 24, opts({{&O::paddingLeft, 5}}));
    // The left padding alone gives the width of 5; the height is that of the one empty line.
    EXPECT_EQ(blank.size(), QSize(5, 24));
    EXPECT_EQ(inkCount(blank, isArgbInk), 0);
}

TEST(TextBitmapRenderer, GlyphCellsBoldScaleAndInverse)
{
    const QImage plain = render(QStringLiteral("A"), 24, O());
    ASSERT_EQ(plain.size(), QSize(12, 24));
    EXPECT_TRUE(TextTest::isTwoTone(plain));
    EXPECT_GT(inkCount(plain, isArgbInk), 10);

    // Bold: every stroke one dot wider to the right, cell unchanged.
    const QImage bold = render(QStringLiteral("A"), 24, withBold(O()));
    ASSERT_EQ(bold.size(), plain.size());
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 12; ++x) {
            // The dot to the left spreads here only if it lies in columns 0 to 9. A dot in column
            // 9 therefore also inks column 10, but one in column 10 does not reach column 11, so
            // bold adds nothing to the last column of the cell.
            const bool spread = x >= 1 && x - 1 <= 12 - 3 && isArgbInk(plain, x - 1, y);
            EXPECT_EQ(isArgbInk(bold, x, y), isArgbInk(plain, x, y) || spread) << x << "," << y;
        }

    // Scale 2 x 3: every dot becomes a 2 x 3 block.
    const QImage scaled = render(QStringLiteral("A"), 24, opts({{&O::scaleWidth, 2}, {&O::scaleHeight, 3}}));
    ASSERT_EQ(scaled.size(), QSize(24, 72));
    // Integer division leads each scaled dot back to its source: dot (5, 7) must match plain dot
    // (2, 2).
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(isArgbInk(scaled, x, y), isArgbInk(plain, x / 2, y / 3)) << x << "," << y;

    // Strike-out is kept with the options but not drawn.
    O strike;
    strike.deleteline = 1;
    EXPECT_EQ(render(QStringLiteral("A"), 24, strike), plain);

    // Inverse: a black block with transparent characters.
    const QImage inverse = render(QStringLiteral("A"), 24, withInverse(O()));
    ASSERT_EQ(inverse.size(), plain.size());
    // Without paddings or spacing the cell fills the whole image, so each dot must differ from the
    // plain drawing, the edges included.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_NE(isArgbInk(inverse, x, y), isArgbInk(plain, x, y));
}

TEST(TextBitmapRenderer, BlankCells)
{
    struct Case {
        const char *name;
        QString text;
        int size;
        QSize image;
        // Only this region has to be blank. For "A\tB" at 16 it is the middle cell, columns 8 to
        // 15, so the ink of A and B on either side does not count.
        QRect blank; // region without ink
    };
    const Case cases[] = {
        {"private use: blank full-width cell", QString(QChar(0xE000)), 24, QSize(24, 24), QRect(0, 0, 24, 24)},
        {"tab: blank half-width cell", QStringLiteral("A\tB"), 16, QSize(24, 16), QRect(8, 0, 8, 16)},
        {"no printer code: blank half-width cell", QString(QChar(0x4DC0)), 16, QSize(8, 16), QRect(0, 0, 8, 16)},
        {"outside the BMP", QString::fromUtf8("\xF0\x9F\x98\x80"), 16, QSize(16, 16), QRect(0, 0, 16, 16)},
        {"ideographic space", QString(QChar(0x3000)), 24, QSize(24, 24), QRect(0, 0, 24, 24)},
    };
    for (const Case &c : cases) {
        const QImage img = render(c.text, c.size, O());
        EXPECT_EQ(img.size(), c.image) << c.name;
        EXPECT_EQ(inkCount(img, isArgbInk, c.blank), 0) << c.name;
    }
    // é has a GBK code: it is drawn full-width, as the printer prints it.
    const QImage e = render(QString(QChar(0x00E9)), 16, O());
    EXPECT_EQ(e.size(), QSize(16, 16));
    EXPECT_GT(inkCount(e, isArgbInk), 0);
}

// The left edges of the characters in list order, through all lines.
QVector<int> xs(const QList<DSContentPosTextPair> &p)
{
    QVector<int> v;
    for (const auto &e : p)
        v.append(e.x);
    return v;
}

// One top per line: neighbouring entries with the same y are merged. This relies on positions
// being listed line by line; an empty line has no characters and so adds no top.
QVector<int> firstTops(const QList<DSContentPosTextPair> &p)
{
    QVector<int> v;
    for (const auto &e : p)
        if (v.isEmpty() || v.last() != e.y)
            v.append(e.y);
    return v;
}

// Cells are 8 wide at size 16. Right: 100 - 16 = 84; with padding 6 and spacing 3 it is 100 - 6 -
// 19 = 75, then 75 + 8 + 3 = 86. Centred: (100 - 16) / 2 = 42. Justified shares the free width
// between the gaps: (100 - 24) / 2 = 38 gives 0, 46, 92, and paddings of 10 leave (80 - 24) / 2 =
// 28, so 10, 46, 82. At width 25 each gap is 0.5: the second character falls on 8.5 and goes to 9,
// the third on 17 exactly.
TEST(TextBitmapRenderer, HorizontalPlacement)
{
    struct Case {
        const char *name;
        QString text;
        DSContentTextDrawOptions options;
        QVector<int> x;
    };
    const Case cases[] = {
        {"left", QStringLiteral("AB"), opts({{&O::sizeWidth, 100}, {&O::charSpacing, 2}}), {0, 10}},
        {"right", QStringLiteral("AB"), opts({{&O::sizeWidth, 100}, {&O::textAlignment, 2}}), {84, 92}},
        {"right with padding and spacing",
         QStringLiteral("AB"),
         opts({{&O::sizeWidth, 100}, {&O::textAlignment, 2}, {&O::paddingRight, 6}, {&O::charSpacing, 3}}),
         {75, 86}},
        {"centred", QStringLiteral("AB"), opts({{&O::sizeWidth, 100}, {&O::textAlignment, 4}}), {42, 50}},
        {"justified", QStringLiteral("ABC"), opts({{&O::sizeWidth, 100}, {&O::textAlignment, 8}}), {0, 46, 92}},
        {"justified between paddings",
         QStringLiteral("ABC"),
         opts({{&O::sizeWidth, 100}, {&O::textAlignment, 8}, {&O::paddingLeft, 10}, {&O::paddingRight, 10}}),
         {10, 46, 82}},
        {"justified single character stays left",
         QStringLiteral("A"),
         opts({{&O::sizeWidth, 100}, {&O::textAlignment, 8}, {&O::paddingLeft, 3}}),
         {3}},
        {"justified rounds halves away from zero",
         QStringLiteral("ABC"),
         opts({{&O::sizeWidth, 25}, {&O::textAlignment, 8}}),
         {0, 9, 17}},
    };
    for (const Case &c : cases) {
        QList<DSContentPosTextPair> pos;
        render(c.text, 16, c.options, &pos);
        EXPECT_EQ(xs(pos), c.x) << c.name;
    }
    // The ink follows the positions.
    QList<DSContentPosTextPair> pos;
    const QImage right = render(QStringLiteral("AB"), 16, opts({{&O::sizeWidth, 100}, {&O::textAlignment, 2}}), &pos);
    const QRect ink = inkBox(right, isArgbInk);
    // The two cells cover columns 84 to 99, and QRect::right() is the last column inside the box,
    // so 99 is still allowed.
    EXPECT_GE(ink.left(), 84);
    EXPECT_LE(ink.right(), 99);
}

TEST(TextBitmapRenderer, VerticalPlacement)
{
    struct Case {
        const char *name;
        QString text;
        DSContentTextDrawOptions options;
        QVector<int> tops;
    };
    const QString three = QStringLiteral("A\nB\nC");
    const QString two = QStringLiteral("A\nB");
    const Case cases[] = {
        {"top", two, opts({{&O::sizeHeight, 100}, {&O::lineSpacing, 4}}), {0, 20}},
        {"bottom", two, opts({{&O::sizeHeight, 100}, {&O::lineSpacing, 4}, {&O::textAlignment, 0x20}}), {64, 84}},
        {"centred", two, opts({{&O::sizeHeight, 100}, {&O::lineSpacing, 4}, {&O::textAlignment, 0x40}}), {32, 52}},
        {"distributed", three, opts({{&O::sizeHeight, 100}, {&O::textAlignment, 0x80}}), {0, 42, 84}},
        {"distributed ignores line spacing",
         three,
         opts({{&O::sizeHeight, 100}, {&O::lineSpacing, 7}, {&O::textAlignment, 0x80}}),
         {0, 42, 84}},
        {"distributed single line is centred",
         QStringLiteral("A"),
         opts({{&O::sizeHeight, 100}, {&O::textAlignment, 0x80}}),
         {42}},
        {"0xC0 is not distributed here: top", two, opts({{&O::sizeHeight, 100}, {&O::textAlignment, 0xC0}}), {0, 16}},
        {"scaled bottom",
         two,
         opts({{&O::sizeHeight, 100}, {&O::scaleHeight, 2}, {&O::textAlignment, 0x20}}),
         {36, 68}},
    };
    for (const Case &c : cases) {
        QList<DSContentPosTextPair> pos;
        render(c.text, 16, c.options, &pos);
        EXPECT_EQ(firstTops(pos), c.tops) << c.name;
    }
}

TEST(TextBitmapRenderer, PositionsAreAppendedPerCodeUnit)
{
    QList<DSContentPosTextPair> pos;
    DSContentPosTextPair old;
    old.x = 7;
    // An entry from before the call, to show that drawing appends to the list and does not clear
    // it.
    pos.append(old);
    render(QString::fromUtf8("A中\n\nB"), 16, O(), &pos);
    // The old entry and three characters: line breaks get no position. The assertion stops the
    // test before the indexing below could run past the end.
    ASSERT_EQ(pos.size(), 4);
    EXPECT_EQ(pos[0].x, 7);
    EXPECT_EQ(pos[1].text, QStringLiteral("A"));
    EXPECT_EQ(pos[2].text, QString::fromUtf8("中"));
    EXPECT_EQ(pos[2].x, 8);
    // The empty line between takes its full 16 dots, so B is on the third line at 32.
    EXPECT_EQ(pos[3].y, 32);
    // Width and height are -1 in each new entry, not the cell's size, so callers cannot read the
    // extent of a character from them.
    for (int i = 1; i < pos.size(); ++i) {
        EXPECT_EQ(pos[i].width, -1);
        EXPECT_EQ(pos[i].height, -1);
    }
}

// A text whose image is past the area budget (33,554,432 dots) is shown and printed empty: it is
// not laid out character by character first, which for millions of characters took seconds and
// a position each. Within the budget every code unit still gets its position.
TEST(TextBitmapRenderer, TextPastTheAreaBudgetIsNotLaidOut)
{
    // At size 16 this line is 8000 wide, below the width cap of 16384. The 1000 lines come to 8000
    // * 16000 = 128,000,000 dots, so it is the area that rules the text out; a single line has
    // only 128,000.
    const QString line(1000, QLatin1Char('A'));
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines << line;
    const struct {
        const char *name;
        QString text;
        int size;
        bool drawn;
    } cases[] = {
        {"1000 lines of 1000 characters at 16 dots: 8000 x 16000", lines.join(QLatin1Char('\n')), 16, false},
        {"the same at an unknown font size", lines.join(QLatin1Char('\n')), 17, false},
        {"one line of 1000 characters", line, 16, true},
    };
    for (const auto &c : cases) {
        QList<DSContentPosTextPair> positions;
        // One entry is there beforehand: a refused text must leave the list at 1, a drawn one
        // brings it to 1 + 1000.
        positions.append(DSContentPosTextPair());
        const QImage image = render(c.text, c.size, O(), &positions);
        EXPECT_EQ(!image.isNull(), c.drawn) << c.name;
        EXPECT_EQ(positions.size(), 1 + (c.drawn ? c.text.size() : 0)) << c.name;
    }
}

// The underline takes the bottom rows of each line's cells: thickness 2 in a line of 16 gives rows
// 14 and 15. The third line starts at 32, hence 46 and 47.
TEST(TextBitmapRenderer, UnderlineRowsPerLine)
{
    const QImage img = render(QStringLiteral("AB\n\nC"), 16, opts({{&O::underline, 2}}));
    ASSERT_EQ(img.size(), QSize(16, 48));
    // Line 0: rows 14 and 15 over both characters; line 2: rows 46 and 47 over C only.
    for (int x = 0; x < 16; ++x) {
        EXPECT_TRUE(isArgbInk(img, x, 14) && isArgbInk(img, x, 15)) << x;
        EXPECT_EQ(isArgbInk(img, x, 46), x < 8) << x;
        EXPECT_EQ(isArgbInk(img, x, 47), x < 8) << x;
    }
    // The empty middle line has none.
    EXPECT_EQ(inkCount(img, isArgbInk, QRect(0, 16, 16, 16)), 0);

    // Thickness scales with the height; one as thick as the line is not drawn.
    const QImage scaled = render(QStringLiteral("A"), 16, opts({{&O::underline, 2}, {&O::scaleHeight, 2}}));
    // Thickness 2 at height scale 2 gives 4 rows, 28 to 31, across the 8 dot cell: 32 dots.
    EXPECT_EQ(inkCount(scaled, isArgbInk, QRect(0, 28, 8, 4)), 32);
    // A blank has no ink of its own, so any ink found would come from the underline.
    const QImage thick = render(QStringLiteral(" "), 16, opts({{&O::underline, 16}}));
    EXPECT_EQ(inkCount(thick, isArgbInk), 0);
}

// Paddings and spacings may push a line partly out of the image; the underline is clipped on
// every side instead of writing outside the image.
TEST(TextBitmapRenderer, UnderlineIsClippedToTheImage)
{
    // Unpadded, the text is 32 x 32: four cells of 8 by two lines of 16. A side padding of -20
    // leaves a width of 12 and one of -12 above or below a height of 20, so the lines are larger
    // than the image they are drawn into. The alignment in the right and bottom cases ties the
    // text to the shortened side.
    struct Case {
        const char *name;
        DSContentTextDrawOptions options;
    };
    const Case cases[] = {
        {"left", opts({{&O::paddingLeft, -20}, {&O::underline, 3}})},
        {"right", opts({{&O::paddingRight, -20}, {&O::textAlignment, 2}, {&O::underline, 3}})},
        {"top", opts({{&O::paddingTop, -12}, {&O::underline, 3}})},
        {"bottom", opts({{&O::paddingBottom, -12}, {&O::textAlignment, 0x20}, {&O::underline, 3}})},
        {"wide spacing",
         opts({{&O::charSpacing, 40}, {&O::sizeWidth, 10}, {&O::underline, 3}, {&O::textAlignment, 2}})},
        {"negative spacing",
         opts({{&O::charSpacing, -30}, {&O::sizeWidth, 40}, {&O::underline, 3}, {&O::textAlignment, 8}})},
    };
    for (const Case &c : cases) {
        DSContentBitmapFontInterface r;
        const QString text = QStringLiteral("ABCD\nEFGH");
        const QImage img = render(text, 16, c.options);
        // Clipping must not change the image: it keeps the size that was measured for the same
        // options.
        EXPECT_EQ(img.size(), r.getTextSize(text, font(16), c.options)) << c.name;
    }
}

} // namespace
