// The separation of status reports from reply bytes, fed chunk by chunk with explicit times.
#include "app/statusreportassembler.h"
#include "emulatorprocess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hand-checked reports: status (head 30, status 0, version 2), printable area (8 dots/mm, 48 x
// 150 mm), a ticket (number 1); the XOR of each is zero.
const std::string kStatus = Hex_Bytes("53 1E 00 00 00 02 00 4F");
const std::string kArea = Hex_Bytes("53 00 00 08 30 96 01 FC");
const std::string kTicket = Hex_Bytes("53 01 00 00 00 00 02 50");
// Kind 7 with a right check byte: not a report this program knows.
const std::string kUnknownKind = Hex_Bytes("53 00 00 00 00 00 07 54");

struct Chunk {
    std::string bytes;
    qint64 atMs;
};

struct Case {
    const char *name;
    std::vector<Chunk> chunks;
    // Released by a look at the idle time this long after the last chunk (-1: no look).
    qint64 idleLookMs;
    std::string reply;
    std::vector<unsigned> kinds;
    int held;
};

class StatusReportAssemblerTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(StatusReportAssemblerTest, SeparatesReportsFromReplyBytes)
{
    StatusReportAssembler assembler(50);
    QByteArray reply;
    std::vector<PrinterStatusReportBytes> reports;
    qint64 last = 0;
    for (const Chunk &chunk : GetParam().chunks) {
        assembler.feed(reinterpret_cast<const unsigned char *>(chunk.bytes.data()),
                       static_cast<unsigned>(chunk.bytes.size()), chunk.atMs, reply, reports);
        last = chunk.atMs;
    }
    if (GetParam().idleLookMs >= 0)
        assembler.releaseIfIdle(last + GetParam().idleLookMs, reply);
    EXPECT_EQ(Hex_Text(reply.toStdString()), Hex_Text(GetParam().reply));
    std::vector<unsigned> kinds;
    for (const PrinterStatusReportBytes &r : reports)
        kinds.push_back(r.kind());
    EXPECT_EQ(kinds, GetParam().kinds);
    EXPECT_EQ(assembler.heldCount(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StatusReportAssemblerTest,
    ::testing::Values(Case{"ReportBetweenReplyBytes", {{"AB" + kStatus + "CD", 0}}, -1, "ABCD", {0}, 0},
                      Case{"ReportSplitAcrossChunks", {{kArea.substr(0, 3), 0}, {kArea.substr(3), 30}}, -1, "", {1}, 0},
                      Case{"ThreeReportsInOneChunk", {{kStatus + kArea + kTicket, 0}}, -1, "", {0, 1, 2}, 0},
                      // A reply that begins with 'S' is held while it may still be a report...
                      Case{"ReplyStartingWithSHeld", {{"S1", 0}}, 49, "", {}, 2},
                      // ...and released whole once no byte has come for the idle time.
                      Case{"ReplyStartingWithSReleased", {{"S1", 0}}, 50, "S1", {}, 0},
                      // The kind byte (0x0A here) already shows "SALES\r\n" is no report: the bytes before the
                      // second 'S' go at once, the rest once idle.
                      Case{"KindByteRejectsEarly", {{"SALES\r\n", 0}}, -1, "SALE", {}, 3},
                      Case{"KindByteRejectsEarlyThenIdle", {{"SALES\r\n", 0}}, 50, "SALES\r\n", {}, 0},
                      // A candidate whose next byte comes only after the idle time is released first.
                      Case{"LateContinuationReleasesFirst", {{"xS", 0}, {"y", 60}}, -1, "xSy", {}, 0},
                      Case{"UnknownKindIsReplyText", {{kUnknownKind + "\n", 0}}, -1, kUnknownKind + "\n", {}, 0},
                      // Eight bytes with a wrong check: reply up to the next 'S', which starts a new candidate
                      // that becomes the real report.
                      Case{"WrongCheckKeepsTheNextS", {{"SX\x01" + kStatus, 0}}, -1, "SX\x01", {0}, 0},
                      Case{"WrongCheckWithoutAnotherS",
                           {{Hex_Bytes("53 00 00 00 00 00 00 00") + "z", 0}},
                           -1,
                           Hex_Bytes("53 00 00 00 00 00 00 00") + "z",
                           {},
                           0}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(StatusReportAssemblerClearTest, ClearDropsAHeldCandidate)
{
    StatusReportAssembler assembler(50);
    QByteArray reply;
    std::vector<PrinterStatusReportBytes> reports;
    assembler.feed(reinterpret_cast<const unsigned char *>("S12"), 3, 0, reply, reports);
    EXPECT_EQ(assembler.msUntilIdle(20), 30);
    assembler.clear();
    EXPECT_EQ(assembler.heldCount(), 0);
    EXPECT_EQ(assembler.msUntilIdle(20), -1);
    assembler.feed(reinterpret_cast<const unsigned char *>("ok"), 2, 100, reply, reports);
    EXPECT_EQ(reply, QByteArray("ok"));
}

} // namespace
