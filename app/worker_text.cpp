// EPL text written to the printer and the printer's text replies.
#include "app/worker.h"

#include "app/nzsyncmessageboxutils.h"
#include "document/dspagegraphicsitemutils.h"
#include "printerlibs/nzio.h"
#include "printerlibs/nzwaitbudget.h"
#include "printerlibs/printerlibs_basic.h"

#include <mutex>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A negative time-out (a caller's overflowed product) waits as little as possible instead of
// turning into a huge unsigned one.
unsigned ClampTimeout(int timeoutMs)
{
    return timeoutMs > 0 ? static_cast<unsigned>(timeoutMs) : 0u;
}

// The search stops at the buffer's end, so a buffer without a zero byte is taken whole. A line end
// before the zero stays in: O, K, newline, zero gives three bytes.
QByteArray UpToFirstNul(const std::vector<unsigned char> &buffer)
{
    const char *data = reinterpret_cast<const char *>(buffer.data());
    return QByteArray(data, static_cast<int>(::strnlen(data, buffer.size())));
}

} // namespace

// Sends everything or returns false, and after a failure part of the bytes may already be with the
// printer. Empty input succeeds without looking at the port.
bool Worker::WriteAll(const QByteArray &bytes, int timeoutMs)
{
    // One deadline for the whole text, not one per piece: a long text gets no more time than a
    // short one.
    const qint64 deadline = monotonicMs() + std::max(timeoutMs, 0);
    int sent = 0;
    while (sent < bytes.size()) {
        // Loaded anew for each piece, so a port closed by another thread stops the writing at the
        // next piece.
        void *h = handle.load();
        if (!h)
            return false;
        // Zero left still allows a write; only a deadline that has passed ends the loop. A
        // time-out of 0 can therefore still send a piece.
        const qint64 left = deadline - monotonicMs();
        if (left < 0)
            return false;
        const int piece = std::min(bytes.size() - sent, kWorkThreadWriteChunkBytes);
        const int written = Pos_Write(h, bytes.constData() + sent, piece, static_cast<int>(left));
        if (written < 0)
            return false;
        // Advances by what was really taken. If 300 of 500 bytes went out, the next round starts
        // at byte 300; if none did, it tries again until the deadline.
        sent += written;
    }
    return true;
}

bool Worker::WriteString(const QString &text, int timeoutMs)
{
    // Uses the same codec as printerBytesToString, so a name read from the printer goes back to it
    // in the same bytes.
    return WriteAll(DSPageGraphicsItemUtils_StringToPrinterBytes(text, codecName), timeoutMs);
}

QString Worker::printerBytesToString(const QByteArray &bytes) const
{
    return DSPageGraphicsItemUtils_PrinterBytesToString(bytes, codecName);
}

// Must be called before the command is written: afterwards it could delete the beginning of a
// quick reply. The assembler is cleared too, as bytes it still holds would otherwise turn up in
// front of the new reply.
void Worker::clearReplyBuffer()
{
    replyFault.clear();
    std::unique_lock<std::mutex> lock(rxMutex);
    rxBuffer.clear();
    rxDropped = false;
    assembler.clear();
}

// Judges what ReadUntilByte returned: whole means that it ends with the terminator and that
// nothing was dropped at the cap. The offset is where this part starts in the buffer. On failure a
// reason is noted only if the length was to blame.
bool Worker::ReplyWhole(const std::vector<unsigned char> &buffer, size_t offset, int got, unsigned maxLen,
                        unsigned char terminator)
{
    bool dropped = false;
    {
        std::unique_lock<std::mutex> lock(rxMutex);
        dropped = rxDropped;
    }
    // A reply cut short by the time-out or a lost port is no whole reply either, but needs no
    // reason beyond the failure.
    if (got > 0 && !dropped && buffer[offset + static_cast<size_t>(got) - 1] == terminator)
        return true;
    // An overrun of the receive cap is named first, as it explains the loss whatever was read.
    // Otherwise a part that filled its space without a terminator was too long, and the offset is
    // added so that the size named covers the parts before it.
    if (dropped)
        noteReplyTooLong(kWorkThreadReplyCapBytes);
    else if (got > 0 && static_cast<unsigned>(got) == maxLen)
        noteReplyTooLong(offset + maxLen);
    return false;
}

