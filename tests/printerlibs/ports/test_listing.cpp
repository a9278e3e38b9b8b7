// Device listing over a fake /dev tree in a temporary folder.
#include "porttesthelpers.h"

#include "printerlibs/nzenumerator.h"
#include "printerlibs/nzhostipenumerator_linux.h"
#include "printerlibs/printerlibs_basic.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <set>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

using porttest::SystemRootScope;
using porttest::TempDir;

// Walks a list of zero-terminated entries that closes with an empty one. For "ab", "cd" and the
// closing zero, at goes 0, 3, 6 and stops there. The size bound also ends the walk, but an entry
// itself must be terminated inside the buffer, because the string constructor reads up to its
// zero.
std::vector<std::string> SplitList(const char *buffer, size_t size)
{
    std::vector<std::string> entries;
    size_t at = 0;
    while (at < size && buffer[at]) {
        std::string entry(buffer + at);
        entries.push_back(entry);
        at += entry.size() + 1;
    }
    return entries;
}

// The bound counts wide characters, not bytes, unlike the sizes the wide listing calls take.
std::vector<std::wstring> SplitWideList(const wchar_t *buffer, size_t chars)
{
    std::vector<std::wstring> entries;
    size_t at = 0;
    while (at < chars && buffer[at]) {
        std::wstring entry(buffer + at);
        entries.push_back(entry);
        at += entry.size() + 1;
    }
    return entries;
}

// Returns names in the order readdir delivers them, unsorted and with "." and ".." included. A
// directory that cannot be opened gives an empty list.
std::vector<std::string> DirectoryOrder(const std::string &directory)
{
    std::vector<std::string> names;
    DIR *dir = opendir(directory.c_str());
    while (dir) {
        struct dirent *e = readdir(dir);
        if (!e)
            break;
        names.push_back(e->d_name);
    }
    if (dir)
        closedir(dir);
    return names;
}

class ListingTest : public ::testing::Test
{
protected:
    // Puts names that must be listed next to ones that must not: ttyACM0, console and hiddev0 have
    // other names, while ttySdir and the two lpdir entries match by prefix but are directories.
    ListingTest() : scope(root.Path())
    {
        setenv("LC_ALL", "C.UTF-8", 1);
        root.Make("dev/usb");
        for (const char *name : {"ttyS0", "ttyS1", "ttyUSB0", "ttyACM0", "lp0", "console"})
            root.WriteFile(std::string("dev/") + name, "");
        root.Make("dev/ttySdir");
        root.Make("dev/lpdir");
        for (const char *name : {"lp0", "lp1", "hiddev0"})
            root.WriteFile(std::string("dev/usb/") + name, "");
        root.Make("dev/usb/lpdir");
    }

    std::string Dev(const std::string &relative) const { return root.Path() + "/dev/" + relative; }

    // The declaration order matters: scope is built from root.Path(), so root must be constructed
    // first, and it is destroyed last.
    TempDir root;
    SystemRootScope scope;
};

