// The printer emulator driven over its pseudo-terminal (and once over TCP) with byte strings
// written out by hand: status reports with their check byte, 12-byte packet headers, EPL text.
#include "emulatorprocess.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const std::string kOpening = Hex_Bytes("10 05 FF 01 02");

// Opening reports of the default printer: status (head 30 degrees, status 0, protocol 2),
// printable area (8 dots/mm, 48 x 150 mm) and adjustments (tear-paper 2, print position 3).
const char *const kStatusReport = "53 1E 00 00 00 02 00 4F";
const char *const kAreaReport = "53 00 00 08 30 96 01 FC";
const char *const kAdjustmentReport = "53 02 03 00 00 00 04 56";

const std::string kFormBody = "I0\r\nZT\r\nQ240,50\r\nq384\r\n"
                              "V00,08,N ,\"Name\"\r\n"
                              "C00,04,R0,+1,\"Count\"\r\n"
                              "A10,10,0,24,1,1,N,V00\r\n";

// The store frame the program writes for a form named `name`.
std::string StoreFrame(const std::string &name, const std::string &body)
{
    return "\r\n\nN\r\nFK\"" + name + "\"\r\nFS\"" + name + "\"\r\n" + body + "\r\n\r\n\r\nFE\r\nFR\"" + name
           + "\"\r\n";
}

std::string Bytes(std::initializer_list<const char *> hexParts)
{
    std::string all;
    for (const char *part : hexParts)
        all += Hex_Bytes(part);
    return all;
}

unsigned char XorOf(const std::string &bytes)
{
    unsigned char x = 0;
    for (char c : bytes)
        x ^= static_cast<unsigned char>(c);
    return x;
}

struct Emulator {
    explicit Emulator(const std::vector<std::string> &arguments)
    {
        started = process.start(arguments) && process.openPort();
    }
    // Sends `request` and reads the reply that ends with `terminator`.
    std::string ask(const std::string &request, char terminator = '\n')
    {
        process.send(request);
        return process.receiveUntil(terminator);
    }
    // Sends `request` and reads `lines` replies that each end with a line feed.
    std::string askLines(const std::string &request, int lines)
    {
        process.send(request);
        std::string all;
        for (int i = 0; i < lines; ++i)
            all += process.receiveUntil('\n');
        return all;
    }
    std::string exchange(const std::string &request, size_t replyBytes)
    {
        process.send(request);
        return process.receive(replyBytes);
    }
    EmulatorProcess process;
    bool started = false;
};

TEST(PrinterEmulator, OpeningRequestGetsTheStatusReports)
{
    struct Row {
        std::vector<std::string> arguments;
        std::string reports;
    };
    const Row rows[] = {
        {{}, Bytes({kStatusReport, kAreaReport, kAdjustmentReport})},
        {{"--protocol-version", "1"}, Bytes({"53 1E 00 00 00 01 00 4C", kAreaReport, kAdjustmentReport})},
        {{"--no-printable-area"}, Bytes({kStatusReport, kAdjustmentReport})},
        {{"--no-adjustment-report"}, Bytes({kStatusReport, kAreaReport})},
        {{"--printable-area", "40x30", "--dots-per-mm", "12"},
         Bytes({kStatusReport, "53 00 00 0C 28 1E 01 68", kAdjustmentReport})},
        {{"--corrupt-check", "report"},
         Bytes({"53 1E 00 00 00 02 00 B0", "53 00 00 08 30 96 01 03", "53 02 03 00 00 00 04 A9"})},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.empty() ? std::string("defaults") : row.arguments.front());
        Emulator emulator(row.arguments);
        ASSERT_TRUE(emulator.started);
        EXPECT_EQ(Hex_Text(emulator.exchange(kOpening, row.reports.size())), Hex_Text(row.reports));
        bool corrupt = !row.arguments.empty() && row.arguments.front() == "--corrupt-check";
        for (size_t at = 0; at + 8 <= row.reports.size(); at += 8)
            EXPECT_EQ(XorOf(row.reports.substr(at, 8)) == 0, !corrupt);
    }

    // Periodic reports flow while the port is open.
    Emulator periodic({"--report-interval-ms", "20"});
    ASSERT_TRUE(periodic.started);
    EXPECT_EQ(Hex_Text(periodic.process.receive(16)), Hex_Text(Bytes({kStatusReport, kStatusReport})))
        << "emulator log:\n"
        << periodic.process.logText();
}

