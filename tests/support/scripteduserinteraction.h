#ifndef SCRIPTEDUSERINTERACTION_H
#define SCRIPTEDUSERINTERACTION_H

// A stand-in for the program's file dialogs and message boxes: file dialogs answer with the
// paths queued in advance (an empty path, as if cancelled, once the queue is empty), message
// boxes and questions are recorded and answered at once (message boxes from a queue of answers,
// then with one answer for all) (a question may first run whileAsking,
// to act while the asker waits). Installed for its lifetime.

#include "app/userinteraction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ScriptedUserInteraction : public UserInteraction
{
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;      // of a message box
        QStringList buttonTexts;                   // of a question
        QMessageBox::StandardButton defaultButton; // of a message box
        int defaultIndex;                          // of a question
        int escapeIndex;                           // of a question
    };
    struct FileAsk {
        QString caption;
        QString dir;
        QString filter;
    };

    ScriptedUserInteraction() { UserInteraction::setInstance(this); }
    ~ScriptedUserInteraction() override { UserInteraction::setInstance(nullptr); }

    QStringList openPaths; // answers of getOpenFileName, first first
    QStringList savePaths; // answers of getSaveFileName, first first
    // Answers of message boxes, first first; once empty, messageAnswer answers every box.
    QList<QMessageBox::StandardButton> messageAnswers;
    QMessageBox::StandardButton messageAnswer = QMessageBox::Ok;
    int askAnswer = -1;
    std::function<void()> whileAsking;

    QList<Shown> messages;   // every message box and question, in order
    QList<FileAsk> fileAsks; // every file dialog, in order

    // "title|text" of every message box and question, in order.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Shown &shown : messages)
            texts << shown.title + QLatin1Char('|') + shown.text;
        return texts;
    }

    QString getOpenFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        fileAsks.append({caption, dir, filter});
        return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
    }
    QStringList getOpenFileNames(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        fileAsks.append({caption, dir, filter});
        QStringList all = openPaths;
        openPaths.clear();
        return all;
    }
    QString getSaveFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        fileAsks.append({caption, dir, filter});
        return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
    }
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        messages.append({icon, title, text, buttons, {}, defaultButton, -1, -1});
        return messageAnswers.isEmpty() ? messageAnswer : messageAnswers.takeFirst();
    }
    int ask(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
            const QStringList &buttonTexts, int defaultIndex, int escapeIndex) override
    {
        messages.append({icon, title, text, {}, buttonTexts, QMessageBox::NoButton, defaultIndex, escapeIndex});
        if (whileAsking)
            whileAsking();
        return askAnswer;
    }
};

#endif
