// Handle drags sent through the scene: resize with the opposite edge held, minimum sizes,
// rotation, item and content moves, content resize codes, release signals and the selection
// made by pressing a handle.

#include "scenemouse.h"
#include "testitems.h"

#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/mathutils.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// A fixed resolution in place of the real screen's, so the results do not vary with the machine
// that runs the test. SetUp hands it over as a plain function pointer held by the class, not by
// one item, which is why TearDown must reset it.
double testScreenDpi()
{
    return 96;
}

class ItemDrag : public ::testing::Test
{
protected:
    void SetUp() override { DSContentRectGraphicsItem::setScreenDpiSource(&testScreenDpi); }
    // Takes only top-level items out of the scene, as removeItem brings the children along with
    // their parent. Removing an item passes its ownership back to the caller, here the unique
    // pointers in items. The loop runs over a copy of the scene's list, so removing while looping
    // does no harm.
    void TearDown() override
    {
        for (QGraphicsItem *item : scene.items()) {
            if (!item->parentItem())
                scene.removeItem(item);
        }
        DSContentRectGraphicsItem::setScreenDpiSource(nullptr);
    }

    // An item of w x h scene pixels at scene position pos (25.4 dpi, zoom 1: 1 mm = 1 px), in
    // the scene, selected, with only the handle `only` switched on (-1: all on).
    RecordingRectItem *addItem(QPointF posPx, double w, double h, int only = -1, bool select = true)
    {
        // The vector owns the item and the raw pointer is only borrowed. It stays valid when later
        // calls make the vector grow, since the item itself lives on the heap and does not move.
        items.push_back(std::make_unique<RecordingRectItem>());
        RecordingRectItem *item = items.back().get();
        // Zoom and resolution come before the geometry, so the millimetres set next are mirrored
        // at 1 px each: mm / 25.4 * 25.4 * 1.
        item->setItemScale(1, 1);
        item->setItemDPI(25.4, 25.4);
        item->setItemPosMM(posPx);
        item->setItemSizeMM(QSizeF(w, h));
        // With one handle left on, no neighbour on a small item can take the press meant for it.
        // The index is the handle's id: 0 rotates, 1 to 8 resize the item, 9 moves it, 10 to 17
        // resize the content and 18 moves the content.
        if (only >= 0) {
            bool on[ControllerPointCount];
            for (int i = 0; i < ControllerPointCount; ++i)
                on[i] = i == only;
            item->setItemRotateControllerVisible(on[0]);
            item->setItemResizeControllerVisible(on[1], on[2], on[3], on[4], on[5], on[6], on[7], on[8]);
            item->setItemMoveControllerVisible(on[9]);
            item->setContentResizeControllerVisible(on[10], on[11], on[12], on[13], on[14], on[15], on[16], on[17]);
            item->setContentMoveControllerVisible(on[18]);
        }
        scene.addItem(item);
        // Selected only after it is in the scene: entering a scene hides the frame, so a selection
        // made earlier would leave no handle to press.
        item->setSelected(select);
        return item;
    }

    // Gives the scene point in the middle of a handle. ensureControl has to run before
    // controllerPoints is indexed, and mapToScene brings in the item's position and rotation, so
    // the point also fits a turned item or a child item.
    static QPointF handleCentre(RecordingRectItem *item, int id)
    {
        item->ensureControl();
        const DSContentControllerPointGraphicsItem *p = item->controllerPoints[id];
        return p->mapToScene(QPointF(p->width / 2, p->height / 2));
    }

    // Drags handle id of item by a scene step, in `steps` moves.
    void dragHandle(RecordingRectItem *item, int id, QPointF step, int steps = 1,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Taken once, before the press. The handle travels with the edge it drags, so asking for
        // its centre again during the drag would add the distance already covered to the next
        // move.
        const QPointF from = handleCentre(item, id);
        mouse.press(from, Qt::LeftButton, modifiers);
        // The moves lie at equal fractions of the whole step: (30, 10) in 3 steps gives offsets
        // (10, 3.33), (20, 6.67) and (30, 10). With steps 0 the loop sends nothing, and what
        // remains is a plain click.
        for (int i = 1; i <= steps; ++i)
            mouse.move(from + step * (double(i) / steps), Qt::LeftButton, modifiers);
        mouse.release(from + step, Qt::LeftButton, modifiers);
    }

    // The order of these members matters. mouse keeps the address of scene, so scene must be built
    // first. Destruction runs backwards, so items goes before scene, and an item destroyed while
    // in a scene takes itself out of it, which leaves nothing for the scene to delete a second
    // time.
    QGraphicsScene scene;
    SceneMouse mouse{&scene};
    std::vector<std::unique_ptr<RecordingRectItem>> items;
};

