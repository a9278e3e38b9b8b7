// The cache of cell renderings: an entry is reused only while everything the renderer reads is
// the same, entries of cells that left the grid go, and the images it holds stay within budget.

#include "document/dscontentsheetcellrendercache.h"
#include "document/dscontentsheetgraphicsitem.h"

#include <gtest/gtest.h>

namespace {

using Cache = DSContentSheetCellRenderCache;

DSContentTextDrawOptions boxOf(const DSContentTextInterface &part, int w, int h)
{
    DSContentTextDrawOptions options = part.drawOptions;
    options.sizeWidth = w;
    options.sizeHeight = h;
    return options;
}

} // namespace

TEST(TableCellRenderCache, ReusesOnlyIdenticalRenderings)
{
    Cache cache;
    DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    const QImage first = cache.render(0, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(cache.renderCount(), 1u);
    EXPECT_EQ(cache.render(0, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40)).cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.renderCount(), 1u);

    // Each of these changes what the renderer reads, so each renders anew.
    struct Change {
        const char *what;
        void (*apply)(DSContentTextInterface &, QString &, int &);
    };
    const Change changes[] = {
        {"translated text", [](DSContentTextInterface &, QString &t, int &) { t = "AC"; }},
        {"box size", [](DSContentTextInterface &, QString &, int &w) { w = 81; }},
        {"font size", [](DSContentTextInterface &p, QString &, int &) { p.fontOptions.fontSize = 16; }},
        {"font name", [](DSContentTextInterface &p, QString &, int &) { p.fontOptions.fontName = "x"; }},
        {"font kind", [](DSContentTextInterface &p, QString &, int &) { p.fontKind = 2; }},
        {"alignment", [](DSContentTextInterface &p, QString &, int &) { p.drawOptions.textAlignment = 0x11; }},
        {"bold", [](DSContentTextInterface &p, QString &, int &) { p.drawOptions.bold = true; }},
        {"underline", [](DSContentTextInterface &p, QString &, int &) { p.drawOptions.underline = 2; }},
        {"line wrap", [](DSContentTextInterface &p, QString &, int &) { p.drawOptions.lineWrapWidth = 9; }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        DSContentTextInterface changed = part;
        QString text = "AB";
        int w = 80;
        change.apply(changed, text, w);
        const quint64 before = cache.renderCount();
        cache.render(0, 0, Cache::Fit, changed, text, boxOf(changed, w, 40));
        EXPECT_EQ(cache.renderCount(), before + 1);
        // And back: the first entry was replaced, so this renders again too.
        cache.render(0, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40));
        EXPECT_EQ(cache.renderCount(), before + 2);
    }

    // Cells and purposes have entries of their own.
    const quint64 before = cache.renderCount();
    cache.render(0, 1, Cache::Fit, part, "AB", boxOf(part, 80, 40));
    cache.render(1, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40));
    cache.render(0, 0, Cache::Measure, part, "AB", boxOf(part, 80, 40));
    EXPECT_EQ(cache.renderCount(), before + 3);
    cache.render(0, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40));
    EXPECT_EQ(cache.renderCount(), before + 3);
}

TEST(TableCellRenderCache, PruneDropsCellsOutsideTheGrid)
{
    Cache cache;
    const DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            cache.render(r, c, Cache::Fit, part, "A", boxOf(part, 40, 40));
    const qint64 full = cache.heldBytes();
    EXPECT_EQ(full, 9 * 40 * 40 * 4);
    cache.prune(2, 3);
    EXPECT_EQ(cache.heldBytes(), 6 * 40 * 40 * 4);
    const quint64 before = cache.renderCount();
    cache.render(1, 2, Cache::Fit, part, "A", boxOf(part, 40, 40));
    EXPECT_EQ(cache.renderCount(), before);
    cache.render(2, 0, Cache::Fit, part, "A", boxOf(part, 40, 40));
    EXPECT_EQ(cache.renderCount(), before + 1);
}

