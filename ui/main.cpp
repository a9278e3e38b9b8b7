// A small viewer for the label canvas: a default label page with a few rectangles that can be
// selected, dragged, resized and rotated. The full main window replaces it.

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagewidget.h"

#include <QApplication>
#include <QColor>

namespace {

void addRect(DSPageGraphicsItem *page, double x, double y, double w, double h, const QColor &color)
{
    // The creation order every item follows: zoom and resolution first, so that the pixel
    // mirrors are right from the start, then the geometry, then the update switch.
    auto *item = new DSContentRectGraphicsItem(page);
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setRectProperties(x, y, w, h, color);
    item->setContentResizeControllerVisible(false, false, false, false, false, false, false, false);
    item->setContentMoveControllerVisible(false);
    item->itemUpdateEnabled = true;
    item->updateItem();
}

// Fits the page into the view, keeping its aspect ratio.
void fitPage(DSPageWidget *widget)
{
    DSPageGraphicsItem *page = widget->pageItem;
    const double dotsW = page->widthMM / 25.4 * page->widthDPI;
    const double dotsH = page->heightMM / 25.4 * page->heightDPI;
    const QSize view = widget->pageView->viewport()->size();
    if (dotsW <= 0 || dotsH <= 0 || view.isEmpty())
        return;
    const double scale = std::min(view.width() * 0.9 / dotsW, view.height() * 0.9 / dotsH);
    page->setPageScale(scale);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornidex"));

    DSPageWidget canvas;
    canvas.setWindowTitle(QStringLiteral("Vornidex"));
    canvas.pageView->setDragMode(QGraphicsView::RubberBandDrag);
    canvas.pageView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    canvas.pageScene->setBackgroundBrush(QColor(128, 128, 128, 255));
    DSPageGraphicsItemUtils_SetDefaultPage(canvas.pageItem);

    addRect(canvas.pageItem, 4, 4, 12, 8, QColor(0, 0, 0));
    addRect(canvas.pageItem, 20, 6, 16, 10, QColor(200, 40, 40));
    addRect(canvas.pageItem, 10, 18, 24, 6, QColor(40, 80, 200));

    QObject::connect(canvas.pageView, &DSPageGraphicsView::onResized, &canvas, [&canvas] { fitPage(&canvas); });

    canvas.resize(800, 560);
    canvas.show();
    return app.exec();
}
