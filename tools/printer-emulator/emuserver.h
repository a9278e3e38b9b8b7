// The emulator's transports and event loop: a pseudo-terminal in raw mode (the host opens its
// slave side as a USB printer device) and a loopback TCP listener, all served by one poll loop.
#pragma once

#include "emuconnection.h"
#include "emufaults.h"
#include "emulog.h"
#include "emuoptions.h"
#include "emuprinter.h"

#include <csignal>
#include <memory>
#include <string>
#include <vector>

class EmuServer
{
public:
    EmuServer(const EmuOptions &options, EmuLog &log, EmuPrinter &printer, EmuFaults &faults);
    ~EmuServer();
    EmuServer(const EmuServer &) = delete;
    EmuServer &operator=(const EmuServer &) = delete;

    bool start(std::string &error);
    const std::string &slavePath() const { return ptyPath; }
    int tcpPort() const { return port; }

    // Serves until `stop` becomes non-zero.
    void run(const volatile std::sig_atomic_t &stop);

private:
    void probePty();
    void readPty();
    void dropPty();
    void flushSlaveInput();
    void acceptClient();
    bool readClient(EmuConnection &client);
    void sendPeriodicReports(long long nowUs);
    int pollTimeoutMs(long long nowUs) const;

    const EmuOptions &options;
    EmuLog &log;
    EmuPrinter &printer;
    EmuFaults &faults;

    std::string ptyPath;
    std::unique_ptr<EmuConnection> pty; // null once the pseudo-terminal is gone
    bool ptyConnected = false;          // a host holds the slave side open
    long ptyBytesRead = 0;              // over the whole run, for --hang-up-after

    int listener = -1;
    int port = 0;
    int clientsSeen = 0;
    std::vector<std::unique_ptr<EmuConnection>> clients;

    long long nextReportUs = 0;
};
