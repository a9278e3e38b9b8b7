/*
 * Registers the value types with Qt's meta-type system and computes clamped time-outs for large
 * jobs.
 */
#include "app/workthreadtypes.h"

#include <climits>

void WorkThread_RegisterMetaTypes()
{
    qRegisterMetaType<sNZIOPortConfiguration>("NZIOPortConfiguration");
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
    qRegisterMetaType<QMap<QString, CheckBeforeWrite>>("QMap<QString,CheckBeforeWrite>");
    qRegisterMetaType<CheckBeforeWrite>("CheckBeforeWrite");
    qRegisterMetaType<AutoReplyModePrinterStatus>("AutoReplyModePrinterStatus");
}

int WorkThread_TimeoutProductMs(int64_t count1, int64_t count2, int64_t count3, int64_t msPerUnit)
{
    // Each factor is clamped first, so the product of four of them cannot overflow 64 bits.
    const int64_t factors[] = {count1, count2, count3, msPerUnit};
    int64_t product = 1;
    for (int64_t f : factors) {
        if (f <= 0)
            return 0;
        product *= f < INT_MAX ? f : INT_MAX;
        // Stopping here keeps the running product below INT_MAX, so the next multiplication stays
        // under 2^62. For 3000, 10, 100 and 1000 the last step reaches 3,000,000,000 and
        // 2,147,483,647 is returned.
        if (product >= INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(product);
}
