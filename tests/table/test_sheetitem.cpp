// The table item's grid: construction, the grid line items and how they are set up, the grid
// arithmetic through the item, the cap of 256 lines each way, and how size, resolution, zoom
// and selection reach the lines.

#include "tablefixture.h"

#include "document/dscaps.h"

#include <QPointer>

namespace {

void expectNear(const QList<double> &actual, const QList<double> &expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual.at(i), expected.at(i), tolerance) << "index " << i;
}

} // namespace

TEST_F(TableTest, Construction)
{
    auto *table = new DSContentSheetGraphicsItem(page);
    EXPECT_EQ(table->itemType, 10);
    EXPECT_STREQ(table->metaObject()->className(), "DSContentSheetGraphicsItem");
    EXPECT_EQ(table->parentItem(), page);
    EXPECT_NE(dynamic_cast<DSContentBoxGraphicsItem *>(table), nullptr);
    EXPECT_NE(dynamic_cast<DSContentTextInterface *>(table), nullptr);
    EXPECT_EQ(table->borderThickness, 1.0);
    EXPECT_FALSE(table->interiorSelectable);
    EXPECT_EQ(table->rectColor, QColor(Qt::transparent));
    EXPECT_EQ(table->minimumRowHeight, 1.0);
    EXPECT_EQ(table->minimumColumnWidth, 1.0);
    EXPECT_TRUE(table->lineControllerEnabled);
    EXPECT_TRUE(table->horizontalLineItems.isEmpty());
    EXPECT_TRUE(table->verticalLineItems.isEmpty());
    EXPECT_TRUE(table->cells.isEmpty());
    EXPECT_TRUE(table->cellBackgroundColors.isEmpty());
    EXPECT_TRUE(table->sheetTextImage.isNull());
    EXPECT_EQ(table->currentRow, -1);
    EXPECT_EQ(table->currentColumn, -1);
    EXPECT_FALSE(table->itemUpdateEnabled);
    EXPECT_TRUE(table->childItems().isEmpty()); // no grid lines yet; handles are built when first shown

    // The own text part: font size 24, scales 1, everything else zero or empty.
    EXPECT_TRUE(table->text.isEmpty());
    EXPECT_EQ(table->fontKind, 0);
    EXPECT_EQ(table->fontOptions.fontSize, 24);
    EXPECT_TRUE(table->fontOptions.fontName.isEmpty());
    EXPECT_EQ(table->drawOptions.scaleWidth, 1);
    EXPECT_EQ(table->drawOptions.scaleHeight, 1);
    EXPECT_EQ(table->drawOptions.textAlignment, 0);
    EXPECT_EQ(table->drawOptions.paddingLeft, 0);
    EXPECT_EQ(table->pVariableInterfaceManager, nullptr);
}

