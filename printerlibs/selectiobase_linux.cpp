#include "printerlibs/selectiobase_linux.h"

#include "printerlibs/nzwaitbudget.h"

#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

namespace {

const int kReadWaitMs = 100;

// poll() instead of select(): the same single-descriptor wait, without select's limit on
// descriptor numbers of 1024 and above. Returns >0 ready, 0 time-out, <0 failure. A signal that
// interrupts the wait counts as a time-out rather than a broken device.
int WaitFor(int descriptor, short events, unsigned timeoutMs, short *revents = nullptr)
{
    struct pollfd p;
    p.fd = descriptor;
    p.events = events;
    p.revents = 0;
    int ms = timeoutMs > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(timeoutMs);
    int rc = poll(&p, 1, ms);
    if (rc < 0 && errno == EINTR)
        return 0;
    if (revents)
        *revents = p.revents;
    return rc;
}

} // namespace

SelectIOBase_linux::SelectIOBase_linux() = default;
// Closing the descriptor is Close()'s work, not the destructor's.
SelectIOBase_linux::~SelectIOBase_linux() = default;

bool SelectIOBase_linux::IsOpened()
{
    return fd.load() != -1;
}

void SelectIOBase_linux::BaseClose()
{
    StopReaderAndWait();
    // New transfers see -1 from here on; one already past its check ends (within its own wait,
    // or at once on a hung-up device) before the number is given back to the system.
    int descriptor = fd.exchange(-1);
    if (descriptor != -1) {
        std::unique_lock<std::shared_mutex> closing(descriptorInUse);
        close(descriptor);
    }
}

void SelectIOBase_linux::SleepMs(unsigned ms)
{
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    nanosleep(&ts, nullptr);
}

int SelectIOBase_linux::BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs)
{
    std::shared_lock<std::shared_mutex> inUse(descriptorInUse);
    int descriptor = fd.load();
    if (descriptor == -1)
        return NZIOResult_PortError;
    int ready = WaitFor(descriptor, POLLOUT, timeoutMs);
    if (ready < 0)
        return NZIOResult_PortError;
    if (ready == 0)
        return 0;
    if (length > static_cast<unsigned>(INT_MAX))
        length = INT_MAX;
    ssize_t r = write(descriptor, data, length);
    if (r < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    return static_cast<int>(r);
}

int SelectIOBase_linux::BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned, const std::atomic<bool> &)
{
    std::shared_lock<std::shared_mutex> inUse(descriptorInUse);
    int descriptor = fd.load();
    if (descriptor == -1)
        return NZIOResult_PortError;
    short revents = 0;
    int ready = WaitFor(descriptor, POLLIN, kReadWaitMs, &revents);
    if (ready < 0)
        return NZIOResult_PortError;
    if (ready == 0)
        return 0;
    ssize_t r = read(descriptor, buffer, length);
    if (r < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    // A hung-up terminal (an unplugged USB serial adapter) reports end of file for ever instead
    // of an error; treat it as the read failure it is, so the port closes itself.
    if (r == 0 && (revents & (POLLHUP | POLLERR)))
        return NZIOResult_PortError;
    return static_cast<int>(r);
}

bool SelectIOBase_linux::AdoptDescriptorAndStartReader(int descriptor, unsigned packetSize)
{
    fd.store(descriptor);
    SetReadPacketSize(packetSize);
    if (StartReadThread())
        return true;
    fd.store(-1);
    close(descriptor);
    return false;
}

void SelectIOBase_linux::AdoptDescriptor(int descriptor)
{
    fd.store(descriptor);
}
