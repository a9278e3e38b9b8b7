// The flat port API over reference-counted handles: the 100-slot registry, the open functions,
// transfers, events, the memory port and the PL_Private_ reference functions.
#include "porttesthelpers.h"

#include "printerlibs/nzthreadio.h"
#include "printerlibs/printerlibs_basic.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using porttest::Pty;
using porttest::StdoutCapture;
using porttest::WaitUntil;

// The tests here drive the flat Pos_ functions through opaque pointers, with pseudo-terminals,
// loopback sockets and temporary files in place of devices. Callbacks write what they receive into
// an Events or Drainer object passed as the user pointer, and IsDestroyed asks the registry
// whether a pointer is still known. A handle runs through open, event registration, transfers and
// Pos_Close, and the PL_Private_ functions show how its reference count moves on the way. The
// handles share one registry of 100 slots in the process, so a handle left open in one test would
// take a slot from the others.
int CountOpenDescriptors()
{
    int count = 0;
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    while (struct dirent *e = readdir(dir)) {
        // Skips "." and "..". The descriptor that opendir holds is counted too, but it is in each
        // reading alike, so two results can be compared.
        if (e->d_name[0] != '.')
            ++count;
    }
    closedir(dir);
    return count;
}

// The object itself is passed as the user pointer, so it has to outlive the port whose events it
// collects. Data events append, which means that several small arrivals and one large one leave
// the same text.
struct Events {
    std::mutex mutex;
    std::string readed;
    std::string writed;
    std::atomic<int> closed{0};

    static void OnReaded(const unsigned char *data, unsigned length, void *user)
    {
        Events *self = static_cast<Events *>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->readed.append(reinterpret_cast<const char *>(data), length);
    }
    static void OnWrited(const unsigned char *data, unsigned length, void *user)
    {
        Events *self = static_cast<Events *>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->writed.append(reinterpret_cast<const char *>(data), length);
    }
    static void OnClosed(void *user) { ++static_cast<Events *>(user)->closed; }
    // Hands out a copy made under the lock, so a test can poll it while the reader thread is still
    // appending.
    std::string Readed()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return readed;
    }
};

// Taking a reference succeeds only while the handle is registered, and it is given back at once so
// that the count ends where it was. A later open may reuse the address and make an old pointer
// look alive, so ask before opening anything else.
bool IsDestroyed(void *handle)
{
    // Only the pointer value is compared: nothing is read through a destroyed handle.
    if (PL_Private_AddHandleRef(handle)) {
        PL_Private_ReleaseHandleRef(handle);
        return false;
    }
    return true;
}

TEST(PortApiTest, RegistryHoldsOneHundredHandles)
{
    std::vector<void *> handles;
    for (int i = 0; i < 100; ++i) {
        void *h = Pos_OpenMemory(16);
        ASSERT_NE(h, nullptr) << i;
        handles.push_back(h);
    }
    // The 101st open has no slot left and must fail, although a memory port needs no device.
    EXPECT_EQ(Pos_OpenMemory(16), nullptr);

    // A full registry also closes a device port it had just opened.
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    // Taken after the Pty is open, so its own descriptors are in both readings and a difference
    // can only come from the failed open.
    int descriptors = CountOpenDescriptors();
    EXPECT_EQ(Pos_OpenUsbA(pty.SlavePath().c_str()), nullptr);
    EXPECT_EQ(CountOpenDescriptors(), descriptors);

    // Closing one handle frees exactly one slot: the next open succeeds and the one after it fails
    // again.
    Pos_Close(handles[37]);
    void *again = Pos_OpenMemory(16);
    EXPECT_NE(again, nullptr);
    // The new handle takes the old one's place in the list, so the loop below closes it and does
    // not close the stale pointer a second time.
    handles[37] = again;
    EXPECT_EQ(Pos_OpenMemory(16), nullptr);
    for (void *h : handles)
        Pos_Close(h);
    // A second loop, run after the last close, so that the check covers the registry once it has
    // been emptied.
    for (void *h : handles)
        EXPECT_TRUE(IsDestroyed(h));
}

