/*
 * Gives the default behaviour of a port and builds the timed transfers on a few virtual steps.
 * Reads go from Read through BaseRead and ReadCancelable to BaseReadCancelable, and writes end in
 * BaseWrite; a transport overrides those last steps along with its open, state and close methods.
 * Events are raised above the transport steps, and only for bytes actually moved. Loops check the
 * open state and a time budget between transfers, so the last transfer can run past the requested
 * time.
 */
#include "printerlibs/nzio.h"

#include "printerlibs/nzwaitbudget.h"
#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>

NZIO::NZIO() = default;
NZIO::~NZIO() = default;

bool NZIO::Open(const char *)
{
    return false;
}

bool NZIO::OpenA(const char *name)
{
    return Open(name);
}

bool NZIO::OpenW(const wchar_t *name)
{
    // The converted name is owned here and freed whatever Open returns.
    char *local = NZStringUtils::nzutils_wcstombs_local(name);
    if (!local)
        return false;
    bool ok = Open(local);
    free(local);
    return ok;
}

bool NZIO::IsOpened()
{
    return false;
}

// Readability and writability follow the open state unless a transport narrows them.
bool NZIO::IsReadable()
{
    return IsOpened();
}

bool NZIO::IsWritable()
{
    return IsOpened();
}

void NZIO::BaseClose() {}

// closeGuard counts the callers inside: the first sees 0 and does the work, while a second sees 1
// and returns, perhaps before the device is closed. A closed-event callback that calls Close again
// therefore does not recurse. BaseClose must leave IsOpened false, or a later Close would raise
// the event again.
void NZIO::Close()
{
    // A close that overlaps a running one (the caller's and a closer thread's) returns at once;
    // the device is closed and the closed event raised once per open.
    if (closeGuard.fetch_add(1) == 0) {
        if (IsOpened()) {
            BaseClose();
            RaiseClosedEvent();
        }
    }
    closeGuard.fetch_sub(1);
}

void NZIO::SleepMs(unsigned) {}

void NZIO::SkipAvailable() {}

void NZIO::FlushBuffer() {}

// An open, writable transport that lacks its own write step answers ShortWrite; otherwise the
// result is PortError.
int NZIO::BaseWrite(const unsigned char *, unsigned, unsigned)
{
    if (!IsOpened())
        return NZIOResult_PortError;
    return IsWritable() ? NZIOResult_ShortWrite : NZIOResult_PortError;
}

// Makes a single BaseWrite call, so fewer bytes than asked may be accepted; the event reports just
// those.
int NZIO::Write(const unsigned char *data, unsigned length, unsigned timeoutMs)
{
    if (!IsOpened() || !IsWritable())
        return NZIOResult_PortError;
    int r = BaseWrite(data, length, timeoutMs);
    if (r > 0)
        RaiseWritedEvent(data, static_cast<unsigned>(r));
    return r;
}

int NZIO::BaseReadCancelable(unsigned char *, unsigned, unsigned, const std::atomic<bool> &)
{
    if (IsOpened() && IsReadable())
        return NZIOResult_ReadError;
    return NZIOResult_PortError;
}

int NZIO::ReadCancelable(unsigned char *buffer, unsigned length, unsigned timeoutMs, const std::atomic<bool> &cancel)
{
    if (!IsOpened() || !IsReadable())
        return NZIOResult_PortError;
    int r = BaseReadCancelable(buffer, length, timeoutMs, cancel);
    if (r > 0)
        RaiseReadedEvent(buffer, static_cast<unsigned>(r));
    return r;
}

int NZIO::BaseRead(unsigned char *buffer, unsigned length, unsigned timeoutMs)
{
    // The flag lives in this stack frame, so an override of ReadCancelable must not keep a
    // reference to it after returning.
    const std::atomic<bool> never{false};
    return ReadCancelable(buffer, length, timeoutMs, never);
}

int NZIO::Read(unsigned char *buffer, unsigned length, unsigned timeoutMs)
{
    return BaseRead(buffer, length, timeoutMs);
}

