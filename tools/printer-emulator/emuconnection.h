// One host connection (the pseudo-terminal or a TCP client): its input parser and its queue of
// timed writes.
#pragma once

#include "emufaults.h"
#include "emulog.h"
#include "emuparser.h"
#include "emuprinter.h"
#include "emureply.h"

#include <deque>
#include <string>

class EmuConnection : public EmuReplyTarget, private EmuParserSink
{
public:
    EmuConnection(std::string name, int fd, bool socket, EmuPrinter &printer, EmuFaults &faults, EmuLog &log);
    ~EmuConnection() override;
    EmuConnection(const EmuConnection &) = delete;
    EmuConnection &operator=(const EmuConnection &) = delete;

    int fd() const { return descriptor; }
    void received(const std::string &bytes);
    // Writes what is due; false when the connection must be dropped (write error, or a
    // --disconnect-in-reply fault whose grace time is over).
    bool flush(long long nowUs);
    bool wantsWrite(long long nowUs) const;
    // Microseconds until the next queued write is due; -1 when nothing is queued.
    long long nextDueUs() const;
    // The host went away: forget what was queued for it and what it had half sent.
    void discard();
    void closeDescriptor();

    void sendReply(const EmuReply &reply) override;
    void sendReport(const EmuReport &report) override;
    const std::string &connectionName() const override { return name; }

private:
    struct Pending {
        long long dueUs;
        std::string bytes;
        size_t written;
        bool disconnectAfter;
        long long fillerBytes; // a filler write: bytes 'X' still to stream (-1: without end)
        long long fillerSent;
    };

    // Streams what it can of a filler write; false on a write error.
    bool flushFiller(Pending &head, bool &done);

    void enqueue(const std::vector<EmuSegment> &segments);

    void onOpeningRequest() override;
    void onLine(const std::string &rawLine) override;
    void onRequestPacket(const EmuPacket &packet) override;
    void onSwitchPacket(unsigned char command, const std::string &data) override;
    void onDropped(const std::string &why, const std::string &bytes) override;

    std::string name;
    int descriptor;
    bool socket;
    EmuPrinter &printer;
    EmuFaults &faults;
    EmuLog &log;
    EmuParser parser;
    std::deque<Pending> queue;
    long long closeAtUs = -1; // set once a --disconnect-in-reply fault has sent its half reply
};
