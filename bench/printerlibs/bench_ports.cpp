// Receive ring throughput and latency, and Pos_Write of 1 MiB against `cat` of the same file
// into the same peer (a pseudo-terminal's master, a loopback TCP listener).
#include "printerlibs/nzthreadio.h"
#include "printerlibs/printerlibs_basic.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Measures how fast and how promptly bytes pass between a port and a peer that the benchmark
// itself plays. The read side runs against an in-process device, a TCP connection and a
// pseudo-terminal; the flooding peer works in its own thread while the timed loop reads. The write
// side sends the same 1 MiB file with Pos_Write or with a spawned cat, and an iteration ends only
// when the draining thread has counted all the bytes. The threads share just atomic counters and
// stop flags, and they are joined before the descriptors they use are closed.
extern char **environ;

namespace {

// File size, write size and wait target alike. The waits have no timeout, so a file shorter than
// this would leave them waiting for bytes that never come.
const size_t kMiB = 1 << 20;

// A device that always has 1024 bytes ready: the reader never waits on the device, so the ring
// and its consumer are all that is measured.
class FloodingDevice : public NZThreadIO
{
public:
    std::atomic<bool> opened{false};
    bool Open(const char *) override
    {
        opened = true;
        SetReadPacketSize(1024);
        return StartReadThread();
    }
    bool IsOpened() override { return opened; }
    void BaseClose() override
    {
        StopReaderAndWait();
        opened = false;
    }
    void SleepMs(unsigned ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    // Fills the whole request at once and never blocks, so neither the timeout nor the cancel flag
    // has to be looked at.
    int BaseReadCancelable(unsigned char *buffer, unsigned length, unsigned, const std::atomic<bool> &) override
    {
        memset(buffer, 0x5A, length);
        return static_cast<int>(length);
    }
};

void BM_RingThroughput_FloodingDevice(benchmark::State &state)
{
    FloodingDevice device;
    device.Open("flood");
    std::vector<unsigned char> buffer(64 * 1024);
    size_t total = 0;
    for (auto _ : state) {
        int n = device.BaseRead(buffer.data(), static_cast<unsigned>(buffer.size()), 1000);
        // A negative result cast to size_t would become a huge count, so only positive results are
        // added.
        total += n > 0 ? static_cast<size_t>(n) : 0;
    }
    state.SetBytesProcessed(static_cast<int64_t>(total));
    device.Close();
}
BENCHMARK(BM_RingThroughput_FloodingDevice)->UseRealTime()->MinTime(2.0);

// The master end plays the printer, and the path is what Pos_OpenUsbA or cat opens. Holding the
// slave open for the life of the pair keeps the terminal up between cat runs; on Linux, reading
// the master fails once the last slave descriptor is closed.
struct PtyPair {
    int master = -1;
    int slave = -1;
    std::string path;
    PtyPair()
    {
        char name[256] = {0};
        openpty(&master, &slave, name, nullptr, nullptr);
        path = name;
        struct termios t;
        tcgetattr(slave, &t);
        // Without raw mode the terminal would echo input and could turn each newline into two
        // bytes. The test file holds 4096 bytes of value 10, so the master would then count 4096
        // more than were written.
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
    }
    ~PtyPair()
    {
        close(slave);
        close(master);
    }
};

struct TcpPair {
    int listener = -1;
    unsigned short port = 0;
    TcpPair()
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        struct sockaddr_in addr;
        memset(&addr, 0, sizeof(addr));
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero here, so the kernel picks a free one; getsockname reads it back
        // for the clients.
        bind(listener, reinterpret_cast<struct sockaddr *>(&addr), sizeof(addr));
        listen(listener, 4);
        socklen_t length = sizeof(addr);
        getsockname(listener, reinterpret_cast<struct sockaddr *>(&addr), &length);
        port = ntohs(addr.sin_port);
    }
    ~TcpPair() { close(listener); }
    // Callers connect first and accept afterwards in the same thread. That works because the
    // kernel completes the connection from the listen backlog.
    int Accept() { return accept(listener, nullptr, nullptr); }
};

// The peer floods the port while Pos_Read takes 64 KiB at a time.
void FloodAndRead(benchmark::State &state, void *handle, int peer)
{
    std::atomic<bool> stop{false};
    std::thread flood([&] {
        std::vector<char> block(64 * 1024, 0x5A);
        // With a blocking descriptor the thread could hang in write once the reader has stopped,
        // and the join below would not return.
        fcntl(peer, F_SETFL, fcntl(peer, F_GETFL) | O_NONBLOCK);
        while (!stop) {
            if (write(peer, block.data(), block.size()) < 0) {
                struct pollfd p = {peer, POLLOUT, 0};
                // Waits for room instead of spinning, for 10 ms at most so that the stop flag is
                // soon seen.
                poll(&p, 1, 10);
            }
        }
    });
    std::vector<char> buffer(64 * 1024);
    size_t total = 0;
    for (auto _ : state) {
        int n = Pos_Read(handle, buffer.data(), static_cast<int>(buffer.size()), 1000);
        total += n > 0 ? static_cast<size_t>(n) : 0;
    }
    state.SetBytesProcessed(static_cast<int64_t>(total));
    stop = true;
    flood.join();
}

void BM_RingThroughput_TcpFlood(benchmark::State &state)
{
    TcpPair tcp;
    void *h = Pos_OpenTcpA("127.0.0.1", tcp.port, 5000);
    int peer = tcp.Accept();
    FloodAndRead(state, h, peer);
    Pos_Close(h);
    close(peer);
}
BENCHMARK(BM_RingThroughput_TcpFlood)->UseRealTime()->MinTime(2.0);

void BM_RingThroughput_PtyFlood(benchmark::State &state)
{
    PtyPair pty;
    void *h = Pos_OpenUsbA(pty.path.c_str());
    FloodAndRead(state, h, pty.master);
    Pos_Close(h);
}
BENCHMARK(BM_RingThroughput_PtyFlood)->UseRealTime()->MinTime(2.0);

// From one byte written by the peer to Pos_Read returning it.
void MeasureLatency(benchmark::State &state, void *handle, int peer)
{
    double worst = 0;
    for (auto _ : state) {
        char c = 'L';
        // The clock starts before the write, so the cost of the peer's own write call is included.
        auto start = std::chrono::steady_clock::now();
        if (write(peer, &c, 1) != 1)
            state.SkipWithError("peer write failed");
        char got = 0;
        int n = Pos_Read(handle, &got, 1, 1000);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (n != 1)
            state.SkipWithError("no byte");
        // Hands over the measured span itself, which is why the latency benchmarks are registered
        // with UseManualTime.
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
    }
    state.counters["worst_ms"] = worst * 1000.0;
}

void BM_ReadLatency_Pty(benchmark::State &state)
{
    PtyPair pty;
    void *h = Pos_OpenUsbA(pty.path.c_str());
    MeasureLatency(state, h, pty.master);
    Pos_Close(h);
}
BENCHMARK(BM_ReadLatency_Pty)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_ReadLatency_Tcp(benchmark::State &state)
{
    TcpPair tcp;
    void *h = Pos_OpenTcpA("127.0.0.1", tcp.port, 5000);
    int peer = tcp.Accept();
    MeasureLatency(state, h, peer);
    Pos_Close(h);
    close(peer);
}
BENCHMARK(BM_ReadLatency_Tcp)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// ---- 1 MiB writes: Pos_Write against cat, into the same draining peer ----

std::string MakeFile()
{
    static std::string path;
    if (!path.empty())
        return path;
    char name[] = "/tmp/vornidex-bench-XXXXXX";
    int fd = mkstemp(name);
    std::vector<char> data(kMiB);
    // The pattern runs 0, 31, 62 and so on, wrapping at 256 (the tenth byte is 23). As 31 is odd,
    // each run of 256 bytes holds every value once.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31);
    ssize_t ignored = write(fd, data.data(), data.size());
    (void)ignored;
    close(fd);
    path = name;
    return path;
}

// Reads and discards everything the writer sends until told to stop.
class Drain
{
public:
    // Borrows the descriptor: the caller closes it, and only after this object is gone.
    explicit Drain(int fd) : fd(fd)
    {
        thread = std::thread([this] {
            std::vector<char> buffer(256 * 1024);
            while (!stop) {
                // The thread outlives the constructor, so it must use the member and not the
                // parameter of the same name.
                struct pollfd p = {this->fd, POLLIN, 0};
                if (poll(&p, 1, 10) <= 0)
                    continue;
                ssize_t r = read(this->fd, buffer.data(), buffer.size());
                if (r <= 0)
                    break;
                received += static_cast<size_t>(r);
            }
        });
    }
    ~Drain()
    {
        stop = true;
        thread.join();
    }
    // The count runs from construction and is not reset, so callers pass a total. With 2 MiB
    // already received, the next iteration waits for 3 MiB.
    void WaitFor(size_t bytes)
    {
        while (received.load() < bytes)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    std::atomic<size_t> received{0};

private:
    int fd;
    std::atomic<bool> stop{false};
    std::thread thread;
};

// Loads the file before the timed loop, so the figure holds no file reading, whereas cat reads it
// in every run.
void WriteMiB(benchmark::State &state, void *handle, Drain &drain)
{
    std::vector<char> data(kMiB);
    FILE *f = fopen(MakeFile().c_str(), "rb");
    size_t got = fread(data.data(), 1, data.size(), f);
    fclose(f);
    if (got != kMiB)
        state.SkipWithError("no data");
    for (auto _ : state) {
        // Taken before the first write; read later, it would include bytes of this iteration and
        // the wait would ask for too many.
        size_t start = drain.received.load();
        size_t sent = 0;
        while (sent < kMiB) {
            // A call may take only part of the data. If the first takes 65536 bytes, the next
            // offers the remaining 983040 from that offset.
            int n = Pos_Write(handle, data.data() + sent, static_cast<int>(kMiB - sent), 30000);
            if (n < 0) {
                state.SkipWithError("write failed");
                break;
            }
            sent += static_cast<size_t>(n);
        }
        drain.WaitFor(start + kMiB);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kMiB));
}

void RunCat(benchmark::State &state, const char *shellCommand, Drain &drain)
{
    for (auto _ : state) {
        size_t start = drain.received.load();
        pid_t pid;
        const char *argv[] = {"/bin/bash", "-c", shellCommand, nullptr};
        if (posix_spawn(&pid, "/bin/bash", nullptr, nullptr, const_cast<char **>(argv), environ) != 0) {
            state.SkipWithError("spawn failed");
            break;
        }
        int status = 0;
        // Reaps the child. Its exit only shows that the bytes were handed over, so the drain is
        // awaited as well.
        waitpid(pid, &status, 0);
        drain.WaitFor(start + kMiB);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kMiB));
}

