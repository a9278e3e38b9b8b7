/*
 * Cuts an arbitrarily chunked byte stream into text lines and binary frames and reports them to a
 * sink in stream order. feed looks at the next byte and hands over to takeFrame or takeText; an
 * unfinished frame waits in pending, an unfinished line in line. Both survive between calls, so
 * reset is needed before bytes of a new stream are fed.
 */
#include "emuparser.h"

namespace {

const unsigned char kOpening[] = {0x10, 0x05, 0xFF, 0x01, 0x02};

bool IsFrameStart(unsigned char c)
{
    return c == 0x03 || c == 0x10 || c == 0x1F;
}

} // namespace

void EmuParser::reset()
{
    pending.clear();
    line.clear();
    droppingLine = false;
}

void EmuParser::feed(const std::string &bytes, EmuParserSink &sink)
{
    pending += bytes;
    size_t pos = 0;
    while (pos < pending.size()) {
        unsigned char c = static_cast<unsigned char>(pending[pos]);
        if (IsFrameStart(c)) {
            size_t used = takeFrame(pos, sink);
            // Zero means the frame is incomplete. Nothing behind it may be handled yet, so the
            // loop stops and the frame's start stays in pending for the next call.
            if (used == 0)
                break;
            pos += used;
        } else {
            takeText(pos, sink);
        }
    }
    pending.erase(0, pos);
}

// Takes text up to a line feed, a frame start or the end of the data. The line is reported only at
// its line feed, so a frame arriving in the middle is reported first and the text continues after
// it.
void EmuParser::takeText(size_t &pos, EmuParserSink &sink)
{
    size_t end = pos;
    while (end < pending.size() && !IsFrameStart(static_cast<unsigned char>(pending[end])) && pending[end] != '\n')
        ++end;
    bool lineEnds = end < pending.size() && pending[end] == '\n';
    if (lineEnds)
        ++end;
    if (!droppingLine) {
        line.append(pending, pos, end - pos);
        // The limit is checked after each append, even without a line feed, so an endless line
        // cannot grow without bound. The flag then discards the rest up to the line feed.
        if (line.size() > kMaxLineBytes) {
            sink.onDropped("line longer than " + std::to_string(kMaxLineBytes) + " bytes", line.substr(0, 64));
            line.clear();
            droppingLine = true;
        }
    }
    pos = end;
    if (lineEnds) {
        if (!droppingLine)
            sink.onLine(line);
        line.clear();
        droppingLine = false;
    }
}

size_t EmuParser::takeFrame(size_t pos, EmuParserSink &sink)
{
    const size_t available = pending.size() - pos;
    const unsigned char first = static_cast<unsigned char>(pending[pos]);
    auto at = [&](size_t i) { return static_cast<unsigned char>(pending[pos + i]); };

    if (first == 0x10) {
        for (size_t i = 1; i < sizeof kOpening; ++i) {
            if (i >= available)
                return 0;
            // Only the first byte is dropped on a mismatch. The bytes after it are examined
            // afresh, since one may start a frame or belong to text.
            if (at(i) != kOpening[i]) {
                sink.onDropped("stray byte", pending.substr(pos, 1));
                return 1;
            }
        }
        sink.onOpeningRequest();
        return sizeof kOpening;
    }

    if (first == 0x1F) {
        if (available < 2)
            return 0;
        if (at(1) != 0x28) {
            sink.onDropped("stray byte", pending.substr(pos, 1));
            return 1;
        }
        // The length field ends at byte 4, so five bytes must be present before it can be read.
        if (available < 5)
            return 0;
        size_t length = EmuWire_Le16(pending, pos + 3);
        if (available < 5 + length)
            return 0;
        sink.onSwitchPacket(at(2), pending.substr(pos + 5, length));
        return 5 + length;
    }

    // 0x03: a request packet, if the frame type follows.
    if (available < 2)
        return 0;
    if (at(1) != kEmuFrameRequest) {
        sink.onDropped("stray byte", pending.substr(pos, 1));
        return 1;
    }
    if (available < kEmuPacketHeaderSize)
        return 0;
    if (EmuWire_Xor(pending, pos, 10) != at(10)) {
        // The length of a header that fails its check cannot be trusted: drop the header only.
        sink.onDropped("request header check byte wrong", pending.substr(pos, kEmuPacketHeaderSize));
        return kEmuPacketHeaderSize;
    }
    size_t length = EmuWire_Le16(pending, pos + 8);
    if (available < kEmuPacketHeaderSize + length)
        return 0;
    std::string data = pending.substr(pos + kEmuPacketHeaderSize, length);
    // Unlike after a bad header, the length has passed its check here, so the whole packet can be
    // skipped and parsing resumes behind it.
    if (EmuWire_Xor(data, 0, data.size()) != at(11)) {
        sink.onDropped("request data check byte wrong", pending.substr(pos, kEmuPacketHeaderSize + length));
        return kEmuPacketHeaderSize + length;
    }
    EmuPacket packet;
    packet.command = EmuWire_Le16(pending, pos + 2);
    packet.parameter = EmuWire_Le32(pending, pos + 4);
    packet.data = data;
    sink.onRequestPacket(packet);
    return kEmuPacketHeaderSize + length;
}