TEST(PrinterEmulator, StoresSelectsDeletesAndListsForms)
{
    Emulator emulator({"--memory-bytes", "1000"});
    ASSERT_TRUE(emulator.started);
    EXPECT_EQ(emulator.ask("\r\nUF\r\n"), "0\r\n");
    EXPECT_EQ(emulator.ask("\r\nFA\r\n"), "\r\n");
    EXPECT_EQ(emulator.ask("\r\nVI\r\n", '\0'), std::string(1, '\0'));

    emulator.process.send(StoreFrame("A", kFormBody));
    const std::string stored = kFormBody + "\r\n\r\n\r\n";
    EXPECT_EQ(emulator.ask("\r\nFA\r\n"), "A\r\n");
    EXPECT_EQ(emulator.askLines("\r\nUF\r\n", 2), "1\r\nA\r\n");
    // used, total, forms, free: the form takes its name and its 92 bytes of text.
    EXPECT_EQ(emulator.ask("\r\nUM\r\n"), "93,1000,1,907\r\n");
    EXPECT_EQ(emulator.ask("\r\nVI\r\n", '\0'),
              std::string("V00,08,N ,\"Name\",\"\"\r\nC00,04,R0,+1,\"Count\",\"0\"\r\n") + '\0');
    EXPECT_EQ(emulator.ask("\r\nFI\"A\"\r\n", '\0'), stored + '\0');
    EXPECT_EQ(emulator.ask("\r\nFI\"B\"\r\n", '\0'), std::string(1, '\0'));

    // Selecting a form the printer does not hold leaves the active one.
    emulator.process.send("\r\nFR\"B\"\r\n");
    EXPECT_EQ(emulator.ask("\r\nFA\r\n"), "A\r\n");

    emulator.process.send(StoreFrame("B", "I0\r\nP1\r\nFE is no line of its own here\r\n"));
    EXPECT_EQ(emulator.ask("\r\nFA\r\n"), "B\r\n");
    EXPECT_EQ(emulator.ask("\r\nFI\"B\"\r\n", '\0'),
              std::string("I0\r\nP1\r\nFE is no line of its own here\r\n\r\n\r\n\r\n") + '\0');
    emulator.process.send("\r\nFK\"B\"\r\n");
    EXPECT_EQ(emulator.ask("\r\nFA\r\n"), "\r\n");
    EXPECT_EQ(emulator.askLines("\r\nUF\r\n", 2), "1\r\nA\r\n");

    // A form that does not fit the memory is not kept.
    emulator.process.send(StoreFrame("BIG", std::string(950, 'x') + "\r\n"));
    EXPECT_EQ(emulator.ask("\r\nUM\r\n"), "93,1000,1,907\r\n");

    // Reset erases every form.
    emulator.process.send("\r\n\nM\r\nN\r\n");
    EXPECT_EQ(emulator.ask("\r\nUF\r\n"), "0\r\n");
}

