// The cache of cell renderings: an entry is reused only while everything the renderer reads is
// the same, entries of cells that left the grid go, and the images it holds stay within budget.

#include "document/dscontentsheetcellrendercache.h"
#include "document/dscontentsheetgraphicsitem.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

using Cache = DSContentSheetCellRenderCache;

// Starts from the part's own options, so a change made to part.drawOptions before the call also
// reaches the renderer through the box. Only the size is replaced.
DSContentTextDrawOptions boxOf(const DSContentTextInterface &part, int w, int h)
{
    DSContentTextDrawOptions options = part.drawOptions;
    options.sizeWidth = w;
    options.sizeHeight = h;
    return options;
}

} // namespace

// Renders one cell again and again with one input altered at a time, and reads from renderCount()
// whether the cache drew anew or gave back what it had.
TEST(TableCellRenderCache, ReusesOnlyIdenticalRenderings)
{
    Cache cache;
    DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    const QImage first = cache.render(0, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(cache.renderCount(), 1u);
    // An equal cacheKey means both QImages share the same data, which is stricter than equal
    // pixels: a fresh rendering of the same text would fail here.
    EXPECT_EQ(cache.render(0, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40)).cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.renderCount(), 1u);

    // Each of these changes what the renderer reads, so each renders anew.
    struct Change {
        const char *what;
        // A plain function pointer is enough because the lambdas capture nothing. Text and width
        // are passed separately, as they are not read from the part.
        void (*apply)(DSContentTextInterface &, QString &, int &);
    };
    // Each value must differ from what defaultCellTextInterface() and the first call use. A row
    // that sets a value already in force would change nothing and fail the count below.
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
        // Fresh copies for each row, so that one change does not carry over into the next and hide
        // an input the cache fails to compare.
        DSContentTextInterface changed = part;
        QString text = "AB";
        int w = 80;
        change.apply(changed, text, w);
        // Counts are taken relative to this point, as each row adds two renderings to the total.
        const quint64 before = cache.renderCount();
        cache.render(0, 0, Cache::Fit, changed, text, boxOf(changed, w, 40));
        EXPECT_EQ(cache.renderCount(), before + 1);
        // And back: the first entry was replaced, so this renders again too.
        cache.render(0, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40));
        EXPECT_EQ(cache.renderCount(), before + 2);
    }

    // Cells and purposes have entries of their own.
    const quint64 before = cache.renderCount();
    // The input is the same as for cell (0, 0), yet three renderings are expected: render() keeps
    // whole images by row, column and purpose. Using (0, 1) and (1, 0) also shows that row and
    // column are not mixed up.
    cache.render(0, 1, Cache::Fit, part, "AB", boxOf(part, 80, 40));
    cache.render(1, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40));
    cache.render(0, 0, Cache::Measure, part, "AB", boxOf(part, 80, 40));
    EXPECT_EQ(cache.renderCount(), before + 3);
    // The three new entries must not have displaced the first one, so this call adds nothing to
    // the count.
    cache.render(0, 0, Cache::Fit, part, "AB", boxOf(part, 80, 40));
    EXPECT_EQ(cache.renderCount(), before + 3);
}

// A table of tens of thousands of cells with one text (a counter, a date in every cell) renders
// and measures that text once, not once a cell; a cell with another input renders its own.
TEST(TableCellRenderCache, CellsWithTheSameInputShareOneRendering)
{
    Cache cache;
    const DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(cache.renderFit(r, c, part, "same", boxOf(part, 80, 40)).size, QSize(80, 40));
            EXPECT_FALSE(cache.measure(r, c, part, "same", part.drawOptions).isEmpty());
        }
    }
    // 200 calls lead to two renderings, one for fitting and one for measuring: the two purposes do
    // not share a result even for the same text.
    EXPECT_EQ(cache.renderCount(), 2u);
    const qint64 held = cache.heldBytes();
    // At one bit a dot a row of 80 dots takes 10 bytes, so 40 rows take 400 bytes, held once for
    // all 100 cells. Measuring adds nothing to it.
    EXPECT_EQ(held, qint64((80 + 7) / 8) * 40); // one rendering's ink
    // One call differs in the text and the next only in the width, 81 instead of 80, so each must
    // miss the shared rendering and the count goes from 2 to 4.
    cache.renderFit(0, 0, part, "other", boxOf(part, 80, 40));
    cache.renderFit(0, 1, part, "same", boxOf(part, 81, 40));
    EXPECT_EQ(cache.renderCount(), 4u);
}

