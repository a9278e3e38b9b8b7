// The shared transport algorithms of NZIO, the memory and file ports and the forwarding holder,
// on a scripted transport and a hand-driven clock: no thread, no device.
#include "porttesthelpers.h"

#include "printerlibs/nzfileio.h"
#include "printerlibs/nzio.h"
#include "printerlibs/nzioholder.h"
#include "printerlibs/nzmemoryio.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <limits.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using porttest::FakeClock;

// Reads deliver the scripted chunks in order; a read with nothing scripted waits "one second"
// (it moves the fake clock) and returns 0. Writes accept what the script says.
class ScriptedIO : public NZIO
{
public:
    bool opened = true;
    bool readable = true;
    bool writable = true;
    std::deque<std::string> input;
    int failReadWith = 0;         // a negative code returned once input runs out, if non-zero
    std::deque<int> writeResults; // empty: accept everything
    std::vector<std::string> writes;
    // Filled on every BaseWrite call, including those that accept nothing, so it can be longer
    // than writes.
    std::vector<unsigned> writeTimeouts;
    int baseReads = 0;
    int skips = 0;
    std::vector<std::string> opens;
    int baseCloses = 0;

    bool IsOpened() override { return opened; }
    bool IsReadable() override { return readable; }
    bool IsWritable() override { return writable; }
    bool Open(const char *name) override
    {
        opens.push_back(name ? name : "(null)");
        return true;
    }
    void BaseClose() override
    {
        ++baseCloses;
        // Makes IsOpened report false from here on, which is what a second Close gets to see.
        opened = false;
    }
    void SkipAvailable() override { ++skips; }

    int BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs) override
    {
        writeTimeouts.push_back(timeoutMs);
        // Without a script the whole length is accepted. Scripted results are used up in order,
        // one per call, and are returned as they stand, so a test must not script more than the
        // length being written.
        int r = static_cast<int>(length);
        if (!writeResults.empty()) {
            r = writeResults.front();
            writeResults.pop_front();
        }
        // Records just the accepted bytes: a result of 3 for "hello" stores "hel", while 0 or a
        // negative code stores nothing.
        if (r > 0)
            writes.emplace_back(reinterpret_cast<const char *>(data), static_cast<size_t>(r));
        return r;
    }

    int BaseRead(unsigned char *buffer, unsigned length, unsigned) override
    {
        ++baseReads;
        // Scripted input is delivered before the failure code. When neither is left, the clock
        // must move, because a loop that waits for its time budget would otherwise never end.
        if (input.empty()) {
            if (failReadWith)
                return failReadWith;
            FakeClock::Advance(1);
            return 0;
        }
        // One call takes bytes from one chunk at most and leaves the rest for the next call:
        // reading 1 byte of "cd" returns "c" and keeps "d" at the front.
        std::string &chunk = input.front();
        unsigned n = std::min<unsigned>(length, static_cast<unsigned>(chunk.size()));
        memcpy(buffer, chunk.data(), n);
        chunk.erase(0, n);
        if (chunk.empty())
            input.pop_front();
        return static_cast<int>(n);
    }
};

// The callbacks are static functions that get the log back through the user pointer, so the log
// must outlive the events raised on it. The data is copied, as the pointer need not stay valid
// after the callback.
struct EventLog {
    std::vector<std::string> chunks;
    int closed = 0;
    static void OnData(const unsigned char *data, unsigned length, void *user)
    {
        static_cast<EventLog *>(user)->chunks.emplace_back(reinterpret_cast<const char *>(data), length);
    }
    static void OnClosed(void *user) { ++static_cast<EventLog *>(user)->closed; }
};

class NZIOTest : public ::testing::Test
{
protected:
    FakeClock clock;
    ScriptedIO io;
    unsigned char buffer[64] = {0};
};

TEST_F(NZIOTest, ReadUntilBytesRestartsItsSearchAndReportsFound)
{
    const unsigned char crlf[] = {'\r', '\n'};
    // The second CR breaks the match begun by the first but must itself count as a new beginning.
    // A search that dropped it would miss the CR LF at bytes 3 and 4.
    io.input = {"a\r\r\nb"};
    bool found = false;
    EXPECT_EQ(io.ReadUntilBytes(buffer, sizeof(buffer), 1000, crlf, 2, &found), 4);
    EXPECT_TRUE(found);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), 4), "a\r\r\n");

    // The buffer fills before the pattern appears.
    io.input = {"abcdef"};
    // Preset to the opposite value, so the false below proves that the call wrote it.
    found = true;
    EXPECT_EQ(io.ReadUntilBytes(buffer, 3, 1000, crlf, 2, &found), 3);
    EXPECT_FALSE(found);

    // A closed port leaves found untouched.
    io.opened = false;
    found = true;
    EXPECT_EQ(io.ReadUntilBytes(buffer, 3, 1000, crlf, 2, &found), -1);
    EXPECT_TRUE(found);
}

