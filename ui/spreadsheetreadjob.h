#ifndef SPREADSHEETREADJOB_H
#define SPREADSHEETREADJOB_H

#include "app/xlsutils.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

// One spreadsheet read by xlsutils_readauto on a thread of its own, so that the window that
// waits for it keeps drawing and answering. `finished` comes on the thread that made the job;
// from then on takeTable() and error() give the result. Deleting the job cancels the read and waits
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
    // From the reading thread, when it is done; only the job itself listens.
    void readEnded();

private:
    void onReadEnded();

    XlsUtilsReadControl control;
    QList<QStringList> table;
    QString readError;
    std::atomic<bool> readDone{false};
    bool done = false;
    std::thread thread;
};

#endif