TEST_F(TableTest, GridLinesAreRuleItemsOfTheTable)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {10}, {15, 30});
    ASSERT_EQ(table->horizontalLineItems.size(), 1);
    ASSERT_EQ(table->verticalLineItems.size(), 2);
    expectNear(table->horizontalLines(), {10});
    expectNear(table->verticalLines(), {15, 30});

    struct Expect {
        DSContentRectGraphicsItem *line;
        QPointF pos;
        QSizeF size;
        int handleKind;
        QRectF range;
        int flag;
    };
    const Expect expects[] = {
        {table->horizontalLineItems.at(0), {0, 9.5}, {40, 1}, 7, {0, 0, 0, 20}, 0x8100},
        {table->verticalLineItems.at(0), {14.5, 0}, {1, 20}, 6, {0, 0, 40, 0}, 0x1800},
        {table->verticalLineItems.at(1), {29.5, 0}, {1, 20}, 6, {0, 0, 40, 0}, 0x1800},
    };
    for (const Expect &e : expects) {
        DSContentRectGraphicsItem *line = e.line;
        EXPECT_EQ(line->parentItem(), table);
        EXPECT_EQ(line->itemType, 6);
        EXPECT_NEAR(line->itemPosMM.x(), e.pos.x(), 1e-12);
        EXPECT_NEAR(line->itemPosMM.y(), e.pos.y(), 1e-12);
        EXPECT_NEAR(line->itemSizeMM.width(), e.size.width(), 1e-12);
        EXPECT_NEAR(line->itemSizeMM.height(), e.size.height(), 1e-12);
        // The pixel mirror follows: ten scene pixels a millimetre.
        EXPECT_NEAR(line->pos().x(), e.pos.x() * 10, 1e-9);
        EXPECT_NEAR(line->pos().y(), e.pos.y() * 10, 1e-9);
        EXPECT_EQ(line->itemDPI.x, 203);
        EXPECT_EQ(line->itemScale.x, table->itemScale.x);
        EXPECT_EQ(line->rectColor, QColor(Qt::black));
        EXPECT_FALSE(line->flags() & QGraphicsItem::ItemIsSelectable);
        EXPECT_FALSE(line->acceptHoverEvents());
        for (int id = 0; id < ControllerPointCount; ++id)
            EXPECT_EQ(line->controllerVisible[id], id == ControllerItemMove) << "handle " << id;
        // The rule's handles are built after its kind was set: they must carry it.
        line->ensureControl();
        EXPECT_EQ(line->controllerPoints[ControllerItemMove]->kind, e.handleKind);
        EXPECT_EQ(line->itemAlignToParentRangeMM, e.range);
        EXPECT_EQ(line->itemAlignToParentFlag, e.flag);
    }

    // A line takes the table's colour when it is made; later colour changes do not reach it.
    table->setRectColor(Qt::red);
    table->addRow(5);
    EXPECT_EQ(table->horizontalLineItems.at(0)->rectColor, QColor(Qt::black));
    EXPECT_EQ(table->horizontalLineItems.at(1)->rectColor, QColor(Qt::red));
}

TEST_F(TableTest, LinesStayInsideTheTable)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {}, {}, false);
    table->setHorizontalLines({-5, 100, 7});
    table->setVerticalLines({-1, 50});
    // A bar never leaves the table: centres between t / 2 and the size less t / 2.
    expectNear(table->horizontalLines(), {0.5, 19.5, 7});
    expectNear(table->verticalLines(), {0.5, 39.5});
    // A horizontal line moves only up and down.
    table->horizontalLineItems.at(2)->setItemPosMM(QPointF(12, 3));
    EXPECT_EQ(table->horizontalLineItems.at(2)->itemPosMM, QPointF(0, 3));
}

TEST_F(TableTest, RowsAndColumnsFollowTheSortedLines)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20, {10}, {}, false);
    expectNear(table->rowHeights(), {8.5, 8.5}); // 10 - 0.5 - 1 and 19.5 - 10 - 1
    expectNear(table->columnWidths(), {38});

    table->setHorizontalLines({15, 5});
    expectNear(table->horizontalLines(), {15, 5}); // list order
    expectNear(table->rowHeights(), {3.5, 9, 3.5});
    // y = 10 mm is 100 item pixels: between the lines at 5 and 15, so row 1.
    EXPECT_EQ(table->getCellIndexFromPos(QPointF(5, 100)), qMakePair(1, 0));

    table->setHorizontalLines({10, 10});
    expectNear(table->rowHeights(), {8.5, 0, 8.5});

    QList<double> lines{15, 5, 10, 5};
    DSContentSheetGraphicsItem::sortLines(lines);
    EXPECT_EQ(lines, (QList<double>{5, 5, 10, 15}));
}

