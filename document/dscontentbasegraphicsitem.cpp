/*
 * Turns the raw mouse events of a scene item into selection changes, moves of the selection, and
 * click and double-click notifications. A press records whether the item was already selected and
 * clears the moved flag of its button. Moves set the flags again while they shift the selected
 * items, and the release reads all of this to tell a click from a drag before it resets the
 * button's state. Click times come from one replaceable clock, and each button keeps its own time
 * of the last first click.
 */
#include "document/dscontentbasegraphicsitem.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QUuid>

#include <chrono>

namespace {

qint64 monotonicMSecs()
{
    // A monotonic clock: a step of the wall clock between two clicks can neither make nor
    // break a double click.
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Shared by all items: replacing it changes the double-click timing of every item at once.
DSContentBaseGraphicsItem::ClickClock gClickClock = &monotonicMSecs;

} // namespace

// The item starts without a parent and with a newly generated UUID in Qt's braced text form.
DSContentBaseGraphicsItem::DSContentBaseGraphicsItem()
    : QGraphicsObject(nullptr),
      itemUUID(QUuid::createUuid().toString())
{
}

DSContentBaseGraphicsItem::~DSContentBaseGraphicsItem() = default;

void DSContentBaseGraphicsItem::setClickClock(ClickClock clock)
{
    gClickClock = clock ? clock : &monotonicMSecs;
}

qint64 DSContentBaseGraphicsItem::clickClockMSecs()
{
    return gClickClock();
}

bool DSContentBaseGraphicsItem::sceneEvent(QEvent *event)
{
    return QGraphicsObject::sceneEvent(event);
}

void DSContentBaseGraphicsItem::deselectOtherItems()
{
    QGraphicsScene *s = scene();
    if (!s)
        return;
    // selectedItems() returns a list of its own, so deselecting inside the loop does not disturb
    // the iteration.
    const QList<QGraphicsItem *> selected = s->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item != this)
            item->setSelected(false);
    }
}

// With the default window of 300 ms and a first click stored at 1000, a click at 1299 completes
// the pair, while one at 1300 starts a new one.
bool DSContentBaseGraphicsItem::isFirstClick(qint64 lastClickMSecs, qint64 now) const
{
    // 0 stands for "no first click pending"; a monotonic clock may start near 0, so it is not
    // left to the subtraction to tell.
    return lastClickMSecs == 0 || now - lastClickMSecs >= doubleClickIntervalMSecs;
}

void DSContentBaseGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // After an ignored press Qt offers the event to the item below, and this item gets no moves or
    // release for it.
    if (!(flags() & QGraphicsItem::ItemIsSelectable)) {
        event->ignore();
        return;
    }
    // Has to be read before the selection changes below: the release uses it to tell a Ctrl click
    // that should deselect the item from one that has just selected it.
    selectedAtPress = isSelected();
    if (event->modifiers() & Qt::ControlModifier) {
        if (!isSelected())
            setSelected(true);
    } else if (!isSelected()) {
        // Pressing an unselected item makes it the sole selection, and selecting it first keeps
        // the selection from being empty in between. An item already selected leaves the others
        // alone, so that a press on a group can begin a group drag.
        setSelected(true);
        deselectOtherItems();
    }
    if (event->button() == Qt::LeftButton) {
        leftButtonPressed = true;
        leftButtonMoved = false;
        emit mouseLeftButtonPressed();
    } else if (event->button() == Qt::RightButton) {
        rightButtonPressed = true;
        rightButtonMoved = false;
        emit mouseRightButtonPressed();
    }
}

namespace {

// The pointer's step expressed in the coordinates of the item's parent, so that items on a
// rotated or scaled page follow the pointer instead of moving along the scene axes.
QPointF stepInParent(const QGraphicsItem *item, const QPointF &from, const QPointF &to)
{
    const QGraphicsItem *parent = item->parentItem();
    if (!parent)
        return to - from;
    // Subtracting two mapped points cancels the parent's offset and keeps its rotation and scale.
    // Under a parent scaled by 2, a scene step of 10 becomes a step of 5.
    return parent->mapFromScene(to) - parent->mapFromScene(from);
}

} // namespace

void DSContentBaseGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Only the step since the previous move event is applied, so the positions add up over the
    // drag and no start position has to be kept.
    const QPointF from = event->lastScenePos();
    const QPointF to = event->scenePos();
    if (QGraphicsScene *s = scene()) {
        const QList<QGraphicsItem *> selected = s->selectedItems();
        for (QGraphicsItem *item : selected) {
            // A selected parent moves it already. Asked of the parent: a set of the selection,
            // built anew for every move, cost a large group more than the move itself.
            if (item->parentItem() && item->parentItem()->isSelected())
                continue;
            if (item->flags() & QGraphicsItem::ItemIsMovable)
                item->setPos(item->pos() + stepInParent(item, from, to));
        }
    } else if (flags() & QGraphicsItem::ItemIsMovable) {
        // Without a scene there is no selection to ask, so the item moves alone.
        setPos(pos() + (to - from));
    }
    // A move event names no single causing button, so the held buttons are read. With both held,
    // both flags are set, and neither release counts as a click.
    if (event->buttons() & Qt::LeftButton)
        leftButtonMoved = true;
    if (event->buttons() & Qt::RightButton)
        rightButtonMoved = true;
}

void DSContentBaseGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool selectable = flags() & QGraphicsItem::ItemIsSelectable;
    // Taken before the flags are reset further down. A drag with either button leaves the
    // selection as the press made it.
    const bool moved = leftButtonMoved || rightButtonMoved;
    if (ctrl) {
        // Ctrl toggles: an item that was selected before the press is deselected, while one
        // selected by this very press stays selected.
        if (selectable && !moved && selectedAtPress)
            setSelected(false);
    } else if (selectable && !moved) {
        // A plain click inside a group narrows the selection to this item. That waits until the
        // release because at the press it could still have become a group drag.
        deselectOtherItems();
    }

    const QPointF pos = event->pos();
    if (event->button() == Qt::LeftButton) {
        emit mouseLeftButtonReleased();
        // A click needs a release without movement and inside the item's shape.
        if (!leftButtonMoved && contains(pos)) {
            const qint64 now = clickClockMSecs();
            if (isFirstClick(leftButtonClickMSecs, now)) {
                // Stored before the handler and the signal run, so the time they take counts
                // towards the double-click window.
                leftButtonClickMSecs = clickClockMSecs();
                onMouseLeftButtonClicked(pos);
                emit mouseLeftButtonClicked();
            } else {
                // Clearing the time makes a quick third click start a new pair. Clicks at 1000,
                // 1200 and 1350 give a click, a click followed by a double click, and a click.
                leftButtonClickMSecs = 0;
                onMouseLeftButtonClicked(pos);
                emit mouseLeftButtonClicked();
                // With Ctrl held the second click still uses up the pair, but it is reported as a
                // plain click only.
                if (ctrl) {
                    qDebug() << "MultiSelectionMode Ignore DoubleClicked";
                } else {
                    onMouseLeftButtonDoubleClicked(pos);
                    emit mouseLeftButtonDoubleClicked();
                }
            }
        }
        leftButtonPressed = false;
        leftButtonMoved = false;
    } else if (event->button() == Qt::RightButton) {
        emit mouseRightButtonReleased();
        // The right button follows the same pairing with its own time, but has no virtual handlers
        // and reports double clicks with Ctrl held as well.
        if (!rightButtonMoved && contains(pos)) {
            const qint64 now = clickClockMSecs();
            if (isFirstClick(rightButtonClickMSecs, now)) {
                rightButtonClickMSecs = clickClockMSecs();
                emit mouseRightButtonClicked();
            } else {
                rightButtonClickMSecs = 0;
                emit mouseRightButtonClicked();
                emit mouseRightButtonDoubleClicked();
            }
        }
        rightButtonPressed = false;
        rightButtonMoved = false;
    }
}

// Empty hooks for subclasses; an override runs before the matching signal is emitted.
void DSContentBaseGraphicsItem::onMouseLeftButtonClicked(const QPointF &) {}

void DSContentBaseGraphicsItem::onMouseLeftButtonDoubleClicked(const QPointF &) {}