TEST(PortApiTest, MemoryPortCollectsWholeWrites)
{
    EXPECT_EQ(Pos_OpenMemory(0), nullptr);
    // A capacity of 8 bytes, small enough for the writes below to reach the limit exactly.
    void *h = Pos_OpenMemory(8);
    ASSERT_NE(h, nullptr);
    Events events;
    EXPECT_EQ(Pos_SetWritedEvent(h, &Events::OnWrited, &events), 1);
    EXPECT_EQ(Pos_Write(h, "abcde", 5, 1000), 5);
    // 5 bytes are stored and 4 more would make 9, so the write is refused as a whole instead of
    // storing the 3 that fit. The next write of 3 then fills the port to exactly 8.
    EXPECT_EQ(Pos_Write(h, "fghi", 4, 1000), -1);
    EXPECT_EQ(Pos_Write(h, "fgh", 3, 1000), 3);
    EXPECT_EQ(Pos_MemoryDataLength(h), 8);
    ASSERT_NE(Pos_MemoryData(h), nullptr);
    // The length is given explicitly, since the eight bytes fill the capacity and no terminator
    // can be relied on.
    EXPECT_EQ(std::string(static_cast<const char *>(Pos_MemoryData(h)), 8), "abcdefgh");
    // The refused "fghi" leaves no trace here: the event reports accepted bytes only.
    EXPECT_EQ(events.writed, "abcdefgh");

    char buffer[4];
    // A memory port has nothing to read from, so reads report failure (-1) and not an empty result
    // (0).
    EXPECT_EQ(Pos_Read(h, buffer, 4, 0), -1);
    EXPECT_EQ(Pos_ReadUntilByte(h, buffer, 4, 0, '\n'), -1);

    Pos_ClearMemoryData(h);
    EXPECT_EQ(Pos_MemoryDataLength(h), 0);
    // Clearing resets the length but still leaves a pointer to ask for, so a null result keeps its
    // meaning of "not a memory port".
    EXPECT_NE(Pos_MemoryData(h), nullptr);
    // These calls have no effect to check on a memory port; they must simply return.
    Pos_SkipAvailable(h);
    Pos_FlushBuffer(h);
    Pos_SetBT4WriteMode(h, 1, 160, 3000, 3);
    Pos_Close(h);
}

TEST(PortApiTest, NegativeLengthsAndNullBuffersAreRefused)
{
    void *h = Pos_OpenMemory(64);
    ASSERT_NE(h, nullptr);
    char buffer[8];
    EXPECT_EQ(Pos_Write(h, "abc", -1, 0), -1);
    // INT32_MIN has no positive counterpart in 32 bits, so a check that negates the length would
    // let it through.
    EXPECT_EQ(Pos_Write(h, "abc", INT32_MIN, 0), -1);
    EXPECT_EQ(Pos_Write(h, nullptr, 3, 0), -1);
    EXPECT_EQ(Pos_Read(h, buffer, -5, 0), -1);
    EXPECT_EQ(Pos_ReadUntilByte(h, buffer, -5, 0, 0), -1);
    // None of the refused writes may have stored a part of its data.
    EXPECT_EQ(Pos_MemoryDataLength(h), 0);
    // A null buffer is accepted when the length is 0, and the result is the count 0, not the
    // failure value.
    EXPECT_EQ(Pos_Write(h, nullptr, 0, 0), 0);
    Pos_Close(h);
}

TEST(PortApiTest, InvalidHandlesGiveFailureValues)
{
    // The address of a local variable is a readable pointer that was never registered. The library
    // must turn it down by looking it up, and the check after the loop shows that nothing was
    // written through it.
    int notAHandle = 0;
    void *handles[] = {nullptr, &notAHandle};
    for (void *h : handles) {
        SCOPED_TRACE(h ? "unregistered" : "null");
        char buffer[4];
        EXPECT_EQ(Pos_Write(h, "x", 1, 0), -1);
        EXPECT_EQ(Pos_Read(h, buffer, 1, 0), -1);
        EXPECT_EQ(Pos_ReadUntilByte(h, buffer, 1, 0, 0), -1);
        EXPECT_EQ(Pos_SetReadedEvent(h, &Events::OnReaded, nullptr), 0);
        EXPECT_EQ(Pos_SetWritedEvent(h, &Events::OnWrited, nullptr), 0);
        EXPECT_EQ(Pos_SetClosedEvent(h, &Events::OnClosed, nullptr), 0);
        EXPECT_EQ(Pos_MemoryData(h), nullptr);
        EXPECT_EQ(Pos_MemoryDataLength(h), 0);
        EXPECT_FALSE(PL_Private_AddHandleRef(h));
        EXPECT_FALSE(PL_Private_ReleaseHandleRef(h));
        EXPECT_EQ(PL_Private_GetHandleIOREF(h), nullptr);
        // Functions without a result have to return quietly for an unknown handle, Pos_Close
        // included.
        Pos_ClearMemoryData(h);
        Pos_SkipAvailable(h);
        Pos_FlushBuffer(h);
        Pos_SetBT4WriteMode(h, 0, 0, 0, 0);
        Pos_Close(h);
    }
    EXPECT_EQ(notAHandle, 0);
}

