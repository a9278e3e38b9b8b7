// Arrow keys and their number-pad digits move the selected items: one printer dot, or with Ctrl
// onto the next whole millimetre.

#include "canvaswindowtest.h"

#include "document/dscontentrectgraphicsitem.h"
#include "ui/mainwindow_canvas.h"

#include <QKeyEvent>

namespace {

// Sends key presses to the view and compares itemPosMM before and after. Positions are checked in
// millimetres, while a plain key moves by a printer dot and Ctrl works on whole millimetres. The
// last test calls the window's event filter directly, because only its return value tells whether
// a key was consumed.
class CanvasKeysTest : public CanvasWindowTest
{
};

// One printer dot, about 0.125 mm.
const double kDotMM = 25.4 / 203;

TEST_F(CanvasKeysTest, KeysMoveEverySelectedItemOneDot)
{
    DSContentRectGraphicsItem *a = addRect(5, 5);
    DSContentRectGraphicsItem *b = addRect(20, 10);
    DSContentRectGraphicsItem *unselected = addRect(30, 20);
    a->setSelected(true);
    b->setSelected(true);
    const struct {
        Qt::Key key;
        double dx, dy;
    } cases[] = {
        {Qt::Key_2, 0, 1}, {Qt::Key_Down, 0, 1},  {Qt::Key_8, 0, -1}, {Qt::Key_Up, 0, -1},
        {Qt::Key_6, 1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_4, -1, 0}, {Qt::Key_Left, -1, 0},
    };
    for (const auto &c : cases) {
        // Read afresh for each key, because the moves add up from one round to the next.
        const QPointF aBefore = a->itemPosMM, bBefore = b->itemPosMM;
        QTest::keyClick(view, c.key);
        EXPECT_NEAR(a->itemPosMM.x() - aBefore.x(), c.dx * kDotMM, 1e-9) << c.key;
        EXPECT_NEAR(a->itemPosMM.y() - aBefore.y(), c.dy * kDotMM, 1e-9) << c.key;
        EXPECT_NEAR(b->itemPosMM.x() - bBefore.x(), c.dx * kDotMM, 1e-9) << c.key;
        EXPECT_NEAR(b->itemPosMM.y() - bBefore.y(), c.dy * kDotMM, 1e-9) << c.key;
    }
    // Exact comparison, since an item that is not selected must not be touched at all.
    EXPECT_EQ(unselected->itemPosMM, QPointF(30, 20));
}

TEST_F(CanvasKeysTest, CtrlMovesOntoTheNextWholeMillimetre)
{
    // The expected values fit rounding to the nearest millimetre and then taking one step: 5.3
    // becomes 5 and then 6, 5.6 becomes 6 and then 7, and 7.6 moved up becomes 8 and then 7.
    const struct {
        Qt::Key key;
        QPointF from;
        QPointF to;
    } cases[] = {
        {Qt::Key_Right, {5.3, 2}, {6.0, 2}}, {Qt::Key_Right, {5.6, 2}, {7.0, 2}}, {Qt::Key_Left, {5.0, 2}, {4.0, 2}},
        {Qt::Key_6, {5.3, 2}, {6.0, 2}},     {Qt::Key_2, {3, 7.2}, {3, 8.0}},     {Qt::Key_Up, {3, 7.6}, {3, 7.0}},
    };
    for (const auto &c : cases) {
        DSContentRectGraphicsItem *item = addRect(c.from.x(), c.from.y());
        item->setSelected(true);
        QTest::keyClick(view, c.key, Qt::ControlModifier);
        EXPECT_NEAR(item->itemPosMM.x(), c.to.x(), 1e-9) << c.key;
        EXPECT_NEAR(item->itemPosMM.y(), c.to.y(), 1e-9) << c.key;
        // Removes the item, so that the next round has only its own item selected.
        delete item;
    }
}

// A key the canvas used does not reach the view; other keys and keys with nothing selected do.
TEST_F(CanvasKeysTest, OnlyMovesAreConsumed)
{
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, "2");
    // The same event is refused here and accepted below; the only difference is the selected item.
    EXPECT_FALSE(window->eventFilter(view, &two));
    DSContentRectGraphicsItem *item = addRect(5, 5);
    item->setSelected(true);
    EXPECT_TRUE(window->eventFilter(view, &two));
    EXPECT_FALSE(window->eventFilter(view, &other));
    EXPECT_FALSE(window->eventFilter(view, &release));
    // An item is still selected, so it is the watched object that decides here.
    EXPECT_FALSE(window->eventFilter(nullptr, &two));
}

} // namespace
