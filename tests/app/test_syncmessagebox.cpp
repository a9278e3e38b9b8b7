// The question the work thread asks, shown in the program's own message box: every way of
// answering or closing the box gives the waiting thread an answer, and all but "Continue" give
// the answer that changes nothing.
#include "app/nzsyncmessageboxutils.h"
#include "app/userinteraction.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

namespace {

struct Closing {
    const char *name;
    std::function<void(QMessageBox *)> close;
    int answer;
};

QAbstractButton *buttonOf(QMessageBox *box, const char *text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == QLatin1String(text))
            return button;
    }
    return nullptr;
}

class SyncQuestionTest : public ::testing::TestWithParam<Closing>
{
};

TEST_P(SyncQuestionTest, EveryWayOfClosingTheBoxAnswersTheWaitingThread)
{
    NZSyncMessageBoxUtils box;
    // The box runs its own loop inside the event processing below: act from a timer in it.
    // A box that stays open after its closing is ended without an answer, so that the test
    // fails instead of waiting for ever.
    QTimer closer;
    bool closed = false;
    bool stayedOpen = false;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown)
            return;
        if (closed) {
            stayedOpen = true;
            shown->done(-1);
            return;
        }
        closed = true;
        GetParam().close(shown);
    });
    closer.start(5);

    std::atomic<int> answer{-2};
    std::thread asker([&] { answer = showSyncInformation(&box, "Information", "Too wide", "Cancel", "Continue"); });
    const bool answered = QTest::qWaitFor([&] { return answer.load() != -2; }, 15000);
    if (!answered)
        box.cancelAll(); // lets the thread end, so the failure is reported instead of a hang
    asker.join();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(answer.load(), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Closings, SyncQuestionTest,
    ::testing::Values(Closing{"Escape", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Escape); }, 0},
                      // The window manager's close request and the title bar's close button both arrive as a
                      // close event.
                      Closing{"CloseRequest", [](QMessageBox *b) { b->close(); }, 0},
                      Closing{"Enter", [](QMessageBox *b) { QTest::keyClick(b, Qt::Key_Return); }, 0},
                      Closing{"Cancel", [](QMessageBox *b) { buttonOf(b, "Cancel")->click(); }, 0},
                      Closing{"Continue", [](QMessageBox *b) { buttonOf(b, "Continue")->click(); }, 1},
                      // Ended from outside without a button (the box is rejected): no answer, which the
                      // label-size check takes as "Cancel".
                      Closing{"Rejected", [](QMessageBox *b) { b->reject(); }, -1}),
    [](const ::testing::TestParamInfo<Closing> &info) { return std::string(info.param.name); });

// A box whose default is Cancel answers Cancel to Enter (the reset question of the settings).
TEST(MessageBoxDefault, EnterAnswersTheDefaultButton)
{
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *shown = QApplication::activeModalWidget())
            QTest::keyClick(shown, Qt::Key_Return);
    });
    closer.start(5);
    EXPECT_EQ(UserInteraction::instance()->message(nullptr, QMessageBox::Warning, "Warning", "Erase?",
                                                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel),
              QMessageBox::Cancel);
}

} // namespace
