// The Linux transports on stand-ins: pseudo-terminals for serial, USB and parallel devices,
// loopback TCP and UDP peers, and a fake sysfs tree for USB printers found by vendor and
// product ID.
#include "porttesthelpers.h"

#include "printerlibs/nzcomio_linux.h"
#include "printerlibs/nzlptio_linux.h"
#include "printerlibs/nztcpclientio_linux.h"
#include "printerlibs/nzudpclientio_linux.h"
#include "printerlibs/nzusbbaseonvidpidio_linux.h"
#include "printerlibs/nzusbio_linux.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using porttest::Pty;
using porttest::StdoutCapture;
using porttest::TcpListener;
using porttest::TempDir;
using porttest::UdpPeer;
using porttest::WaitUntil;

// The callbacks run on the port's own threads while the test looks at the results, so the chunks
// are guarded by the mutex and the close results are atomic. The object must be built on the test
// thread, whose ID it keeps, and must outlive the port's use of it.
struct Events {
    std::mutex mutex;
    std::vector<std::string> chunks;
    std::atomic<int> closed{0};
    std::atomic<bool> closedOnOtherThread{false};
    std::thread::id testThread = std::this_thread::get_id();

    static void OnReaded(const unsigned char *data, unsigned length, void *user)
    {
        Events *self = static_cast<Events *>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        // Each event is stored as a chunk of its own, so the tests can check the size of the
        // single device reads as well as the total.
        self->chunks.emplace_back(reinterpret_cast<const char *>(data), length);
    }
    static void OnClosed(void *user)
    {
        Events *self = static_cast<Events *>(user);
        // This is stored before the count rises, so a test that has waited for the count sees the
        // matching thread result.
        self->closedOnOtherThread = std::this_thread::get_id() != self->testThread;
        ++self->closed;
    }
    size_t LargestChunk()
    {
        std::lock_guard<std::mutex> lock(mutex);
        size_t largest = 0;
        for (const std::string &c : chunks)
            largest = std::max(largest, c.size());
        return largest;
    }
    size_t Total()
    {
        std::lock_guard<std::mutex> lock(mutex);
        size_t total = 0;
        for (const std::string &c : chunks)
            total += c.size();
        return total;
    }
};

// Waits up to 10 seconds for the full length. A failed or empty read gives an empty string and a
// short one gives just the bytes received, so a plain comparison with the expected text covers all
// outcomes. The length must not be zero.
std::string ReadAll(NZIO &io, size_t length)
{
    std::string data(length, 0);
    int n = io.ReadUntilLength(reinterpret_cast<unsigned char *>(&data[0]), static_cast<unsigned>(length), 10000);
    data.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return data;
}

int WriteText(NZIO &io, const std::string &text, unsigned timeoutMs = 5000)
{
    return io.Write(reinterpret_cast<const unsigned char *>(text.data()), static_cast<unsigned>(text.size()),
                    timeoutMs);
}

std::string Pattern(size_t length)
{
    std::string s(length, 0);
    // Because 13 is odd, the sequence runs through all 256 byte values before it repeats: 5, 18,
    // 31 and so on. Runs of 256 bytes or more therefore include the control characters that a
    // terminal would alter.
    for (size_t i = 0; i < length; ++i)
        s[i] = static_cast<char>(i * 13 + 5);
    return s;
}

// ---- serial ----

struct termios SlaveAttributes(const Pty &pty)
{
    struct termios t;
    // Terminal settings belong to the line and not to one descriptor, so the helper's own slave
    // descriptor shows what the transport has set through its separate open.
    tcgetattr(pty.Slave(), &t);
    return t;
}

void ExpectRaw8N1(const struct termios &t)
{
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(t.c_cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL));
    // With ICRNL left on, a carriage return would arrive as a line feed, and with IXON on, the
    // bytes 0x11 and 0x13 would be taken as flow control and vanish from the data.
    EXPECT_EQ(t.c_iflag & (BRKINT | INPCK | ISTRIP | ICRNL | IXON | IXANY | IXOFF), 0u);
    EXPECT_EQ(t.c_iflag & (IGNBRK | IGNPAR), static_cast<tcflag_t>(IGNBRK | IGNPAR));
    EXPECT_EQ(t.c_oflag & (OPOST | ONLCR | OCRNL), 0u);
    EXPECT_EQ(t.c_lflag & (ISIG | ICANON | ECHO), 0u);
    // With both values at zero a read returns at once with whatever is there, even nothing.
    // Waiting for data then has to be done outside the read call.
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 0);
}

