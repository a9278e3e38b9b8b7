// Status and print-result queries against a loopback TCP peer that plays the printer, and
// against one that never answers.
#include "commandtest.h"
#include "tests/printerlibs/ports/porttesthelpers.h"

#include "printerlibs/printerlibs.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using commandtest::Hex;
using commandtest::X;

// The printer side of one connection.
class Peer
{
public:
    Peer() : handle(Pos_OpenTcpA("127.0.0.1", listener.Port(), 3000))
    {
        if (handle)
            sock = listener.Accept();
    }
    ~Peer()
    {
        if (handle)
            Pos_Close(handle);
        if (sock >= 0)
            close(sock);
    }
    bool Ok() const { return handle && sock >= 0; }
    void *Handle() const { return handle; }

    // Exactly n bytes from the library, or what came within about 10 s.
    std::string Receive(size_t n)
    {
        std::string got;
        while (got.size() < n) {
            struct pollfd p = {sock, POLLIN, 0};
            if (poll(&p, 1, 10000) <= 0)
                break;
            char buffer[256];
            const ssize_t r = recv(sock, buffer, std::min(sizeof(buffer), n - got.size()), 0);
            if (r <= 0)
                break;
            got.append(buffer, static_cast<size_t>(r));
        }
        return got;
    }
    void Send(const std::string &bytes) { send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    porttest::TcpListener listener;
    void *handle;
    int sock = -1;
};

TEST(PosQueriesTest, BufferEmptyIsAnyReplyByte)
{
    Peer peer;
    ASSERT_TRUE(peer.Ok());
    std::thread printer([&] {
        EXPECT_EQ(Hex(peer.Receive(3)), "1D 72 01");
        peer.Send(X("5A"));
    });
    EXPECT_EQ(Pos_QueryPrinterBufferEmpty(peer.Handle(), 5000), 0);
    printer.join();
}

TEST(PosQueriesTest, StatusIsTheFourReplyBytesLowFirst)
{
    Peer peer;
    ASSERT_TRUE(peer.Ok());
    std::thread printer([&] {
        EXPECT_EQ(Hex(peer.Receive(12)), "10 04 01 10 04 02 10 04 03 10 04 04");
        peer.Send(X("12 34 56 78"));
    });
    EXPECT_EQ(Pos_QueryPrinterStatus(peer.Handle(), 5000), 0x78563412);
    printer.join();
}

TEST(PosQueriesTest, PrintResultWaitsForItsOwnSequenceNumber)
{
    Peer peer;
    ASSERT_TRUE(peer.Ok());
    struct Reply {
        const char *name;
        std::string bytes;
        int result;
    };
    // Sequence numbers go 1, 2, 3: every reply answers the request just sent.
    const Reply replies[] = {
        // A status byte without the off-line bit and another ticket's reply are skipped.
        {"printed", X("12 37 22 09 00 00 00 00 37 22 01 00 00 00 00"), 0},
        {"failed", X("37 33 02 00 00 00 00"), -103},
        {"off line", X("1A"), -102},
    };
    int sequence = 0;
    for (const Reply &r : replies) {
        ++sequence;
        std::thread printer([&] {
            EXPECT_EQ(Hex(peer.Receive(11)),
                      Hex(X("1D 28 48 06 00 30 30") + std::string(1, static_cast<char>(sequence)) + X("00 00 00")))
                << r.name;
            peer.Send(r.bytes);
        });
        porttest::StdoutCapture trace;
        EXPECT_EQ(Pos_QueryPrintResult(peer.Handle(), 5000), r.result) << r.name;
        const std::string printed = trace.Finish();
        if (r.result == 0) {
            EXPECT_NE(printed.find("Printer RT Status: 12\r\n"), std::string::npos);
            EXPECT_NE(printed.find("dwSendIndex:1 dwRecvIndex:9\r\n"), std::string::npos);
            EXPECT_NE(printed.find("Ticket Result: 37 22 01 00 00 00 00\r\n"), std::string::npos);
        }
        printer.join();
    }
}

TEST(PosQueriesTest, SilentPrinterTimesOutInsteadOfHanging)
{
    Peer peer;
    ASSERT_TRUE(peer.Ok());
    // A 1 ms time-out still waits one whole second, polling with the real-time status request.
    EXPECT_EQ(Pos_QueryPrintResult(peer.Handle(), 1), -4);
    const std::string sent = peer.Receive(14);
    EXPECT_EQ(Hex(sent.substr(0, 11)), "1D 28 48 06 00 30 30 01 00 00 00");
    EXPECT_EQ(Hex(sent.substr(11, 3)), "10 04 01");
    EXPECT_EQ(Pos_QueryPrinterBufferEmpty(peer.Handle(), 1), -4);
    EXPECT_EQ(Pos_QueryPrinterStatus(peer.Handle(), 1), -1);
}

TEST(PosQueriesTest, SequenceNumbersCountOneToNineThenZero)
{
    // A memory port takes the request but has nothing to read: each query ends with -3.
    commandtest::MemoryPort port;
    std::string expected;
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(Pos_QueryPrintResult(port.Handle(), 1000), -3);
        expected += X("1D 28 48 06 00 30 30") + std::string(1, static_cast<char>(i % 10)) + X("00 00 00");
    }
    EXPECT_EQ(Hex(port.Take()), Hex(expected));
    // Two handles count on their own.
    commandtest::MemoryPort other;
    EXPECT_EQ(Pos_QueryPrintResult(other.Handle(), 1000), -3);
    EXPECT_EQ(Hex(other.Take()), "1D 28 48 06 00 30 30 01 00 00 00");
    // Neither query reads from a port without a read path.
    EXPECT_EQ(Pos_QueryPrinterStatus(port.Handle(), 1000), -1);
    EXPECT_EQ(Pos_QueryPrinterBufferEmpty(port.Handle(), 1000), -1);
}

} // namespace
