// The reader thread, the receive ring and the closer thread of NZThreadIO, on a scripted device.
#include "porttesthelpers.h"

#include "printerlibs/nzthreadio.h"
#include "printerlibs/printerlibs_basic.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdio.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using porttest::StdoutCapture;
using porttest::WaitUntil;

// A device that hands out scripted chunks. It records, in order, what the reader thread does:
// 'R' for each device read and 'S' for each 1 ms sleep, so a test can tell when the reader has
// moved past a chunk.
class ScriptedDevice : public NZThreadIO
{
public:
    // These flags and counters are atomic because the test thread reads them while the reader or
    // closer thread changes them; the scripted chunks and the trace are guarded by the mutex
    // instead.
    std::atomic<bool> opened{false};
    std::atomic<bool> failReads{false};
    // Zero means that no device read has happened yet. The smallest length asked for in the tests
    // is 1, so a test can wait for a nonzero value.
    std::atomic<unsigned> lastAsked{0};
    std::atomic<int> baseCloses{0};

    bool Open(const char *) override
    {
        // The flag goes up before the reader starts, so the reader never runs on a port that still
        // reports itself closed. If the thread cannot be started, the flag is taken back and the
        // open fails.
        opened = true;
        if (StartReadThread())
            return true;
        opened = false;
        return false;
    }
    bool IsOpened() override { return opened; }
    void BaseClose() override
    {
        // The reader has ended before the port reports itself closed, and the count rises last. A
        // test that sees the count change therefore knows that the other two steps are done.
        StopReaderAndWait();
        opened = false;
        ++baseCloses;
    }
    void SleepMs(unsigned ms) override
    {
        // Other threads may sleep through this method too, and only the reader's sleeps belong in
        // the trace. Until the first device read, the stored ID is the default one, which matches
        // no running thread.
        if (std::this_thread::get_id() == ReaderId())
            Trace('S');
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    // Returns -1 for a broken device, 0 when nothing is scripted, and otherwise the number of
    // bytes copied. The read is traced before any of these outcomes, so empty and failing reads
    // leave an 'R' as well.
    int BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned, const std::atomic<bool> &) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            readerId = std::this_thread::get_id();
            trace += 'R';
        }
        lastAsked = length;
        if (failReads)
            return -1;
        std::lock_guard<std::mutex> lock(mutex);
        if (chunks.empty())
            return 0;
        std::string &chunk = chunks.front();
        // A chunk longer than the request is handed out in pieces: 10 bytes read with a length of
        // 4 come out as 4, 4 and 2. Two chunks are never merged into one read.
        unsigned n = std::min<unsigned>(length, static_cast<unsigned>(chunk.size()));
        memcpy(buffer, chunk.data(), n);
        chunk.erase(0, n);
        if (chunk.empty())
            chunks.pop_front();
        // The 'R' of this read is already in the trace, so the mark points just past it. With a
        // trace of "RSR" at this moment the mark is 3, and whatever the reader does next is what
        // TraceAfterDrain returns.
        if (chunks.empty())
            drainedAt = trace.size();
        return static_cast<int>(n);
    }

    void Feed(const std::string &chunk)
    {
        std::lock_guard<std::mutex> lock(mutex);
        chunks.push_back(chunk);
        // New data cancels the mark under the same lock that adds the chunk, so Drained cannot
        // report an earlier chunk as the end of the script.
        drainedAt = std::string::npos;
    }
    bool Drained()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return drainedAt != std::string::npos;
    }
    // What the reader did after it took the last fed chunk.
    std::string TraceAfterDrain()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return drainedAt == std::string::npos ? std::string() : trace.substr(drainedAt);
    }

private:
    std::thread::id ReaderId()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return readerId;
    }
    void Trace(char c)
    {
        std::lock_guard<std::mutex> lock(mutex);
        trace += c;
    }

    std::mutex mutex;
    std::deque<std::string> chunks;
    std::string trace;
    // The npos value stands for "not drained", and it is also the starting state: a device that
    // was never fed does not count as drained.
    size_t drainedAt = std::string::npos;
    std::thread::id readerId;
};

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PORTS_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PORTS_UNDER_SANITIZER 1
#endif
#endif

