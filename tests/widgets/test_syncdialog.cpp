// The blocking dialog asked from a worker thread: the question shows on the GUI thread, the
// worker waits until the user answers and gets the number of the button.

#include "widgets/nzmultilinelabel.h"
#include "widgets/nzsyncdialog.h"
#include "widgets/nztitlebutton.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

struct Answered {
    int answer = -100;
    QString shownInfo;
    QString shownBtn1;
    QString shownBtn2;
    bool btn0Shown = true;
};

// Asks from a worker thread; while the dialog runs modally, the answering timer on the GUI
// thread reads what it shows and clicks the chosen button.
Answered askFromWorker(NZSyncDialog &dialog, const QString &info, int clickIndex)
{
    Answered result;
    QTimer answerer;
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (!dialog.isVisible())
            return;
        answerer.stop();
        result.shownInfo = dialog.infoLabel()->text();
        result.shownBtn1 = dialog.btn1()->text();
        result.shownBtn2 = dialog.btn2()->text();
        result.btn0Shown = dialog.btn0()->isVisible();
        QWidget *button =
            clickIndex == 1 ? static_cast<QWidget *>(dialog.btn1()) : static_cast<QWidget *>(dialog.btn2());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    });
    answerer.start();
    QEventLoop loop;
    std::thread worker([&] {
        result.answer = dialog.ask(QStringLiteral("Cancel"), QStringLiteral("Continue"), info);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    return result;
}

} // namespace

TEST(SyncDialog, workerWaitsForTheAnswerShownOnTheGuiThread)
{
    NZSyncDialog dialog;
    const Answered second = askFromWorker(dialog, QStringLiteral("  Label larger than the printer\n"), 2);
    EXPECT_EQ(second.answer, 2);
    EXPECT_EQ(second.shownInfo, QStringLiteral("Label larger than the printer"));
    EXPECT_EQ(second.shownBtn1, QStringLiteral("Cancel"));
    EXPECT_EQ(second.shownBtn2, QStringLiteral("Continue"));
    EXPECT_FALSE(second.btn0Shown);
    EXPECT_FALSE(dialog.isVisible());

    const Answered first = askFromWorker(dialog, QStringLiteral("again"), 1);
    EXPECT_EQ(first.answer, 1) << "each question gets its own answer";
}

TEST(SyncDialog, placesItselfOverItsParent)
{
    QWidget parent;
    parent.setGeometry(100, 50, 1000, 800);
    parent.show();
    auto *dialog = new NZSyncDialog(&parent);
    askFromWorker(*dialog, QStringLiteral("x"), 1);
    const QPoint origin = parent.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(dialog->geometry(), QRect(origin.x() + 250, origin.y() + 200, 500, 400));
}

TEST(SyncDialog, concurrentAskersEachGetTheAnswerToTheirOwnQuestion)
{
    // Two threads ask at once; the user answers "1" with button 1 and "2" with button 2. Each
    // asker must get the answer to the question it asked, whichever is shown first.
    NZSyncDialog dialog;
    QTimer answerer;
    answerer.setInterval(1);
    int shown = 0;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (!dialog.isVisible())
            return;
        ++shown;
        QWidget *button = dialog.infoLabel()->text() == QLatin1String("1") ? static_cast<QWidget *>(dialog.btn1())
                                                                           : static_cast<QWidget *>(dialog.btn2());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    });
    answerer.start();
    int answers[2] = {-100, -100};
    QEventLoop loop;
    std::atomic<int> finished{0};
    auto ask = [&](int index) {
        answers[index] = dialog.ask(QStringLiteral("A"), QStringLiteral("B"), QString::number(index + 1));
        if (++finished == 2)
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    };
    std::thread first(ask, 0);
    std::thread second(ask, 1);
    loop.exec();
    first.join();
    second.join();
    EXPECT_EQ(answers[0], 1);
    EXPECT_EQ(answers[1], 2);
    EXPECT_EQ(shown, 2);
}
