// A WorkController on the printer emulator for the benchmarks, and the raw pseudo-terminal the
// figures are compared with.
#ifndef WORKERBENCH_H
#define WORKERBENCH_H

#include "app/workcontroller.h"
#include "emulatorprocess.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WorkerBench
{
public:
    // Starts the emulator and a controller whose port is its pseudo-terminal; false on failure.
    bool start(const std::vector<std::string> &arguments);
    NZIOPortConfiguration port;
    EmulatorProcess emulator;
    std::unique_ptr<WorkController> controller;
};

// Seconds of CPU used by the whole process so far.
double ProcessCpuSeconds();
// Seconds of a monotonic clock.
double WallSeconds();
// Bytes per second of `bytes` written into a raw pseudo-terminal's master and read from its
// slave by another thread, `readSize` bytes a read: the transport's own speed, without any
// protocol.
double RawPtyBytesPerSecond(size_t bytes, size_t readSize);
// Seconds for `exchanges` stop-and-wait exchanges over a raw pseudo-terminal: a request of
// `requestBytes` written, then a reply of `replyBytes` read, as a packet protocol must at the
// least wait.
double RawPtyExchangeSeconds(int exchanges, size_t requestBytes, size_t replyBytes);
// Processes events until `done` is true or `seconds` have passed.
bool WaitUntil(const std::function<bool()> &done, double seconds);

#endif
