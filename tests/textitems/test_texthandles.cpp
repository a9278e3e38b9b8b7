// Handle drags of text items, sent as mouse events through the scene, in every
// itemControllerMode: nothing, plain resize, scale steps, font size steps, free geometry; and the
// content handles, which step the font size in any mode.

#include "textitem_fixture.h"
#include "textitem_helpers.h"

#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"

#include <functional>

namespace {

using O = DSContentTextDrawOptions;
using TextItemTest::qtFontSize;

class TextHandles : public TextItemTest::PageFixture
{
protected:
    // A bitmap "A" (one half-width cell) at zoom 1: fontSize / 2 by fontSize scene pixels.
    DSContentTextGraphicsItem *letterA(int mode, int fontSize = 24,
                                       const std::function<void(DSContentTextGraphicsItem *)> &more = nullptr)
    {
        return addText<DSContentSingleLineBitmapTextGraphicsItem>(
            QStringLiteral("\"A\""),
            [&](DSContentSingleLineBitmapTextGraphicsItem *item) {
                item->itemControllerMode = mode;
                item->fontOptions.fontSize = fontSize;
                if (more)
                    more(item);
            },
            QPointF(10, 10));
    }
};

void expectSize(const DSContentTextGraphicsItem *item, double w, double h, const char *what)
{
    EXPECT_NEAR(item->itemSizePixel.width(), w, 1e-6) << what;
    EXPECT_NEAR(item->itemSizePixel.height(), h, 1e-6) << what;
}

void expectPos(const DSContentTextGraphicsItem *item, QPointF p, const char *what)
{
    EXPECT_NEAR(item->pos().x(), p.x(), 1e-6) << what;
    EXPECT_NEAR(item->pos().y(), p.y(), 1e-6) << what;
}

} // namespace

TEST_F(TextHandles, FontSizeModeStepsWhenTheDraggedHeightPassesTheNextRendering)
{
    const struct Row {
        int from;
        double height;
        int expected;
    } rows[] = {
        {24, 28, 24},                                             // exactly the height of 28: not taken
        {24, 29, 28},                                             // passed 28 but not 32
        {24, 33, 32},   {24, 200, 32},                            // the largest offered
        {28, 27, 28},   {28, 23, 24},  {28, 19, 20}, {28, 2, 16}, // the smallest offered
        {24, 24.4, 24},                                           // rounds to the current height: nothing
    };
    for (const Row &row : rows) {
        DSContentTextGraphicsItem *item = letterA(DSContentTextGraphicsItem::ControllerModeFontSize, row.from);
        const QPointF pos = item->pos();
        expectSize(item, row.from / 2.0, row.from, "before");
        dragHandle(item, ControllerItemBottom, QPointF(5, row.height - row.from));
        EXPECT_EQ(item->fontOptions.fontSize, row.expected) << row.from << " -> " << row.height;
        // The item wraps the new rendering exactly; the top edge stays.
        expectSize(item, row.expected / 2.0, row.expected, "after");
        expectPos(item, pos, "bottom handle keeps the top edge");
    }
}

TEST_F(TextHandles, FontSizeModeKeepsTheOppositeEdges)
{
    // 24 -> 32 by a height of 33: 4 pixels wider and 8 higher.
    const struct Row {
        int id;
        QPointF step;
        QPointF moved;
    } rows[] = {
        {ControllerItemTop, {0, -9}, {0, -8}},        {ControllerItemTopLeft, {-10, -9}, {-4, -8}},
        {ControllerItemTopRight, {10, -9}, {0, -8}},  {ControllerItemBottomLeft, {-10, 9}, {-4, 0}},
        {ControllerItemBottomRight, {10, 9}, {0, 0}},
    };
    for (const Row &row : rows) {
        DSContentTextGraphicsItem *item = letterA(DSContentTextGraphicsItem::ControllerModeFontSize);
        const QPointF pos = item->pos();
        dragHandle(item, row.id, row.step);
        EXPECT_EQ(item->fontOptions.fontSize, 32) << "handle " << row.id;
        expectSize(item, 16, 32, "grown");
        expectPos(item, pos + row.moved, "opposite edges held");
    }
    // The width of the drag plays no part.
    DSContentTextGraphicsItem *item = letterA(DSContentTextGraphicsItem::ControllerModeFontSize);
    dragHandle(item, ControllerItemRight, QPointF(100, 0));
    EXPECT_EQ(item->fontOptions.fontSize, 24);
    expectSize(item, 12, 24, "right handle");
}

