// Latency from a request signal on the GUI thread to the request's first byte at the printer
// end of the port, and the whole round trip of a query against the emulator.
#include "workerbench.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// The printer end of a pseudo-terminal: answers the opening request with the status,
// printable-area and adjustment reports, and notes when each later byte arrives.
class PtyPrinter
{
public:
    bool start()
    {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return false;
        termios mode{};
        tcgetattr(slave, &mode);
        cfmakeraw(&mode);
        tcsetattr(slave, TCSANOW, &mode);
        path = name;
        reader = std::thread([this] { run(); });
        return true;
    }
    ~PtyPrinter()
    {
        stop = true;
        if (reader.joinable())
            reader.join();
        if (master >= 0)
            close(master);
        if (slave >= 0)
            close(slave);
    }

    // Waits (sleeping, so as not to take a core from the worker) until the armed byte came.
    double waitFirstByte()
    {
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait(lock, [this] { return firstByteAt.load() != 0.0; });
        return firstByteAt.load();
    }

    std::string path;
    std::atomic<double> firstByteAt{0.0};
    std::atomic<bool> armed{false};

private:
    void run()
    {
        // Status (head 30, version 2), printable area (8 dots/mm, 48 x 150 mm), adjustments.
        static const unsigned char kReports[] = {0x53, 0x1E, 0x00, 0x00, 0x00, 0x02, 0x00, 0x4F,
                                                 0x53, 0x00, 0x00, 0x08, 0x30, 0x96, 0x01, 0xFC,
                                                 0x53, 0x02, 0x03, 0x00, 0x00, 0x00, 0x04, 0x56};
        unsigned char buffer[4096];
        while (!stop) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            if (armed.exchange(false)) {
                const double at = WallSeconds();
                std::lock_guard<std::mutex> lock(mutex);
                firstByteAt = at;
                arrived.notify_all();
            }
            if (n >= 5 && std::memcmp(buffer, "\x10\x05\xFF\x01\x02", 5) == 0)
                (void)!write(master, kReports, sizeof kReports);
        }
    }

    int master = -1;
    int slave = -1;
    std::mutex mutex;
    std::condition_variable arrived;
    std::atomic<bool> stop{false};
    std::thread reader;
};

void BM_RequestToFirstByte(benchmark::State &state)
{
    PtyPrinter printer;
    if (!printer.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    WorkThread_RegisterMetaTypes();
    WorkController controller;
    NZIOPortConfiguration port;
    port.nPortType = NZIOPortType_Usb;
    std::strncpy(port.szUsbPort, printer.path.c_str(), sizeof port.szUsbPort - 1);
    bool opened = false;
    QObject::connect(controller.worker, &Worker::onPortOpened, &controller, [&] { opened = true; });
    emit controller.doWriteString(port, "\r\n");
    if (!WaitUntil([&] { return opened; }, 10)) {
        state.SkipWithError("port did not open");
        return;
    }
    QThread::msleep(100);
    double total = 0.0;
    double worst = 0.0;
    for (auto _ : state) {
        printer.firstByteAt = 0.0;
        printer.armed = true;
        const double start = WallSeconds();
        emit controller.doWriteString(port, "\r\nN\r\n");
        const double latency = printer.waitFirstByte() - start;
        total += latency;
        worst = std::max(worst, latency);
        state.SetIterationTime(latency);
        // Let the write finish and its texts drain before the next one.
        QThread::msleep(2);
        QCoreApplication::processEvents();
    }
    state.counters["mean_ms"] = 1000.0 * total / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = 1000.0 * worst;
}
BENCHMARK(BM_RequestToFirstByte)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_QueryRoundTripWithEmulator(benchmark::State &state)
{
    WorkerBench bench;
    if (!bench.start({})) {
        state.SkipWithError("emulator did not start");
        return;
    }
    QEventLoop loop;
    QObject::connect(bench.controller->worker, &Worker::onQueryActiveFormFinished, &loop, &QEventLoop::quit);
    emit bench.controller->doQueryActiveForm(bench.port);
    loop.exec();
    double worst = 0.0;
    for (auto _ : state) {
        const double start = WallSeconds();
        emit bench.controller->doQueryActiveForm(bench.port);
        loop.exec();
        const double took = WallSeconds() - start;
        worst = std::max(worst, took);
        state.SetIterationTime(took);
    }
    state.counters["worst_ms"] = 1000.0 * worst;
}
BENCHMARK(BM_QueryRoundTripWithEmulator)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