// Reads one byte at a time so that nothing after the terminator is consumed. The terminator is
// stored and counted: 'O', 'K', '\n' with terminator '\n' gives 3. A full buffer or spent time
// returns the count so far.
int NZIO::ReadUntilByte(unsigned char *buffer, unsigned length, unsigned timeoutMs, unsigned char terminator)
{
    if (!IsOpened() || !IsReadable())
        return NZIOResult_PortError;
    NZWaitBudget budget(timeoutMs);
    unsigned n = 0;
    unsigned char *p = buffer;
    for (;;) {
        if (!IsOpened() || n == length)
            return static_cast<int>(n);
        if (budget.Exceeded())
            return static_cast<int>(n);
        int r = BaseRead(p, 1, timeoutMs);
        // The error replaces the count, so bytes already stored are not reported.
        if (r < 0)
            return r;
        if (r == 1) {
            ++n;
            if (*p == terminator)
                return static_cast<int>(n);
            ++p;
        }
    }
}

// Stores bytes until the pattern has been seen, and counts the pattern too: for "OK", the input
// 'X', 'O', 'K' moves matched through 0, 1, 2 and returns 3. When the opening port check fails,
// *found is not written.
int NZIO::ReadUntilBytes(unsigned char *buffer, unsigned length, unsigned timeoutMs, const unsigned char *pattern,
                         unsigned patternLength, bool *found)
{
    if (!IsOpened() || !IsReadable())
        return NZIOResult_PortError;
    NZWaitBudget budget(timeoutMs);
    unsigned n = 0;
    unsigned matched = 0;
    for (;;) {
        if (!IsOpened() || n == length || budget.Exceeded())
            break;
        unsigned char byte = 0;
        // A read that brings no byte ends the search, whether it timed out or failed. The caller
        // gets the count so far, not an error code.
        if (BaseRead(&byte, 1, timeoutMs) != 1)
            break;
        buffer[n++] = byte;
        if (matched < patternLength && byte == pattern[matched])
            ++matched;
        else
            matched = (patternLength > 0 && byte == pattern[0]) ? 1 : 0;
        if (matched == patternLength) {
            if (found)
                *found = true;
            return static_cast<int>(n);
        }
    }
    if (found)
        *found = (matched == patternLength);
    return static_cast<int>(n);
}

// Gathers a fixed length from as many reads as it takes: for 10 bytes, a read of 4 is followed by
// a request for the other 6. Spent time or a closed port gives a short count, so callers must
// compare it with length.
int NZIO::ReadUntilLength(unsigned char *buffer, unsigned length, unsigned timeoutMs)
{
    if (!IsOpened() || !IsReadable())
        return NZIOResult_PortError;
    NZWaitBudget budget(timeoutMs);
    unsigned n = 0;
    for (;;) {
        if (!IsOpened() || n == length)
            return static_cast<int>(n);
        if (budget.Exceeded())
            return static_cast<int>(n);
        int r = BaseRead(buffer + n, length - n, timeoutMs);
        // Each negative result becomes ReadError here, even a PortError from the transport.
        if (r < 0)
            return NZIOResult_ReadError;
        n += static_cast<unsigned>(r);
    }
}

// Repeats BaseWrite on the remainder and raises one event per accepted piece: 100 bytes taken as
// 64 and 36 give two events. A result of 0 is not an error and is tried again until the time is
// spent.
int NZIO::WriteUntilLength(const unsigned char *data, unsigned length, unsigned timeoutMs)
{
    if (!IsOpened() || !IsWritable())
        return NZIOResult_PortError;
    NZWaitBudget budget(timeoutMs);
    unsigned sent = 0;
    for (;;) {
        if (!IsOpened() || sent == length)
            return static_cast<int>(sent);
        if (budget.Exceeded())
            return static_cast<int>(sent);
        if (!IsOpened() || !IsWritable())
            return NZIOResult_PortError;
        int r = BaseWrite(data + sent, length - sent, timeoutMs);
        if (r > 0) {
            RaiseWritedEvent(data + sent, static_cast<unsigned>(r));
            sent += static_cast<unsigned>(r);
        } else if (r < 0) {
            return r;
        }
    }
}

