// Pointer handling of the item body: Ctrl selection, group drags, clicks and the 300 ms double
// click (with an injected clock), and the scene's multi-selection mode.

#include "scenemouse.h"
#include "testitems.h"

#include "document/dscontentbasegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

namespace {

// Drives content items through a real scene and checks what they report and where they end up. The
// fixture builds numbered items whose signals and click hooks append to one shared log, so a test
// can compare the exact order of events. SceneMouse feeds presses, moves and releases to the
// scene. Time stands still unless a test advances the injected clock, which makes double clicks
// repeatable. The clock and the screen resolution are installed before each test and taken out
// after it.
qint64 gNowMSecs = 0;
qint64 testClock()
{
    return gNowMSecs;
}

// Tiny handles, so that presses on the item body reach the body.
double testScreenDpi()
{
    return 10;
}

// Global because a Qt message handler is a plain function pointer and cannot carry state. While it
// is null, captureMessages drops what it receives.
QStringList *gDebugLog = nullptr;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (gDebugLog)
        gDebugLog->append(message);
}

// The hooks write to the same list as the signal lambdas, which shows that a hook runs before its
// signal. Hook lines carry the position but no item number.
class LoggingItem : public RecordingRectItem
{
public:
    // Has to be set before the first click, since the hooks use it unchecked. addItem does that.
    QStringList *log = nullptr;

protected:
    void onMouseLeftButtonClicked(const QPointF &pos) override
    {
        log->append(QStringLiteral("hook clicked %1,%2").arg(pos.x()).arg(pos.y()));
    }
    void onMouseLeftButtonDoubleClicked(const QPointF &pos) override
    {
        log->append(QStringLiteral("hook double %1,%2").arg(pos.x()).arg(pos.y()));
    }
};

class ItemPointer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gNowMSecs = 1000000;
        DSContentBaseGraphicsItem::setClickClock(&testClock);
        DSContentRectGraphicsItem::setScreenDpiSource(&testScreenDpi);
    }
    void TearDown() override
    {
        // The list holds children too, but removing a parent takes its children out with it, so
        // just the top-level items are removed. removeItem hands ownership back to the caller,
        // which leaves deletion to the unique_ptrs in items.
        const QList<QGraphicsItem *> all = scene.items();
        for (QGraphicsItem *item : all) {
            if (!item->parentItem())
                scene.removeItem(item);
        }
        // Both settings are static and outlive the fixture, so they are reset for whatever runs
        // next.
        DSContentBaseGraphicsItem::setClickClock(nullptr);
        DSContentRectGraphicsItem::setScreenDpiSource(nullptr);
    }

    // A 200 x 100 pixel item at pos (1 mm = 1 px).
    LoggingItem *addItem(QPointF pos, QGraphicsItem *parent = nullptr)
    {
        // The vector owns the item. Growing it moves the unique_ptrs and not the items, so
        // pointers returned earlier stay valid.
        items.push_back(std::make_unique<LoggingItem>());
        LoggingItem *item = items.back().get();
        item->log = &log;
        item->setItemScale(1, 1);
        // Pixels are mm / 25.4 * resolution * zoom, so at 25.4 dpi and zoom 1 a position of 300 mm
        // is 300 / 25.4 * 25.4 * 1 = 300 pixels.
        item->setItemDPI(25.4, 25.4);
        item->setItemPosMM(pos);
        item->setItemSizeMM(QSizeF(200, 100));
        // A child joins its parent's scene by itself, so just a top-level item is added directly.
        if (parent)
            item->setParentItem(parent);
        else
            scene.addItem(item);
        // Numbers follow creation order: the size is read after the push, so the first item logs
        // as "1 ".
        const QString name = QStringLiteral("%1 ").arg(items.size());
        // name is captured by value because the connections outlive this call. what may stay a
        // pointer, as string literals are passed.
        auto record = [this, name](const char *what) { return [this, name, what] { log.append(name + what); }; };
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseLeftButtonPressed, record("pressed"));
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseLeftButtonReleased, record("released"));
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseLeftButtonClicked, record("clicked"));
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseLeftButtonDoubleClicked, record("double"));
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseRightButtonPressed, record("right pressed"));
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseRightButtonReleased, record("right released"));
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseRightButtonClicked, record("right clicked"));
        QObject::connect(item, &DSContentBaseGraphicsItem::mouseRightButtonDoubleClicked, record("right double"));
        return item;
    }

    // A point on the item's body away from its handles.
    static QPointF body(const QGraphicsItem *item) { return item->mapToScene(QPointF(40, 30)); }

    // Declared before mouse, which takes its address, and before items, so that the items are
    // destroyed first.
    DSPageGraphicsScene scene;
    SceneMouse mouse{&scene};
    std::vector<std::unique_ptr<LoggingItem>> items;
    QStringList log;
};

} // namespace

