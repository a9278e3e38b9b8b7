// Canvas costs that a user feels: one pointer move of a group drag, and a zoom change of a full
// page.

#include "bench/support/benchpage.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>

namespace {

void addItems(DSPageGraphicsItem *page, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *item = new DSContentRectGraphicsItem(page);
        item->setItemScale(page->pageScale, page->pageScale);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        item->setRectProperties((i % 20) * 9.0, (i / 20) * 4.0, 8, 3, QColor(Qt::black));
        item->itemUpdateEnabled = true;
    }
}

bool sendMouse(QGraphicsScene *scene, QEvent::Type type, QPointF pos, QPointF last, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setLastScenePos(last);
    event.setButton(button);
    event.setButtons(buttons);
    event.setAccepted(false);
    QApplication::sendEvent(scene, &event);
    return event.isAccepted();
}

void BM_GroupDragMove200(benchmark::State &state)
{
    DSPageGraphicsScene scene;
    DSPageGraphicsItem *page = BenchPage_AddDefaultPage(&scene);
    addItems(page, 200);
    for (QGraphicsItem *child : page->childItems())
        child->setSelected(true);

    // Press on the body of the first item, away from its handles.
    auto *first = static_cast<DSContentRectGraphicsItem *>(page->childItems().first());
    QPointF at = first->mapToScene(QPointF(first->itemSizePixel.width() * 0.25, first->itemSizePixel.height() * 0.25));
    if (!sendMouse(&scene, QEvent::GraphicsSceneMousePress, at, at, Qt::LeftButton, Qt::LeftButton)) {
        state.SkipWithError("press did not reach an item");
        return;
    }
    double step = 1;
    for (auto _ : state) {
        const QPointF next = at + QPointF(step, step);
        sendMouse(&scene, QEvent::GraphicsSceneMouseMove, next, at, Qt::NoButton, Qt::LeftButton);
        at = next;
        step = -step;
    }
    sendMouse(&scene, QEvent::GraphicsSceneMouseRelease, at, at, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_GroupDragMove200)->Unit(benchmark::kMicrosecond);

void BM_SetPageScale500(benchmark::State &state)
{
    DSPageGraphicsScene scene;
    DSPageGraphicsItem *page = BenchPage_AddDefaultPage(&scene);
    addItems(page, 500);
    double scale = 2.0;
    for (auto _ : state) {
        page->setPageScale(scale);
        scale = scale == 2.0 ? 1.0 : 2.0;
    }
}
BENCHMARK(BM_SetPageScale500)->Unit(benchmark::kMillisecond);

} // namespace
