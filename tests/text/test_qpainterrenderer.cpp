// The Qt-font renderer: sizes measured against QFontMetrics, colours, scales and the vertical
// placements. Pixel checks only ask where ink lies relative to the line boxes Qt's metrics give.

#include "document/dscontentqpainterfontinterface.h"
#include "text_image_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace {

using TextTest::inkBox;
using TextTest::inkCount;
using TextTest::opts;
using TextTest::withBold;
using TextTest::withInverse;
using TextTest::isGrayInk;
using O = DSContentTextDrawOptions;

// The default family leaves fontName empty, and FontFromOptions checks that textFont then falls
// back to the application's default family.
DSContentTextFontOptions font(int size, const QString &family = QString())
{
    DSContentTextFontOptions f;
    f.fontSize = size;
    f.fontName = family;
    return f;
}

// A new renderer for every call keeps one render from influencing the next. The image is null for
// an empty text or one past the area budget, so check that before reading pixels.
QImage render(const QString &text, const DSContentTextFontOptions &f, const O &o)
{
    DSContentQPainterFontInterface r;
    return r.getTextImage(text, f, o);
}

// The size the renderer must give, from Qt's own metrics of the same font.
QSize expectedSize(const QString &text, const DSContentTextFontOptions &f, const O &o)
{
    // Taking the font from the renderer's own textFont brings the size limits, bold and letter
    // spacing into the metrics. A mistake in textFont would therefore go unseen here;
    // FontFromOptions covers it.
    const QFontMetrics m(DSContentQPainterFontInterface::textFont(f, o));
    QString t = text;
    // Without this a line would keep its "\r" and be measured with it.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = t.split(QLatin1Char('\n'));
    int widest = 0;
    int heights = 0;
    for (const QString &line : lines) {
        const QSize s = m.size(0, line);
        widest = std::max(widest, s.width());
        heights += s.height();
    }
    // A trailing break counts as one more line: "One\r\nTwo lines\n" splits into 3, so a spacing
    // of 6 adds 2 * 6 = 12 dots. The spacing is multiplied by scaleHeight together with the lines,
    // while the paddings are not.
    const int n = lines.size();
    const int w = o.paddingLeft + o.paddingRight + widest * std::max(o.scaleWidth, 1);
    const int h = o.paddingTop + o.paddingBottom + (heights + (n - 1) * o.lineSpacing) * std::max(o.scaleHeight, 1);
    // sizeWidth and sizeHeight are lower bounds. The 16384 cap is not modelled here, so capped
    // texts are checked with literals outside the case table.
    return QSize(std::max(o.sizeWidth, w), std::max(o.sizeHeight, h));
}

TEST(TextQPainter, FontFromOptions)
{
    const QFont f = DSContentQPainterFontInterface::textFont(
        font(30, QStringLiteral("DejaVu Sans")), withBold(opts({{&O::charSpacing, 3}, {&O::underline, 5}})));
    EXPECT_EQ(f.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(f.pixelSize(), 30);
    EXPECT_EQ(f.letterSpacingType(), QFont::AbsoluteSpacing);
    EXPECT_DOUBLE_EQ(f.letterSpacing(), 3.0);
    // 75 is QFont::Bold on the 0 to 99 weight scale. Where Qt uses the 1 to 1000 scale, bold is
    // 700 and this literal no longer fits.
    EXPECT_EQ(f.weight(), 75);
    // The option holds a number, 5 here, but the font takes just on or off.
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.strikeOut());
    const QFont plain = DSContentQPainterFontInterface::textFont(font(24), O());
    EXPECT_EQ(plain.family(), QFont().family());
    EXPECT_EQ(plain.weight(), QFont::Normal);
    EXPECT_FALSE(plain.underline());
    // Held to 1 .. 1000 pixels.
    EXPECT_EQ(DSContentQPainterFontInterface::textFont(font(0), O()).pixelSize(), 1);
    EXPECT_EQ(DSContentQPainterFontInterface::textFont(font(5000), O()).pixelSize(), 1000);
}

