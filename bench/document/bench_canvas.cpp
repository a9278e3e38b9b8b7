// Canvas costs a user feels with a label of 200, 2,000 and 20,000 rectangles in a scene shown by
// an 800 x 560 view, as the program holds it: one pointer move of a group drag of every item and
// a zoom change, each with the pending events (scene index, view updates) handled after it, and
// closing the page (deleting it from its scene).

#include "bench/support/benchpage.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsSceneMouseEvent>

#include <memory>

namespace {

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

// A page of `count` rectangles in a scene with an 800 x 560 view attached. The view is not shown:
// what is measured is the document's work and the scene's bookkeeping, not the painting of the
// frame, whose cost follows what is visible rather than the size of the label.
struct Canvas {
    explicit Canvas(int count) : view(&scene)
    {
        view.resize(800, 560);
        page = BenchPage_AddDefaultPage(&scene);
        BenchPage_AddRectangles(page, count);
        QCoreApplication::processEvents();
    }

    DSPageGraphicsScene scene;
    DSPageGraphicsView view;
    DSPageGraphicsItem *page = nullptr;
};

void BM_GroupDragMove(benchmark::State &state)
{
    Canvas canvas(int(state.range(0)));
    for (QGraphicsItem *child : canvas.page->childItems())
        child->setSelected(true);

    // Press on the body of the first item, away from its handles.
    auto *first = static_cast<DSContentRectGraphicsItem *>(canvas.page->childItems().first());
    QPointF at = first->mapToScene(QPointF(first->itemSizePixel.width() * 0.25, first->itemSizePixel.height() * 0.25));
    if (!sendMouse(&canvas.scene, QEvent::GraphicsSceneMousePress, at, at, Qt::LeftButton, Qt::LeftButton)) {
        state.SkipWithError("press did not reach an item");
        return;
    }
    double step = 1;
    for (auto _ : state) {
        const QPointF next = at + QPointF(step, step);
        sendMouse(&canvas.scene, QEvent::GraphicsSceneMouseMove, next, at, Qt::NoButton, Qt::LeftButton);
        // The scene's index and the view catch up before the next move, as they do between two
        // moves of a real pointer.
        QCoreApplication::processEvents();
        at = next;
        step = -step;
    }
    sendMouse(&canvas.scene, QEvent::GraphicsSceneMouseRelease, at, at, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_GroupDragMove)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_SetPageScale(benchmark::State &state)
{
    Canvas canvas(int(state.range(0)));
    double scale = 2.0;
    for (auto _ : state) {
        canvas.page->setPageScale(scale);
        QCoreApplication::processEvents();
        scale = scale == 2.0 ? 1.0 : 2.0;
    }
}
BENCHMARK(BM_SetPageScale)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Closing a label: the page and its items leave the scene.
void BM_DeletePageInScene(benchmark::State &state)
{
    DSPageGraphicsScene scene;
    DSPageGraphicsView view(&scene);
    view.resize(800, 560);
    for (auto _ : state) {
        state.PauseTiming();
        DSPageGraphicsItem *page = BenchPage_AddDefaultPage(&scene);
        BenchPage_AddRectangles(page, int(state.range(0)));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        delete page;
    }
}
BENCHMARK(BM_DeletePageInScene)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
