#ifndef SCRIPTEDUSERINTERACTION_H
#define SCRIPTEDUSERINTERACTION_H

// A stand-in for the program's file dialogs and message boxes: file dialogs answer with the
// paths queued in advance (an empty path, as if cancelled, once the queue is empty), message
// boxes and questions are recorded and answered at once. Installed for its lifetime.

#include "app/userinteraction.h"

#include <QList>
#include <QString>
#include <QStringList>

class ScriptedUserInteraction : public UserInteraction
{
public:
    struct Shown
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
    struct FileAsk
    {
        QString caption;
        QString dir;
        QString filter;
    };

    ScriptedUserInteraction() { UserInteraction::setInstance(this); }
    ~ScriptedUserInteraction() override { UserInteraction::setInstance(nullptr); }

    QStringList openPaths;          // answers of getOpenFileName, first first
    QStringList savePaths;          // answers of getSaveFileName, first first
    QMessageBox::StandardButton messageAnswer = QMessageBox::Ok;
    int askAnswer = -1;

    QList<Shown> messages;          // every message box and question, in order
    QList<FileAsk> fileAsks;        // every file dialog, in order

    QString getOpenFileName(QWidget *, const QString &caption, const QString &dir, const QString &filter) override
    {
        fileAsks.append({caption, dir, filter});
        return openPaths.isEmpty() ? QString() : openPaths.takeFirst();
    }
    QStringList getOpenFileNames(QWidget *, const QString &caption, const QString &dir,
                                 const QString &filter) override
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
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon icon, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton) override
    {
        messages.append({icon, title, text});
        return messageAnswer;
    }
    int ask(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text, const QStringList &,
            int) override
    {
        messages.append({icon, title, text});
        return askAnswer;
    }
};

#endif
