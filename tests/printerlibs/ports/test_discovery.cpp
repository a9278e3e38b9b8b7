// Network printer discovery against a responder on the loopback network. The real broadcast runs only
// inside network namespaces this test makes for itself (skipped where that is not permitted).
#include "porttesthelpers.h"

#include "printerlibs/nzhostipenumerator_linux.h"
#include "printerlibs/nznetprinterenumerator.h"
#include "printerlibs/nzudpclientio_linux.h"
#include "printerlibs/printerlibs_basic.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using porttest::WaitUntil;

// A loopback address whose bytes would print differently if taken as signed.
const char kHighLoopbackIp[] = "127.200.129.1";

// The query bytes, typed from the protocol: "EPSONQ", 03, 00 00, 01, 00 00 00 00.
const std::string kQuery("EPSONQ\x03\x00\x00\x01\x00\x00\x00\x00", 14);

// Builds an answer datagram: the magic in bytes 0 to 5, the MAC address in 14 to 19 and the name
// from 56 on, with zeros elsewhere. The default of 184 bytes leaves 184 - 56 = 128 for the name;
// other lengths make malformed answers.
std::string Reply(const std::string &magic, const unsigned char mac[6], const std::string &name, size_t length = 184)
{
    std::string reply(length, '\0');
    memcpy(&reply[0], magic.data(), std::min<size_t>(6, magic.size()));
    for (int i = 0; i < 6 && length >= 20; ++i)
        reply[14 + i] = static_cast<char>(mac[i]);
    // A name is cut to the room left, and one of exactly 128 bytes fills the field without a
    // terminating zero.
    if (length >= 56)
        memcpy(&reply[56], name.data(), std::min(name.size(), length - 56));
    return reply;
}

// Answers queries on a loopback address with a fixed list of datagrams, on its own thread.
class Responder
{
public:
    // The socket is bound among the member initialisers, so Port() is valid and queries can queue
    // up before the thread has even started. The thread starts in the body, when the other members
    // it uses are ready.
    Responder(std::vector<std::string> replies, int answerQueries, const char *ip = "127.0.0.1")
        : peer(ip),
          replies(std::move(replies)),
          answerQueries(answerQueries)
    {
        thread = std::thread([this] { Run(); });
    }
    // Joins before the members go away, since Run uses the socket and the list of replies. The
    // wait is short because Run looks at the flag at least every 20 ms while idle.
    ~Responder()
    {
        stop = true;
        thread.join();
    }
    unsigned short Port() const { return port; }
    int Queries() const { return queries.load(); }
    bool AllQueriesExact() const { return allExact.load(); }

private:
    void Run()
    {
        while (!stop) {
            struct pollfd p = {peer.fd, POLLIN, 0};
            // A short timeout instead of a blocking receive, so that the stop flag is seen when no
            // query comes.
            if (poll(&p, 1, 20) <= 0)
                continue;
            char buffer[256];
            struct sockaddr_in from;
            socklen_t fromLength = sizeof(from);
            ssize_t r =
                recvfrom(peer.fd, buffer, sizeof(buffer), 0, reinterpret_cast<struct sockaddr *>(&from), &fromLength);
            if (r < 0)
                continue;
            // Goes to false on the first query that differs in a byte or in length, and is not set
            // back.
            if (std::string(buffer, static_cast<size_t>(r)) != kQuery)
                allExact = false;
            // fetch_add gives the count before this query: with answerQueries at 1 the first query
            // sees 0 and is answered, the second sees 1 and is only counted.
            if (queries.fetch_add(1) >= answerQueries)
                continue;
            for (const std::string &reply : replies)
                sendto(peer.fd, reply.data(), reply.size(), 0, reinterpret_cast<struct sockaddr *>(&from), fromLength);
        }
    }

    // Owns the descriptor and binds it to a port the kernel picks, which getsockname then reads
    // back.
    struct Socket {
        int fd;
        unsigned short port = 0;
        explicit Socket(const char *ip) : fd(socket(AF_INET, SOCK_DGRAM, 0))
        {
            struct sockaddr_in addr;
            memset(&addr, 0, sizeof(addr));
            addr.sin_family = AF_INET;
            inet_pton(AF_INET, ip, &addr.sin_addr);
            bind(fd, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr));
            socklen_t length = sizeof(addr);
            getsockname(fd, reinterpret_cast<struct sockaddr *>(&addr), &length);
            port = ntohs(addr.sin_port);
        }
        ~Socket() { close(fd); }
    } peer;
    // Copied from peer, so peer has to stay declared above it: members are initialised in the
    // order of declaration.
    unsigned short port = peer.port;
    std::vector<std::string> replies;
    int answerQueries;
    std::atomic<bool> stop{false};
    std::atomic<int> queries{0};
    std::atomic<bool> allExact{true};
    std::thread thread;
};

