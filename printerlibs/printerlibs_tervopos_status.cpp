// ESC/POS status and print-result queries.
#include "printerlibs/handleref_p.h"
#include "printerlibs/nzio.h"
#include "printerlibs/nzwaitbudget.h"
#include "printerlibs/printerlibs.h"

#include <stdint.h>
#include <stdio.h>

namespace {

// The real-time status request whose reply says whether the printer is on line.
const unsigned char kRealTimeStatus[] = {0x10, 0x04, 0x01};

// Bits that every real-time status reply has set, and the off-line bit among them.
const unsigned char kStatusReplyBits = 0x12;
// A reply of 0x12 means on line, and 0x1A, which has this bit too, means off line.
const unsigned char kOffLineBit = 0x08;

// A ticket reply starts with this byte; the next one is one of the two results below.
const unsigned char kTicketReply = 0x37;
const unsigned char kTicketPrinted = 0x22;
const unsigned char kTicketFailed = 0x33;

// Both are negative so that they share one return value with the NZIOResult codes, while 0 stands
// for a printed ticket.
const int kPrinterOffLine = -102;
const int kTicketFailedResult = -103;

bool PortUsable(NZIO *io)
{
    return io && io->IsOpened();
}

// The ticket reply after its 37: 22 or 33, then the 4-byte sequence number and one more byte.
// Returns 1 on a matching reply (result in *result), 0 to keep waiting.
int ReadTicketReply(NZIO *io, unsigned timeoutMs, uint32_t sequence, int *result)
{
    unsigned char kind = 0;
    // The leading 37 has already been taken by the caller, so reading starts at the result byte.
    if (io->BaseRead(&kind, 1, timeoutMs) != 1)
        return 0;
    if (kind != kTicketPrinted && kind != kTicketFailed)
        return 0;
    unsigned char rest[5] = {0, 0, 0, 0, 0};
    // Naming NZIO:: calls the base version directly, whatever a derived port may override.
    if (io->NZIO::ReadUntilLength(rest, 5, timeoutMs) != 5)
        return 0;
    // The number arrives low byte first. The casts to uint32_t come before the shifts so that the
    // top byte is not shifted into the sign of an int.
    const uint32_t received = static_cast<uint32_t>(rest[0]) | (static_cast<uint32_t>(rest[1]) << 8)
                              | (static_cast<uint32_t>(rest[2]) << 16) | (static_cast<uint32_t>(rest[3]) << 24);
    // A reply to an earlier query may still arrive. It has been read in full by now, so dropping
    // it leaves the stream at the next message.
    if (received != sequence) {
        printf("dwSendIndex:%d dwRecvIndex:%d\r\n", static_cast<int>(sequence), static_cast<int>(received));
        return 0;
    }
    printf("Ticket Result: %02X %02X %02X %02X %02X %02X %02X\r\n", kTicketReply, kind, rest[0], rest[1], rest[2],
           rest[3], rest[4]);
    *result = kind == kTicketPrinted ? 0 : kTicketFailedResult;
    return 1;
}

} // namespace

int Pos_QueryPrinterBufferEmpty(void *handle, unsigned timeoutMs)
{
    static const unsigned char request[] = {0x1D, 0x72, 0x01};
    PLHandleRef h(handle);
    if (!h.Valid() || !h->posPrinter.GetIO())
        return NZIOResult_PortError;
    const int r = h->posPrinter.QueryOneByteStatus(request, sizeof(request), timeoutMs);
    // The arrival of a status byte is the answer and its value is dropped: any result from 0 up
    // becomes 0, and negative codes pass through.
    return r < 0 ? r : 0;
}

