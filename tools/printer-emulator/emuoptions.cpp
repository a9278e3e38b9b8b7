/*
 * Turns the command line into an EmuOptions, builds the help text and derives the status report
 * from the chosen settings. The parser looks a name up in the option table, fetches its value from
 * the same or the next argument and hands it to the row's apply function, which checks the range
 * and stores the result. Values are stored as they are read, so options given before a bad one
 * have already taken effect when parsing ends with Error. A field that no option touches keeps
 * what the caller passed in.
 */
#include "emuoptions.h"

#include "emuwire.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Accepts a whole number within both limits and leaves out untouched on failure. Base 0 lets the
// prefix choose the notation: "16" and "0x10" both give 16, while "010" is octal and gives 8.
bool ParseLong(const char *text, long minValue, long maxValue, long &out)
{
    if (!text || !*text)
        return false;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good number look bad.
    errno = 0;
    char *end = nullptr;
    long value = std::strtol(text, &end, 0);
    // The test on end refuses trailing text: "12ms" stops at the m, and text without digits stops
    // at its first character.
    if (errno != 0 || *end != '\0' || value < minValue || value > maxValue)
        return false;
    out = value;
    return true;
}

// Changes field only when the number is accepted. The cast keeps the value as long as the caller's
// limits fit in an int, so a new row must pass limits that do.
bool SetInt(const char *text, long minValue, long maxValue, int &field)
{
    long value = 0;
    if (!ParseLong(text, minValue, maxValue, value))
        return false;
    field = static_cast<int>(value);
    return true;
}

// One row per switch. Whether argument is null decides if the parser fetches a value at all. The
// apply functions capture nothing, which is what lets a lambda convert to a plain function
// pointer; false from one of them becomes the parser's "bad value" error.
struct OptionRow {
    const char *name;
    const char *argument; // nullptr for a plain switch
    const char *help;
    bool (*apply)(EmuOptions &options, const char *value);
};