// Compares within 1e-6, as positions pass through divisions and rotations that do not come back
// bit for bit.
void expectNear(QPointF got, QPointF expected, const char *what)
{
    EXPECT_NEAR(got.x(), expected.x(), 1e-6) << what;
    EXPECT_NEAR(got.y(), expected.y(), 1e-6) << what;
}

} // namespace

// A handle moves just the edges it sits on, and the position changes only when the left or top
// edge does. Handle 6, bottom left, dragged by (10, 10) moves x from 200 to 210, cuts the width
// from 100 to 90 and raises the height from 40 to 50, while y stays at 200.
TEST_F(ItemDrag, ResizeHandlesHoldTheOppositeEdges)
{
    struct Row {
        int id;
        QPointF step;
        QPointF pos;
        QSizeF size;
    };
    // 100 x 40 item at (200, 200).
    const Row rows[] = {
        {1, {30, 10}, {230, 210}, {70, 30}},
        {1, {150, 0}, {299, 200}, {1, 40}}, // past the right edge: the 1-pixel minimum, right edge held
        {2, {7, -10}, {200, 190}, {100, 50}},
        {3, {-20, 15}, {200, 215}, {80, 25}},
        {4, {-5, 3}, {195, 200}, {105, 40}},
        {5, {12, 99}, {200, 200}, {112, 40}},
        {6, {10, 10}, {210, 200}, {90, 50}},
        {7, {3, -60}, {200, 200}, {100, 1}}, // past the top edge
        {8, {-30, -10}, {200, 200}, {70, 30}},
    };
    // Each row gets a fresh item, taken out of the scene at the end. A leftover item at the same
    // place could otherwise lie in the way of the next press.
    for (const Row &row : rows) {
        RecordingRectItem *item = addItem(QPointF(200, 200), 100, 40, row.id);
        // Three moves show that the result depends on the whole distance and not on the number of
        // events. In the row of step (150, 0) the left edge reaches 250, then 300, then 350
        // against a right edge at 300. Both later moves must give width 1 at x 299 without pushing
        // the right edge along.
        dragHandle(item, row.id, row.step, 3);
        expectNear(item->pos(), row.pos, "pos");
        EXPECT_NEAR(item->itemSizePixel.width(), row.size.width(), 1e-6) << "handle " << row.id;
        EXPECT_NEAR(item->itemSizePixel.height(), row.size.height(), 1e-6) << "handle " << row.id;
        // The millimetres follow through the mirror.
        EXPECT_NEAR(item->itemSizeMM.width(), row.size.width(), 1e-6) << "handle " << row.id;
        EXPECT_NEAR(item->itemPosMM.x(), row.pos.x(), 1e-6) << "handle " << row.id;
        // last() may not be called on an empty list, so this has to stop the test first.
        ASSERT_FALSE(item->itemControllerCodes.isEmpty());
        EXPECT_EQ(item->itemControllerCodes.last(), row.id);
        scene.removeItem(item);
    }
}

// Three lower bounds on a drag, each overshot on purpose: the size of the content, a minimum in
// millimetres and a minimum in printer dots.
TEST_F(ItemDrag, ResizeNeverGoesBelowContentOrMinimumSize)
{
    RecordingRectItem *item = addItem(QPointF(0, 0), 100, 40, ControllerItemRight);
    // The drag asks for 100 - 60 = 40 pixels, but the content is 80 wide, so the item stops at 80.
    item->setContentSizeMM(QSizeF(80, 10));
    dragHandle(item, ControllerItemRight, QPointF(-60, 0));
    EXPECT_NEAR(item->itemSizePixel.width(), 80, 1e-9);

    // 5 mm at 203 dpi and zoom 1.0 is 39.96... pixels.
    items.push_back(std::make_unique<RecordingRectItem>());
    // Built by hand because addItem fixes the resolution at 25.4 dpi, where millimetres and pixels
    // could be mixed up unnoticed.
    RecordingRectItem *mm = items.back().get();
    mm->setItemScale(1, 1);
    mm->setItemDPI(203, 203);
    mm->setItemSizeMM(QSizeF(10, 10));
    mm->itemMinimumSizeMMEnabled = true;
    mm->itemMinimumSizeMM = QSizeF(5, 5);
    mm->setItemResizeControllerVisible(false, false, false, false, true, false, false, false);
    mm->setItemMoveControllerVisible(false);
    mm->setContentResizeControllerVisible(false, false, false, false, false, false, false, false);
    mm->setContentMoveControllerVisible(false);
    scene.addItem(mm);
    mm->setSelected(true);
    // 10 mm are 79.92 pixels here, so the drag asks for about 9.92. The result must be the exact
    // 39.96 and not a rounded 40, or the millimetres read back would no longer be 5.
    dragHandle(mm, ControllerItemRight, QPointF(-70, 0));
    EXPECT_NEAR(mm->itemSizePixel.width(), 5 / 25.4 * 203, 1e-9);
    EXPECT_NEAR(mm->itemSizeMM.width(), 5, 1e-9);

    // Dot minimum at zoom 2: 8 dots are 16 pixels.
    RecordingRectItem *dots = addItem(QPointF(0, 100), 100, 40, ControllerItemBottom);
    // Zoom 2 turns the 40 pixel height into 80. Dots are counted before the zoom, so the minimum
    // in pixels is dots times zoom.
    dots->setItemScale(2, 2);
    dots->itemMinimumSizeDotsEnabled = true;
    dots->itemMinimumSizeDots = QSizeF(8, 8);
    dragHandle(dots, ControllerItemBottom, QPointF(0, -500));
    EXPECT_NEAR(dots->itemSizePixel.height(), 16, 1e-9);
}

