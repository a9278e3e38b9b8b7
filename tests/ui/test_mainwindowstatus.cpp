// What the main window's status bar shows of the printer's messages: a message stays until the
// next one whatever menus and status tips do, and the outcome of an action stays in view while
// the queries that follow it run.

#include "ui/mainwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

namespace {

QString shownText(MainWindow &window)
{
    // The time in front, two spaces, the text.
    const QString message = window.statusBar()->currentMessage();
    const int at = message.indexOf(QStringLiteral("  "));
    return at < 0 ? message : message.mid(at + 2);
}

QLabel *statusTip(MainWindow &window)
{
    return window.statusBar()->findChild<QLabel *>(QStringLiteral("statusTipLabel"));
}

TEST(MainWindowStatus, AMessageSurvivesTheStatusTipsOfMenus)
{
    MainWindow window;
    window.show();
    ASSERT_NE(statusTip(window), nullptr);
    window.onMessage("Open Port Failed /dev/usb/lp9 does not exist (is the printer connected?)");
    const QString message = window.statusBar()->currentMessage();

    // What pointing at menu items sends: an item with a status tip, then one without (an empty
    // tip), through the menu bar that opened the menu.
    window.actionNewLabel->showStatusText(window.menuBar());
    EXPECT_EQ(window.statusBar()->currentMessage(), message);
    EXPECT_EQ(statusTip(window)->text(), "Create a new file");
    window.actionOpenLabel->showStatusText(window.menuBar());
    EXPECT_EQ(window.statusBar()->currentMessage(), message);
    EXPECT_EQ(statusTip(window)->text(), "");

    // A menu really opened, an item hovered, the menu closed.
    window.menuSettings->popup(window.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.menuSettings));
    const QRect item = window.menuSettings->actionGeometry(window.actionPortSettings);
    QTest::mouseMove(window.menuSettings, item.center());
    window.menuSettings->setActiveAction(window.actionPortSettings);
    window.menuSettings->hide();
    EXPECT_EQ(window.statusBar()->currentMessage(), message);

    // The next message replaces it.
    window.onMessage("Opening...");
    EXPECT_EQ(shownText(window), "Opening...");
}

struct MessageRun {
    const char *name;
    QStringList messages;
    const char *shown;
};

class MainWindowOutcomeTest : public ::testing::TestWithParam<MessageRun>
{
};

TEST_P(MainWindowOutcomeTest, TheFollowUpQueriesDoNotHideTheOutcome)
{
    MainWindow window;
    for (const QString &message : GetParam().messages)
        window.onMessage(message);
    EXPECT_EQ(shownText(window), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MainWindowOutcomeTest,
    ::testing::Values(
        // A form print and the values read after it.
        MessageRun{"FormPrint",
                   {"Sending...", "Send To Printer Success", "Querying...", "Query Variables Success"},
                   "Send To Printer Success"},
        // A store and the list and memory read again.
        MessageRun{"Store",
                   {"Sending...", "Send To Printer Success", "Check Printer Connection...", "Printer Connected",
                    "Querying...", "Query Memory Information Success", "Query Form Information Success"},
                   "Send To Printer Success"},
        MessageRun{"RefusedStore",
                   {"Sending...", "No enough space to save form", "Querying...", "Query Form Information Success"},
                   "No enough space to save form"},
        // A failing follow-up query is said.
        MessageRun{"FollowUpFails",
                   {"Send To Printer Success", "Querying...", "Query Variables Failed"},
                   "Query Variables Failed"},
        MessageRun{"PrinterLost",
                   {"Send To Printer Success", "Closing...", "Closed: printer connection lost", "Querying...",
                    "Query Variables Success"},
                   "Closed: printer connection lost"},
        // Queries with no outcome before them are shown as they come.
        MessageRun{"QueriesAlone",
                   {"Opening...", "Open Port Succeed", "Querying...", "Query Active Form Success"},
                   "Query Active Form Success"},
        // An opening after an outcome starts a new request: its queries are shown.
        MessageRun{"ReopenedAfterAnOutcome",
                   {"Closed: printer connection lost", "Opening...", "Open Port Succeed", "Querying...",
                    "Query Form Information Success"},
                   "Query Form Information Success"},
        MessageRun{"NextAction",
                   {"Send To Printer Success", "Query Variables Success", "Sending...", "Send To Printer Failed"},
                   "Send To Printer Failed"}),
    [](const ::testing::TestParamInfo<MessageRun> &info) { return std::string(info.param.name); });

} // namespace