TEST_F(TableTest, SetRowHeightsAndColumnWidths)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20, {10}, {}, false);
    table->setRowHeights({5, 5, 5});
    EXPECT_NEAR(table->itemSizeMM.height(), 19, 1e-12);
    EXPECT_NEAR(table->itemSizeMM.width(), 40, 1e-12);
    expectNear(table->horizontalLines(), {6.5, 12.5});
    expectNear(table->rowHeights(), {5, 5, 5});
    // The text image is rendered even with the update switch off.
    EXPECT_FALSE(table->sheetTextImage.isNull());

    QPointer<DSContentRectGraphicsItem> first = table->horizontalLineItems.at(0);
    QPointer<DSContentRectGraphicsItem> second = table->horizontalLineItems.at(1);
    table->setRowHeights({7});
    EXPECT_NEAR(table->itemSizeMM.height(), 9, 1e-12);
    EXPECT_TRUE(table->horizontalLineItems.isEmpty());
    // Surplus lines leave the table at once and are deleted through the event loop.
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->parentItem(), nullptr);
    EXPECT_FALSE(first->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());

    table->setRowHeights({});
    EXPECT_NEAR(table->itemSizeMM.height(), 9, 1e-12);

    table->setColumnWidths({10, 20});
    EXPECT_NEAR(table->itemSizeMM.width(), 33, 1e-12);
    expectNear(table->verticalLines(), {11.5});
    expectNear(table->columnWidths(), {10, 20});
}

TEST_F(TableTest, AtMost256GridLinesEachWay)
{
    struct Axis {
        const char *name;
        void (DSContentSheetGraphicsItem::*setLines)(QList<double>);
        void (DSContentSheetGraphicsItem::*add)(double);
        void (DSContentSheetGraphicsItem::*setSizes)(QList<double>);
        QList<DSContentRectGraphicsItem *> DSContentSheetGraphicsItem::*items;
        double (QSizeF::*extent)() const;
    };
    const Axis axes[] = {
        {"rows", &DSContentSheetGraphicsItem::setHorizontalLines, &DSContentSheetGraphicsItem::addRow,
         &DSContentSheetGraphicsItem::setRowHeights, &DSContentSheetGraphicsItem::horizontalLineItems, &QSizeF::height},
        {"columns", &DSContentSheetGraphicsItem::setVerticalLines, &DSContentSheetGraphicsItem::addColumn,
         &DSContentSheetGraphicsItem::setColumnWidths, &DSContentSheetGraphicsItem::verticalLineItems, &QSizeF::width},
    };
    for (const Axis &axis : axes) {
        SCOPED_TRACE(axis.name);
        // A separate table for each axis: 257 x 257 cells would render for nothing here.
        DSContentSheetGraphicsItem *table = makeTable(0, 0, 20, 20, {}, {}, false);
        QList<double> many;
        for (int i = 0; i < 300; ++i)
            many.append(1 + i);
        (table->*axis.setLines)(many);
        EXPECT_EQ((table->*axis.items).size(), DSCaps::kMaxGridLines);
        (table->*axis.add)(5);
        EXPECT_EQ((table->*axis.items).size(), 256);

        // 300 sizes: the first 257 are taken, so 256 lines and a size of 258 t plus 257 mm.
        QList<double> sizes;
        for (int i = 0; i < 300; ++i)
            sizes.append(1);
        (table->*axis.setSizes)(sizes);
        EXPECT_EQ((table->*axis.items).size(), 256);
        EXPECT_NEAR((table->itemSizeMM.*axis.extent)(), 258 + 257, 1e-9);
    }
}

TEST_F(TableTest, SizeChangeRefitsTheLines)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20, {10}, {30}, false);
    table->setItemSizeMM(QSizeF(60, 30));
    DSContentRectGraphicsItem *row = table->horizontalLineItems.at(0);
    DSContentRectGraphicsItem *column = table->verticalLineItems.at(0);
    EXPECT_EQ(row->itemSizeMM, QSizeF(60, 1));
    EXPECT_EQ(row->itemAlignToParentRangeMM, QRectF(0, 0, 0, 30));
    EXPECT_EQ(column->itemSizeMM, QSizeF(1, 30));
    EXPECT_EQ(column->itemAlignToParentRangeMM, QRectF(0, 0, 60, 0));

    // Shrinking pulls the lines back inside.
    table->setItemSizeMM(QSizeF(20, 8));
    expectNear(table->horizontalLines(), {7.5});
    expectNear(table->verticalLines(), {19.5});
}

