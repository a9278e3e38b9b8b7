// Opening the printer port against the emulator: the status reports it waits for, the printers
// it refuses, and closing.
#include "workerfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

const std::string kOpeningRequest("\x10\x05\xFF\x01\x02", 5);

size_t CountOf(const std::string &haystack, const std::string &needle)
{
    size_t count = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        ++count;
    return count;
}

class WorkerOpeningTest : public WorkerFixture
{
};

TEST_F(WorkerOpeningTest, OpensWithTheReportsAndKeepsThePortOpen)
{
    start();
    emit controller->doQueryMemoryInformation(port);
    ASSERT_TRUE(waitFor("onQueryMemoryInformationFinished"));
    EXPECT_EQ(eventsFrom(0).mid(0, 4), (QStringList{"Opening...", "Open Port Succeed", "onPortOpened", "Querying..."}));

    const WorkerPrinterStatus status = controller->worker->printerStatusSnapshot();
    EXPECT_EQ(status.printableWidthMM, 48);
    EXPECT_EQ(status.printableHeightMM, 150);
    EXPECT_EQ(status.dotsPerMM, 8);
    EXPECT_EQ(status.protocolVersion, 2);
    EXPECT_EQ(status.headDegree, 30);
    EXPECT_EQ(status.tearPaperPositionAdjustment, 2);
    EXPECT_EQ(status.printPositionAdjustment, 3);

    // The second request finds the port open: no second opening request.
    const int from = events.size();
    emit controller->doQueryMemoryInformation(port);
    ASSERT_TRUE(waitFor("onQueryMemoryInformationFinished", 15000, from));
    EXPECT_FALSE(eventsFrom(from).contains("Opening..."));
    EXPECT_EQ(CountOf(emulator.receivedBytes(), kOpeningRequest), 1u);
}

TEST_F(WorkerOpeningTest, ReportsSplitAcrossReadsAreAssembled)
{
    start({"--split-reports"});
    emit controller->doQueryTimeInformation(port);
    ASSERT_TRUE(waitFor("onQueryTimeInformationFinished"));
    EXPECT_TRUE(events.contains("Open Port Succeed"));
    EXPECT_EQ(controller->worker->printerStatusSnapshot().printableWidthMM, 48);
}

struct RefusedPrinter {
    std::vector<std::string> arguments;
    const char *failure;
    size_t openingRequests;
};

class WorkerRefusedPrinterTest : public WorkerFixture, public ::testing::WithParamInterface<RefusedPrinter>
{
};

TEST_P(WorkerRefusedPrinterTest, FailsWithItsReasonAndClosesThePort)
{
    start(GetParam().arguments);
    emit controller->doQueryActiveForm(port);
    ASSERT_TRUE(waitFor("onQueryActiveFormFinished"));
    EXPECT_EQ(events, (QStringList{"Opening...", GetParam().failure, "onQueryActiveFormFinished"}));
    EXPECT_FALSE(controller->worker->isPortOpen());
    EXPECT_EQ(CountOf(emulator.receivedBytes(), kOpeningRequest), GetParam().openingRequests);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WorkerRefusedPrinterTest,
    ::testing::Values(RefusedPrinter{{"--protocol-version", "1"}, "Open Port Failed Version Low", 1},
                      RefusedPrinter{{"--no-adjustment-report"}, "Open Port Failed Data Not Received", 1},
                      RefusedPrinter{{"--never-answer"}, "Open Port Failed No Status Reports From Printer", 3},
                      RefusedPrinter{{"--no-printable-area"}, "Open Port Failed No Status Reports From Printer", 3}));

TEST_F(WorkerOpeningTest, RepeatsTheOpeningRequestUntilThePrinterAnswers)
{
    // The first two opening requests go unanswered; the third is answered.
    start({"--answer-after", "2"});
    emit controller->doQueryActiveForm(port);
    ASSERT_TRUE(waitFor("onQueryActiveFormFinished"));
    EXPECT_EQ(events.mid(0, 3), (QStringList{"Opening...", "Open Port Succeed", "onPortOpened"}));
    EXPECT_EQ(CountOf(emulator.receivedBytes(), kOpeningRequest), 3u);
}