TEST(SerialTransportTest, OpensRaw8N1AtATableSpeedWhateverTheArgumentsSay)
{
    struct Case {
        int baud;
        ComDataBits dataBits;
        ComParity parity;
        ComStopBits stopBits;
        ComFlowControl flow;
        speed_t expected; // B57600 = the speed the line had before
    };
    // The second and third rows ask for 7 data bits, parity, two stop bits or flow control, and
    // the line must still end up as raw 8N1. The last row asks for a speed outside the table,
    // which leaves the line at the speed it had.
    const Case cases[] = {
        {9600, ComDataBits_8, ComParity_None, ComStopBits_One, ComFlowControl_None, B9600},
        {115200, ComDataBits_7, ComParity_Even, ComStopBits_Two, ComFlowControl_RtsCts, B115200},
        {1500000, ComDataBits_8, ComParity_Odd, ComStopBits_One, ComFlowControl_XonXoff, B1500000},
        {12345, ComDataBits_8, ComParity_None, ComStopBits_One, ComFlowControl_None, B57600},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.baud);
        Pty pty;
        ASSERT_TRUE(pty.Ok());
        // The line is first put into the opposite state, with parity, two stop bits, line mode and
        // echo. Without this, settings that happened to be right already would hide an open that
        // changes nothing.
        struct termios before = SlaveAttributes(pty);
        cfsetispeed(&before, B57600);
        cfsetospeed(&before, B57600);
        before.c_cflag |= PARENB | CSTOPB;
        before.c_lflag |= ICANON | ECHO;
        tcsetattr(pty.Slave(), TCSANOW, &before);

        NZComIO_linux com;
        ASSERT_TRUE(com.Open(pty.SlavePath().c_str(), c.baud, c.dataBits, c.parity, c.stopBits, c.flow));
        struct termios after = SlaveAttributes(pty);
        EXPECT_EQ(cfgetospeed(&after), c.expected);
        EXPECT_EQ(cfgetispeed(&after), c.expected);
        ExpectRaw8N1(after);
        com.Close();
    }
}

TEST(SerialTransportTest, SetBaudrateOnlyTakesTableSpeeds)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    NZComIO_linux com;
    EXPECT_FALSE(com.SetBaudrate(9600)); // not open
    // An open with only a path sets 9600, which the next check confirms on the line itself.
    ASSERT_TRUE(com.Open(pty.SlavePath().c_str()));
    struct termios t = SlaveAttributes(pty);
    EXPECT_EQ(cfgetospeed(&t), B9600);
    EXPECT_TRUE(com.SetBaudrate(921600));
    t = SlaveAttributes(pty);
    EXPECT_EQ(cfgetospeed(&t), B921600);
    // A refused speed must also leave the line alone, so the speed is read back and has to be the
    // 921600 set before.
    EXPECT_FALSE(com.SetBaudrate(12345));
    t = SlaveAttributes(pty);
    EXPECT_EQ(cfgetospeed(&t), B921600);
    EXPECT_FALSE(com.SetFlowControl(ComFlowControl_RtsCts));
    com.Close();
}

TEST(SerialTransportTest, CarriesBytesBothWaysIn64ByteReads)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    NZComIO_linux com;
    Events events;
    // The handler is set before the open because the reader starts with it, and a later
    // registration could miss the first chunk.
    com.SetReadedEvent(&Events::OnReaded, &events);
    ASSERT_TRUE(com.OpenA(pty.SlavePath().c_str(), 115200, ComDataBits_8, ComParity_None, ComStopBits_One,
                          ComFlowControl_None));
    const std::string fromDevice = Pattern(300);
    ASSERT_TRUE(pty.SendFromDevice(fromDevice.data(), fromDevice.size()));
    EXPECT_EQ(ReadAll(com, 300), fromDevice);
    EXPECT_LE(events.LargestChunk(), 64u);
    // The event runs before its chunk can be read from the port, so once all 300 bytes have been
    // read they have all been recorded. At 64 bytes a read, that takes at least five events.
    EXPECT_EQ(events.Total(), 300u);

    // Bytes that a terminal would translate (CR, LF, XON, XOFF, ^C) pass unchanged.
    const std::string toDevice = porttest::Bytes({0x0D, 0x0A, 0x11, 0x13, 0x03, 0x00, 0xFF});
    EXPECT_EQ(WriteText(com, toDevice), 7);
    EXPECT_EQ(pty.ReceiveOnDevice(7), toDevice);
    com.Close();
    // The port reports itself closed after an ordinary close by its owner too, with no failure
    // involved.
    EXPECT_FALSE(com.IsOpened());
}

