/*
 * Carries bytes between one host and the printer. Received bytes are logged and fed to the parser,
 * which calls back into this object; the callbacks pass the request to the printer with this
 * connection as the place to answer. Answers go through the fault injector, which turns them into
 * timed segments, and wait in a queue until flush() writes those that are due. All times are on
 * the EmuClock_MonotonicMicros scale.
 */
#include "emuconnection.h"

#include "emuclock.h"

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// After the half reply of a disconnect fault, the connection stays open this long so that the
// host reads those bytes before the hang-up (closing at once would discard them with it).
constexpr long long kDisconnectGraceUs = 200000;
// Filler is written from one block and counted in the log once a MiB.
constexpr size_t kFillerBlock = 65536;
constexpr long long kFillerLogStep = 1024 * 1024;

} // namespace

// Takes over the descriptor and closes it on destruction. The printer, faults and log are held by
// reference and must outlive the connection.
EmuConnection::EmuConnection(std::string name, int fd, bool socket, EmuPrinter &printer, EmuFaults &faults, EmuLog &log)
    : name(std::move(name)),
      descriptor(fd),
      socket(socket),
      printer(printer),
      faults(faults),
      log(log)
{
}

EmuConnection::~EmuConnection()
{
    closeDescriptor();
}

void EmuConnection::closeDescriptor()
{
    if (descriptor >= 0)
        ::close(descriptor);
    // The -1 makes a second call harmless, so the destructor can run after an explicit close.
    descriptor = -1;
}

void EmuConnection::received(const std::string &bytes)
{
    log.received(name, bytes);
    parser.feed(bytes, *this);
}

void EmuConnection::discard()
{
    queue.clear();
    parser.reset();
}

void EmuConnection::enqueue(const std::vector<EmuSegment> &segments)
{
    // Once the disconnect fault has fired, further answers are thrown away.
    if (closeAtUs >= 0)
        return;
    long long now = EmuClock_MonotonicMicros();
    // Delays add up from the last queued write, so due times never decrease and looking at the
    // front is enough elsewhere. If the last write is due in 100 ms, a segment with a delay of 30
    // is due in 130 ms.
    long long due = queue.empty() ? now : std::max(now, queue.back().dueUs);
    for (const EmuSegment &s : segments) {
        due += static_cast<long long>(s.delayMs) * 1000;
        queue.push_back(Pending{due, s.bytes, 0, s.disconnectAfter, s.fillerBytes, 0});
    }
}

void EmuConnection::sendReply(const EmuReply &reply)
{
    std::string note;
    std::vector<EmuSegment> segments = faults.renderReply(reply, note);
    if (!note.empty())
        log.event(name, note);
    enqueue(segments);
}

void EmuConnection::sendReport(const EmuReport &report)
{
    enqueue(faults.renderReport(report));
}

bool EmuConnection::wantsWrite(long long nowUs) const
{
    return closeAtUs < 0 && !queue.empty() && queue.front().dueUs <= nowUs;
}

// The result is a point in time, not a remaining wait, and it may already have passed.
long long EmuConnection::nextDueUs() const
{
    if (closeAtUs >= 0)
        return closeAtUs;
    return queue.empty() ? -1 : queue.front().dueUs;
}

bool EmuConnection::flush(long long nowUs)
{
    if (closeAtUs >= 0)
        return nowUs < closeAtUs;
    while (!queue.empty() && queue.front().dueUs <= nowUs) {
        Pending &head = queue.front();
        if (head.fillerBytes != 0) {
            bool done = false;
            if (!flushFiller(head, done))
                return false;
            if (!done)
                return true;
        } else if (head.written < head.bytes.size()) {
            const char *data = head.bytes.data() + head.written;
            size_t size = head.bytes.size() - head.written;
            // MSG_NOSIGNAL makes a write to a closed socket fail with an error instead of raising
            // SIGPIPE.
            ssize_t n = socket ? ::send(descriptor, data, size, MSG_NOSIGNAL) : ::write(descriptor, data, size);
            if (n < 0) {
                // The host is not ready: the entry stays at the front and the next call continues
                // at head.written.
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                    return true;
                log.event(name, "write failed");
                return false;
            }
            log.sent(name, std::string(data, static_cast<size_t>(n)));
            head.written += static_cast<size_t>(n);
            if (head.written < head.bytes.size())
                return true;
        }
        // Copied first, because pop_front() destroys the entry that head refers to.
        bool disconnect = head.disconnectAfter;
        queue.pop_front();
        if (disconnect) {
            log.event(name, "disconnect-in-reply: half a reply sent, dropping the connection");
            queue.clear();
            closeAtUs = nowUs + kDisconnectGraceUs;
            return true;
        }
    }
    return true;
}

// Writes at most 16 blocks of 64 KiB, 1 MiB, per call. done is set only when a finite amount is
// complete; an endless filler has a full block left each time and stays at the front of the queue.
bool EmuConnection::flushFiller(Pending &head, bool &done)
{
    static const std::string block(kFillerBlock, 'X');
    // A host that reads as fast as this writes must not keep the loop from its other work.
    for (int blocks = 0; blocks < 16; ++blocks) {
        long long left =
            head.fillerBytes < 0 ? static_cast<long long>(kFillerBlock) : head.fillerBytes - head.fillerSent;
        if (left <= 0) {
            log.event(name, "flood: " + std::to_string(head.fillerSent) + " filler bytes sent, done");
            done = true;
            return true;
        }
        size_t size = static_cast<size_t>(std::min(left, static_cast<long long>(kFillerBlock)));
        ssize_t n =
            socket ? ::send(descriptor, block.data(), size, MSG_NOSIGNAL) : ::write(descriptor, block.data(), size);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                return true;
            log.event(name, "write failed");
            return false;
        }
        long long before = head.fillerSent;
        head.fillerSent += n;
        // Logs when a write crosses a MiB boundary: going from 1,040,000 to 1,100,000 changes the
        // quotient from 0 to 1 and logs 1048576. A block is smaller than the step, so no boundary
        // is skipped.
        if (head.fillerSent / kFillerLogStep != before / kFillerLogStep)
            log.event(name, "flood: " + std::to_string(head.fillerSent / kFillerLogStep * kFillerLogStep)
                                + " filler bytes sent");
    }
    return true;
}

void EmuConnection::onOpeningRequest()
{
    printer.onOpeningRequest(*this);
}

void EmuConnection::onLine(const std::string &rawLine)
{
    printer.onLine(rawLine, *this);
}

void EmuConnection::onRequestPacket(const EmuPacket &packet)
{
    printer.onRequestPacket(packet, *this);
}

void EmuConnection::onSwitchPacket(unsigned char command, const std::string &data)
{
    printer.onSwitchPacket(command, data, *this);
}

void EmuConnection::onDropped(const std::string &why, const std::string &bytes)
{
    log.event(name, "dropped " + std::to_string(bytes.size()) + " bytes: " + why);
}
