/*
 * Splits one incoming byte stream into reply bytes and 8-byte status reports. The first count
 * bytes of held are the open candidate, and while there are any, held[0] is the start byte. feed
 * sends each byte through take, which passes it to the reply, holds it or completes a report;
 * reject and release hand held bytes back in arrival order. The idle checks rest on the lastByteMs
 * that feed sets.
 */
#include "app/statusreportassembler.h"

#include <cstring>

StatusReportAssembler::StatusReportAssembler(int idleMs) : idleMs(idleMs) {}

void StatusReportAssembler::feed(const unsigned char *data, unsigned length, qint64 nowMs, QByteArray &reply,
                                 std::vector<PrinterStatusReportBytes> &reports)
{
    if (length == 0)
        return;
    releaseIfIdle(nowMs, reply);
    for (unsigned i = 0; i < length; ++i)
        take(data[i], reply, reports);
    lastByteMs = nowMs;
}

bool StatusReportAssembler::releaseIfIdle(qint64 nowMs, QByteArray &reply)
{
    if (count == 0 || nowMs - lastByteMs < idleMs)
        return false;
    release(reply);
    return true;
}

qint64 StatusReportAssembler::msUntilIdle(qint64 nowMs) const
{
    if (count == 0)
        return -1;
    qint64 left = lastByteMs + idleMs - nowMs;
    return left > 0 ? left : 0;
}

void StatusReportAssembler::clear()
{
    count = 0;
}

void StatusReportAssembler::take(unsigned char byte, QByteArray &reply, std::vector<PrinterStatusReportBytes> &reports)
{
    if (count == 0) {
        if (byte == kStatusReportStart)
            held[count++] = byte;
        else
            reply.append(static_cast<char>(byte));
        return;
    }
    held[count++] = byte;
    // A kind this program does not know means the candidate was never a report: let it go at
    // once instead of swallowing the reply bytes that follow. The rejection may leave another
    // candidate of seven bytes whose kind byte must be judged as well.
    while (count == kStatusReportSize - 1 && held[6] > kStatusReportHighestKind)
        reject(reply);
    if (count < kStatusReportSize)
        return;
    unsigned char check = 0;
    for (unsigned char b : held)
        check ^= b;
    // The XOR of eight bytes is 0 just when the last one equals the XOR of the seven before it.
    if (check != 0) {
        reject(reply);
        // If held[1] is a start byte, the rejection leaves seven bytes, and the former last byte
        // now sits in the kind position, where nothing has judged it yet.
        while (count == kStatusReportSize - 1 && held[6] > kStatusReportHighestKind)
            reject(reply);
        return;
    }
    PrinterStatusReportBytes report;
    std::memcpy(report.bytes, held, sizeof held);
    reports.push_back(report);
    count = 0;
}

void StatusReportAssembler::reject(QByteArray &reply)
{
    // Starting at 1 makes at least one byte leave, so the loops in take end. With S 1 2 S 4 5 6
    // held, three bytes go to the reply and four stay.
    int next = 1;
    while (next < count && held[next] != kStatusReportStart)
        ++next;
    reply.append(reinterpret_cast<const char *>(held), next);
    std::memmove(held, held + next, static_cast<size_t>(count - next));
    count -= next;
}

void StatusReportAssembler::release(QByteArray &reply)
{
    reply.append(reinterpret_cast<const char *>(held), count);
    count = 0;
}
