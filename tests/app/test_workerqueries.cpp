// Text requests against the emulator: every query's exact reply, with and without status reports
// falling in the middle of the replies; the bytes of a test print; form content and variables.
#include "workerfixture.h"

#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Declares two variables, V00 and C00, which the variables query later reports as two lines. The
// last line has no line end, so the line ends expected after kBody in the content reply are not
// part of the stored text.
const QString kBody = QStringLiteral("I0\r\nZT\r\nQ240,50\r\nq384\r\n"
                                     "V00,08,N ,\"Name\"\r\n"
                                     "C00,04,R0,+1,\"Count\"\r\n"
                                     "A10,10,0,24,1,1,N,V00");

// Runs its tests once per parameter: one more emulator argument, or an empty string for none. Both
// runs are held to the same expected events, so reports falling into the replies must leave no
// trace in what the worker emits.
class WorkerQueryTest : public WorkerFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        std::vector<std::string> arguments = {"--frozen-clock"};
        // Tests the first character, so an empty parameter adds nothing instead of handing the
        // emulator an empty argument.
        if (*GetParam())
            arguments.push_back(GetParam());
        // A fatal failure in start() during SetUp makes GoogleTest skip the test body, so the
        // bodies can use the controller without checking it.
        start(arguments);
    }
};

TEST_P(WorkerQueryTest, EmptyPrinterAnswersEveryQuery)
{
    // The first and last numbers add up to the second: 0 + 524288 here, and 113 + 524175 once two
    // forms are stored below. The third number counts the forms.
    EXPECT_EQ(
        run([&] { emit controller->doQueryMemoryInformation(port); }, "onQueryMemoryInformationFinished"),
        (QStringList{"Querying...", "Query Memory Information Success",
                     "onQueryMemoryInformationSucceed:0,524288,0,524288\r\n", "onQueryMemoryInformationFinished"}));
    // The reply opens with the number of forms on its own line, so an empty list is still one
    // line.
    EXPECT_EQ(run([&] { emit controller->doQueryFormInformation(port); }, "onQueryFormInformationFinished"),
              (QStringList{"Querying...", "Query Form Information Success", "onQueryFormInformationSucceed:0\r\n",
                           "onQueryFormInformationFinished"}));
    EXPECT_EQ(run([&] { emit controller->doQueryActiveForm(port); }, "onQueryActiveFormFinished"),
              (QStringList{"Querying...", "Query Active Form Success", "onQueryActiveFormSucceed:\r\n",
                           "onQueryActiveFormFinished"}));
    // With no form selected the reply has no text at all, not even a line end, and still counts as
    // success. The active form query above answers the same state with a bare line end.
    EXPECT_EQ(run([&] { emit controller->doQueryVariables(port); }, "onQueryVariablesFinished"),
              (QStringList{"Querying...", "Query Variables Success",
                           "onQueryVariablesSucceed:", "onQueryVariablesFinished"}));
    // This request is expected to end in a message and no Finished signal, so the message itself
    // is what run() waits for.
    EXPECT_EQ(run([&] { emit controller->doCheckConnection(port, 1000); }, "Printer Connected"),
              (QStringList{"Check Printer Connection...", "Printer Connected"}));
}

TEST_P(WorkerQueryTest, ClockSetAndReadBack)
{
    EXPECT_EQ(
        run([&] { emit controller->doWriteString(port, "\r\nTS12,24,26,08,30,05\r\n"); }, "Send To Printer Success"),
        (QStringList{"Sending...", "Send To Printer Success"}));
    // The set command gives month, day and two-digit year, while the reply puts the year first:
    // 12,24,26 comes back as 2026-12-24. The seconds can be compared exactly because SetUp passes
    // --frozen-clock.
    EXPECT_EQ(run([&] { emit controller->doQueryTimeInformation(port); }, "onQueryTimeInformationFinished"),
              (QStringList{"Querying...", "Query Time Information Success",
                           "onQueryTimeInformationSucceed:2026-12-24 08:30:05\r\n", "onQueryTimeInformationFinished"}));
}

