// The byte transport interface every printer port of the library implements.
#ifndef NZIO_H
#define NZIO_H

#include "printerlibs/printerlibs.h"

#include <atomic>
#include <mutex>
#include <wchar.h>

// Transfer results: n >= 0 is a count of bytes, a negative value one of these. The flat API in
// printerlibs.h returns them as the same int values.
enum NZIOResult : int {
    // Not open, not readable or not writable, no transport, socket error, connection lost.
    NZIOResult_PortError = -1,
    // A query command not written whole, or a transport without a write path.
    NZIOResult_ShortWrite = -2,
    // A read failure, or a transport without a read path.
    NZIOResult_ReadError = -3,
    // The time of QueryOneByteStatus (or of a print-result wait) ran out.
    NZIOResult_Timeout = -4,
};

class NZIO
{
public:
    NZIO();
    virtual ~NZIO();
    NZIO(const NZIO &) = delete;
    NZIO &operator=(const NZIO &) = delete;

    virtual bool Open(const char *name);
    virtual bool OpenA(const char *name);
    virtual bool OpenW(const wchar_t *name);
    virtual bool IsOpened();
    virtual bool IsReadable();
    virtual bool IsWritable();
    // The transport's own closing step; Close() calls it at most once per open.
    virtual void BaseClose();
    virtual void Close();
    virtual void SleepMs(unsigned ms);
    virtual void SkipAvailable();
    virtual void FlushBuffer();
    virtual int BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs);
    virtual int Write(const unsigned char *data, unsigned length, unsigned timeoutMs);
    virtual int BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned timeoutMs,
                                   const std::atomic<bool> &cancel);
    virtual int ReadCancelable(unsigned char *buffer, unsigned length, unsigned timeoutMs,
                               const std::atomic<bool> &cancel);
    virtual int BaseRead(unsigned char *buffer, unsigned length, unsigned timeoutMs);
    virtual int Read(unsigned char *buffer, unsigned length, unsigned timeoutMs);
    virtual int ReadUntilByte(unsigned char *buffer, unsigned length, unsigned timeoutMs, unsigned char terminator);
    virtual int ReadUntilBytes(unsigned char *buffer, unsigned length, unsigned timeoutMs, const unsigned char *pattern,
                               unsigned patternLength, bool *found);
    virtual int ReadUntilLength(unsigned char *buffer, unsigned length, unsigned timeoutMs);
    virtual int WriteUntilLength(const unsigned char *data, unsigned length, unsigned timeoutMs);
    virtual int QueryOneByteStatus(const unsigned char *command, unsigned length, unsigned timeoutMs);
    virtual int QueryResponse(const unsigned char *command, unsigned length, unsigned char *response,
                              unsigned responseLength, unsigned timeoutMs);
    virtual void SetReadedEvent(DataEventCallback callback, void *user);
    virtual void SetWritedEvent(DataEventCallback callback, void *user);
    virtual void SetClosedEvent(ClosedEventCallback callback, void *user);

protected:
    // The callbacks are installed while a reader thread may already raise them, so each
    // callback and its user pointer are read and written together under one small lock. The
    // callback itself runs without it.
    void RaiseReadedEvent(const unsigned char *data, unsigned length);
    void RaiseWritedEvent(const unsigned char *data, unsigned length);
    void RaiseClosedEvent();

private:
    std::mutex eventMutex;
    template <typename Callback>
    struct EventSlot {
        Callback callback = nullptr;
        void *user = nullptr;
    };
    EventSlot<DataEventCallback> readedEvent;
    EventSlot<DataEventCallback> writedEvent;
    EventSlot<ClosedEventCallback> closedEvent;

    template <typename Callback>
    void StoreEvent(EventSlot<Callback> &slot, Callback callback, void *user)
    {
        std::lock_guard<std::mutex> lock(eventMutex);
        slot.callback = callback;
        slot.user = user;
    }
    template <typename Callback>
    EventSlot<Callback> LoadEvent(const EventSlot<Callback> &slot)
    {
        std::lock_guard<std::mutex> lock(eventMutex);
        return slot;
    }
    std::atomic<int> closeGuard{0};
};

#endif