// Fills a 3 x 3 grid, shrinks it to two rows and checks both the bytes released and which cells
// survived.
TEST(TableCellRenderCache, PruneDropsCellsOutsideTheGrid)
{
    Cache cache;
    const DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            cache.render(r, c, Cache::Fit, part, "A", boxOf(part, 40, 40));
    const qint64 full = cache.heldBytes();
    // render() holds whole images at four bytes a dot: 40 x 40 x 4 is 6400 bytes a cell and 57600
    // for nine. The cells are not shared although all show "A".
    EXPECT_EQ(full, 9 * 40 * 40 * 4);
    // The arguments are the new row and column counts, not the last indexes: row 2 goes and rows 0
    // and 1 stay, leaving six cells or 38400 bytes.
    cache.prune(2, 3);
    EXPECT_EQ(cache.heldBytes(), 6 * 40 * 40 * 4);
    const quint64 before = cache.renderCount();
    // Cell (1, 2) is the last one inside the new grid and must still be held; (2, 0) below is the
    // first one outside and must be rendered again.
    cache.render(1, 2, Cache::Fit, part, "A", boxOf(part, 40, 40));
    EXPECT_EQ(cache.renderCount(), before);
    cache.render(2, 0, Cache::Fit, part, "A", boxOf(part, 40, 40));
    EXPECT_EQ(cache.renderCount(), before + 1);
}

// Checks the limit on held bytes in two ways: by many images that exceed it together, and by one
// that exceeds it alone.
TEST(TableCellRenderCache, HeldImagesStayWithinTheBudget)
{
    Cache cache;
    const DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    // 16 MiB each: the fifth starts the cache over.
    for (int c = 0; c < 5; ++c) {
        const QImage image = cache.render(0, c, Cache::Fit, part, "A", boxOf(part, 2048, 2048));
        // The sums below rest on this size: 2048 x 2048 dots at four bytes each. If the image
        // format changed, the fifth image might no longer be the one that passes the limit.
        ASSERT_EQ(image.sizeInBytes(), qint64(16) << 20);
        EXPECT_LE(cache.heldBytes(), Cache::kBudgetBytes);
    }
    // Only the fifth image is left. Passing the budget drops all earlier entries, not just the
    // oldest; that would have left more than one image here.
    EXPECT_EQ(cache.heldBytes(), qint64(16) << 20);

    // An image larger than the whole budget is returned but not kept.
    const QImage huge = cache.render(0, 0, Cache::Fit, part, "A", boxOf(part, 4097, 4096));
    // 4097 x 4096 dots at four bytes each are 16 KiB more than four of the images above, so one
    // extra column is what takes it past the budget.
    EXPECT_EQ(huge.size(), QSize(4097, 4096));
    EXPECT_LE(cache.heldBytes(), Cache::kBudgetBytes);
    const quint64 before = cache.renderCount();
    cache.render(0, 0, Cache::Fit, part, "A", boxOf(part, 4097, 4096));
    // Rendering the same input again is the proof that the large image was not stored; heldBytes()
    // alone could not tell it from an entry whose bytes went uncounted.
    EXPECT_EQ(cache.renderCount(), before + 1);
}