TEST(TextQPainter, SizesFollowFontMetrics)
{
    struct Case {
        const char *name;
        QString text;
        DSContentTextFontOptions font;
        DSContentTextDrawOptions options;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("Label 42"), font(24), O()},
        {"family", QStringLiteral("Label"), font(32, QStringLiteral("DejaVu Serif")), O()},
        {"lines and line spacing", QStringLiteral("One\r\nTwo lines\n"), font(20), opts({{&O::lineSpacing, 6}})},
        {"scales", QStringLiteral("Wide"), font(24), opts({{&O::scaleWidth, 2}, {&O::scaleHeight, 3}})},
        {"paddings", QStringLiteral("Pad"), font(24),
         opts({{&O::paddingLeft, 1}, {&O::paddingTop, 2}, {&O::paddingRight, 3}, {&O::paddingBottom, 4}})},
        {"letter spacing and bold", QStringLiteral("Spaced"), font(24), withBold(opts({{&O::charSpacing, 4}}))},
        {"least size", QStringLiteral("x"), font(16), opts({{&O::sizeWidth, 300}, {&O::sizeHeight, 90}})},
        {"ideographs", QString::fromUtf8("中文标签"), font(28), O()},
        {"scales below 1 count as 1", QStringLiteral("AB"), font(24),
         opts({{&O::scaleWidth, 0}, {&O::scaleHeight, -1}})},
    };
    DSContentQPainterFontInterface r;
    for (const Case &c : cases) {
        const QSize expected = expectedSize(c.text, c.font, c.options);
        // The reported size and the drawn image are both held to the same expectation, so a layout
        // made from getTextSize fits the image that follows.
        EXPECT_EQ(r.getTextSize(c.text, c.font, c.options), expected) << c.name;
        const QImage img = render(c.text, c.font, c.options);
        EXPECT_EQ(img.size(), expected) << c.name;
        EXPECT_EQ(img.format(), QImage::Format_Grayscale8) << c.name;
    }
    // Capped sizes and an empty text.
    EXPECT_EQ(r.getTextSize(QStringLiteral("A"), font(24), opts({{&O::sizeWidth, 1 << 30}})).width(), 16384);
    // Here the content reaches the cap, not the least size: even at 1 dot per character, 3000 * 10
    // = 30000 is beyond 16384.
    EXPECT_EQ(r.getTextSize(QString(3000, QLatin1Char('W')), font(100), opts({{&O::scaleWidth, 10}})).width(), 16384);
    EXPECT_TRUE(render(QString(), font(24), O()).isNull());
}

// The same area budget as the other back ends: past 33,554,432 dots nothing is drawn.
TEST(TextQPainter, TextPastTheAreaBudgetIsNotDrawn)
{
    const DSContentTextFontOptions f = font(24);
    // 8193 * 4096 = 33,558,528, which is 4,096 dots too many. Both sides stay below the 16384 cap,
    // so the null image comes from the area alone.
    EXPECT_TRUE(render(QStringLiteral("A"), f, opts({{&O::sizeWidth, 8193}, {&O::sizeHeight, 4096}})).isNull());
    EXPECT_EQ(render(QStringLiteral("A"), f, opts({{&O::sizeWidth, 4096}, {&O::sizeHeight, 4096}})).size(),
              QSize(4096, 4096));
}

