// Label file speed: a page of 200 items of every kind with a 30 x 10 table, saved to and loaded
// from a file; and a page holding one 2000 x 1500 picture.

#include "benchpages.h"

#include "document/dspagegraphicsitemutils.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

namespace {

void saveBench(benchmark::State &state, DSPageGraphicsItem *page)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.xml"));
    for (auto _ : state) {
        if (!DSPageGraphicsItemUtils_SavePageItemToXmlFile(page, path))
            state.SkipWithError("save failed");
    }
}

void loadBench(benchmark::State &state, DSPageGraphicsItem *page)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.xml"));
    if (!DSPageGraphicsItemUtils_SavePageItemToXmlFile(page, path)) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        auto loaded = std::make_unique<DSPageGraphicsItem>();
        if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(loaded.get(), path))
            state.SkipWithError("load failed");
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}

void BM_SavePage200ItemsAndTable(benchmark::State &state)
{
    auto page = BenchPages_Make200ItemPage();
    saveBench(state, page.get());
}
BENCHMARK(BM_SavePage200ItemsAndTable)->Unit(benchmark::kMillisecond);

void BM_LoadPage200ItemsAndTable(benchmark::State &state)
{
    auto page = BenchPages_Make200ItemPage();
    loadBench(state, page.get());
}
BENCHMARK(BM_LoadPage200ItemsAndTable)->Unit(benchmark::kMillisecond);

void BM_SavePicture2000x1500(benchmark::State &state)
{
    auto page = BenchPages_MakePicturePage();
    saveBench(state, page.get());
}
BENCHMARK(BM_SavePicture2000x1500)->Unit(benchmark::kMillisecond);

void BM_LoadPicture2000x1500(benchmark::State &state)
{
    auto page = BenchPages_MakePicturePage();
    loadBench(state, page.get());
}
BENCHMARK(BM_LoadPicture2000x1500)->Unit(benchmark::kMillisecond);

} // namespace
