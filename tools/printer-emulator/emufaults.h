// Turns the printer's replies and reports into timed writes, injecting the faults chosen on the
// command line. Shared by all connections, so reply counts run over the whole emulator run.
#pragma once

#include "emuoptions.h"
#include "emureply.h"

#include <map>
#include <string>
#include <vector>

class EmuFaults
{
public:
    explicit EmuFaults(const EmuOptions &options);

    // Whether a request is answered at all: with --answer-after K, the first K attempts of each
    // request (the same key) are not. `attempt` receives the 1-based attempt number.
    bool admit(const std::string &requestKey, int &attempt);

    // The writes of a reply; `note` says which faults were applied (empty when none).
    std::vector<EmuSegment> renderReply(const EmuReply &reply, std::string &note);
    // The writes of an unsolicited status report.
    std::vector<EmuSegment> renderReport(const EmuReport &report) const;

private:
    void appendReport(std::vector<EmuSegment> &segments, const EmuReport &report) const;

    const EmuOptions &options;
    std::map<std::string, int> attempts;
    int replyCount = 0;
};