TEST(TextQPainter, ColoursAndInverse)
{
    // The left padding keeps the corner pixel clear of the glyphs, so it shows the ground colour.
    const QImage plain = render(QStringLiteral("Hi"), font(32), opts({{&O::paddingLeft, 4}}));
    EXPECT_EQ(qGray(plain.pixel(0, 0)), 255);
    EXPECT_GT(inkCount(plain, isGrayInk), 0);
    const QImage inverse = render(QStringLiteral("Hi"), font(32), withInverse(opts({{&O::paddingLeft, 4}})));
    EXPECT_EQ(qGray(inverse.pixel(0, 0)), 0);
    // White text on black: the light pixels are the glyphs.
    const auto light = [](const QImage &img, int x, int y) { return qGray(img.pixel(x, y)) >= 128; };
    // The two thresholds mirror each other: grey 127 is ink in the plain image and becomes 128,
    // light, in the inverse, while 128 becomes 127 and counts in neither. Changing one threshold
    // without the other breaks the exact equality.
    EXPECT_EQ(inkCount(inverse, light), inkCount(plain, isGrayInk));
}

TEST(TextQPainter, ScalesStretchGlyphsNotPaddings)
{
    const QString text = QStringLiteral("H");
    const O one = opts({{&O::paddingLeft, 10}, {&O::paddingTop, 10}});
    const O scaled = opts({{&O::paddingLeft, 10}, {&O::paddingTop, 10}, {&O::scaleWidth, 2}, {&O::scaleHeight, 3}});
    const QRect a = inkBox(render(text, font(32), one), isGrayInk);
    const QRect b = inkBox(render(text, font(32), scaled), isGrayInk);
    // With no ink both boxes would have width and height 0, and the comparisons below would pass
    // on nothing.
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(b.width(), 2 * a.width(), 2);
    EXPECT_NEAR(b.height(), 3 * a.height(), 3);
    // Taking off the padding of 10 leaves the glyph's own left offset, which must double: ink
    // starting at 13 has to move to 16, not 26. The tolerances here equal the scale, one unscaled
    // pixel of edge smoothing.
    EXPECT_NEAR(b.left() - 10, 2 * (a.left() - 10), 2);
}

// Ink of each line lies inside its line box; checks the top of every box.
void expectLinesInBoxes(const QImage &img, const QVector<int> &tops, const QVector<int> &heights, const char *name)
{
    int inside = 0;
    for (int k = 0; k < tops.size(); ++k) {
        const QRect box(0, tops[k], img.width(), heights[k]);
        const int n = inkCount(img, isGrayInk, box);
        EXPECT_GT(n, 0) << name << " line " << k;
        inside += n;
    }
    // Comparing with the total catches ink between or outside the boxes. The boxes must not
    // overlap, or shared ink would be counted twice.
    EXPECT_EQ(inside, inkCount(img, isGrayInk)) << name;
}

TEST(TextQPainter, VerticalPlacement)
{
    const DSContentTextFontOptions f = font(20);
    const QFontMetrics m(DSContentQPainterFontInterface::textFont(f, O()));
    // "Ag" has ink both near the top of the line and below the baseline, so a misplaced line tends
    // to spill out of its box.
    const int h = m.size(0, QStringLiteral("Ag")).height();
    const int H = 200;

    struct Case {
        const char *name;
        int alignment;
        int lineSpacing;
        int lines;
        QVector<int> tops;
    };
    // With h = 24, two lines and a spacing of 4 make a block of 52: bottom starts at 148 and
    // centred at (200 - 52) / 2 = 74, its second line at 102. Distributed shares the free height
    // among the gaps: three lines leave 200 - 72 = 128, so gaps of 64 and tops 0, 88 and 176. A
    // single line has no gap and is centred. 0xC0 sets both 0x40 and 0x80, and 0x80 wins.
    const Case cases[] = {
        {"top", 0x10, 4, 2, {0, h + 4}},
        {"bottom", 0x20, 4, 2, {H - (2 * h + 4), H - h}},
        {"centred", 0x44, 4, 2, {(H - (2 * h + 4)) / 2, (H - (2 * h + 4)) / 2 + h + 4}},
        {"distributed", 0x80, 4, 3, {0, int(std::lround(h + (H - 3.0 * h) / 2)), H - h}},
        {"0xC0 counts as distributed", 0xC0, 0, 2, {0, H - h}},
        {"distributed single line", 0x80, 0, 1, {(H - h) / 2}},
    };
    for (const Case &c : cases) {
        QStringList lines;
        for (int k = 0; k < c.lines; ++k)
            lines << QStringLiteral("Ag");
        const QImage img =
            render(lines.join(QLatin1Char('\n')), f,
                   opts({{&O::sizeHeight, H}, {&O::lineSpacing, c.lineSpacing}, {&O::textAlignment, c.alignment}}));
        // The expected tops are worked out from H, so they mean nothing if the text outgrew the
        // least height.
        ASSERT_EQ(img.height(), H) << c.name;
        expectLinesInBoxes(img, c.tops, QVector<int>(c.lines, h), c.name);
    }

    // Line spacing plays no part in distributed alignment.
    const QString three = QStringLiteral("Ag\nAg\nAg");
    // expectedSize counts line spacing whatever the alignment, so 3 * h + 60 has to stay within H
    // for both images to be equally high.
    EXPECT_EQ(render(three, f, opts({{&O::sizeHeight, H}, {&O::textAlignment, 0x80}})),
              render(three, f, opts({{&O::sizeHeight, H}, {&O::textAlignment, 0x80}, {&O::lineSpacing, 30}})));
}