TEST_F(TextHandles, FontSizeModeOfQtAndTrueTypeTextsFollowsTheirMeasuredHeights)
{
    // Expected sizes come from the measured height of every offered size: the walk takes each
    // next size whose height the drag has passed.
    const auto expectedAfter = [](const QList<int> &sizes, int current, double dragged,
                                  const std::function<int(int)> &heightOf) {
        int best = current;
        for (int f : sizes) {
            if (f <= best)
                continue;
            if (!(dragged > heightOf(f)))
                break;
            best = f;
        }
        return best;
    };

    auto *qt = addText<DSContentMultiLineQPainterTextGraphicsItem>(
        QStringLiteral("\"Hg\""), [](DSContentTextGraphicsItem *i) { i->itemControllerMode = 3; });
    const auto qtHeight = [qt](int f) {
        DSContentTextFontOptions font = qt->fontOptions;
        font.fontSize = f;
        return qtFontSize(QStringLiteral("Hg"), font, qt->drawOptions).height();
    };
    const int qtStart = qtHeight(24);
    EXPECT_NEAR(qt->itemSizePixel.height(), qtStart, 1e-6);
    const double qtTarget = qtHeight(36) + 1;
    const int qtExpected = expectedAfter(qt->fontSizeList, 24, qtTarget, qtHeight);
    dragHandle(qt, ControllerItemBottom, QPointF(0, qtTarget - qtStart));
    EXPECT_EQ(qt->fontOptions.fontSize, qtExpected);
    EXPECT_GE(qtExpected, 36);
    EXPECT_NEAR(qt->itemSizePixel.height(), qtHeight(qtExpected), 1e-6);

    auto *tt = addText<DSContentMultiLineTrueTypeTextGraphicsItem>(
        QStringLiteral("\"Hg\""), [](DSContentTextGraphicsItem *i) { i->itemControllerMode = 3; });
    DSContentTrueTypeFontInterface renderer;
    const auto ttHeight = [&](int f) {
        DSContentTextFontOptions font = tt->fontOptions;
        font.fontSize = f;
        return renderer.getTextSize(QStringLiteral("Hg"), font, tt->drawOptions).height();
    };
    const int ttStart = ttHeight(24);
    const double ttTarget = ttHeight(56) + 1;
    const int ttExpected = expectedAfter(tt->fontSizeList, 24, ttTarget, ttHeight);
    dragHandle(tt, ControllerItemBottom, QPointF(0, ttTarget - ttStart));
    EXPECT_EQ(tt->fontOptions.fontSize, ttExpected);
    EXPECT_GE(ttExpected, 56);
    EXPECT_NEAR(tt->itemSizePixel.height(), ttHeight(ttExpected), 1e-6);
}

TEST_F(TextHandles, ScaleModeStepsTheScalesWithinTheirLimits)
{
    // "A" at 24: u = 12, v = 24 dots, zoom 1.
    const struct Row {
        int id;
        QPointF step;
        int sw;
        int sh;
        QPointF moved;
    } rows[] = {
        {ControllerItemRight, {18, 0}, 3, 1, {0, 0}},  // width 30: round(2.5) = 3
        {ControllerItemRight, {17, 0}, 2, 1, {0, 0}},  // width 29: 2.42
        {ControllerItemRight, {188, 0}, 7, 1, {0, 0}}, // width 200: held at 7
        {ControllerItemRight, {-6, 0}, 1, 1, {0, 0}},  // width 6: round(0.5) = 1, unchanged
        {ControllerItemBottom, {0, 26}, 1, 2, {0, 0}}, // height 50: 2.08
        {ControllerItemBottomRight, {12, 24}, 2, 2, {0, 0}},
        {ControllerItemLeft, {-18, 0}, 3, 1, {-24, 0}}, // right edge held: 36 - 12
        {ControllerItemTop, {0, -26}, 1, 2, {0, -24}},  // bottom edge held: 48 - 24
        {ControllerItemTopLeft, {-12, -24}, 2, 2, {-12, -24}},
    };
    for (const Row &row : rows) {
        DSContentTextGraphicsItem *item = letterA(DSContentTextGraphicsItem::ControllerModeScale);
        const QPointF pos = item->pos();
        dragHandle(item, row.id, row.step);
        EXPECT_EQ(item->drawOptions.scaleWidth, row.sw) << "handle " << row.id;
        EXPECT_EQ(item->drawOptions.scaleHeight, row.sh) << "handle " << row.id;
        expectSize(item, 12.0 * row.sw, 24.0 * row.sh, "wraps the rendering");
        expectPos(item, pos + row.moved, "opposite edges held");
        EXPECT_EQ(item->fontOptions.fontSize, 24);
    }

    // Narrower limits of the item hold the scale.
    DSContentTextGraphicsItem *limited = letterA(2, 24, [](DSContentTextGraphicsItem *i) {
        i->scaleWidthMax = 4.0;
        i->scaleHeightMin = 2.0;
    });
    dragHandle(limited, ControllerItemRight, QPointF(188, 0));
    EXPECT_EQ(limited->drawOptions.scaleWidth, 4);
    EXPECT_EQ(limited->drawOptions.scaleHeight, 2);

    // Paddings stay out of the scaled width: (38 - 8) / 12 = 2.5 gives 3.
    DSContentTextGraphicsItem *padded = letterA(2, 24, [](DSContentTextGraphicsItem *i) {
        i->drawOptions.paddingLeft = 3;
        i->drawOptions.paddingRight = 5;
    });
    expectSize(padded, 20, 24, "padded");
    dragHandle(padded, ControllerItemRight, QPointF(18, 0));
    EXPECT_EQ(padded->drawOptions.scaleWidth, 3);
    expectSize(padded, 44, 24, "padded, scaled");
}

