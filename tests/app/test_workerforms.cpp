// Storing forms and the label-size question, against the emulator.
#include "workerfixture.h"

#include <QTest>

namespace {

CheckBeforeWrite LabelOf(double widthMM, double heightMM)
{
    CheckBeforeWrite check;
    check.check = true;
    check.labelWidthMM = widthMM;
    check.labelHeightMM = heightMM;
    check.dpiX = check.dpiY = 203.0;
    return check;
}

class WorkerFormTest : public WorkerFixture
{
protected:
    // Events of the test from the first text after the opening.
    QStringList afterOpening() const { return events.mid(events.indexOf("onPortOpened") + 1); }
};

struct SizeQuestion {
    double widthMM;
    int answer;
    bool asked;
    bool written;
};

class WorkerLabelSizeTest : public WorkerFormTest, public ::testing::WithParamInterface<SizeQuestion>
{
};

// The printer prints 48 mm at 8 dots/mm, 384 dots: 48.1 mm at 203 dpi is 384 dots and fits,
// 48.2 mm is 385 dots and asks.
TEST_P(WorkerLabelSizeTest, AsksOnlyForALabelWiderThanThePrintableArea)
{
    start();
    interaction.askAnswer = GetParam().answer;
    emit controller->doWriteString(port, "\r\nN\r\nP1\r\n", LabelOf(GetParam().widthMM, 30.0));
    const char *last = GetParam().written ? "Send To Printer Success" : "User canceled because label size over range";
    ASSERT_TRUE(waitFor(last));
    EXPECT_EQ(afterOpening(), GetParam().written ? (QStringList{"Sending...", "Send To Printer Success"})
                                                 : (QStringList{"User canceled because label size over range"}));
    const std::string expected = GetParam().written ? "\r\nN\r\nP1\r\n" : "";
    ASSERT_TRUE(waitForReceivedAfterOpening(expected.size()));
    EXPECT_EQ(receivedAfterOpening(), expected);
    if (!GetParam().asked) {
        EXPECT_TRUE(interaction.messages.isEmpty());
        return;
    }
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.shownTexts(), QStringList{"Information|Label size exceed the printable area\r\n\r\n"
                                                    "Please press cancel and modify the label size so that it does "
                                                    "not exceed the printable area\r\n\r\n\r\n"
                                                    "Label Size: 48mm*30mm\r\nPrintable Size: 48mm*150mm\r\n"});
    EXPECT_EQ(interaction.messages[0].buttonTexts, (QStringList{"Cancel", "Continue"}));
    // Enter, Escape and closing the box all answer "Cancel".
    EXPECT_EQ(interaction.messages[0].defaultIndex, 0);
    EXPECT_EQ(interaction.messages[0].escapeIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, WorkerLabelSizeTest,
                         ::testing::Values(SizeQuestion{48.1, 0, false, true}, SizeQuestion{48.2, 1, true, true},
                                           SizeQuestion{48.2, 0, true, false},
                                           // Closed without a button: refused like Cancel.
                                           SizeQuestion{48.2, -1, true, false}));

TEST_F(WorkerFormTest, ShutDownWhileTheQuestionIsOpenDoesNotHang)
{
    start();
    interaction.whileAsking = [this] { controller.reset(); };
    emit controller->doStoreForm(port, "F", "I0\r\n", LabelOf(60.0, 30.0));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !controller; }, 15000));
    EXPECT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(events.contains("User canceled because label size over range") || events.contains("Closed"));
    EXPECT_EQ(receivedAfterOpening(), "");
}

// The frame around a body of n bytes for the form "F" is 37 + n bytes; the printer's memory of
// 100 bytes is all free, and a frame must be smaller than the free memory.
TEST_F(WorkerFormTest, StoresOnlyWhatFitsTheFreeMemory)
{
    start({"--memory-bytes", "100"});
    emit controller->doStoreForm(port, "F", QString(63, 'x'), CheckBeforeWrite());
    ASSERT_TRUE(waitFor("onStoreFormFinished:false"));
    EXPECT_EQ(afterOpening(), (QStringList{"Sending...", "No enough space to save form", "onStoreFormFinished:false"}));
    EXPECT_EQ(receivedAfterOpening(), "\r\nUM\r\n");

    const int from = events.size();
    const QString body(62, 'x');
    emit controller->doStoreForm(port, "F", body, CheckBeforeWrite());
    ASSERT_TRUE(waitFor("onStoreFormFinished:true", 15000, from));
    EXPECT_EQ(eventsFrom(from), (QStringList{"Sending...", "Send To Printer Success", "onStoreFormFinished:true"}));
    const std::string expected =
        "\r\nUM\r\n\r\nUM\r\n\r\n\nN\r\nFK\"F\"\r\nFS\"F\"\r\n" + body.toStdString() + "\r\n\r\n\r\nFE\r\nFR\"F\"\r\n";
    ASSERT_TRUE(waitForReceivedAfterOpening(expected.size()));
    EXPECT_EQ(receivedAfterOpening(), expected);
    EXPECT_TRUE(emulator.waitForLog("form \"F\" stored"));
}

