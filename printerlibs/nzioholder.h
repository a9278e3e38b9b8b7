// Forwarding base through which the printer command classes reach their transport.
#ifndef NZIOHOLDER_H
#define NZIOHOLDER_H

#include "printerlibs/nzio.h"

// Base whose virtual methods mirror the port calls, so a derived printer class can send and
// receive without knowing the transport's type. It holds a single pointer and no copy of the
// port's state: whether the port is open, for example, is asked of the transport on each call.
class NZIOHolder
{
public:
    NZIOHolder();
    virtual ~NZIOHolder();
    // Copying is ruled out, so two holders share a transport only when both are given it through
    // SetIO.
    NZIOHolder(const NZIOHolder &) = delete;
    NZIOHolder &operator=(const NZIOHolder &) = delete;

    // The transport is not owned.
    virtual void SetIO(NZIO *io);
    // Null until SetIO has supplied a transport; NZPrinter::WriteAll tests this before it sends.
    virtual NZIO *GetIO();
    virtual bool Open(const char *name);
    virtual bool OpenA(const char *name);
    virtual bool OpenW(const wchar_t *name);
    virtual bool IsOpened();
    virtual void Close();
    virtual void SleepMs(unsigned ms);
    virtual int BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs);
    virtual int BaseRead(unsigned char *buffer, unsigned length, unsigned timeoutMs);
    virtual void SkipAvailable();
    // Discards buffered input (the transport's SkipAvailable).
    virtual void FlushBuffer();
    virtual int Write(const unsigned char *data, unsigned length, unsigned timeoutMs);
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

private:
    // Has to stay valid for as long as the holder is used, since the forwarding calls dereference
    // it. The destructor leaves it alone.
    NZIO *io = nullptr;
};

#endif