TEST_P(WorkerQueryTest, StoredFormsAreListedReadBackAndSelected)
{
    // store() returns only once the form is reported stored or the wait runs out, so the two
    // stores cannot overlap. SALES goes last and is the active form expected next.
    store("Beta", kBody);
    // A name that starts like a status report ('S'): its reply must still arrive whole.
    store("SALES", "I0\r\nq384");
    EXPECT_EQ(run([&] { emit controller->doQueryActiveForm(port); }, "onQueryActiveFormFinished"),
              (QStringList{"Querying...", "Query Active Form Success", "onQueryActiveFormSucceed:SALES\r\n",
                           "onQueryActiveFormFinished"}));
    EXPECT_EQ(run([&] { emit controller->doQueryFormInformation(port); }, "onQueryFormInformationFinished"),
              (QStringList{"Querying...", "Query Form Information Success",
                           "onQueryFormInformationSucceed:2\r\nBeta\r\nSALES\r\n", "onQueryFormInformationFinished"}));
    // One request runs both queries: each reports its success and its reply, but a single closing
    // signal stands in for the two separate Finished signals.
    EXPECT_EQ(run([&] { emit controller->doMultiQuery_MemoryInformation_FormInformation(port); },
                  "onMultiQuery_MemoryInformation_FormInformation_Finished"),
              (QStringList{"Querying...", "Query Memory Information Success",
                           "onQueryMemoryInformationSucceed:113,524288,2,524175\r\n", "Query Form Information Success",
                           "onQueryFormInformationSucceed:2\r\nBeta\r\nSALES\r\n",
                           "onMultiQuery_MemoryInformation_FormInformation_Finished"}));
    // The printer keeps the lines between FS and FE as they came.
    EXPECT_EQ(run([&] { emit controller->doQueryFormContent(port, "Beta"); }, "onQueryFormContentFinished"),
              (QStringList{"Querying...", "Query Form Content Success",
                           "onQueryFormContentSucceed:Beta:" + kBody + "\r\n\r\n\r\n", "onQueryFormContentFinished"}));
    // A form that is not there fails without a reason text, and the Finished signal still comes,
    // so a caller waiting for it is released either way.
    EXPECT_EQ(run([&] { emit controller->doQueryFormContent(port, "Missing"); }, "onQueryFormContentFinished"),
              (QStringList{"Querying...", "Query Form Content Failed", "onQueryFormContentFinished"}));

    // Selects the form first and then reads its variables, hence "Querying..." twice and the inner
    // Finished before the outer one. Each reply line is the declaration from kBody with a value
    // added: empty for V00, 0 for C00.
    EXPECT_EQ(run([&] { emit controller->doQueryFormVariables(port, "Beta"); }, "onQueryFormVariablesFinished"),
              (QStringList{"Querying...", "Querying...", "Query Variables Success",
                           "onQueryVariablesSucceed:V00,08,N ,\"Name\",\"\"\r\nC00,04,R0,+1,\"Count\",\"0\"\r\n",
                           "onQueryVariablesFinished", "onQueryFormVariablesFinished"}));
    // Names compare case-sensitively: "beta" is not selected, so no variables are asked for.
    EXPECT_EQ(run([&] { emit controller->doQueryFormVariables(port, "beta"); }, "onQueryFormVariablesFinished"),
              (QStringList{"Querying...", "onQueryFormVariablesFinished"}));
}

INSTANTIATE_TEST_SUITE_P(Replies, WorkerQueryTest, ::testing::Values("", "--inject-reports"));