TEST_F(ListingTest, ListsMatchingFilesWithTheirPathsAndTheRequiredSize)
{
    struct Case {
        const char *name;
        int (*list)(char *, unsigned, unsigned *);
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"usb", &Pos_EnumUsbA, {Dev("usb/lp0"), Dev("usb/lp1")}},
        {"com", &Pos_EnumComA, {Dev("ttyS0"), Dev("ttyS1"), Dev("ttyUSB0")}},
        {"lpt", &Pos_EnumLptA, {Dev("lp0")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The filler is non-zero so that a zero found later was written by the call.
        std::vector<char> buffer(4096, 0x7F);
        unsigned required = 0;
        int count = c.list(buffer.data(), 4096, &required);
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
        std::vector<std::string> entries = SplitList(buffer.data(), buffer.size());
        EXPECT_EQ(std::set<std::string>(entries.begin(), entries.end()), c.expected);
        // The required size counts two extra bytes per entry, while the list itself uses one per
        // entry plus a closing zero. With a root path of R characters, the com row needs 3R + 38
        // bytes by this rule, and its closing zero sits at index 3R + 35.
        unsigned total = 0;
        size_t used = 0;
        for (const std::string &e : c.expected) {
            total += static_cast<unsigned>(e.size()) + 2;
            used += e.size() + 1;
        }
        EXPECT_EQ(required, total);
        EXPECT_EQ(buffer[used], 0); // the closing empty entry

        // A null buffer of size 0 asks for the size alone: the count is 0 but the required size is
        // complete. The call after it shows that the size pointer may be null.
        unsigned probe = 0;
        EXPECT_EQ(c.list(nullptr, 0, &probe), 0);
        EXPECT_EQ(probe, total);
        EXPECT_EQ(c.list(buffer.data(), 4096, nullptr), count);
    }
}

TEST_F(ListingTest, EntryThatDoesNotFitIsSkippedForAShorterLaterOne)
{
    // Find names whose directory order puts the long one first.
    TempDir other;
    SystemRootScope otherScope(other.Path());
    other.Make("dev/usb");
    std::string longName, shortName;
    // Directory order depends on the file system, so pairs are tried until one has the long name
    // ahead of the short one. A pair in the wrong order is deleted, which leaves exactly one pair
    // for the listing.
    for (int attempt = 0; attempt < 50 && longName.empty(); ++attempt) {
        std::string s = "lp" + std::to_string(attempt);
        std::string l = "lp" + std::to_string(attempt) + "-printer-with-a-long-name";
        other.WriteFile("dev/usb/" + s, "");
        other.WriteFile("dev/usb/" + l, "");
        for (const std::string &name : DirectoryOrder(other.Path() + "/dev/usb")) {
            if (name == s)
                break;
            if (name == l) {
                longName = l;
                shortName = s;
                break;
            }
        }
        if (longName.empty()) {
            unlink((other.Path() + "/dev/usb/" + s).c_str());
            unlink((other.Path() + "/dev/usb/" + l).c_str());
        }
    }
    ASSERT_FALSE(longName.empty());
    const std::string shortPath = other.Path() + "/dev/usb/" + shortName;
    const std::string longPath = other.Path() + "/dev/usb/" + longName;
    // Room for the short path, its zero and the closing zero: a path of 20 characters gets 22
    // bytes. The long path comes first, does not fit, and must not end the listing.
    std::vector<char> buffer(shortPath.size() + 2, 0x7F);
    unsigned required = 0;
    EXPECT_EQ(Pos_EnumUsbA(buffer.data(), static_cast<unsigned>(buffer.size()), &required), 1);
    EXPECT_EQ(std::string(buffer.data()), shortPath);
    EXPECT_EQ(buffer[shortPath.size() + 1], 0);
    // The skipped entry still counts, so a caller can see from the required size that the list was
    // incomplete.
    EXPECT_EQ(required, static_cast<unsigned>(shortPath.size() + 2 + longPath.size() + 2));
}

TEST_F(ListingTest, BufferTooSmallForAnyEntryIsNotWritten)
{
    // Eight bytes cannot hold even "/dev/usb/lp0" without the root in front. The buffer must then
    // stay untouched, without so much as a closing zero.
    char buffer[8];
    memset(buffer, 0x7F, sizeof(buffer));
    unsigned required = 0;
    EXPECT_EQ(Pos_EnumUsbA(buffer, sizeof(buffer), &required), 0);
    for (char c : buffer)
        EXPECT_EQ(c, 0x7F);
    EXPECT_GT(required, 0u);
}

TEST_F(ListingTest, MissingDirectoryListsNothing)
{
    TempDir empty;
    SystemRootScope emptyScope(empty.Path());
    char buffer[64];
    // The value 99 would survive if the call returned early without setting the size.
    unsigned required = 99;
    EXPECT_EQ(Pos_EnumUsbA(buffer, sizeof(buffer), &required), 0);
    EXPECT_EQ(required, 0u);
    wchar_t wide[64];
    required = 99;
    // Wide calls take the buffer size in bytes, hence sizeof and not the number of elements.
    EXPECT_EQ(Pos_EnumUsbW(wide, sizeof(wide), &required), 0);
    EXPECT_EQ(required, 0u);
}

TEST_F(ListingTest, WideListFitsExactlyInItsRequiredSize)
{
    root.WriteFile("dev/usb/lp\xC3\xA9", "");
    std::set<std::wstring> expected;
    for (const std::string &name : {std::string("lp0"), std::string("lp1"), std::string("lp\xC3\xA9")}) {
        std::string path = Dev("usb/" + name);
        // Cuts the file name off and widens the directory part byte by byte, which is right for
        // ASCII paths. The accented name is supplied as a wide literal, since its two UTF-8 bytes
        // must become one wide character.
        std::wstring wide(path.begin(), path.end() - static_cast<long>(name.size()));
        wide += name == "lp\xC3\xA9" ? std::wstring(L"lp\u00E9") : std::wstring(name.begin(), name.end());
        expected.insert(wide);
    }
    // Four bytes per wide character plus two wide zeros per entry: a path of 20 characters counts
    // 88 bytes.
    unsigned total = 0;
    for (const std::wstring &e : expected)
        total += 4 * static_cast<unsigned>(e.size()) + 8;

    unsigned required = 0;
    EXPECT_EQ(Pos_EnumUsbW(nullptr, 0, &required), 0);
    EXPECT_EQ(required, total);

    std::vector<wchar_t> buffer(total / 4, L'#');
    EXPECT_EQ(Pos_EnumUsbW(buffer.data(), total, &required), 3);
    EXPECT_EQ(required, total);
    std::vector<std::wstring> entries = SplitWideList(buffer.data(), buffer.size());
    EXPECT_EQ(std::set<std::wstring>(entries.begin(), entries.end()), expected);

    // Each entry's extra zero is overwritten by the next entry, so the list fits in 8 bytes
    // less than required; one byte less again and the last entry in directory order is left
    // out.
    std::vector<wchar_t> smaller(total / 4, L'#');
    // With S characters in three entries, required is 4S + 24, but the text, three zeros and the
    // closing zero take 4S + 16.
    EXPECT_EQ(Pos_EnumUsbW(smaller.data(), total - 8, &required), 3);
    EXPECT_EQ(Pos_EnumUsbW(smaller.data(), total - 9, &required), 2);
    EXPECT_EQ(required, total);

    wchar_t com[512];
    EXPECT_EQ(Pos_EnumComW(com, sizeof(com), &required), 3);
    wchar_t lpt[512];
    EXPECT_EQ(Pos_EnumLptW(lpt, sizeof(lpt), &required), 1);
    const std::string lp0 = Dev("lp0");
    EXPECT_EQ(std::wstring(lpt), std::wstring(lp0.begin(), lp0.end()));
}

TEST(ListingStubsTest, KindsWithNothingToListOnThisPlatform)
{
    char buffer[16];
    wchar_t wide[16];
    unsigned required = 99;
    EXPECT_EQ(Pos_EnumUsbVidPidA(buffer, sizeof(buffer), &required), 0);
    EXPECT_EQ(required, 0u);
    required = 99;
    EXPECT_EQ(Pos_EnumUsbVidPidW(wide, sizeof(wide), &required), 0);
    EXPECT_EQ(required, 0u);
    required = 99;
    EXPECT_EQ(Pos_EnumPrnA(buffer, sizeof(buffer), &required), 0);
    EXPECT_EQ(required, 0u);
    required = 99;
    // The size pointer may be null here too. As this call leaves required at 99, the next one has
    // to set it to 0.
    EXPECT_EQ(Pos_EnumPrnW(wide, sizeof(wide), nullptr), 0);
    EXPECT_EQ(Pos_EnumPrnW(wide, sizeof(wide), &required), 0);
    EXPECT_EQ(required, 0u);

    NZEnumerator base;
    required = 99;
    EXPECT_EQ(base.EnumerateA(buffer, sizeof(buffer), &required), 0);
    EXPECT_EQ(required, 0u);
    required = 99;
    EXPECT_EQ(base.EnumerateW(wide, sizeof(wide), &required), 0);
    EXPECT_EQ(required, 0u);

    // A static local can be used inside the lambda without a capture, which the lambda needs to
    // convert to a plain function pointer.
    static int calls = 0;
    BtDeviceCallback count = [](const char *, const char *, const void *) { ++calls; };
    int cancel = 0;
    Pos_EnumBtDeviceA(0, &cancel, count, nullptr);
    Pos_EnumBleDeviceA(0, &cancel, count, nullptr);
    EXPECT_EQ(calls, 0);
}

TEST(HostAddressListTest, ListsDottedAddressesOfTheMachine)
{
    NZHostIPEnumerator_linux hosts;
    unsigned required = 0;
    EXPECT_EQ(hosts.Enumerate(nullptr, 0, &required), 0);
    // The extra byte keeps the buffer non-empty when the machine has no address to list, and the
    // zero fill ends the list for SplitList in that case. The addresses differ between machines,
    // so the test compares count, entries and sizes with one another instead of with fixed values.
    std::vector<char> buffer(required + 1, 0);
    unsigned again = 0;
    int count = hosts.Enumerate(buffer.data(), static_cast<unsigned>(buffer.size()), &again);
    EXPECT_EQ(again, required);
    std::vector<std::string> entries = SplitList(buffer.data(), buffer.size());
    EXPECT_EQ(static_cast<int>(entries.size()), count);
    unsigned total = 0;
    for (const std::string &e : entries) {
        struct in_addr addr;
        EXPECT_EQ(inet_pton(AF_INET, e.c_str(), &addr), 1) << e;
        total += static_cast<unsigned>(e.size()) + 2;
    }
    EXPECT_EQ(total, required);
}

} // namespace