TEST_F(NZIOTest, ReadUntilByteIncludesTheTerminatorAndPassesFailuresOn)
{
    // The terminator arrives in a later chunk than the text before it. The result counts "ab" and
    // the line feed, and not the "zz" that follows.
    io.input = {"ab", "\nzz"};
    EXPECT_EQ(io.ReadUntilByte(buffer, sizeof(buffer), 1000, '\n'), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), 3), "ab\n");

    // A full buffer ends the read without a terminator, and the result is then just the number of
    // bytes stored.
    io.input = {"xyz"};
    EXPECT_EQ(io.ReadUntilByte(buffer, 2, 1000, '\n'), 2);

    // The transport's own negative code comes back, not -3.
    io.input.clear();
    io.failReadWith = -1;
    EXPECT_EQ(io.ReadUntilByte(buffer, sizeof(buffer), 1000, '\n'), -1);
}

TEST_F(NZIOTest, ReadUntilLengthCollectsChunksAndMapsFailuresToMinus3)
{
    io.input = {"ab", "cd", "ef"};
    EXPECT_EQ(io.ReadUntilLength(buffer, 5, 1000), 5);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(buffer), 5), "abcde");

    // One byte arrives before the transport fails. The result is -3, neither the count 1 nor the
    // transport's own -1.
    io.input = {"x"};
    io.failReadWith = -1;
    EXPECT_EQ(io.ReadUntilLength(buffer, 5, 1000), -3);

    // The scripted failure is still active and would give -3, so the -1 shows that the readable
    // check comes before any read.
    io.readable = false;
    EXPECT_EQ(io.ReadUntilLength(buffer, 5, 1000), -1);
}

// Whole-second budgets: (t + 999) / 1000 seconds; the loop runs while no more than that many
// seconds have passed. Each empty read here takes one fake second.
TEST_F(NZIOTest, TimeBudgetCountsWholeSeconds)
{
    struct Case {
        unsigned timeoutMs;
        int reads;
    };
    // For 1001 ms the budget is (1001 + 999) / 1000 = 2 seconds, so reads start at 0, 1 and 2
    // seconds. At 3 the budget is passed. A time-out of 0 still gets one read.
    const Case cases[] = {{0, 1}, {1, 2}, {999, 2}, {1000, 2}, {1001, 3}, {2000, 3}, {5000, 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.timeoutMs);
        io.baseReads = 0;
        EXPECT_EQ(io.ReadUntilLength(buffer, 4, c.timeoutMs), 0);
        EXPECT_EQ(io.baseReads, c.reads);
    }
}

TEST_F(NZIOTest, LongestTimeOutDoesNotWrapToZero)
{
    // 4294967295 ms is 4294968 s. Each empty read jumps a million seconds, so the loop reads at
    // 0, 1, 2, 3 and 4 million seconds and stops after that.
    struct JumpingIO : ScriptedIO {
        int BaseRead(unsigned char *, unsigned, unsigned) override
        {
            ++baseReads;
            FakeClock::Advance(1000000);
            return 0;
        }
    } jumping;
    // In 32-bit arithmetic 4294967295 + 999 would wrap to 998, and dividing by 1000 would give a
    // budget of 0 seconds and a single read.
    EXPECT_EQ(jumping.ReadUntilLength(buffer, 4, UINT_MAX), 0);
    EXPECT_EQ(jumping.baseReads, 5);
}

TEST_F(NZIOTest, WriteRaisesTheWritedEventOnlyForAcceptedBytes)
{
    EventLog log;
    io.SetWritedEvent(&EventLog::OnData, &log);
    const unsigned char data[] = {'h', 'e', 'l', 'l', 'o'};
    // One result for each of the three writes below. Just the first accepts bytes, so the log must
    // end up with the single chunk "hel" and not the full data.
    io.writeResults = {3, 0, -2};
    EXPECT_EQ(io.Write(data, 5, 777), 3);
    EXPECT_EQ(io.Write(data, 5, 777), 0);
    EXPECT_EQ(io.Write(data, 5, 777), -2);
    ASSERT_EQ(log.chunks.size(), 1u);
    EXPECT_EQ(log.chunks[0], "hel");
    EXPECT_EQ(io.writeTimeouts.back(), 777u);

    io.writable = false;
    EXPECT_EQ(io.Write(data, 5, 777), -1);
    // Restored so that the next -1 can come from the closed port alone.
    io.writable = true;
    io.opened = false;
    EXPECT_EQ(io.Write(data, 5, 777), -1);
}