void BM_Write1MiB_Pty_PosWrite(benchmark::State &state)
{
    PtyPair pty;
    // Declared after the pair and so destroyed before it: the thread has ended when the
    // descriptors close.
    Drain drain(pty.master);
    void *h = Pos_OpenUsbA(pty.path.c_str());
    WriteMiB(state, h, drain);
    Pos_Close(h);
}
BENCHMARK(BM_Write1MiB_Pty_PosWrite)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Write1MiB_Pty_Cat(benchmark::State &state)
{
    PtyPair pty;
    Drain drain(pty.master);
    std::string command = "exec cat " + MakeFile() + " > " + pty.path;
    RunCat(state, command.c_str(), drain);
}
// Real time is needed because the work happens in another process, which the CPU time of this
// thread would not show.
BENCHMARK(BM_Write1MiB_Pty_Cat)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Write1MiB_Tcp_PosWrite(benchmark::State &state)
{
    TcpPair tcp;
    void *h = Pos_OpenTcpA("127.0.0.1", tcp.port, 5000);
    int peer = tcp.Accept();
    {
        // The inner scope joins the drain before the peer is closed, yet keeps it reading while
        // the port closes.
        Drain drain(peer);
        WriteMiB(state, h, drain);
        Pos_Close(h);
    }
    close(peer);
}
BENCHMARK(BM_Write1MiB_Tcp_PosWrite)->UseRealTime()->Unit(benchmark::kMillisecond);