// One reply that outgrows its query's limit, and the failure it must lead to.
struct FloodRow {
    const char *flood; // --flood-replies
    // A plain function pointer, so the lambdas in the table cannot capture; the fixture's
    // controller and port are handed in when the test runs.
    void (*request)(WorkController &controller, const NZIOPortConfiguration &port);
    // Serves twice: as the event that ends the wait and as the last event expected.
    const char *finished;
    const char *outcome;
    bool watchWhatFollows; // the stream goes on without end after the query
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FloodRow. Without it a failing row would be shown as raw bytes.
void PrintTo(const FloodRow &row, std::ostream *out)
{
    *out << row.flood << ' ' << row.finished;
}

// The limit differs per query, and the message names it. The last two rows sit right at the edge:
// 4096 against 4095 and 100 against 99, one byte too many. The first row is fifty times its limit,
// and the endless ones could never be read to their end.
const FloodRow kFloodRows[] = {
    {"104857600", [](WorkController &c, const NZIOPortConfiguration &p) { emit c.doQueryFormInformation(p); },
     "onQueryFormInformationFinished",
     "Query Form Information Failed: the printer's reply is longer than 2097152 bytes", false},
    {"endless", [](WorkController &c, const NZIOPortConfiguration &p) { emit c.doQueryFormInformation(p); },
     "onQueryFormInformationFinished",
     "Query Form Information Failed: the printer's reply is longer than 2097152 bytes", true},
    {"endless", [](WorkController &c, const NZIOPortConfiguration &p) { emit c.doQueryFormContent(p, "F1"); },
     "onQueryFormContentFinished", "Query Form Content Failed: the printer's reply is longer than 1048575 bytes",
     false},
    {"4096", [](WorkController &c, const NZIOPortConfiguration &p) { emit c.doQueryVariables(p); },
     "onQueryVariablesFinished", "Query Variables Failed: the printer's reply is longer than 4095 bytes", false},
    {"100", [](WorkController &c, const NZIOPortConfiguration &p) { emit c.doQueryActiveForm(p); },
     "onQueryActiveFormFinished", "Query Active Form Failed: the printer's reply is longer than 99 bytes", false},
};

// Waits for replies that pass their room: the reply reaches its cap long before these, however
// slow the build. A query that ran out of time first would fail without the reason.
WorkerWaits PatientReplyWaits()
{
    // Only the reply wait is raised, from 1 s to 30 s; the others stay as short as in the other
    // tests.
    WorkerWaits waits = FastWaits();
    waits.shortTimeoutMs = 30000;
    return waits;
}

class WorkerFloodTest : public WorkerFixture, public ::testing::WithParamInterface<FloodRow>
{
};

TEST_P(WorkerFloodTest, RepliesPastTheirRoomFailWithTheReason)
{
    const FloodRow &row = GetParam();
    // One stored form is enough: the content row asks for F1, the first name the emulator gives
    // its generated forms.
    start({"--stored-forms", "1", "--flood-replies", row.flood}, PatientReplyWaits());
    // The failure follows "Querying..." directly, so no part of the oversized reply may be passed
    // on as a success.
    EXPECT_EQ(run([&] { row.request(*controller, port); }, row.finished),
              (QStringList{"Querying...", row.outcome, row.finished}));
    if (row.watchWhatFollows) {
        // What comes after the query gave up is dropped as it comes, not kept.
        ASSERT_TRUE(emulator.waitForLog("flood: 6291456 filler bytes sent"));
        EXPECT_LE(controller->worker->heldReplyBytes(), 2097152);
    }
}

INSTANTIATE_TEST_SUITE_P(Floods, WorkerFloodTest, ::testing::ValuesIn(kFloodRows));

class WorkerFormListTest : public WorkerFixture
{
};

// Eight times the default wait of run().
const int kLongListWaitMs = 120000;

TEST_F(WorkerFormListTest, AListOfAHundredThousandFormsIsReadWhole)
{
    start({"--stored-forms", "100000"});
    // Builds the expected reply in the emulator's form: the count line, then F1 to F100000 in
    // number order. That is 788,903 bytes, well below the limit of 2,097,152 that the next test
    // passes.
    QString list = QStringLiteral("100000\r\n");
    for (int i = 1; i <= 100000; ++i)
        list += QStringLiteral("F%1\r\n").arg(i);
    // Megabytes through the emulator: a generous wait for slow (sanitizer) builds, which ends
    // as soon as the reply is in.
    const QStringList got =
        run([&] { emit controller->doQueryFormInformation(port); }, "onQueryFormInformationFinished", kLongListWaitMs);
    // Fatal on purpose: the lines below index into the list, which a failed query would leave
    // shorter.
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got.at(1), "Query Form Information Success");
    // Compared whole but not printed whole: a megabyte.
    EXPECT_TRUE(got.at(2) == "onQueryFormInformationSucceed:" + list) << got.at(2).right(40).toStdString();
}

TEST_F(WorkerFormListTest, AListPastTheCapFailsWithTheReason)
{
    // 250,000 names take 2,138,903 bytes with the count line.
    start({"--stored-forms", "250000"}, PatientReplyWaits());
    // The list is 41,751 bytes over the limit, so it fails only near its end. That is why this
    // test needs both the patient reply wait and the long wait for the event.
    EXPECT_EQ(
        run([&] { emit controller->doQueryFormInformation(port); }, "onQueryFormInformationFinished", kLongListWaitMs),
        (QStringList{"Querying...", "Query Form Information Failed: the printer's reply is longer than 2097152 bytes",
                     "onQueryFormInformationFinished"}));
}

class WorkerTextTest : public WorkerFixture
{
};

