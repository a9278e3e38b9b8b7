// The glyph cache that faces of the built-in font share: the same advances, metrics and dots as a
// face of its own, whether the cache is cold, warm or starting again when full (and, in
// test_glyphcache_threads.cpp, used from many threads at once).

#include "glyphcachetest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace GlyphCacheTest;

TEST(GlyphCache, SharedFacesMeasureAndDrawLikeAFaceOfTheirOwn)
{
    const Font font;
    // Sizes out of range are clamped alike; 0xE000 has no glyph, the blank none to draw.
    const int sizes[] = {0, 1, 9, 24, 333, 5000};
    const unsigned int codes[] = {'A', 'g', ' ', 0x4E2D, 0xE9, 0xE000};
    for (const int size : sizes) {
        SCOPED_TRACE(size);
        FTUtilsFaceHolder own(font.bytes, font.size, size, size);
        ASSERT_TRUE(own.get());
        // The first shared face fills the cache; the second finds everything in it.
        for (int round = 0; round < 2; ++round) {
            FTUtilsFaceHolder shared(FTUtils_OpenSharedFace(font.bytes, font.size, size, size));
            ASSERT_TRUE(shared.get());
            EXPECT_EQ(FTUtils_GetFaceAscender(shared.get()), FTUtils_GetFaceAscender(own.get()));
            EXPECT_EQ(FTUtils_GetFaceDescender(shared.get()), FTUtils_GetFaceDescender(own.get()));
            for (const unsigned int code : codes) {
                EXPECT_EQ(advanceOf(shared.get(), code), advanceOf(own.get(), code)) << code;
                for (const bool bold : {false, true})
                    EXPECT_TRUE(draw(shared.get(), code, bold, size) == draw(own.get(), code, bold, size))
                        << code << " bold " << bold << " round " << round;
            }
        }
    }
}

TEST(GlyphCache, SharedFacesOfAFontThatDoesNotOpenAreNull)
{
    static const unsigned char junk[64] = {1, 2, 3};
    EXPECT_EQ(FTUtils_OpenSharedFace(junk, sizeof junk, 24, 24), nullptr);
    EXPECT_EQ(FTUtils_OpenSharedFace(nullptr, 0, 24, 24), nullptr);
}

TEST(GlyphCache, DrawsTheSameWhileTheCacheFillsAndStartsAgain)
{
    // More cells than the cache holds, drawn twice through shared faces: the cache starts again
    // on the way, and the cells too large to keep (at the largest size) are never kept.
    const Font font;
    struct Row {
        int size;
        std::size_t count;
    };
    const std::size_t cell = 500 * 600; // a little under a cell of the 500 pixel size
    const Row rows[] = {{500, kFTUtilsGlyphCacheBytes / cell + 8}, {kFTUtilsMaxPixelSize, 6}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.size);
        FTUtilsFaceHolder own(font.bytes, font.size, row.size, row.size);
        std::vector<Drawn> expected;
        for (std::size_t i = 0; i < row.count; ++i)
            expected.push_back(draw(own.get(), unsigned(0x4E00 + i), false, row.size));
        for (int round = 0; round < 2; ++round) {
            FTUtilsFaceHolder shared(FTUtils_OpenSharedFace(font.bytes, font.size, row.size, row.size));
            ASSERT_TRUE(shared.get());
            for (std::size_t i = 0; i < row.count; ++i)
                ASSERT_TRUE(draw(shared.get(), unsigned(0x4E00 + i), false, row.size) == expected[i])
                    << "glyph " << i << " round " << round;
        }
    }
}
