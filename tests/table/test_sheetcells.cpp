// Cells of the table: the default and stored text parts, the current cell chosen by clicks, the
// minimum sizes taken from the rendered texts, automatic growth and the update switch, and the
// reuse of renderings whose output cannot have changed.

#include "tablefixture.h"

#include <QStringList>

namespace {

// mm of a number of dots at 203 dpi.
double mmOfDots(int dots)
{
    return dots / 203.0 * 25.4;
}

void expectNear(const QList<double> &actual, const QList<double> &expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual.at(i), expected.at(i), tolerance) << "index " << i;
}

qint64 gNow = 1000;
qint64 testClock()
{
    return gNow;
}

class TableCells : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        DSContentBaseGraphicsItem::setClickClock(&testClock);
    }
    void TearDown() override
    {
        DSContentBaseGraphicsItem::setClickClock(nullptr);
        TableTest::TearDown();
    }

    // Every signal of the table as one line of text, in emission order.
    void record(DSContentSheetGraphicsItem *table)
    {
        QObject::connect(table, &DSContentSheetGraphicsItem::cellClicked, table,
                         [this](int r, int c) { log << QString::asprintf("clicked %d,%d", r, c); });
        QObject::connect(table, &DSContentSheetGraphicsItem::cellDoubleClicked, table,
                         [this](int r, int c) { log << QString::asprintf("double %d,%d", r, c); });
        QObject::connect(
            table, &DSContentSheetGraphicsItem::currentCellChanged, table,
            [this](int pr, int pc, int r, int c) { log << QString::asprintf("changed %d,%d -> %d,%d", pr, pc, r, c); });
    }

    QStringList takeLog()
    {
        const QStringList out = log;
        log.clear();
        return out;
    }

    QStringList log;
};

} // namespace

TEST_F(TableCells, DefaultAndStoredCellTextParts)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20);
    const DSContentTextInterface part = table->cellTextInterface(3, 7);
    EXPECT_TRUE(part.text.isEmpty());
    EXPECT_EQ(part.fontKind, 1);
    EXPECT_TRUE(part.fontOptions.fontName.isEmpty());
    EXPECT_EQ(part.fontOptions.fontSize, 24);
    EXPECT_EQ(part.drawOptions.textAlignment, 0x44);
    EXPECT_EQ(part.drawOptions.paddingLeft, 4);
    EXPECT_EQ(part.drawOptions.paddingTop, 4);
    EXPECT_EQ(part.drawOptions.paddingRight, 4);
    EXPECT_EQ(part.drawOptions.paddingBottom, 4);
    EXPECT_EQ(part.drawOptions.sizeWidth, 0);
    EXPECT_EQ(part.drawOptions.sizeHeight, 0);
    EXPECT_EQ(part.drawOptions.charSpacing, 0);
    EXPECT_EQ(part.drawOptions.lineSpacing, 0);
    EXPECT_EQ(part.drawOptions.scaleWidth, 1);
    EXPECT_EQ(part.drawOptions.scaleHeight, 1);
    EXPECT_FALSE(part.drawOptions.bold);
    EXPECT_FALSE(part.drawOptions.inverse);
    EXPECT_EQ(part.drawOptions.underline, 0);
    EXPECT_EQ(part.drawOptions.lineWrapMode, 0);
    EXPECT_EQ(part.pVariableInterfaceManager, &page->variableInterfaceManager);
    EXPECT_TRUE(table->cells.isEmpty());

    // A cell outside the grid is stored but never drawn.
    const QImage before = table->sheetTextImage.copy();
    table->setCellText(3, 7, "X");
    ASSERT_TRUE(table->cells.contains("3,7"));
    EXPECT_EQ(table->cells.value("3,7").text, "X");
    EXPECT_EQ(table->cellTextInterface(3, 7).text, "X");
    EXPECT_EQ(table->cellTextInterface(3, 7).drawOptions.textAlignment, 0x44);
    EXPECT_EQ(table->sheetTextImage, before);

    // A stored part keeps its own options; only the text is replaced, and the link to the
    // variables is always the table's.
    DSContentTextInterface stored = DSContentSheetGraphicsItem::defaultCellTextInterface();
    stored.fontOptions.fontSize = 16;
    stored.drawOptions.textAlignment = 0x11;
    DSContentVariableInterfaceManager otherManager;
    stored.pVariableInterfaceManager = &otherManager;
    table->cells.insert(DSContentSheetGraphicsItem::cellKey(0, 0), stored);
    EXPECT_EQ(table->cellTextInterface(0, 0).pVariableInterfaceManager, &page->variableInterfaceManager);
    table->setCellText(0, 0, "Y");
    const DSContentTextInterface updated = table->cells.value("0,0");
    EXPECT_EQ(updated.text, "Y");
    EXPECT_EQ(updated.fontOptions.fontSize, 16);
    EXPECT_EQ(updated.drawOptions.textAlignment, 0x11);

    // Without a current cell the text goes to the key of row -1 and column -1, which no cell shows.
    table->setCurrentCellText("Z");
    EXPECT_EQ(table->cells.value("-1,-1").text, "Z");
}