TEST(PortApiTest, ExtraReferenceKeepsAClosedHandleAlive)
{
    void *h = Pos_OpenMemory(16);
    ASSERT_NE(h, nullptr);
    // The open handle starts with the owner's reference, so the count is now 2.
    ASSERT_TRUE(PL_Private_AddHandleRef(h));
    NZIO *io = PL_Private_GetHandleIOREF(h);
    ASSERT_NE(io, nullptr);
    EXPECT_TRUE(io->IsOpened());

    // Closes the port and drops the owner's reference, from 2 to 1. The handle stays registered
    // and its NZIO object stays the same, but that object is no longer opened and writes fail.
    Pos_Close(h);
    EXPECT_FALSE(IsDestroyed(h));
    EXPECT_EQ(PL_Private_GetHandleIOREF(h), io);
    EXPECT_FALSE(io->IsOpened());
    EXPECT_EQ(Pos_Write(h, "x", 1, 0), -1);

    // A second Pos_Close must not take the holder's reference away.
    Pos_Close(h);
    EXPECT_FALSE(IsDestroyed(h));
    EXPECT_EQ(PL_Private_GetHandleIOREF(h), io);

    // True means that this call gave back the last reference and destroyed the handle; compare the
    // false result in the next test, where the owner's reference remains.
    EXPECT_TRUE(PL_Private_ReleaseHandleRef(h));
    EXPECT_TRUE(IsDestroyed(h));
}

TEST(PortApiTest, GetHandleIOREFKeepsNoReference)
{
    void *h = Pos_OpenMemory(16);
    ASSERT_NE(h, nullptr);
    // Asked twice without giving anything back. If the call took a reference, the handle would
    // outlive the Pos_Close below and the last check would fail.
    EXPECT_NE(PL_Private_GetHandleIOREF(h), nullptr);
    EXPECT_NE(PL_Private_GetHandleIOREF(h), nullptr);
    ASSERT_TRUE(PL_Private_AddHandleRef(h));
    EXPECT_FALSE(PL_Private_ReleaseHandleRef(h)); // only lowered the count
    Pos_Close(h);
    EXPECT_TRUE(IsDestroyed(h));
}