// First in this file: a process that never ran a thread has no cached thread stacks to reuse.
// In a child process whose address space is too small for one more thread stack, starting the
// reader fails: the open fails at once and leaves nothing half-open.
TEST(NZThreadIOTest, FailedThreadStartFailsTheOpen)
{
#ifdef PORTS_UNDER_SANITIZER
    GTEST_SKIP() << "address-space limits conflict with the sanitizer's shadow memory";
#else
    porttest::Pty pty;
    ASSERT_TRUE(pty.Ok());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit on each path, so it does not run the rest of the test program
    // or flush output buffers copied from the parent. Its exit status carries the outcome, with 0
    // meaning that each check held.
    if (child == 0) {
        long pages = 0;
        FILE *statm = fopen("/proc/self/statm", "r");
        if (!statm || fscanf(statm, "%ld", &pages) != 1)
            _exit(3);
        fclose(statm);
        struct rlimit limit;
        getrlimit(RLIMIT_AS, &limit);
        // The first number in statm is the total program size in pages. The limit is that size
        // plus 2 MiB: 5000 pages of 4096 bytes give 20480000 + 2097152 bytes. Small allocations
        // still fit, while a usual thread stack of several MiB does not.
        limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(getpagesize()) + (2u << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(4);
        int result = 0;
        {
            ScriptedDevice device;
            if (device.Open("x"))
                result |= 1;
            unsigned char b;
            // A zero timeout and a result of -1 together show that the read recognises the missing
            // reader, rather than reporting an ordinary timeout.
            if (device.BaseRead(&b, 1, 0) != -1)
                result |= 2;
        }
        // The same failure is checked through the exported open function, which must give back a
        // null handle when the reader cannot start.
        if (Pos_OpenUsbA(pty.SlavePath().c_str()) != nullptr)
            result |= 8;
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status, so a crash is caught here before the status
    // is looked at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

std::string Pattern(size_t length)
{
    std::string s(length, 0);
    // The i / 256 term shifts each block of 256 bytes by one, so the blocks are not copies of each
    // other: byte 0 is 0 and byte 256 is 1. A lost or repeated block would then show up in the
    // comparison.
    for (size_t i = 0; i < length; ++i)
        s[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return s;
}

TEST(NZThreadIOTest, RingHoldsOneByteLessThanItsCapacityAndNothingIsLost)
{
    ScriptedDevice device;
    device.SetReadPacketSize(1024);
    const std::string data = Pattern(16384);
    for (size_t at = 0; at < data.size(); at += 1024)
        device.Feed(data.substr(at, 1024));
    ASSERT_TRUE(device.Open("x"));
    // Drained only says that the reader has taken all 16 chunks from the device. The ring has room
    // for 16383 of the 16384 bytes, so one is still in the reader's hands.
    ASSERT_TRUE(WaitUntil([&] { return device.Drained(); }));

    // The last byte waits in the reader until the consumer makes room.
    std::string got(16384, 0);
    ASSERT_EQ(device.BaseRead(reinterpret_cast<unsigned char *>(&got[0]), 1, 1000), 1);
    // The single-byte read above freed one place. This read completes only if the waiting byte
    // then follows the 16382 that are left in the ring.
    ASSERT_EQ(device.BaseRead(reinterpret_cast<unsigned char *>(&got[1]), 16383, 1000), 16383);
    EXPECT_EQ(got, data);
    device.Close();
}

TEST(NZThreadIOTest, CloseDropsTheByteWaitingOnAFullRing)
{
    ScriptedDevice device;
    device.SetReadPacketSize(1024);
    const std::string data = Pattern(16384);
    for (size_t at = 0; at < data.size(); at += 1024)
        device.Feed(data.substr(at, 1024));
    ASSERT_TRUE(device.Open("x"));
    ASSERT_TRUE(WaitUntil([&] { return device.Drained(); }));
    // The close does not wait for room: the 16384th byte is dropped, the 16383 stored stay.
    device.Close();
    EXPECT_FALSE(device.IsOpened());

    // Opening again does not empty the ring. The expected length is the 16383 bytes kept from the
    // first session plus the two new ones, 16385 in all; the dropped byte leaves no gap between
    // them.
    ASSERT_TRUE(device.Open("x"));
    device.Feed("XY");
    std::string got(16385, 0);
    ASSERT_EQ(device.BaseRead(reinterpret_cast<unsigned char *>(&got[0]), 16385, 5000), 16385);
    EXPECT_EQ(got.substr(0, 16383), data.substr(0, 16383));
    EXPECT_EQ(got.substr(16383), "XY");
    device.Close();
}

struct DrainOnRead {
    ScriptedDevice *device;
    std::atomic<int> calls{0};
    static void OnReaded(const unsigned char *, unsigned, void *user)
    {
        DrainOnRead *self = static_cast<DrainOnRead *>(user);
        // Consuming here is what the application does outside packet exchanges; the chunk being
        // reported is not in the ring yet, so it survives.
        self->device->SkipAvailable();
        ++self->calls;
    }
};

TEST(NZThreadIOTest, ReadedEventRunsBeforeTheChunkEntersTheRing)
{
    ScriptedDevice device;
    DrainOnRead drain{&device};
    device.SetReadedEvent(&DrainOnRead::OnReaded, &drain);
    ASSERT_TRUE(device.Open("x"));
    device.Feed("abc");
    unsigned char buffer[3] = {0};
    ASSERT_EQ(device.BaseRead(buffer, 3, 5000), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), 3), "abc");
    // The reader goes on polling and gets 0 from the empty device, yet the count stays at 1, so
    // empty reads raise no event.
    EXPECT_EQ(drain.calls.load(), 1);
    device.Close();
}

TEST(NZThreadIOTest, SkipAvailableTakesAtMostWhatIsThere)
{
    ScriptedDevice device;
    ASSERT_TRUE(device.Open("x"));
    device.Feed("0123456789");
    unsigned char b = 0;
    ASSERT_EQ(device.BaseRead(&b, 1, 5000), 1);
    // The other nine are in the ring once the reader has moved past them.
    ASSERT_TRUE(WaitUntil([&] { return !device.TraceAfterDrain().empty(); }));
    // The first read took '0'. Skipping three removes '1', '2' and '3', which makes '4' the next
    // byte.
    device.SkipAvailable(3u);
    ASSERT_EQ(device.BaseRead(&b, 1, 1000), 1);
    EXPECT_EQ(b, '4');
    // Only '5' to '9' are left. The surplus of the request must not carry over to later data, or
    // the 'Z' would be swallowed.
    device.SkipAvailable(100u);
    device.Feed("Z");
    ASSERT_EQ(device.BaseRead(&b, 1, 5000), 1);
    EXPECT_EQ(b, 'Z');
    device.Close();
}

TEST(NZThreadIOTest, ReadPacketSizeIsClamped)
{
    struct Case {
        unsigned set;
        unsigned asked;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {64, 64}, {1024, 1024}, {5000, 1024}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.set);
        ScriptedDevice device;
        device.SetReadPacketSize(c.set);
        ASSERT_TRUE(device.Open("x"));
        ASSERT_TRUE(WaitUntil([&] { return device.lastAsked.load() != 0; }));
        EXPECT_EQ(device.lastAsked.load(), c.asked);
        device.Close();
    }
}

TEST(NZThreadIOTest, ReadWithoutReaderFailsAtOnce)
{
    ScriptedDevice device;
    device.opened = true; // open, but no reader was started
    unsigned char b;
    // The long timeout makes a wrong wait obvious: the test would stall for a minute instead of
    // returning at once.
    EXPECT_EQ(device.BaseRead(&b, 1, 60000), -1);
    device.opened = false;
    EXPECT_EQ(device.BaseRead(&b, 1, 60000), -1);
}

struct ClosedLog {
    std::atomic<int> count{0};
    std::atomic<bool> onOtherThread{false};
    // The ID is taken when the object is built, so the log has to be created on the test thread
    // for the comparison in OnClosed to mean anything.
    std::thread::id testThread = std::this_thread::get_id();
    static void OnClosed(void *user)
    {
        ClosedLog *self = static_cast<ClosedLog *>(user);
        // The thread result is stored before the count goes up. A test that waits for the count
        // can then read the result without a further wait.
        self->onOtherThread = std::this_thread::get_id() != self->testThread;
        ++self->count;
    }
};

TEST(NZThreadIOTest, ReadFailureClosesThePortOnACloserThread)
{
    ScriptedDevice device;
    ClosedLog log;
    device.SetClosedEvent(&ClosedLog::OnClosed, &log);
    StdoutCapture capture;
    ASSERT_TRUE(device.Open("x"));
    device.failReads = true;
    bool closed = WaitUntil([&] { return log.count.load() == 1; });
    // The capture ends before the assertions, so that a failure message goes to the real standard
    // output.
    std::string printed = capture.Finish();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(log.onOtherThread.load());
    EXPECT_FALSE(device.IsOpened());
    EXPECT_EQ(device.baseCloses.load(), 1);

    char expected[200];
    // The pointer is converted to the base class first, because the expected text holds the
    // address as NZThreadIO sees it, and a base object need not start at the same address as the
    // derived one.
    snprintf(expected, sizeof(expected), "StartCloseThread %p started:1\n",
             static_cast<void *>(static_cast<NZThreadIO *>(&device)));
    EXPECT_NE(printed.find(expected), std::string::npos) << printed;
    snprintf(expected, sizeof(expected), "closeThreadFunc  %p entered:1\n",
             static_cast<void *>(static_cast<NZThreadIO *>(&device)));
    EXPECT_NE(printed.find(expected), std::string::npos) << printed;

    // The owner's own close afterwards is a no-op: no second event.
    device.Close();
    EXPECT_EQ(log.count.load(), 1);
    unsigned char b;
    EXPECT_EQ(device.BaseRead(&b, 1, 0), -1);
}

TEST(NZThreadIOTest, OverlappingClosesCloseOnceAndTheSecondDoesNotWait)
{
    struct SlowClose : ScriptedDevice {
        std::mutex m;
        std::condition_variable cv;
        bool release = false;
        std::atomic<bool> inside{false};
        void BaseClose() override
        {
            // The flag is raised before the wait, so the test knows that the first close has got
            // this far and will stay here until it is released.
            inside = true;
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return release; });
            ScriptedDevice::BaseClose();
        }
    } device;
    ClosedLog log;
    device.SetClosedEvent(&ClosedLog::OnClosed, &log);
    ASSERT_TRUE(device.Open("x"));
    std::thread first([&] { device.Close(); });
    ASSERT_TRUE(WaitUntil([&] { return device.inside.load(); }));
    device.Close(); // returns although the first close is still inside
    // The closed event comes only after BaseClose has returned, so neither the blocked close nor
    // the one that returned early has reported anything yet.
    EXPECT_EQ(log.count.load(), 0);
    {
        std::lock_guard<std::mutex> lock(device.m);
        // The flag changes under the mutex, so the waiting thread cannot miss the wake-up between
        // testing the flag and going to sleep.
        device.release = true;
    }
    device.cv.notify_all();
    first.join();
    EXPECT_EQ(device.baseCloses.load(), 1);
    EXPECT_EQ(log.count.load(), 1);
}

TEST(NZThreadIOTest, ReopenClearsTheStopRequest)
{
    ScriptedDevice device;
    ASSERT_TRUE(device.Open("x"));
    device.Close();
    // A stop request left over from the first close would end the new reader before it delivered
    // anything, and the read below would fail.
    ASSERT_TRUE(device.Open("x"));
    device.Feed("new");
    unsigned char buffer[3];
    ASSERT_EQ(device.BaseRead(buffer, 3, 5000), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), 3), "new");
    device.Close();
}

} // namespace