TEST(SerialTransportTest, MissingOrNullPathFails)
{
    NZComIO_linux com;
    EXPECT_FALSE(com.Open("/nonexistent/ttyS99"));
    EXPECT_FALSE(com.Open(nullptr));
    EXPECT_FALSE(com.OpenW(nullptr, 9600, ComDataBits_8, ComParity_None, ComStopBits_One, ComFlowControl_None));
    EXPECT_FALSE(com.IsOpened());
}

// ---- USB device file and parallel port ----

TEST(UsbTransportTest, CarriesBytesAndClosesItselfWhenUnplugged)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    NZUsbIO_linux usb;
    Events events;
    usb.SetReadedEvent(&Events::OnReaded, &events);
    usb.SetClosedEvent(&Events::OnClosed, &events);
    ASSERT_TRUE(usb.Open(pty.SlavePath().c_str()));

    const std::string fromDevice = Pattern(200);
    ASSERT_TRUE(pty.SendFromDevice(fromDevice.data(), fromDevice.size()));
    EXPECT_EQ(ReadAll(usb, 200), fromDevice);
    EXPECT_LE(events.LargestChunk(), 64u);
    EXPECT_EQ(WriteText(usb, "N\r\n"), 3);
    EXPECT_EQ(pty.ReceiveOnDevice(3), "N\r\n");

    StdoutCapture capture;
    pty.Unplug();
    // The hang-up is noticed by the reader, not by a call from this thread, so the test has to
    // wait for the event.
    bool closed = WaitUntil([&] { return events.closed.load() == 1; });
    std::string printed = capture.Finish();
    // The capture has finished by now, which keeps a failure message out of the captured text.
    ASSERT_TRUE(closed);
    EXPECT_TRUE(events.closedOnOtherThread.load());
    EXPECT_NE(printed.find("StartCloseThread "), std::string::npos);
    EXPECT_FALSE(usb.IsOpened());
    // Once closed, the port answers -1, which callers can tell from the 0 of a write that timed
    // out.
    EXPECT_EQ(WriteText(usb, "x"), -1);
    unsigned char b;
    EXPECT_EQ(usb.BaseRead(&b, 1, 0), -1);
    // The port has already closed itself, so the owner's close must not raise a second event.
    usb.Close();
    EXPECT_EQ(events.closed.load(), 1);
}

TEST(UsbTransportTest, BusyDeviceWriteTimesOutWithZero)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    NZUsbIO_linux usb;
    ASSERT_TRUE(usb.Open(pty.SlavePath().c_str()));
    pty.FillTowardsDevice();
    // Nothing reads at the device end, so the line stays full and the 100 ms run out with none of
    // the single byte written. The port is still usable, hence 0 and not -1.
    EXPECT_EQ(WriteText(usb, "x", 100), 0);
    usb.Close();
}

// A close from another thread (the closer after a hang-up, say) must not close the descriptor
// under a write that is still running: the write would go on to whatever file gets the number
// next. The close waits until the write is over.
TEST(UsbTransportTest, CloseFromAnotherThreadWaitsForAWriteInProgress)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    NZUsbIO_linux usb;
    ASSERT_TRUE(usb.Open(pty.SlavePath().c_str()));

    // Far more than the line holds, so the write blocks until the device reads.
    const std::string job = Pattern(1 << 20);
    std::atomic<int> written{0};
    std::thread writer([&] { written = WriteText(usb, job, 10000); });
    // Data on the master side proves that the write has begun. Closing earlier could find no write
    // in progress, and the test would prove nothing.
    struct pollfd arrived = {pty.Master(), POLLIN, 0};
    ASSERT_TRUE(WaitUntil([&] { return poll(&arrived, 1, 0) > 0; }));

    // The write can only have ended once the device took all but what the line holds, so the
    // count received when the close returns shows whether it waited.
    std::atomic<size_t> received{0};
    std::atomic<size_t> receivedWhenClosed{0};
    // The received count is copied right after Close returns, on the same thread, so it tells how
    // far the device had got at that moment.
    std::thread closer([&] {
        usb.Close();
        receivedWhenClosed = received.load();
    });
    // The port reads as closed as soon as the close has begun; only then does the device drain.
    ASSERT_TRUE(WaitUntil([&] { return !usb.IsOpened(); }));
    std::string got;
    while (got.size() < job.size()) {
        // The request never goes past the end of the job. An empty part ends the loop, so a write
        // that stopped early gives a failed comparison instead of an endless loop.
        std::string part = pty.ReceiveOnDevice(std::min<size_t>(4096, job.size() - got.size()));
        if (part.empty())
            break;
        got += part;
        received = got.size();
    }
    closer.join();
    writer.join();
    EXPECT_EQ(got, job);
    EXPECT_EQ(written.load(), static_cast<int>(job.size()));
    // Draining starts only after the close has begun, so a close that did not wait would return
    // with the count near zero. The bound is half the job, 524288 bytes, and not all of it,
    // because the last bytes can still be on the line when the write ends.
    EXPECT_GT(receivedWhenClosed.load(), job.size() / 2);
}

