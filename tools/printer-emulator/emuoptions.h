// Command line of the printer emulator: what printer it plays and which faults it injects.
#pragma once

#include <cstdint>
#include <string>

struct EmuReport;

struct EmuOptions {
    // Transport and files
    int tcpPort = 0;          // 0: any free loopback port
    std::string logPath;      // empty: chosen at start-up
    std::string firmwarePath; // empty: chosen at start-up

    // The printer it plays
    int reportIntervalMs = 0; // periodic status reports; 0 = none
    int protocolVersion = 2;
    int dotsPerMm = 8;
    int printableWidthMm = 48;
    int printableHeightMm = 150;
    long memoryBytes = 524288; // form memory
    long storedForms = 0;      // empty forms stored at start-up, named F1, F2, ...
    uint32_t clearGuard = 0x55AA55AAu;
    int recordChunk = 256; // data bytes per print record chunk reply
    bool frozenClock = false;

    // Faults
    bool neverAnswer = false;
    int answerAfter = 0; // ignore the first k attempts of every request
    bool noPrintableArea = false;
    bool noAdjustmentReport = false;
    bool corruptReportCheck = false;
    bool corruptHeaderCheck = false;
    bool corruptDataCheck = false;
    bool splitReports = false;
    bool injectReports = false;
    bool strayBytes = false;
    bool wrongParameter = false;
    bool truncateReplies = false;
    int overlongBytes = 0;
    long long floodBytes = 0; // filler streamed into every text reply; -1 without end
    int delayMs = 0;
    int dropReply = 0;         // 1-based; 0 = none
    int disconnectInReply = 0; // 1-based; 0 = none
    int hangUpAfter = 0;       // bytes received over the pseudo-terminal; 0 = none
};

enum class EmuOptionsResult { Run, Help, Error };

// Fills `options` from argv. On Error, `error` holds a one-line reason.
EmuOptionsResult EmuOptions_Parse(int argc, char **argv, EmuOptions &options, std::string &error);

// Fixed parts of the printer's identity in its reports.
constexpr unsigned kEmuHeadDegree = 30;
constexpr unsigned kEmuPrinterStatus = 0;
constexpr unsigned kEmuTearPaperAdjustment = 2;
constexpr unsigned kEmuPrintPositionAdjustment = 3;

// The kind-0 status report of the printer these options describe.
EmuReport EmuOptions_StatusReport(const EmuOptions &options);

// The --help text: every switch with its argument and meaning.
std::string EmuOptions_HelpText();