TEST_F(NZIOTest, WriteUntilLengthRetriesAndReportsEachChunk)
{
    EventLog log;
    io.SetWritedEvent(&EventLog::OnData, &log);
    const unsigned char data[] = {'a', 'b', 'c', 'd', 'e'};
    // Two bytes go out, then none, then the remaining three. A result of 0 is a retry from the
    // same position, not a failure, and raises no event. Writes do not move the fake clock, so the
    // budget cannot run out here.
    io.writeResults = {2, 0, 3};
    EXPECT_EQ(io.WriteUntilLength(data, 5, 1000), 5);
    EXPECT_EQ(log.chunks, (std::vector<std::string>{"ab", "cde"}));

    // The failure code wins over the byte already accepted: the caller gets -1 and not 1.
    io.writeResults = {1, -1};
    EXPECT_EQ(io.WriteUntilLength(data, 5, 1000), -1);

    io.writable = false;
    EXPECT_EQ(io.WriteUntilLength(data, 5, 1000), -1);
}

TEST_F(NZIOTest, QueryOneByteStatusResendsUntilAnswerOrBudget)
{
    const unsigned char command[] = {0x1D, 0x72, 0x01};
    // Built with a count because a literal "\x00" would turn into an empty string. SkipAvailable
    // merely counts here, so answers scripted before the query survive its discarding step. Status
    // 0 is a valid answer, distinct from the negative codes.
    io.input = {std::string(1, '\x00'), "\xFF"};
    EXPECT_EQ(io.QueryOneByteStatus(command, 3, 1000), 0x00);
    EXPECT_EQ(io.QueryOneByteStatus(command, 3, 1000), 0xFF);
    EXPECT_EQ(io.skips, 2);

    // No answer: the command goes out again after every silent second, then -4.
    io.writes.clear();
    io.input.clear();
    // 2000 ms allows tries at 0, 1 and 2 seconds, hence three writes.
    EXPECT_EQ(io.QueryOneByteStatus(command, 3, 2000), -4);
    EXPECT_EQ(io.writes.size(), 3u);
    EXPECT_EQ(io.writes[0], std::string("\x1D\x72\x01", 3));
}

