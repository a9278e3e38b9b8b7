// What the printer wants to send, before faults turn it into bytes and writes.
#pragma once

#include "emuwire.h"

#include <string>
#include <vector>

enum class EmuReplyKind { Opening, Text, Packet };

// One answer to one request. Unsolicited status reports are not replies.
struct EmuReply {
    EmuReplyKind kind = EmuReplyKind::Text;
    std::vector<EmuReport> reports; // Opening: the reports in the order sent
    std::string text;               // Text: everything before the final terminator
    char terminator = '\n';         // Text: the byte that ends the reply (line feed or NUL)
    EmuPacket packet;               // Packet: command, parameter and data of the reply
};

// One write: sent `delayMs` after the previous write of the same connection. A filler write
// has no bytes of its own: it streams `fillerBytes` bytes 'X' (-1: without end).
struct EmuSegment {
    int delayMs = 0;
    std::string bytes;
    bool disconnectAfter = false;
    long long fillerBytes = 0;
};

// Where the printer sends replies and reports: the connection the request came from.
class EmuReplyTarget
{
public:
    virtual ~EmuReplyTarget() = default;
    virtual void sendReply(const EmuReply &reply) = 0;
    virtual void sendReport(const EmuReport &report) = 0;
    virtual const std::string &connectionName() const = 0;
};
