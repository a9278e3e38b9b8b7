// The question the work thread asks the user in the middle of a request. The object lives on
// the GUI thread; the work thread blocks in showSyncInformation until the GUI thread has shown
// the question and stored the answer.
#ifndef NZSYNCMESSAGEBOXUTILS_H
#define NZSYNCMESSAGEBOXUTILS_H

#include <mutex>
#include <QObject>
#include <QString>
#include <condition_variable>

class QWidget;

class NZSyncMessageBoxUtils : public QObject
{
    Q_OBJECT
public:
    explicit NZSyncMessageBoxUtils(QObject *parent = nullptr);
    ~NZSyncMessageBoxUtils() override;

    // Answers a question that is waiting, and every later one, with button 0 at once: at
    // shut-down nobody is left to answer, and the work thread must not wait for ever.
    void cancelAll();

signals:
    void showMessage(QWidget *parent, const QString &title, const QString &text, const QString &button0Text,
                     const QString &button1Text = QString(), const QString &button2Text = QString(),
                     int defaultButtonNumber = 0, int escapeButtonNumber = -1);

private slots:
    void onShowMessage(QWidget *parent, const QString &title, const QString &text, const QString &button0Text,
                       const QString &button1Text = QString(), const QString &button2Text = QString(),
                       int defaultButtonNumber = 0, int escapeButtonNumber = -1);

private:
    friend int showSyncInformation(NZSyncMessageBoxUtils *box, const QString &title, const QString &text,
                                   const QString &button0Text, const QString &button1Text);

    std::mutex mutex;
    std::condition_variable answered;
    int clickedButton = -1;
    // Guarded by mutex: a question has been asked and not yet answered.
    bool questionPending = false;
    bool cancelled = false;
};

// Asks a two-button question from a thread other than the box's own and returns the number of
// the button clicked (0 or 1; Escape and closing the box give 0), or -1 when the box went away
// without an answer. Without a box, on the
// box's own thread (where it would deadlock) or after cancelAll() it returns 0 without asking.
int showSyncInformation(NZSyncMessageBoxUtils *box, const QString &title, const QString &text,
                        const QString &button0Text, const QString &button1Text);

#endif
