// Google Benchmark entry for benchmarks that need a QApplication (items, scenes). Without a
// platform chosen they run offscreen, so that they need no display. Their heap is the program's
// (huge pages where the system gives them on request), so that they measure what a user meets.

#include "ui/hugepageutils.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char **argv)
{
    HugePageUtils_RestartWithHugePageHeap(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
