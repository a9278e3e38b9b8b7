#ifndef SPREADSHEETREADJOB_H
#define SPREADSHEETREADJOB_H

#include "app/xlsutils.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

// One spreadsheet read by xlsutils_readauto on a thread of its own, so that the window that
// waits for it keeps drawing and answering. `finished` comes on the thread that made the job;
// from then on table() and error() hold the result. Deleting the job cancels the read and waits
// for the thread, which stops within a row.
class SpreadsheetReadJob : public QObject
{
    Q_OBJECT

public:
    SpreadsheetReadJob(const QString &path, QObject *parent = nullptr);
    ~SpreadsheetReadJob() override;

    // How far the read got, in thousandths.
    int permille() const { return control.permille.load(std::memory_order_relaxed); }
    bool isFinished() const { return done; }
    // The table, handed over once (the job keeps no copy).
    QList<QStringList> takeTable() { return std::move(table); }
    QString error() const { return readError; }

signals:
    void finished();

private:
    XlsUtilsReadControl control;
    QList<QStringList> table;
    QString readError;
    bool done = false;
    std::unique_ptr<QThread> thread;
};

#endif