TEST_F(ItemPointer, PressOnAnUnselectableItemGoesToTheItemBeneath)
{
    LoggingItem *beneath = addItem(QPointF(0, 0));
    // Same place and added later, so this one is stacked above the first.
    LoggingItem *top = addItem(QPointF(0, 0));
    top->setFlag(QGraphicsItem::ItemIsSelectable, false);
    mouse.click(body(top));
    // No line starts with "2": the upper item reports nothing. The release comes before the click,
    // and the hook before the signal.
    EXPECT_EQ(log, QStringList({"1 pressed", "1 released", "hook clicked 40,30", "1 clicked"}));
    EXPECT_TRUE(beneath->isSelected());
    EXPECT_FALSE(top->isSelected());
}

TEST_F(ItemPointer, PlainClickOnOneOfASelectionLeavesItAloneSelected)
{
    LoggingItem *a = addItem(QPointF(0, 0));
    LoggingItem *b = addItem(QPointF(300, 0));
    LoggingItem *c = addItem(QPointF(600, 0));
    for (LoggingItem *item : {a, b, c})
        item->setSelected(true);
    // The press might begin a group drag, so the selection has to survive it. Narrowing it to b
    // waits for a release without a move.
    mouse.press(body(b));
    EXPECT_TRUE(a->isSelected() && b->isSelected() && c->isSelected());
    mouse.release(body(b));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(c->isSelected());

    // A plain press on an unselected item selects it alone at once.
    mouse.press(body(c));
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(c->isSelected());
    mouse.release(body(c));
}

TEST_F(ItemPointer, DragMovesTheWholeSelectionAndKeepsIt)
{
    LoggingItem *a = addItem(QPointF(0, 0));
    LoggingItem *b = addItem(QPointF(300, 0));
    LoggingItem *c = addItem(QPointF(600, 0));
    for (LoggingItem *item : {a, b, c})
        item->setSelected(true);
    const QPointF from = body(b);
    mouse.press(from);
    mouse.move(from + QPointF(10, 5));
    // Offsets count from the press and do not add up: after (10, 5) and (30, 20) the items have
    // moved by (30, 20), not (40, 25).
    mouse.move(from + QPointF(30, 20));
    mouse.release(from + QPointF(30, 20));
    EXPECT_EQ(a->pos(), QPointF(30, 20));
    EXPECT_EQ(b->pos(), QPointF(330, 20));
    EXPECT_EQ(c->pos(), QPointF(630, 20));
    // The drag also updates the stored millimetres, not just the pixel position.
    EXPECT_EQ(b->itemPosMM, QPointF(330, 20));
    EXPECT_TRUE(a->isSelected() && b->isSelected() && c->isSelected());
    EXPECT_FALSE(log.contains("2 clicked"));
}

