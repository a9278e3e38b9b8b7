// Drag scrolling of the touch scroll area and tables through mouse events with fractional
// window positions, and the placement and visibility of their edge arrows.

#include "widgetprobe.h"

#include "widgets/nzarrowbutton.h"
#include "widgets/nztouchablescrollarea.h"
#include "widgets/nztouchabletablewidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Mouse events as the viewport receives them, at window positions (the widget is a window).
void sendMouse(QAbstractScrollArea *area, QEvent::Type type, QPointF windowPos)
{
    // A scroll area gets its mouse input through the viewport, so the event is sent there and not
    // to the area itself.
    QWidget *viewport = area->viewport();
    // Subtracts the viewport's offset in the window and keeps the fraction, which the truncation
    // test depends on.
    const QPointF local = windowPos - QPointF(viewport->mapTo(area->window(), QPoint()));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The window position also serves as the screen position. The two differ by a constant at
    // most, so the distance between two events is the same in both.
    QMouseEvent event(type, local, windowPos, windowPos, button, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Sends no release, so a test can go on with further moves of the same drag. A second call starts
// again with a new press.
void drag(QAbstractScrollArea *area, QPointF from, const QList<QPointF> &moves)
{
    sendMouse(area, QEvent::MouseButtonPress, from);
    for (const QPointF &to : moves)
        sendMouse(area, QEvent::MouseMove, to);
}

// 40 rows of 30 pixels are 1200 in a table 200 high, and row 5 at the top leaves room to scroll
// both ways.
struct TableFixture {
    NZTouchableTableWidget table;
    TableFixture()
    {
        table.setRowCount(40);
        table.setColumnCount(3);
        for (int r = 0; r < 40; ++r)
            table.setRowHeight(r, 30);
        table.resize(300, 200);
        table.show();
        // Set after the size and the rows, because a scroll bar clamps its value to the range it
        // has at that moment.
        table.verticalScrollBar()->setValue(5);
    }
    // The tests read the bar's value as the number of the top row: scrolling by one row changes it
    // by 1.
    int top() const { return table.verticalScrollBar()->value(); }
};

} // namespace

TEST(TouchScroll, areaContentFollowsTheFingerTruncated)
{
    NZTouchableScrollArea area;
    auto *content = new QWidget;
    // Larger than the area in both directions, so both bars have a range and a drag along one axis
    // can be seen to leave the other alone.
    content->resize(1000, 1000);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    area.horizontalScrollBar()->setValue(50);
    area.verticalScrollBar()->setValue(50);
    drag(&area, QPointF(100, 100), {QPointF(120.6, 100)});
    EXPECT_EQ(area.horizontalScrollBar()->value(), 29) << "50 - 20.6 = 29.4, truncated";
    EXPECT_EQ(area.verticalScrollBar()->value(), 50);
    // The position keeps its fraction although the bar's value was truncated.
    EXPECT_EQ(area.lastPos(), QPointF(120.6, 100));
    // The finger moves 400 pixels down from a value of 50, which would give -350.
    drag(&area, QPointF(100, 100), {QPointF(100, 500)});
    EXPECT_EQ(area.verticalScrollBar()->value(), 0) << "the bar clamps";
}

TEST(TouchScroll, areaArrowsShowWhereThereIsMore)
{
    NZTouchableScrollArea area;
    auto *content = new QWidget;
    // Wider than the area but exactly as high, so there is more to see only sideways.
    content->resize(1000, 100);
    area.setWidget(content);
    area.resize(200, 100);
    area.show();
    // The reference stays valid while the area lives; the arrows are asked again after scrolling
    // and must have switched by then.
    const NZEdgeArrows &arrows = area.arrows();
    EXPECT_FALSE(arrows.leftArrow->isVisible());
    EXPECT_TRUE(arrows.rightArrow->isVisible());
    EXPECT_FALSE(arrows.upArrow->isVisible());
    EXPECT_FALSE(arrows.downArrow->isVisible());
    // At the far right nothing is left on that side, so the right arrow goes and the left one
    // appears.
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    EXPECT_TRUE(arrows.leftArrow->isVisible());
    EXPECT_FALSE(arrows.rightArrow->isVisible());
}

TEST(TouchScroll, arrowsArePlacedAlongTheEdges)
{
    // A side arrow is as long as the arrow size, but no longer than the edge, and half as wide as
    // it is long: 40 is cut to 30 in the low area, which gives 15. Each arrow is centred on its
    // edge, such as (200 - 40) / 2 = 80. In the low area the upper and lower arrows overlap, at
    // rows 0 to 19 and 10 to 29.
    struct Case {
        int arrowSize;
        QSize size;
        QRect left, right, up, down;
    };
    const Case cases[] = {
        // A 40-pixel arrow in an area 30 high: the side arrows are 15 by 30 at y 0.
        {40, QSize(200, 30), QRect(0, 0, 15, 30), QRect(185, 0, 15, 30), QRect(80, 0, 40, 20), QRect(80, 10, 40, 20)},
        {20, QSize(100, 100), QRect(0, 40, 10, 20), QRect(90, 40, 10, 20), QRect(40, 0, 20, 10), QRect(40, 90, 20, 10)},
    };
    for (const Case &c : cases) {
        NZTouchableScrollArea area;
        area.setArrowSize(c.arrowSize);
        area.resize(c.size);
        area.show();
        const NZEdgeArrows &a = area.arrows();
        EXPECT_EQ(a.leftArrow->geometry(), c.left) << c.arrowSize;
        EXPECT_EQ(a.rightArrow->geometry(), c.right) << c.arrowSize;
        EXPECT_EQ(a.upArrow->geometry(), c.up) << c.arrowSize;
        EXPECT_EQ(a.downArrow->geometry(), c.down) << c.arrowSize;
    }
    NZTouchableTableWidget table;
    table.setArrowSize(40);
    table.resize(200, 30);
    table.show();
    // The table follows the same rule as the area in the first case.
    EXPECT_EQ(table.arrows().leftArrow->geometry(), QRect(0, 0, 15, 30));
}

TEST(TouchScroll, tableScrollsOneRowOnceTheFingerCoveredIt)
{
    TableFixture f;
    drag(&f.table, QPointF(100, 50), {QPointF(100, 70)});
    EXPECT_EQ(f.top(), 5) << "20 of 30 pixels: not yet";
    EXPECT_EQ(f.table.lastPos(), QPointF(100, 50)) << "the anchor stays";
    // Measured from the unmoved anchor, 85 - 50 = 35, which covers one row of 30. The anchor then
    // advances by that row to 80, not to the finger.
    sendMouse(&f.table, QEvent::MouseMove, QPointF(100, 85));
    EXPECT_EQ(f.top(), 4) << "35 pixels in all";
    EXPECT_EQ(f.table.lastPos(), QPointF(100, 80)) << "5 pixels stay pending";
}

TEST(TouchScroll, tableScrollsAtMostOneRowPerMoveAndCarriesTheRest)
{
    TableFixture f;
    // The 100 pixels would cover three rows, but one move scrolls a single row and shifts the
    // anchor by 30, from 10 to 40.
    drag(&f.table, QPointF(100, 10), {QPointF(100, 110)});
    EXPECT_EQ(f.top(), 4);
    EXPECT_EQ(f.table.lastPos(), QPointF(100, 40));
    // The finger has not moved since the last event; the row comes from the distance still
    // pending, 110 - 40.
    sendMouse(&f.table, QEvent::MouseMove, QPointF(100, 110));
    EXPECT_EQ(f.top(), 3) << "the next move continues from the remaining 70";
    // The new press sets the anchor to 150 and drops what was pending. 115 - 150 = -35 then
    // scrolls one row the other way.
    drag(&f.table, QPointF(100, 150), {QPointF(100, 115)});
    EXPECT_EQ(f.top(), 4) << "upwards by one row";
}

TEST(TouchScroll, tableAtTheTopDiscardsADownwardDrag)
{
    TableFixture f;
    f.table.verticalScrollBar()->setValue(0);
    // There is no row above the first, so the distance must not pile up.
    drag(&f.table, QPointF(100, 50), {QPointF(100, 150)});
    EXPECT_EQ(f.top(), 0);
    EXPECT_EQ(f.table.lastPos(), QPointF(100, 150)) << "the anchor follows the finger";
    // 115 - 150 = -35 scrolls a row at once. Had the anchor stayed at 50, the finger would still
    // be 65 pixels below it and the table would not follow.
    sendMouse(&f.table, QEvent::MouseMove, QPointF(100, 115));
    EXPECT_EQ(f.top(), 1) << "an upward drag scrolls from where the finger then is";
}

TEST(TouchScroll, onlyTheSelectableTablePressSelects)
{
    NZTouchableTableWidget plain;
    NZTouchableSelectableTableWidget selectable;
    // The cast gives both list entries the same pointer type, without which the list's type could
    // not be deduced.
    for (NZTouchableTableWidget *table : {&plain, static_cast<NZTouchableTableWidget *>(&selectable)}) {
        table->setRowCount(5);
        table->setColumnCount(2);
        // The table takes ownership of the items it is given.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                table->setItem(r, c, new QTableWidgetItem(QStringLiteral("x")));
        table->resize(300, 200);
        table->show();
        // Taken after the resize and show, and in viewport coordinates. The next line maps the
        // point to the table, which is the window here, because sendMouse expects window
        // positions.
        const QRect cell = table->visualRect(table->model()->index(1, 1));
        const QPoint at = table->viewport()->mapTo(table, cell.center());
        sendMouse(table, QEvent::MouseButtonPress, QPointF(at));
    }
    EXPECT_TRUE(plain.selectedItems().isEmpty());
    // Stops the test here if nothing is selected, since first() must not be called on an empty
    // list.
    ASSERT_EQ(selectable.selectedItems().size(), 1);
    EXPECT_EQ(selectable.selectedItems().first()->row(), 1);
    EXPECT_EQ(selectable.currentRow(), 1);
}