TEST_F(TextHandles, ScaleModeAtZoomTwo)
{
    page->setPageScale(2.0);
    DSContentTextGraphicsItem *item = letterA(DSContentTextGraphicsItem::ControllerModeScale);
    expectSize(item, 24, 48, "zoom 2");
    dragHandle(item, ControllerItemRight, QPointF(36, 0)); // 60 / 2 / 12 = 2.5
    EXPECT_EQ(item->drawOptions.scaleWidth, 3);
    expectSize(item, 72, 48, "scaled at zoom 2");
}

TEST_F(TextHandles, ScaleModeIgnoresWhatItCannotMeasure)
{
    // A padding beyond what the renderers draw leaves no text width to scale (u < 1).
    DSContentTextGraphicsItem *padded =
        letterA(2, 24, [](DSContentTextGraphicsItem *i) { i->drawOptions.paddingLeft = 2000; });
    const QSizeF size = padded->itemSizePixel;
    dragHandle(padded, ControllerItemRight, QPointF(50, 0));
    EXPECT_EQ(padded->drawOptions.scaleWidth, 1);
    EXPECT_EQ(padded->itemSizePixel, size);

    // A scale below 1 (from outside) stops the drag instead of dividing by it.
    DSContentTextGraphicsItem *zero = letterA(2);
    zero->drawOptions.scaleWidth = 0;
    dragHandle(zero, ControllerItemRight, QPointF(50, 0));
    EXPECT_EQ(zero->drawOptions.scaleWidth, 0);

    // A limit below 1 never stores a scale below 1.
    DSContentTextGraphicsItem *loose = letterA(2, 24, [](DSContentTextGraphicsItem *i) {
        i->scaleWidthMin = 0.0;
        i->drawOptions.scaleWidth = 2;
    });
    expectSize(loose, 24, 24, "scale 2");
    dragHandle(loose, ControllerItemRight, QPointF(-23, 0)); // width 1: round(1 / 12) = 0
    EXPECT_EQ(loose->drawOptions.scaleWidth, 1);
    expectSize(loose, 12, 24, "back to scale 1");
}

TEST_F(TextHandles, OtherModes)
{
    // 0 and unknown modes: the item keeps everything.
    for (int mode : {0, 5, -1}) {
        DSContentTextGraphicsItem *item = letterA(mode);
        const QPointF pos = item->pos();
        for (int id : {ControllerItemRight, ControllerItemBottom, ControllerItemTopLeft}) {
            dragHandle(item, id, QPointF(-30, 40));
            expectSize(item, 12, 24, "ignored");
            expectPos(item, pos, "ignored");
        }
        EXPECT_EQ(item->fontOptions.fontSize, 24);
        EXPECT_EQ(item->drawOptions.scaleWidth, 1);
    }

    // 1: a rectangle's resize, never smaller than the content.
    DSContentTextGraphicsItem *resized = letterA(DSContentTextGraphicsItem::ControllerModeResize);
    dragHandle(resized, ControllerItemBottomRight, QPointF(30, 6));
    expectSize(resized, 42, 30, "resized");
    EXPECT_EQ(resized->fontOptions.fontSize, 24);
    EXPECT_EQ(resized->drawOptions.lineWrapWidth, 42);
    dragHandle(resized, ControllerItemRight, QPointF(-100, 0));
    expectSize(resized, 12, 30, "not narrower than the content");

    // 4: the dragged geometry as it is, then grown back around the content if need be.
    DSContentTextGraphicsItem *free = letterA(DSContentTextGraphicsItem::ControllerModeFree);
    const QPointF pos = free->pos();
    dragHandle(free, ControllerItemTopLeft, QPointF(-5, -6));
    expectSize(free, 17, 30, "free");
    expectPos(free, pos + QPointF(-5, -6), "free");
    dragHandle(free, ControllerItemBottomRight, QPointF(-10, -10));
    expectSize(free, 12, 24, "grown back to the content");
}

TEST_F(TextHandles, ContentHandlesStepTheFontSizeInAnyMode)
{
    const struct Row {
        int mode;
        int id;
        QPointF step;
        int expected;
    } rows[] = {
        {0, ControllerContentBottom, {0, 5}, 28},
        {0, ControllerContentBottom, {0, 9}, 32},
        {0, ControllerContentBottom, {0, -5}, 20},
        {3, ControllerContentTop, {0, -9}, 32},
        {2, ControllerContentBottomRight, {40, 5}, 28},
        {1, ControllerContentRight, {40, 0}, 24}, // only the height counts
    };
    for (const Row &row : rows) {
        DSContentTextGraphicsItem *item = letterA(row.mode);
        const QPointF pos = item->pos();
        dragHandle(item, row.id, row.step);
        EXPECT_EQ(item->fontOptions.fontSize, row.expected) << "handle " << row.id;
        EXPECT_NEAR(item->contentSizePixel.height(), row.expected, 1e-6);
        // The item is not moved; it only grows around the new content.
        expectPos(item, pos, "content handles do not move the item");
        EXPECT_NEAR(item->itemSizePixel.height(), std::max(24, row.expected), 1e-6);
    }
}