TEST_F(TableTest, ResolutionAndZoomReachTheLines)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {10}, {20});
    const qint64 sheetKey = table->sheetTextImage.cacheKey();

    page->setPageScale(20 * 25.4 / 203); // twenty scene pixels a millimetre
    for (DSContentRectGraphicsItem *line : {table->horizontalLineItems.at(0), table->verticalLineItems.at(0)}) {
        EXPECT_EQ(line->itemScale.x, table->itemScale.x);
        EXPECT_EQ(line->itemScale.y, table->itemScale.y);
        EXPECT_NEAR(line->pos().x(), line->itemPosMM.x() * 20, 1e-9);
        EXPECT_NEAR(line->pos().y(), line->itemPosMM.y() * 20, 1e-9);
        EXPECT_NEAR(line->itemSizePixel.width(), line->itemSizeMM.width() * 20, 1e-9);
    }

    page->setPageDPI(300, 300);
    for (DSContentRectGraphicsItem *line : {table->horizontalLineItems.at(0), table->verticalLineItems.at(0)}) {
        EXPECT_EQ(line->itemDPI.x, 300);
        EXPECT_EQ(line->itemDPI.y, 300);
        const double pxPerMM = 300 / 25.4 * table->itemScale.x;
        EXPECT_NEAR(line->pos().y(), line->itemPosMM.y() * pxPerMM, 1e-9);
        EXPECT_NEAR(line->pos().x(), line->itemPosMM.x() * pxPerMM, 1e-9);
    }
    // Neither change renders the text image again.
    EXPECT_EQ(table->sheetTextImage.cacheKey(), sheetKey);
}

TEST_F(TableTest, LineHandlesShowWhileTheTableIsSelected)
{
    DSContentSheetGraphicsItem *table = makeTable(10, 10, 40, 20, {10}, {20});
    const auto allShown = [table](bool shown) {
        for (const auto *list : {&table->horizontalLineItems, &table->verticalLineItems}) {
            for (const DSContentRectGraphicsItem *line : *list) {
                if (lineHandleShown(line) != shown)
                    return false;
                if (!shown
                    && ((line->controllerBox && line->controllerBox->isVisible())
                        || line->controllerBoxState() != DSContentControllerBoxGraphicsItem::StateHidden))
                    return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(allShown(false));
    table->setSelected(true);
    EXPECT_TRUE(allShown(true));
    // The table's frame, built at this first selection, lies beneath its rules as a frame built
    // with the table did: the handle of the rule made last, on top of the table's own move handle
    // in the middle, is what a press there reaches.
    ASSERT_NE(table->controllerBox, nullptr);
    EXPECT_EQ(table->childItems().first(), static_cast<QGraphicsItem *>(table->controllerBox));
    const DSContentRectGraphicsItem *column = table->verticalLineItems.at(0);
    const QPointF middle = scenePointMM(table, 20, 10);
    EXPECT_TRUE(table->controllerPoints[ControllerItemMove]->sceneBoundingRect().contains(middle));
    EXPECT_EQ(scene.itemAt(middle, QTransform()), column->controllerPoints[ControllerItemMove]);
    table->addRow(15); // a line made while selected shows its handle at once
    EXPECT_TRUE(allShown(true));
    table->lineControllerEnabled = false;
    table->updateLineControllerVisibility();
    EXPECT_TRUE(allShown(false));
    table->lineControllerEnabled = true;
    table->updateLineControllerVisibility();
    EXPECT_TRUE(allShown(true));
    table->setSelected(false);
    EXPECT_TRUE(allShown(false));
}