void Worker::noteReplyTooLong(size_t bytes)
{
    replyFault = tr("the printer's reply is longer than %1 bytes").arg(bytes);
}

// The note comes from the last reply read and lasts until clearReplyBuffer; without one, the
// failure text stands alone.
QString Worker::queryFailed(const QString &failureText) const
{
    return replyFault.isEmpty() ? failureText : failureText + QStringLiteral(": ") + replyFault;
}

// Returns the number of bytes stored, terminator included; fewer than asked for, or none, if the
// time ran out or the port went away. No zero is appended, so callers pass a zero-filled buffer
// and one byte less than its size.
int Worker::ReadUntilByte(unsigned char *buf, unsigned int maxLen, unsigned int timeoutMs, unsigned char terminator)
{
    if (!handle.load())
        return NZIOResult_PortError;
    NZWaitBudget budget(timeoutMs);
    unsigned stored = 0;
    // Held all the way through except during wait_for, which releases it so that onBytesReaded can
    // add bytes.
    std::unique_lock<std::mutex> lock(rxMutex);
    while (stored < maxLen) {
        if (!handle.load() || !lastOpenResult.load() || budget.Exceeded())
            break;
        // The assembler may be holding bytes that could still become a status report. Once the
        // line has been quiet for long enough they are handed over as reply bytes; without this, a
        // reply ending in such bytes would never be complete.
        if (rxBuffer.isEmpty())
            assembler.releaseIfIdle(monotonicMs(), rxBuffer);
        if (rxBuffer.isEmpty()) {
            // Bytes that came before the port was lost are still taken; after that nothing more
            // can come.
            if (portLost.load())
                break;
            // Sleeps in slices, so the handle and the time budget are looked at again even if
            // nobody notifies. It is cut shorter when held bytes are due earlier: due in 4 ms
            // means a sleep of 5.
            qint64 waitMs = kWorkThreadReplyWaitSliceMs;
            const qint64 idle = assembler.msUntilIdle(monotonicMs());
            if (idle >= 0 && idle + 1 < waitMs)
                waitMs = idle + 1;
            // Tells onBytesReaded that a notification is worthwhile; both sides touch the flag
            // under rxMutex. A wake-up without new bytes is harmless, as the loop tests everything
            // again.
            replyReaderWaiting = true;
            rxArrived.wait_for(lock, std::chrono::milliseconds(waitMs));
            replyReaderWaiting = false;
            continue;
        }
        const unsigned available = std::min(maxLen - stored, static_cast<unsigned>(rxBuffer.size()));
        const char *start = rxBuffer.constData();
        const void *end = std::memchr(start, terminator, available);
        // The terminator is taken along, and what follows it stays for the next call. From
        // "2\nA\nB\n" the first read takes "2\n", which is how QueryListInformation gets its lines
        // one by one.
        const unsigned count = end ? static_cast<unsigned>(static_cast<const char *>(end) - start) + 1 : available;
        std::memcpy(buf + stored, start, count);
        rxBuffer.remove(0, static_cast<int>(count));
        stored += count;
        if (end)
            break;
    }
    return static_cast<int>(stored);
}

// A single byte in reply proves the connection, so the reply is not checked for being whole. The
// time-out applies to the write and to the reading separately; together they may take twice as
// long.
bool Worker::CheckConnection(int timeoutMs)
{
    clearReplyBuffer();
    if (!WriteString(QStringLiteral("\r\nVI\r\n"), timeoutMs))
        return false;
    std::vector<unsigned char> reply(kWorkThreadListReplyBytes, 0);
    return ReadUntilByte(reply.data(), kWorkThreadListReplyBytes - 1, ClampTimeout(timeoutMs), 0) > 0;
}

