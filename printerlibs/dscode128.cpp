// The cheapest encoding is found by a forward search over (position, code set) states: every
// step consumes at least one input byte, so taking positions in order relaxes each state once,
// and of two ways into the same state only the cheaper (or, at equal cost, the first found) is
// kept. The work and memory grow linearly with the text.
#include "printerlibs/dscode128.h"

#include <assert.h>
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace {

enum CodeSet { SetC = 0, SetA = 1, SetB = 2, kSetCount = 3 };

const int kSymbolModules = 11;
const int kStopModules = 13;
const int kStartA = 103;
const int kStartB = 104;
const int kStartC = 105;
const int kCodeC = 99;
const int kCodeB = 100;
const int kCodeA = 101;
const int kFnc1 = 102;

// Bar and space widths of each symbol value as ISO/IEC 15417 lists them, bar first.
constexpr const char *kWidths[106] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232"};
constexpr const char *kStopWidths = "2331112";

// Widths to a module pattern, the leftmost module in the highest bit.
constexpr uint16_t Pattern(const char *widths)
{
    uint16_t bits = 0;
    bool bar = true;
    for (const char *w = widths; *w; ++w, bar = !bar) {
        for (int i = 0; i < *w - '0'; ++i)
            bits = static_cast<uint16_t>((bits << 1) | (bar ? 1 : 0));
    }
    return bits;
}

struct PatternTable {
    uint16_t bits[106];
    constexpr PatternTable() : bits()
    {
        for (int v = 0; v < 106; ++v)
            bits[v] = Pattern(kWidths[v]);
    }
};
constexpr PatternTable code128_pattern;

int EncodeInA(unsigned char byte)
{
    if (byte >= 1 && byte <= 31)
        return byte + 64;
    if (byte >= 32 && byte <= 95)
        return byte - 32;
    switch (byte) {
    case 0xF1:
        return kFnc1;
    case 0xF2:
        return 97;
    case 0xF3:
        return 96;
    case 0xF4:
        return 101;
    default:
        return -1;
    }
}

int EncodeInB(unsigned char byte)
{
    if (byte >= 32 && byte <= 127)
        return byte - 32;
    switch (byte) {
    case 0xF1:
        return kFnc1;
    case 0xF2:
        return 97;
    case 0xF3:
        return 96;
    case 0xF4:
        return 100;
    default:
        return -1;
    }
}

bool IsDigit(unsigned char byte)
{
    return byte >= '0' && byte <= '9';
}

struct State {
    int32_t cost;     // modules of the symbols so far, start symbol included; -1 unreached
    int32_t previous; // state index this one extends; -1 for a start
    uint8_t value;    // the symbol value of the step into this state
};

int SwitchInto(int set)
{
    return set == SetA ? kCodeA : set == SetB ? kCodeB : kCodeC;
}

int code128_append_pattern(unsigned char *out, uint32_t bits, int modules)
{
    // Every symbol starts with a bar; anything else means the table was read out of range.
    assert(bits & (1u << (modules - 1)));
    for (int i = modules - 1; i >= 0; --i)
        *out++ = (bits >> i) & 1 ? 0xFF : 0x00;
    return modules;
}

} // namespace

int code128_estimate_len(const char *text)
{
    const int length = text ? static_cast<int>(strnlen(text, INT_MAX / 16)) : 0;
    return kSymbolModules * ((kSymbolModules * length) / 10) + 35;
}