// Sends the command and waits for one byte, returned as 0 to 255 so that it cannot be confused
// with the negative results. If no byte comes, the whole command is sent again, so it must be one
// that can be repeated.
int NZIO::QueryOneByteStatus(const unsigned char *command, unsigned length, unsigned timeoutMs)
{
    if (!IsOpened() || !IsWritable() || !IsReadable())
        return NZIOResult_PortError;
    // This runs before the command is sent, so that it cannot discard the answer.
    SkipAvailable();
    NZWaitBudget budget(timeoutMs);
    for (;;) {
        if (!IsOpened())
            return NZIOResult_PortError;
        if (budget.Exceeded())
            return NZIOResult_Timeout;
        if (!IsOpened() || !IsWritable())
            return NZIOResult_PortError;
        int r = BaseWrite(command, length, timeoutMs);
        if (r > 0) {
            RaiseWritedEvent(command, static_cast<unsigned>(r));
            if (static_cast<unsigned>(r) != length)
                return NZIOResult_ShortWrite;
        } else if (r < 0) {
            // With a length of 0, a write result of 0 is accepted and the loop goes on to read.
            return r;
        } else if (length != 0) {
            return NZIOResult_ShortWrite;
        }
        unsigned char byte = 0;
        // The fixed wait of 1000 ms sets the pace of the repeats and does not shrink with the
        // remaining budget.
        int b = BaseRead(&byte, 1, 1000);
        if (b < 0)
            return NZIOResult_ReadError;
        if (b == 1)
            return byte;
        if (b > 1)
            return NZIOResult_ReadError;
    }
}

// Sends the command once, without repeats, and then collects the response, whose count may be
// short. Each of the two steps gets the full timeoutMs, so together they can take about twice that
// time.
int NZIO::QueryResponse(const unsigned char *command, unsigned length, unsigned char *response, unsigned responseLength,
                        unsigned timeoutMs)
{
    if (!IsOpened() || !IsWritable() || !IsReadable())
        return NZIOResult_PortError;
    SkipAvailable();
    // The qualified calls bypass overrides of Write and ReadUntilLength, but the steps inside them
    // are still virtual.
    int r = NZIO::Write(command, length, timeoutMs);
    if (r < 0)
        return r;
    if (static_cast<unsigned>(r) != length)
        return NZIOResult_ShortWrite;
    return NZIO::ReadUntilLength(response, responseLength, timeoutMs);
}

// A null callback turns the event off. The user pointer is handed back as given and must stay
// valid for as long as the callback can run.
void NZIO::SetReadedEvent(DataEventCallback callback, void *user)
{
    StoreEvent(readedEvent, callback, user);
}

void NZIO::SetWritedEvent(DataEventCallback callback, void *user)
{
    StoreEvent(writedEvent, callback, user);
}

void NZIO::SetClosedEvent(ClosedEventCallback callback, void *user)
{
    StoreEvent(closedEvent, callback, user);
}

void NZIO::RaiseReadedEvent(const unsigned char *data, unsigned length)
{
    // The callback runs on a copy taken under the lock, so it may install events itself without
    // deadlock. A callback replaced at that moment can still run once with its old user pointer.
    const auto event = LoadEvent(readedEvent);
    if (event.callback)
        event.callback(data, length, event.user);
}

void NZIO::RaiseWritedEvent(const unsigned char *data, unsigned length)
{
    const auto event = LoadEvent(writedEvent);
    if (event.callback)
        event.callback(data, length, event.user);
}

void NZIO::RaiseClosedEvent()
{
    const auto event = LoadEvent(closedEvent);
    if (event.callback)
        event.callback(event.user);
}