TEST_F(ItemPointer, CtrlClicksAddAndRemoveCtrlDragsRemoveNothing)
{
    LoggingItem *a = addItem(QPointF(0, 0));
    LoggingItem *b = addItem(QPointF(300, 0));
    a->setSelected(true);

    mouse.click(body(b), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());

    // Ctrl on an item already selected may start a drag as well, so removal is put off in the same
    // way.
    mouse.press(body(a), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(a->isSelected()); // taken out only on release
    mouse.release(body(a), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());

    // The click above took a out, so it is selected again before the drag.
    a->setSelected(true);
    const QPointF from = body(a);
    mouse.press(from, Qt::LeftButton, Qt::ControlModifier);
    mouse.move(from + QPointF(5, 5), Qt::LeftButton, Qt::ControlModifier);
    mouse.release(from + QPointF(5, 5), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(a->pos(), QPointF(5, 5));
    EXPECT_EQ(b->pos(), QPointF(305, 5));
}

TEST_F(ItemPointer, SelectedChildOfASelectedParentMovesOnlyWithIt)
{
    LoggingItem *parent = addItem(QPointF(0, 0));
    LoggingItem *child = addItem(QPointF(10, 10), parent);
    parent->setSelected(true);
    child->setSelected(true);
    const QPointF childScene = child->scenePos();
    // This point, (40, 30), is also covered by the child, which spans (10, 10) to (210, 110) above
    // its parent. The drag still has to move the parent.
    const QPointF from = body(parent);
    mouse.press(from);
    mouse.move(from + QPointF(0, 300));
    mouse.release(from + QPointF(0, 300));
    EXPECT_EQ(parent->pos(), QPointF(0, 300));
    // Moving both would shift the child twice, by 600 in the scene instead of 300. Its position
    // within the parent therefore stays put.
    EXPECT_EQ(child->pos(), QPointF(10, 10));
    EXPECT_EQ(child->scenePos(), childScene + QPointF(0, 300));
    // A parent deletes its children, so a child left attached would be deleted a second time by
    // items.
    child->setParentItem(nullptr); // the test owns both
}

TEST_F(ItemPointer, ItemsOnATurnedPageFollowThePointer)
{
    DSPageGraphicsItem page;
    page.widthMM = page.heightMM = 400;
    page.widthDPI = page.heightDPI = 25.4;
    page.pageScale = 1;
    // The fields above are assigned directly, so the pixel size has to be recomputed by hand.
    page.resize();
    scene.addItem(&page);
    page.setRotation(90);
    LoggingItem *item = addItem(QPointF(20, 20), &page);
    const QPointF before = item->scenePos();
    const QPointF from = body(item);
    mouse.press(from);
    mouse.move(from + QPointF(10, 0));
    mouse.release(from + QPointF(10, 0));
    EXPECT_NEAR(item->scenePos().x(), before.x() + 10, 1e-9);
    EXPECT_NEAR(item->scenePos().y(), before.y(), 1e-9);
    // A quarter turn maps page (x, y) to scene (-y, x). Ten pixels right in the scene are
    // therefore -10 in page y: 20 - 10 = 10.
    EXPECT_NEAR(item->itemPosMM.y(), 10, 1e-9); // the page's y axis points left in the scene
    // The page lives on the stack, so the scene must let go of it. The item is detached next, or
    // the page's destructor would delete what items owns.
    scene.removeItem(&page);
    item->setParentItem(nullptr);
}

TEST_F(ItemPointer, DoubleClickNeedsSecondReleaseWithin300ms)
{
    struct Row {
        qint64 gap;
        QStringList expected;
    };
    const Row rows[] = {
        {299,
         {"1 pressed", "1 released", "hook clicked 40,30", "1 clicked", "1 pressed", "1 released", "hook clicked 40,30",
          "1 clicked", "hook double 40,30", "1 double"}},
        {300,
         {"1 pressed", "1 released", "hook clicked 40,30", "1 clicked", "1 pressed", "1 released", "hook clicked 40,30",
          "1 clicked"}},
    };
    for (const Row &row : rows) {
        log.clear();
        // Restarts the numbering, so both rows can expect "1 ". The previous item has already left
        // the scene at the end of its pass.
        items.clear();
        addItem(QPointF(0, 0));
        mouse.click(body(items[0].get()));
        // The limit is exclusive: 299 ms makes a double click and 300 ms does not. The second
        // click is reported as a plain click in both cases, ahead of the double.
        gNowMSecs += row.gap;
        mouse.click(body(items[0].get()));
        EXPECT_EQ(log, row.expected) << row.gap;
        gNowMSecs += 10000;
        scene.removeItem(items[0].get());
    }
}

TEST_F(ItemPointer, AThirdQuickClickStartsAnew)
{
    LoggingItem *item = addItem(QPointF(0, 0));
    // Clicks fall at 0, 100 and 200 ms. The second pairs with the first and uses it up, so the
    // third is no double despite its 100 ms gap.
    for (int i = 0; i < 3; ++i) {
        mouse.click(body(item));
        gNowMSecs += 100;
    }
    EXPECT_EQ(log.count("1 clicked"), 3);
    EXPECT_EQ(log.count("1 double"), 1);
    // At 300 ms this one pairs with the third click, giving the second double.
    mouse.click(body(item));
    EXPECT_EQ(log.count("1 double"), 2);
}

TEST_F(ItemPointer, CtrlSuppressesOnlyTheLeftDoubleClick)
{
    QStringList debug;
    gDebugLog = &debug;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    LoggingItem *item = addItem(QPointF(0, 0));
    mouse.click(body(item), Qt::LeftButton, Qt::ControlModifier);
    gNowMSecs += 50;
    mouse.click(body(item), Qt::LeftButton, Qt::ControlModifier);
    // Put back before the expectations, and the pointer cleared, because debug is a local list.
    qInstallMessageHandler(previous);
    gDebugLog = nullptr;
    EXPECT_EQ(log.count("1 clicked"), 2);
    EXPECT_EQ(log.count("1 double"), 0);
    EXPECT_FALSE(log.join(' ').contains("hook double"));
    // contains compares whole entries, so the message must match in full.
    EXPECT_TRUE(debug.contains("MultiSelectionMode Ignore DoubleClicked"));

    log.clear();
    // Long enough that the right clicks cannot pair with the left ones.
    gNowMSecs += 1000;
    mouse.click(body(item), Qt::RightButton, Qt::ControlModifier);
    gNowMSecs += 50;
    mouse.click(body(item), Qt::RightButton, Qt::ControlModifier);
    // No hook lines appear here, as LoggingItem overrides just the left button hooks.
    EXPECT_EQ(log, QStringList({"1 right pressed", "1 right released", "1 right clicked", "1 right pressed",
                                "1 right released", "1 right clicked", "1 right double"}));
}

TEST_F(ItemPointer, MovesAndReleasesOutsideTheItemAreNoClicks)
{
    LoggingItem *item = addItem(QPointF(0, 0));
    const QPointF from = body(item);
    mouse.press(from);
    // A single pixel of movement is enough to turn the press into a drag and suppress the click.
    mouse.move(from + QPointF(1, 0));
    mouse.release(from + QPointF(1, 0));
    EXPECT_EQ(log, QStringList({"1 pressed", "1 released"}));

    log.clear();
    mouse.press(from);
    // Far outside the 200 x 100 body. The item grabbed the mouse on the press and so still sees
    // the release, but reports no click.
    mouse.release(QPointF(1000, 1000));
    EXPECT_EQ(log, QStringList({"1 pressed", "1 released"}));
}

TEST_F(ItemPointer, MultiSelectionSceneTurnsPlainClicksIntoCtrlClicks)
{
    LoggingItem *a = addItem(QPointF(0, 0));
    LoggingItem *b = addItem(QPointF(300, 0));
    a->setSelected(true);
    scene.multiSelectionEnabled = true;
    // No modifier is passed, yet a stays selected, as it would with Ctrl.
    mouse.click(body(b));
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    gNowMSecs += 1000;
    // A second plain click takes a selected item out, where normal mode would leave it alone
    // selected.
    mouse.click(body(a));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
}
