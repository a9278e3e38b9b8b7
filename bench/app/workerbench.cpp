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
    cfmakeraw(&mode);
    tcsetattr(slave, TCSANOW, &mode);
    std::vector<char> data(bytes, 'x');
    const double start = WallSeconds();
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

bool WaitUntil(const std::function<bool()> &done, double seconds)
{
    const double end = WallSeconds() + seconds;
    while (!done()) {
        if (WallSeconds() > end)
            return false;
        QCoreApplication::processEvents();
        // Sleeps between looks, so that the GUI thread's own loop does not count as the worker's CPU.
        QThread::msleep(1);
    }
    return true;
}
