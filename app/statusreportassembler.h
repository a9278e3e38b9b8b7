// Separates the printer's 8-byte status reports from the reply bytes that share the same
// stream. A plain class, so the separation can be checked without a port or a thread.
#ifndef STATUSREPORTASSEMBLER_H
#define STATUSREPORTASSEMBLER_H

#include "app/workthreadconstants.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

struct PrinterStatusReportBytes {
    unsigned char bytes[kStatusReportSize];
    unsigned kind() const { return bytes[6]; }
};

class StatusReportAssembler
{
public:
    explicit StatusReportAssembler(int idleMs = WorkerWaits().reportIdleMs);

    // Takes bytes that arrived at nowMs: reply bytes are appended to reply in the order they came,
    // complete reports to reports. A report candidate (an 'S' and what follows) is held back until
    // it proves to be a report or not; one that has waited idleMs for its next byte is released
    // as reply bytes before the new bytes are taken.
    void feed(const unsigned char *data, unsigned length, qint64 nowMs, QByteArray &reply,
              std::vector<PrinterStatusReportBytes> &reports);
    // Releases a candidate that has seen no byte for idleMs. True when something was released.
    bool releaseIfIdle(qint64 nowMs, QByteArray &reply);
    // Milliseconds until a held candidate would be released; -1 when nothing is held.
    qint64 msUntilIdle(qint64 nowMs) const;
    // Forgets a held candidate (a query starts from an empty reply).
    void clear();
    int heldCount() const { return count; }
    void setIdleMs(int ms) { idleMs = ms; }

private:
    void take(unsigned char byte, QByteArray &reply, std::vector<PrinterStatusReportBytes> &reports);
    // The held bytes are not a report: everything before the next 'S' after the first byte is
    // reply; from that 'S' on they stay held as a new candidate.
    void reject(QByteArray &reply);
    void release(QByteArray &reply);

    unsigned char held[kStatusReportSize] = {};
    int count = 0;
    qint64 lastByteMs = 0;
    int idleMs;
};

#endif