TEST_F(ItemDrag, ResizeWorksAlongTheRotatedItemsAxes)
{
    RecordingRectItem *item = addItem(QPointF(200, 200), 100, 40, ControllerItemRight);
    item->setRotation(90); // the item's x axis points down the scene
    // Turned by 90 degrees, a scene step of (0, 20) is (20, 0) along the item, so the width grows
    // from 100 to 120. The left edge does not move, and neither does the origin.
    dragHandle(item, ControllerItemRight, QPointF(0, 20));
    EXPECT_NEAR(item->itemSizePixel.width(), 120, 1e-9);
    expectNear(item->pos(), QPointF(200, 200), "right handle keeps the origin");

    RecordingRectItem *corner = addItem(QPointF(400, 200), 100, 40, ControllerItemTopLeft);
    corner->setRotation(90);
    // Noted before the drag, while the far corner is still local (100, 40). Afterwards the same
    // corner is local (70, 30), and it must map to this same scene point, (360, 300). That works
    // only if the position shifts along the turned axes, here from (400, 200) to (390, 230).
    const QPointF farCorner = corner->mapToScene(QPointF(100, 40));
    dragHandle(corner, ControllerItemTopLeft, QPointF(-10, 30)); // (+30, +10) along the item
    EXPECT_NEAR(corner->itemSizePixel.width(), 70, 1e-9);
    EXPECT_NEAR(corner->itemSizePixel.height(), 30, 1e-9);
    expectNear(corner->mapToScene(QPointF(70, 30)), farCorner, "opposite corner held");
}

TEST_F(ItemDrag, RotationFollowsThePointerAcrossMinus180)
{
    struct Row {
        double start;
        double turn;
        double expected;
    };
    // The sum of start and turn is brought into the range above -180 up to and including 180: 170
    // + 20 = 190 becomes -170, -170 - 20 = -190 becomes 170, and 90 + 90 stays 180 rather than
    // turning into -180.
    const Row rows[] = {{170, 20, -170}, {0, 30, 30}, {0, -45, -45}, {-170, -20, 170}, {90, 90, 180}};
    for (const Row &row : rows) {
        RecordingRectItem *item = addItem(QPointF(300, 300), 100, 40, ControllerRotate);
        item->setRotation(row.start);
        // The pivot is the item's own (0, 0), its top left corner and not its centre. The pointer
        // is moved on a circle round it, so the turn of the pointer is exactly the turn expected
        // of the item.
        const QPointF origin = item->mapToScene(QPointF(0, 0));
        const QPointF from = handleCentre(item, ControllerRotate);
        const QPointF to = moveAngle(origin, from, row.turn * kPi / 180);
        mouse.press(from);
        mouse.move(to);
        mouse.release(to);
        EXPECT_NEAR(item->rotation(), row.expected, 1e-6) << row.start << " + " << row.turn;
        scene.removeItem(item);
    }
}

// With no width there is no usable angle to measure from. The exact comparison with 0.0 also rules
// out NaN, which equals nothing.
TEST_F(ItemDrag, RotationOfAZeroWidthItemIsZero)
{
    RecordingRectItem *item = addItem(QPointF(300, 300), 0, 40, ControllerRotate);
    const QPointF from = handleCentre(item, ControllerRotate);
    mouse.press(from);
    mouse.move(from + QPointF(40, 10));
    mouse.release(from + QPointF(40, 10));
    EXPECT_EQ(item->rotation(), 0.0);
}