TEST_F(WorkerFormTest, RefusesFormNamesThatWouldEndTheCommand)
{
    start();
    emit controller->doStoreForm(port, "A\"\r\nM\r\nFK\"B", "I0\r\n", CheckBeforeWrite());
    emit controller->doQueryFormContent(port, "A\nB");
    ASSERT_TRUE(waitFor("onQueryFormContentFinished"));
    EXPECT_EQ(afterOpening(), (QStringList{"Form name refused: The form name must not contain a double quote (\").",
                                           "onStoreFormFinished:false",
                                           "Form name refused: The form name must not contain a line break.",
                                           "onQueryFormContentFinished"}));
    EXPECT_EQ(receivedAfterOpening(), "");
}

struct MultiStore {
    const char *memoryBytes;
    QStringList expected;
    std::string written;
};

class WorkerMultiStoreTest : public WorkerFormTest, public ::testing::WithParamInterface<MultiStore>
{
};

TEST_P(WorkerMultiStoreTest, StoresInNameOrderAndStopsAtTheFirstFailure)
{
    // Built before the work thread starts: Qt hands queued arguments over under locks the thread
    // checker cannot see, so containers built in the test would look raced to it.
    QMap<QString, QString> forms;
    forms.insert("B", "I0\r\nq384");
    forms.insert("A", "I0\r\nq200");
    QMap<QString, CheckBeforeWrite> checks;
    checks.insert("B", LabelOf(40.0, 30.0));
    start({"--memory-bytes", GetParam().memoryBytes});
    emit controller->doStoreMultiForms(port, forms, checks);
    ASSERT_TRUE(waitFor("onStoreMultiFormsFinished"));
    EXPECT_EQ(afterOpening(), GetParam().expected);
    ASSERT_TRUE(waitForReceivedAfterOpening(GetParam().written.size()));
    EXPECT_EQ(receivedAfterOpening(), GetParam().written);
}

const std::string kStoreA =
    "\r\nUM\r\n\r\n\nN\r\nFK\"A\"\r\nFS\"A\"\r\nI0\r\nq200\r\n\r\n\r\nFE\r\nFR\"A\"\r\n\r\nVI\r\n";
const std::string kStoreB =
    "\r\nUM\r\n\r\n\nN\r\nFK\"B\"\r\nFS\"B\"\r\nI0\r\nq384\r\n\r\n\r\nFE\r\nFR\"B\"\r\n\r\nVI\r\n";

// Each frame is 45 bytes and its form takes 1 + 14 bytes of printer memory: of 60 bytes, 45
// are free after A, and a frame must be smaller than the free memory, so B is refused.
INSTANTIATE_TEST_SUITE_P(
    Memory, WorkerMultiStoreTest,
    ::testing::Values(MultiStore{"524288",
                                 {"Sending Form A(1/2)", "Send Form A Success", "Sending Form B(2/2)",
                                  "Send Form B Success", "Form total:2 sended:2", "onStoreMultiFormsSucceed",
                                  "onStoreMultiFormsFinished"},
                                 kStoreA + kStoreB},
                      MultiStore{"60",
                                 {"Sending Form A(1/2)", "Send Form A Success", "Sending Form B(2/2)",
                                  "Send Form B Failed", "Form total:2 sended:1", "onStoreMultiFormsFinished"},
                                 kStoreA + "\r\nUM\r\n"}));

TEST_F(WorkerFormTest, AnEmptyMultiStoreSucceeds)
{
    start();
    emit controller->doStoreMultiForms(port, QMap<QString, QString>(), QMap<QString, CheckBeforeWrite>());
    ASSERT_TRUE(waitFor("onStoreMultiFormsFinished"));
    EXPECT_EQ(afterOpening(),
              (QStringList{"Form total:0 sended:0", "onStoreMultiFormsSucceed", "onStoreMultiFormsFinished"}));
}

} // namespace