struct Found {
    std::string localIp, mac, ip, name;
    // Lets EXPECT_EQ compare whole vectors of results, order included.
    bool operator==(const Found &o) const
    {
        return localIp == o.localIp && mac == o.mac && ip == o.ip && name == o.name;
    }
};

// Gathers the reported printers. The lock lets another thread watch Count() while a discovery is
// still running.
struct Collector {
    std::mutex mutex;
    std::vector<Found> found;
    int *cancelOnFirst = nullptr;

    static void OnPrinter(const char *localIp, const char *mac, const char *ip, const char *name, const void *user)
    {
        // The callback gets its user pointer as const, but the Collector behind it is not a const
        // object, so the cast may be used to change it.
        Collector *self = const_cast<Collector *>(static_cast<const Collector *>(user));
        std::lock_guard<std::mutex> lock(self->mutex);
        // A std::string cannot be made from a null pointer, so a missing local address is recorded
        // as the text "(null)".
        self->found.push_back({localIp ? localIp : "(null)", mac, ip, name});
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return found.size();
    }
};

// Four of the six bytes are above 127, so a signed conversion would spoil the printed address.
const unsigned char kMac[6] = {0x00, 0x26, 0xAB, 0xFE, 0x80, 0x9C};

TEST(DiscoveryTest, AcceptsOnlyWholeRepliesAndReportsThem)
{
    // Three of the six answers must be dropped: one is a byte too short, one a byte too long, and
    // one carries the capital Q of the query where an answer has a small q. Only the first query
    // is answered, so a repeated query cannot add a second set.
    Responder responder(
        {
            Reply("EPSONq", kMac, "short", 183),
            Reply("EPSONq", kMac, "long", 185),
            Reply("EPSONQ", kMac, "query echo"),
            Reply("EPSONq", kMac, "TM-T88"),
            Reply("EPSONq", kMac, ""),
            Reply("EPSONq", kMac, std::string(128, 'N')),
        },
        1, kHighLoopbackIp);
    NZHostIPEnumerator_linux hosts;
    NZUdpClientIO_linux udp;
    NZNetPrinterEnumerator enumerator(&hosts, &udp);
    Collector collector;
    int cancel = 0;
    enumerator.DiscoverIpNameA("127.0.0.1", 0, kHighLoopbackIp, responder.Port(), 1000, &cancel, &Collector::OnPrinter,
                               &collector);
    // MAC and address bytes above 127 print as unsigned numbers.
    const std::vector<Found> expected = {
        {"127.0.0.1", "00-26-AB-FE-80-9C", "127.200.129.1", "TM-T88"},
        {"127.0.0.1", "00-26-AB-FE-80-9C", "127.200.129.1", "127.200.129.1"},
        {"127.0.0.1", "00-26-AB-FE-80-9C", "127.200.129.1", std::string(128, 'N')},
    };
    // The accepted answers come in the order they were sent. The one without a name is reported
    // under its IP address, and the 128-byte name comes out whole although no zero ends it.
    EXPECT_EQ(collector.found, expected);
    EXPECT_TRUE(responder.AllQueriesExact());
    EXPECT_GE(responder.Queries(), 1);
    // The discovery closes the socket object it was lent before it returns.
    EXPECT_FALSE(udp.IsOpened());
}

TEST(DiscoveryTest, RepeatedAnswersAreAllReportedAndNullCancelNeverCancels)
{
    // The limit of 1000 is far above what two seconds of queries can reach, so each query gets its
    // answer.
    Responder responder({Reply("EPSONq", kMac, "P1")}, 1000);
    NZHostIPEnumerator_linux hosts;
    NZUdpClientIO_linux udp;
    NZNetPrinterEnumerator enumerator(&hosts, &udp);
    Collector collector;
    // Two seconds of budget: the query goes out again after a silent second.
    enumerator.DiscoverIpNameA(nullptr, 0, "127.0.0.1", responder.Port(), 2000, nullptr, &Collector::OnPrinter,
                               &collector);
    EXPECT_GE(responder.Queries(), 2);
    // The same printer is reported once for each answer; duplicates are not filtered out.
    EXPECT_GE(collector.Count(), 2u);
    for (const Found &f : collector.found) {
        // No local address was given, and the callback sees that as null rather than as an address
        // found on the way.
        EXPECT_EQ(f.localIp, "(null)");
        EXPECT_EQ(f.name, "P1");
    }
}