// For replies of one line. An empty string means failure, and replyFault then says whether the
// length was the cause. The buffer must have room for at least one byte more than is read, so that
// a zero always ends the text.
QString Worker::QueryLine(const QString &command, unsigned bufferBytes)
{
    clearReplyBuffer();
    if (!WriteString(command, waits.writeTimeoutMs))
        return QString();
    std::vector<unsigned char> reply(bufferBytes, 0);
    const int got = ReadUntilByte(reply.data(), bufferBytes - 1, ClampTimeout(waits.shortTimeoutMs), '\n');
    if (!ReplyWhole(reply, 0, got, bufferBytes - 1, '\n'))
        return QString();
    return printerBytesToString(UpToFirstNul(reply));
}

QString Worker::QueryActiveFormName()
{
    return QueryLine(QStringLiteral("\r\nFA\r\n"), kWorkThreadShortReplyBytes);
}

QString Worker::QueryMemoryInformation()
{
    return QueryLine(QStringLiteral("\r\nUM\r\n"), kWorkThreadShortReplyBytes);
}

QString Worker::QueryTimeInformation()
{
    return QueryLine(QStringLiteral("\r\nTI\r\n"), kWorkThreadShortReplyBytes);
}

// Returns success apart from the text, because a printer without variables gives a valid empty
// answer: a lone zero byte counts as whole and leaves the text empty. The reply ends with a zero
// since it may span several lines.
bool Worker::QueryVariablesAndCounters(QString &out)
{
    clearReplyBuffer();
    if (!WriteString(QStringLiteral("\r\nVI\r\n"), waits.writeTimeoutMs))
        return false;
    std::vector<unsigned char> reply(kWorkThreadListReplyBytes, 0);
    const int got = ReadUntilByte(reply.data(), kWorkThreadListReplyBytes - 1, ClampTimeout(waits.shortTimeoutMs), 0);
    if (!ReplyWhole(reply, 0, got, kWorkThreadListReplyBytes - 1, 0))
        return false;
    out = printerBytesToString(UpToFirstNul(reply));
    return true;
}

// The count line, then up to that many lines, all within the receive cap: a list that does not
// fit fails whole rather than being cut at an arbitrary name.
QString Worker::QueryListInformation(const QString &command)
{
    clearReplyBuffer();
    if (!WriteString(command, waits.writeTimeoutMs))
        return QString();
    const unsigned limit = kWorkThreadReplyCapBytes;
    // One byte more than is ever read: it stays zero and stops strtol and the final conversion.
    std::vector<unsigned char> reply(limit + 1, 0);
    const unsigned timeout = ClampTimeout(waits.shortTimeoutMs);
    int got = ReadUntilByte(reply.data(), limit, timeout, '\n');
    if (!ReplyWhole(reply, 0, got, limit, '\n'))
        return QString();
    unsigned used = static_cast<unsigned>(got);
    // Reads the leading digits, so "3\r\n" gives 3. A first line without a number gives 0, and the
    // reply then consists of that line alone.
    const long lines = std::strtol(reinterpret_cast<const char *>(reply.data()), nullptr, 10);
    for (long i = 0; i < lines; ++i) {
        // With no room left, a read would return 0 and look like the end of the list, so a cut
        // list would pass for a complete one.
        if (used == limit) {
            noteReplyTooLong(limit);
            return QString();
        }
        got = ReadUntilByte(reply.data() + used, limit - used, timeout, '\n');
        // Fewer lines than announced are accepted: when nothing more arrives, the whole lines read
        // so far are the result. A line that breaks off in the middle fails the query below
        // instead.
        if (got <= 0)
            break;
        if (!ReplyWhole(reply, used, got, limit - used, '\n'))
            return QString();
        used += static_cast<unsigned>(got);
    }
    return printerBytesToString(UpToFirstNul(reply));
}

