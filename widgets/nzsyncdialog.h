#ifndef NZSYNCDIALOG_H
#define NZSYNCDIALOG_H

#include "widgets/nzmessagebox.h"

#include <QMutex>
#include <QRect>
#include <QWaitCondition>

// A message box that another thread can ask: ask() shows the message modally on the dialog's
// (GUI) thread and returns the number of the button that answered once the user has answered.
// The dialog must live on the GUI thread.
class NZSyncDialog : public NZMessageBox
{
    Q_OBJECT
public:
    // The answer when the question could not be shown, or was closed without a button.
    static constexpr int NoAnswer = -1;

    explicit NZSyncDialog(QWidget *parent = nullptr);

    // Blocks the calling thread until the user has clicked button 1 or 2 (or closed the box).
    // Called on the dialog's own thread it would wait for itself for ever: it refuses there and
    // returns NoAnswer without showing anything. Askers from several threads take turns.
    int ask(const QString &btn1Text, const QString &btn2Text, const QString &infoText);

    // Where the dialog shows itself: over the middle of its parent at half its size, or without
    // a parent half the size of the largest dialog (at least 800 by 600, at most the screen),
    // centred on the screen.
    static QRect placement(const QRect &parentGlobalRect, bool hasParent, const QSize &largestDialog,
                           const QSize &screenSize);

signals:
    void showMessage(const QString &btn1Text, const QString &btn2Text, const QString &infoText);

private slots:
    void onShowMessage(const QString &btn1Text, const QString &btn2Text, const QString &infoText);

private:
    QMutex mutex;
    QWaitCondition waitCondition;
    // Keeps a second asker out until the first has read its answer.
    QMutex askMutex;
    // Guarded by mutex: the question asked has been answered (guards against spurious wake-ups).
    bool answered = false;
};

#endif // NZSYNCDIALOG_H
