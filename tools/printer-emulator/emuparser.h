// Splits the byte stream a host sends into what the printer acts on: EPL text lines, the opening
// request 10 05 FF 01 02, request packets (0x03 0xFF ...) and 1F 28 packets such as the print
// record switch. Control bytes 0x03, 0x10 and 0x1F never occur in the printer's text (its codec
// has no such bytes), so binary frames are recognised wherever they start.
#pragma once

#include "emuwire.h"

#include <string>

class EmuParserSink
{
public:
    virtual ~EmuParserSink() = default;
    virtual void onOpeningRequest() = 0;
    // One text line as received, ending with its line feed (and the carriage return before it).
    virtual void onLine(const std::string &rawLine) = 0;
    virtual void onRequestPacket(const EmuPacket &packet) = 0;
    // A 1F 28 <command> <LE16 length> <data> packet.
    virtual void onSwitchPacket(unsigned char command, const std::string &data) = 0;
    // Bytes dropped: stray control bytes, packets with a bad check byte, over-long lines.
    virtual void onDropped(const std::string &why, const std::string &bytes) = 0;
};

class EmuParser
{
public:
    // Longest text line kept; a longer one is dropped up to its line feed.
    static constexpr size_t kMaxLineBytes = 16u * 1024 * 1024;

    void feed(const std::string &bytes, EmuParserSink &sink);
    void reset();

private:
    // Returns the bytes consumed at `pos`, or 0 when more bytes are needed.
    size_t takeFrame(size_t pos, EmuParserSink &sink);
    void takeText(size_t &pos, EmuParserSink &sink);

    std::string pending; // binary frame bytes waiting for the rest of their frame
    std::string line;    // text bytes of the current line
    bool droppingLine = false;
};
