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

} // namespace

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
    if (closeAtUs >= 0)
        return;
    long long now = EmuClock_MonotonicMicros();
    long long due = queue.empty() ? now : std::max(now, queue.back().dueUs);
    for (const EmuSegment &s : segments) {
        due += static_cast<long long>(s.delayMs) * 1000;
        queue.push_back(Pending{due, s.bytes, 0, s.disconnectAfter});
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
        if (head.written < head.bytes.size()) {
            const char *data = head.bytes.data() + head.written;
            size_t size = head.bytes.size() - head.written;
            ssize_t n = socket ? ::send(descriptor, data, size, MSG_NOSIGNAL) : ::write(descriptor, data, size);
            if (n < 0) {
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