int code128_encode_raw(const char *text, unsigned char *row, int capacity)
{
    if (!text || !row || capacity <= 45)
        return 0;
    const int budget = capacity - kSymbolModules - kStopModules;
    const unsigned char *in = reinterpret_cast<const unsigned char *>(text);
    // Two digits a symbol is the cheapest any text can be: a longer text can never fit.
    const size_t n = strnlen(text, static_cast<size_t>(budget));
    if (in[n] != 0 || kSymbolModules + static_cast<int64_t>(kSymbolModules * ((n + 1) / 2)) > budget)
        return 0;

    const size_t stateCount = (n + 1) * kSetCount;
    State *states = static_cast<State *>(malloc(stateCount * sizeof(State)));
    if (!states)
        return 0;
    for (size_t i = 0; i < stateCount; ++i)
        states[i] = State{-1, -1, 0};
    states[SetC] = State{kSymbolModules, -1, kStartC};
    states[SetA] = State{kSymbolModules, -1, kStartA};
    states[SetB] = State{kSymbolModules, -1, kStartB};

    auto relax = [&](size_t from, size_t position, int set, int value) {
        const State &source = states[from];
        const int32_t step = (static_cast<int>(from % kSetCount) == set ? 1 : 2) * kSymbolModules;
        State &target = states[position * kSetCount + set];
        const int32_t cost = source.cost + step;
        if (target.cost < 0 || cost < target.cost)
            target = State{cost, static_cast<int32_t>(from), static_cast<uint8_t>(value)};
    };

    for (size_t pos = 0; pos < n; ++pos) {
        for (int set = SetC; set < kSetCount; ++set) {
            const size_t index = pos * kSetCount + set;
            if (states[index].cost < 0 || states[index].cost >= budget)
                continue;
            bool toC = false;
            if (in[pos] == 0xF1) {
                relax(index, pos + 1, SetC, kFnc1);
                toC = true;
            } else if (IsDigit(in[pos]) && IsDigit(in[pos + 1])) {
                relax(index, pos + 2, SetC, (in[pos] - '0') * 10 + (in[pos + 1] - '0'));
                toC = true;
            }
            const int a = EncodeInA(in[pos]);
            const int b = EncodeInB(in[pos]);
            if (set == SetA) {
                if (a >= 0)
                    relax(index, pos + 1, SetA, a);
                else if (b >= 0)
                    relax(index, pos + 1, SetB, b);
            } else if (set == SetB) {
                if (b >= 0)
                    relax(index, pos + 1, SetB, b);
                else if (a >= 0)
                    relax(index, pos + 1, SetA, a);
            } else if (!toC) {
                if (a >= 0)
                    relax(index, pos + 1, SetA, a);
                if (b >= 0)
                    relax(index, pos + 1, SetB, b);
            }
        }
    }

    int best = -1;
    for (int set = SetC; set < kSetCount; ++set) {
        const State &end = states[n * kSetCount + set];
        if (end.cost >= 0 && end.cost <= budget && (best < 0 || end.cost < states[best].cost))
            best = static_cast<int>(n * kSetCount + set);
    }
    if (best < 0) {
        free(states);
        return 0;
    }

    // The symbol values, rebuilt backwards from the end state.
    const int symbols = states[best].cost / kSymbolModules;
    int *values = static_cast<int *>(malloc(static_cast<size_t>(symbols) * sizeof(int)));
    if (!values) {
        free(states);
        return 0;
    }
    int k = symbols;
    for (int i = best; i >= 0; i = states[i].previous) {
        values[--k] = states[i].value;
        const int previous = states[i].previous;
        if (previous >= 0 && previous % kSetCount != i % kSetCount)
            values[--k] = SwitchInto(i % kSetCount);
    }
    assert(k == 0);

    int written = 0;
    int check = values[0];
    for (int i = 0; i < symbols; ++i) {
        assert(values[i] >= 0 && values[i] < 106);
        written += code128_append_pattern(row + written, code128_pattern.bits[values[i]], kSymbolModules);
        if (i > 0)
            check = (check + i * values[i]) % 103;
    }
    check %= 103;
    written += code128_append_pattern(row + written, code128_pattern.bits[check], kSymbolModules);
    written += code128_append_pattern(row + written, Pattern(kStopWidths), kStopModules);
    free(values);
    free(states);
    return written;
}