TEST(TableCellRenderCache, HeldImagesStayWithinTheBudget)
{
    Cache cache;
    const DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    // 16 MiB each: the fifth starts the cache over.
    for (int c = 0; c < 5; ++c) {
        const QImage image = cache.render(0, c, Cache::Fit, part, "A", boxOf(part, 2048, 2048));
        ASSERT_EQ(image.sizeInBytes(), qint64(16) << 20);
        EXPECT_LE(cache.heldBytes(), Cache::kBudgetBytes);
    }
    EXPECT_EQ(cache.heldBytes(), qint64(16) << 20);

    // An image larger than the whole budget is returned but not kept.
    const QImage huge = cache.render(0, 0, Cache::Fit, part, "A", boxOf(part, 4097, 4096));
    EXPECT_EQ(huge.size(), QSize(4097, 4096));
    EXPECT_LE(cache.heldBytes(), Cache::kBudgetBytes);
    const quint64 before = cache.renderCount();
    cache.render(0, 0, Cache::Fit, part, "A", boxOf(part, 4097, 4096));
    EXPECT_EQ(cache.renderCount(), before + 1);
}

TEST(TableCellRenderCache, CompactRenderingsGiveBackTheRenderersImages)
{
    // The table keeps ink-on-transparent renderings as one bit a dot and anything else whole;
    // either way what it gives back is the back end's image, dot for dot and format for format.
    struct Row {
        const char *what;
        int fontKind;
        QString text;
        bool inverse;
        bool compact;
    };
    const Row rows[] = {
        {"bitmap text", DSContentTextInterface::FontKindBitmap, "AB", false, true},
        {"bitmap text, inverse", DSContentTextInterface::FontKindBitmap, "AB", true, true},
        {"empty bitmap text", DSContentTextInterface::FontKindBitmap, "", false, true},
        {"TrueType text", DSContentTextInterface::FontKindTrueType, "AB", false, true},
        {"installed font (grey levels)", DSContentTextInterface::FontKindQPainter, "AB", false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Cache cache;
        DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
        part.fontKind = row.fontKind;
        part.drawOptions.inverse = row.inverse;
        const DSContentTextDrawOptions box = boxOf(part, 77, 41); // a width that is no multiple of 8
        const QImage expected = part.getTextImage(row.text, part.fontOptions, box);
        ASSERT_FALSE(expected.isNull());

        const Cache::Rendering first = cache.renderFit(0, 0, part, row.text, box);
        EXPECT_EQ(first.toImage(), expected);
        EXPECT_EQ(first.size, expected.size());
        EXPECT_NE(first.id, 0u);
        if (row.compact)
            EXPECT_EQ(cache.heldBytes(), qint64((77 + 7) / 8) * 41);
        else
            EXPECT_EQ(cache.heldBytes(), expected.sizeInBytes());
        EXPECT_EQ(cache.render(0, 0, Cache::Fit, part, row.text, box), expected);

        // Reused while the input is the same; a new input gives a new id.
        const Cache::Rendering again = cache.renderFit(0, 0, part, row.text, box);
        EXPECT_EQ(again.id, first.id);
        EXPECT_EQ(cache.renderCount(), 1u);
        const Cache::Rendering other = cache.renderFit(0, 0, part, row.text + "C", box);
        EXPECT_NE(other.id, first.id);
        EXPECT_EQ(cache.renderCount(), 2u);
    }
}

TEST(TableCellRenderCache, MeasuringKeepsTheSizeAlone)
{
    Cache cache;
    const DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    const QImage image = part.getTextImage("ABC", part.fontOptions, part.drawOptions);
    EXPECT_EQ(cache.measure(0, 0, part, "ABC", part.drawOptions), image.size());
    EXPECT_EQ(cache.heldBytes(), 0);
    EXPECT_EQ(cache.measure(0, 0, part, "ABC", part.drawOptions), image.size());
    EXPECT_EQ(cache.renderCount(), 1u);
    // The entry has no image to give, so asking for the image renders it.
    EXPECT_EQ(cache.render(0, 0, Cache::Measure, part, "ABC", part.drawOptions), image);
    EXPECT_EQ(cache.renderCount(), 2u);
}
