// Reading a stored form of about 1 MiB back from the emulator (the FI query), beside the raw
// pseudo-terminal throughput of the same machine and run, and the CPU the process uses while the
// worker waits for a reply that the printer holds back.
#include "workerbench.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

const int kFormLines = 10000;
// 102 bytes a line: a 1,020,000-byte body, just under the 1 MiB reply buffer with its frame.
const QString kLine = QString(100, QLatin1Char('x')) + QStringLiteral("\r\n");

void BM_FormReadBack(benchmark::State &state)
{
    WorkerBench bench;
    if (!bench.start({"--memory-bytes", "67108864"})) {
        state.SkipWithError("emulator did not start");
        return;
    }
    Worker *worker = bench.controller->worker;
    bool stored = false;
    int contentBytes = 0;
    bool finished = false;
    // The lambdas below go with a receiver that is destroyed before what they write to: the
    // controller outlives that, and still says "Closing..." and "Closed" when its port closes.
    QObject receiver;
    QObject::connect(worker, &Worker::onStoreFormFinished, &receiver, [&](bool ok) { stored = ok; });
    QString body;
    body.reserve(kFormLines * kLine.size());
    for (int i = 0; i < kFormLines; ++i)
        body += kLine;
    emit bench.controller->doStoreForm(bench.port, "BIG", body, CheckBeforeWrite());
    if (!WaitUntil([&] { return stored; }, 60)) {
        state.SkipWithError("form not stored");
        return;
    }
    QObject::connect(worker, &Worker::onQueryFormContentSucceed, &receiver,
                     [&](const QString &, const QString &content) { contentBytes = content.size(); });
    QObject::connect(worker, &Worker::onQueryFormContentFinished, &receiver, [&] { finished = true; });
    double cpu = 0.0;
    for (auto _ : state) {
        finished = false;
        contentBytes = 0;
        const double cpuStart = ProcessCpuSeconds();
        emit bench.controller->doQueryFormContent(bench.port, "BIG");
        WaitUntil([&] { return finished; }, 60);
        cpu += ProcessCpuSeconds() - cpuStart;
        if (contentBytes < body.size()) {
            state.SkipWithError("form content incomplete");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * contentBytes);
    state.counters["process_cpu_s_per_read"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FormReadBack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Read sizes: 64 bytes, what the printer library asks of a USB printer device per read, and
// 64 KiB.
void BM_RawPseudoTerminal1MiB(benchmark::State &state)
{
    const size_t readSize = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        if (RawPtyBytesPerSecond(1 << 20, readSize) <= 0.0) {
            state.SkipWithError("pseudo-terminal transfer failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (1 << 20));
}
BENCHMARK(BM_RawPseudoTerminal1MiB)->Arg(64)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The printer holds every reply back 2 s: the worker waits in its reply reader all that time.
void BM_IdleWaitCpu(benchmark::State &state)
{
    WorkerBench bench;
    if (!bench.start({"--delay-ms", "2000"})) {
        state.SkipWithError("emulator did not start");
        return;
    }
    bool finished = false;
    QObject receiver;
    QObject::connect(bench.controller->worker, &Worker::onQueryTimeInformationFinished, &receiver,
                     [&] { finished = true; });
    // The first request opens the port; its reports are delayed too.
    WorkerWaits waits;
    waits.statusWaitMs = 3000;
    waits.adjustmentWaitMs = 3000;
    bench.controller->worker->setWaits(waits);
    emit bench.controller->doQueryTimeInformation(bench.port);
    WaitUntil([&] { return finished; }, 30);
    double cpu = 0.0;
    double wall = 0.0;
    for (auto _ : state) {
        finished = false;
        const double cpuStart = ProcessCpuSeconds();
        const double wallStart = WallSeconds();
        emit bench.controller->doQueryTimeInformation(bench.port);
        // Sleep rather than spin the GUI loop, so the figure is the worker's and the reader's.
        while (!finished) {
            QThread::msleep(50);
            QCoreApplication::processEvents();
        }
        cpu += ProcessCpuSeconds() - cpuStart;
        wall += WallSeconds() - wallStart;
    }
    state.counters["cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
}
BENCHMARK(BM_IdleWaitCpu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

long MaxRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// "Retrieve Forms" from a printer that floods its replies (Arg 0: without end, else that many
// MiB of filler before the list's last line end) or holds 100,000 forms (Arg -1), then 3 s more
// of whatever it still sends. The peak memory is the process's: run one case a process
// (--benchmark_filter=BM_FormListReply/0$).
void BM_FormListReply(benchmark::State &state)
{
    const long long mib = state.range(0);
    WorkerBench bench;
    std::vector<std::string> arguments = {"--stored-forms", "100000"};
    if (mib >= 0)
        arguments = {"--flood-replies", mib == 0 ? std::string("endless") : std::to_string(mib * 1048576)};
    if (!bench.start(arguments)) {
        state.SkipWithError("emulator did not start");
        return;
    }
    QString outcome;
    int replyChars = 0;
    bool finished = false;
    Worker *worker = bench.controller->worker;
    // Destroyed before `outcome`: the controller still says "Closing..." and "Closed" when it
    // ends, and that must not be written to a string that is gone.
    QObject receiver;
    QObject::connect(worker, &Worker::onMessage, &receiver, [&](const QString &text) { outcome = text; });
    QObject::connect(worker, &Worker::onQueryFormInformationSucceed, &receiver,
                     [&](const QString &reply) { replyChars = reply.size(); });
    QObject::connect(worker, &Worker::onQueryFormInformationFinished, &receiver, [&] { finished = true; });
    double seconds = 0.0;
    for (auto _ : state) {
        const double start = WallSeconds();
        emit bench.controller->doQueryFormInformation(bench.port);
        WaitUntil([&] { return finished; }, 120);
        seconds = WallSeconds() - start;
    }
    WaitUntil([] { return false; }, 3);
    state.SetLabel(outcome.toStdString());
    state.counters["query_s"] = seconds;
    state.counters["reply_chars"] = replyChars;
    state.counters["maxrss_MiB_after_3s_more"] = double(MaxRssMiB());
}
BENCHMARK(BM_FormListReply)->Arg(-1)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
