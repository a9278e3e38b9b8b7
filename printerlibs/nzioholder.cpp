/*
 * Passes each port operation on to the transport last given to SetIO, so callers need not test for
 * a missing port themselves. SetIO therefore has to come first: until then the bool calls return
 * false, the int calls return NZIOResult_PortError and the void calls do nothing. The calls
 * written as io->NZIO::... run NZIO's own version even where the transport overrides it, while
 * Open, IsOpened and BaseWrite reach the transport's override.
 */
#include "printerlibs/nzioholder.h"

#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

NZIOHolder::NZIOHolder() = default;
NZIOHolder::~NZIOHolder() = default;

// Only swaps the pointer: the previous transport is neither closed nor freed, and null detaches
// the holder.
void NZIOHolder::SetIO(NZIO *transport)
{
    io = transport;
}

NZIO *NZIOHolder::GetIO()
{
    return io;
}

bool NZIOHolder::Open(const char *name)
{
    return io ? io->Open(name) : false;
}

bool NZIOHolder::OpenA(const char *name)
{
    return io ? io->Open(name) : false;
}

// Narrows the name first, because the transport is opened by a char name. No transport or a failed
// conversion gives false before an open is tried.
bool NZIOHolder::OpenW(const wchar_t *name)
{
    if (!io)
        return false;
    char *local = NZStringUtils::nzutils_wcstombs_local(name);
    if (!local)
        return false;
    bool ok = io->Open(local);
    // The converted copy belongs to this call and is released whether or not the open worked.
    free(local);
    return ok;
}

bool NZIOHolder::IsOpened()
{
    return io ? io->IsOpened() : false;
}

void NZIOHolder::Close()
{
    if (io)
        io->NZIO::Close();
}

void NZIOHolder::SleepMs(unsigned ms)
{
    if (io)
        io->SleepMs(ms);
}

int NZIOHolder::BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs)
{
    return io ? io->BaseWrite(data, length, timeoutMs) : NZIOResult_PortError;
}

int NZIOHolder::BaseRead(unsigned char *buffer, unsigned length, unsigned timeoutMs)
{
    return io ? io->BaseRead(buffer, length, timeoutMs) : NZIOResult_PortError;
}

void NZIOHolder::SkipAvailable()
{
    if (io)
        io->SkipAvailable();
}

void NZIOHolder::FlushBuffer()
{
    if (io)
        io->SkipAvailable();
}

int NZIOHolder::Write(const unsigned char *data, unsigned length, unsigned timeoutMs)
{
    return io ? io->NZIO::Write(data, length, timeoutMs) : NZIOResult_PortError;
}

// Makes the same transport call as BaseRead, unlike Write, which goes through NZIO::Write.
int NZIOHolder::Read(unsigned char *buffer, unsigned length, unsigned timeoutMs)
{
    return io ? io->BaseRead(buffer, length, timeoutMs) : NZIOResult_PortError;
}

int NZIOHolder::ReadUntilByte(unsigned char *buffer, unsigned length, unsigned timeoutMs, unsigned char terminator)
{
    return io ? io->NZIO::ReadUntilByte(buffer, length, timeoutMs, terminator) : NZIOResult_PortError;
}

int NZIOHolder::ReadUntilBytes(unsigned char *buffer, unsigned length, unsigned timeoutMs, const unsigned char *pattern,
                               unsigned patternLength, bool *found)
{
    return io ? io->NZIO::ReadUntilBytes(buffer, length, timeoutMs, pattern, patternLength, found)
              : NZIOResult_PortError;
}

int NZIOHolder::ReadUntilLength(unsigned char *buffer, unsigned length, unsigned timeoutMs)
{
    return io ? io->NZIO::ReadUntilLength(buffer, length, timeoutMs) : NZIOResult_PortError;
}

int NZIOHolder::WriteUntilLength(const unsigned char *data, unsigned length, unsigned timeoutMs)
{
    return io ? io->NZIO::WriteUntilLength(data, length, timeoutMs) : NZIOResult_PortError;
}

int NZIOHolder::QueryOneByteStatus(const unsigned char *command, unsigned length, unsigned timeoutMs)
{
    return io ? io->QueryOneByteStatus(command, length, timeoutMs) : NZIOResult_PortError;
}

int NZIOHolder::QueryResponse(const unsigned char *command, unsigned length, unsigned char *response,
                              unsigned responseLength, unsigned timeoutMs)
{
    return io ? io->NZIO::QueryResponse(command, length, response, responseLength, timeoutMs) : NZIOResult_PortError;
}

// The callback is handed over at once and not remembered here. One set before SetIO is lost, and a
// transport attached later does not receive it.
void NZIOHolder::SetReadedEvent(DataEventCallback callback, void *user)
{
    if (io)
        io->SetReadedEvent(callback, user);
}

void NZIOHolder::SetWritedEvent(DataEventCallback callback, void *user)
{
    if (io)
        io->SetWritedEvent(callback, user);
}
