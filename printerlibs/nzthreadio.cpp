#include "printerlibs/nzthreadio.h"

#include "printerlibs/nzwaitbudget.h"

#include <limits.h>
#include <linux/futex.h>
#include <new>
#include <pthread.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

const unsigned kReaderWaitMs = 3600000;
const unsigned kMaxReadPacketSize = 1024;
const unsigned kWakeEveryBytes = 4096;
const unsigned kClockEveryBytes = 256;

static_assert(sizeof(std::atomic<unsigned>) == sizeof(unsigned) && std::atomic<unsigned>::is_always_lock_free,
              "ring indices are waited on as plain 32-bit words");

// The ring's waits: at most 1 ms, like the sleep they stand for, but the other side ends them
// as soon as it has moved the index, so a full or empty ring costs no idle millisecond.
void WaitWhileUnchanged(std::atomic<unsigned> &word, unsigned seen)
{
    struct timespec oneMs = {0, 1000000};
    syscall(SYS_futex, reinterpret_cast<unsigned *>(&word), FUTEX_WAIT_PRIVATE, seen, &oneMs, nullptr, 0);
}

void WakeWaiter(std::atomic<unsigned> &word)
{
    syscall(SYS_futex, reinterpret_cast<unsigned *>(&word), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}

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
        return NZIOResult_PortError;
    if (!IsReaderRunning() || !ring)
        return NZIOResult_PortError;
    if (!IsReadable())
        return NZIOResult_PortError;
    NZWaitBudget budget(timeoutMs);
    const unsigned capacity = ring->capacity;
    unsigned read = ring->readIndex.load(std::memory_order_relaxed);
    // The producer's index as last seen; read again only when it says the ring is empty, so the
    // two threads do not trade its cache line for every byte.
    unsigned write = ring->writeIndex.load(std::memory_order_acquire);
    unsigned n = 0;
    for (;;) {
        if (!IsOpened() || n == length) {
            WakeProducer();
            return static_cast<int>(n);
        }
        // The clock is read while bytes flow only every so many bytes: a whole-second budget
        // cannot tell the difference, and reading it per byte would halve the throughput.
        if (n % kClockEveryBytes == 0 && budget.Exceeded()) {
            WakeProducer();
            return static_cast<int>(n);
        }
        if (write == read) {
            write = ring->writeIndex.load(std::memory_order_acquire);
            if (write == read) {
                if (budget.Exceeded()) {
                    WakeProducer();
                    return static_cast<int>(n);
                }
                WakeProducer();
                ring->consumerWaiting.store(true);
                if (ring->writeIndex.load() == write)
                    WaitWhileUnchanged(ring->writeIndex, write);
                ring->consumerWaiting.store(false, std::memory_order_relaxed);
                write = ring->writeIndex.load(std::memory_order_acquire);
                continue;
            }
        }
        buffer[n++] = ring->buffer[read];
        read = (read + 1) % capacity;
        ring->readIndex.store(read, std::memory_order_release);
        // A producer waiting on a full ring is woken once there is real room, not per byte.
        if (n % kWakeEveryBytes == 0)
            WakeProducer();
    }
}

// The indices are published with release stores. Before looking at the other side's waiting
// flag, a sequentially consistent no-op on the own index orders that publication before the
// look (the waiter sets its flag, then looks at the index again), so no wake-up is lost.
void NZThreadIO::WakeProducer()
{
    ring->readIndex.fetch_add(0);
    if (ring->producerWaiting.load())
        WakeWaiter(ring->readIndex);
}

void NZThreadIO::WakeConsumer()
{
    ring->writeIndex.fetch_add(0);
    if (ring->consumerWaiting.load())
        WakeWaiter(ring->writeIndex);
}

void NZThreadIO::SkipAvailable()
{
    if (!ring)
        return;
    unsigned write = ring->writeIndex.load(std::memory_order_acquire);
    ring->readIndex.store(write, std::memory_order_release);
    WakeProducer();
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
            break;
        ring->readIndex.store((read + 1) % capacity, std::memory_order_release);
        --count;
    }
    WakeProducer();
}

void NZThreadIO::StoreIntoRing(const unsigned char *data, unsigned length)
{
    StoreBytes(data, length);
    // One wake-up per chunk: waking the consumer for every byte would cost a system call each.
    WakeConsumer();
}

void NZThreadIO::StoreBytes(const unsigned char *data, unsigned length)
{
    const unsigned capacity = ring->capacity;
    unsigned write = ring->writeIndex.load(std::memory_order_relaxed);
    // The consumer's index as last seen; read again only when it says the ring is full.
    unsigned read = ring->readIndex.load(std::memory_order_acquire);
    for (unsigned i = 0; i < length; ++i) {
        for (;;) {
            if (!IsOpened())
                return;
            unsigned next = (write + 1) % capacity;
            if (next == read) {
                read = ring->readIndex.load(std::memory_order_acquire);
                if (next != read)
                    continue;
                // Full: the device is not read meanwhile, so flow control falls back to it. A
                // stop request drops the rest so that a close never waits on a full ring.
                if (stopFlag.load())
                    return;
                WakeConsumer();
                ring->producerWaiting.store(true);
                if (ring->readIndex.load() == read)
                    WaitWhileUnchanged(ring->readIndex, read);
                ring->producerWaiting.store(false, std::memory_order_relaxed);
                read = ring->readIndex.load(std::memory_order_acquire);
                continue;
            }
            ring->buffer[write] = data[i];
            ring->writeIndex.store(next, std::memory_order_release);
            write = next;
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