TEST(DiscoveryTest, CancelEndsTheDiscovery)
{
    Responder responder({Reply("EPSONq", kMac, "P1")}, 1000);
    NZHostIPEnumerator_linux hosts;
    NZUdpClientIO_linux udp;
    NZNetPrinterEnumerator enumerator(&hosts, &udp);
    Collector collector;
    int cancel = 0;
    std::thread canceller([&] {
        // Waits for a first result so that the cancel hits a running discovery. The 60 seconds are
        // only a guard against a hang.
        WaitUntil([&] { return collector.Count() > 0; }, 60);
        // The flag is a plain int read by the thread that runs the discovery, so it is stored
        // atomically.
        __atomic_store_n(&cancel, 1, __ATOMIC_RELEASE);
    });
    // A budget of a minute; without the flag this would send about sixty queries.
    enumerator.DiscoverIpNameA("127.0.0.1", 0, "127.0.0.1", responder.Port(), 60000, &cancel, &Collector::OnPrinter,
                               &collector);
    canceller.join();
    // One query goes out before the cancel; the bound of 3 leaves room for a slow machine and is
    // still far from sixty.
    EXPECT_LE(responder.Queries(), 3);
    EXPECT_FALSE(udp.IsOpened());
}

// Keeps the texts of the latest printer, and the local address as the bare pointer it was given.
struct WideCollector {
    std::vector<std::wstring> values;
    const wchar_t *localIpSeen = nullptr;
    static void OnPrinter(const wchar_t *localIp, const wchar_t *mac, const wchar_t *ip, const wchar_t *name,
                          const void *user)
    {
        WideCollector *self = const_cast<WideCollector *>(static_cast<const WideCollector *>(user));
        self->localIpSeen = localIp;
        self->values = {mac, ip, name};
    }
};

TEST(DiscoveryTest, WideFormConvertsTheTexts)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    // The name is sent as UTF-8: E6 89 93 must become U+6253 and E5 8D B0 must become U+5370.
    Responder responder({Reply("EPSONq", kMac, "\xE6\x89\x93\xE5\x8D\xB0")}, 1, kHighLoopbackIp);
    NZHostIPEnumerator_linux hosts;
    NZUdpClientIO_linux udp;
    NZNetPrinterEnumerator enumerator(&hosts, &udp);
    WideCollector collector;
    const wchar_t localIp[] = L"127.0.0.1";
    int cancel = 0;
    // A budget of 0 still sends a query and takes in its answer.
    enumerator.DiscoverIpNameW(localIp, 0, L"127.200.129.1", responder.Port(), 0, &cancel, &WideCollector::OnPrinter,
                               &collector);
    // Compares pointers, not texts: the caller's own local address is handed through to the
    // callback without conversion.
    EXPECT_EQ(collector.localIpSeen, localIp);
    EXPECT_EQ(collector.values, (std::vector<std::wstring>{L"00-26-AB-FE-80-9C", L"127.200.129.1", L"\u6253\u5370"}));
}

TEST(DiscoveryTest, UnusableAddressesEndAtOnce)
{
    NZHostIPEnumerator_linux hosts;
    NZUdpClientIO_linux udp;
    NZNetPrinterEnumerator enumerator(&hosts, &udp);
    Collector collector;
    int cancel = 0;
    // The last part has four digits, so this is no address, and reading just its first three
    // digits would turn it into the broadcast address. The budget is a minute, so a discovery that
    // did not give up would be noticed.
    enumerator.DiscoverIpNameA(nullptr, 0, "255.255.255.2555", 3289, 60000, &cancel, &Collector::OnPrinter, &collector);
    // Here the target is fine and the local address is the one that cannot be used.
    enumerator.DiscoverIpNameA("not-an-address", 0, "127.0.0.1", 3289, 60000, &cancel, &Collector::OnPrinter,
                               &collector);
    EXPECT_EQ(collector.Count(), 0u);
    EXPECT_FALSE(udp.IsOpened());
}

