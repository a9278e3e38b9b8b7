// The emulator's log file. One line per event, flushed at once so that a test can read it while
// the emulator runs:
//   <seconds since start, 6 decimals> <connection> RX <bytes as two-digit upper-case hex, space separated>
//   <seconds> <connection> TX <hex bytes>
//   <seconds> <connection> EV <free text>
// The connection is "pty", "tcpN" (N counts TCP clients from 1) or "-" for the emulator itself.
#pragma once

#include <cstdio>
#include <string>

class EmuLog
{
public:
    EmuLog() = default;
    ~EmuLog();
    EmuLog(const EmuLog &) = delete;
    EmuLog &operator=(const EmuLog &) = delete;

    bool open(const std::string &path);
    void received(const std::string &connection, const std::string &bytes);
    void sent(const std::string &connection, const std::string &bytes);
    void event(const std::string &connection, const std::string &text);

private:
    void line(const std::string &connection, const char *tag, const std::string &body);

    std::FILE *file = nullptr;
};