// A path that is no device is refused before anything is written to it; one that leads nowhere
// (an unplugged printer's entry, a dangling link) is said not to exist.
TEST_F(WorkerOpeningTest, RefusesAUsbPathThatIsNoDeviceAndSaysWhichLeadsNowhere)
{
    start();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile regular(dir.filePath("file"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));
    const struct {
        QString path;
        const char *said;
    } rows[] = {
        {dir.filePath("file"), " is not a printer device"},
        {dir.path(), " is not a printer device"},
        {dir.filePath("lp9"), " does not exist (is the printer connected?)"},
        {dir.filePath("dangling"), " does not exist (is the printer connected?)"},
        {dir.filePath("file/lp0"), " does not exist (is the printer connected?)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        const int from = events.size();
        emit controller->doQueryFormInformation(usbPort(row.path.toStdString()));
        ASSERT_TRUE(waitFor("onQueryFormInformationFinished", 15000, from));
        EXPECT_EQ(eventsFrom(from), (QStringList{"Opening...", "Open Port Failed " + row.path + row.said,
                                                 "onQueryFormInformationFinished"}));
    }
    EXPECT_EQ(regular.size(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("gone")));
}

// A device that refuses every write (/dev/full: "no space") fails the opening at once, naming the
// write, the device and the system's reason, instead of waiting for reports to a request that
// never left.
TEST_F(WorkerOpeningTest, AWriteTheDeviceRefusesIsNamed)
{
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        GTEST_SKIP() << "no /dev/full here";
    start();
    emit controller->doQueryActiveForm(usbPort("/dev/full"));
    ASSERT_TRUE(waitFor("onQueryActiveFormFinished"));
    EXPECT_EQ(events, (QStringList{"Opening...",
                                   "Open Port Failed the write to /dev/full failed: "
                                       + QString::fromLocal8Bit(std::strerror(ENOSPC)),
                                   "onQueryActiveFormFinished"}));
    EXPECT_FALSE(controller->worker->isPortOpen());
}

TEST_F(WorkerOpeningTest, AKindWithoutAPortFailsPlainly)
{
    start();
    NZIOPortConfiguration printerQueue = port;
    printerQueue.nPortType = NZIOPortType_Prn;
    emit controller->doStoreForm(printerQueue, "A", "body", CheckBeforeWrite());
    ASSERT_TRUE(waitFor("onStoreFormFinished:false"));
    EXPECT_EQ(events, (QStringList{"Opening...", "Open Port Failed", "onStoreFormFinished:false"}));
}

TEST_F(WorkerOpeningTest, ClosingAnOpenPortReportsItAndClosingNoneDoesNothing)
{
    start();
    emit controller->doClosePort();
    emit controller->doQueryTimeInformation(port);
    ASSERT_TRUE(waitFor("onQueryTimeInformationFinished"));
    EXPECT_EQ(events.first(), "Opening...");

    const int from = events.size();
    emit controller->doClosePort();
    ASSERT_TRUE(waitFor("Closed", 15000, from));
    EXPECT_EQ(eventsFrom(from), (QStringList{"Closing...", "onPortClosed", "Closed"}));
    EXPECT_FALSE(controller->worker->isPortOpen());
    EXPECT_TRUE(emulator.waitForLog("host closed"));
}

TEST_F(WorkerOpeningTest, APortLostInAReplyFailsTheRequestAndClosesThePort)
{
    // Reply 1 is the opening reports, reply 2 the clock: half of it comes, then the line drops.
    start({"--disconnect-in-reply", "2"});
    emit controller->doQueryTimeInformation(port);
    ASSERT_TRUE(waitFor("onQueryTimeInformationFinished"));
    ASSERT_TRUE(waitFor("Closed: printer connection lost"));
    const QStringList tail = events.mid(events.indexOf("Querying..."));
    EXPECT_EQ(tail, (QStringList{"Querying...", "Query Time Information Failed", "onQueryTimeInformationFinished",
                                 "Closing...", "onPortClosed", "Closed: printer connection lost"}));
    EXPECT_FALSE(controller->worker->isPortOpen());
}

struct HangUpInAWrite {
    const char *name;
    int jobBytes;
    const char *outcome;
};

class WorkerHangUpTest : public WorkerFixture, public ::testing::WithParamInterface<HangUpInAWrite>
{
};

// The printer hangs up after it took the opening request and 300 bytes of a job. A job the link
// had already taken whole is reported sent; one larger than the link's buffers cannot be
// delivered and fails. Either way the port is then said to be lost, not merely closed.
TEST_P(WorkerHangUpTest, APrinterHangingUpInAJobIsReportedLost)
{
    start({"--hang-up-after", std::to_string(kOpeningRequest.size() + 300)});
    emit controller->doWriteString(port, QString(GetParam().jobBytes, QLatin1Char('A')));
    ASSERT_TRUE(waitFor("onPortClosed", 30000));
    ASSERT_TRUE(waitFor("Closed: printer connection lost"));
    EXPECT_EQ(events.mid(events.indexOf("Sending...")),
              (QStringList{"Sending...", GetParam().outcome, "Closing...", "onPortClosed",
                           "Closed: printer connection lost"}));
    EXPECT_TRUE(emulator.waitForLog("hang-up-after: 305 bytes received"));
    EXPECT_FALSE(controller->worker->isPortOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, WorkerHangUpTest,
    ::testing::Values(HangUpInAWrite{"TakenByTheLink", 1191, "Send To Printer Success"},
                      HangUpInAWrite{"LargerThanTheLinkBuffers", 4 * 1024 * 1024, "Send To Printer Failed"}),
    [](const ::testing::TestParamInfo<HangUpInAWrite> &info) { return std::string(info.param.name); });

} // namespace
