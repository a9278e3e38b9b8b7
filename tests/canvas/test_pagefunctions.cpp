// The page functions the canvas and the dispatcher share.

#include "canvaswindowtest.h"

#include "ui/mainwindow_canvas.h"

#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontentvariableinterfaceepl.h"

namespace {

using CanvasPageFunctionsTest = CanvasWindowTest;

// Checks free functions that work on a label page and its child items: emptying a page, filling in
// print properties, listing the selection, preparing items for a window and refreshing text after
// a variable changes. The tests put items on the fixture's page by passing it as parent, call the
// function directly and read the result from public fields. Several set a wrong value first, so
// that a call that does nothing fails.
TEST_F(CanvasPageFunctionsTest, ClearingThePageLeavesItsSizeAndDefaultsComeBack)
{
    for (int i = 0; i < 3; ++i)
        new DSContentRectGraphicsItem(page);
    page->variableInterfaceManager.variableInterfaceType = 2;
    page->variableInterfaceManager.eplVariableInterface.variables.insert(1, DSContentEPLVariable());
    page->variableInterfaceManager.eplVariableInterface.counters.insert(2, DSContentEPLCounter());
    page->pageProperties.insert("Other", "x");

    ClearPageItem(page, widget->pageScene);
    EXPECT_TRUE(contentItems().isEmpty());
    EXPECT_TRUE(page->pageProperties.isEmpty());
    EXPECT_EQ(page->variableInterfaceManager.variableInterfaceType, 1);
    EXPECT_TRUE(page->variableInterfaceManager.eplVariableInterface.variables.isEmpty());
    EXPECT_TRUE(page->variableInterfaceManager.eplVariableInterface.counters.isEmpty());
    // The test never sets these three: they come from the fixture's page and must outlive the
    // clearing.
    EXPECT_EQ(page->widthMM, 48.0);
    EXPECT_EQ(page->heightDPI, 203.0);
    EXPECT_EQ(page->pageScale, 2.0);

    // The speed of 2 must be overwritten with 4, while Other, a key without a default, keeps its
    // y.
    page->pageProperties.insert("PrintSpeed", "2");
    page->pageProperties.insert("Other", "y");
    SetPagePropertiesVariousDefault(page);
    const QMap<QString, QString> expected{
        {"PrintSpeed", "4"}, {"PrintDensity", "6"}, {"upsideDown", "0"}, {"Other", "y"}};
    EXPECT_EQ(page->pageProperties, expected);
}

TEST_F(CanvasPageFunctionsTest, SelectedContentItemsComeInChildOrder)
{
    auto *a = new DSContentRectGraphicsItem(page);
    auto *b = new DSContentRectGraphicsItem(page);
    auto *c = new DSContentRectGraphicsItem(page);
    // Selected last child first: a result in order of selection would be c, a and fail the check.
    c->setSelected(true);
    a->setSelected(true);
    EXPECT_EQ(GetSelectedPageChildItems(page), (QList<QGraphicsItem *>{a, c}));
    b->setSelected(true);
    EXPECT_EQ(GetSelectedPageChildItems(page), (QList<QGraphicsItem *>{a, b, c}));
    EXPECT_TRUE(GetSelectedPageChildItems(nullptr).isEmpty());
}

TEST_F(CanvasPageFunctionsTest, ItemDefaultsConnectEachSignalOnceAndSkipOtherItems)
{
    auto *table = new DSContentSheetGraphicsItem(page);
    table->interiorSelectable = false;
    table->lineControllerEnabled = false;
    SetPageChildItemVariousDefault(table, window.get());
    EXPECT_TRUE(table->interiorSelectable);
    EXPECT_TRUE(table->lineControllerEnabled);
    EXPECT_EQ(table->itemMinimumSizeMM, QSizeF(1.0, 1.0));

    // Applied twice (as a loaded or copied item may be), a right click still opens one dialog.
    auto *rect = new DSContentRectGraphicsItem(page);
    SetPageChildItemVariousDefault(rect, window.get());
    SetPageChildItemVariousDefault(rect, window.get());
    int opened = 0;
    for (int i = 0; i < 2; ++i) {
        // The dialog is modal and holds up the emit below, so what closes it is queued beforehand.
        // A timer that finds no modal window counts nothing, so one dialog gives 1 although two
        // timers run.
        QTimer::singleShot(0, window.get(), [&opened]() {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++opened;
                modal->close();
            }
        });
    }
    emit rect->mouseRightButtonClicked();
    // Runs timers still waiting; they write to opened by reference and must not outlive it.
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);

    SetPageChildItemVariousDefault(nullptr, window.get());
    QGraphicsRectItem plain(0, 0, 5, 5, page);
    SetPageChildItemVariousDefault(&plain, window.get());
    EXPECT_FALSE(plain.flags() & QGraphicsItem::ItemIsMovable);
}

TEST_F(CanvasPageFunctionsTest, TextIsTranslatedAgainThroughThePageVariables)
{
    auto &epl = page->variableInterfaceManager.eplVariableInterface;
    DSContentEPLVariable variable;
    variable.variableNumber = 1;
    variable.fieldMaximumLength = 3;
    variable.variableValue = "abc";
    epl.variables.insert(1, variable);

    auto *text = new DSContentMultiLineTrueTypeTextGraphicsItem(page);
    text->setItemScale(2, 2);
    text->setItemDPI(203, 203);
    text->pVariableInterfaceManager = &page->variableInterfaceManager;
    text->itemUpdateEnabled = true;
    text->setText("V01");
    text->updateItem();
    const QSizeF narrow = text->itemSizeMM;

    // The map entry is edited behind the item's back: the text only points at the page's variables
    // and has to be told to read them again. The length limit grows from 3 to 12 so that all
    // twelve letters fit.
    epl.variables[1].fieldMaximumLength = 12;
    epl.variables[1].variableValue = "abcdefghijkl";
    UpdatePageChildItemsTextInterface({text, nullptr});
    EXPECT_TRUE(text->itemUpdateEnabled);
    EXPECT_GT(text->itemSizeMM.width(), narrow.width());
}

} // namespace
