// Time sources of the emulator: a monotonic clock for scheduling and the log, and the printer's
// own calendar clock, which the host sets with TS and reads with TI.
#pragma once

#include <ctime>
#include <string>

// Microseconds since the emulator started (monotonic).
long long EmuClock_MonotonicMicros();

class EmuPrinterClock
{
public:
    explicit EmuPrinterClock(bool frozen);

    // TS fields: month, day, two-digit year, hour, minute, second. False (clock unchanged) when
    // they do not make a valid date and time.
    bool set(int month, int day, int year2, int hour, int minute, int second);
    // "YYYY-MM-DD HH:MM:SS"
    std::string text() const;

private:
    bool frozen;
    std::time_t base; // calendar seconds (as UTC fields) at `baseMicros`
    long long baseMicros;
};