// One table drives both the parser and --help, so the help can never miss a switch.
const OptionRow kOptions[] = {
    {"--tcp-port", "N", "loopback TCP port to listen on, 0 for any free port (default 0)",
     [](EmuOptions &o, const char *v) { return SetInt(v, 0, 65535, o.tcpPort); }},
    {"--log", "FILE", "log of every byte received and sent (default $TMPDIR/printer-emulator-PID.log)",
     [](EmuOptions &o, const char *v) {
         o.logPath = v;
         return !o.logPath.empty();
     }},
    {"--firmware-file", "FILE",
     "where the firmware image received is kept (default $TMPDIR/printer-emulator-PID-firmware.bin)",
     [](EmuOptions &o, const char *v) {
         o.firmwarePath = v;
         return !o.firmwarePath.empty();
     }},
    {"--report-interval-ms", "N",
     "send a status report (kind 0) every N ms while a host is connected; 0 never (default 0)",
     [](EmuOptions &o, const char *v) { return SetInt(v, 0, 3600000, o.reportIntervalMs); }},
    {"--protocol-version", "N",
     "protocol version in the status report, e.g. 1 for a printer that is too old (default 2)",
     [](EmuOptions &o, const char *v) { return SetInt(v, 0, 65535, o.protocolVersion); }},
    {"--dots-per-mm", "N", "dots per millimetre in the printable-area report (default 8)",
     [](EmuOptions &o, const char *v) { return SetInt(v, 1, 255, o.dotsPerMm); }},
    {"--printable-area", "WxH", "printable width and height in mm, each 0 to 255 (default 48x150)",
     [](EmuOptions &o, const char *v) {
         // The first x is the separator: "48x150" gives width "48" and height "150". A hexadecimal
         // width cannot be written here, since "0x30x96" splits into "0" and "30x96" and the
         // second part is refused.
         const char *x = std::strchr(v, 'x');
         if (!x)
             return false;
         std::string width(v, static_cast<size_t>(x - v));
         // The width is stored before the height is looked at, so a bad height leaves the new
         // width behind in options.
         return SetInt(width.c_str(), 0, 255, o.printableWidthMm) && SetInt(x + 1, 0, 255, o.printableHeightMm);
     }},
    {"--memory-bytes", "N", "size of the form memory in bytes (default 524288)",
     [](EmuOptions &o, const char *v) {
         long value = 0;
         if (!ParseLong(v, 0, 64L * 1024 * 1024, value))
             return false;
         o.memoryBytes = value;
         return true;
     }},
    {"--stored-forms", "N",
     "the printer starts with N empty forms stored, named F1, F2, ... in that order, 0 to 1000000 "
     "(default 0)",
     [](EmuOptions &o, const char *v) {
         long value = 0;
         if (!ParseLong(v, 0, 1000000, value))
             return false;
         o.storedForms = value;
         return true;
     }},
    {"--clear-guard", "N", "parameter that the clear print record command (0x7D) must carry (default 0x55AA55AA)",
     [](EmuOptions &o, const char *v) {
         if (!v || !*v)
             return false;
         errno = 0;
         char *end = nullptr;
         unsigned long long value = std::strtoull(v, &end, 0);
         // strtoull accepts a minus sign and wraps the number round to a large positive one, so a
         // leading minus is refused by hand. The upper limit keeps the cast to 32 bits from
         // cutting digits off.
         if (errno != 0 || *end != '\0' || *v == '-' || value > 0xFFFFFFFFull)
             return false;
         o.clearGuard = static_cast<uint32_t>(value);
         return true;
     }},
    {"--record-chunk", "N", "data bytes per print record chunk reply, 1 to 300 (default 256)",
     [](EmuOptions &o, const char *v) { return SetInt(v, 1, 300, o.recordChunk); }},
    {"--frozen-clock", nullptr, "the printer clock does not run: it keeps its start time or the time last set with TS",
     [](EmuOptions &o, const char *) {
         o.frozenClock = true;
         return true;
     }},
    {"--never-answer", nullptr, "fault: send nothing at all (no replies, no status reports)",
     [](EmuOptions &o, const char *) {
         o.neverAnswer = true;
         return true;
     }},
    {"--answer-after", "K", "fault: ignore the first K attempts of every request, answer from attempt K+1 on",
     [](EmuOptions &o, const char *v) { return SetInt(v, 0, 1000000, o.answerAfter); }},
    {"--no-printable-area", nullptr, "fault: the opening reports leave out the printable-area report (kind 1)",
     [](EmuOptions &o, const char *) {
         o.noPrintableArea = true;
         return true;
     }},
    {"--no-adjustment-report", nullptr, "fault: the opening reports leave out the adjustment report (kind 4)",
     [](EmuOptions &o, const char *) {
         o.noAdjustmentReport = true;
         return true;
     }},
    {"--corrupt-check", "WHAT",
     "fault: wrong check bytes; WHAT is a comma list of report (byte 7 of status reports), "
     "header (byte 10 of reply packets), data (byte 11 of reply packets)",
     [](EmuOptions &o, const char *v) {
         std::string list(v ? v : "");
         if (list.empty())
             return false;
         size_t start = 0;
         // The <= lets the loop run once more after a trailing comma: "report," yields "report"
         // and then an empty item, which is refused. For "report,data" the comma is at 6, so the
         // second item starts at 7 and runs to the end. Flags set by items before a bad one stay
         // set.
         while (start <= list.size()) {
             size_t comma = list.find(',', start);
             std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
             if (item == "report")
                 o.corruptReportCheck = true;
             else if (item == "header")
                 o.corruptHeaderCheck = true;
             else if (item == "data")
                 o.corruptDataCheck = true;
             else
                 return false;
             if (comma == std::string::npos)
                 break;
             start = comma + 1;
         }
         return true;
     }},
    {"--split-reports", nullptr, "fault: write every status report in two writes (3 bytes, a 30 ms pause, 5 bytes)",
     [](EmuOptions &o, const char *) {
         o.splitReports = true;
         return true;
     }},
    {"--inject-reports", nullptr,
     "fault: put a status report (kind 0) in the middle of every text reply, "
     "and before every reply packet",
     [](EmuOptions &o, const char *) {
         o.injectReports = true;
         return true;
     }},
    {"--stray-bytes", nullptr, "fault: send the stray bytes 41 03 00 03 before every reply packet",
     [](EmuOptions &o, const char *) {
         o.strayBytes = true;
         return true;
     }},
    {"--wrong-parameter", nullptr, "fault: reply packets carry the request's parameter plus 1",
     [](EmuOptions &o, const char *) {
         o.wrongParameter = true;
         return true;
     }},
    {"--truncate-replies", nullptr,
     "fault: send only the first half of every reply (text without its terminator; "
     "packets keep their header and half their data, or 6 header bytes when they have none)",
     [](EmuOptions &o, const char *) {
         o.truncateReplies = true;
         return true;
     }},
    {"--overlong-replies", "N",
     "fault: N filler bytes 'X' before the terminator of every text reply, "
     "N more data bytes in every reply packet",
     [](EmuOptions &o, const char *v) { return SetInt(v, 1, 4 * 1024 * 1024, o.overlongBytes); }},
    {"--flood-replies", "N|endless",
     "fault: N filler bytes 'X' (or, with endless, filler without end) streamed before the "
     "terminator of every text reply; they are not kept in memory, and the log counts them "
     "in an event line each MiB instead of listing them",
     [](EmuOptions &o, const char *v) {
         // The word is tested before the number parsing and stored as -1, a value the number
         // branch cannot produce because it refuses anything below 1.
         if (v && std::strcmp(v, "endless") == 0) {
             o.floodBytes = -1;
             return true;
         }
         if (!v || !*v)
             return false;
         errno = 0;
         char *end = nullptr;
         // Base 10 here, unlike the other numeric options: "010" means ten, and "0x10" is refused
         // at the x.
         long long value = std::strtoll(v, &end, 10);
         if (errno != 0 || *end != '\0' || value < 1)
             return false;
         o.floodBytes = value;
         return true;
     }},
    {"--delay-ms", "N", "fault: hold every reply back by N ms before it is sent",
     [](EmuOptions &o, const char *v) { return SetInt(v, 0, 3600000, o.delayMs); }},
    {"--drop-reply", "K", "fault: never send the K-th reply (counted from 1 over the whole run)",
     [](EmuOptions &o, const char *v) { return SetInt(v, 1, 1000000000, o.dropReply); }},
    {"--disconnect-in-reply", "K",
     "fault: send half of the K-th reply, then drop the connection (the pseudo-terminal "
     "goes away for good; a TCP client is closed)",
     [](EmuOptions &o, const char *v) { return SetInt(v, 1, 1000000000, o.disconnectInReply); }},
    {"--hang-up-after", "N",
     "fault: take N bytes from the host over the pseudo-terminal (the opening request included), "
     "then read no more and hang up: the pseudo-terminal goes away for good, in the middle of a "
     "write that is still running",
     [](EmuOptions &o, const char *v) { return SetInt(v, 1, 1000000000, o.hangUpAfter); }},
};

} // namespace

