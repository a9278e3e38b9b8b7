// A transport with a detached reader thread that feeds a receive ring.
#ifndef NZTHREADIO_H
#define NZTHREADIO_H

#include "printerlibs/nzio.h"

#include <atomic>
#include <memory>

// Single producer (the reader thread), single consumer. Empty when the indices are equal, full
// when write + 1 equals read (modulo the capacity), so one slot always stays free. Each index is
// published with a release store after its byte was written or taken. A side that finds the
// ring empty (consumer) or full (producer) waits at most 1 ms at a time, and the other side
// ends that wait early once it has moved on.
// Each index sits on its own cache line, so the two threads do not fight over one line for
// every byte.
struct alignas(64) NZThreadIORing {
    static const unsigned kCapacity = 16384;
    unsigned capacity = kCapacity;
    unsigned char buffer[kCapacity];
    alignas(64) std::atomic<unsigned> readIndex{0};
    // Set while the producer waits on a full ring; the consumer wakes it once there is room.
    std::atomic<bool> producerWaiting{false};
    alignas(64) std::atomic<unsigned> writeIndex{0};
    // Set while the consumer waits on an empty ring; the producer wakes it after each chunk.
    std::atomic<bool> consumerWaiting{false};
};

class NZThreadIO : public virtual NZIO
{
public:
    NZThreadIO();
    ~NZThreadIO() override;

    // False when the thread could not be started (nothing is left running then).
    virtual bool StartReadThread();
    virtual void StopReadThread();
    // The ring consumer: takes what the reader stored, within the whole-second budget. Raises no
    // event: the reader raised the readed event before the bytes entered the ring.
    int BaseRead(unsigned char *buffer, unsigned length, unsigned timeoutMs) override;
    void SkipAvailable() override;
    virtual void SkipAvailable(unsigned count);
    // Clamped to 1..1024: the length asked of the device on each read.
    virtual void SetReadPacketSize(unsigned size);

    // Sets the stop flag and waits until no reader or closer thread of this object runs. The
    // owner of several transports calls it before any of them is torn down, so that no thread
    // ever runs on a half-destroyed object.
    void WaitThreadsFinished();

protected:
    bool IsReaderRunning() const;
    // Sets the stop flag and waits (SleepMs(1) at a time) until the reader has left.
    void StopReaderAndWait();

    std::atomic<bool> stopFlag{false};

private:
    static void *ReadThreadEntry(void *self);
    static void *CloseThreadEntry(void *self);
    void readThreadFunc();
    void closeThreadFunc();
    void StoreIntoRing(const unsigned char *data, unsigned length);
    void StoreBytes(const unsigned char *data, unsigned length);
    void WakeProducer();
    void WakeConsumer();
    void StartCloserAndWait();
    static void SleepOneMs();

    std::unique_ptr<NZThreadIORing> ring;
    std::atomic<int> startCount{0};
    std::atomic<int> enteredCount{0};
    std::atomic<int> exitedCount{0};
    std::atomic<unsigned> readPacketSize{64};
    std::atomic<int> closersStarted{0};
    std::atomic<int> closersEntered{0};
    std::atomic<int> closersFinished{0};
};

#endif