TEST_F(WorkerTextTest, TestPrintOfTheDefaultLabelReachesThePrinterByteForByte)
{
    start();
    auto page = std::make_unique<DSPageGraphicsItem>();
    DSPageGraphicsItemUtils_SetDefaultPage(page.get());
    bool ok = false;
    const QString text = DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(page.get(), &ok);
    ASSERT_TRUE(ok);
    // The size matches the label in the expected text: 48 mm at 203 dpi is 48 / 25.4 x 203 =
    // 383.6, sent as q384, and 30 mm is 239.8, sent as Q240.
    CheckBeforeWrite check;
    check.check = true;
    check.labelWidthMM = 48.0;
    check.labelHeightMM = 30.0;
    check.dpiX = check.dpiY = 203.0;
    emit controller->doWriteString(port, text, check);
    ASSERT_TRUE(waitFor("Send To Printer Success"));
    const std::string expected = "\r\nUN\r\nN\r\n"
                                 "TDY4-MN-DD\r\nTTH:M:S\r\n"
                                 "D6\r\nS4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\nj0\r\nR0,0\r\n"
                                 "\r\nP1\r\n";
    ASSERT_TRUE(waitForReceivedAfterOpening(expected.size()));
    EXPECT_EQ(Hex_Text(receivedAfterOpening()), Hex_Text(expected));
    // A label that fits must go out without the user being shown anything.
    EXPECT_TRUE(interaction.messages.isEmpty());
}

TEST_F(WorkerTextTest, BytesAndGbkTextArriveUnchanged)
{
    start();
    // The length is given because the data holds a zero byte; without it the array would end after
    // the fifth byte and lose the last two.
    emit controller->doWriteBytes(port, QByteArray("\r\nN\r\n\x00\xFF", 7));
    emit controller->doWriteString(port, QString::fromUtf8("A1,1,0,24,1,1,N,\"\xE4\xB8\xAD\"\r\n"));
    ASSERT_TRUE(waitFor("Send To Printer Success"));
    // U+4E2D is D6 D0 in GBK.
    const std::string expected = std::string("\r\nN\r\n\x00\xFF", 7) + "A1,1,0,24,1,1,N,\"\xD6\xD0\"\r\n";
    // The wait above is met by the first write's success already, so only the byte count shows
    // that the second write has arrived too.
    ASSERT_TRUE(waitForReceivedAfterOpening(expected.size()));
    EXPECT_EQ(Hex_Text(receivedAfterOpening()), Hex_Text(expected));
}

TEST_F(WorkerTextTest, PrintFormWaitsForThePrinterBeforeAndAfter)
{
    start();
    emit controller->doPrintForm(port, "\r\nN\r\nP1\r\n", 1000);
    ASSERT_TRUE(waitFor("Send To Printer Success"));
    // Starts at "Sending..." to leave out the opening events and whatever the connection check
    // before it reported.
    EXPECT_EQ(events.mid(events.indexOf("Sending...")), (QStringList{"Sending...", "Send To Printer Success"}));
    // The form's own bytes stand between two identical VI requests, one for each check of the
    // printer.
    const std::string expected = "\r\nVI\r\n\r\nN\r\nP1\r\n\r\nVI\r\n";
    ASSERT_TRUE(waitForReceivedAfterOpening(expected.size()));
    EXPECT_EQ(receivedAfterOpening(), expected);
}

TEST_F(WorkerTextTest, PrintFormStopsWhenThePrinterDoesNotAnswer)
{
    // Reply 1 is the opening reports; the connection check's reply never comes.
    start({"--drop-reply", "2"});
    emit controller->doPrintForm(port, "\r\nN\r\nP1\r\n", 1000);
    ASSERT_TRUE(waitFor("CheckConnection Failed"));
    // Only the first check went out: the label must not reach a printer that has not answered.
    EXPECT_EQ(receivedAfterOpening(), "\r\nVI\r\n");
}

TEST_F(WorkerTextTest, RequestsRunStrictlyInTheOrderEmitted)
{
    start();
    // Emitted back to back without waiting, so the requests have to queue up behind one another.
    emit controller->doQueryTimeInformation(port);
    emit controller->doWriteString(port, "\r\nN\r\n");
    emit controller->doQueryMemoryInformation(port);
    emit controller->doQueryActiveForm(port);
    emit controller->doQueryFormInformation(port);
    ASSERT_TRUE(waitFor("onQueryFormInformationFinished"));
    QStringList finished;
    for (const QString &e : events) {
        // Keeps one closing event per request; a plain write has no Finished signal, so its result
        // message stands in.
        if (e.endsWith("Finished") || e.startsWith("Send To Printer"))
            finished << e;
    }
    EXPECT_EQ(finished, (QStringList{"onQueryTimeInformationFinished", "Send To Printer Success",
                                     "onQueryMemoryInformationFinished", "onQueryActiveFormFinished",
                                     "onQueryFormInformationFinished"}));
    // No wait for bytes is needed: the last request has been answered, so the emulator has already
    // read everything before it.
    EXPECT_EQ(receivedAfterOpening(), "\r\nTI\r\n\r\nN\r\n\r\nUM\r\n\r\nFA\r\n\r\nUF\r\n");
}

} // namespace