TEST(PortApiTest, UsbDevicePortCarriesBytesAndEvents)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    void *h = Pos_OpenUsbA(pty.SlavePath().c_str());
    ASSERT_NE(h, nullptr);
    Events events;
    EXPECT_EQ(Pos_SetReadedEvent(h, &Events::OnReaded, &events), 1);
    EXPECT_EQ(Pos_SetWritedEvent(h, &Events::OnWrited, &events), 1);
    EXPECT_EQ(Pos_SetClosedEvent(h, &Events::OnClosed, &events), 1);
    // A device port has no memory buffer, so these answer as they do for an unknown handle: null
    // and 0.
    EXPECT_EQ(Pos_MemoryData(h), nullptr);
    EXPECT_EQ(Pos_MemoryDataLength(h), 0);

    // Control bytes and 0xFF must pass unchanged, with no terminal processing on the way. None of
    // them is zero, so the comparisons with a plain literal below cover the full five bytes.
    EXPECT_EQ(Pos_Write(h, "\x10\x05\xFF\x01\x02", 5, 30000), 5);
    EXPECT_EQ(pty.ReceiveOnDevice(5), "\x10\x05\xFF\x01\x02");
    EXPECT_EQ(events.writed, "\x10\x05\xFF\x01\x02");

    ASSERT_TRUE(pty.SendFromDevice("OK\r\nrest", 8));
    char line[16] = {0};
    // The result 4 counts the terminating newline, and reading stops there: "rest" stays in the
    // buffer for the next read.
    EXPECT_EQ(Pos_ReadUntilByte(h, line, sizeof(line), 5000, '\n'), 4);
    EXPECT_STREQ(line, "OK\r\n");
    char rest[4];
    EXPECT_EQ(Pos_Read(h, rest, 4, 5000), 4);
    EXPECT_EQ(std::string(rest, 4), "rest");
    // The event reports bytes as they arrive, so it shows the full stream however the reads
    // divided it.
    EXPECT_EQ(events.Readed(), "OK\r\nrest");

    ASSERT_TRUE(pty.SendFromDevice("stale", 5));
    // 8 earlier bytes plus the 5 of "stale" make 13. Without this wait the skip could run before
    // the bytes arrive, and the read below would return 's' instead of 'Z'.
    ASSERT_TRUE(WaitUntil([&] { return events.Readed().size() == 13; }));
    Pos_SkipAvailable(h);
    ASSERT_TRUE(pty.SendFromDevice("Z", 1));
    char z = 0;
    EXPECT_EQ(Pos_Read(h, &z, 1, 5000), 1);
    EXPECT_EQ(z, 'Z');

    // The closed event runs on the thread that closes.
    Pos_Close(h);
    EXPECT_EQ(events.closed.load(), 1);
    EXPECT_TRUE(IsDestroyed(h));
}

TEST(PortApiTest, SelfClosedPortIsDestroyedWithoutASecondClosedEvent)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    void *h = Pos_OpenUsbA(pty.SlavePath().c_str());
    ASSERT_NE(h, nullptr);
    Events events;
    Pos_SetClosedEvent(h, &Events::OnClosed, &events);
    StdoutCapture capture;
    // The port notices the lost device and closes itself, which delivers the closed event before
    // the owner has called Pos_Close.
    pty.Unplug();
    ASSERT_TRUE(WaitUntil([&] { return events.closed.load() == 1; }));
    // The handle is still registered, but its port is closed, so transfers fail with -1.
    EXPECT_EQ(Pos_Write(h, "x", 1, 0), -1);
    char b;
    EXPECT_EQ(Pos_Read(h, &b, 1, 0), -1);
    // The owner still has to close: the port is shut already, but the owner's reference keeps the
    // handle registered until now.
    Pos_Close(h);
    EXPECT_EQ(events.closed.load(), 1);
    EXPECT_TRUE(IsDestroyed(h));
}

// An unplug and the owner's close at the same moment: whichever closes, the handle is
// destroyed only after the closer thread is done with it.
TEST(PortApiTest, UnplugRacingWithCloseIsSafe)
{
    for (int i = 0; i < 20; ++i) {
        Pty pty;
        ASSERT_TRUE(pty.Ok());
        void *h = Pos_OpenUsbA(pty.SlavePath().c_str());
        ASSERT_NE(h, nullptr);
        Events events;
        Pos_SetClosedEvent(h, &Events::OnClosed, &events);
        StdoutCapture capture;
        pty.Unplug();
        // Even rounds close straight after the unplug; odd rounds wait 50 microseconds in round 1
        // and up to 950 in round 19, so that the two closers meet at different points.
        if (i % 2)
            std::this_thread::sleep_for(std::chrono::microseconds(50 * i));
        Pos_Close(h);
        EXPECT_TRUE(IsDestroyed(h));
        // An upper bound, because either side may get there first; two closed events would mean
        // that both closed the port.
        EXPECT_LE(events.closed.load(), 1);
    }
}

// What the application's readed callback does: it takes its own reference and drains the ring
// on the reader thread while the work thread writes and finally closes.
struct Drainer {
    // Must be set before the event is registered, since the callback may run on the reader thread
    // straight away.
    void *handle = nullptr;
    std::atomic<int> drained{0};
    static void OnReaded(const unsigned char *, unsigned length, void *user)
    {
        Drainer *self = static_cast<Drainer *>(user);
        // Fails once the handle is gone, and then nothing more may be done with it. On success the
        // reference keeps the NZIO object below alive even if the owner closes in the meantime.
        if (!PL_Private_AddHandleRef(self->handle))
            return;
        // SkipAvailable is reached through NZThreadIO, so the general port pointer is cast down; a
        // port of another kind gives null and is left alone.
        NZThreadIO *io = dynamic_cast<NZThreadIO *>(PL_Private_GetHandleIOREF(self->handle));
        if (io)
            io->SkipAvailable(length);
        // May be the last reference, so neither the handle nor io is used after this line.
        PL_Private_ReleaseHandleRef(self->handle);
        self->drained += static_cast<int>(length);
    }
};