// ---- the real broadcast, inside a private network namespace ----

const int kSkip = 77;

// Enters a new network namespace (as root, or as root of a new user namespace). False where
// the system does not permit it.
bool EnterPrivateNetwork()
{
    // Enough by itself when the process is privileged; otherwise a user namespace is made along
    // with the network one.
    if (unshare(CLONE_NEWNET) == 0)
        return true;
    // Read before the unshare, because inside a new user namespace without a mapping the real ids
    // can no longer be seen.
    uid_t uid = getuid();
    gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return false;
    auto writeFile = [](const char *path, const std::string &text) {
        int fd = open(path, O_WRONLY);
        if (fd < 0)
            return false;
        bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(fd);
        return ok;
    };
    // The kernel wants setgroups switched off before an unprivileged process may write its
    // gid_map, so this comes first.
    writeFile("/proc/self/setgroups", "deny");
    // Maps root inside to the caller outside; a uid of 1000 writes "0 1000 1", a range of one id.
    return writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
           && writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// A responder process on 0.0.0.0:3289 that answers every query once, named by the address it
// was asked on.
pid_t StartBroadcastResponder()
{
    // Tells the parent when the socket is bound. A query sent before that would be lost.
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        int s = socket(AF_INET, SOCK_DGRAM, 0);
        struct sockaddr_in addr;
        memset(&addr, 0, sizeof(addr));
        addr.sin_family = AF_INET;
        addr.sin_port = htons(3289);
        // On failure the child ends, the pipe closes without a byte, and the parent's read returns
        // 0, which becomes the result -1.
        if (bind(s, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr)) != 0)
            _exit(1);
        ssize_t ignored = write(ready[1], "r", 1);
        (void)ignored;
        // Has no end of its own; RunInPrivateNetwork kills the process when the body is done.
        for (;;) {
            char buffer[256];
            struct sockaddr_in from;
            socklen_t fromLength = sizeof(from);
            ssize_t r = recvfrom(s, buffer, sizeof(buffer), 0, reinterpret_cast<struct sockaddr *>(&from), &fromLength);
            // Anything other than the exact 14-byte query is ignored, so a malformed query shows
            // up in the tests as a printer that was not found.
            if (r != 14 || std::string(buffer, 14) != kQuery)
                continue;
            std::string reply = Reply("EPSONq", kMac, "netns-printer");
            sendto(s, reply.data(), reply.size(), 0, reinterpret_cast<struct sockaddr *>(&from), fromLength);
        }
    }
    // Closed before the read: with this end open in the parent, a child that died would leave the
    // read waiting for ever.
    close(ready[1]);
    char c = 0;
    ssize_t got = read(ready[0], &c, 1);
    close(ready[0]);
    return got == 1 ? pid : -1;
}

