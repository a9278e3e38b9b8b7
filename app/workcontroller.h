// Owns the printer work thread and its Worker. Its request signals are the only way the user
// interface asks for printer work: each is queued to the Worker slot of the same name, and the
// work thread runs them one at a time in the order they were emitted.
#ifndef WORKCONTROLLER_H
#define WORKCONTROLLER_H

#include "app/worker.h"
#include "app/workthreadtypes.h"

#include <QObject>
#include <QThread>

#include <mutex>

class NZSyncMessageBoxUtils;

class WorkController : public QObject
{
    Q_OBJECT
public:
    // Starts the work thread. The value types must be registered first (WorkThread_RegisterMetaTypes).
    explicit WorkController(QObject *parent = nullptr);
    // Closes an open port, answers a waiting label-size question with "Cancel", then waits for the
    // running request to return; queued requests are dropped.
    ~WorkController() override;

    // The box the worker asks the label-size question through (created after the controller).
    void setSyncMessageBox(NZSyncMessageBoxUtils *box);

    Worker *worker = nullptr;

signals:
    void doClosePort();
    void doWriteString(const NZIOPortConfiguration &port, const QString &str);
    void doWriteString(const NZIOPortConfiguration &port, const QString &str, const CheckBeforeWrite &checkBeforeWrite);
    void doWriteBytes(const NZIOPortConfiguration &port, const QByteArray &bytes);
    void doCheckConnection(const NZIOPortConfiguration &port, int timeout);
    void doQueryActiveForm(const NZIOPortConfiguration &port);
    void doQueryVariables(const NZIOPortConfiguration &port);
    void doPrintForm(const NZIOPortConfiguration &port, const QString &cmd, int timeout);
    void doQueryFormInformation(const NZIOPortConfiguration &port);
    void doStoreForm(const NZIOPortConfiguration &port, const QString &storeName, const QString &formContent,
                     const CheckBeforeWrite &checkBeforeWrite);
    void doQueryFormContent(const NZIOPortConfiguration &port, const QString &formName);
    void doQueryMemoryInformation(const NZIOPortConfiguration &port);
    void doMultiQuery_MemoryInformation_FormInformation(const NZIOPortConfiguration &port);
    void doQueryFormVariables(const NZIOPortConfiguration &port, const QString &formName);
    void doQueryTimeInformation(const NZIOPortConfiguration &port);
    void doStoreMultiForms(const NZIOPortConfiguration &port, const QMap<QString, QString> &forms,
                           const QMap<QString, CheckBeforeWrite> &checks);
    void doQueryPrintRecord(const NZIOPortConfiguration &port);
    void doClearPrintRecord(const NZIOPortConfiguration &port);
    void doUpdatePrinterFirmware(const NZIOPortConfiguration &port, const QString &firmware);

private slots:
    void onPortOpened();
    void onPortClosed();

private:
    QThread workThread;
    std::mutex finishedMutex;
    NZSyncMessageBoxUtils *syncMessageBox = nullptr;
    int openCount = 0;
};

#endif