TEST_F(TableCells, CellTextsAreTranslatedWithThePageVariables)
{
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    DSContentEPLVariable variable;
    variable.variableNumber = 1;
    variable.fieldMaximumLength = 4;
    variable.variableValue = "AB";
    epl.variables.insert(1, variable);

    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20);
    table->setCellText(0, 0, "V01");
    const QImage first = table->cellImage(0, 0);

    DSContentTextInterface literal = table->cellTextInterface(0, 0);
    literal.pVariableInterfaceManager = nullptr;
    DSContentTextDrawOptions box = literal.drawOptions;
    box.sizeWidth = first.width();
    box.sizeHeight = first.height();
    EXPECT_EQ(first, literal.getTextImage(page->variableInterfaceManager.translate("V01"), literal.fontOptions, box));

    // A new value renders afresh at the next sizing pass, though the cell's text is the same.
    epl.variables[1].variableValue = "WXYZ";
    table->checkMinimumSizeAndAutoResize();
    const QImage second = table->cellImage(0, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, literal.getTextImage(page->variableInterfaceManager.translate("V01"), literal.fontOptions, box));
}

TEST_F(TableCells, ClicksChooseTheCurrentCell)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {10}, {20});
    table->interiorSelectable = true;
    record(table);
    SceneMouse mouse(&scene);

    // The first click selects the table (no current cell to clear), then picks cell (1, 1).
    mouse.click(scenePointMM(table, 30, 15));
    EXPECT_EQ(takeLog(), (QStringList{"changed -1,-1 -> 1,1", "clicked 1,1"}));
    EXPECT_TRUE(table->isSelected());
    EXPECT_EQ(table->currentRow, 1);
    EXPECT_EQ(table->currentColumn, 1);

    gNow += 1000;
    mouse.click(scenePointMM(table, 35, 12));
    EXPECT_EQ(takeLog(), (QStringList{"clicked 1,1"}));

    gNow += 1000;
    mouse.click(scenePointMM(table, 5, 5));
    EXPECT_EQ(takeLog(), (QStringList{"changed 1,1 -> 0,0", "clicked 0,0"}));

    // Two clicks within the double-click window.
    gNow += 1000;
    mouse.click(scenePointMM(table, 25, 5));
    gNow += 100;
    mouse.click(scenePointMM(table, 25, 5));
    EXPECT_EQ(takeLog(), (QStringList{"changed 0,0 -> 0,1", "clicked 0,1", "clicked 0,1", "double 0,1"}));

    // A click on a grid line's bar reaches the table: the line centre belongs to the next row.
    gNow += 1000;
    mouse.click(scenePointMM(table, 5, 10));
    EXPECT_EQ(takeLog(), (QStringList{"changed 0,1 -> 1,0", "clicked 1,0"}));

    table->setCurrentCellText("here");
    EXPECT_EQ(table->cellTextInterface(1, 0).text, "here");

    // Deselecting clears the current cell; selecting again has nothing to clear.
    table->setSelected(false);
    EXPECT_EQ(takeLog(), (QStringList{"changed 1,0 -> -1,-1"}));
    table->setSelected(true);
    EXPECT_TRUE(takeLog().isEmpty());
    EXPECT_EQ(table->currentRow, -1);
    EXPECT_EQ(table->currentColumn, -1);
}

TEST_F(TableCells, CellIndexFromItemPixels)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20, {10}, {20});
    struct Row {
        QPointF pixels;
        int row, column;
    };
    const Row rows[] = {
        {{-50, -50}, 0, 0},                       // outside the item: the frame is not tested
        {{5, 5}, 0, 0},                           // on the top-left border
        {{199, 99}, 0, 0},                        // just before both lines' centres
        {{201, 101}, 1, 1},                       // just past the centres
        {{390, 190}, 1, 1}, {{1000, 1000}, 1, 1}, // beyond the item
    };
    for (const Row &row : rows)
        EXPECT_EQ(table->getCellIndexFromPos(row.pixels), qMakePair(row.row, row.column))
            << row.pixels.x() << ", " << row.pixels.y();
}

TEST_F(TableCells, MinimumSizesComeFromTheRenderedTexts)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 60, 30, {15}, {30});
    table->setCellText(0, 0, "ABCD"); // four 12-dot half-width cells and 4 + 4 padding: 56 x 32
    DSContentTextInterface tall = DSContentSheetGraphicsItem::defaultCellTextInterface();
    tall.text = "X";
    tall.drawOptions.scaleHeight = 2; // 24 x 2 + 8 = 56 high, 12 + 8 = 20 wide
    table->cells.insert("1,1", tall);

    QList<double> heights{99};
    QList<double> widths{99, 99, 99};
    table->minimumRowHeightsAndColumnWidths(heights, widths);
    // An empty cell still renders its paddings round a blank line: 8 x 32 dots.
    expectNear(heights, {mmOfDots(32), mmOfDots(56)});
    expectNear(widths, {mmOfDots(56), mmOfDots(20)});

    table->minimumRowHeight = 5;
    table->minimumColumnWidth = 3;
    table->minimumRowHeightsAndColumnWidths(heights, widths);
    expectNear(heights, {5, mmOfDots(56)});
    expectNear(widths, {mmOfDots(56), 3});

    // Without a resolution nothing has a size, and only the lower bounds are left.
    table->setItemDPI(0, 0);
    table->minimumRowHeightsAndColumnWidths(heights, widths);
    expectNear(heights, {5, 5});
    expectNear(widths, {3, 3});
}