// Compares what the cache gives back with an image taken straight from the text interface, and
// uses heldBytes() to tell which of the two storage forms was chosen.
TEST(TableCellRenderCache, CompactRenderingsGiveBackTheRenderersImages)
{
    // The table keeps ink-on-transparent renderings as one bit a dot and anything else whole;
    // either way what it gives back is the back end's image, dot for dot and format for format.
    struct Row {
        const char *what;
        int fontKind;
        QString text;
        bool inverse;
        // Whether the one-bit form is expected. The inverse and the empty text must qualify too,
        // while grey levels cannot be told by one bit.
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
        // Taken without the cache, so that it is a reference the cache had no part in.
        const QImage expected = part.getTextImage(row.text, part.fontOptions, box);
        ASSERT_FALSE(expected.isNull());

        const Cache::Rendering first = cache.renderFit(0, 0, part, row.text, box);
        EXPECT_EQ(first.toImage(), expected);
        EXPECT_EQ(first.size, expected.size());
        // Real renderings get a nonzero id, which leaves 0 free to mean none.
        EXPECT_NE(first.id, 0u);
        if (row.compact)
            EXPECT_EQ(cache.heldBytes(), qint64((77 + 7) / 8) * 41);
        else
            EXPECT_EQ(cache.heldBytes(), expected.sizeInBytes());
        // render() must serve this from the entry that renderFit() made, by turning it back into
        // an image; the count of 1 checked below covers this call as well.
        EXPECT_EQ(cache.render(0, 0, Cache::Fit, part, row.text, box), expected);

        // Reused while the input is the same; a new input gives a new id.
        const Cache::Rendering again = cache.renderFit(0, 0, part, row.text, box);
        EXPECT_EQ(again.id, first.id);
        EXPECT_EQ(cache.renderCount(), 1u);
        // The same cell with a longer text: a caller that compares ids can tell from the new one
        // that its copy is out of date.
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
    // Nothing is held after measuring, yet the second measure() below does not raise the count, so
    // the size itself is remembered.
    EXPECT_EQ(cache.heldBytes(), 0);
    EXPECT_EQ(cache.measure(0, 0, part, "ABC", part.drawOptions), image.size());
    EXPECT_EQ(cache.renderCount(), 1u);
    // The entry has no image to give, so asking for the image renders it.
    EXPECT_EQ(cache.render(0, 0, Cache::Measure, part, "ABC", part.drawOptions), image);
    EXPECT_EQ(cache.renderCount(), 2u);
}

// Runs measure() beside a real rendering for each font kind and for the options that change the
// layout, so that the two ways of finding the size cannot drift apart.
TEST(TableCellRenderCache, MeasuredSizeIsTheRenderedImagesSize)
{
    // Measuring lays the text out without drawing it; the size must be the image's, and 0 x 0
    // wherever the back end gives no image.
    struct Row {
        const char *what;
        int fontKind;
        QString text;
        void (*options)(DSContentTextInterface &);
    };
    // Captures nothing, so it converts to the function pointer that the rows hold.
    const auto none = [](DSContentTextInterface &) {};
    const Row rows[] = {
        {"bitmap", DSContentTextInterface::FontKindBitmap, "AB", none},
        {"bitmap, two lines, spaced and scaled", DSContentTextInterface::FontKindBitmap, "A\nBCD",
         [](DSContentTextInterface &p) {
             // Spacing between characters, spacing between lines and horizontal scaling are given
             // different values, so a mix-up of two of them in the measured size would show.
             p.drawOptions.charSpacing = 3;
             p.drawOptions.lineSpacing = 5;
             p.drawOptions.scaleWidth = 2;
         }},
        {"bitmap, empty with paddings", DSContentTextInterface::FontKindBitmap, "", none},
        {"bitmap, empty without paddings", DSContentTextInterface::FontKindBitmap, "",
         [](DSContentTextInterface &p) {
             p.drawOptions.paddingLeft = 0;
             p.drawOptions.paddingRight = 0;
         }},
        {"bitmap, past the area cap", DSContentTextInterface::FontKindBitmap, QString(200, QLatin1Char('W')),
         [](DSContentTextInterface &p) {
             // 200 wide letters at this size and tenfold scaling in both directions make an image
             // far too large to draw; measuring must come to the same verdict from the layout
             // alone.
             p.fontOptions.fontSize = 1000;
             p.drawOptions.scaleWidth = 10;
             p.drawOptions.scaleHeight = 10;
         }},
        {"TrueType, wrapped", DSContentTextInterface::FontKindTrueType, "wrap these words",
         [](DSContentTextInterface &p) {
             p.drawOptions.lineWrapMode = 1;
             p.drawOptions.lineWrapWidth = 60;
         }},
        {"installed font", DSContentTextInterface::FontKindQPainter, "Ab", none},
        {"no font kind", DSContentTextInterface::FontKindNone, "AB", none},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
        part.fontKind = row.fontKind;
        row.options(part);
        const QImage image = part.getTextImage(row.text, part.fontOptions, part.drawOptions);
        // A new cache for each row, so the size cannot come from an entry an earlier row left.
        Cache cache;
        // The size for no image is spelled out as 0 x 0 because a default QSize is -1 x -1 and
        // would not compare equal.
        EXPECT_EQ(cache.measure(0, 0, part, row.text, part.drawOptions), image.isNull() ? QSize(0, 0) : image.size());
    }
}

// Draws each text twice onto equal backgrounds, once through QPainter and once through drawInk(),
// and compares the whole images. Ten texts, four backgrounds and nine places give 360 comparisons.
TEST(TableCellRenderCache, InkDrawsTheDotsThePainterDraws)
{
    // A table writes ink renderings straight into its image; the result must be what drawing the
    // rendering's image with a painter gives, over any content, at any place, clipped alike.
    struct Text {
        const char *what;
        int fontKind;
        QString text;
        void (*options)(DSContentTextDrawOptions &);
        int w;
        int h;
    };
    const Text texts[] = {
        {"bitmap, centred", DSContentTextInterface::FontKindBitmap, "AB", [](DSContentTextDrawOptions &) {}, 77, 41},
        {"bitmap, left top", DSContentTextInterface::FontKindBitmap, "Ag",
         [](DSContentTextDrawOptions &o) {
             o.textAlignment = DSContentTextAlignment::Left | DSContentTextAlignment::Top;
         },
         64, 40},
        {"bitmap, right bottom, scaled", DSContentTextInterface::FontKindBitmap, "W1",
         [](DSContentTextDrawOptions &o) {
             o.textAlignment = DSContentTextAlignment::Right | DSContentTextAlignment::Bottom;
             o.scaleWidth = 2;
             o.scaleHeight = 3;
         },
         90, 90},
        {"bitmap, inverse", DSContentTextInterface::FontKindBitmap, "AB",
         [](DSContentTextDrawOptions &o) { o.inverse = true; }, 61, 33},
        {"bitmap, wider than its box", DSContentTextInterface::FontKindBitmap, "ABCDEFGH",
         [](DSContentTextDrawOptions &) {}, 20, 10},
        {"bitmap, bold and underlined", DSContentTextInterface::FontKindBitmap, "xy",
         [](DSContentTextDrawOptions &o) {
             o.bold = true;
             o.underline = 2;
         },
         50, 40},
        {"bitmap, empty", DSContentTextInterface::FontKindBitmap, "", [](DSContentTextDrawOptions &) {}, 30, 30},
        {"TrueType", DSContentTextInterface::FontKindTrueType, "Ab", [](DSContentTextDrawOptions &) {}, 75, 45},
        {"TrueType, justified", DSContentTextInterface::FontKindTrueType, "A b",
         [](DSContentTextDrawOptions &o) { o.textAlignment = DSContentTextAlignment::Justify; }, 99, 40},
        {"installed font (grey levels)", DSContentTextInterface::FontKindQPainter, "Ab",
         [](DSContentTextDrawOptions &) {}, 70, 40},
    };
    // What lies under the text: nothing, an opaque fill, a translucent fill, earlier ink.
    struct Under {
        const char *what;
        // Runs on a target already cleared to transparent, which is why the first row can leave it
        // alone.
        void (*paint)(QImage &);
    };
    const Under unders[] = {
        {"transparent", [](QImage &) {}},
        {"opaque fill", [](QImage &image) { image.fill(QColor(Qt::yellow)); }},
        {"translucent fill", [](QImage &image) { image.fill(QColor(0, 0, 255, 100)); }},
        {"earlier ink",
         [](QImage &image) {
             // The bars lie where most texts land: at (3, 2) a text 77 wide covers columns 3 to 79
             // and so crosses both. Ink must leave the dots it does not set as they were.
             QPainter painter(&image);
             painter.fillRect(QRect(5, 5, 40, 3), QColor(Qt::black));
             painter.fillRect(QRect(60, 0, 7, 70), QColor(Qt::black));
         }},
    };
    const QSize targetSize(100, 70);
    for (const Text &text : texts) {
        DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
        part.fontKind = text.fontKind;
        // Must come before boxOf(), which copies part.drawOptions; options set later would not
        // reach the rendering.
        text.options(part.drawOptions);
        Cache cache;
        const Cache::Rendering rendering = cache.renderFit(0, 0, part, text.text, boxOf(part, text.w, text.h));
        ASSERT_FALSE(rendering.isNull()) << text.what;
        // Ink is what the fast path takes; the rest goes through the painter.
        EXPECT_EQ(rendering.isInk(), text.fontKind != DSContentTextInterface::FontKindQPainter) << text.what;
        const QImage image = rendering.toImage();
        // Inside, across every edge and corner, and wholly outside.
        const QPoint places[] = {{3, 2},
                                 {-5, 4},
                                 {4, -7},
                                 {targetSize.width() - text.w / 2, 9},
                                 {11, targetSize.height() - text.h / 2},
                                 {-3, -3},
                                 {targetSize.width() - 5, targetSize.height() - 5},
                                 {-image.width(), 0},
                                 {targetSize.width(), targetSize.height()}};
        for (const Under &under : unders) {
            for (const QPoint &at : places) {
                SCOPED_TRACE(testing::Message()
                             << text.what << ", over " << under.what << ", at " << at.x() << ", " << at.y());
                // drawInk() is expected to accept this format; the end of the test shows it
                // declining another.
                QImage expected(targetSize, QImage::Format_ARGB32_Premultiplied);
                expected.fill(Qt::transparent);
                under.paint(expected);
                // Copied after the background is painted and before any text is, so both images
                // start from the same dots.
                QImage drawn = expected.copy();
                {
                    QPainter painter(&expected);
                    painter.drawImage(at, image);
                }
                // Ink reports success even where the text lies wholly outside the target: the
                // result tells whether the rendering could be handled, not whether a dot was
                // drawn.
                EXPECT_EQ(rendering.drawInk(&drawn, at), rendering.isInk());
                // A declined rendering must have left the target untouched, as the painter now
                // draws onto it and any partial ink would show in the comparison.
                if (!rendering.isInk()) {
                    QPainter painter(&drawn);
                    painter.drawImage(at, image);
                }
                EXPECT_EQ(drawn, expected);
            }
        }
    }

    // Another target format is left to the painter.
    DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    Cache cache;
    const Cache::Rendering rendering = cache.renderFit(0, 0, part, "A", boxOf(part, 40, 40));
    // The size and place would suit the rendering, so the format is the only ground for declining
    // it.
    QImage other(40, 40, QImage::Format_RGB32);
    other.fill(Qt::white);
    const QImage before = other.copy();
    EXPECT_FALSE(rendering.drawInk(&other, QPoint(0, 0)));
    // Returning false is not enough: a caller then draws with a painter, so no dot may have been
    // written first.
    EXPECT_EQ(other, before);
}
