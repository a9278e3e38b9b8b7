// printer-emulator: plays the label printer for tests and for trying the program by hand.
// See --help for the switches; the first line of standard output is the pseudo-terminal path.
#include "emufaults.h"
#include "emulog.h"
#include "emuoptions.h"
#include "emuprinter.h"
#include "emuserver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t gStop = 0;

void Main_OnStopSignal(int)
{
    gStop = 1;
}

std::string Main_DefaultPath(const char *suffix)
{
    const char *dir = std::getenv("TMPDIR");
    std::string base = (dir && *dir) ? dir : "/tmp";
    return base + "/printer-emulator-" + std::to_string(::getpid()) + suffix;
}

} // namespace

int main(int argc, char **argv)
{
    EmuOptions options;
    std::string error;
    switch (EmuOptions_Parse(argc, argv, options, error)) {
    case EmuOptionsResult::Help:
        std::fputs(EmuOptions_HelpText().c_str(), stdout);
        return 0;
    case EmuOptionsResult::Error:
        std::fprintf(stderr, "printer-emulator: %s\nTry --help.\n", error.c_str());
        return 2;
    case EmuOptionsResult::Run:
        break;
    }
    if (options.logPath.empty())
        options.logPath = Main_DefaultPath(".log");
    if (options.firmwarePath.empty())
        options.firmwarePath = Main_DefaultPath("-firmware.bin");

    EmuLog log;
    if (!log.open(options.logPath)) {
        std::fprintf(stderr, "printer-emulator: cannot write the log %s\n", options.logPath.c_str());
        return 1;
    }
    // Start with an empty image, so that a test never compares against a file of an earlier run.
    if (std::FILE *firmware = std::fopen(options.firmwarePath.c_str(), "wb")) {
        std::fclose(firmware);
    } else {
        std::fprintf(stderr, "printer-emulator: cannot write the firmware file %s\n", options.firmwarePath.c_str());
        return 1;
    }

    struct sigaction stop {
    };
    stop.sa_handler = Main_OnStopSignal;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, nullptr);
    sigaction(SIGTERM, &stop, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    EmuFaults faults(options);
    EmuPrinter printer(options, faults, log);
    EmuServer server(options, log, printer, faults);
    if (!server.start(error)) {
        std::fprintf(stderr, "printer-emulator: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\ntcp 127.0.0.1:%d\nlog %s\nfirmware %s\n", server.slavePath().c_str(), server.tcpPort(),
                options.logPath.c_str(), options.firmwarePath.c_str());
    std::fflush(stdout);
    server.run(gStop);
    return 0;
}
