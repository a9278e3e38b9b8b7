// Drags as the canvas sends them, as scene mouse events: a grid line by its move handle while
// the table is selected (and the sizing that follows the release), a line dragged past its
// neighbour, and the table stretched by its own handles with its grid.

#include "tablefixture.h"

namespace {

double mmOfDots(int dots)
{
    return dots / 203.0 * 25.4;
}

void expectNear(const QList<double> &actual, const QList<double> &expected, double tolerance = 1e-6)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual.at(i), expected.at(i), tolerance) << "index " << i;
}

} // namespace

TEST_F(TableTest, GridLineMovesByItsHandleWithinTheTable)
{
    // Lines off the middle: a line's handle sits at its centre, which for a line through the
    // middle of the table would cover the table's own move handle.
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {7}, {30});
    DSContentRectGraphicsItem *row = table->horizontalLineItems.at(0);
    DSContentRectGraphicsItem *column = table->verticalLineItems.at(0);
    table->setSelected(true);
    SceneMouse mouse(&scene);

    // Down by 3 mm: only y changes, whatever the pointer does sideways.
    QPointF at = handleCentre(row, ControllerItemMove);
    mouse.drag(at, at + QPointF(70, 30));
    expectNear(table->horizontalLines(), {10});
    EXPECT_NEAR(row->itemPosMM.x(), 0, 1e-12);
    expectNear(table->rowHeights(), {8.5, 8.5});
    EXPECT_TRUE(table->isSelected());

    // Far past the bottom: the bar stops at the frame.
    at = handleCentre(row, ControllerItemMove);
    mouse.drag(at, at + QPointF(0, 500));
    expectNear(table->horizontalLines(), {19.5});

    // The column line sideways.
    at = handleCentre(column, ControllerItemMove);
    mouse.drag(at, at + QPointF(-50, 40));
    expectNear(table->verticalLines(), {25});
    EXPECT_NEAR(column->itemPosMM.y(), 0, 1e-12);
    EXPECT_NEAR(table->itemPosMM.x(), 10, 1e-12); // the table itself stays
    EXPECT_NEAR(table->itemPosMM.y(), 10, 1e-12);
    EXPECT_NEAR(table->itemSizeMM.width(), 40, 1e-12);
}

TEST_F(TableTest, ReleasingALineGrowsRowsBackToTheirTexts)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {7}, {30});
    DSContentRectGraphicsItem *row = table->horizontalLineItems.at(0);
    table->setSelected(true);
    SceneMouse mouse(&scene);

    // Up to 2 mm: row 0 would be 0.5 mm, less than an empty cell's 32 dots (4.0039 mm). While the
    // pointer is down the line follows it; the release grows the row and the table.
    const QPointF at = handleCentre(row, ControllerItemMove);
    mouse.press(at);
    mouse.move(at - QPointF(0, 50));
    expectNear(table->horizontalLines(), {2});
    EXPECT_NEAR(table->itemSizeMM.height(), 20, 1e-12);
    mouse.release(at - QPointF(0, 50));
    expectNear(table->rowHeights(), {mmOfDots(32), 16.5});
    EXPECT_NEAR(table->itemSizeMM.height(), 3 + mmOfDots(32) + 16.5, 1e-9);
    expectNear(table->horizontalLines(), {1.5 + mmOfDots(32)});
}

TEST_F(TableTest, LineDraggedPastItsNeighbourKeepsRowsInVisualOrder)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 40, {10, 20});
    table->setCellText(0, 0, "A");
    table->setCellText(2, 0, "C");
    table->setSelected(true);
    SceneMouse mouse(&scene);

    const QPointF at = handleCentre(table->horizontalLineItems.at(0), ControllerItemMove);
    mouse.drag(at, at + QPointF(0, 180)); // from 10 to 28 mm, below the line at 20
    // The items keep their order; rows are counted top to bottom.
    expectNear(table->horizontalLines(), {28, 20});
    expectNear(table->rowHeights(), {18.5, 7, 10.5});
    EXPECT_EQ(table->getCellIndexFromPos(QPointF(50, 50)), qMakePair(0, 0));
    EXPECT_EQ(table->getCellIndexFromPos(QPointF(50, 300)), qMakePair(2, 0));
    // "A" is still in the top band, right below the frame: 304 x 148 dots (38 x 18.5 mm).
    const QImage sheet = table->getSheetTextImage(false);
    const QImage a = table->cellImage(0, 0);
    ASSERT_EQ(a.size(), QSize(304, 148));
    EXPECT_EQ(sheet.copy(8, 8, 304, 148), a);
    // "C" in the bottom band, from 28.5 mm = dot 228, 10.5 mm = 84 dots high.
    const QImage c = table->cellImage(2, 0);
    ASSERT_EQ(c.size(), QSize(304, 84));
    EXPECT_EQ(sheet.copy(8, 228, 304, 84), c);
}

TEST_F(TableTest, WithoutSelectionALineCannotBeGrabbed)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {10}, {});
    table->interiorSelectable = true; // as the main window puts tables on the canvas
    DSContentRectGraphicsItem *row = table->horizontalLineItems.at(0);
    EXPECT_EQ(row->controllerBoxState(), DSContentControllerBoxGraphicsItem::StateHidden);
    SceneMouse mouse(&scene);
    // A press on the line's bar reaches the table beneath, and the drag moves the whole table.
    const QPointF at = scenePointMM(table, 5, 10);
    mouse.drag(at, at + QPointF(0, 30));
    expectNear(table->horizontalLines(), {10});
    EXPECT_NEAR(table->itemPosMM.y(), 13, 1e-9);
}

TEST_F(TableTest, StretchingTheTableStretchesItsGrid)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {10}, {10});
    table->setSelected(true);
    SceneMouse mouse(&scene);

    // Right edge from 40 to 80 mm: the column line at 10 goes to 20.
    QPointF at = handleCentre(table, ControllerItemRight);
    mouse.drag(at, at + QPointF(400, 0));
    EXPECT_NEAR(table->itemSizeMM.width(), 80, 1e-9);
    expectNear(table->verticalLines(), {20});
    expectNear(table->horizontalLines(), {10});

    // Bottom edge from 20 to 40 mm: the row line at 10 goes to 20.
    at = handleCentre(table, ControllerItemBottom);
    mouse.drag(at, at + QPointF(0, 200));
    EXPECT_NEAR(table->itemSizeMM.height(), 40, 1e-9);
    expectNear(table->horizontalLines(), {20});

    // Narrowed to 20 mm the column line goes to 5, leaving column 0 3.5 mm wide, too narrow for
    // "ABCD" (56 dots, 7.0074 mm): it grows back, and the table with it.
    table->setCellText(0, 0, "ABCD");
    at = handleCentre(table, ControllerItemRight);
    mouse.drag(at, at - QPointF(600, 0));
    expectNear(table->columnWidths(), {mmOfDots(56), 20 - 5 - 0.5 - 1});
    EXPECT_NEAR(table->itemSizeMM.width(), 3 + mmOfDots(56) + 13.5, 1e-9);
}