TEST(PortApiTest, ReadedCallbackUsingReferencesWhileTheOwnerCloses)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    Drainer drainer;
    drainer.handle = Pos_OpenUsbA(pty.SlavePath().c_str());
    ASSERT_NE(drainer.handle, nullptr);
    ASSERT_EQ(Pos_SetReadedEvent(drainer.handle, &Drainer::OnReaded, &drainer), 1);
    std::atomic<bool> stop{false};
    // The device never blocks: once the port is closed nobody reads what it sends.
    fcntl(pty.Master(), F_SETFL, fcntl(pty.Master(), F_GETFL) | O_NONBLOCK);
    // Sends without pause until stop is set, so that read events keep coming during the writes and
    // during the close.
    std::thread device([&] {
        std::string chunk(256, 'S');
        while (!stop)
            pty.SendFromDevice(chunk.data(), chunk.size());
    });
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Pos_Write(drainer.handle, "abc", 3, 1000), 3);
    // More than 20000 bytes takes at least 79 chunks of 256 (20224 bytes), which proves that the
    // callback ran many times before the close.
    ASSERT_TRUE(WaitUntil([&] { return drainer.drained.load() > 20000; }));
    // The device is still sending here on purpose: stop is set afterwards, so a callback may be
    // holding its reference while the port closes.
    Pos_Close(drainer.handle);
    stop = true;
    device.join();
    EXPECT_TRUE(IsDestroyed(drainer.handle));
}

TEST(PortApiTest, BusyUsbPrinterWriteReturnsZero)
{
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    // Widening character by character is enough because the path of a pseudo-terminal is plain
    // ASCII.
    void *h = Pos_OpenUsbW(std::wstring(pty.SlavePath().begin(), pty.SlavePath().end()).c_str());
    ASSERT_NE(h, nullptr);
    pty.FillTowardsDevice();
    // The line stays full, so the 100 ms run out with nothing sent. The result is 0 because the
    // port is still open; -1 is what a closed port gives.
    EXPECT_EQ(Pos_Write(h, "x", 1, 100), 0);
    Pos_Close(h);
}

TEST(PortApiTest, SerialAndParallelPorts)
{
    Pty serial;
    ASSERT_TRUE(serial.Ok());
    void *com = Pos_OpenComA(serial.SlavePath().c_str(), 115200, 8, 0, 0, 0);
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(Pos_Write(com, "\r\n", 2, 1000), 2);
    EXPECT_EQ(serial.ReceiveOnDevice(2), "\r\n");
    // A terminal with default settings would turn this carriage return into a newline, so reading
    // it back unchanged shows that the port is in raw mode.
    ASSERT_TRUE(serial.SendFromDevice("\r", 1));
    char c = 0;
    EXPECT_EQ(Pos_Read(com, &c, 1, 5000), 1);
    EXPECT_EQ(c, '\r');
    Pos_Close(com);

    Pty parallel;
    ASSERT_TRUE(parallel.Ok());
    void *lpt = Pos_OpenLptA(parallel.SlavePath().c_str());
    ASSERT_NE(lpt, nullptr);
    EXPECT_EQ(Pos_Write(lpt, "P1", 2, 1000), 2);
    EXPECT_EQ(parallel.ReceiveOnDevice(2), "P1");
    // A parallel port only writes. The read is refused although its timeout is a full minute.
    EXPECT_EQ(Pos_Read(lpt, &c, 1, 60000), -1);
    Pos_Close(lpt);

    EXPECT_EQ(Pos_OpenComA(nullptr, 9600, 8, 0, 0, 0), nullptr);
    EXPECT_EQ(Pos_OpenComW(nullptr, 9600, 8, 0, 0, 0), nullptr);
    EXPECT_EQ(Pos_OpenLptA("/nonexistent/lp9"), nullptr);
    EXPECT_EQ(Pos_OpenUsbA(nullptr), nullptr);
}