int Pos_QueryPrinterStatus(void *handle, unsigned timeoutMs)
{
    // Four real-time requests, 1 to 4, go out in one write, and one reply byte is expected for
    // each.
    static const unsigned char request[] = {0x10, 0x04, 0x01, 0x10, 0x04, 0x02, 0x10, 0x04, 0x03, 0x10, 0x04, 0x04};
    PLHandleRef h(handle);
    if (!h.Valid())
        return NZIOResult_PortError;
    NZIO *io = h->posPrinter.GetIO();
    if (!io || !io->IsOpened() || !io->IsWritable() || !io->IsReadable())
        return NZIOResult_PortError;
    // Old input must go before the request is written, or a leftover byte would shift the four
    // replies.
    io->SkipAvailable();
    if (io->NZIO::Write(request, sizeof(request), timeoutMs) != static_cast<int>(sizeof(request)))
        return NZIOResult_PortError;
    unsigned char reply[4] = {0, 0, 0, 0};
    if (io->NZIO::ReadUntilLength(reply, 4, timeoutMs) != 4)
        return NZIOResult_PortError;
    // The first reply is the lowest byte: 12 12 32 12 gives 0x12321212.
    return static_cast<int>(static_cast<uint32_t>(reply[0]) | (static_cast<uint32_t>(reply[1]) << 8)
                            | (static_cast<uint32_t>(reply[2]) << 16) | (static_cast<uint32_t>(reply[3]) << 24));
}

int Pos_QueryPrintResult(void *handle, unsigned timeoutMs)
{
    PLHandleRef h(handle);
    if (!h.Valid())
        return NZIOResult_PortError;
    // The counter is raised first and then reduced, so the numbers run from 0 to 9 and 9 is
    // followed by 0. Consecutive queries differ, which lets ReadTicketReply tell a late answer
    // from the current one.
    const uint32_t sequence = ++h->printResultSeq % 10;
    NZIO *io = h->posPrinter.GetIO();
    if (!PortUsable(io))
        return NZIOResult_PortError;
    io->SkipAvailable();
    // The 06 00 counts the six bytes after it: 30 30 and the four of the sequence number, low byte
    // first, as the reply returns it.
    const unsigned char request[] = {0x1D, 0x28, 0x48, 0x06, 0x00, 0x30, 0x30, static_cast<unsigned char>(sequence),
                                     0x00, 0x00, 0x00};
    int r = io->NZIO::Write(request, sizeof(request), timeoutMs);
    if (r < 0)
        return r;
    if (r != static_cast<int>(sizeof(request)))
        return NZIOResult_ShortWrite;
    // Whole seconds of the library's monotonic clock, so a clock change cannot end the wait.
    NZWaitBudget budget(timeoutMs);
    for (;;) {
        if (!PortUsable(io))
            return NZIOResult_PortError;
        // The budget is tested once a pass, so a read or write already under way can carry the
        // wait somewhat past timeoutMs.
        if (budget.Exceeded())
            return NZIOResult_Timeout;
        unsigned char byte = 0;
        // Reading in slices of one second lets a silent printer be noticed long before a large
        // timeout has run out.
        const int got = io->BaseRead(&byte, 1, 1000);
        if (got < 0)
            return NZIOResult_ReadError;
        if (got == 0) {
            // Nothing within the second: ask whether the printer is still on line.
            if (!io->IsOpened() || !io->IsWritable())
                return NZIOResult_PortError;
            // The answer is not read here. It comes in through the same loop and is recognised by
            // its bits at the bottom.
            r = io->NZIO::Write(kRealTimeStatus, sizeof(kRealTimeStatus), timeoutMs);
            if (r < 0)
                return r;
            if (r != static_cast<int>(sizeof(kRealTimeStatus)))
                return NZIOResult_ShortWrite;
            continue;
        }
        // This test must stay ahead of the status test: 0x37 also has both bits of 0x12 set and
        // would be taken for a status reply.
        if (byte == kTicketReply) {
            int result = 0;
            // A return of 0 means a foreign or incomplete reply, and the wait goes on within the
            // same budget.
            if (ReadTicketReply(io, timeoutMs, sequence, &result))
                return result;
            continue;
        }
        // Both bits must be set, so other bytes are skipped. An on-line reply only leads to
        // another pass, while an off-line one ends the query.
        if ((byte & kStatusReplyBits) == kStatusReplyBits) {
            printf("Printer RT Status: %02X\r\n", byte);
            if (byte & kOffLineBit)
                return kPrinterOffLine;
        }
    }
}