// True lets the print go ahead: no check was wanted, the label fits, or the user chose to
// continue. On false the user has been told and nothing may be sent.
bool Worker::doCheckBeforeWrite(const CheckBeforeWrite &checkBeforeWrite)
{
    if (!checkBeforeWrite.check)
        return true;
    // Both sides are compared in dots. A label of 50 mm at 203 dpi is 399.6, rounded to 400 dots;
    // a printable width of 48 mm at 8 dots per mm is 384, so the user is asked.
    const long widthDots = std::lround(checkBeforeWrite.labelWidthMM / 25.4 * checkBeforeWrite.dpiX);
    const long heightDots = std::lround(checkBeforeWrite.labelHeightMM / 25.4 * checkBeforeWrite.dpiY);
    int printableWidth, printableHeight, dotsPerMM;
    {
        // The three values are copied under one lock so that they stem from the same report, and
        // the lock is gone before the question is shown, which may stay open for long.
        std::unique_lock<std::mutex> lock(statusMutex);
        printableWidth = status.printableWidthMM;
        printableHeight = status.printableHeightMM;
        dotsPerMM = status.dotsPerMM;
    }
    if (widthDots <= printableWidth * dotsPerMM && heightDots <= printableHeight * dotsPerMM)
        return true;
    const QString text =
        tr("Label size exceed the printable area") + QStringLiteral("\r\n\r\n")
        + tr("Please press cancel and modify the label size so that it does not exceed the printable area")
        + QStringLiteral("\r\n\r\n") + QStringLiteral("\r\n") + tr("Label Size")
        + QString::asprintf(": %dmm*%dmm\r\n", static_cast<int>(std::lround(checkBeforeWrite.labelWidthMM)),
                            static_cast<int>(std::lround(checkBeforeWrite.labelHeightMM)))
        + tr("Printable Size") + QString::asprintf(": %dmm*%dmm\r\n", printableWidth, printableHeight);
    const int clicked =
        showSyncInformation(syncMessageBox.load(), tr("Information"), text, tr("Cancel"), tr("Continue"));
    // Only the second button, Continue, goes on. Any other result counts as a cancellation.
    if (clicked == 1)
        return true;
    emit onMessage(tr("User canceled because label size over range"));
    return false;
}

void Worker::doWriteString(const NZIOPortConfiguration &port, const QString &str)
{
    RunRequest(port, [&] { return RunSend([&] { return WriteString(str, waits.writeTimeoutMs); }); });
}

void Worker::doWriteString(const NZIOPortConfiguration &port, const QString &str,
                           const CheckBeforeWrite &checkBeforeWrite)
{
    // The check stands in front of the send, so a cancelled label leaves the printer untouched.
    RunRequest(port, [&] {
        return doCheckBeforeWrite(checkBeforeWrite) && RunSend([&] { return WriteString(str, waits.writeTimeoutMs); });
    });
}

void Worker::doWriteBytes(const NZIOPortConfiguration &port, const QByteArray &bytes)
{
    // The bytes go out exactly as given, without the codec conversion that the text variants
    // apply.
    RunRequest(port, [&] { return RunSend([&] { return WriteAll(bytes, waits.writeTimeoutMs); }); });
}

void Worker::doCheckConnection(const NZIOPortConfiguration &port, int timeout)
{
    RunRequest(port, [&] {
        emit onMessage(tr("Check Printer Connection..."));
        return Outcome(CheckConnection(timeout), tr("Printer Connected"), tr("Printer Not Responsed"));
    });
}

