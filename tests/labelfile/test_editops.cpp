// Page editing operations, as tables of millimetre cases.

#include "labelfiletestutil.h"

#include <gtest/gtest.h>

#include <QGraphicsRectItem>

#include <cmath>

namespace {

// Tolerance in millimetres for results that went through sines, divisions or sums of fractions.
constexpr double kEps = 1e-9;

// A rectangular item that claims another kind's type code: the page-wide operations decide by
// the code alone.
class TypedRectItem : public DSContentRectGraphicsItem
{
public:
    // Replaces the type code once the base class is constructed. The object remains a rectangle
    // item to dynamic_cast, so what differs between cases is the code alone. The page may be null,
    // which leaves the item without a parent.
    TypedRectItem(DSPageGraphicsItem *page, int type) : DSContentRectGraphicsItem(page) { itemType = type; }
};

// Sets the geometry and nothing more. Unlike addRect it gives no colour, does not enable updates
// and does not call updateItem, which is enough for tests that compare positions, sizes and
// angles.
DSContentRectGraphicsItem *place(DSContentRectGraphicsItem *item, DSPageGraphicsItem *page, QRectF r,
                                 double rotation = 0.0)
{
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setItemPosMM(r.topLeft());
    item->setItemSizeMM(r.size());
    item->setRotation(rotation);
    return item;
}

// A list of derived pointers does not convert to a list of base pointers, so the pointers are
// copied one by one. The items themselves stay where they are.
QList<QGraphicsItem *> asList(const QList<DSContentRectGraphicsItem *> &items)
{
    QList<QGraphicsItem *> out;
    for (auto *i : items)
        out.append(i);
    return out;
}

// The rectangle an item covers once turned, which is what aligning and distributing work with.
// rotation() is in degrees and the function wants radians, hence the factor pi / 180.
QRectF boundsOf(const DSContentRectGraphicsItem *item)
{
    return DSPageGraphicsItemUtils_CaculateBoundingRectByPosSizeAngle(
        item->itemPosMM.x(), item->itemPosMM.y(), item->itemSizeMM.width(), item->itemSizeMM.height(),
        item->rotation() * 0.017453292519943295);
}

void expectRectNear(const QRectF &a, const QRectF &b)
{
    EXPECT_NEAR(a.x(), b.x(), kEps);
    EXPECT_NEAR(a.y(), b.y(), kEps);
    EXPECT_NEAR(a.width(), b.width(), kEps);
    EXPECT_NEAR(a.height(), b.height(), kEps);
}

TEST(EditOps, BoundingRects)
{
    struct Case {
        double x, y, w, h, degrees;
        QRectF expected;
    };
    // Items turn clockwise about their position, the unturned top-left corner. At 90 degrees the
    // 10 x 4 item at (10, 10) reaches 4 mm to the left and 10 mm down, so its bounds start at (6,
    // 10). At 45 degrees a 2 x 2 square reaches the square root of 2 to either side and twice that
    // downwards.
    const Case cases[] = {
        {10, 10, 10, 4, 0, {10, 10, 10, 4}},
        {10, 10, 10, 4, 90, {6, 10, 4, 10}},
        {10, 10, 10, 4, 180, {0, 6, 10, 4}},
        {10, 10, 10, 4, 270, {10, 0, 4, 10}},
        {0, 0, 2, 2, 45, {-std::sqrt(2.0), 0, 2 * std::sqrt(2.0), 2 * std::sqrt(2.0)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.degrees);
        expectRectNear(DSPageGraphicsItemUtils_CaculateBoundingRectByPosSizeAngle(c.x, c.y, c.w, c.h,
                                                                                  c.degrees * 0.017453292519943295),
                       c.expected);
    }
    EXPECT_EQ(DSPageGraphicsItemUtils_GetItemsBoundingRect({}), QRectF(0, 0, 0, 0));
    auto page = makeDefaultPage();
    QGraphicsRectItem stranger;
    auto *a = addRect(page.get(), 2, 3, 4, 5);
    auto *b = addRect(page.get(), 10, 10, 10, 4, 90);
    // A list without any usable item gives the same zero rectangle as an empty one.
    EXPECT_EQ(DSPageGraphicsItemUtils_GetItemsBoundingRect({&stranger}), QRectF(0, 0, 0, 0));
    // The first item covers (2, 3) to (6, 8) and the turned one (6, 10) to (10, 20), so together
    // they span 8 x 17 mm from (2, 3). The null entry and the foreign item, which sits at the
    // origin, must not widen the result.
    expectRectNear(DSPageGraphicsItemUtils_GetItemsBoundingRect({nullptr, a, &stranger, b}), QRectF(2, 3, 8, 17));
}

TEST(EditOps, TurnTheLabelClockwise)
{
    struct Case {
        int type;
        QRectF before;
        double rotation;
        QPointF pos;
        QSizeF size;
        double rotationAfter;
    };
    // On the page 30 mm high a position (x, y) moves to (30 - y, x), so (5, 10) becomes (20, 5),
    // and the angle grows by 90. For the reshaped codes width and height swap and the new corner
    // is (30 - y - h, x): with y = 10 and h = 4 that is (16, 5).
    const Case cases[] = {
        {8, {5, 10, 20, 3}, 0, {20, 5}, {20, 3}, 90}, // text turns about its position point
        {3, {5, 10, 20, 8}, 90, {20, 5}, {20, 8}, 180},
        {1, {0, 0, 5, 5}, 270, {30, 0}, {5, 5}, 0},        // 270 + 90 ends at 0
        {12, {1, 2, 3, 4}, -90.5, {28, 1}, {3, 4}, 359.5}, // the fraction is kept, the result in [0, 360)
        {6, {5, 10, 10, 4}, 0, {16, 5}, {4, 10}, 0},       // rectangles are reshaped, not turned
        {7, {0, 0, 48, 30}, 0, {0, 0}, {30, 48}, 0},
        {14, {5, 10, 10, 4}, 0, {5, 10}, {10, 4}, 0}, // unknown codes stay
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        auto page = makeDefaultPage();
        auto *item = place(new TypedRectItem(page.get(), c.type), page.get(), c.before, c.rotation);
        // Not square and with one marked corner, so both the swap of the sides and the direction
        // show. A turn the other way would put the red pixel at the bottom left.
        QImage background(4, 2, QImage::Format_ARGB32);
        background.fill(Qt::white);
        background.setPixel(0, 0, qRgb(255, 0, 0));
        page->backgroundImage = background;

        DSPageGraphicsItemUtils_ClockwiseRotatePageItem(page.get());
        EXPECT_EQ(page->widthMM, 30.0);
        EXPECT_EQ(page->heightMM, 48.0);
        // The page item itself stays unturned; the turn consists of swapped page sides, moved
        // items and a turned background.
        EXPECT_EQ(page->rotation(), 0.0);
        EXPECT_EQ(page->backgroundImage.size(), QSize(2, 4));
        EXPECT_EQ(page->backgroundImage.pixel(1, 0), qRgb(255, 0, 0)); // top-left went to top-right
        EXPECT_NEAR(item->itemPosMM.x(), c.pos.x(), kEps);
        EXPECT_NEAR(item->itemPosMM.y(), c.pos.y(), kEps);
        EXPECT_EQ(item->itemSizeMM, c.size);
        EXPECT_EQ(item->rotation(), c.rotationAfter);
    }
}

TEST(EditOps, NudgeBySnappingStepsAndPrinterDots)
{
    struct Snap {
        double start;
        double step;
        double expected;
    };
    // The expected value is start plus step, rounded to a multiple of the step, with halves going
    // away from zero. So 5.3 + 1 = 6.3 gives 6, 5.5 + 1 = 6.5 gives 7, -0.5 - 1 = -1.5 gives -2,
    // and 1.2 + 0.5 = 1.7 gives 1.5 on the half-millimetre grid. A step of 0 has no grid and
    // leaves the position alone.
    const Snap snaps[] = {{6.0, 1.0, 7.0},  {5.3, 1.0, 6.0},    {5.0, 1.0, 6.0}, {5.5, 1.0, 7.0},
                          {5.3, -1.0, 4.0}, {-0.5, -1.0, -2.0}, {1.2, 0.5, 1.5}, {3.0, 0.0, 3.0}};
    for (const Snap &s : snaps) {
        SCOPED_TRACE(testing::Message() << s.start << " by " << s.step);
        auto page = makeDefaultPage();
        // The other coordinate is one more than the start, so it is often off the grid as well,
        // and a move that snapped both axes would be caught.
        auto *item = addRect(page.get(), s.start, s.start + 1.0, 1, 1);
        DSPageGraphicsItemUtils_MoveItemsXInMMUnit({item}, s.step);
        EXPECT_NEAR(item->itemPosMM.x(), s.expected, kEps);
        EXPECT_EQ(item->itemPosMM.y(), s.start + 1.0);
        // Starts afresh with the axes exchanged, so the vertical move meets the same start values
        // as the horizontal one did.
        item->setItemPosMM(QPointF(2.0, s.start));
        DSPageGraphicsItemUtils_MoveItemsYInMMUnit({item}, s.step);
        EXPECT_EQ(item->itemPosMM.x(), 2.0);
        EXPECT_NEAR(item->itemPosMM.y(), s.expected, kEps);
    }

    struct Dot {
        double dpi;
        double dx;
        double dy;
        QPointF expected;
    };
    // One dot is 25.4 / dpi millimetres, about 0.125 mm at 203 dpi. The moves are relative and do
    // not snap: -2 dots take 0.25 mm off the position. With a DPI of 0 a dot has no length, and
    // the expected position is the origin, not the old (1, 1).
    const Dot dots[] = {{203, 1, 0, {1.0 + 25.4 / 203.0, 1.0}},
                        {203, -2, 3, {1.0 - 2 * 25.4 / 203.0, 1.0 + 3 * 25.4 / 203.0}},
                        {300, 0, 1, {1.0, 1.0 + 25.4 / 300.0}},
                        {0, 1, 1, {0.0, 0.0}}};
    for (const Dot &d : dots) {
        SCOPED_TRACE(d.dpi);
        auto page = makeDefaultPage();
        auto *item = addRect(page.get(), 1.0, 1.0, 1, 1);
        // Changes the DPI of the item and not of the page, so the dot size has to come from the
        // item.
        item->setItemDPI(d.dpi, d.dpi);
        DSPageGraphicsItemUtils_MoveItemsInPrintDot({item}, d.dx, d.dy);
        EXPECT_NEAR(item->itemPosMM.x(), d.expected.x(), kEps);
        EXPECT_NEAR(item->itemPosMM.y(), d.expected.y(), kEps);
    }

    auto page = makeDefaultPage();
    auto *item = addRect(page.get(), 1.0, 1.0, 1, 1);
    QGraphicsRectItem stranger;
    // Moves by the plain distance without snapping, from (1, 1) to (3.5, 0.5), and passes over the
    // foreign and the null entry.
    DSPageGraphicsItemUtils_MoveItemsInMM({&stranger, item, nullptr}, 2.5, -0.5);
    EXPECT_EQ(item->itemPosMM, QPointF(3.5, 0.5));
}

// The rectangles and expected bounds share the index of the item. Rotations may be shorter than
// the list, and missing ones count as 0. The Distribute test uses the same struct with its own
// flags in alignment and does not read rotations.
struct AlignCase {
    const char *name;
    int alignment;
    QList<QRectF> rects; // x, y, w, h of the items in list order
    QList<double> rotations;
    QList<QRectF> expectedBounds;
};

TEST(EditOps, AlignAutomatically)
{
    // An edge alignment follows the item lying furthest out on that side, and a centre alignment
    // follows the widest or tallest one; that reference stays put. In the first case the right
    // edges are 20, 35 and 35, so the first item moves to 35 - 10 = 25. In the centre case the
    // widest item has its centre at 10, which puts the 4 mm item at 8.
    const AlignCase cases[] = {
        {"right: reference is the first of the rightmost",
         Qt::AlignRight,
         {{10, 0, 10, 2}, {25, 5, 10, 2}, {30, 10, 5, 2}},
         {},
         {{25, 0, 10, 2}, {25, 5, 10, 2}, {30, 10, 5, 2}}},
        {"left",
         Qt::AlignLeft,
         {{10, 0, 10, 2}, {4, 5, 3, 2}, {30, 10, 5, 2}},
         {},
         {{4, 0, 10, 2}, {4, 5, 3, 2}, {4, 10, 5, 2}}},
        {"horizontal centre of the widest",
         Qt::AlignHCenter,
         {{10, 0, 10, 2}, {0, 5, 20, 2}, {30, 10, 4, 2}},
         {},
         {{5, 0, 10, 2}, {0, 5, 20, 2}, {8, 10, 4, 2}}},
        {"top",
         Qt::AlignTop,
         {{0, 10, 1, 1}, {5, 3, 1, 1}, {9, 3, 1, 4}},
         {},
         {{0, 3, 1, 1}, {5, 3, 1, 1}, {9, 3, 1, 4}}},
        {"bottom",
         Qt::AlignBottom,
         {{0, 10, 1, 1}, {5, 3, 1, 1}, {9, 3, 1, 12}},
         {},
         {{0, 14, 1, 1}, {5, 14, 1, 1}, {9, 3, 1, 12}}},
        {"vertical centre of the tallest",
         Qt::AlignVCenter,
         {{0, 0, 1, 2}, {5, 10, 1, 6}, {9, 0, 1, 1}},
         {},
         {{0, 12, 1, 2}, {5, 10, 1, 6}, {9, 12.5, 1, 1}}},
        {"both axes",
         Qt::AlignRight | Qt::AlignBottom,
         {{0, 0, 2, 2}, {10, 10, 2, 2}},
         {},
         {{10, 10, 2, 2}, {10, 10, 2, 2}}},
        {"rotated items align by their turned bounds",
         Qt::AlignLeft,
         {{10, 0, 10, 4}, {20, 10, 3, 3}},
         {90, 0},
         {{6, 0, 4, 10}, {6, 10, 3, 3}}},
        {"mixed flags leave that axis alone",
         Qt::AlignLeft | Qt::AlignRight,
         {{10, 0, 1, 1}, {4, 5, 1, 1}},
         {},
         {{10, 0, 1, 1}, {4, 5, 1, 1}}},
    };
    for (const AlignCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto page = makeDefaultPage();
        QList<DSContentRectGraphicsItem *> items;
        for (int i = 0; i < c.rects.size(); ++i)
            items.append(addRect(page.get(), c.rects[i].x(), c.rects[i].y(), c.rects[i].width(), c.rects[i].height(),
                                 i < c.rotations.size() ? c.rotations[i] : 0.0));
        DSPageGraphicsItemUtils_AlignItemsAuto(asList(items), Qt::Alignment(c.alignment));
        // Compares the turned bounds instead of positions: the item turned by 90 degrees has its
        // position at x = 10 but its left edge at 6.
        for (int i = 0; i < items.size(); ++i)
            expectRectNear(boundsOf(items[i]), c.expectedBounds[i]);
    }

    // Nothing happens when the first entry is not rectangular, or to a reference that is not.
    auto page = makeDefaultPage();
    QGraphicsRectItem stranger;
    auto *a = addRect(page.get(), 10, 0, 1, 1);
    auto *b = addRect(page.get(), 2, 0, 1, 1);
    DSPageGraphicsItemUtils_AlignItemsAuto({&stranger, a, b}, Qt::AlignLeft);
    DSPageGraphicsItemUtils_AlignItemsToItem({a, b}, &stranger, Qt::AlignLeft);
    // One check serves both calls. Had the first one aligned, a would be at 2 with b, and had the
    // second one, it would have left 10 for the foreign item.
    EXPECT_EQ(a->itemPosMM.x(), 10.0);
    // The foreign item may be in the list as long as the reference is rectangular. Both rectangles
    // are 1 x 1, so sharing the right and bottom edges puts a exactly on b.
    DSPageGraphicsItemUtils_AlignItemsToItem({a, &stranger}, b, Qt::AlignRight | Qt::AlignBottom);
    EXPECT_EQ(a->itemPosMM, QPointF(2, 0));
}

TEST(EditOps, Distribute)
{
    // The outermost items stay and those between them move, in order of position and not of the
    // list. For equal gaps the span 0 to 40 less 26 mm of items leaves 14, or 7 for each gap, so
    // the middle item starts at 17. For equal right steps the edges 2 and 44 put the middle edge
    // at 23, and that 1 mm item starts at 22. Overlaps are spread by the same sum: 40 - 30 leaves
    // gaps of 5.
    const AlignCase cases[] = {
        {"equal horizontal gaps, any order",
         DistributeHSpacing,
         {{30, 0, 10, 1}, {14, 5, 6, 1}, {0, 9, 10, 1}},
         {},
         {{30, 0, 10, 1}, {17, 5, 6, 1}, {0, 9, 10, 1}}},
        {"equal left steps",
         DistributeLeft,
         {{0, 0, 1, 1}, {5, 0, 1, 1}, {40, 0, 1, 1}},
         {},
         {{0, 0, 1, 1}, {20, 0, 1, 1}, {40, 0, 1, 1}}},
        {"equal right steps",
         DistributeRight,
         {{0, 0, 2, 1}, {5, 0, 1, 1}, {40, 0, 4, 1}},
         {},
         {{0, 0, 2, 1}, {22, 0, 1, 1}, {40, 0, 4, 1}}},
        {"equal centre steps",
         DistributeHCenter,
         {{0, 0, 2, 1}, {3, 0, 2, 1}, {9, 0, 2, 1}, {20, 0, 2, 1}},
         {},
         {{0, 0, 2, 1}, {20.0 / 3.0, 0, 2, 1}, {40.0 / 3.0, 0, 2, 1}, {20, 0, 2, 1}}},
        {"equal vertical gaps",
         DistributeVSpacing,
         {{0, 0, 1, 10}, {0, 30, 1, 10}, {0, 14, 1, 6}},
         {},
         {{0, 0, 1, 10}, {0, 30, 1, 10}, {0, 17, 1, 6}}},
        {"equal top steps",
         DistributeTop,
         {{0, 40, 1, 1}, {0, 0, 1, 1}, {0, 5, 1, 1}},
         {},
         {{0, 40, 1, 1}, {0, 0, 1, 1}, {0, 20, 1, 1}}},
        {"equal bottom steps",
         DistributeBottom,
         {{0, 0, 1, 2}, {0, 5, 1, 1}, {0, 40, 1, 4}},
         {},
         {{0, 0, 1, 2}, {0, 22, 1, 1}, {0, 40, 1, 4}}},
        {"equal vertical centre steps",
         DistributeVCenter,
         {{0, 0, 1, 2}, {0, 1, 1, 2}, {0, 10, 1, 2}},
         {},
         {{0, 0, 1, 2}, {0, 5, 1, 2}, {0, 10, 1, 2}}},
        {"both axes",
         DistributeLeft | DistributeTop,
         {{0, 0, 1, 1}, {5, 5, 1, 1}, {40, 40, 1, 1}},
         {},
         {{0, 0, 1, 1}, {20, 20, 1, 1}, {40, 40, 1, 1}}},
        {"overlapping neighbours",
         DistributeHSpacing,
         {{0, 0, 10, 1}, {5, 0, 10, 1}, {30, 0, 10, 1}},
         {},
         {{0, 0, 10, 1}, {15, 0, 10, 1}, {30, 0, 10, 1}}},
        {"two items change nothing", DistributeLeft, {{0, 0, 1, 1}, {5, 0, 1, 1}}, {}, {{0, 0, 1, 1}, {5, 0, 1, 1}}},
        {"an unknown mode changes nothing",
         DistributeLeft | DistributeRight,
         {{0, 0, 1, 1}, {5, 0, 1, 1}, {40, 0, 1, 1}},
         {},
         {{0, 0, 1, 1}, {5, 0, 1, 1}, {40, 0, 1, 1}}},
    };
    for (const AlignCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto page = makeDefaultPage();
        QList<DSContentRectGraphicsItem *> items;
        for (const QRectF &r : c.rects)
            items.append(addRect(page.get(), r.x(), r.y(), r.width(), r.height()));
        QGraphicsRectItem stranger;
        QList<QGraphicsItem *> list = asList(items);
        // The foreign item must neither move nor count. In the case with two items it makes the
        // list three entries long, and still nothing may change.
        list.insert(1, &stranger);
        // The cast lets a combination of flags through as one mode. Left with Top works on both
        // axes, while Left with Right names no known mode.
        DSPageGraphicsItemUtils_DistributeItemsAuto(list, DistributeFlag(c.alignment));
        for (int i = 0; i < items.size(); ++i)
            expectRectNear(boundsOf(items[i]), c.expectedBounds[i]);
    }
}

TEST(EditOps, LayOutOnThePage)
{
    struct Case {
        int alignment;
        // The first item forms the top-left corner of the group, so its position is that of the
        // whole group. Right and bottom give 48 - 10 = 38 and 30 - 5 = 25, and centring gives 19
        // and 12.5. An axis without a flag, or with two that contradict each other, keeps its
        // value.
        QPointF expectedFirst;
    };
    // Two items with bounds (2, 3)-(12, 8): 10 x 5 mm on a 48 x 30 mm page.
    const Case cases[] = {
        {Qt::AlignLeft | Qt::AlignTop, {0, 0}},
        {Qt::AlignRight | Qt::AlignBottom, {38, 25}},
        {Qt::AlignHCenter | Qt::AlignVCenter, {19, 12.5}},
        {Qt::AlignHCenter, {19, 3}},
        {Qt::AlignVCenter | Qt::AlignLeft | Qt::AlignRight, {2, 12.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alignment);
        auto page = makeDefaultPage();
        auto *a = addRect(page.get(), 2, 3, 4, 2);
        auto *b = addRect(page.get(), 8, 6, 4, 2);
        DSPageGraphicsItemUtils_LayoutPageChildItems(page.get(), {a, b}, Qt::Alignment(c.alignment));
        EXPECT_NEAR(a->itemPosMM.x(), c.expectedFirst.x(), kEps);
        EXPECT_NEAR(a->itemPosMM.y(), c.expectedFirst.y(), kEps);
        // The second item must keep its offset of (6, 3) to the first, which shows that the group
        // moves as one block and items are not aligned singly.
        EXPECT_NEAR(b->itemPosMM.x() - a->itemPosMM.x(), 6.0, kEps);
        EXPECT_NEAR(b->itemPosMM.y() - a->itemPosMM.y(), 3.0, kEps);
    }
}

TEST(EditOps, DuplicateMakesNewIdentitiesThreeMillimetresOn)
{
    auto page = makeDefaultPage();
    auto *a = addRect(page.get(), 2, 3, 4, 5, 30);
    a->itemName = QStringLiteral("Rect01");
    a->itemVersion = QStringLiteral("7");
    a->itemProperties.insert(QStringLiteral("k"), QStringLiteral("v"));
    a->setRectColor(QColor(10, 20, 30));
    // Centres the 2 x 1 mm content in the 4 x 5 mm item, which puts it at ((4 - 2) / 2, (5 - 1) /
    // 2) = (1, 2). The copy is checked for that position below.
    a->contentLayoutToItemFlag = 0x44;
    a->setContentSizeMM(QSizeF(2, 1));
    a->checkContentLayoutToItem();
    // Set to something other than 0, because the copy is expected to drop it.
    a->itemAlignToParentFlag = 0x11;
    QGraphicsRectItem stranger;
    // Type codes for which no copy is made. Together with the foreign item they leave one copy out
    // of four entries. Both have no parent, so they do not belong to the page.
    TypedRectItem abstractText(nullptr, 2);
    TypedRectItem unknown(nullptr, 14);

    const QList<QGraphicsItem *> copies =
        DSPageGraphicsItemUtils_CopyPageChildItemsAndMove3MM(page.get(), {&stranger, a, &abstractText, &unknown});
    ASSERT_EQ(copies.size(), 1);
    auto *copy = dynamic_cast<DSContentRectGraphicsItem *>(copies[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parentItem(), page.get());
    EXPECT_NE(copy->itemUUID, a->itemUUID);
    // A UUID in text form has 36 characters with its hyphens, plus two braces.
    EXPECT_EQ(copy->itemUUID.size(), 38);
    EXPECT_EQ(copy->itemName, a->itemName);
    EXPECT_EQ(copy->itemVersion, a->itemVersion);
    EXPECT_EQ(copy->itemProperties, a->itemProperties);
    // Three millimetres further on both axes, from (2, 3) to (5, 6).
    EXPECT_EQ(copy->itemPosMM, QPointF(5, 6));
    EXPECT_EQ(copy->itemSizeMM, QSizeF(4, 5));
    EXPECT_EQ(copy->rotation(), 30.0);
    EXPECT_EQ(copy->contentPosMM, QPointF(1, 2));
    EXPECT_EQ(copy->rectColor, QColor(10, 20, 30));
    EXPECT_EQ(copy->itemAlignToParentFlag, 0);
    EXPECT_TRUE(copy->itemUpdateEnabled);
    EXPECT_FALSE(copy->isSelected());
}

TEST(EditOps, CopyALabelIntoARectangleOfAnother)
{
    struct Case {
        const char *name;
        QSizeF source;
        QRectF target;
        // Where the first copied item should land. The size of the source page decides for each
        // axis on its own: if it fits the target, the item keeps its offset, 100 + 2 and 50 + 3.
        // If not, the 10 x 5 mm group is centred: (30 - 10) / 2 = 10 across or (20 - 5) / 2 = 7.5
        // down. A group larger than the rectangle starts at its edge instead of at a negative
        // offset.
        QPointF expectedFirst;
    };
    // The source's items have bounds (2, 3)-(12, 8): 10 x 5 mm.
    const Case cases[] = {
        {"fits: own layout from the corner", {20, 10}, {100, 50, 30, 20}, {102, 53}},
        {"too wide: centred across", {40, 10}, {100, 50, 30, 20}, {110, 53}},
        {"too tall: centred down", {20, 40}, {100, 50, 30, 20}, {102, 57.5}},
        {"items wider than the rectangle: at its edge", {40, 40}, {100, 50, 8, 4}, {100, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto source = makeDefaultPage();
        source->widthMM = c.source.width();
        source->heightMM = c.source.height();
        addRect(source.get(), 2, 3, 4, 2);
        addRect(source.get(), 8, 6, 4, 2);
        auto target = makeDefaultPage();
        // Resolution and zoom differ from the source page, so the checks below show that the
        // copies take both from the target. The millimetre positions do not depend on either.
        target->setPageDPI(300, 300);
        target->setPageScale(2.0);
        const QList<QGraphicsItem *> copies =
            DSPageGraphicsItemUtils_CopyPageToRect(source.get(), target.get(), c.target);
        // Fatal, because the first copy is read next.
        ASSERT_EQ(copies.size(), 2);
        auto *first = dynamic_cast<DSContentRectGraphicsItem *>(copies[0]);
        EXPECT_NEAR(first->itemPosMM.x(), c.expectedFirst.x(), kEps);
        EXPECT_NEAR(first->itemPosMM.y(), c.expectedFirst.y(), kEps);
        EXPECT_EQ(first->itemDPI.x, 300.0);
        EXPECT_EQ(first->itemScale.x, 2.0);
        EXPECT_EQ(first->parentItem(), target.get());
    }
}

} // namespace