TEST(UsbTransportTest, MissingOrNullPathFails)
{
    NZUsbIO_linux usb;
    EXPECT_FALSE(usb.Open("/nonexistent/usb/lp0"));
    EXPECT_FALSE(usb.Open(nullptr));
    EXPECT_FALSE(usb.Open(""));
    EXPECT_FALSE(usb.IsOpened());
}

TEST(ParallelTransportTest, WritesWithoutAReader)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    NZLptIO_linux lpt;
    ASSERT_TRUE(lpt.Open(pty.SlavePath().c_str()));
    EXPECT_EQ(WriteText(lpt, "P1\r\n"), 4);
    EXPECT_EQ(pty.ReceiveOnDevice(4), "P1\r\n");
    unsigned char b;
    // There is no reader to wait for, so the call fails at once in spite of the 60 second timeout.
    EXPECT_EQ(lpt.BaseRead(&b, 1, 60000), -1);
    lpt.Close();
    EXPECT_FALSE(lpt.IsOpened());
    EXPECT_FALSE(lpt.Open("/nonexistent/lp0"));
}

// A signal that interrupts a reader's wait is not a broken device: the port stays open.
void SignalEveryThread(int times)
{
    for (int i = 0; i < times; ++i) {
        // This folder has one entry for each thread of the process, named by thread ID. It is
        // opened anew in each round, so threads that have started or ended since are taken into
        // account.
        DIR *tasks = opendir("/proc/self/task");
        while (tasks) {
            struct dirent *e = readdir(tasks);
            if (!e)
                break;
            // The entries "." and ".." are not threads. The signal is aimed at one thread by its
            // ID, because a signal sent to the process as a whole could land on any one thread and
            // miss the readers.
            if (e->d_name[0] != '.')
                syscall(SYS_tgkill, getpid(), atoi(e->d_name), SIGUSR1);
        }
        if (tasks)
            closedir(tasks);
        // The pause lets the readers go back to waiting before the next round; 40 rounds take at
        // least 200 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The handler has to exist although it does nothing: an ignored signal would not interrupt a wait,
// and the default action of SIGUSR1 would end the process.
void IgnoreSignal(int) {}

TEST(UsbTransportTest, InterruptedWaitsDoNotClosePorts)
{
    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_handler = &IgnoreSignal; // no SA_RESTART: waits return EINTR
    struct sigaction previous;
    sigaction(SIGUSR1, &action, &previous);

    Pty pty;
    ASSERT_TRUE(pty.Ok());
    NZUsbIO_linux usb;
    Events usbEvents;
    usb.SetClosedEvent(&Events::OnClosed, &usbEvents);
    ASSERT_TRUE(usb.Open(pty.SlavePath().c_str()));
    TcpListener listener;
    NZTcpClientIO_linux tcp;
    Events tcpEvents;
    tcp.SetClosedEvent(&Events::OnClosed, &tcpEvents);
    ASSERT_TRUE(tcp.Open(nullptr, "127.0.0.1", listener.Port(), 0));
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);

    // Both ports are open and their readers running at this point, so one run of signals covers
    // the USB and the TCP wait together.
    SignalEveryThread(40);

    EXPECT_TRUE(usb.IsOpened());
    EXPECT_TRUE(tcp.IsOpened());
    EXPECT_EQ(usbEvents.closed.load(), 0);
    EXPECT_EQ(tcpEvents.closed.load(), 0);
    // Reading a byte from each port shows that the readers still work, which the open flags alone
    // would not prove.
    ASSERT_TRUE(pty.SendFromDevice("u", 1));
    EXPECT_EQ(ReadAll(usb, 1), "u");
    ASSERT_EQ(send(peer, "t", 1, 0), 1);
    EXPECT_EQ(ReadAll(tcp, 1), "t");
    usb.Close();
    tcp.Close();
    close(peer);
    // The previous action comes back only after both ports are closed.
    sigaction(SIGUSR1, &previous, nullptr);
}

// ---- TCP ----

unsigned short UnusedTcpPort()
{
    // The address is bound with port 0, so the system picks a free port, and getsockname reads
    // back which one. After the close nothing listens there, so a connection to it is refused.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in addr;
    memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr));
    socklen_t length = sizeof(addr);
    getsockname(s, reinterpret_cast<struct sockaddr *>(&addr), &length);
    close(s);
    return ntohs(addr.sin_port);
}