void Worker::doPrintForm(const NZIOPortConfiguration &port, const QString &cmd, int timeout)
{
    RunRequest(port, [&] {
        emit onMessage(tr("Sending..."));
        // Asked before anything is sent, so a printer that does not answer gets no form command
        // that it might carry out later.
        if (!CheckConnection(waits.shortTimeoutMs))
            return Outcome(false, QString(), tr("CheckConnection Failed"));
        const bool written = WriteString(cmd, waits.writeTimeoutMs);
        // Holds the work thread until the printer answers again, that is until it has printed.
        if (written)
            CheckConnection(timeout);
        // Only the write decides the outcome. The second check serves as a wait, and a label that
        // takes longer than the time-out is still reported as sent.
        return SendOutcome(written);
    });
}

// The reply travels by its own signal, emitted only on success; the finished signal passed last
// reports how the request ended. The other queries below follow the same pattern.
void Worker::doQueryActiveForm(const NZIOPortConfiguration &port)
{
    RunQueryRequest(
        port, nullptr,
        [this] {
            return RunQuery([this] { return QueryActiveFormName(); }, tr("Query Active Form Success"),
                            tr("Query Active Form Failed"),
                            [this](const QString &reply) { emit onQueryActiveFormSucceed(reply); });
        },
        &Worker::onQueryActiveFormFinished);
}

void Worker::doQueryVariables(const NZIOPortConfiguration &port)
{
    RunQueryRequest(
        port, nullptr,
        [this] {
            // This reader fills a reference and returns a bool, unlike those that return the text
            // itself, so that an empty variable list is not taken for a failed query.
            return RunQuery([this](QString &reply) { return QueryVariablesAndCounters(reply); },
                            tr("Query Variables Success"), tr("Query Variables Failed"),
                            [this](const QString &reply) { emit onQueryVariablesSucceed(reply); });
        },
        &Worker::onQueryVariablesFinished);
}

// Shared by the single query and the combined one, so both give the same messages and the same
// reply signal.
bool Worker::RunFormInformationQuery()
{
    return RunQuery([this] { return QueryListInformation(QStringLiteral("\r\nUF\r\n")); },
                    tr("Query Form Information Success"), tr("Query Form Information Failed"),
                    [this](const QString &reply) { emit onQueryFormInformationSucceed(reply); });
}

void Worker::doQueryFormInformation(const NZIOPortConfiguration &port)
{
    RunQueryRequest(
        port, nullptr, [this] { return RunFormInformationQuery(); }, &Worker::onQueryFormInformationFinished);
}

// Kept apart from its request for the same reason: the combined query runs it as its first half.
bool Worker::RunMemoryQuery()
{
    return RunQuery([this] { return QueryMemoryInformation(); }, tr("Query Memory Information Success"),
                    tr("Query Memory Information Failed"),
                    [this](const QString &reply) { emit onQueryMemoryInformationSucceed(reply); });
}

void Worker::doQueryMemoryInformation(const NZIOPortConfiguration &port)
{
    RunQueryRequest(
        port, nullptr, [this] { return RunMemoryQuery(); }, &Worker::onQueryMemoryInformationFinished);
}

void Worker::doMultiQuery_MemoryInformation_FormInformation(const NZIOPortConfiguration &port)
{
    // The forms are asked for only if the memory query succeeded. If the second half fails, the
    // request fails as a whole, though the memory reply has already been sent out by its signal.
    RunQueryRequest(
        port, nullptr, [this] { return RunMemoryQuery() && RunFormInformationQuery(); },
        &Worker::onMultiQuery_MemoryInformation_FormInformation_Finished);
}

void Worker::doQueryTimeInformation(const NZIOPortConfiguration &port)
{
    RunQueryRequest(
        port, nullptr,
        [this] {
            return RunQuery([this] { return QueryTimeInformation(); }, tr("Query Time Information Success"),
                            tr("Query Time Information Failed"),
                            [this](const QString &reply) { emit onQueryTimeInformationSucceed(reply); });
        },
        &Worker::onQueryTimeInformationFinished);
}
