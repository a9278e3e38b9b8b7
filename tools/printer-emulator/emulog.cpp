/*
 * Turns each call into one timestamped log line, converting received and sent bytes to hex first
 * and writing event text as given. Until open has succeeded there is no file, and the calls return
 * without writing.
 */
#include "emulog.h"

#include "emuclock.h"

namespace {

std::string HexBytes(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Where char is signed, a byte such as 0xA5 would be negative and index outside digits; as
        // unsigned it splits into 10 and 5, giving "A5".
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (i)
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 0x0F];
    }
    return out;
}

} // namespace

EmuLog::~EmuLog()
{
    if (file)
        std::fclose(file);
}

bool EmuLog::open(const std::string &path)
{
    file = std::fopen(path.c_str(), "w");
    return file != nullptr;
}

void EmuLog::received(const std::string &connection, const std::string &bytes)
{
    line(connection, "RX", HexBytes(bytes));
}

void EmuLog::sent(const std::string &connection, const std::string &bytes)
{
    line(connection, "TX", HexBytes(bytes));
}

void EmuLog::event(const std::string &connection, const std::string &text)
{
    line(connection, "EV", text);
}

void EmuLog::line(const std::string &connection, const char *tag, const std::string &body)
{
    if (!file)
        return;
    long long us = EmuClock_MonotonicMicros();
    // The zero padding keeps the fraction readable as decimals: 1000250 microseconds print as
    // 1.000250.
    std::fprintf(file, "%lld.%06lld %s %s %s\n", us / 1000000, us % 1000000, connection.c_str(), tag, body.c_str());
    std::fflush(file);
}
