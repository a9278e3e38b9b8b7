/*
 * Assembles command bytes and writes them through one of a handle's printers. The append methods
 * return the command so that calls chain, and a failure sticks: later appends add nothing and Send
 * refuses the command, so callers need to check only the final result. PLCall picks the printer
 * and its time-out.
 */
#include "printerlibs/plcommand_p.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

PLCommand::PLCommand(size_t expectedSize)
{
    Reserve(expectedSize);
}

PLCommand::~PLCommand()
{
    free(heap);
}

bool PLCommand::Reserve(size_t total)
{
    if (!ok)
        return false;
    if (total <= capacity)
        return true;
    // One transport write carries at most INT_MAX bytes; a longer command could never be sent
    // whole, so it is refused before anything is allocated.
    if (total > static_cast<size_t>(INT_MAX)) {
        ok = false;
        return false;
    }
    // Doubling keeps repeated small appends cheap: from 64 bytes, a need of 65 gives 128, while a
    // need of 200 gives exactly 200.
    size_t grown = capacity * 2 > total ? capacity * 2 : total;
    if (grown > static_cast<size_t>(INT_MAX))
        grown = total;
    unsigned char *bigger = static_cast<unsigned char *>(malloc(grown));
    if (!bigger) {
        ok = false;
        return false;
    }
    // Data() still points at the old storage here, so the copy must come before heap is freed and
    // replaced.
    memcpy(bigger, Data(), length);
    free(heap);
    heap = bigger;
    capacity = grown;
    return true;
}

PLCommand &PLCommand::Append(const void *data, size_t count)
{
    if (count == 0)
        return *this;
    // Written as a subtraction because length + count could wrap for a huge count; length itself
    // stays within INT_MAX.
    if (!data || count > static_cast<size_t>(INT_MAX) - length) {
        ok = false;
        return *this;
    }
    if (!Reserve(length + count))
        return *this;
    // The target is worked out after Reserve, which may have moved the bytes to the heap.
    memcpy((heap ? heap : local) + length, data, count);
    length += count;
    return *this;
}

PLCommand &PLCommand::Bytes(std::initializer_list<unsigned char> bytes)
{
    return Append(bytes.begin(), bytes.size());
}

PLCommand &PLCommand::U8(long long value)
{
    const unsigned char b = static_cast<unsigned char>(value & 0xFF);
    return Append(&b, 1);
}

PLCommand &PLCommand::U16(long long value)
{
    // 300 is 0x012C and goes out as 2C 01; -1 goes out as FF FF.
    const unsigned char b[2] = {static_cast<unsigned char>(value & 0xFF),
                                static_cast<unsigned char>((value >> 8) & 0xFF)};
    return Append(b, 2);
}

PLCommand &PLCommand::U16BE(long long value)
{
    const unsigned char b[2] = {static_cast<unsigned char>((value >> 8) & 0xFF),
                                static_cast<unsigned char>(value & 0xFF)};
    return Append(b, 2);
}

NZPrinter &PLCall::Printer(PLPort port) const
{
    if (port == PLPort::Label)
        return ref->labelPrinter;
    return ref->posPrinter;
}

bool PLCall::Send(const PLCommand &command, PLPort port, PLWait wait) const
{
    // A failed command may hold only some of its bytes, so Ok() is tested before any are written.
    return command.Ok() && Send(command.Data(), command.Size(), port, wait);
}

bool PLCall::Send(const unsigned char *data, size_t length, PLPort port, PLWait wait) const
{
    // Must come before Printer(), which goes through the reference without a check.
    if (!Valid())
        return false;
    NZPrinter &printer = Printer(port);
    return printer.WriteAll(data, length, wait == PLWait::Bulk ? printer.bulkTimeoutMs : printer.commandTimeoutMs);
}

int PL_SendCommand(void *handle, const PLCommand &command, PLPort port, PLWait wait)
{
    PLCall call(handle);
    return call.Send(command, port, wait) ? 1 : 0;
}