TEST(PrinterEmulator, PrintsValuesStepsCountersAndKeepsThePrintRecord)
{
    Emulator emulator({"--frozen-clock", "--record-chunk", "50"});
    ASSERT_TRUE(emulator.started);
    emulator.process.send("\r\nTS03,14,19,09,05,03\r\n");
    EXPECT_EQ(emulator.ask("\r\nTI\r\n"), "2019-03-14 09:05:03\r\n");

    emulator.process.send(Hex_Bytes("1F 28 4C 03 00 45 01 44")); // record saving on
    emulator.process.send(StoreFrame("A", kFormBody));
    // Two label sets of one copy: one ticket report per label, numbered from 1.
    std::string job = "\r\nUN\r\nFR\"A\"\r\n\r\n?\r\nBob\r\n0007\r\nP2,1\r\n";
    EXPECT_EQ(Hex_Text(emulator.exchange(job, 16)), "53 01 00 00 00 00 02 50 53 02 00 00 00 00 02 53");
    EXPECT_EQ(emulator.ask("\r\nVI\r\n", '\0'),
              std::string("V00,08,N ,\"Name\",\"Bob\"\r\nC00,04,R0,+1,\"Count\",\"0009\"\r\n") + '\0');

    const std::string record = std::string("FR\"A\"\nTI:2019-03-14 09:05:03\n?\nBob\n0007\n") + '\0'
                               + "FR\"A\"\nTI:2019-03-14 09:05:03\n?\nBob\n0008\n" + '\0';
    ASSERT_EQ(record.size(), 0x52u);
    // Size: 4 data bytes, big-endian.
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 7B 00 00 00 00 00 00 00 87 00"), 16)),
              "03 FE 7B 00 00 00 00 00 04 00 82 52 00 00 00 52");
    // Chunks of 50 bytes at the offsets asked for; past the end a reply without data.
    std::string chunk = emulator.exchange(Hex_Bytes("03 FF 7C 00 00 00 00 00 00 00 80 00"), 12 + 50);
    EXPECT_EQ(Hex_Text(chunk.substr(0, 11)), "03 FE 7C 00 00 00 00 00 32 00 B3");
    EXPECT_EQ(static_cast<unsigned char>(chunk[11]), XorOf(record.substr(0, 50)));
    EXPECT_EQ(chunk.substr(12), record.substr(0, 50));
    chunk = emulator.exchange(Hex_Bytes("03 FF 7C 00 32 00 00 00 00 00 B2 00"), 12 + 32);
    EXPECT_EQ(Hex_Text(chunk.substr(0, 11)), "03 FE 7C 00 32 00 00 00 20 00 93");
    EXPECT_EQ(chunk.substr(12), record.substr(50));
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 7C 00 52 00 00 00 00 00 D2 00"), 12)),
              "03 FE 7C 00 52 00 00 00 00 00 D3 00");

    // Clearing needs the guard value; a wrong one is refused with parameter FFFFFFFE.
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 7D 00 01 00 00 00 00 00 80 00"), 12)),
              "03 FE 7D 00 FE FF FF FF 00 00 81 00");
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 7B 00 00 00 00 00 00 00 87 00"), 16)),
              "03 FE 7B 00 00 00 00 00 04 00 82 52 00 00 00 52");
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 7D 00 AA 55 AA 55 00 00 81 00"), 12)),
              "03 FE 7D 00 AA 55 AA 55 00 00 80 00");
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 7B 00 00 00 00 00 00 00 87 00"), 16)),
              "03 FE 7B 00 00 00 00 00 04 00 82 00 00 00 00 00");

    // With saving off, a direct label (test print) prints but is not recorded.
    emulator.process.send(Hex_Bytes("1F 28 4C 03 00 45 00 45"));
    std::string testPrint = "\r\nUN\r\nN\r\nV00,04,N ,\"X\"\r\n?\r\nabcd\r\n" + kFormBody + "\r\nP1\r\n";
    EXPECT_EQ(Hex_Text(emulator.exchange(testPrint, 8)), "53 03 00 00 00 00 02 52");
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 7B 00 00 00 00 00 00 00 87 00"), 16)),
              "03 FE 7B 00 00 00 00 00 04 00 82 00 00 00 00 00");
}

