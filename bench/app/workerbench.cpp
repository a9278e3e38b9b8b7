/*
 * Connects a work controller to an emulated printer, and times a bare pseudo-terminal as the
 * yardstick for it. WorkerBench::start must succeed before its controller is used. The two raw
 * measurements stand apart from it: each opens its own terminal, works the far end from a second
 * thread and returns 0.0 on failure. WaitUntil keeps Qt events moving while a caller waits for a
 * result.
 */
#include "workerbench.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

bool WorkerBench::start(const std::vector<std::string> &arguments)
{
    WorkThread_RegisterMetaTypes();
    // The emulator goes first because the port's path comes from it. On failure the port and
    // controller keep what they held.
    if (!emulator.start(arguments))
        return false;
    port.nPortType = NZIOPortType_Usb;
    std::strncpy(port.szUsbPort, emulator.ptyPath().c_str(), sizeof port.szUsbPort - 1);
    controller.reset(new WorkController);
    return true;
}

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double WallSeconds()
{
    // The clock's zero point is arbitrary, so only the difference of two readings means something.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double RawPtyBytesPerSecond(size_t bytes, size_t readSize)
{
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return 0.0;
    termios mode{};
    tcgetattr(slave, &mode);
    // The data hold no newline, so without raw mode the slave's read would wait for a line end.
    cfmakeraw(&mode);
    tcsetattr(slave, TCSANOW, &mode);
    std::vector<char> data(bytes, 'x');
    const double start = WallSeconds();
    // Writing needs its own thread: the terminal buffers little, and a large write blocks until
    // the slave is read.
    std::thread writer([&] {
        size_t sent = 0;
        while (sent < bytes) {
            const ssize_t n = write(master, data.data() + sent, bytes - sent);
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
    });
    size_t got = 0;
    std::vector<char> buffer(readSize);
    while (got < bytes) {
        const ssize_t n = read(slave, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    const double seconds = WallSeconds() - start;
    writer.join();
    close(master);
    close(slave);
    return got == bytes && seconds > 0 ? static_cast<double>(bytes) / seconds : 0.0;
}

namespace {

bool TransferAll(int fd, char *data, size_t bytes, bool reading)
{
    size_t done = 0;
    while (done < bytes) {
        // A call may move fewer bytes than asked: if 60 of 100 arrive, the next call asks for 40
        // at offset 60.
        const ssize_t n = reading ? read(fd, data + done, bytes - done) : write(fd, data + done, bytes - done);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

double RawPtyExchangeSeconds(int exchanges, size_t requestBytes, size_t replyBytes)
{
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return 0.0;
    termios mode{};
    tcgetattr(slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(slave, TCSANOW, &mode);
    std::vector<char> request(requestBytes, 'q');
    std::vector<char> reply(replyBytes, 'r');
    bool ok = true;
    const double start = WallSeconds();
    std::thread printer([&] {
        std::vector<char> in(requestBytes);
        std::vector<char> out(replyBytes, 'r');
        for (int i = 0; i < exchanges; ++i) {
            if (!TransferAll(slave, in.data(), in.size(), true) || !TransferAll(slave, out.data(), out.size(), false))
                return;
        }
    });
    for (int i = 0; i < exchanges && ok; ++i)
        ok = TransferAll(master, request.data(), request.size(), false)
             && TransferAll(master, reply.data(), reply.size(), true);
    const double seconds = WallSeconds() - start;
    // Closing the master ends a read the printer thread may still wait in.
    close(master);
    printer.join();
    close(slave);
    return ok ? seconds : 0.0;
}

bool WaitUntil(const std::function<bool()> &done, double seconds)
{
    const double end = WallSeconds() + seconds;
    while (!done()) {
        // Tested after done(), so the condition is looked at once even with zero seconds, and a
        // late success still counts.
        if (WallSeconds() > end)
            return false;
        QCoreApplication::processEvents();
        // Sleeps between looks, so that the GUI thread's own loop does not count as the worker's CPU.
        QThread::msleep(1);
    }
    return true;
}