TEST_F(NZIOTest, QueryOneByteStatusResultCodes)
{
    const unsigned char command[] = {0x1D, 0x72, 0x01};
    struct Case {
        const char *name;
        int writeResult;
        int readFailure;
        int expected;
    };
    // The command has three bytes, so 2 or 0 accepted bytes count as a short write and give -2. A
    // negative write result is returned unchanged, whereas a read failure of -1 is turned into -3.
    const Case cases[] = {
        {"short write", 2, 0, -2},
        {"nothing written", 0, 0, -2},
        {"write failure passed on", -1, 0, -1},
        {"read failure", 3, -1, -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Just one result is scripted, and a resent command would be accepted whole. The expected
        // codes therefore also show that a failed write ends the query at once.
        io.writeResults = {c.writeResult};
        io.input.clear();
        io.failReadWith = c.readFailure;
        EXPECT_EQ(io.QueryOneByteStatus(command, 3, 1000), c.expected);
    }
    io.readable = false;
    EXPECT_EQ(io.QueryOneByteStatus(command, 3, 1000), -1);
}

TEST_F(NZIOTest, QueryResponseDiscardsOldInputWritesAndReadsTheReply)
{
    const unsigned char command[] = {0x10, 0x04, 0x01};
    // The reply can be scripted in advance because SkipAvailable of this transport counts calls
    // and discards nothing.
    io.input = {"\x12\x34"};
    unsigned char reply[2] = {0};
    EXPECT_EQ(io.QueryResponse(command, 3, reply, 2, 1000), 2);
    EXPECT_EQ(reply[0], 0x12);
    EXPECT_EQ(reply[1], 0x34);
    EXPECT_EQ(io.skips, 1);

    io.writeResults = {1};
    EXPECT_EQ(io.QueryResponse(command, 3, reply, 2, 1000), -2);
    io.writeResults = {-1};
    EXPECT_EQ(io.QueryResponse(command, 3, reply, 2, 1000), -1);
}

TEST(NZIOBaseTest, BaseClassHasNoReadOrWritePath)
{
    // Overrides nothing but IsOpened, so the results below come from the base class: -2 for
    // writing and -3 for reading while open, -1 for both once closed.
    struct OpenOnly : NZIO {
        bool opened = true;
        bool IsOpened() override { return opened; }
    } io;
    unsigned char b[4];
    std::atomic<bool> cancel{false};
    EXPECT_EQ(io.BaseWrite(b, 4, 0), -2);
    EXPECT_EQ(io.BaseReadCancelable(b, 4, 0, cancel), -3);
    EXPECT_EQ(io.Read(b, 4, 0), -3);
    io.opened = false;
    EXPECT_EQ(io.BaseWrite(b, 4, 0), -1);
    EXPECT_EQ(io.BaseReadCancelable(b, 4, 0, cancel), -1);
    EXPECT_EQ(io.Read(b, 4, 0), -1);
    EXPECT_FALSE(io.Open("x"));
}

TEST(NZIOBaseTest, ReadCancelableRaisesTheReadedEvent)
{
    struct OneChunk : NZIO {
        bool IsOpened() override { return true; }
        // Read arrives here through the base class. The event must carry the 2 bytes returned, not
        // the 4 asked for.
        int BaseReadCancelable(unsigned char *buffer, unsigned, unsigned, const std::atomic<bool> &) override
        {
            memcpy(buffer, "xy", 2);
            return 2;
        }
    } io;
    EventLog log;
    io.SetReadedEvent(&EventLog::OnData, &log);
    unsigned char b[4];
    EXPECT_EQ(io.Read(b, 4, 0), 2);
    EXPECT_EQ(log.chunks, std::vector<std::string>{"xy"});
}

TEST_F(NZIOTest, CloseRunsTheClosingStepAndTheEventOncePerOpen)
{
    EventLog log;
    io.SetClosedEvent(&EventLog::OnClosed, &log);
    // BaseClose sets opened to false, so the second call finds a closed port and must neither
    // close again nor raise the event.
    io.Close();
    io.Close();
    EXPECT_EQ(io.baseCloses, 1);
    EXPECT_EQ(log.closed, 1);
}

TEST_F(NZIOTest, OpenWConvertsTheNameWithTheLocale)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_TRUE(io.OpenW(L"/dev/\u00E9"));
    EXPECT_TRUE(io.OpenA("/dev/a"));
    EXPECT_EQ(io.opens, (std::vector<std::string>{"/dev/\xC3\xA9", "/dev/a"}));
    // The scripted Open returns true even for null, so false here means that OpenW stopped the
    // null name itself.
    EXPECT_FALSE(io.OpenW(nullptr));
}

TEST(NZMemoryIOTest, StoresWholeWritesOnlyAndKeepsWhatItHeld)
{
    NZMemoryIO memory;
    // The u suffix selects the numeric overload, as a plain 0 could also be a null pointer. A
    // capacity of 0 is refused while closed. On an open buffer, further down, the same call
    // returns true and the 16 bytes stay in place.
    EXPECT_FALSE(memory.Open(0u));
    EXPECT_FALSE(memory.IsOpened());
    ASSERT_TRUE(memory.Open(16u));
    EXPECT_TRUE(memory.Open(0u));
    EXPECT_FALSE(memory.IsReadable());

    const unsigned char data[16] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(memory.Write(data, 10, 0), 10);
    // 10 + 7 exceeds 16, so nothing is stored and the length stays 10. The later 6 bytes fill the
    // buffer exactly.
    EXPECT_EQ(memory.Write(data, 7, 0), -1);
    EXPECT_EQ(memory.GetBufferLength(), 10u);
    // A length that would wrap the capacity check is refused, not stored.
    EXPECT_EQ(memory.BaseWrite(data, UINT_MAX, 0), -1);
    EXPECT_EQ(memory.Write(data, 6, 0), 6);
    EXPECT_EQ(memory.GetBufferLength(), 16u);
    EXPECT_EQ(std::string(memory.GetBufferData(), 16), "0123456789012345");

    unsigned char b[4];
    EXPECT_EQ(memory.Read(b, 4, 0), -1);

    // Clearing resets the length but keeps the storage, so the data pointer stays valid. Close
    // gives the storage up, and the pointer becomes null.
    memory.ClearBufferData();
    EXPECT_EQ(memory.GetBufferLength(), 0u);
    EXPECT_NE(memory.GetBufferData(), nullptr);

    memory.Close();
    EXPECT_FALSE(memory.IsOpened());
    EXPECT_EQ(memory.GetBufferData(), nullptr);
    EXPECT_EQ(memory.Write(data, 1, 0), -1);
}

