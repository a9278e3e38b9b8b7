#ifndef USERINTERACTION_H
#define USERINTERACTION_H

// Every file dialog and message box of the program goes through the one object returned by
// UserInteraction::instance(), so that tests can answer them without a modal loop. The program
// ships the Qt dialogs (this base class); a test installs a subclass with setInstance() and
// restores the default with setInstance(nullptr).

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

class UserInteraction
{
public:
    virtual ~UserInteraction();

    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    virtual QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter);
    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

    // A modal message box with standard buttons; returns the button clicked (NoButton or the
    // escape button when it was closed otherwise).
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // A modal question with buttons of the given texts, left to right; returns the index of the
    // button clicked, or -1 when the box was closed without one. With an escape index, Escape and
    // closing the box answer with that button.
    virtual int ask(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                    const QStringList &buttonTexts, int defaultIndex, int escapeIndex = -1);

    // Asked before a save replaces a file that the file dialog did not ask about (another
    // extension than the one chosen): "<path> already exists. Do you want to replace it?" through
    // message(), Yes or No (the default). True for Yes.
    bool confirmReplacing(QWidget *parent, const QString &path);
    // The save dialog for a file of one extension (".txt"): a name chosen without it gets it, and
    // a file of that name, which the dialog did not ask about, is asked about with
    // confirmReplacing(). Empty when the dialog was cancelled or the file is not to be replaced.
    QString getSaveFileNameWithSuffix(QWidget *parent, const QString &caption, const QString &filter,
                                      const QString &suffix);

    static UserInteraction *instance();
    // Not owned; nullptr restores the Qt dialogs. GUI thread only.
    static void setInstance(UserInteraction *replacement);
};

#endif