TEST(TextQPainter, HorizontalPlacement)
{
    const DSContentTextFontOptions f = font(24);
    const QString text = QStringLiteral("Mid");
    const int W = 300;
    // This is the advance width, side bearings included, so the ink itself may be narrower. That
    // is why the checks below use ranges and the centre has a tolerance of w / 4.
    const int w = QFontMetrics(DSContentQPainterFontInterface::textFont(f, O())).size(0, text).width();
    const QRect left =
        inkBox(render(text, f, opts({{&O::sizeWidth, W}, {&O::textAlignment, 1}, {&O::paddingLeft, 10}})), isGrayInk);
    const QRect right =
        inkBox(render(text, f, opts({{&O::sizeWidth, W}, {&O::textAlignment, 2}, {&O::paddingRight, 10}})), isGrayInk);
    const QRect centre = inkBox(render(text, f, opts({{&O::sizeWidth, W}, {&O::textAlignment, 4}})), isGrayInk);
    EXPECT_GE(left.left(), 10);
    EXPECT_LE(left.right(), 10 + w);
    EXPECT_LE(right.right(), W - 10);
    // The text should span W - 10 - w to W - 10, here ending at 290. One more dot is allowed on
    // the left for ink that overhangs its advance.
    EXPECT_GE(right.left(), W - 10 - w - 1);
    EXPECT_NEAR((centre.left() + centre.right()) / 2.0, W / 2.0, w / 4.0);
    // 0x14 is the top with centred lines, as 0x04 is.
    EXPECT_EQ(render(text, f, opts({{&O::sizeWidth, W}, {&O::textAlignment, 0x14}})),
              render(text, f, opts({{&O::sizeWidth, W}, {&O::textAlignment, 0x04}})));
}

TEST(TextQPainter, UnderlineIsTheFontsOwn)
{
    const DSContentTextFontOptions f = font(24);
    const QString text = QStringLiteral("under");
    const QImage none = render(text, f, O());
    const QImage one = render(text, f, opts({{&O::underline, 1}}));
    const QImage five = render(text, f, opts({{&O::underline, 5}}));
    // Thickness is ignored, so 1 and 5 must give identical images.
    EXPECT_EQ(one, five);
    EXPECT_GT(inkCount(one, isGrayInk), inkCount(none, isGrayInk));
    // Strike-out is kept with the options but not drawn.
    EXPECT_EQ(render(text, f, opts({{&O::deleteline, 1}})), none);
}

} // namespace

int main(int argc, char **argv)
{
    // QFont and QFontMetrics need a QGuiApplication, hence a main of its own. It has to outlive
    // the tests, and argc must stay valid as long as it does because Qt keeps a reference to it.
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
