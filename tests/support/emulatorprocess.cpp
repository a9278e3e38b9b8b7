/*
 * Runs the emulator as a child process and lets a test watch it from two sides: the bytes
 * exchanged over the pseudo-terminal and the log the child writes. start() must come first, as it
 * sets the file paths, the process id, the terminal name and the TCP port. openPort() then
 * provides the one descriptor that sending and receiving share. The log readers need no open port
 * and read the file afresh on each call, so they still work after stop(), until the destructor
 * deletes the files. The free functions at the end build request packets and convert between bytes
 * and hex text.
 */
#include "emulatorprocess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A file that does not exist yet reads as an empty string, so the waiting loops below simply try
// again.
std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// poll() also reports a hang-up or an error here, so true means only that read() will not block;
// the caller learns from read() which it was.
bool WaitReadable(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    return r > 0;
}

} // namespace

EmulatorProcess::~EmulatorProcess()
{
    // The child has to be gone before its files are deleted, and rmdir() succeeds only on an empty
    // folder.
    closePort();
    stop();
    if (!dir.empty()) {
        ::unlink(logPath.c_str());
        ::unlink(firmwarePath.c_str());
        ::rmdir(dir.c_str());
    }
}

bool EmulatorProcess::start(const std::vector<std::string> &arguments)
{
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/emulator-test-XXXXXX";
    // mkdtemp() writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        return false;
    dir = buffer.data();
    logPath = dir + "/emulator.log";
    firmwarePath = dir + "/firmware.bin";

    std::vector<std::string> all = {PRINTER_EMULATOR_PATH, "--log", logPath, "--firmware-file", firmwarePath};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `all`, which must therefore not change any more
    // before execv().
    std::vector<char *> argv;
    for (std::string &a : all)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        return false;
    pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // A test that dies (a sanitizer stop, a crash) must not leave the emulator running and
        // holding the test's output open.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    int lines = 0;
    // The ten seconds apply to each byte, not to the whole start-up. If execv() fails, the child
    // exits and the pipe ends, so read() returns 0 and start() fails at once; this works only
    // because the parent has closed its own write end.
    while (lines < 4 && WaitReadable(out[0], 10000)) {
        char c;
        if (::read(out[0], &c, 1) != 1)
            break;
        text += c;
        if (c == '\n')
            ++lines;
    }
    ::close(out[0]);
    if (lines < 4)
        return false;
    std::istringstream in(text);
    std::string tcpLine;
    std::getline(in, pty);
    std::getline(in, tcpLine);
    // The last colon counts, so a line ending in ":9100" gives 9100 whatever stands before it.
    // Without a colon the port is 0, which the final check refuses.
    size_t colon = tcpLine.rfind(':');
    port = colon == std::string::npos ? 0 : std::atoi(tcpLine.c_str() + colon + 1);
    return !pty.empty() && port > 0;
}

bool EmulatorProcess::openPort()
{
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal. O_NONBLOCK is
    // what lets pending() stop when nothing is left and send() wait in poll() instead of in
    // write().
    fd = ::open(pty.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    return fd >= 0;
}

void EmulatorProcess::closePort()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

int EmulatorProcess::stop()
{
    // This also makes a second call harmless, such as the destructor's after a test has stopped
    // the emulator itself: kill() with -1 would signal every process it may reach.
    if (pid <= 0)
        return -1;
    ::kill(pid, SIGTERM);
    int status = 0;
    pid_t done;
    do {
        done = ::waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    pid = -1;
    // An emulator ended by a signal has no exit status and gives -1 too.
    return (done > 0 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
}

bool EmulatorProcess::send(const std::string &bytes)
{
    // write() may take only part of the bytes, so `sent` marks where the next attempt goes on.
    // With the terminal's buffer full, the loop waits for room and tries again.
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 1000);
            continue;
        }
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string EmulatorProcess::receive(size_t count, int timeoutMs)
{
    std::string got;
    // One deadline covers the whole call, however many pieces the bytes arrive in.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (got.size() < count) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !WaitReadable(fd, static_cast<int>(left)))
            break;
        char buffer[4096];
        // Never asks for more than is missing, so later bytes stay for the next call. For a count
        // of 5000 the first read asks for 4096, and if it gets them the next asks for 904.
        size_t want = std::min(sizeof buffer, count - got.size());
        ssize_t n = ::read(fd, buffer, want);
        if (n <= 0)
            break;
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

std::string EmulatorProcess::receiveUntil(char terminator, int timeoutMs)
{
    std::string got;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (got.empty() || got.back() != terminator) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !WaitReadable(fd, static_cast<int>(left)))
            break;
        // Single bytes, so that nothing after the terminator is taken. A result that does not end
        // in the terminator means a timeout or a closed port.
        char c;
        if (::read(fd, &c, 1) != 1)
            break;
        got += c;
    }
    return got;
}

std::string EmulatorProcess::pending()
{
    std::string got;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        got.append(buffer, static_cast<size_t>(n));
    return got;
}

bool EmulatorProcess::portHungUp(int timeoutMs)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        // Data still waiting is read and thrown away, because it can stand before the end of file.
        char c;
        ssize_t n = ::read(fd, &c, 1);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return true;
    }
}

