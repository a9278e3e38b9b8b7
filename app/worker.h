// Runs every printer job of the program on the work thread, one at a time, and reports progress
// texts and results through its signals. Created by WorkController and moved to its thread.
#ifndef WORKER_H
#define WORKER_H

#include "app/statusreportassembler.h"
#include "app/workthreadconstants.h"
#include "app/workthreadtypes.h"

#include <QByteArray>
#include <mutex>
#include <QObject>
#include <QString>
#include <condition_variable>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

class NZIOProtoPackage;
class NZSyncMessageBoxUtils;

// What the printer's status reports told since the port was opened.
struct WorkerPrinterStatus {
    uint8_t printableWidthMM = 0;
    uint8_t printableHeightMM = 0;
    uint8_t dotsPerMM = 0;
    bool printableAreaReceived = false;
    uint8_t headDegree = 0;
    uint16_t printerStatus = 0;
    uint16_t protocolVersion = 0;
    int64_t lastStatusMs = 0;
    uint8_t printPositionAdjustment = 0;
    uint8_t tearPaperPositionAdjustment = 0;
    int64_t lastAdjustmentMs = 0;
    uint32_t kind3Value = 0;
};

class Worker : public QObject
{
    Q_OBJECT
public:
    explicit Worker(QObject *parent = nullptr);
    ~Worker() override;

    // Test seam: shorter waits. Call before the first request.
    void setWaits(const WorkerWaits &waits);
    const WorkerWaits &currentWaits() const { return waits; }
    // The box that asks the label-size question; without one the question is answered "Cancel".
    void setSyncMessageBox(NZSyncMessageBoxUtils *box);
    // Shut-down, on the controller's thread: closes an open port as doClosePort does, and keeps
    // any request still running from opening another one.
    void closePortForShutdown();

    // Copies of what the receive path collected (for the status bar and tests).
    WorkerPrinterStatus printerStatusSnapshot();
    bool isPortOpen() const { return handle.load() != nullptr; }
    // Reply bytes received and not yet read by a query.
    int heldReplyBytes();

    // Writes text in the printer codec; true when every byte was written.
    bool WriteString(const QString &text, int timeoutMs);
    // The reply reader: -1 when no port is open, else the number of bytes stored (the terminator
    // included when it came).
    int ReadUntilByte(unsigned char *buf, unsigned int maxLen, unsigned int timeoutMs, unsigned char terminator);
    QString printerBytesToString(const QByteArray &bytes) const;
    bool CheckConnection(int timeoutMs);
    QString QueryActiveFormName();
    QString QueryMemoryInformation();
    QString QueryListInformation(const QString &command);
    QString QueryFormContent(const QString &formName);
    bool QueryVariablesAndCounters(QString &out);
    QString QueryTimeInformation();
    QByteArray StoreFormToByteArray(const QString &name, const QString &body) const;
    bool StoreForm(const QString &name, const QString &body, int &code, QString &message);

signals:
    void onMessage(const QString &msg);
    void onPortOpened();
    void onPortClosed();
    void onPortNeedClose();
    void onStatusAutoReplied(const AutoReplyModePrinterStatus &status);
    void onPagePrinted(uint32_t nTicketNo);
    void onQueryActiveFormSucceed(const QString &activeForm);
    void onQueryActiveFormFinished();
    void onQueryVariablesSucceed(const QString &variables);
    void onQueryVariablesFinished();
    void onQueryFormInformationSucceed(const QString &formInformation);
    void onQueryFormInformationFinished();
    void onQueryFormContentSucceed(const QString &formName, const QString &formContent);
    void onQueryFormContentFinished();
    void onQueryMemoryInformationSucceed(const QString &memoryInformation);
    void onQueryMemoryInformationFinished();
    void onMultiQuery_MemoryInformation_FormInformation_Finished();
    void onQueryFormVariablesFinished();
    void onQueryTimeInformationSucceed(const QString &timeInformation);
    void onQueryTimeInformationFinished();
    void onStoreFormFinished(bool result);
    void onStoreMultiFormsSucceed();
    void onStoreMultiFormsFinished();
    void onQueryPrintRecordFinished(bool result, const QString &recordString);
    void onClearPrintRecordFinished(bool result);
    void onUpdatePrinterFirmwareFinished(bool result);

public slots:
    bool doOpenPortIfNotOpened(const NZIOPortConfiguration &port);
    void doClosePort();
    bool doCheckBeforeWrite(const CheckBeforeWrite &checkBeforeWrite);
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

private:
    friend void worker_port_closed_event(void *user);
    friend void worker_bytes_readed_event(const unsigned char *data, unsigned length, void *user);
    friend void worker_bytes_writed_event(const unsigned char *data, unsigned length, void *user);

    static qint64 monotonicMs();

    enum PortState { PortClosed = 0, PortClosing = 1, PortOpen = 2, PortOpening = 3 };