TEST_F(TableCells, RowsAndColumnsGrowToTheirTextsOnly)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20);
    table->setRowHeights({5, 5});
    table->setColumnWidths({18.5, 18.5});
    ASSERT_NEAR(table->itemSizeMM.height(), 13, 1e-12);

    // A text 48 dots high needs 48 / 203 x 25.4 = 6.0059 mm: its 5 mm row grows to that, and
    // the table with it.
    DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    part.drawOptions.paddingTop = 12;
    part.drawOptions.paddingBottom = 12;
    table->cells.insert("0,0", part);
    table->setCellText(0, 0, "A");
    expectNear(table->rowHeights(), {mmOfDots(48), 5});
    EXPECT_NEAR(mmOfDots(48), 6.0059, 1e-4);
    EXPECT_NEAR(table->itemSizeMM.height(), 13 + mmOfDots(48) - 5, 1e-9);
    expectNear(table->horizontalLines(), {1.5 + mmOfDots(48)});

    // Sixteen half-width characters: 16 x 12 + 8 = 200 dots = 25.02 mm wide.
    table->setCellText(1, 1, "ABCDEFGHIJKLMNOP");
    expectNear(table->columnWidths(), {18.5, mmOfDots(200)});
    EXPECT_NEAR(table->itemSizeMM.width(), 3 + 18.5 + mmOfDots(200), 1e-9);

    // Shorter texts shrink nothing.
    table->setCellText(1, 1, "A");
    table->setCellText(0, 0, "");
    expectNear(table->columnWidths(), {18.5, mmOfDots(200)});
    expectNear(table->rowHeights(), {mmOfDots(48), 5});
}

TEST_F(TableCells, NothingIsSizedOrRenderedWhileTheUpdateSwitchIsOff)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 3, {}, {}, false);
    table->setCellText(0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(table->cellTextInterface(0, 0).text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_TRUE(table->sheetTextImage.isNull());
    EXPECT_EQ(table->itemSizeMM, QSizeF(40, 3));
    EXPECT_EQ(table->cellRenderCount(), 0u);

    // Switched on, the first update sizes the table to its text: 26 x 12 + 8 = 320 dots wide.
    table->itemUpdateEnabled = true;
    table->updateItem();
    EXPECT_NEAR(table->itemSizeMM.width(), 2 + mmOfDots(320), 1e-9);
    EXPECT_NEAR(table->itemSizeMM.height(), 2 + mmOfDots(32), 1e-9);
    EXPECT_FALSE(table->sheetTextImage.isNull());
}

TEST_F(TableCells, OnlyCellsWhoseOutputCanChangeRenderAgain)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 60, 30, {10, 20}, {20, 40});
    const quint64 afterFinish = table->cellRenderCount();
    // Nine empty cells share one measurement, and one rendering for each box size: the outer
    // rows and columns are 1.5 border widths smaller than the middle ones, so four sizes.
    EXPECT_EQ(afterFinish, 5u);

    // A pass over an unchanged table renders nothing and keeps the composed image.
    const qint64 sheetKey = table->sheetTextImage.cacheKey();
    table->checkMinimumSizeAndAutoResize();
    EXPECT_EQ(table->cellRenderCount(), afterFinish);
    EXPECT_EQ(table->sheetTextImage.cacheKey(), sheetKey);

    // A text that fits: that cell alone is measured and rendered.
    table->setCellText(1, 1, "AB");
    EXPECT_EQ(table->cellRenderCount(), afterFinish + 2);
    EXPECT_NE(table->sheetTextImage.cacheKey(), sheetKey);

    // A text that makes its row taller: the cell is measured, and its row's three cells get new
    // boxes; the rows below only move.
    DSContentTextInterface tall = table->cellTextInterface(0, 2);
    tall.drawOptions.scaleHeight = 4; // 96 + 8 dots: 13.1 mm in a row of 8.5
    table->cells.insert("0,2", tall);
    const quint64 before = table->cellRenderCount();
    table->setCellText(0, 2, "T");
    EXPECT_GT(table->rowHeights().at(0), 13);
    EXPECT_EQ(table->cellRenderCount(), before + 4);

    // Printing renders no cell again when nothing changed, and gives the same texts.
    const quint64 beforePrint = table->cellRenderCount();
    const QImage print = table->itemToImage();
    EXPECT_FALSE(print.isNull());
    EXPECT_EQ(table->cellRenderCount(), beforePrint);
}
