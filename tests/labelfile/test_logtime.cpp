// Load timing log: which sections reach the debug log, and in which order.

#include "labelfiletestutil.h"

#include "document/nzlogtimeutils.h"

#include <gtest/gtest.h>

namespace {

// Times sections of work with NZLogTimeUtils against a fake clock, so durations are exact and do
// not depend on the machine. The fixture starts the clock at 1000, mark() advances it between a
// begin and an end, and the tests compare the captured debug log with the expected lines.
qint64 gNow = 0;
qint64 fakeClock()
{
    return gNow;
}

class LogTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gNow = 1000;
        NZLogTimeUtils::setClock(&fakeClock);
    }
    // The clock belongs to the class, not to one log object, so without this it would stay
    // installed after the test.
    void TearDown() override { NZLogTimeUtils::setClock(nullptr); }

    // Marks label for `used` milliseconds.
    static void mark(NZLogTimeUtils &log, const QString &label, qint64 used)
    {
        log.addBeginTime(label);
        gNow += used;
        log.addEndTime(label);
    }
};

TEST_F(LogTimeTest, ReportsOnlySectionsAboveTheThresholdInLabelOrder)
{
    NZLogTimeUtils log;
    mark(log, QStringLiteral("Z.slow"), 11);
    mark(log, QStringLiteral("A.exact"), 10);
    mark(log, QStringLiteral("B.slower"), 25);
    mark(log, QStringLiteral("C.fast"), 0);
    DebugLogCapture capture;
    // The limit is exclusive: 10 ms is left out, 11 ms is reported.
    log.printOverUsedTime(10);
    EXPECT_EQ(capture.lines(),
              QStringList({QStringLiteral("B.slower used 25 ms"), QStringLiteral("Z.slow used 11 ms")}));
}

TEST_F(LogTimeTest, UnfinishedAndUnbegunSectionsAreNotReported)
{
    NZLogTimeUtils log;
    log.addBeginTime(QStringLiteral("begun"));
    // Long enough to pass the limit if a missing mark were filled in with the current time.
    gNow += 500;
    log.addEndTime(QStringLiteral("ended"));
    DebugLogCapture capture;
    log.printOverUsedTime(10);
    EXPECT_TRUE(capture.lines().isEmpty());
}

TEST_F(LogTimeTest, LaterMarksReplaceEarlierOnesAndPrintingChangesNothing)
{
    NZLogTimeUtils log;
    mark(log, QStringLiteral("x"), 100);
    mark(log, QStringLiteral("x"), 20);
    const auto begins = log.beginTimes;
    const auto ends = log.endTimes;
    DebugLogCapture capture;
    log.printOverUsedTime(10);
    log.printOverUsedTime(10);
    EXPECT_EQ(capture.lines(), QStringList({QStringLiteral("x used 20 ms"), QStringLiteral("x used 20 ms")}));
    EXPECT_EQ(log.beginTimes, begins);
    EXPECT_EQ(log.endTimes, ends);
}

} // namespace
