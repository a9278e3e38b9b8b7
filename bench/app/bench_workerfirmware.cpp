// A firmware image of 512 KiB sent to the emulator over its pseudo-terminal in 256-byte packets,
// beside the raw pseudo-terminal carrying the same number of bytes in the same run: the figure
// that matters is how many times the raw transfer the packet protocol takes. Each chunk waits for
// its confirmation, so the floor is one pseudo-terminal round trip a chunk, also measured here
// (a 268-byte packet out, a 12-byte reply back, 2048 times).
#include "workerbench.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const int kFirmwareBytes = 512 * 1024;
const int kChunkBytes = 256;

void BM_FirmwareUpdate512KiB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("firmware.bin");
    QByteArray image(kFirmwareBytes, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
        state.SkipWithError("cannot write the firmware file");
        return;
    }
    file.close();

    WorkerBench bench;
    if (!bench.start({})) {
        state.SkipWithError("emulator did not start");
        return;
    }
    bool finished = false, ok = false;
    QObject receiver;
    QObject::connect(bench.controller->worker, &Worker::onUpdatePrinterFirmwareFinished, &receiver, [&](bool result) {
        finished = true;
        ok = result;
    });
    double firmwareSeconds = 0.0;
    double rawSeconds = 0.0;
    double exchangeSeconds = 0.0;
    for (auto _ : state) {
        finished = false;
        const double start = WallSeconds();
        emit bench.controller->doUpdatePrinterFirmware(bench.port, path);
        if (!WaitUntil([&] { return finished; }, 120) || !ok) {
            state.SkipWithError("the update did not succeed");
            return;
        }
        firmwareSeconds += WallSeconds() - start;
        // The same bytes through a raw pseudo-terminal, read as the printer library reads a USB
        // printer device (64 bytes a read).
        state.PauseTiming();
        const double rate = RawPtyBytesPerSecond(kFirmwareBytes, 64);
        state.ResumeTiming();
        if (rate <= 0.0) {
            state.SkipWithError("pseudo-terminal transfer failed");
            return;
        }
        rawSeconds += double(kFirmwareBytes) / rate;
        state.PauseTiming();
        const double exchanges = RawPtyExchangeSeconds(kFirmwareBytes / kChunkBytes, kChunkBytes + 12, 12);
        state.ResumeTiming();
        if (exchanges <= 0.0) {
            state.SkipWithError("pseudo-terminal exchanges failed");
            return;
        }
        exchangeSeconds += exchanges;
    }
    const double runs = double(state.iterations());
    state.counters["firmware_s"] = firmwareSeconds / runs;
    state.counters["packets_per_s"] = double(kFirmwareBytes / kChunkBytes) * runs / firmwareSeconds;
    state.counters["raw_pty_s"] = rawSeconds / runs;
    state.counters["protocol_over_raw"] = firmwareSeconds / rawSeconds;
    state.counters["raw_pty_roundtrips_s"] = exchangeSeconds / runs;
}
BENCHMARK(BM_FirmwareUpdate512KiB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