TEST(PrinterEmulator, FirmwareUpdateKeepsTheImageInOrder)
{
    Emulator emulator({});
    ASSERT_TRUE(emulator.started);
    std::string image;
    for (int i = 0; i < 600; ++i)
        image += static_cast<char>((i * 7) % 251);

    // A chunk outside the boot loader is refused.
    EXPECT_EQ(Hex_Text(emulator.exchange(Packet_Request(0x2E, 0, image.substr(0, 256)), 12)),
              "03 FE 2E 00 FE FF FF FF 00 00 D2 00");
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 2F 00 00 00 00 00 00 00 D3 00"), 12)),
              "03 FE 2F 00 00 00 00 00 00 00 D2 00");
    EXPECT_EQ(Hex_Text(emulator.exchange(Packet_Request(0x2E, 0, image.substr(0, 256)), 12)),
              "03 FE 2E 00 00 00 00 00 00 00 D3 00");
    EXPECT_EQ(Hex_Text(emulator.exchange(Packet_Request(0x2E, 256, image.substr(256, 256)), 12)),
              "03 FE 2E 00 00 01 00 00 00 00 D2 00");
    // The same chunk again (its reply was lost) is confirmed and kept once.
    EXPECT_EQ(Hex_Text(emulator.exchange(Packet_Request(0x2E, 256, image.substr(256, 256)), 12)),
              "03 FE 2E 00 00 01 00 00 00 00 D2 00");
    // Out of order, or over 256 bytes: refused.
    EXPECT_EQ(Hex_Text(emulator.exchange(Packet_Request(0x2E, 100, image.substr(100, 10)), 12)),
              "03 FE 2E 00 FE FF FF FF 00 00 D2 00");
    EXPECT_EQ(Hex_Text(emulator.exchange(Packet_Request(0x2E, 512, std::string(257, 'x')), 12)),
              "03 FE 2E 00 FE FF FF FF 00 00 D2 00");
    EXPECT_EQ(Hex_Text(emulator.exchange(Packet_Request(0x2E, 512, image.substr(512)), 12)),
              "03 FE 2E 00 00 02 00 00 00 00 D1 00");
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("03 FF 2F 00 FF FF FF FF 00 00 D3 00"), 12)),
              "03 FE 2F 00 FF FF FF FF 00 00 D2 00");
    EXPECT_EQ(emulator.process.firmwareBytes(), image);
}

TEST(PrinterEmulator, RequestsFailingTheirChecksAreNotAnswered)
{
    Emulator emulator({});
    ASSERT_TRUE(emulator.started);
    // Header check byte 88 instead of 87; then a data check byte 00 instead of 41. Only the text
    // query after them is answered.
    emulator.process.send(Hex_Bytes("03 FF 7B 00 00 00 00 00 00 00 88 00"));
    emulator.process.send(Hex_Bytes("03 FF 7C 00 00 00 00 00 01 00 81 00 41"));
    EXPECT_EQ(emulator.ask("\r\nUF\r\n"), "0\r\n");
    // Stray bytes, a lone start byte among them, before a good request.
    EXPECT_EQ(Hex_Text(emulator.exchange(Hex_Bytes("41 03 00 03 FF 7B 00 00 00 00 00 00 00 87 00"), 16)),
              "03 FE 7B 00 00 00 00 00 04 00 82 00 00 00 00 00");
}

