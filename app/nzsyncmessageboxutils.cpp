#include "app/nzsyncmessageboxutils.h"

#include "app/userinteraction.h"

#include <mutex>
#include <QStringList>
#include <QThread>

NZSyncMessageBoxUtils::NZSyncMessageBoxUtils(QObject *parent) : QObject(parent)
{
    connect(this, &NZSyncMessageBoxUtils::showMessage, this, &NZSyncMessageBoxUtils::onShowMessage);
}

NZSyncMessageBoxUtils::~NZSyncMessageBoxUtils()
{
    cancelAll();
}

void NZSyncMessageBoxUtils::cancelAll()
{
    std::unique_lock<std::mutex> lock(mutex);
    cancelled = true;
    if (questionPending) {
        clickedButton = 0;
        questionPending = false;
        answered.notify_all();
    }
}

void NZSyncMessageBoxUtils::onShowMessage(QWidget *parent, const QString &title, const QString &text,
                                          const QString &button0Text, const QString &button1Text,
                                          const QString &button2Text, int defaultButtonNumber, int escapeButtonNumber)
{
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Answered already (cancelled at shut-down): nothing to show.
        if (!questionPending)
            return;
    }
    // Buttons with an empty text are not shown; the answer is the number of the button clicked
    // among all three.
    const QString texts[] = {button0Text, button1Text, button2Text};
    QStringList shown;
    QList<int> numbers;
    int defaultIndex = -1;
    int escapeIndex = -1;
    for (int i = 0; i < 3; ++i) {
        if (texts[i].isEmpty())
            continue;
        if (i == defaultButtonNumber)
            defaultIndex = shown.size();
        if (i == escapeButtonNumber)
            escapeIndex = shown.size();
        shown << texts[i];
        numbers << i;
    }
    // The mutex is not held while the box runs its own event loop; the worker cannot miss the
    // answer, because it holds the mutex from before asking until it waits.
    int index =
        UserInteraction::instance()->ask(parent, QMessageBox::NoIcon, title, text, shown, defaultIndex, escapeIndex);
    std::unique_lock<std::mutex> lock(mutex);
    if (!questionPending)
        return;
    clickedButton = index >= 0 && index < numbers.size() ? numbers.at(index) : -1;
    questionPending = false;
    answered.notify_all();
}

int showSyncInformation(NZSyncMessageBoxUtils *box, const QString &title, const QString &text,
                        const QString &button0Text, const QString &button1Text)
{
    if (!box || box->thread() == QThread::currentThread())
        return 0;
    std::unique_lock<std::mutex> lock(box->mutex);
    if (box->cancelled)
        return 0;
    box->questionPending = true;
    box->clickedButton = -1;
    // Escape and closing the box answer with button 0, the answer that changes nothing.
    emit box->showMessage(nullptr, title, text, button0Text, button1Text, QString(), 0, 0);
    while (box->questionPending)
        box->answered.wait(lock);
    return box->clickedButton;
}