TEST(TcpTransportTest, CarriesBytesBothWaysIn1024ByteReads)
{
    TcpListener listener;
    NZTcpClientIO_linux tcp;
    Events events;
    tcp.SetReadedEvent(&Events::OnReaded, &events);
    ASSERT_TRUE(tcp.OpenA("127.0.0.1", "127.0.0.1", listener.Port(), 1000));
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);

    const std::string fromPrinter = Pattern(5000);
    ASSERT_EQ(write(peer, fromPrinter.data(), fromPrinter.size()), static_cast<ssize_t>(fromPrinter.size()));
    EXPECT_EQ(ReadAll(tcp, 5000), fromPrinter);
    // No single read may exceed 1024 bytes, so the 5000 bytes arrive in at least five chunks.
    EXPECT_LE(events.LargestChunk(), 1024u);

    EXPECT_EQ(WriteText(tcp, "hello"), 5);
    char got[5];
    // TCP may deliver the five bytes in pieces; MSG_WAITALL keeps the call waiting until all are
    // there.
    ASSERT_EQ(recv(peer, got, 5, MSG_WAITALL), 5);
    EXPECT_EQ(std::string(got, 5), "hello");

    EXPECT_TRUE(tcp.setsockopt_keepalivevals(true, 60000, 20000, 3));
    EXPECT_TRUE(tcp.setsockopt_keepalive(true));
    tcp.Close();
    close(peer);
}

TEST(TcpTransportTest, PeerCloseClosesThePortOnACloserThread)
{
    TcpListener listener;
    NZTcpClientIO_linux tcp;
    Events events;
    tcp.SetClosedEvent(&Events::OnClosed, &events);
    ASSERT_TRUE(tcp.Open(nullptr, "127.0.0.1", listener.Port(), 0));
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    StdoutCapture capture;
    close(peer);
    bool closed = WaitUntil([&] { return events.closed.load() == 1; });
    std::string printed = capture.Finish();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(events.closedOnOtherThread.load());
    // A receive of 0 bytes is how TCP reports that the peer has ended the connection. The
    // transport turns it into -1, the result on which the reader starts the closer thread.
    EXPECT_NE(printed.find("socket recv 0. connection closed. we return -1.\r"), std::string::npos) << printed;
    EXPECT_FALSE(tcp.IsOpened());
    EXPECT_EQ(WriteText(tcp, "x"), -1);
    tcp.Close();
    EXPECT_EQ(events.closed.load(), 1);
}

// A printer that resets the connection must not take the program down with SIGPIPE: the write
// fails with -1 instead. The reader is stopped so that the socket stays open for the writes.
TEST(TcpTransportTest, WriteToAResetConnectionFailsWithoutSigpipe)
{
    // The default action of SIGPIPE ends the process, so setting it here makes sure that a raised
    // signal cannot go unnoticed.
    signal(SIGPIPE, SIG_DFL);
    TcpListener listener;
    NZTcpClientIO_linux tcp;
    ASSERT_TRUE(tcp.Open(nullptr, "127.0.0.1", listener.Port(), 0));
    tcp.StopReadThread();
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    // Lingering switched on with a time of zero makes close send a reset instead of the normal end
    // of the connection.
    struct linger reset = {1, 0};
    setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    close(peer);
    StdoutCapture capture;
    int results[3];
    // The pause gives the reset time to arrive before the first write. Several writes are needed
    // because the first may only report the reset, while a later one on the same socket is what
    // would raise SIGPIPE.
    for (int &r : results) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        r = WriteText(tcp, "data", 1000);
    }
    std::string printed = capture.Finish();
    for (int r : results)
        EXPECT_EQ(r, -1);
    EXPECT_NE(printed.find("socket send error: "), std::string::npos) << printed;
    tcp.Close();
}