TEST(PortApiTest, NetworkPorts)
{
    porttest::TcpListener listener;
    void *tcp = Pos_OpenTcpA("127.0.0.1", listener.Port(), 5000);
    ASSERT_NE(tcp, nullptr);
    // The kernel completes the connection through the listener's queue, so the open can return
    // before anyone accepts.
    int peer = listener.Accept();
    ASSERT_GE(peer, 0);
    EXPECT_EQ(Pos_Write(tcp, "N\r\n", 3, 30000), 3);
    char got[3];
    // TCP may deliver the three bytes in pieces; MSG_WAITALL holds the call until they are
    // complete.
    ASSERT_EQ(recv(peer, got, 3, MSG_WAITALL), 3);
    ASSERT_EQ(send(peer, "S", 1, 0), 1);
    char c = 0;
    EXPECT_EQ(Pos_Read(tcp, &c, 1, 5000), 1);
    EXPECT_EQ(c, 'S');
    Pos_Close(tcp);
    close(peer);

    // The third argument is the local address to connect from, here also loopback.
    void *wide = Pos_OpenTcpBindInterfaceW(L"127.0.0.1", listener.Port(), L"127.0.0.1", 5000);
    ASSERT_NE(wide, nullptr);
    peer = listener.Accept();
    ASSERT_GE(peer, 0);
    Pos_Close(wide);
    close(peer);

    EXPECT_EQ(Pos_OpenTcpA("300.0.0.1", listener.Port(), 0), nullptr);
    EXPECT_EQ(Pos_OpenTcpA(nullptr, listener.Port(), 0), nullptr);
    EXPECT_EQ(Pos_OpenTcpW(nullptr, listener.Port(), 0), nullptr);

    porttest::UdpPeer udpPeer;
    void *udp = Pos_OpenUdpBindInterfaceA("127.0.0.1", udpPeer.Port(), nullptr, 0);
    ASSERT_NE(udp, nullptr);
    EXPECT_EQ(Pos_Write(udp, "dgram", 5, 1000), 5);
    char datagram[16];
    // One write must arrive as one datagram: the buffer has room for 16 bytes, and exactly 5 come.
    EXPECT_EQ(recv(udpPeer.Socket(), datagram, sizeof(datagram), 0), 5);
    Pos_Close(udp);
    EXPECT_EQ(Pos_OpenUdpBindInterfaceA("", 5100, nullptr, 0), nullptr);
    EXPECT_EQ(Pos_OpenUdpBindInterfaceW(L"255.255.255.2555", 5100, nullptr, 0), nullptr);
}

TEST(PortApiTest, FilePorts)
{
    porttest::TempDir dir;
    std::string path = dir.Path() + "/job.prn";
    void *h = Pos_OpenFileNewA(path.c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Pos_Write(h, "abc", 3, 0), 3);
    char b;
    EXPECT_EQ(Pos_Read(h, &b, 1, 0), -1);
    Pos_Close(h);
    // Append keeps the "abc" of the first job and adds "de" after it, which gives "abcde" below.
    h = Pos_OpenFileAppendW(std::wstring(path.begin(), path.end()).c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Pos_Write(h, "de", 2, 0), 2);
    Pos_Close(h);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "abcde");

    h = Pos_OpenFileNewW(std::wstring(path.begin(), path.end()).c_str());
    ASSERT_NE(h, nullptr);
    Pos_Close(h);
    h = Pos_OpenFileAppendA(path.c_str());
    ASSERT_NE(h, nullptr);
    Pos_Close(h);
    EXPECT_EQ(Pos_OpenFileNewA(nullptr), nullptr);
    // The parent folders do not exist and are not created, so the open fails.
    EXPECT_EQ(Pos_OpenFileNewA((dir.Path() + "/no/such/dir").c_str()), nullptr);
}

