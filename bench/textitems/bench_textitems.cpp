// What the user feels while dragging the font size of a long TrueType text: one pointer move of
// the bottom handle that steps the font size (measuring the candidate sizes, rendering the new
// text and refitting the item). The moves alternate between one size up and back down, so every
// move changes the size.

#include "bench/support/benchpage.h"
#include "tests/support/scenemouse.h"

#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dspagegraphicsitem.h"

#include <benchmark/benchmark.h>

#include <QGraphicsScene>

namespace {

QString text200()
{
    const QString words = QStringLiteral("Batch 0425 packed on the line with care; ");
    QString t;
    while (t.size() < 200)
        t += words;
    return t.left(200);
}

QPointF handleCentre(DSContentRectGraphicsItem *item, int id)
{
    item->ensureControl();
    const DSContentControllerPointGraphicsItem *p = item->controllerPoints[id];
    return p->mapToScene(QPointF(p->width / 2, p->height / 2));
}

void BM_FontSizeDragStep(benchmark::State &state)
{
    const bool wrap = state.range(0) != 0;
    QGraphicsScene scene;
    DSPageGraphicsItem *page = BenchPage_AddDefaultPage(&scene, 100.0, 60.0);

    auto *item = new DSContentMultiLineTrueTypeTextGraphicsItem(page);
    item->setItemScale(1, 1);
    item->setItemDPI(203, 203);
    item->setItemPosMM(QPointF(2, 2));
    if (wrap) {
        item->setItemSizeMM(QSizeF(90, 5));
        item->drawOptions.lineWrapMode = 1;
    }
    item->itemControllerMode = DSContentTextGraphicsItem::ControllerModeFontSize;
    item->pVariableInterfaceManager = &page->variableInterfaceManager;
    item->setText(QStringLiteral("\"") + text200() + QStringLiteral("\""));
    item->itemUpdateEnabled = true;
    item->updateItem();
    item->setItemSizeMM(item->contentSizeMM);

    item->setItemRotateControllerVisible(false);
    item->setItemResizeControllerVisible(false, false, false, false, false, false, true, false);
    item->setItemMoveControllerVisible(false);
    item->setContentResizeControllerVisible(false, false, false, false, false, false, false, false);
    item->setContentMoveControllerVisible(false);
    item->setSelected(true);

    // Heights of the two sizes the drag moves between.
    const auto heightAt = [item](int size) {
        DSContentTextFontOptions font = item->fontOptions;
        font.fontSize = size;
        return item->getTextSize(item->translatedText(), font, item->drawOptions).height();
    };
    const int low = heightAt(24);
    const int high = heightAt(26);

    SceneMouse mouse(&scene);
    QPointF at = handleCentre(item, ControllerItemBottom);
    mouse.press(at);
    bool up = true;
    qint64 moves = 0;
    qint64 steps = 0;
    for (auto _ : state) {
        const int before = item->fontOptions.fontSize;
        // One pixel past the next size up, or one below the size down.
        const double target = up ? high + 1 : low - 1;
        at = handleCentre(item, ControllerItemBottom) + QPointF(0, target - item->itemSizePixel.height());
        mouse.move(at);
        up = !up;
        ++moves;
        steps += item->fontOptions.fontSize != before ? 1 : 0;
    }
    mouse.release(at);
    if (steps != moves)
        state.SkipWithError("a move did not step the font size");
    state.counters["chars"] = 200;
}
BENCHMARK(BM_FontSizeDragStep)->Arg(0)->Arg(1)->ArgName("wrap")->Unit(benchmark::kMillisecond);

} // namespace
