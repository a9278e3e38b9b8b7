// Shared base of the device-file transports on Linux: one descriptor, bounded waits.
#ifndef SELECTIOBASE_LINUX_H
#define SELECTIOBASE_LINUX_H

#include "printerlibs/nzthreadio.h"

#include <atomic>
#include <shared_mutex>

class SelectIOBase_linux : public virtual NZThreadIO
{
public:
    SelectIOBase_linux();
    ~SelectIOBase_linux() override;

    bool IsOpened() override;
    // Stops the reader first and waits for a write in progress on another thread, so the
    // descriptor is never closed (and its number never reused) under either.
    void BaseClose() override;
    void SleepMs(unsigned ms) override;
    // Waits until writable (at most timeoutMs; 0 on time-out), then one write() of everything.
    int BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs) override;
    // Waits at most 100 ms for input (0 on time-out), then one read() of up to length bytes.
    int BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned timeoutMs,
                           const std::atomic<bool> &cancel) override;

protected:
    // Adopts an open descriptor and starts the reader with the given packet size. On failure the
    // descriptor is closed again and the transport stays closed.
    bool AdoptDescriptorAndStartReader(int descriptor, unsigned readPacketSize);
    // Adopts a descriptor without a reader (write-only ports).
    void AdoptDescriptor(int descriptor);
    int Descriptor() const { return fd.load(); }

private:
    std::atomic<int> fd{-1};
    // Held shared for each wait-and-transfer on the descriptor, and whole by the close.
    std::shared_mutex descriptorInUse;
};

#endif