TEST(TcpTransportTest, RefusedOrMalformedAddressesFailAndLeaveNothingOpen)
{
    // Nothing listens on this port, so the first row fails by being refused, and a row that
    // wrongly got past the address check could not connect by chance.
    const unsigned short freePort = UnusedTcpPort();
    struct Case {
        const char *local;
        const char *remote;
    };
    const Case cases[] = {
        {nullptr, "127.0.0.1"},     // refused
        {nullptr, nullptr},         // no address
        {nullptr, ""},              //
        {nullptr, "256.1.1.1"},     // malformed
        {nullptr, "localhost"},     // not a dotted address
        {nullptr, "127.0.0.1 "},    //
        {"not-an-ip", "127.0.0.1"}, // malformed local address
        {"192.0.2.1", "127.0.0.1"}, // a local address this machine does not have
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.local ? c.local : "(null)") + " -> " + (c.remote ? c.remote : "(null)"));
        NZTcpClientIO_linux tcp;
        EXPECT_FALSE(tcp.Open(c.local, c.remote, freePort, 1000));
        EXPECT_FALSE(tcp.IsOpened());
    }
}

// ---- UDP ----

TEST(UdpTransportTest, SendsToItsDestinationAndReadsDatagrams)
{
    UdpPeer peer;
    NZUdpClientIO_linux udp;
    ASSERT_TRUE(udp.Open("127.0.0.1", 0, "127.0.0.1", peer.Port()));
    EXPECT_EQ(WriteText(udp, "query"), 5);
    char got[64];
    struct sockaddr_in from;
    socklen_t fromLength = sizeof(from);
    // The client was opened with local port 0, so the system chose its port. The sender address
    // received here is the only way for the peer to know where to reply.
    ssize_t r = recvfrom(peer.Socket(), got, sizeof(got), 0, reinterpret_cast<struct sockaddr *>(&from), &fromLength);
    ASSERT_EQ(r, 5);
    EXPECT_EQ(std::string(got, 5), "query");

    // An empty datagram reads as nothing and does not close the port.
    sendto(peer.Socket(), "", 0, 0, reinterpret_cast<struct sockaddr *>(&from), fromLength);
    sendto(peer.Socket(), "reply", 5, 0, reinterpret_cast<struct sockaddr *>(&from), fromLength);
    // The empty datagram was sent first, so getting exactly "reply" shows that the reader passed
    // over it and went on.
    EXPECT_EQ(ReadAll(udp, 5), "reply");
    EXPECT_TRUE(udp.IsOpened());
    udp.Close();
    EXPECT_FALSE(udp.IsOpened());
}

TEST(UdpTransportTest, LocalPortWithoutAddressBindsToAnyAddress)
{
    UdpPeer peer;
    NZUdpClientIO_linux udp;
    // The local port has to be a nonzero number known in advance, so that it can be compared with
    // the sender's port the peer sees.
    const unsigned short localPort = UnusedTcpPort();
    ASSERT_TRUE(udp.Open(nullptr, localPort, "127.0.0.1", peer.Port()));
    EXPECT_EQ(WriteText(udp, "x"), 1);
    struct sockaddr_in from;
    socklen_t fromLength = sizeof(from);
    char got[4];
    ASSERT_EQ(recvfrom(peer.Socket(), got, sizeof(got), 0, reinterpret_cast<struct sockaddr *>(&from), &fromLength), 1);
    EXPECT_EQ(ntohs(from.sin_port), localPort);
    udp.Close();
}

TEST(UdpTransportTest, MalformedAddressesFailTheOpen)
{
    // The short form "1.2.3" is accepted by some address parsers, such as inet_aton, but here it
    // must fail like the others. Both ways of opening have to apply the same check.
    const char *remotes[] = {nullptr, "", "1.2.3", "255.255.255.256", "abc", "10.0.0.1x"};
    for (const char *remote : remotes) {
        SCOPED_TRACE(remote ? remote : "(null)");
        NZUdpClientIO_linux udp;
        EXPECT_FALSE(udp.Open(nullptr, 0, remote, 5100));
        EXPECT_FALSE(udp.OpenNonThread(nullptr, 0, remote, 5100));
        EXPECT_FALSE(udp.IsOpened());
    }
    NZUdpClientIO_linux udp;
    EXPECT_FALSE(udp.Open("bad", 0, "127.0.0.1", 5100));
    EXPECT_FALSE(udp.IsOpened());
}

TEST(UdpTransportTest, OpenNonThreadHasNoReader)
{
    UdpPeer peer;
    NZUdpClientIO_linux udp;
    ASSERT_TRUE(udp.OpenNonThreadA(nullptr, 0, "127.0.0.1", peer.Port()));
    unsigned char b;
    // A read has no reader thread behind it and fails, while the write that follows still goes out
    // on the same socket.
    EXPECT_EQ(udp.BaseRead(&b, 1, 0), -1);
    EXPECT_EQ(WriteText(udp, "q"), 1);
    udp.Close();
}