TEST(PortApiTest, UsbByVendorAndProductId)
{
    porttest::TempDir root;
    // Declared after the folder, so the path root is reset before the folder is removed.
    porttest::SystemRootScope scope(root.Path());
    Pty pty;
    ASSERT_TRUE(pty.Ok());
    const std::string driver = "sys/bus/usb/drivers/usblp";
    // The fake tree links three facts: this directory names the node lp3, the modalias beside it
    // carries vendor 0483 and product 5740, and dev/usb/lp3 leads to the pseudo-terminal. The
    // paths have no leading slash because they lie under the temporary root.
    root.Make(driver + "/2-1:1.0/usbmisc/lp3");
    root.WriteFile(driver + "/2-1:1.0/modalias", "usb:v0483p5740d0200dc00dsc00dp00ic07isc01ip02in00");
    root.Make("dev/usb");
    root.Symlink(pty.SlavePath(), "dev/usb/lp3");

    StdoutCapture capture;
    void *h = Pos_OpenUsbVidPid(0x0483, 0x5740);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Pos_Write(h, "x", 1, 1000), 1);
    EXPECT_EQ(pty.ReceiveOnDevice(1), "x");
    Pos_Close(h);
    h = Pos_OpenUsbVidPidStringA("VID:0x0483,PID:0x5740");
    ASSERT_NE(h, nullptr);
    Pos_Close(h);
    h = Pos_OpenUsbVidPidStringW(L"VID:0x0483,PID:0x5740");
    ASSERT_NE(h, nullptr);
    Pos_Close(h);
    // One digit away from the device in the tree, so a loose match would show up here.
    EXPECT_EQ(Pos_OpenUsbVidPid(0x0483, 0x5741), nullptr);
    // A product of three digits must not match 5740 by its beginning.
    EXPECT_EQ(Pos_OpenUsbVidPidStringA("VID:0x0483,PID:0x574"), nullptr);
}

TEST(PortApiTest, PortKindsThatCannotOpenHere)
{
    // Filled with a marker so that each element the call writes can be told from one it leaves
    // alone.
    wchar_t peer[20];
    for (wchar_t &c : peer)
        c = L'#';
    EXPECT_EQ(Pos_OpenBT2ByListenW(1000, peer), nullptr);
    // The failed wide call clears 18 elements: 17 for an address such as 00:11:22:33:44:55 and one
    // for the terminator. Element 18 lies past that and keeps its marker, so a caller needs room
    // for at least 18.
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(peer[i], 0) << i;
    EXPECT_EQ(peer[18], L'#');
    EXPECT_EQ(Pos_OpenBT2ByListenW(1000, nullptr), nullptr);

    char narrow[30] = "unchanged";
    // Unlike the wide form, the narrow one leaves the caller's buffer as it was.
    EXPECT_EQ(Pos_OpenBT2ByListenA(1000, narrow), nullptr);
    EXPECT_STREQ(narrow, "unchanged");
    EXPECT_EQ(Pos_OpenPrnA("queue"), nullptr);
    EXPECT_EQ(Pos_OpenPrnW(L"queue"), nullptr);
    EXPECT_EQ(Pos_OpenBT2ByConnectA("00:11:22:33:44:55"), nullptr);
    EXPECT_EQ(Pos_OpenBT2ByConnectW(L"00:11:22:33:44:55"), nullptr);
    EXPECT_EQ(Pos_OpenBT4ByConnectA("00:11:22:33:44:55"), nullptr);
    EXPECT_EQ(Pos_OpenBT4ByConnectW(L"00:11:22:33:44:55"), nullptr);
    EXPECT_EQ(Pos_OpenBT4ByListenA(1000, narrow), nullptr);
    EXPECT_EQ(Pos_OpenBT4ByListenW(1000, peer), nullptr);
    EXPECT_EQ(Pos_OpenBT4ByConnectPeripheral(&narrow), nullptr);
    EXPECT_EQ(Pos_OpenWebSocketA("127.0.0.1", 80, 1000), nullptr);
    EXPECT_EQ(Pos_OpenWebSocketW(L"127.0.0.1", 80, 1000), nullptr);
    EXPECT_EQ(Pos_OpenWebSocketBindInterfaceA("127.0.0.1", 80, "127.0.0.1", 1000), nullptr);
    EXPECT_EQ(Pos_OpenWebSocketBindInterfaceW(L"127.0.0.1", 80, L"127.0.0.1", 1000), nullptr);
    EXPECT_STREQ(Pos_LibraryVersion(), "1.3.3.20190314");
}

} // namespace