TEST_F(ItemDrag, MoveHandlesMoveItemAndContent)
{
    RecordingRectItem *item = addItem(QPointF(100, 100), 100, 40, ControllerItemMove);
    // Four moves add up to one shift of (15, -5). The handle moves along with the item, so a step
    // counted against the handle's new place would give a different sum.
    dragHandle(item, ControllerItemMove, QPointF(15, -5), 4);
    expectNear(item->pos(), QPointF(115, 95), "item moved");
    expectNear(item->itemPosMM, QPointF(115, 95), "millimetres follow");

    RecordingRectItem *content = addItem(QPointF(300, 100), 100, 40, ControllerContentMove);
    content->setContentPosMM(QPointF(10, 5));
    content->setContentSizeMM(QSizeF(30, 20));
    // The content's position is relative to the item: (10, 5) + (7, 3) = (17, 8), wherever the
    // item lies in the scene.
    dragHandle(content, ControllerContentMove, QPointF(7, 3), 2);
    expectNear(content->contentPosPixel, QPointF(17, 8), "content moved");
    expectNear(content->contentPosMM, QPointF(17, 8), "content millimetres");

    // The layout flags pull the content back at once.
    content->contentLayoutToItemFlag = 0x11;
    content->checkContentLayoutToItem();
    dragHandle(content, ControllerContentMove, QPointF(7, 3));
    expectNear(content->contentPosMM, QPointF(0, 0), "laid out");
}

// Content follows the same edge rules as the item with two differences: it may shrink to 0 instead
// of 1 pixel, and it may grow past the item. The code reported is the handle id less 9, so handle
// 10 reports 1 just as the item's top left handle does.
TEST_F(ItemDrag, ContentHandlesResizeTheContentAndPassTheItemHandleCode)
{
    struct Row {
        int id;
        QPointF step;
        QRectF expected;
        int code;
    };
    // Content (10, 5, 30, 20) inside a 100 x 40 item.
    const Row rows[] = {
        {10, {4, 2}, {14, 7, 26, 18}, 1},
        {11, {4, 2}, {10, 7, 30, 18}, 2},
        {12, {4, 2}, {10, 7, 34, 18}, 3},
        {13, {40, 0}, {40, 5, 0, 20}, 4}, // left past right: x at the right edge, width 0
        {14, {-50, 0}, {10, 5, 0, 20}, 5},
        {15, {-3, 4}, {7, 5, 33, 24}, 6},
        {16, {0, -40}, {10, 5, 30, 0}, 7},  // bottom past top: height 0 at the top edge
        {17, {60, 60}, {10, 5, 90, 80}, 8}, // may reach beyond the item
    };
    for (const Row &row : rows) {
        RecordingRectItem *item = addItem(QPointF(100, 100), 100, 40, row.id);
        item->setContentPosMM(QPointF(10, 5));
        item->setContentSizeMM(QSizeF(30, 20));
        // In two moves the row for handle 13 first puts the left edge at 30, leaving width 10, and
        // then at 50, past the right edge at 40. There it stops with width 0.
        dragHandle(item, row.id, row.step, 2);
        const QRectF got(item->contentPosPixel, item->contentSizePixel);
        EXPECT_NEAR(got.x(), row.expected.x(), 1e-9) << "handle " << row.id;
        EXPECT_NEAR(got.y(), row.expected.y(), 1e-9) << "handle " << row.id;
        EXPECT_NEAR(got.width(), row.expected.width(), 1e-9) << "handle " << row.id;
        EXPECT_NEAR(got.height(), row.expected.height(), 1e-9) << "handle " << row.id;
        ASSERT_FALSE(item->contentControllerCodes.isEmpty()) << "handle " << row.id;
        EXPECT_EQ(item->contentControllerCodes.last(), row.code);
        scene.removeItem(item);
    }
}

