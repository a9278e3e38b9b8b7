#include "printerlibs/nzthreadio.h"

#include "printerlibs/nzwaitbudget.h"

#include <new>
#include <pthread.h>
#include <stdio.h>
#include <time.h>

namespace {

const unsigned kReaderWaitMs = 3600000;
const unsigned kMaxReadPacketSize = 1024;

bool StartDetachedThread(void *(*entry)(void *), void *arg)
{
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0)
        return false;
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    int rc = pthread_create(&thread, &attr, entry, arg);
    pthread_attr_destroy(&attr);
    return rc == 0;
}

} // namespace

NZThreadIO::NZThreadIO() : ring(new (std::nothrow) NZThreadIORing) {}

NZThreadIO::~NZThreadIO()
{
    WaitThreadsFinished();
}

void NZThreadIO::SleepOneMs()
{
    struct timespec ts = {0, 1000000};
    nanosleep(&ts, nullptr);
}

void NZThreadIO::WaitThreadsFinished()
{
    stopFlag.store(true);
    // Not SleepMs: this also runs from the destructor, where the derived sleep is gone.
    while (exitedCount.load() != startCount.load())
        SleepOneMs();
    while (closersFinished.load() != closersStarted.load())
        SleepOneMs();
}

bool NZThreadIO::IsReaderRunning() const
{
    return startCount.load() != exitedCount.load();
}

bool NZThreadIO::StartReadThread()
{
    if (!ring)
        return false;
    int target = startCount.fetch_add(1) + 1;
    stopFlag.store(false);
    if (!StartDetachedThread(&NZThreadIO::ReadThreadEntry, this)) {
        // Nothing started: undo the count so that no one waits for a thread that never runs.
        startCount.fetch_sub(1);
        return false;
    }
    while (enteredCount.load() != target)
        SleepMs(1);
    return true;
}

void NZThreadIO::StopReadThread()
{
    StopReaderAndWait();
}

void NZThreadIO::StopReaderAndWait()
{
    stopFlag.store(true);
    while (exitedCount.load() != startCount.load())
        SleepMs(1);
}

void NZThreadIO::SetReadPacketSize(unsigned size)
{
    if (size == 0)
        size = 1;
    if (size > kMaxReadPacketSize)
        size = kMaxReadPacketSize;
    readPacketSize.store(size);
}

int NZThreadIO::BaseRead(unsigned char *buffer, unsigned length, unsigned timeoutMs)
{
    if (!IsOpened())
        return -1;
    if (!IsReaderRunning() || !ring)
        return -1;
    if (!IsReadable())
        return -1;
    NZWaitBudget budget(timeoutMs);
    const unsigned capacity = ring->capacity;
    unsigned n = 0;
    for (;;) {
        if (!IsOpened() || budget.Exceeded() || n == length)
            return static_cast<int>(n);
        unsigned read = ring->readIndex.load(std::memory_order_relaxed);
        unsigned write = ring->writeIndex.load(std::memory_order_acquire);
        if (write % capacity == read % capacity) {
            SleepMs(1);
            continue;
        }
        buffer[n++] = ring->buffer[read % capacity];
        ring->readIndex.exchange((read + 1) % capacity, std::memory_order_acq_rel);
    }
}

void NZThreadIO::SkipAvailable()
{
    if (!ring)
        return;
    unsigned write = ring->writeIndex.load(std::memory_order_acquire);
    ring->readIndex.exchange(write % ring->capacity, std::memory_order_acq_rel);
}

void NZThreadIO::SkipAvailable(unsigned count)
{
    if (!ring)
        return;
    const unsigned capacity = ring->capacity;
    while (count > 0) {
        unsigned read = ring->readIndex.load(std::memory_order_relaxed);
        unsigned write = ring->writeIndex.load(std::memory_order_acquire);
        if (write % capacity == read % capacity)
            return;
        ring->readIndex.exchange((read + 1) % capacity, std::memory_order_acq_rel);
        --count;
    }
}

void NZThreadIO::StoreIntoRing(const unsigned char *data, unsigned length)
{
    const unsigned capacity = ring->capacity;
    for (unsigned i = 0; i < length; ++i) {
        for (;;) {
            if (!IsOpened())
                return;
            unsigned write = ring->writeIndex.load(std::memory_order_relaxed);
            unsigned read = ring->readIndex.load(std::memory_order_acquire);
            if ((write + 1) % capacity == read % capacity) {
                // Full: the device is not read meanwhile, so flow control falls back to it. A
                // stop request drops the rest so that a close never waits on a full ring.
                if (stopFlag.load())
                    return;
                SleepMs(1);
                continue;
            }
            ring->buffer[write % capacity] = data[i];
            ring->writeIndex.exchange((write + 1) % capacity, std::memory_order_acq_rel);
            break;
        }
    }
}

void *NZThreadIO::ReadThreadEntry(void *self)
{
    static_cast<NZThreadIO *>(self)->readThreadFunc();
    return nullptr;
}

void *NZThreadIO::CloseThreadEntry(void *self)
{
    static_cast<NZThreadIO *>(self)->closeThreadFunc();
    return nullptr;
}

void NZThreadIO::readThreadFunc()
{
    enteredCount.fetch_add(1);
    unsigned char chunk[kMaxReadPacketSize];
    for (;;) {
        if (!IsOpened() || stopFlag.load())
            break;
        if (!IsOpened() || !IsReadable()) {
            StartCloserAndWait();
            break;
        }
        int r = BaseReadCancelable(chunk, readPacketSize.load(), kReaderWaitMs, stopFlag);
        if (r > 0) {
            RaiseReadedEvent(chunk, static_cast<unsigned>(r));
            StoreIntoRing(chunk, static_cast<unsigned>(r));
        } else if (r == 0) {
            SleepMs(1);
        } else {
            StartCloserAndWait();
            break;
        }
    }
    // Last touch of this object: its destructor may run as soon as the count moves.
    exitedCount.fetch_add(1);
}

void NZThreadIO::StartCloserAndWait()
{
    int started = closersStarted.fetch_add(1) + 1;
    printf("StartCloseThread %p started:%d\n", static_cast<void *>(this), started);
    fflush(stdout);
    if (!StartDetachedThread(&NZThreadIO::CloseThreadEntry, this)) {
        // No closer: the port stays open without a reader and its reads fail with -1; the
        // owner's Close still works. Waiting here would never end.
        closersStarted.fetch_sub(1);
        return;
    }
    while (closersEntered.load() != started)
        SleepMs(1);
}

void NZThreadIO::closeThreadFunc()
{
    int entered = closersEntered.fetch_add(1) + 1;
    printf("closeThreadFunc  %p entered:%d\n", static_cast<void *>(this), entered);
    fflush(stdout);
    NZIO::Close();
    closersFinished.fetch_add(1);
}