TEST(PrinterEmulator, FaultSwitchesShapeTheReplies)
{
    const std::string sizeRequest = Hex_Bytes("03 FF 7B 00 00 00 00 00 00 00 87 00");
    struct Row {
        std::vector<std::string> arguments;
        std::string request;
        std::string sent;      // everything the emulator writes, in order
        std::string waitInLog; // written to the log once the emulator has dealt with the request
    };
    const Row rows[] = {
        {{"--wrong-parameter"}, sizeRequest, Hex_Bytes("03 FE 7B 00 01 00 00 00 04 00 83 00 00 00 00 00"), ""},
        {{"--corrupt-check", "header,data"},
         sizeRequest,
         Hex_Bytes("03 FE 7B 00 00 00 00 00 04 00 7D FF 00 00 00 00"),
         ""},
        {{"--stray-bytes"}, sizeRequest, Hex_Bytes("41 03 00 03 03 FE 7B 00 00 00 00 00 04 00 82 00 00 00 00 00"), ""},
        {{"--truncate-replies"}, sizeRequest, Hex_Bytes("03 FE 7B 00 00 00 00 00 04 00 82 00 00 00"), ""},
        {{"--truncate-replies"}, "\r\nUF\r\n", "0", ""},
        {{"--overlong-replies", "3"},
         sizeRequest,
         Hex_Bytes("03 FE 7B 00 00 00 00 00 07 00 81 58 00 00 00 00 58 58 58"),
         ""},
        {{"--overlong-replies", "3"}, "\r\nUF\r\n", "0XXX\r\n", ""},
        {{"--inject-reports"}, "\r\nUF\r\n", Bytes({"30", kStatusReport, "0D 0A"}), ""},
        {{"--inject-reports"},
         sizeRequest,
         Bytes({kStatusReport, "03 FE 7B 00 00 00 00 00 04 00 82 00 00 00 00 00"}),
         ""},
        {{"--split-reports"}, kOpening, Bytes({kStatusReport, kAreaReport, kAdjustmentReport}), ""},
        {{"--delay-ms", "50"}, "\r\nUF\r\n", "0\r\n", ""},
        // The first two attempts are ignored, the third is answered.
        {{"--answer-after", "2"},
         kOpening + kOpening + kOpening,
         Bytes({kStatusReport, kAreaReport, kAdjustmentReport}),
         ""},
        // The second reply (to UM) is dropped; FA is answered after it.
        {{"--drop-reply", "2"}, "\r\nUF\r\n\r\nUM\r\n\r\nFA\r\n", "0\r\n\r\n", ""},
        {{"--never-answer"}, "\r\nUF\r\n", "", "never-answer: reply not sent"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.front() + " " + Hex_Text(row.request));
        Emulator emulator(row.arguments);
        ASSERT_TRUE(emulator.started);
        emulator.process.send(row.request);
        EXPECT_EQ(Hex_Text(emulator.process.receive(row.sent.size())), Hex_Text(row.sent));
        if (!row.waitInLog.empty()) {
            EXPECT_TRUE(emulator.process.waitForLog(row.waitInLog));
        }
        EXPECT_EQ(emulator.process.stop(), 0);
        EXPECT_EQ(Hex_Text(emulator.process.sentBytes()), Hex_Text(row.sent));
        if (row.arguments.front() == "--split-reports") {
            EXPECT_NE(emulator.process.logText().find(" TX 53 1E 00\n"), std::string::npos);
        }
    }
}