// One listener; each cat run is a new connection drained by its own thread.
void BM_Write1MiB_Tcp_Cat(benchmark::State &state)
{
    TcpPair tcp;
    std::atomic<size_t> received{0};
    std::atomic<bool> stop{false};
    std::thread acceptor([&] {
        std::vector<char> buffer(256 * 1024);
        while (!stop) {
            struct pollfd p = {tcp.listener, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0)
                continue;
            int c = tcp.Accept();
            ssize_t r;
            // Reads until cat exits and its connection ends, then returns to polling for the next
            // one.
            while ((r = read(c, buffer.data(), buffer.size())) > 0)
                received += static_cast<size_t>(r);
            close(c);
        }
    });
    // Bash itself interprets /dev/tcp/host/port in a redirection and opens the connection, so the
    // command depends on that shell.
    std::string command = "exec cat " + MakeFile() + " > /dev/tcp/127.0.0.1/" + std::to_string(tcp.port);
    for (auto _ : state) {
        size_t start = received.load();
        pid_t pid;
        const char *argv[] = {"/bin/bash", "-c", command.c_str(), nullptr};
        posix_spawn(&pid, "/bin/bash", nullptr, nullptr, const_cast<char **>(argv), environ);
        waitpid(pid, nullptr, 0);
        while (received.load() < start + kMiB)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kMiB));
    stop = true;
    acceptor.join();
}
BENCHMARK(BM_Write1MiB_Tcp_Cat)->UseRealTime()->Unit(benchmark::kMillisecond);

// What starting the shell and cat costs without any data, to read the cat figures against.
void BM_SpawnOverhead_CatEmpty(benchmark::State &state)
{
    for (auto _ : state) {
        pid_t pid;
        // The same shell and exec as in the cat runs, but cat meets end of file at once.
        const char *argv[] = {"/bin/bash", "-c", "exec cat /dev/null > /dev/null", nullptr};
        posix_spawn(&pid, "/bin/bash", nullptr, nullptr, const_cast<char **>(argv), environ);
        waitpid(pid, nullptr, 0);
    }
}
BENCHMARK(BM_SpawnOverhead_CatEmpty)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
