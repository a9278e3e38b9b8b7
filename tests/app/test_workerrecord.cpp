// The print record read over the packets (chunked, with reports and stray bytes in between,
// with faults) and cleared, against the emulator.
#include "workerfixture.h"

#include <QTest>

namespace {

// Switches the printer's print record on: 1F 28, command 4C, length 3, function 45, on, check.
const QByteArray kRecordOn = QByteArray::fromHex("1F284C0300450144");

const QString kFormA = QStringLiteral("I0\r\nq384\r\nV00,08,N ,\"Name\"\r\nC00,04,R0,+1,\"Count\"\r\n"
                                      "A10,10,0,24,1,1,N,V00C00");
const QString kFormB = QStringLiteral("I0\r\nq384\r\nV00,08,N ,\"Who\"\r\nA10,10,0,24,1,1,N,V00");

// Entries of the record, 116 bytes: A (Alice, 0), B (Bob), A (Carol, 5), all printed at the
// frozen clock's 2026-12-24 08:30:05; the headers carry the prompts of the stored forms.
const QString kExport = QStringLiteral("Form: A\r\nDateTime,Name,Count,\r\n"
                                       "2026-12-24 08:30:05,Alice,0,\r\n"
                                       "2026-12-24 08:30:05,Carol,5,\r\n"
                                       "\r\n\r\n"
                                       "Form: B\r\nDateTime,Who,\r\n"
                                       "2026-12-24 08:30:05,Bob,\r\n"
                                       "\r\n\r\n");

class WorkerRecordTest : public WorkerFixture
{
protected:
    // Replies so far: the opening reports and the two memory queries of the stores.
    void fillRecord()
    {
        store("A", kFormA);
        store("B", kFormB);
        EXPECT_EQ(run([&] { emit controller->doWriteBytes(port, kRecordOn); }, "Send To Printer Success"),
                  (QStringList{"Sending...", "Send To Printer Success"}));
        EXPECT_EQ(run(
                      [&] {
                          emit controller->doWriteString(port, "\r\nTS12,24,26,08,30,05\r\n"
                                                               "FR\"A\"\r\n?\r\nAlice\r\n0\r\nP1\r\n"
                                                               "FR\"B\"\r\n?\r\nBob\r\nP1\r\n"
                                                               "FR\"A\"\r\n?\r\nCarol\r\n5\r\nP1\r\n");
                      },
                      "Send To Printer Success"),
                  (QStringList{"Sending...", "Send To Printer Success"}));
        EXPECT_TRUE(emulator.waitForLog("printed 1 labels of form \"A\""));
    }

    QStringList queryRecord()
    {
        return run([&] { emit controller->doQueryPrintRecord(port); }, "onQueryPrintRecordFinished:");
    }
};

class WorkerRecordReadTest : public WorkerRecordTest, public ::testing::WithParamInterface<std::vector<std::string>>
{
};

TEST_P(WorkerRecordReadTest, ReadsTheWholeRecordIntoOneBlockPerForm)
{
    std::vector<std::string> arguments = {"--frozen-clock"};
    arguments.insert(arguments.end(), GetParam().begin(), GetParam().end());
    start(arguments);
    fillRecord();
    EXPECT_EQ(queryRecord(),
              (QStringList{"Querying...", "Query Print Record Succeed", "onQueryPrintRecordFinished:true:" + kExport}));
}

// Neither check byte of a reply is examined: replies whose header or data check is wrong are
// taken all the same.
INSTANTIATE_TEST_SUITE_P(Streams, WorkerRecordReadTest,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--record-chunk", "7"},
                                           std::vector<std::string>{"--record-chunk", "50", "--inject-reports"},
                                           std::vector<std::string>{"--stray-bytes"},
                                           std::vector<std::string>{"--corrupt-check", "data"},
                                           std::vector<std::string>{"--corrupt-check", "header"},
                                           std::vector<std::string>{"--corrupt-check", "header,data"}));

class WorkerRecordFaultTest : public WorkerRecordTest, public ::testing::WithParamInterface<std::vector<std::string>>
{
};

TEST_P(WorkerRecordFaultTest, ABadReplyFailsTheQueryAndIsNeverTakenAsData)
{
    std::vector<std::string> arguments = {"--frozen-clock"};
    arguments.insert(arguments.end(), GetParam().begin(), GetParam().end());
    start(arguments);
    fillRecord();
    EXPECT_EQ(queryRecord(),
              (QStringList{"Querying...", "Query Print Record Failed", "onQueryPrintRecordFinished:false:"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, WorkerRecordFaultTest,
                         // Replies 1 to 3 are the opening reports and the stores' memory queries; 4 is the record
                         // size, 5 and 6 the first two chunks of 50 bytes.
                         ::testing::Values(std::vector<std::string>{"--record-chunk", "50", "--drop-reply", "6"},
                                           std::vector<std::string>{"--wrong-parameter"}));

TEST_F(WorkerRecordTest, AnEmptyRecordIsAnEmptyExport)
{
    start();
    EXPECT_EQ(queryRecord(),
              (QStringList{"Querying...", "Query Print Record Succeed", "onQueryPrintRecordFinished:true:"}));
}

TEST_F(WorkerRecordTest, ClearEmptiesTheRecord)
{
    start({"--frozen-clock"});
    fillRecord();
    EXPECT_EQ(run([&] { emit controller->doClearPrintRecord(port); }, "onClearPrintRecordFinished:true"),
              (QStringList{"Clearing...", "Clear Print Record Succeed", "onClearPrintRecordFinished:true"}));
    EXPECT_EQ(queryRecord(),
              (QStringList{"Querying...", "Query Print Record Succeed", "onQueryPrintRecordFinished:true:"}));
}

TEST_F(WorkerRecordTest, APrinterExpectingAnotherGuardKeepsItsRecord)
{
    start({"--frozen-clock", "--clear-guard", "0x12345678"});
    fillRecord();
    EXPECT_EQ(run([&] { emit controller->doClearPrintRecord(port); }, "onClearPrintRecordFinished:false"),
              (QStringList{"Clearing...", "Clear Print Record Failed", "onClearPrintRecordFinished:false"}));
    EXPECT_TRUE(emulator.waitForLog("clear refused: wrong guard value"));
    EXPECT_EQ(queryRecord().last(), "onQueryPrintRecordFinished:true:" + kExport);
}

} // namespace