// Works from left to right, so a repeated option overrides its earlier value. Help ends the parse
// at once, whatever follows it; error is written on the Error paths and otherwise left alone.
EmuOptionsResult EmuOptions_Parse(int argc, char **argv, EmuOptions &options, std::string &error)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return EmuOptionsResult::Help;
        std::string name = arg;
        std::string inlineValue;
        bool hasInlineValue = false;
        size_t equals = arg.find('=');
        // The split is at the first equals sign, so a value may contain more of them: "--log=a=b"
        // names the file "a=b". An argument without the two leading dashes is looked up whole.
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = arg.substr(0, equals);
            inlineValue = arg.substr(equals + 1);
            hasInlineValue = true;
        }
        const OptionRow *row = nullptr;
        for (const OptionRow &candidate : kOptions) {
            if (name == candidate.name) {
                row = &candidate;
                break;
            }
        }
        if (!row) {
            error = "unknown option: " + arg;
            return EmuOptionsResult::Error;
        }
        std::string value;
        if (row->argument) {
            if (hasInlineValue) {
                value = inlineValue;
            } else if (i + 1 < argc) {
                // The next argument is taken as the value whatever it looks like: in "--log
                // --help" the file is named "--help" and no help is shown. The increment keeps the
                // loop from reading the value again as an option.
                value = argv[++i];
            } else {
                error = std::string(row->name) + " needs " + row->argument;
                return EmuOptionsResult::Error;
            }
        } else if (hasInlineValue) {
            // Without this refusal "--frozen-clock=0" would switch the frozen clock on, because
            // the apply functions of plain switches ignore their value.
            error = std::string(row->name) + " takes no value";
            return EmuOptionsResult::Error;
        }
        // The pointer passed is never null: a plain switch gets an empty string. An explicitly
        // empty value, as in "--log=", also arrives here and is left to the row to refuse.
        if (!row->apply(options, value.c_str())) {
            error = "bad value for " + std::string(row->name) + ": " + value;
            return EmuOptionsResult::Error;
        }
    }
    return EmuOptionsResult::Run;
}

std::string EmuOptions_HelpText()
{
    std::string text =
        "Usage: printer-emulator [options]\n"
        "Plays a label printer on a pseudo-terminal and a loopback TCP port.\n"
        "Standard output: line 1 the pseudo-terminal path (open it as the USB printer device),\n"
        "line 2 \"tcp 127.0.0.1:PORT\", line 3 \"log FILE\", line 4 \"firmware FILE\".\n"
        "Log lines: \"<seconds since start> <pty|tcpN|-> RX|TX <hex bytes>\" for every byte received and\n"
        "sent, \"<seconds> <connection> EV <text>\" for what the printer did.\n"
        "Runs until SIGINT or SIGTERM.\n\nOptions:\n";
    for (const OptionRow &row : kOptions) {
        std::string head = std::string("  ") + row.name;
        if (row.argument)
            head += std::string(" ") + row.argument;
        // Pads the switch to column 28, where the help starts: "  --tcp-port N" has 14 characters
        // and gets 14 spaces. A head of 28 characters or more keeps its own line and the help
        // begins on the next one, so a long name cannot push the text out of line.
        if (head.size() < 28)
            head.append(28 - head.size(), ' ');
        else
            head += "\n" + std::string(28, ' ');
        // Help texts wrap at word boundaries below the 28-column switch column.
        std::string help = row.help;
        const size_t width = 72;
        while (help.size() > width) {
            // The search may find a space at index 72 itself, so a line can hold 72 characters.
            // Erasing cut + 1 characters removes that space too, otherwise the next line would
            // start with it. Text without a space to break at is left whole.
            size_t cut = help.rfind(' ', width);
            if (cut == std::string::npos)
                break;
            head += help.substr(0, cut) + "\n" + std::string(28, ' ');
            help.erase(0, cut + 1);
        }
        text += head + help + "\n";
    }
    text += "  --help                    this text\n";
    return text;
}

// Only the protocol version depends on the options; head degree and printer status are the fixed
// constants. The opening reply uses this function as well.
EmuReport EmuOptions_StatusReport(const EmuOptions &options)
{
    return EmuWire_StatusReport(kEmuHeadDegree, kEmuPrinterStatus, static_cast<unsigned>(options.protocolVersion));
}
