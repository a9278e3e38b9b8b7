// The glyph cache that faces of the built-in font share, used from many threads at once: every
// thread gets the dots a face of its own draws.

#include "glyphcachetest.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace GlyphCacheTest;

TEST(GlyphCache, ThreadsDrawingAtOnceGetTheSameDots)
{
    const Font font;
    const int sizes[] = {12, 16, 21};
    const unsigned int codes[] = {'L', 'i', 'n', 'e', '0', '7', 0x5B57};
    // Drawn on this thread before the others start, through faces that do not share the cache. The
    // order is size by size, then code by code, and the threads must follow it.
    std::vector<Drawn> expected;
    for (const int size : sizes) {
        FTUtilsFaceHolder own(font.bytes, font.size, size, size);
        for (const unsigned int code : codes)
            expected.push_back(draw(own.get(), code, size == 16, size));
    }
    const int threadCount = 8;
    // One counter per thread, so that counting needs no lock; the vector is not resized while they
    // run.
    std::vector<int> mismatches(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The thread number is copied because the loop goes on changing it. The rest is taken by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int pass = 0; pass < 20; ++pass) {
                std::size_t k = 0;
                for (const int size : sizes) {
                    FTUtilsFaceHolder shared(FTUtils_OpenSharedFace(font.bytes, font.size, size, size));
                    for (const unsigned int code : codes)
                        if (!(draw(shared.get(), code, size == 16, size) == expected[k++]))
                            ++mismatches[t];
                }
            }
        });
    }
    // The counters may be read only after the joins.
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < threadCount; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}