// Runs body in a child process inside a private network namespace prepared by the shell
// commands; the child's exit code is the result (kSkip when the namespace cannot be made).
template <typename Body>
int RunInPrivateNetwork(const char *setup, Body body)
{
    // Text still in the buffer would be copied by the fork and printed twice.
    fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        if (!EnterPrivateNetwork())
            _exit(kSkip);
        // The exec silences the shell itself, and with it the setup commands that follow.
        std::string command = std::string("exec >/dev/null 2>&1; ") + setup;
        // A setup that fails, for example because the ip command is not installed, counts as a
        // skip and not as a test failure.
        if (system(command.c_str()) != 0)
            _exit(kSkip);
        pid_t responder = StartBroadcastResponder();
        if (responder < 0)
            _exit(kSkip);
        // The body runs in a child, where a failed gtest expectation would not reach the parent,
        // so it reports by number: 0 for success and small values for what went wrong.
        int result = body();
        kill(responder, SIGKILL);
        waitpid(responder, nullptr, 0);
        // _exit does not flush the stdio buffers.
        fflush(stdout);
        _exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 100 stands for a child ended by a signal; it differs from kSkip and from the codes the
    // bodies return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(DiscoveryBroadcastTest, QueriesFromEveryLocalAddress)
{
    // Both ends of the veth pair stay in the namespace, each with its own address, so the machine
    // has two local addresses besides loopback and the broadcasts reach the responder.
    int result = RunInPrivateNetwork("ip link set lo up && ip link add v0 type veth peer name v1 && "
                                     "ip addr add 10.200.129.1/24 dev v0 && ip addr add 10.200.129.2/24 dev v1 && "
                                     "ip link set v0 up && ip link set v1 up",
                                     [] {
                                         Collector collector;
                                         int cancel = 0;
                                         Pos_EnumNetPrinterA(1000, &cancel, &Collector::OnPrinter, &collector);
                                         bool fromFirst = false, fromSecond = false;
                                         for (const Found &f : collector.found) {
                                             // Codes: 2 for a wrong name or MAC address, 4 for an
                                             // answer from a foreign address, 3 when one of the
                                             // two local addresses sent no successful query.
                                             if (f.name != "netns-printer" || f.mac != "00-26-AB-FE-80-9C")
                                                 return 2;
                                             if (f.ip != "10.200.129.1" && f.ip != "10.200.129.2")
                                                 return 4;
                                             // Collected over the full list, since the order of
                                             // interfaces and the number of answers are left open.
                                             fromFirst |= f.localIp == "10.200.129.1";
                                             fromSecond |= f.localIp == "10.200.129.2";
                                         }
                                         return fromFirst && fromSecond ? 0 : 3;
                                     });
    if (result == kSkip)
        GTEST_SKIP() << "no private network namespace permitted here";
    EXPECT_EQ(result, 0);
}

TEST(DiscoveryBroadcastTest, WithoutOtherInterfacesOneDiscoveryRunsWithoutLocalAddress)
{
    // With loopback alone there is no interface address to query from. The added route gives the
    // broadcast address a way out through lo, where the responder can hear it.
    int result = RunInPrivateNetwork("ip link set lo up && ip route add 255.255.255.255/32 dev lo", [] {
        Collector collector;
        // A null cancel pointer is allowed here as well, and a budget of 0 still has to bring in
        // an answer.
        Pos_EnumNetPrinterA(0, nullptr, &Collector::OnPrinter, &collector);
        if (collector.found.empty())
            return 2;
        for (const Found &f : collector.found) {
            // The discovery ran without a local address, so the callback must have been given
            // null.
            if (f.localIp != "(null)" || f.name != "netns-printer")
                return 3;
        }
        return 0;
    });
    if (result == kSkip)
        GTEST_SKIP() << "no private network namespace permitted here";
    EXPECT_EQ(result, 0);
}

TEST(DiscoveryBroadcastTest, CancelSkipsTheRemainingInterfaces)
{
    int result = RunInPrivateNetwork("ip link set lo up && ip link add v0 type veth peer name v1 && "
                                     "ip addr add 10.200.129.1/24 dev v0 && ip addr add 10.200.129.2/24 dev v1 && "
                                     "ip link set v0 up && ip link set v1 up",
                                     [] {
                                         Collector collector;
                                         // Set before the call, so no interface may get its turn:
                                         // two interfaces at a minute each would otherwise make
                                         // this test very long, and an answer would give code 2.
                                         int cancel = 1;
                                         Pos_EnumNetPrinterA(60000, &cancel, &Collector::OnPrinter, &collector);
                                         return collector.found.empty() ? 0 : 2;
                                     });
    if (result == kSkip)
        GTEST_SKIP() << "no private network namespace permitted here";
    EXPECT_EQ(result, 0);
}

TEST(DiscoveryBroadcastTest, WideFormReportsWideTexts)
{
    int result = RunInPrivateNetwork(
        "ip link set lo up && ip link add v0 type veth peer name v1 && "
        "ip addr add 10.200.129.1/24 dev v0 && ip link set v0 up && ip link set v1 up",
        [] {
            setenv("LC_ALL", "C.UTF-8", 1);
            // Static because the callback has to convert to a plain function pointer, which a
            // lambda with captures cannot do.
            static std::vector<std::wstring> seen;
            NetPrinterCallbackW callback = [](const wchar_t *localIp, const wchar_t *mac, const wchar_t *,
                                              const wchar_t *name, const void *) {
                seen.push_back(std::wstring(localIp ? localIp : L"(null)") + L"|" + mac + L"|" + name);
            };
            int cancel = 0;
            Pos_EnumNetPrinterW(0, &cancel, callback, nullptr);
            if (seen.empty())
                return 2;
            return seen[0] == L"10.200.129.1|00-26-AB-FE-80-9C|netns-printer" ? 0 : 3;
        });
    if (result == kSkip)
        GTEST_SKIP() << "no private network namespace permitted here";
    EXPECT_EQ(result, 0);
}

} // namespace
