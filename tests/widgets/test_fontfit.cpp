// The kit's one font search, driven by a measure of known sizes so that the rule itself is
// checked without depending on the fonts installed.

#include "widgets/nzfontfitutils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A text whose size grows by one pixel of width and height per pixel of font size.
struct LinearText {
    int widthPerPixel;
    int heightPerPixel;
    std::vector<int> applied;
    QSize operator()(int s)
    {
        applied.push_back(s);
        return QSize(s * widthPerPixel, s * heightPerPixel);
    }
};

} // namespace

TEST(FontFit, keepsStartSizeOnLooseFitAndNeedsStrictFitAfterShrinking)
{
    struct Case {
        const char *what;
        int start;
        QSize limit;
        bool checkWidth;
        int heightPerPixel;
        int widthPerPixel;
        int expectedSize;
    };
    const Case cases[] = {
        {"exact height at the start size stays", 20, QSize(1000, 30), false, 1, 1, 20},
        // 20 px measures 40 high: too high; 15 px measures 30, equal: not strict; 14 fits.
        {"after a reduction equal is not enough", 20, QSize(1000, 30), false, 2, 1, 14},
        {"width counts when asked", 20, QSize(30, 1000), true, 1, 2, 14},
        {"width is ignored when not asked", 20, QSize(30, 1000), false, 1, 2, 20},
        {"exact width and height at start stay", 10, QSize(20, 30), true, 3, 2, 10},
    };
    for (const Case &c : cases) {
        LinearText text{c.widthPerPixel, c.heightPerPixel, {}};
        const NZFontFit fit = NZFontFitUtils_Fit(c.start, c.limit, c.checkWidth, [&](int s) { return text(s); });
        EXPECT_EQ(fit.pixelSize, c.expectedSize) << c.what;
        EXPECT_EQ(text.applied.back(), c.expectedSize) << c.what;
        EXPECT_EQ(fit.textSize, QSize(c.expectedSize * c.widthPerPixel, c.expectedSize * c.heightPerPixel)) << c.what;
    }
}

TEST(FontFit, neverAppliesLessThanOnePixelAndAlwaysEnds)
{
    // Nothing ever fits: the search goes down one pixel at a time, last applies 1 and reports
    // the size at which it ran out.
    std::vector<int> applied;
    const NZFontFit fit = NZFontFitUtils_Fit(6, QSize(0, 0), true, [&](int s) {
        applied.push_back(s);
        return QSize(5, 5);
    });
    EXPECT_EQ(applied, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_LE(fit.pixelSize, 0);

    applied.clear();
    NZFontFitUtils_Fit(0, QSize(0, 0), true, [&](int s) {
        applied.push_back(s);
        return QSize(5, 5);
    });
    EXPECT_EQ(applied, (std::vector<int>{0})) << "a start of 0 only measures the font as it is";
}

TEST(FontFit, isStableOnRepeat)
{
    LinearText text{1, 2, {}};
    const auto measure = [&](int s) { return text(s); };
    const NZFontFit first = NZFontFitUtils_Fit(20, QSize(1000, 30), false, measure);
    const NZFontFit again = NZFontFitUtils_Fit(20, QSize(1000, 30), false, measure);
    EXPECT_EQ(first.pixelSize, again.pixelSize);
    EXPECT_EQ(first.textSize, again.textSize);
}

TEST(FontFit, startSizeIsTwoThirdsOfTheHeightOrOneCharacterCell)
{
    EXPECT_EQ(NZFontFitUtils_StartPixelSize(200, 40, 6), 26);  // (2 * 40) / 3
    EXPECT_EQ(NZFontFitUtils_StartPixelSize(120, 30, 10), 12); // one cell of 12
    EXPECT_EQ(NZFontFitUtils_StartPixelSize(100, 100, 0), 66) << "a divisor of 0 counts as 1";
    const QFont base = NZFontFitUtils_FontWithPixelSize(QFont(), 17);
    EXPECT_EQ(NZFontFitUtils_FontWithPixelSize(base, 0).pixelSize(), 17);
    EXPECT_EQ(NZFontFitUtils_FontWithPixelSize(base, -3).pixelSize(), 17);
    EXPECT_EQ(NZFontFitUtils_FontWithPixelSize(base, 9).pixelSize(), 9);
}
