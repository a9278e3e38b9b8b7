// Starts the printer emulator for one test, with its own log and firmware files in a fresh
// temporary folder, and talks to it over its pseudo-terminal.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

class EmulatorProcess
{
public:
    EmulatorProcess() = default;
    ~EmulatorProcess();
    EmulatorProcess(const EmulatorProcess &) = delete;
    EmulatorProcess &operator=(const EmulatorProcess &) = delete;

    // Starts it with `arguments` and reads its four start-up lines. False on failure.
    bool start(const std::vector<std::string> &arguments);
    // Opens the pseudo-terminal's slave side as the program would open a USB printer device.
    bool openPort();
    void closePort();
    // Sends SIGTERM and waits; returns the exit status (or -1).
    int stop();

    bool send(const std::string &bytes);
    // Reads until `count` bytes came or `timeoutMs` passed without them; returns what came.
    std::string receive(size_t count, int timeoutMs = 5000);
    // Reads up to and including `terminator`.
    std::string receiveUntil(char terminator, int timeoutMs = 5000);
    // What is waiting right now, without waiting.
    std::string pending();
    // True when reading the port reports a hang-up (end of file or an error).
    bool portHungUp(int timeoutMs = 5000);

    std::string logText() const;
    // Waits until the log holds `text` (the emulator flushes every line).
    bool waitForLog(const std::string &text, int timeoutMs = 5000) const;
    std::string firmwareBytes() const;
    // Every byte the emulator wrote, in order, taken from the TX lines of its log.
    std::string sentBytes() const;
    // Every byte the emulator received, in order, taken from the RX lines of its log.
    std::string receivedBytes() const;
    // Waits until the emulator has received at least `count` bytes.
    bool waitForReceived(size_t count, int timeoutMs = 5000) const;

    const std::string &ptyPath() const { return pty; }
    int tcpPort() const { return port; }
    int portFd() const { return fd; }

    static std::string runHelp();

private:
    std::string loggedBytes(const char *direction) const;

    pid_t pid = -1;
    int fd = -1;
    std::string dir;
    std::string pty;
    int port = 0;
    std::string logPath;
    std::string firmwarePath;
};

// Hand-written packet helper for the tests: a request (frame type 0xFF) with both check bytes.
std::string Packet_Request(unsigned command, unsigned parameter, const std::string &data = std::string());
// Bytes from a string of two-digit hex numbers separated by spaces ("03 FE 7B").
std::string Hex_Bytes(const char *hex);
// The reverse, for readable failure messages.
std::string Hex_Text(const std::string &bytes);
