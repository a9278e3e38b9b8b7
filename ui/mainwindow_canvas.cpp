// Canvas interaction of the main window: clicks on the page, key moves, item defaults.

#include "ui/mainwindow_canvas.h"

#include "ui/mainwindow.h"

#include "document/dscontentbaserectgraphicsitem.h"
#include "document/dscontenttextinterface.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"

void MainWindow::registerCanvasActions() {}

void MainWindow::onPageViewMouseClicked(const QPoint &clickedPosOnPageView)
{
    Q_UNUSED(clickedPosOnPageView);
}

void MainWindow::onMouseRightButtonPressedOnItem() {}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}

void SetPageChildItemVariousDefault(QGraphicsItem *item, MainWindow *window)
{
    auto *content = dynamic_cast<DSContentBaseGraphicsItem *>(item);
    if (!content || !window)
        return;
    QObject::connect(content, &DSContentBaseGraphicsItem::mouseLeftButtonPressed, window,
                     &MainWindow::onMouseLeftButtonPressedOnItem, Qt::UniqueConnection);
    QObject::connect(content, &DSContentBaseGraphicsItem::mouseRightButtonClicked, window,
                     &MainWindow::onMouseRightButtonPressedOnItem, Qt::UniqueConnection);
    QObject::connect(content, &DSContentBaseGraphicsItem::mouseLeftButtonDoubleClicked, window,
                     &MainWindow::onMouseRightButtonPressedOnItem, Qt::UniqueConnection);
}

void SetPageChildItemsVariousDefault(const QList<QGraphicsItem *> &items, MainWindow *window)
{
    for (QGraphicsItem *item : items)
        SetPageChildItemVariousDefault(item, window);
}

QList<QGraphicsItem *> GetSelectedPageChildItems(DSPageGraphicsItem *page)
{
    QList<QGraphicsItem *> selected;
    if (!page)
        return selected;
    for (QGraphicsItem *child : page->childItems()) {
        if (child->isSelected() && dynamic_cast<DSContentBaseGraphicsItem *>(child))
            selected.append(child);
    }
    return selected;
}

void ClearPageItem(DSPageGraphicsItem *page, DSPageGraphicsScene *scene)
{
    if (!page)
        return;
    for (QGraphicsItem *child : page->childItems()) {
        auto *content = dynamic_cast<DSContentBaseGraphicsItem *>(child);
        if (!content)
            continue;
        if (scene)
            scene->removeItem(content);
        delete content;
    }
    page->pageProperties.clear();
    page->variableInterfaceManager.variableInterfaceType = 1;
    page->variableInterfaceManager.eplVariableInterface.variables.clear();
    page->variableInterfaceManager.eplVariableInterface.counters.clear();
}

void SetPagePropertiesVariousDefault(DSPageGraphicsItem *page)
{
    if (!page)
        return;
    page->pageProperties.insert(QStringLiteral("PrintSpeed"), QStringLiteral("4"));
    page->pageProperties.insert(QStringLiteral("PrintDensity"), QStringLiteral("6"));
    page->pageProperties.insert(QStringLiteral("upsideDown"), QStringLiteral("0"));
}

void UpdatePageChildItemTextInterface(QGraphicsItem *item)
{
    auto *rect = dynamic_cast<DSContentBaseRectGraphicsItem *>(item);
    auto *text = dynamic_cast<DSContentTextInterface *>(item);
    if (!rect || !text)
        return;
    rect->itemUpdateEnabled = false;
    text->onTranslatedTextChanged();
    rect->itemUpdateEnabled = true;
    rect->updateItem();
    switch (rect->itemType) {
    case DSContentBaseGraphicsItem::ItemTypeBarcode:
    case DSContentBaseGraphicsItem::ItemTypeSingleLineBitmapText:
    case DSContentBaseGraphicsItem::ItemTypeQRCode:
    case DSContentBaseGraphicsItem::ItemTypeMultiLineTrueTypeText:
    case DSContentBaseGraphicsItem::ItemTypeMultiLineQPainterText:
    case DSContentBaseGraphicsItem::ItemTypeMultiLineBitmapText:
        rect->setItemSizeMM(QSizeF(rect->itemSizeMM));
        break;
    default:
        break;
    }
}

void UpdatePageChildItemsTextInterface(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        UpdatePageChildItemTextInterface(item);
}