std::string EmulatorProcess::logText() const
{
    return ReadFile(logPath);
}

bool EmulatorProcess::waitForLog(const std::string &text, int timeoutMs) const
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The text is looked for before the time is checked, so one already in the log is found even
    // with a timeout of 0.
    while (logText().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string EmulatorProcess::firmwareBytes() const
{
    return ReadFile(firmwarePath);
}

std::string EmulatorProcess::sentBytes() const
{
    return loggedBytes("TX");
}

std::string EmulatorProcess::receivedBytes() const
{
    return loggedBytes("RX");
}

bool EmulatorProcess::waitForReceived(size_t count, int timeoutMs) const
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Counts from the start of the log, not from the previous call.
    while (receivedBytes().size() < count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string EmulatorProcess::loggedBytes(const char *direction) const
{
    std::istringstream lines(logText());
    std::string line;
    std::string bytes;
    while (std::getline(lines, line)) {
        // "<seconds> <connection> TX|RX <hex bytes>"
        std::istringstream fields(line);
        std::string time, connection, tag;
        fields >> time >> connection >> tag;
        // tellg() stands just behind the tag: for "0.5 1 RX 03 FE" it is 8, and " 03 FE" becomes
        // two bytes. The connection field is ignored, so the bytes of all connections are joined
        // in log order.
        if (tag == direction)
            bytes += Hex_Bytes(line.c_str() + static_cast<size_t>(fields.tellg()));
    }
    return bytes;
}

std::string EmulatorProcess::runHelp()
{
    std::string command = std::string(PRINTER_EMULATOR_PATH) + " --help";
    std::FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return std::string();
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, n);
    ::pclose(pipe);
    return text;
}

// Numbers go low byte first, and the length field has 16 bits, so `data` may hold at most 65535
// bytes. Command 0x0102 with parameter 0 and no data gives 03 FF 02 01, six zero bytes, then the
// check bytes FF and 00.
std::string Packet_Request(unsigned command, unsigned parameter, const std::string &data)
{
    std::string p;
    p += '\x03';
    p += '\xFF';
    p += static_cast<char>(command & 0xFF);
    p += static_cast<char>((command >> 8) & 0xFF);
    for (int i = 0; i < 4; ++i)
        p += static_cast<char>((parameter >> (8 * i)) & 0xFF);
    p += static_cast<char>(data.size() & 0xFF);
    p += static_cast<char>((data.size() >> 8) & 0xFF);
    // XOR over the ten bytes so far; it must be finished before the check bytes are appended.
    unsigned char header = 0;
    for (char c : p)
        header ^= static_cast<unsigned char>(c);
    unsigned char body = 0;
    for (char c : data)
        body ^= static_cast<unsigned char>(c);
    p += static_cast<char>(header);
    p += static_cast<char>(body);
    return p + data;
}

std::string Hex_Bytes(const char *hex)
{
    std::string out;
    std::istringstream in(hex);
    std::string byte;
    while (in >> byte)
        out += static_cast<char>(std::strtoul(byte.c_str(), nullptr, 16));
    return out;
}

std::string Hex_Text(const std::string &bytes)
{
    std::string out;
    char buffer[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Without the cast a negative char would be widened with its sign, and 0xFE would print as
        // FFFFFFFE, cut off by the buffer.
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned char>(bytes[i]));
        if (i)
            out += ' ';
        out += buffer;
    }
    return out;
}