// ---- USB by vendor and product ID ----

// A fake usblp driver folder: each interface has a modalias and a usbmisc folder with its
// printer's name, and /dev/usb/<name> is a link to a pseudo-terminal.
class FakeUsblp
{
public:
    // The folder must exist before the scope can take its path. Members are built in the order of
    // their declaration and destroyed in reverse, so the scope ends before the folder goes;
    // swapping the two declarations would break both.
    FakeUsblp() : root(), scope(root.Path())
    {
        driver = "sys/bus/usb/drivers/usblp";
        // A driver folder also holds entries that are not interfaces, one of them a folder without
        // a modalias. They are here so that the scan has to pass over them.
        root.Make(driver);
        root.Make(driver + "/module");
        root.WriteFile(driver + "/bind", "");
        root.WriteFile(driver + "/unbind", "");
        root.WriteFile(driver + "/new_id", "");
        root.WriteFile(driver + "/uevent", "DRIVER=usblp\n");
        root.Make("dev/usb");
    }

    // An empty printer name leaves out the usbmisc folder altogether. The device file is not made
    // here, so a test can have an interface whose printer has no file to open.
    void AddInterface(const std::string &name, const std::string &modalias, const std::string &printer)
    {
        root.Make(driver + "/" + name);
        root.WriteFile(driver + "/" + name + "/modalias", modalias);
        if (!printer.empty())
            root.Make(driver + "/" + name + "/usbmisc/" + printer);
    }

    void AddDevice(const std::string &printer, const Pty &pty) { root.Symlink(pty.SlavePath(), "dev/usb/" + printer); }

    std::string DriverPath() const { return root.Path() + "/" + driver; }
    std::string DevicePath(const std::string &printer) const { return root.Path() + "/dev/usb/" + printer; }

private:
    TempDir root;
    porttest::SystemRootScope scope;
    std::string driver;
};

// The vendor ID is at offsets 5 to 8 and the product ID at 10 to 13, so the first 14 characters,
// "usb:v4B43p3830", are enough to match.
const char kModalias[] = "usb:v4B43p3830d0100dc00dsc00dp00ic07isc01ip02in00\n";

bool ReachesDevice(NZIO &io, Pty &pty)
{
    // If the write fails, the second half is skipped and the test does not wait for bytes that
    // were never sent.
    return WriteText(io, "ping") == 4 && pty.ReceiveOnDevice(4) == "ping";
}

TEST(UsbVidPidTransportTest, FindsThePrinterThroughTheDriverTree)
{
    FakeUsblp usblp;
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    usblp.AddInterface("1-1:1.0", kModalias, "lp0");
    usblp.AddDevice("lp0", pty);

    NZUsbBaseOnVidPidIO_linux io;
    StdoutCapture capture;
    bool opened = io.OpenUsbVidPid(0x4B43, 0x3830);
    std::string printed = capture.Finish();
    ASSERT_TRUE(opened);
    // The whole output is compared, so the path found by the scan, the upper-case hexadecimal form
    // of the IDs and the absence of any other message are checked together.
    EXPECT_EQ(printed, "OpenUsbVidPid " + usblp.DevicePath("lp0") + " VID:0x4B43,PID:0x3830\n");
    EXPECT_TRUE(ReachesDevice(io, pty));
    ASSERT_TRUE(pty.SendFromDevice("ok", 2));
    EXPECT_EQ(ReadAll(io, 2), "ok");
    io.Close();

    // The same through the text form.
    ASSERT_TRUE(io.Open("VID:0x4B43,PID:0x3830"));
    EXPECT_TRUE(ReachesDevice(io, pty));
    io.Close();
}

TEST(UsbVidPidTransportTest, TextMustBeExactly21Characters)
{
    FakeUsblp usblp;
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    usblp.AddInterface("1-1:1.0", kModalias, "lp0");
    usblp.AddDevice("lp0", pty);
    // The right text has 4 + 6 + 5 + 6 = 21 characters. The first entry has 20 and the second 22,
    // although both start like a correct one.
    const char *texts[] = {"VID:0x4B43,PID:0x383", "VID:0x4B43,PID:0x38300", nullptr, ""};
    for (const char *text : texts) {
        SCOPED_TRACE(text ? text : "(null)");
        NZUsbBaseOnVidPidIO_linux io;
        StdoutCapture capture;
        EXPECT_FALSE(io.Open(text));
        EXPECT_EQ(capture.Finish(), ""); // no scan reached the open
    }
    // The characters around the two numbers are not checked.
    NZUsbBaseOnVidPidIO_linux io;
    // Here too there are 21 characters, with the numbers at offsets 4 and 15 where the regular
    // text has them, so the open succeeds.
    EXPECT_TRUE(io.Open("xxxx0x4B43yyyyy0x3830"));
    io.Close();
}

