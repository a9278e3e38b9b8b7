/*
 * Decides which requests get an answer and renders answers as segments, each with a delay relative
 * to the one before. Faults are applied in a fixed order: content is altered first, then encoded
 * or terminated, then cut or interleaved with a report, and finally the disconnect and delay
 * faults act on the finished list. The attempt and reply counters live for as long as the object,
 * so results depend on what was asked before.
 */
#include "emufaults.h"

namespace {

// The pause that makes the two halves of a split report, or an injected report, arrive as
// separate reads on the host.
constexpr int kSplitPauseMs = 30;

// Keeps only the bytes; delays, filler counts and disconnect flags are lost.
std::string Concat(const std::vector<EmuSegment> &segments)
{
    std::string all;
    for (const EmuSegment &s : segments)
        all += s.bytes;
    return all;
}

} // namespace

EmuFaults::EmuFaults(const EmuOptions &options) : options(options) {}

bool EmuFaults::admit(const std::string &requestKey, int &attempt)
{
    // A new key starts at 0. With answerAfter 2, attempts 1 and 2 are refused, and the third and
    // later ones are admitted.
    attempt = ++attempts[requestKey];
    return attempt > options.answerAfter;
}

void EmuFaults::appendReport(std::vector<EmuSegment> &segments, const EmuReport &report) const
{
    std::string bytes = EmuWire_ReportBytes(report, options.corruptReportCheck);
    if (!options.splitReports) {
        segments.push_back({0, bytes, false});
        return;
    }
    // The encoded report needs at least 3 bytes, since substr(3) throws on a shorter string.
    segments.push_back({0, bytes.substr(0, 3), false});
    segments.push_back({kSplitPauseMs, bytes.substr(3), false});
}

std::vector<EmuSegment> EmuFaults::renderReport(const EmuReport &report) const
{
    std::vector<EmuSegment> segments;
    if (options.neverAnswer)
        return segments;
    appendReport(segments, report);
    return segments;
}

std::vector<EmuSegment> EmuFaults::renderReply(const EmuReply &reply, std::string &note)
{
    std::vector<EmuSegment> segments;
    note.clear();
    if (options.neverAnswer) {
        note = "never-answer: reply not sent";
        return segments;
    }
    // Counts from 1 and includes the dropped reply, so the reply after it gets the next number.
    int index = ++replyCount;
    if (index == options.dropReply) {
        note = "drop-reply: reply " + std::to_string(index) + " not sent";
        return segments;
    }
    std::string notes;
    switch (reply.kind) {
    case EmuReplyKind::Opening: {
        std::vector<EmuSegment> reports;
        for (const EmuReport &r : reply.reports)
            appendReport(reports, r);
        if (options.truncateReplies) {
            std::string all = Concat(reports);
            // Joining the reports first also removes the pauses of split reports.
            reports.assign(1, EmuSegment{0, all.substr(0, all.size() / 2), false});
            notes += " truncated";
        }
        segments = reports;
        break;
    }
    case EmuReplyKind::Text: {
        std::string body = reply.text;
        if (options.floodBytes != 0) {
            // The filler goes before a line's carriage return, as with --overlong-replies.
            size_t at =
                (reply.terminator == '\n' && !body.empty() && body.back() == '\r') ? body.size() - 1 : body.size();
            segments.push_back({0, body.substr(0, at), false, 0});
            segments.push_back({0, std::string(), false, options.floodBytes});
            // An endless filler never finishes, so nothing is queued behind it. A flooded reply
            // also leaves the case here, without the over-long, truncate and inject steps.
            if (options.floodBytes > 0)
                segments.push_back({0, body.substr(at) + reply.terminator, false, 0});
            notes += options.floodBytes > 0 ? " flooded" : " flooded without end";
            break;
        }
        if (options.overlongBytes > 0) {
            // The filler goes before a line's carriage return, so the reply still ends in CR LF.
            size_t at =
                (reply.terminator == '\n' && !body.empty() && body.back() == '\r') ? body.size() - 1 : body.size();
            body.insert(at, static_cast<size_t>(options.overlongBytes), 'X');
            notes += " over-long";
        }
        std::string all = body + reply.terminator;
        if (options.truncateReplies) {
            // The terminator is already included: "OK\r\n" becomes "OK".
            all = all.substr(0, all.size() / 2);
            notes += " truncated";
        }
        if (options.injectReports) {
            size_t half = all.size() / 2;
            segments.push_back({0, all.substr(0, half), false});
            std::vector<EmuSegment> report;
            appendReport(report, EmuOptions_StatusReport(options));
            // Only the first part of the report gets this pause; a split report already has one
            // before its second part. The writes then fall at 0, 30, 60 and 90 ms.
            report.front().delayMs = kSplitPauseMs;
            segments.insert(segments.end(), report.begin(), report.end());
            segments.push_back({kSplitPauseMs, all.substr(half), false});
            notes += " report injected";
        } else {
            segments.push_back({0, all, false});
        }
        break;
    }
    case EmuReplyKind::Packet: {
        // Works on a copy, so the caller's packet is unchanged, and alters it before encoding so
        // that the bytes carry the altered values.
        EmuPacket packet = reply.packet;
        if (options.wrongParameter) {
            packet.parameter += 1;
            notes += " wrong parameter";
        }
        if (options.overlongBytes > 0) {
            packet.data.append(static_cast<size_t>(options.overlongBytes), 'X');
            notes += " over-long";
        }
        std::string bytes = EmuWire_ReplyPacketBytes(packet, options.corruptHeaderCheck, options.corruptDataCheck);
        if (options.corruptHeaderCheck || options.corruptDataCheck)
            notes += " corrupt check";
        if (options.truncateReplies) {
            size_t dataLength = bytes.size() - kEmuPacketHeaderSize;
            // With 10 data bytes the header and 5 of them remain. A packet without data has
            // nothing to halve, so its header is cut instead.
            bytes = dataLength > 0 ? bytes.substr(0, kEmuPacketHeaderSize + dataLength / 2) : bytes.substr(0, 6);
            notes += " truncated";
        }
        if (options.strayBytes) {
            // The length is given because the bytes include a zero, at which a plain string
            // literal would end.
            segments.push_back({0, std::string("\x41\x03\x00\x03", 4), false});
            notes += " stray bytes";
        }
        if (options.injectReports) {
            appendReport(segments, EmuOptions_StatusReport(options));
            notes += " report injected";
        }
        segments.push_back({0, bytes, false});
        break;
    }
    }
    if (index == options.disconnectInReply) {
        std::string all = Concat(segments);
        // One segment replaces the list, so the connection drops right after it. Of 9 bytes, 4 are
        // sent.
        segments.assign(1, EmuSegment{0, all.substr(0, all.size() / 2), true});
        notes += " disconnect after half";
    }
    if (options.delayMs > 0 && !segments.empty()) {
        // Later segments move along, since their delays count from the one before.
        segments.front().delayMs += options.delayMs;
        notes += " delayed " + std::to_string(options.delayMs) + " ms";
    }
    // Each entry in notes starts with a space, giving "reply 3: truncated". Without faults the
    // note is still "reply 3".
    note = "reply " + std::to_string(index) + (notes.empty() ? std::string() : ":" + notes);
    return segments;
}
