/*
 * Lets a worker thread put a question to the user and wait for the answer. ask() resets the shared
 * state under mutex, emits showMessage and sleeps on the wait condition; the queued signal runs
 * onShowMessage() on the dialog's thread, which places and fills the box, runs it modally and
 * wakes the asker.
 */
#include "widgets/nzsyncdialog.h"

#include "widgets/nzmultilinelabel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>

NZSyncDialog::NZSyncDialog(QWidget *parent) : NZMessageBox(parent)
{
    setButtonText(0, QString());
    connect(this, &NZSyncDialog::showMessage, this, &NZSyncDialog::onShowMessage, Qt::QueuedConnection);
}

QRect NZSyncDialog::placement(const QRect &parentGlobalRect, bool hasParent, const QSize &largestDialog,
                              const QSize &screenSize)
{
    if (hasParent) {
        // A parent of 400 by 300 at (100, 50) gives a 200 by 150 box at (200, 125).
        const int pw = parentGlobalRect.width();
        const int ph = parentGlobalRect.height();
        return QRect(parentGlobalRect.x() + pw / 4, parentGlobalRect.y() + ph / 4, pw / 2, ph / 2);
    }
    // With no dialog above 800 by 600 on a 1920 by 1080 screen, the box is 400 by 300 at (760,
    // 390).
    const int w = std::min(std::max(800, largestDialog.width()), screenSize.width()) / 2;
    const int h = std::min(std::max(600, largestDialog.height()), screenSize.height()) / 2;
    return QRect((screenSize.width() - w) / 2, (screenSize.height() - h) / 2, w, h);
}

int NZSyncDialog::ask(const QString &btn1Text, const QString &btn2Text, const QString &infoText)
{
    if (QThread::currentThread() == thread())
        return NoAnswer;
    QMutexLocker turn(&askMutex);
    QMutexLocker lock(&mutex);
    answered = false;
    setClickedIndex(NoAnswer);
    emit showMessage(btn1Text, btn2Text, infoText);
    while (!answered)
        waitCondition.wait(&mutex);
    return clickedIndex();
}

void NZSyncDialog::onShowMessage(const QString &btn1Text, const QString &btn2Text, const QString &infoText)
{
    const QWidget *parent = parentWidget();
    QSize largest(800, 600);
    for (QWidget *widget : QApplication::allWidgets()) {
        if (qobject_cast<QDialog *>(widget))
            largest = largest.expandedTo(widget->size());
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(800, 600);
    const QRect parentRect = parent ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()) : QRect();
    setGeometry(placement(parentRect, parent != nullptr, largest, screenSize));

    setButtonText(1, btn1Text);
    setButtonText(2, btn2Text);
    infoLabel()->setText(infoText.trimmed());

    // The asker holds mutex from its reset until wait() releases it, so this lock cannot be taken,
    // nor the wake-up sent, before the asker is waiting.
    QMutexLocker lock(&mutex);
    exec();
    answered = true;
    waitCondition.wakeAll();
}