TEST(NZMemoryIOTest, SizeText)
{
    struct Case {
        const char *text;
        bool opens;
    };
    // The text must be a positive number in range. The last one has 20 digits and exceeds even 64
    // bits, so it must be refused rather than cut down to some smaller size.
    const Case cases[] = {{"32", true},   {"0", false},     {"-5", false},
                          {"abc", false}, {nullptr, false}, {"99999999999999999999", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        NZMemoryIO memory;
        EXPECT_EQ(memory.Open(c.text), c.opens);
        // Also runs after a refused Open, so closing an unopened buffer has to be harmless.
        memory.Close();
    }
}

TEST(NZFileIOTest, NewTruncatesAndAppendAppends)
{
    porttest::TempDir dir;
    std::string path = dir.Path() + "/out.bin";
    const unsigned char abc[] = {'a', 'b', 'c'};
    {
        NZFileIO file;
        ASSERT_TRUE(file.OpenNewA(path.c_str()));
        EXPECT_FALSE(file.IsReadable());
        EXPECT_EQ(file.Write(abc, 3, 0), 3);
        file.Close();
    }
    {
        NZFileIO file;
        // Adds two bytes behind the three already there, giving "abcab" below.
        ASSERT_TRUE(file.OpenAppend(path.c_str()));
        EXPECT_EQ(file.Write(abc, 2, 0), 2);
        file.Close();
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "abcab");
    {
        NZFileIO file;
        // Plain Open truncates like OpenNew, even when nothing is written afterwards.
        ASSERT_TRUE(file.Open(path.c_str()));
        file.Close();
    }
    // Opening with ate puts the position at the end, so tellg gives the file size.
    std::ifstream again(path, std::ios::binary | std::ios::ate);
    EXPECT_EQ(again.tellg(), 0);

    NZFileIO file;
    EXPECT_FALSE(file.OpenNew(nullptr));
    // A missing parent directory is not created, so opening fails. The object then stays closed
    // and the write returns -1.
    EXPECT_FALSE(file.OpenNew((dir.Path() + "/missing/x").c_str()));
    EXPECT_EQ(file.Write(abc, 3, 0), -1);
}

TEST(NZFileIOTest, WidePathsUseTheLocale)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    porttest::TempDir dir;
    std::wstring wide;
    // Going through unsigned char keeps a byte above 7F from being sign-extended into a negative
    // wide value. One byte per character is right for an ASCII path.
    for (char c : dir.Path())
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    wide += L"/\u00E9.bin";
    NZFileIO file;
    ASSERT_TRUE(file.OpenNewW(wide.c_str()));
    file.Close();
    // Looks the file up by its UTF-8 bytes, which proves what name was really created on disk.
    EXPECT_EQ(access((dir.Path() + "/\xC3\xA9.bin").c_str(), F_OK), 0);
    ASSERT_TRUE(file.OpenAppendW(wide.c_str()));
    file.Close();
}

TEST_F(NZIOTest, HolderForwardsToItsTransport)
{
    NZIOHolder holder;
    unsigned char b[4];
    const unsigned char data[] = {'x'};
    // With no transport set, the holder answers like a closed port: false or -1. SkipAvailable and
    // Close must simply return.
    EXPECT_FALSE(holder.IsOpened());
    EXPECT_FALSE(holder.Open("x"));
    EXPECT_EQ(holder.Write(data, 1, 0), -1);
    EXPECT_EQ(holder.Read(b, 1, 0), -1);
    EXPECT_EQ(holder.QueryOneByteStatus(data, 1, 0), -1);
    holder.SkipAvailable();
    holder.Close();

    // The transport belongs to the fixture, so the holder must not delete it. From here on its
    // calls reach io.
    holder.SetIO(&io);
    EXPECT_EQ(holder.GetIO(), &io);
    EXPECT_TRUE(holder.IsOpened());
    EventLog log;
    holder.SetWritedEvent(&EventLog::OnData, &log);
    // An event set on the holder must fire once for a write through it; raising it in both holder
    // and transport would log "x" twice.
    EXPECT_EQ(holder.Write(data, 1, 0), 1);
    EXPECT_EQ(log.chunks, std::vector<std::string>{"x"});
    io.input = {"ab"};
    EXPECT_EQ(holder.Read(b, 4, 0), 2);
    // Ends up in SkipAvailable of the transport, whose counter goes from 0 to 1. The earlier skip
    // had no transport to reach.
    holder.FlushBuffer();
    EXPECT_EQ(io.skips, 1);
    io.input = {"q\n"};
    EXPECT_EQ(holder.ReadUntilByte(b, 4, 0, '\n'), 2);
    EXPECT_TRUE(holder.OpenW(L"w"));
    EXPECT_EQ(io.opens.back(), "w");
    // The Close made before SetIO did not touch io, so the count is 1.
    holder.Close();
    EXPECT_EQ(io.baseCloses, 1);
}

} // namespace