TEST(UsbVidPidTransportTest, ScanFailures)
{
    struct Case {
        const char *name;
        const char *modalias;
        const char *printer;
        bool linkDevice;
        unsigned short vid;
        unsigned short pid;
    };
    // Each row spoils one step on the way from the IDs to the device file and leaves the others
    // right. The modalias of 13 characters lacks just the last digit of the product ID.
    const Case cases[] = {
        {"other product", kModalias, "lp0", true, 0x4B43, 0x3831},
        {"modalias of 13 characters", "usb:v4B43p383", "lp0", true, 0x4B43, 0x3830},
        {"no usbmisc entry", kModalias, "", true, 0x4B43, 0x3830},
        {"printer name without digit", kModalias, "lpx", true, 0x4B43, 0x3830},
        {"device file missing", kModalias, "lp0", false, 0x4B43, 0x3830},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeUsblp usblp;
        Pty pty;
        ASSERT_TRUE(pty.Ok());
        usblp.AddInterface("1-1:1.0", c.modalias, c.printer);
        // The link is made for lp0 even in the rows where the scan finds another name or none, so
        // a port that guessed the name would open and fail the test.
        if (c.linkDevice)
            usblp.AddDevice("lp0", pty);
        NZUsbBaseOnVidPidIO_linux io;
        StdoutCapture capture;
        EXPECT_FALSE(io.OpenUsbVidPid(c.vid, c.pid));
        EXPECT_FALSE(io.IsOpened());
    }
}

TEST(UsbVidPidTransportTest, MissingOrEmptyDriverFolderFails)
{
    {
        // The root is empty, so there is no driver folder to list. The second block has the folder
        // but no interface in it; both must fail in the same way.
        TempDir root;
        porttest::SystemRootScope scope(root.Path());
        NZUsbBaseOnVidPidIO_linux io;
        EXPECT_FALSE(io.OpenUsbVidPid(0x4B43, 0x3830));
    }
    {
        FakeUsblp usblp; // only the driver's own files
        NZUsbBaseOnVidPidIO_linux io;
        EXPECT_FALSE(io.OpenUsbVidPid(0x4B43, 0x3830));
    }
}

// A modalias longer than the 300 bytes read still parses and leaves the text terminated.
TEST(UsbVidPidTransportTest, LongModaliasIsReadSafely)
{
    FakeUsblp usblp;
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    // The 14 characters needed for the match are followed by 500 more, 514 in all, so the read
    // stops in the middle of the filler and the IDs are still complete.
    std::string longAlias = std::string(kModalias, 14) + std::string(500, 'z');
    usblp.AddInterface("1-1:1.0", longAlias, "lp0");
    usblp.AddDevice("lp0", pty);
    NZUsbBaseOnVidPidIO_linux io;
    StdoutCapture capture;
    ASSERT_TRUE(io.OpenUsbVidPid(0x4B43, 0x3830));
    io.Close();
}

// With two matching interfaces only the first in directory order is tried, even when it has no
// usable printer and the second would have one.
TEST(UsbVidPidTransportTest, OnlyTheFirstMatchingInterfaceIsTried)
{
    FakeUsblp usblp;
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    usblp.AddInterface("1-1:1.0", kModalias, "lp0");
    usblp.AddInterface("1-2:1.0", kModalias, "lp1");
    std::string first;
    DIR *dir = opendir(usblp.DriverPath().c_str());
    ASSERT_NE(dir, nullptr);
    // Directory order is up to the file system and need not be sorted, so the test looks it up the
    // way a scan would instead of assuming that 1-1:1.0 comes first. The driver folder does not
    // change afterwards, so the order stays valid.
    while (struct dirent *e = readdir(dir)) {
        std::string name = e->d_name;
        if (name == "1-1:1.0" || name == "1-2:1.0") {
            first = name;
            break;
        }
    }
    closedir(dir);
    // Only the second interface's printer exists.
    usblp.AddDevice(first == "1-1:1.0" ? "lp1" : "lp0", pty);
    NZUsbBaseOnVidPidIO_linux io;
    StdoutCapture capture;
    // A scan that went on to the second interface would find a working printer there and open it,
    // so the failure shows that the search ended at the first match.
    EXPECT_FALSE(io.OpenUsbVidPid(0x4B43, 0x3830));
}

} // namespace
