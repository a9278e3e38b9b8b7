// Filling a 10 x 10 table cell by cell, as an operator types into it: every typed cell runs the
// table's sizing pass. Reported per fill: the time and the cell renderings made through the text
// back ends ("renders"). Two tables: one whose columns already hold the texts, and one whose
// columns are too narrow, so that the first text of each column widens it.

#include "bench/support/benchpage.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kCells = 10;

// A 10 x 10 table with evenly spread lines, made in the order every creator keeps.
DSContentSheetGraphicsItem *makeTable(DSPageGraphicsItem *page, double columnWidth)
{
    const double t = 1.0;
    const double rowHeight = 5.0;
    auto *table = new DSContentSheetGraphicsItem(page);
    table->setItemScale(page->pageScale, page->pageScale);
    table->setItemDPI(page->widthDPI, page->heightDPI);
    table->setRectProperties(2, 2, kCells * (columnWidth + t) + t, kCells * (rowHeight + t) + t, QColor(Qt::black));
    QList<double> rows;
    QList<double> columns;
    for (int i = 1; i < kCells; ++i) {
        rows.append(t / 2 + i * (rowHeight + t));
        columns.append(t / 2 + i * (columnWidth + t));
    }
    table->setHorizontalLines(rows);
    table->setVerticalLines(columns);
    table->pVariableInterfaceManager = &page->variableInterfaceManager;
    table->itemUpdateEnabled = true;
    table->updateItem();
    return table;
}

void fillTable(benchmark::State &state, double columnWidth)
{
    DSPageGraphicsScene scene;
    DSPageGraphicsItem *page = BenchPage_AddDefaultPage(&scene);

    quint64 renders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DSContentSheetGraphicsItem *table = makeTable(page, columnWidth);
        const quint64 before = table->cellRenderCount();
        state.ResumeTiming();
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c)
                table->setCellText(r, c, QString::asprintf("R%dC%d", r, c));
        state.PauseTiming();
        renders += table->cellRenderCount() - before;
        benchmark::DoNotOptimize(table->sheetTextImage.constBits());
        delete table;
        state.ResumeTiming();
    }
    state.counters["renders"] = benchmark::Counter(double(renders), benchmark::Counter::kAvgIterations);
}

// Columns of 9 mm: "R1C1" needs 56 dots (7 mm) and fits.
void BM_FillTable10x10(benchmark::State &state)
{
    fillTable(state, 9.0);
}
BENCHMARK(BM_FillTable10x10)->Unit(benchmark::kMillisecond);

// Columns of 3 mm: the first text of every column widens it to 7 mm.
void BM_FillTable10x10Growing(benchmark::State &state)
{
    fillTable(state, 3.0);
}
BENCHMARK(BM_FillTable10x10Growing)->Unit(benchmark::kMillisecond);

// Printing the filled table: frame, rules and the texts composed afresh.
void BM_PrintTable10x10(benchmark::State &state)
{
    DSPageGraphicsScene scene;
    DSPageGraphicsItem *page = BenchPage_AddDefaultPage(&scene);
    DSContentSheetGraphicsItem *table = makeTable(page, 9.0);
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c)
            table->setCellText(r, c, QString::asprintf("R%dC%d", r, c));
    for (auto _ : state) {
        const QImage image = table->itemToImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PrintTable10x10)->Unit(benchmark::kMicrosecond);

} // namespace
