/*
 * Measures time in microseconds from a steady clock and builds the printer's calendar time on top
 * of it. The calendar is a pair: a base time and the monotonic moment at which it was valid.
 * Reading adds the whole seconds elapsed since then, or nothing when frozen, so later changes to
 * the system time have no effect.
 */
#include "emuclock.h"

#include <chrono>
#include <cstdio>

namespace {

const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

} // namespace

long long EmuClock_MonotonicMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - kStart).count();
}

// The printer clock keeps plain calendar fields; it is stored as if it were UTC so that no time
// zone or daylight saving rule of the host can shift what the host set.
EmuPrinterClock::EmuPrinterClock(bool frozen) : frozen(frozen), baseMicros(EmuClock_MonotonicMicros())
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Local 14:00 is stored as 14:00 UTC, and text() reads it back with gmtime_r.
    base = timegm(&local);
}

bool EmuPrinterClock::set(int month, int day, int year2, int hour, int minute, int second)
{
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked first because it indexes kDays. February passes with 29 here; the leap
    // year test below settles it.
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || year2 < 0 || year2 > 99 || hour < 0 || hour > 23
        || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    int year = 2000 + year2;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap)
        return false;
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    base = timegm(&fields);
    // Both halves of the pair must change together, or the time already elapsed would be added to
    // the new setting.
    baseMicros = EmuClock_MonotonicMicros();
    return true;
}

std::string EmuPrinterClock::text() const
{
    std::time_t now = base;
    if (!frozen)
        now += static_cast<std::time_t>((EmuClock_MonotonicMicros() - baseMicros) / 1000000);
    std::tm fields{};
    gmtime_r(&now, &fields);
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", fields.tm_year + 1900, fields.tm_mon + 1,
                  fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return buffer;
}
