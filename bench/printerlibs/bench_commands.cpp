// Code 128 code-set search over growing texts, and a full-width raster image through the
// compressed image commands into a memory port.
#include "printerlibs/dscode128.h"
#include "printerlibs/printerlibs.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Letters, digit runs and punctuation mixed so that every code set is in play.
std::string MixedText(int length)
{
    static const char pattern[] = "Lot 2024-0815 Ab12345678cd WEIGHT 0.750kg #";
    std::string text;
    while (static_cast<int>(text.size()) < length)
        text += pattern[text.size() % (sizeof(pattern) - 1)];
    return text;
}

void BM_Code128CheapestSets(benchmark::State &state)
{
    const std::string text = MixedText(static_cast<int>(state.range(0)));
    std::vector<unsigned char> row(static_cast<size_t>(code128_estimate_len(text.c_str())) * 2 + 64);
    for (auto _ : state) {
        const int n = code128_encode_raw(text.c_str(), row.data(), static_cast<int>(row.size()));
        benchmark::DoNotOptimize(n);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Code128CheapestSets)->Arg(10)->Arg(80)->Arg(100)->Arg(1000)->Complexity();

// 576 x 2000 gray pixels: text-like blocks on white, the typical receipt picture.
void BM_RasterImageCompressed(benchmark::State &state)
{
    const int width = 576, height = 2000;
    std::vector<unsigned char> gray(static_cast<size_t>(width) * height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x / 12 + y / 24) % 3 == 0 && x % 12 < 9 && y % 24 < 18)
                gray[static_cast<size_t>(y) * width + x] = 0;
    void *port = Pos_OpenMemory(16u << 20);
    for (auto _ : state) {
        const int ok = Pos_PrintRasterImageWithCompressFromPixels(port, gray.data(), 0, width, height, width, 3, 1,
                                                                  static_cast<int>(state.range(0)));
        if (!ok) {
            state.SkipWithError("the image was not sent");
            break;
        }
        state.PauseTiming();
        Pos_ClearMemoryData(port);
        state.ResumeTiming();
    }
    Pos_Close(port);
}
BENCHMARK(BM_RasterImageCompressed)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
