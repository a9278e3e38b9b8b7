// The whole-second time budget of every waiting loop of the printer library.
#ifndef NZWAITBUDGET_H
#define NZWAITBUDGET_H

#include "printerlibs/printerlibs_utils.h"

// A time-out of t ms gives (t + 999) / 1000 seconds, counted from the clock second in which the
// loop began; the loop ends once more than that many seconds have passed. A time-out of 0 still
// waits until the second changes, and a budget of s seconds ends between s and s + 1 seconds.
class NZWaitBudget
{
public:
    explicit NZWaitBudget(unsigned timeoutMs)
        // 64-bit so that time-outs near UINT_MAX do not wrap to a zero budget.
        : seconds((static_cast<unsigned long long>(timeoutMs) + 999ULL) / 1000ULL),
          start(PrinterLibsUtils_MonotonicSeconds())
    {
    }

    bool Exceeded() const { return PrinterLibsUtils_MonotonicSeconds() - start > seconds; }

private:
    unsigned long long seconds;
    unsigned long long start;
};

#endif
