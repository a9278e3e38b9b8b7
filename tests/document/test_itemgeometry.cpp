// Millimetre geometry of content items and its pixel mirror: equality, minimum sizes, anchors
// and ranges, content layout flags and printer-resolution image sizes.

#include "testitems.h"

#include "document/dscontentbaserectgraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Makes an item that is in no scene, as the geometry needs none. Zoom and resolution are set first
// so that later millimetres are mirrored with the right factors. A dpi of 0 is allowed and used by
// some tests.
std::unique_ptr<RecordingRectItem> makeItem(double dpi = 203, double scale = 1.0)
{
    auto item = std::make_unique<RecordingRectItem>();
    item->setItemScale(scale, scale);
    item->setItemDPI(dpi, dpi);
    return item;
}

// The expected pixels for a length: 10 mm at 203 dpi and zoom 2 are 10 / 25.4 * 203 * 2 = 159.84.
// Nothing is rounded, as the mirror keeps fractions of a pixel.
double px(double mm, double dpi, double scale)
{
    return mm / 25.4 * dpi * scale;
}

} // namespace

TEST(ItemIdentity, NewItemHasBracedUuidRectCodeAndEmptyGeometry)
{
    DSContentRectGraphicsItem a;
    DSContentRectGraphicsItem b;
    // 36 characters of UUID and the two braces.
    EXPECT_EQ(a.itemUUID.size(), 38);
    EXPECT_TRUE(a.itemUUID.startsWith('{') && a.itemUUID.endsWith('}'));
    EXPECT_NE(a.itemUUID, b.itemUUID);
    EXPECT_EQ(a.itemType, 6);
    EXPECT_EQ(a.itemSizeMM, QSizeF(0, 0));
    // A new item has no resolution, so its pixels stay 0 until setItemDPI is called, whatever
    // millimetres it is given.
    EXPECT_EQ(a.itemDPI.x, 0.0);
    EXPECT_EQ(a.itemScale.x, 1.0);
    EXPECT_EQ(a.itemScale.y, 1.0);
    EXPECT_FALSE(a.itemUpdateEnabled);
    EXPECT_TRUE(a.flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_TRUE(a.flags() & QGraphicsItem::ItemIsSelectable);
    // Without this flag Qt does not tell an item about changes of its position, and a setPos from
    // outside could not be carried over to the millimetres.
    EXPECT_TRUE(a.flags() & QGraphicsItem::ItemSendsGeometryChanges);
    EXPECT_TRUE(a.acceptHoverEvents());
}

// The limit is absolute, unlike the one for sizes in the next test. A shift of 5e-13 mm is dropped
// without a notification and the old value stays, while 2e-12 is stored and reported.
TEST(ItemGeometryEquality, PositionsDifferingByAtMost1e12AreEqual)
{
    struct Row {
        double delta;
        bool changes;
    };
    const Row rows[] = {{1e-13, false}, {1e-12 * 0.5, false}, {2e-12, true}, {1e-6, true}};
    for (const Row &row : rows) {
        auto item = makeItem();
        item->setItemPosMM(QPointF(3, 4));
        // Read after the first set, so only the second one counts. The check asks whether the
        // count grew, not by how much.
        const int before = item->itemPosMMChanges;
        item->setItemPosMM(QPointF(3 + row.delta, 4 + row.delta));
        EXPECT_EQ(item->itemPosMMChanges > before, row.changes) << row.delta;
        EXPECT_EQ(item->itemPosMM.x() != 3.0, row.changes) << row.delta; // exact: QPointF compares fuzzily
    }
}

TEST(ItemGeometryEquality, SizesCompareRelatively)
{
    struct Row {
        QSizeF stored;
        QSizeF requested;
        bool changes;
    };
    // The limit is 1e-12 of the smaller value. For 5 that is 5e-12, so 4e-12 more is no change and
    // 6e-12 is one. For 1e6 it is 1e-6, so 1e-7 more is dropped, although as a position it would
    // count. With 0 the limit itself is 0, and even 1e-300 is a change.
    const Row rows[] = {
        {{5, 5}, {5 + 4e-12, 5}, false}, {{5, 5}, {5 + 6e-12, 5}, true}, {{1e6, 1e6}, {1e6 + 1e-7, 1e6}, false},
        {{5, 5}, {0, 0}, true},          {{5, 0}, {5, 1e-300}, true}, // a component of 0 equals only 0
    };
    for (const Row &row : rows) {
        auto item = makeItem();
        item->setItemSizeMM(row.stored);
        const int before = item->itemSizeMMChanges;
        item->setItemSizeMM(row.requested);
        EXPECT_EQ(item->itemSizeMMChanges > before, row.changes)
            << row.requested.width() << " x " << row.requested.height();
    }
}

TEST(ItemGeometryMirror, PixelsFollowMillimetresAndBack)
{
    auto item = makeItem(203, 2.0);
    item->setItemPosMM(QPointF(10, 5));
    item->setItemSizeMM(QSizeF(12, 7));
    item->setContentPosMM(QPointF(1, 2));
    item->setContentSizeMM(QSizeF(4, 3));
    EXPECT_DOUBLE_EQ(item->itemPosPixel.x(), px(10, 203, 2));
    EXPECT_DOUBLE_EQ(item->itemPosPixel.y(), px(5, 203, 2));
    // Qt's own position and the item's pixel position are one value held twice. Painting and mouse
    // handling go by the first, so the two must never drift apart.
    EXPECT_EQ(item->pos(), item->itemPosPixel);
    EXPECT_DOUBLE_EQ(item->itemSizePixel.width(), px(12, 203, 2));
    EXPECT_DOUBLE_EQ(item->contentPosPixel.y(), px(2, 203, 2));
    EXPECT_DOUBLE_EQ(item->contentSizePixel.width(), px(4, 203, 2));

    // The way back divides by resolution and zoom: 100 / 203 / 2 * 25.4 = 6.256 mm. The division
    // leaves rounding errors, hence the small tolerance here and not an exact match.
    item->setItemPosPixel(QPointF(100, 50));
    EXPECT_EQ(item->pos(), QPointF(100, 50));
    EXPECT_NEAR(item->itemPosMM.x(), 100.0 / 203 / 2 * 25.4, 1e-12);
    EXPECT_NEAR(item->itemPosMM.y(), 50.0 / 203 / 2 * 25.4, 1e-12);

    // A move made by anyone else (Qt dragging the item) reaches the millimetres too.
    item->setPos(QPointF(40.6, 20.3));
    // 40.6 / 406 is a tenth of an inch, 2.54 mm.
    EXPECT_NEAR(item->itemPosMM.x(), 40.6 / 203 / 2 * 25.4, 1e-12);
    EXPECT_EQ(item->itemPosPixel, QPointF(40.6, 20.3));

    // 406 pixels make an inch at 203 dpi and zoom 2, so the width is half an inch and the height a
    // whole one.
    item->setItemSizePixel(QSizeF(203, 406));
    EXPECT_NEAR(item->itemSizeMM.width(), 12.7, 1e-12);
    EXPECT_NEAR(item->itemSizeMM.height(), 25.4, 1e-12);
}

TEST(ItemGeometryMirror, ZoomAndResolutionRescalePixelsButKeepMillimetres)
{
    auto item = makeItem(203, 1.0);
    item->setItemPosMM(QPointF(10, 5));
    item->setItemSizeMM(QSizeF(12, 7));
    item->setContentSizeMM(QSizeF(4, 3));

    // Zoom 0 squeezes the pixels to nothing. If those zeros were written back, the millimetres
    // would be lost for good. They are the master copy, and the same sizes must return with zoom
    // 1.
    item->setItemScale(0, 0);
    EXPECT_EQ(item->itemSizePixel, QSizeF(0, 0));
    // The size is looked at straight after the zoom changes, the position only after this call,
    // which works the pixels out of the millimetres again.
    item->setItemPosPixelUseMM();
    EXPECT_EQ(item->pos(), QPointF(0, 0));
    item->setItemScale(1.0, 1.0);
    item->setItemPosPixelUseMM();
    EXPECT_EQ(item->itemPosMM, QPointF(10, 5));
    EXPECT_EQ(item->itemSizeMM, QSizeF(12, 7));
    EXPECT_EQ(item->contentSizeMM, QSizeF(4, 3));

    // The two axes have their own resolution: 12 mm at 300 dpi are 141.73 pixels wide and 7 mm at
    // 600 dpi are 165.35 high.
    item->setItemDPI(300, 600);
    EXPECT_DOUBLE_EQ(item->itemSizePixel.width(), px(12, 300, 1));
    EXPECT_DOUBLE_EQ(item->itemSizePixel.height(), px(7, 600, 1));
    EXPECT_EQ(item->itemSizeMM, QSizeF(12, 7));

    const int before = item->itemDPIChanges;
    item->setItemDPI(300, 600); // exact equality: nothing
    EXPECT_EQ(item->itemDPIChanges, before);
}

TEST(ItemGeometryMirror, LargeAndAwkwardValuesSettle)
{
    // Each row must come back from the mirror (no endless recursion) with pixels that match.
    struct Row {
        double mm;
        double dpi;
        double scale;
    };
    // Large, negative, periodic and tiny factors, chosen so that the product rarely comes out
    // even. The first row reaches about 9.4 million pixels, while the fourth shrinks 10 m to less
    // than half a pixel.
    const Row rows[] = {
        {10000, 2400, 10}, {-10000, 2400, 10}, {1.0 / 3, 203, 0.37}, {9999.999, 1, 1e-3}, {123.456, 300, 7.77}};
    for (const Row &row : rows) {
        auto item = makeItem(row.dpi, row.scale);
        item->setItemPosMM(QPointF(row.mm, row.mm / 7));
        // A size is not negative, so the negative row uses its absolute value here and keeps its
        // sign for the position only.
        item->setItemSizeMM(QSizeF(std::fabs(row.mm), std::fabs(row.mm) / 3));
        // The tolerances grow with the values, since the rounding error of a double does too. A
        // fixed limit that suits 10000 mm would hide errors in the small rows.
        EXPECT_NEAR(item->itemPosPixel.x(), px(row.mm, row.dpi, row.scale), 1e-6 * std::fabs(row.mm * row.dpi));
        EXPECT_NEAR(item->itemPosMM.x(), row.mm, 1e-9 * std::fabs(row.mm));
        // Half a pixel is a real move at every scale and must not be taken for rounding noise. In
        // the first row it is only 0.00053 mm, still well above the tolerance of 0.00001, and in
        // the fourth it is 12700 mm.
        item->setItemPosPixel(item->itemPosPixel + QPointF(0.5, 0.25));
        EXPECT_NEAR(item->itemPosMM.x(), row.mm + 0.5 / row.dpi / row.scale * 25.4, 1e-9 * std::fabs(row.mm) + 1e-9);
    }
}

TEST(ItemGeometryMirror, NonFiniteValuesAreIgnored)
{
    using Setter = void (*)(RecordingRectItem &, double);
    struct Row {
        const char *name;
        Setter set;
    };
    // Mostly one component is bad and the other is good, and the good one must be refused with it.
    // For itemScale the 2 may not be kept when v is NaN: the pixel width checked below would
    // double.
    const Row rows[] = {
        {"itemPosMM", [](RecordingRectItem &i, double v) { i.setItemPosMM(QPointF(v, 1)); }},
        {"itemSizeMM", [](RecordingRectItem &i, double v) { i.setItemSizeMM(QSizeF(1, v)); }},
        {"contentPosMM", [](RecordingRectItem &i, double v) { i.setContentPosMM(QPointF(v, v)); }},
        {"contentSizeMM", [](RecordingRectItem &i, double v) { i.setContentSizeMM(QSizeF(v, 1)); }},
        {"itemPosPixel", [](RecordingRectItem &i, double v) { i.setItemPosPixel(QPointF(1, v)); }},
        {"itemSizePixel", [](RecordingRectItem &i, double v) { i.setItemSizePixel(QSizeF(v, 1)); }},
        {"contentPosPixel", [](RecordingRectItem &i, double v) { i.setContentPosPixel(QPointF(v, 1)); }},
        {"contentSizePixel", [](RecordingRectItem &i, double v) { i.setContentSizePixel(QSizeF(1, v)); }},
        {"itemDPI", [](RecordingRectItem &i, double v) { i.setItemDPI(v, 203); }},
        {"itemScale", [](RecordingRectItem &i, double v) { i.setItemScale(2, v); }},
    };
    for (const Row &row : rows) {
        for (double bad : {kNaN, kInf, -kInf}) {
            // A fresh item for each value, so a bad one that did get in could not hide behind the
            // next.
            auto item = makeItem(203, 1.0);
            item->setItemPosMM(QPointF(2, 3));
            item->setItemSizeMM(QSizeF(4, 5));
            item->setContentPosMM(QPointF(1, 1));
            item->setContentSizeMM(QSizeF(2, 2));
            // Taken after the setup, which notifies as well. A refused value must leave no trace,
            // so not even a notification that repeats the old value is allowed.
            const int before = item->notifications();
            const QPointF pixelPos = item->pos();
            const QSizeF pixelSize = item->itemSizePixel;
            row.set(*item, bad);
            EXPECT_EQ(item->notifications(), before) << row.name << " " << bad;
            EXPECT_EQ(item->itemPosMM, QPointF(2, 3)) << row.name;
            EXPECT_EQ(item->itemSizeMM, QSizeF(4, 5)) << row.name;
            EXPECT_EQ(item->contentPosMM, QPointF(1, 1)) << row.name;
            EXPECT_EQ(item->contentSizeMM, QSizeF(2, 2)) << row.name;
            EXPECT_EQ(item->pos(), pixelPos) << row.name;
            EXPECT_EQ(item->itemSizePixel, pixelSize) << row.name;
            EXPECT_EQ(item->itemDPI.x, 203.0) << row.name;
            EXPECT_EQ(item->itemScale.y, 1.0) << row.name;
        }
    }
}

// At 0 dpi the way to pixels gives 0, but the way back would divide by 0. The millimetres
// therefore keep (5, 5), both when the pixels become 0 and when they are later set to (30, 30).
TEST(ItemGeometryMirror, ZeroResolutionLeavesMillimetresFromPixelsAlone)
{
    auto item = makeItem(0, 1.0);
    item->setItemPosMM(QPointF(5, 5));
    EXPECT_EQ(item->itemPosPixel, QPointF(0, 0)); // no guard: 0 dpi gives 0 pixels
    item->setItemPosPixel(QPointF(30, 30));
    EXPECT_EQ(item->itemPosMM, QPointF(5, 5));
}

TEST(ItemMinimumSize, SizesRespectTheEnabledMinimums)
{
    struct Row {
        bool dotsEnabled;
        QSizeF minDots;
        bool mmEnabled;
        QSizeF minMM;
        double dpi;
        QSizeF requested;
        QSizeF expected;
    };
    // The dot minimum compares whole dots after rounding, so 1.0 mm passes as 8 dots and keeps its
    // exact value instead of growing to 1.001 mm. In the last row the dots raise both sides to
    // 1.001 mm, then the millimetres raise the width to 1.5 and leave the height, which is above
    // 0.2 already.
    const Row rows[] = {
        {false, {1, 1}, false, {1, 1}, 203, {0, 0}, {0, 0}},
        {false, {1, 1}, true, {1, 1}, 203, {0, 0}, {1, 1}},
        {false, {1, 1}, true, {2, 3}, 203, {5, 1}, {5, 3}},
        // 0.5 mm is 3.99 dots (rounds to 4 < 8): 8 dots; 1.0 mm is 7.99 dots (rounds to 8): kept.
        {true, {8, 8}, false, {1, 1}, 203, {0.5, 1.0}, {8.0 / 203 * 25.4, 1.0}},
        // Without a resolution the dot minimum cannot apply.
        {true, {8, 8}, false, {1, 1}, 0, {0.5, 0.5}, {0.5, 0.5}},
        // Both: dots first, then millimetres.
        {true, {8, 8}, true, {1.5, 0.2}, 203, {0.5, 0.5}, {1.5, 8.0 / 203 * 25.4}},
    };
    for (const Row &row : rows) {
        auto item = makeItem(row.dpi);
        // Moves the size away from its initial (0, 0) while no minimum is on yet. A later request
        // for (0, 0) would otherwise be no change, and the minimum would not be tried.
        item->setItemSizeMM(QSizeF(5, 5));
        // The minimums are plain fields, so they are filled in before the size that is to obey
        // them.
        item->itemMinimumSizeDotsEnabled = row.dotsEnabled;
        item->itemMinimumSizeDots = row.minDots;
        item->itemMinimumSizeMMEnabled = row.mmEnabled;
        item->itemMinimumSizeMM = row.minMM;
        item->setItemSizeMM(row.requested);
        EXPECT_NEAR(item->itemSizeMM.width(), row.expected.width(), 1e-12) << row.requested.width();
        EXPECT_NEAR(item->itemSizeMM.height(), row.expected.height(), 1e-12) << row.requested.height();
    }
}

// The low hex digit picks the point across the item and the next one the point down it: 1 is the
// near edge, 2 the far edge and 4 the middle. That offset is turned with the item and taken from
// the anchor. For 0x22 at 90 degrees, (10, 5) turns into (-5, 10), which gives (40 + 5, 20 - 10) =
// (45, 10). A digit that is no code leaves its axis as it was.
TEST(ItemAlignToParent, AnchorPlacesTheRotatedReferencePoint)
{
    using Flag = DSContentBaseRectGraphicsItem::AlignToParentFlag;
    struct Row {
        int flag;
        double rotation;
        QPointF pos;
        QPointF expected;
    };
    const QPointF anchor(40, 20);
    const QSizeF size(10, 5);
    const Row rows[] = {
        {0x22, 0, {3, 3}, {30, 15}},    {0x11, 0, {3, 3}, {40, 20}},  {0x44, 0, {3, 3}, {35, 17.5}},
        {0x21, 0, {3, 3}, {40, 15}},    {0x02, 180, {3, 7}, {50, 7}}, // only horizontal: y stays; cos 180 = -1
        {0x02, 0, {3, 7}, {30, 7}},     {0x20, 0, {3, 7}, {3, 15}},   // only vertical
        {0x40, 180, {3, 7}, {3, 22.5}}, {0x22, 90, {3, 3}, {45, 10}}, // (u, v) = (10, 5) turned a quarter
        {0x00, 0, {3, 3}, {3, 3}},      {0x33, 0, {3, 3}, {3, 3}},    // 3 and 0x30 are no codes
        {0x23, 0, {3, 3}, {3, 15}},
    };
    for (const Row &row : rows) {
        // Works on the arguments alone, so the rows need no item and cannot affect one another.
        const QPointF got = DSContentBaseRectGraphicsItem::getItemFinalPosMMAlignedToParentPos(
            row.pos, size, row.rotation, anchor, Flag(row.flag));
        EXPECT_NEAR(got.x(), row.expected.x(), 1e-9) << std::hex << row.flag << " rot " << row.rotation;
        EXPECT_NEAR(got.y(), row.expected.y(), 1e-9) << std::hex << row.flag << " rot " << row.rotation;
    }
}

// The third hex digit picks what is held inside across the range and the fourth what is held down
// it: 1 the near edge, 2 the far edge, 4 the centre, 8 both edges. With 8 the near edge is put
// right first and the far edge last. A height of 12 at y -3 goes to 0 and then to -2, so that the
// bottom ends at 10.
TEST(ItemAlignToParent, RangeKeepsTheChosenEdgeInside)
{
    using Flag = DSContentBaseRectGraphicsItem::AlignToParentFlag;
    struct Row {
        int flag;
        QSizeF size;
        double rotation;
        QPointF pos;
        QPointF expected;
    };
    const QRectF range(0, 0, 20, 10);
    // In the row for 0x100 only the horizontal code is set, yet y is pulled from 12 to 10. An axis
    // without a code of its own is still bounded, by the item's origin.
    const Row rows[] = {
        {0x800, {25, 2}, 0, {3, 3}, {-5, 3}}, // wider than the range: right edge wins
        {0x800, {5, 2}, 0, {18, 3}, {15, 3}},
        {0x800, {5, 2}, 0, {-4, 3}, {0, 3}},
        {0x100, {5, 2}, 0, {-4, 12}, {0, 10}},  // left/top edges within the range
        {0x200, {5, 2}, 0, {30, 1}, {15, 1}},   // right edge at most at 20
        {0x200, {5, 2}, 180, {30, 1}, {25, 1}}, // turned: the right edge lies left of x
        {0x400, {6, 2}, 0, {-10, 1}, {-3, 1}},  // centre at least at 0
        {0x2000, {5, 2}, 0, {1, 30}, {1, 8}},
        {0x4000, {5, 4}, 0, {1, -9}, {1, -2}},
        {0x8000, {5, 12}, 0, {1, -3}, {1, -2}},
        {0x1000, {5, 2}, 0, {30, 4}, {20, 4}}, // a vertical code alone still bounds x
    };
    for (const Row &row : rows) {
        const QPointF got = DSContentBaseRectGraphicsItem::getItemFinalPosMMAlignedToParentRange(
            row.pos, row.size, row.rotation, range, Flag(row.flag));
        EXPECT_NEAR(got.x(), row.expected.x(), 1e-9) << std::hex << row.flag;
        EXPECT_NEAR(got.y(), row.expected.y(), 1e-9) << std::hex << row.flag;
    }
}

TEST(ItemAlignToParent, AnchoredItemSpringsBackAndKeepsItsEdgeWhileGrowing)
{
    auto item = makeItem();
    item->setItemSizeMM(QSizeF(10, 5));
    item->itemAlignToParentPosMM = QPointF(40, 20);
    item->itemAlignToParentFlag = 0x22;
    // The fields are assigned directly and move nothing, so the check is called once to put the
    // item in place: 40 - 10 and 20 - 5.
    item->checkItemAlignToParent();
    EXPECT_EQ(item->itemPosMM, QPointF(30, 15));

    // The setter aligns again before it returns, so the requested (1, 2) does not last. The pixels
    // must show the corrected place as well, not the requested one.
    item->setItemPosMM(QPointF(1, 2));
    EXPECT_EQ(item->itemPosMM, QPointF(30, 15));
    EXPECT_DOUBLE_EQ(item->pos().x(), px(30, 203, 1));

    // The bottom right corner stays on the anchor while the size grows, so the position gives way:
    // 40 - 12 = 28 and 20 - 6 = 14.
    item->setItemSizeMM(QSizeF(12, 6));
    EXPECT_EQ(item->itemPosMM, QPointF(28, 14));
}

TEST(ItemAlignToParent, RotationReappliesTheAlignment)
{
    auto item = makeItem();
    item->setItemSizeMM(QSizeF(10, 5));
    item->setItemPosMM(QPointF(3, 7));
    item->itemAlignToParentPosMM = QPointF(40, 20);
    item->itemAlignToParentFlag = 0x02;
    item->checkItemAlignToParent();
    EXPECT_EQ(item->itemPosMM, QPointF(30, 7));
    // Half a turn puts the right edge on the other side of the origin, so x goes from 40 - 10 to
    // 40 + 10. Sine and cosine leave a tiny error in x. y has no code and is not computed at all,
    // so it can be compared exactly.
    item->setRotation(180);
    EXPECT_NEAR(item->itemPosMM.x(), 50, 1e-9);
    EXPECT_EQ(item->itemPosMM.y(), 7);
}

TEST(ItemAlignToParent, RangeFlagsApplyAfterTheAnchor)
{
    auto item = makeItem();
    item->setItemSizeMM(QSizeF(10, 5));
    item->itemAlignToParentPosMM = QPointF(40, 20);
    item->itemAlignToParentRangeMM = QRectF(0, 0, 20, 10);
    // The anchor alone gives (30, 15), which puts the far corner at (40, 20), outside the range.
    // The range then pulls it in to (20, 10), and the position becomes (10, 5). In the other order
    // the anchor would have the last word and the item would end outside.
    item->itemAlignToParentFlag = 0x22 | 0x800 | 0x8000;
    item->checkItemAlignToParent();
    EXPECT_EQ(item->itemPosMM, QPointF(10, 5));
}

TEST(ContentLayout, FlagsPlaceTheContentInTheItem)
{
    struct Row {
        int flag;
        QSizeF content;
        QPointF requested;
        QPointF expected;
    };
    // The digits mean the same as for the anchor, now within an item of 30 x 10: 0x44 gives (30 -
    // 20) / 2 = 5 and (10 - 4) / 2 = 3. A digit is matched as a whole and not bit by bit, so 7
    // selects nothing although it contains 1, 2 and 4.
    const Row rows[] = {
        {0x44, {20, 4}, {1, 1}, {5, 3}},
        {0x22, {40, 4}, {1, 1}, {-10, 6}}, // not clipped: larger content, negative position
        {0x11, {20, 4}, {1, 1}, {0, 0}},
        {0x00, {20, 4}, {1, 1}, {1, 1}},
        {0x33, {20, 4}, {1, 1}, {1, 1}}, // neither group holds a code
        {0x41, {20, 4}, {1, 1}, {0, 3}},
        {0x04, {20, 4}, {1, 1}, {5, 1}},
        {0x60, {20, 4}, {1, 1}, {1, 1}},
        {0x07, {20, 4}, {1, 1}, {1, 1}},
    };
    for (const Row &row : rows) {
        auto item = makeItem();
        item->setItemSizeMM(QSizeF(30, 10));
        item->setContentSizeMM(row.content);
        item->contentLayoutToItemFlag = row.flag;
        // The flag is in place before this call, which applies the layout to the requested
        // position. An axis without a code keeps the 1 asked for.
        item->setContentPosMM(row.requested);
        EXPECT_EQ(item->contentPosMM, row.expected) << std::hex << row.flag;
        EXPECT_DOUBLE_EQ(item->contentPosPixel.x(), px(row.expected.x(), 203, 1)) << std::hex << row.flag;
    }
}

TEST(ContentLayout, LayoutFollowsDirectAssignmentAndItemResize)
{
    auto item = makeItem();
    item->setItemSizeMM(QSizeF(30, 10));
    item->setContentSizeMM(QSizeF(20, 4));
    item->setContentPosMM(QPointF(1, 1));
    // A direct assignment triggers nothing, so the content stays at (1, 1) until the check runs.
    // Whoever changes the flag has to call the check too.
    item->contentLayoutToItemFlag = 0x44;
    EXPECT_EQ(item->contentPosMM, QPointF(1, 1));
    item->checkContentLayoutToItem();
    EXPECT_EQ(item->contentPosMM, QPointF(5, 3));
    // Once the flag is set, a change of either size centres the content anew: (40 - 20) / 2 = 10
    // and (20 - 4) / 2 = 8 here, then 15 and 5 for the content of 10 x 10.
    item->setItemSizeMM(QSizeF(40, 20));
    EXPECT_EQ(item->contentPosMM, QPointF(10, 8));
    item->setContentSizeMM(QSizeF(10, 10));
    EXPECT_EQ(item->contentPosMM, QPointF(15, 5));
}

TEST(ContentLayout, SizeSlotsCopyBetweenItemAndContent)
{
    auto item = makeItem();
    item->setContentSizeMM(QSizeF(7, 3));
    item->setItemSizeMMSameAsContentSizeMM();
    EXPECT_EQ(item->itemSizeMM, QSizeF(7, 3));
    // A size different from the content's, so the copy the other way has something to change.
    item->setItemSizeMM(QSizeF(9, 9));
    item->setContentSizeMMSameAsItemSizeMM();
    EXPECT_EQ(item->contentSizeMM, QSizeF(9, 9));
}

TEST(ItemImage, SizesComeFromMillimetresAndResolutionOnly)
{
    struct Row {
        QSizeF size;
        double dpi;
        double scale;
        int w;
        int h;
    };
    // The cap has to be applied while the side is still a double: 1e300 mm has no counterpart as
    // an int. The short side is worked out by itself, 0.1 mm being 0.8 dots and so 1, and it is
    // not scaled down with the capped one.
    const Row rows[] = {
        {{10, 5}, 203, 1.0, 80, 40}, // 79.92 and 39.96 round to 80 and 40
        {{10, 5}, 203, 3.0, 80, 40}, // the zoom plays no part
        {{10, 5}, 0, 1.0, 0, 0},     // null image
        {{0, 5}, 203, 1.0, 0, 0},
        {{1e6, 0.1}, 203, 1.0, 16384, 1}, // capped side, computed without overflow
        {{1e300, 0.1}, 203, 1.0, 16384, 1},
    };
    for (const Row &row : rows) {
        auto item = makeItem(row.dpi, row.scale);
        item->setItemSizeMM(row.size);
        // The first call is virtual. The second names the base class and so runs its own version.
        // Both have to agree on size and format.
        for (const QImage &image : {item->itemToImage(), item->DSContentBaseRectGraphicsItem::itemToImage()}) {
            // A width of 0 in a row stands for a null image, which is also the answer when just
            // one side is 0.
            if (row.w == 0) {
                EXPECT_TRUE(image.isNull()) << row.size.width();
                continue;
            }
            ASSERT_FALSE(image.isNull()) << row.size.width();
            EXPECT_EQ(image.width(), row.w);
            EXPECT_EQ(image.height(), row.h);
            EXPECT_EQ(image.format(), QImage::Format_RGBA8888_Premultiplied);
        }
    }
}

TEST(ItemImage, BaseImagePaintsTheContentAtItsPosition)
{
    auto item = makeItem(25.4); // one dot per millimetre
    item->setItemSizeMM(QSizeF(6, 4));
    item->setContentPosMM(QPointF(2, 1));
    item->content = QImage(2, 2, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in its memory, so it is filled before use.
    item->content.fill(Qt::black);
    const QImage image = item->DSContentBaseRectGraphicsItem::itemToImage();
    ASSERT_EQ(image.size(), QSize(6, 4));
    // The content covers columns 2 and 3 and rows 1 and 2. The probes are its first and last
    // pixel, the next one diagonally outside and the far corner, so a shift by a single dot is
    // noticed. What is not covered stays transparent.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(3, 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(4, 3).alpha(), 0);
}
