// File, edit, zoom, layout, drawing, language and debug-window actions of the main window.

#include "ui/mainwindow.h"

#include "ui/showcmddialog.h"

#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagewidget.h"

#include <QAction>
#include <QGraphicsScene>

#include <cmath>

namespace {

// The page's size in printer dots as it lies on screen: width and height swap when the page
// and the view together turn it sideways.
QSizeF pageDotsOnScreen(const DSPageWidget *page)
{
    const DSPageGraphicsItem *item = page->pageItem;
    const double w = item->widthMM / 25.4 * item->widthDPI;
    const double h = item->heightMM / 25.4 * item->heightDPI;
    const int turned = int(std::trunc(item->rotation() + page->pageView->viewRotation)) % 360;
    const bool sideways = turned != 0 && turned != 180 && turned != -180;
    return sideways ? QSizeF(h, w) : QSizeF(w, h);
}

} // namespace

void MainWindow::registerLabelActions()
{
    const auto zoomBy = [this](double factor) {
        DSPageGraphicsItem *page = pageWidget()->pageItem;
        page->setPageScale(page->pageScale * factor);
    };
    setActionHandler(actionZoomIn, [zoomBy](bool) { zoomBy(1.2); });
    setActionHandler(actionZoomOut, [zoomBy](bool) { zoomBy(0.8); });
    setActionHandler(actionZoomToOrigin, [this](bool) { pageWidget()->pageItem->setPageScale(1.0); });
    setActionHandler(actionZoomToWidth, [this](bool) {
        DSPageWidget *page = pageWidget();
        const QSizeF dots = pageDotsOnScreen(page);
        if (dots.width() != 0)
            page->pageItem->setPageScale(page->pageView->viewport()->width() / dots.width());
    });
    setActionHandler(actionZoomToHeight, [this](bool) {
        DSPageWidget *page = pageWidget();
        const QSizeF dots = pageDotsOnScreen(page);
        if (dots.height() != 0)
            page->pageItem->setPageScale(page->pageView->viewport()->height() / dots.height());
    });
    setActionHandler(actionZoomToRect, [this](bool) {
        DSPageWidget *page = pageWidget();
        const QSizeF dots = pageDotsOnScreen(page);
        const double vw = page->pageView->viewport()->width();
        const double vh = page->pageView->viewport()->height();
        if (dots.width() == 0 || dots.height() == 0 || vw == 0 || vh == 0)
            return;
        page->pageItem->setPageScale(dots.width() / dots.height() > vw / vh ? vw / dots.width()
                                                                            : vh / dots.height());
    });
    setActionHandler(actionExit, [this](bool) { close(); });
}

void MainWindow::onPageViewResized()
{
    if (userZoomed)
        return;
    zoomFromResize = true;
    emit actionZoomToRect->triggered(false);
    zoomFromResize = false;
}

void MainWindow::onPageSceneSelectionChanged()
{
    auto *scene = qobject_cast<DSPageGraphicsScene *>(sender());
    if (scene)
        actionProperties->setEnabled(!scene->selectedItems().isEmpty());
}

void MainWindow::onMouseLeftButtonPressedOnItem() {}

void MainWindow::refreshShowCmdDialog() {}

void MainWindow::onShowCmdDialogClosed()
{
    if (actionShowDebugWindow->isChecked())
        actionShowDebugWindow->setChecked(false);
}
