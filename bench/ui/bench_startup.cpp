// Start-up of the whole program on an X server (Xvfb when there is no display): from starting the
// process to its main window mapped and painted, and the process's peak memory (VmHWM) at that
// moment. gLabels (Debian package glabels, installed by scripts/setup.sh --bench) runs the same
// way beside it for comparison.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "x11windowwatch.h"

#include <chrono>

namespace {

using namespace X11WindowWatch;

// Peak resident memory of a process in kB, from /proc.
double peakMemoryKB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    // An unreadable status counts as 0 kB, so the average in runStartup drops instead of the run
    // failing.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Read in one go, because files under /proc report a size of zero and a loop on atEnd() would
    // stop at once.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // For "VmHWM:   51200 kB", mid(6) drops the label, trimming leaves "51200 kB" and the
        // first word gives 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

void runStartup(benchmark::State &state, const QString &program, const char *titlePart)
{
    // findExecutable returns an empty string when it finds nothing, so an absent program is
    // reported as skipped.
    if (program.isEmpty()) {
        state.SkipWithError("program not installed (scripts/setup.sh --bench)");
        return;
    }
    DisplayPtr display = openDisplay();
    if (!display) {
        state.SkipWithError("no X display");
        return;
    }
    double peakSum = 0;
    double mappedSum = 0;
    for (auto _ : state) {
        // Fresh settings and data folders for each run, so no start finds what an earlier one
        // saved. Declared before the process, the folder is removed after it.
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());

        const auto start = std::chrono::steady_clock::now();
        process.start(program, QStringList());
        WindowId window = 0;
        std::chrono::steady_clock::time_point mappedAt;
        const bool shown = waitFor(
            [&] {
                // Once found, the window is kept: later polls only ask whether it is painted, and
                // mappedAt stays at the poll that found it.
                if (!window) {
                    window = findViewableTopLevel(display.get(), titlePart);
                    mappedAt = std::chrono::steady_clock::now();
                }
                return window && windowIsPainted(display.get(), window);
            },
            30000);
        mappedSum += std::chrono::duration<double>(mappedAt - start).count();
        const auto end = std::chrono::steady_clock::now();
        if (!shown) {
            process.kill();
            process.waitForFinished();
            state.SkipWithError("the window did not appear");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // Read before the close request, since the /proc entry goes away with the process.
        peakSum += peakMemoryKB(process.processId());

        requestClose(display.get(), window);
        // The program must be gone before the next round, or its old window could match the title
        // and end that round's wait early.
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    // Ten runs of 51200 kB sum to 512000, which gives 512000 / 1024 / 10 = 50 MB.
    state.counters["peak_MB"] = benchmark::Counter(peakSum / 1024.0 / double(state.iterations()));
    state.counters["mapped_ms"] = benchmark::Counter(mappedSum * 1000.0 / double(state.iterations()));
}

void BM_Startup_Vornidex(benchmark::State &state)
{
    runStartup(state, QStringLiteral(VORNIDEX_PROGRAM_PATH), "Vornidex");
}

void BM_Startup_gLabels(benchmark::State &state)
{
    runStartup(state, QStandardPaths::findExecutable(QStringLiteral("glabels-3")), "gLabels");
}

// Manual time makes the reported figure the one given to SetIterationTime, leaving out set-up and
// closing.
BENCHMARK(BM_Startup_Vornidex)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Startup_gLabels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    // Comes before the benchmarks, as both openDisplay and the started programs need a display.
    ensureDisplay(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