    bool OpenPort(const sNZIOPortConfiguration &port);
    bool OpenPortAndExplain(const sNZIOPortConfiguration &port, QString *reason);
    // Opens the port of kind port.nPortType; null when the kind yields none. `reason` receives a
    // text when a configured path was refused before the library was asked.
    void *OpenPortOfKind(const sNZIOPortConfiguration &port, QString &reason);
    bool WaitForStatus(bool (*arrived)(const WorkerPrinterStatus &), int waitMs);
    void FailOpening(const QString &reason);
    // The reason for a write the port's device refused: the device and the system's text.
    static QString WriteFailure(const sNZIOPortConfiguration &port, int error);
    void CloseHandle();
    void onBytesReaded(const unsigned char *data, unsigned length);
    void onPortLost();
    void handleReport(const PrinterStatusReportBytes &report);
    // Every byte written or nothing: partial writes continue until the time-out.
    bool WriteAll(const QByteArray &bytes, int timeoutMs);
    void clearReplyBuffer();
    // Whether got bytes read at offset hold a whole reply: its terminator came. A reply that filled
    // the room it was given without it, or lost bytes past the receive cap, is a failure whose
    // reason replyFault then gives.
    bool ReplyWhole(const std::vector<unsigned char> &buffer, size_t offset, int got, unsigned maxLen,
                    unsigned char terminator);
    void noteReplyTooLong(size_t bytes);
    // The failure text of a query, followed by the reason when one is known.
    QString queryFailed(const QString &failureText) const;
    // The frame of every request: the port is opened first when it is not open, `steps` run only
    // on an open port, and `finished` (when given) is told their result whatever happened, so that
    // a caller waiting for the request's end is never left waiting.
    void RunRequest(const NZIOPortConfiguration &port, const std::function<bool()> &steps,
                    const std::function<void(bool)> &finished = nullptr);
    // A query request in that frame: the form name checked when one is given, "Querying...", then
    // `queries`; `finished` is sent whatever happened.
    void RunQueryRequest(const NZIOPortConfiguration &port, const QString *formName,
                         const std::function<bool()> &queries, void (Worker::*finished)());
    // Tells the outcome of a step by its result, and returns the result.
    bool Outcome(bool ok, const QString &success, const QString &failure);
    // "Sending...", then whether `write` sent every byte.
    bool RunSend(const std::function<bool()> &write);
    bool SendOutcome(bool sent);
    // Runs `query`, which fills in the reply, and tells its outcome: the success text and then the
    // reply to `succeeded`, or the failure text with the reason when one is known.
    bool RunQuery(const std::function<bool(QString &)> &query, const QString &success, const QString &failure,
                  const std::function<void(const QString &)> &succeeded);
    // The same for a query whose reply is empty when it failed.
    bool RunQuery(const std::function<QString()> &query, const QString &success, const QString &failure,
                  const std::function<void(const QString &)> &succeeded);
    bool RunMemoryQuery();
    bool RunFormInformationQuery();
    bool QueryPrintRecord(QString &out);
    // The export text of a print record, with the prompts of the forms the printer still holds.
    QString ExportPrintRecord(const QString &record);
    bool ClearPrintRecord();
    // The prompts of a stored form's variables and counters, in form order (empty when its text
    // cannot be read).
    QStringList PromptsOfStoredForm(const QString &formName);
    bool Update(NZIOProtoPackage *package, unsigned char sendType, unsigned char recvType, const QString &path);
    bool Download(NZIOProtoPackage *package, unsigned char sendType, unsigned short command, unsigned int startAddress,
                  unsigned int size, unsigned char *data, unsigned char recvType, unsigned int timeoutMs,
                  const QString &name);
    // Runs exchange on a packet holder bound to the open port's transport, with the receive path
    // leaving the library's ring to it. False when no open transport is there.
    bool RunPacketExchange(const std::function<bool(NZIOProtoPackage &)> &exchange);
    // False, with a message, for a name that must not reach a form command.
    bool formNameSendable(const QString &name);
    QString QueryLine(const QString &command, unsigned bufferBytes);

    // The open port's handle. Set and cleared under handleMutex; read by the receive callback on
    // the reader thread and, at shut-down, exchanged on the GUI thread.
    std::atomic<void *> handle{nullptr};
    std::mutex handleMutex;
    bool shuttingDown = false;
    WorkerWaits waits;
    std::atomic<int> portState{PortClosed};
    std::atomic<bool> lastOpenResult{false};
    // Set by the transport's closer: reads end at once instead of running out their time-outs.
    std::atomic<bool> portLost{false};

    std::mutex statusMutex;
    WorkerPrinterStatus status;

    // Guards rxBuffer and the report assembly, which decides what goes into rxBuffer.
    std::mutex rxMutex;
    std::condition_variable rxArrived;
    // Set while the reply reader waits on rxArrived: the receive path wakes it only then.
    bool replyReaderWaiting = false;
    QByteArray rxBuffer;
    // Set when reply bytes were dropped at the receive cap since the last query began.
    bool rxDropped = false;
    StatusReportAssembler assembler;
    std::atomic<bool> drainSdkRing{true};

    // Why the last query failed, when it is more than a missing reply (work thread only).
    QString replyFault;

    QString codecName = QStringLiteral("GBK");
    std::atomic<NZSyncMessageBoxUtils *> syncMessageBox{nullptr};
};

#endif