// Dragging a resize handle or a content handle ends without any release signal. Code that waits
// for the release to learn that a drag is over hears of item moves and rotations only.
TEST_F(ItemDrag, OnlyRotationAndMoveHandlesReportTheirRelease)
{
    struct Row {
        int id;
        QVector<int> released;
    };
    const Row rows[] = {
        {ControllerRotate, {0}},  {ControllerItemMove, {9}},     {ControllerItemBottomRight, {}},
        {ControllerItemLeft, {}}, {ControllerContentBottom, {}}, {ControllerContentMove, {}},
    };
    for (const Row &row : rows) {
        RecordingRectItem *item = addItem(QPointF(100, 100), 100, 40, row.id);
        item->setContentSizeMM(QSizeF(30, 20));
        // The lambdas below hold these lists by reference, while the item lives on in items after
        // the pass. Nothing may drive the item once the lists are gone, so the drag stays inside
        // this loop.
        QVector<int> released;
        QVector<int> contentReleased;
        QObject::connect(item, &DSContentRectGraphicsItem::itemControllerReleased,
                         [&](const DSContentControllerPointID &id) { released.append(id); });
        QObject::connect(item, &DSContentRectGraphicsItem::contentControllerReleased,
                         [&](const DSContentControllerPointID &id) { contentReleased.append(id); });
        dragHandle(item, row.id, QPointF(5, 5));
        EXPECT_EQ(released, row.released) << "handle " << row.id;
        EXPECT_TRUE(contentReleased.isEmpty());
        scene.removeItem(item);
    }
}

TEST_F(ItemDrag, PressingAHandleSelectsWithTheCtrlRule)
{
    RecordingRectItem *a = addItem(QPointF(0, 0), 100, 40, ControllerItemRight, false);
    RecordingRectItem *b = addItem(QPointF(0, 200), 100, 40, ControllerItemRight, true);
    RecordingRectItem *c = addItem(QPointF(0, 400), 100, 40, ControllerItemRight, true);

    // An unselected item shows its handles under the pointer.
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(a, &enter);
    // Zero steps make this a press and release on one spot, so only the selection can change. With
    // Ctrl, a joins b and c.
    dragHandle(a, ControllerItemRight, QPointF(0, 0), 0, Qt::ControlModifier);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(c->isSelected());

    // Without Ctrl the press keeps only this item, even when it was selected already.
    dragHandle(b, ControllerItemRight, QPointF(0, 0), 0);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(c->isSelected());
}

TEST_F(ItemDrag, HandlesKeepWorkingAfterTheItemChangesScene)
{
    RecordingRectItem *item = addItem(QPointF(200, 200), 100, 40, ControllerItemRight);
    scene.removeItem(item);
    // A scene deletes the items it still holds, and this one is destroyed before the fixture's
    // list. The item must therefore leave it before the test ends, or it would be deleted twice.
    QGraphicsScene other;
    other.addItem(item);
    // Entering a scene hides the frame; selecting again shows it.
    item->setSelected(false);
    item->setSelected(true);

    SceneMouse otherMouse(&other);
    const QPointF from = handleCentre(item, ControllerItemRight);
    otherMouse.press(from);
    otherMouse.move(from + QPointF(25, 0));
    otherMouse.release(from + QPointF(25, 0));
    EXPECT_NEAR(item->itemSizePixel.width(), 125, 1e-6);

    // Back in the first scene, the same handle still drives the item.
    other.removeItem(item);
    scene.addItem(item);
    item->setSelected(false);
    item->setSelected(true);
    dragHandle(item, ControllerItemRight, QPointF(-5, 0));
    // 120 is 125 less 5: the drag goes on from the size left by the other scene.
    EXPECT_NEAR(item->itemSizePixel.width(), 120, 1e-6);
}

TEST_F(ItemDrag, HandleOfAChildItemDrivesTheChildAlone)
{
    // As the rules of a table: rectangle items inside a rectangle item, each with its handles.
    RecordingRectItem *parent = addItem(QPointF(100, 100), 300, 200, ControllerItemRight, false);
    // The parent owns the child and brings it into its scene. It must not go into items as well,
    // which would delete it a second time.
    auto *child = new RecordingRectItem(parent);
    child->setItemScale(1, 1);
    child->setItemDPI(25.4, 25.4);
    // Relative to the parent, so the child starts at (120, 120) in the scene.
    child->setItemPosMM(QPointF(20, 20));
    child->setItemSizeMM(QSizeF(50, 30));
    child->setSelected(true);

    dragHandle(child, ControllerItemRight, QPointF(10, 0));
    EXPECT_NEAR(child->itemSizePixel.width(), 60, 1e-6);
    EXPECT_NEAR(parent->itemSizePixel.width(), 300, 1e-6);
    EXPECT_TRUE(parent->itemControllerCodes.isEmpty());
    // One move gives exactly one code. A second entry would mean that the move had reached the
    // child twice.
    ASSERT_EQ(child->itemControllerCodes.size(), 1);
    EXPECT_EQ(child->itemControllerCodes.first(), ControllerItemRight);
}
