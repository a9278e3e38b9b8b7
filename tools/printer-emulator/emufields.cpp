/*
 * Keeps a label's fields in one sorted list, variables before counters and each kind by number.
 * Declarations insert into it, and values are then assigned by position, so a later declaration
 * can shift the positions. Listing and counter stepping walk the same list. Values are stored as
 * text and become numbers only while a counter is stepped.
 */
#include "emufields.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// Empty parts are kept, so "a,,b" gives three, and quotes do not protect a comma.
std::vector<std::string> SplitCommas(const std::string &line)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// Reads as far as the digits go: "12ab" gives 12 with digitsOnly false. A number out of range
// counts as 0.
long long LeadingNumber(const std::string &text, bool &digitsOnly)
{
    digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    errno = 0;
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0)
        value = 0;
    return value;
}

// Decimal number at the start of `text` (0 when there is none), kept within +-10^9 so that
// host input can never overflow the arithmetic done with it.
int ToInt(const char *text)
{
    long value = std::strtol(text, nullptr, 10);
    return static_cast<int>(std::max(-1000000000L, std::min(1000000000L, value)));
}

bool Before(const EmuField &a, const EmuField &b)
{
    if (a.counter != b.counter)
        return !a.counter;
    return a.number < b.number;
}

} // namespace

bool EmuFields::declare(const std::string &line)
{
    if (line.empty() || (line[0] != 'V' && line[0] != 'C'))
        return false;
    std::vector<std::string> parts = SplitCommas(line);
    EmuField field;
    field.counter = line[0] == 'C';
    if (parts.size() < (field.counter ? 5u : 4u))
        return false;
    // The first part holds at least the letter, so skipping one character stays inside the string.
    field.number = ToInt(parts[0].c_str() + 1);
    field.declaration = line;
    if (field.counter) {
        const std::string &step = parts[3];
        int magnitude = ToInt(step.c_str() + ((!step.empty() && (step[0] == '+' || step[0] == '-')) ? 1 : 0));
        field.increment = (!step.empty() && step[0] == '-') ? -magnitude : magnitude;
        field.value = "0";
    }
    auto same = std::find_if(fields.begin(), fields.end(),
                             [&](const EmuField &f) { return f.counter == field.counter && f.number == field.number; });
    // The old field goes before the insert position is searched, as erasing would invalidate it.
    // Declaring a field again therefore also resets its value.
    if (same != fields.end())
        fields.erase(same);
    fields.insert(std::upper_bound(fields.begin(), fields.end(), field, Before), field);
    return true;
}

void EmuFields::declareAll(const std::string &formText)
{
    size_t start = 0;
    while (start < formText.size()) {
        size_t end = formText.find('\n', start);
        if (end == std::string::npos)
            end = formText.size();
        std::string line = formText.substr(start, end - start);
        // Trailing blanks are removed here and leading ones below, since declare() expects the
        // letter in the first column. Lines it refuses are passed over.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos)
            declare(line.substr(first));
        start = end + 1;
    }
}

void EmuFields::setValue(size_t index, const std::string &value)
{
    // Surplus values have no field and are ignored.
    if (index < fields.size())
        fields[index].value = value;
}

std::vector<std::string> EmuFields::values() const
{
    std::vector<std::string> out;
    for (const EmuField &f : fields)
        out.push_back(f.value);
    return out;
}

std::string EmuFields::listing() const
{
    std::string out;
    for (const EmuField &f : fields)
        out += f.declaration + ",\"" + f.value + "\"\r\n";
    return out;
}

void EmuFields::stepCounters()
{
    for (EmuField &f : fields) {
        if (!f.counter)
            continue;
        bool digitsOnly = false;
        long long next = 0;
        if (__builtin_add_overflow(LeadingNumber(f.value, digitsOnly), static_cast<long long>(f.increment), &next))
            continue; // a counter at the end of its range stays there
        std::string text = std::to_string(next);
        // "0001" steps to "0002": a plain digit value keeps its width.
        if (digitsOnly && next >= 0 && text.size() < f.value.size())
            text.insert(0, f.value.size() - text.size(), '0');
        f.value = text;
    }
}