TEST(PrinterEmulator, FloodStreamsFillerIntoTheReplyAndCountsItInTheLog)
{
    struct Row {
        std::vector<std::string> arguments;
        std::string reply;     // what the host reads first
        std::string countedAs; // the log's event line for the filler
        std::string listed;    // the bytes the log lists one by one
    };
    const Row rows[] = {
        {{"--flood-replies", "5"}, "0XXXXX\r\n", "flood: 5 filler bytes sent, done", "0\r\n"},
        {{"--flood-replies", "2097152"},
         "0" + std::string(2097152, 'X') + "\r\n",
         "flood: 2097152 filler bytes sent, done",
         "0\r\n"},
        // Without end: the host reads as much as it likes; the terminator never comes.
        {{"--flood-replies", "endless"}, "0" + std::string(3 * 1048576, 'X'), "flood: 3145728 filler bytes sent", "0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.back());
        Emulator emulator(row.arguments);
        ASSERT_TRUE(emulator.started);
        emulator.process.send("\r\nUF\r\n");
        EXPECT_TRUE(emulator.process.receive(row.reply.size()) == row.reply);
        EXPECT_TRUE(emulator.process.waitForLog(row.countedAs));
        EXPECT_EQ(emulator.process.stop(), 0);
        // The filler is counted, not listed byte by byte.
        EXPECT_EQ(Hex_Text(emulator.process.sentBytes()), Hex_Text(row.listed));
    }
}

TEST(PrinterEmulator, StoredFormsAtStartUpAreListed)
{
    Emulator emulator({"--stored-forms", "3"});
    ASSERT_TRUE(emulator.started);
    EXPECT_EQ(emulator.askLines("\r\nUF\r\n", 4), "3\r\nF1\r\nF2\r\nF3\r\n");
    EXPECT_EQ(emulator.ask("\r\nFI\"F2\"\r\n", '\0'), std::string(1, '\0'));
}

TEST(PrinterEmulator, HostClosingThePortOrTheEmulatorDisconnecting)
{
    // A reply still queued when the host closes the port never reaches the next host.
    Emulator delayed({"--delay-ms", "300"});
    ASSERT_TRUE(delayed.started);
    delayed.process.send("\r\nUF\r\n");
    ASSERT_TRUE(delayed.process.waitForLog("reply 1"));
    delayed.process.closePort();
    ASSERT_TRUE(delayed.process.waitForLog("host closed the port"));
    ASSERT_TRUE(delayed.process.openPort());
    EXPECT_EQ(delayed.ask("\r\nFA\r\n"), "\r\n");

    // Half of the first reply, then the pseudo-terminal goes away.
    Emulator cut({"--disconnect-in-reply", "1"});
    ASSERT_TRUE(cut.started);
    EXPECT_EQ(Hex_Text(cut.exchange(kOpening, 12)), "53 1E 00 00 00 02 00 4F 53 00 00 08");
    EXPECT_TRUE(cut.process.portHungUp());
    EXPECT_NE(access(cut.process.ptyPath().c_str(), F_OK), 0);

    // Eight bytes taken (the opening request and three more), then the hang-up: the rest is
    // never read.
    Emulator hungUp({"--hang-up-after", "8"});
    ASSERT_TRUE(hungUp.started);
    hungUp.process.send(kOpening + "\r\nUF\r\n");
    EXPECT_TRUE(hungUp.process.portHungUp());
    EXPECT_TRUE(hungUp.process.waitForLog("hang-up-after: 8 bytes received"));
    EXPECT_EQ(Hex_Text(hungUp.process.receivedBytes()), Hex_Text(kOpening + "\r\nU"));
    EXPECT_NE(access(hungUp.process.ptyPath().c_str(), F_OK), 0);
}

TEST(PrinterEmulator, ServesTcpAndLogsEveryByte)
{
    Emulator emulator({});
    ASSERT_TRUE(emulator.started);
    int s = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(emulator.process.tcpPort()));
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(send(s, "\r\nUF\r\n", 6, 0), 6);
    std::string reply;
    char c;
    while (reply.size() < 3 && recv(s, &c, 1, 0) == 1)
        reply += c;
    close(s);
    EXPECT_EQ(reply, "0\r\n");

    EXPECT_EQ(emulator.ask("\r\nFA\r\n"), "\r\n");
    EXPECT_EQ(emulator.process.stop(), 0);
    const std::string log = emulator.process.logText();
    EXPECT_NE(log.find(" tcp1 RX 0D 0A 55 46 0D 0A\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" tcp1 TX 30 0D 0A\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" pty RX 0D 0A 46 41 0D 0A\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" pty TX 0D 0A\n"), std::string::npos) << log;
}

TEST(PrinterEmulator, HelpListsEverySwitch)
{
    const std::string help = EmulatorProcess::runHelp();
    for (const char *option : {"--tcp-port",
                               "--log",
                               "--firmware-file",
                               "--report-interval-ms",
                               "--protocol-version",
                               "--dots-per-mm",
                               "--printable-area",
                               "--memory-bytes",
                               "--stored-forms",
                               "--clear-guard",
                               "--record-chunk",
                               "--frozen-clock",
                               "--never-answer",
                               "--answer-after",
                               "--no-printable-area",
                               "--no-adjustment-report",
                               "--corrupt-check",
                               "--split-reports",
                               "--inject-reports",
                               "--stray-bytes",
                               "--wrong-parameter",
                               "--truncate-replies",
                               "--overlong-replies",
                               "--flood-replies",
                               "--delay-ms",
                               "--drop-reply",
                               "--disconnect-in-reply",
                               "--hang-up-after",
                               "--help"})
        EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
}

} // namespace
