// A Code 128 of 30 characters: checked and drawn into the bar row, and into the RGB image block
// the barcode item shows (two-dot modules, 79 rows: 10 mm at 203 dpi).

#include "document/raster/nzbarcode.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

const char kText[] = "Vornidex-128 abc 1234567 xyz!~";
static_assert(sizeof kText - 1 == 30, "30 characters");

void BM_Code128BarRow(benchmark::State &state)
{
    for (auto _ : state) {
        const int width = NZBarcodeUtils_GetBarcodeWidthDots(8, 2, 3, kText);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_Code128BarRow);

void BM_Code128Image(benchmark::State &state)
{
    const int height = int(state.range(0));
    for (auto _ : state) {
        int w = 0;
        int h = 0;
        unsigned char *block = NZBarcodeUtils_GetBarcodeRGBData(8, 2, 3, height, kText, &w, &h);
        benchmark::DoNotOptimize(block);
        std::free(block);
    }
}
BENCHMARK(BM_Code128Image)->Arg(79)->Arg(1);

} // namespace

BENCHMARK_MAIN();
