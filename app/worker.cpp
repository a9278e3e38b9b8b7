/*
 * Supplies the frames that printer requests run in, along with the worker's settings and locked
 * snapshots. A query passes from RunQueryRequest() to RunRequest(), which opens the port and runs
 * the steps; RunQuery() then reports the outcome text and hands over the reply, and the finished
 * signal comes last. Everything in a frame runs synchronously, so the lambdas may capture locals
 * by reference.
 */
#include "app/worker.h"

#include "app/nzsyncmessageboxutils.h"

#include <mutex>

#include <chrono>

// Reads waits, so waits must stay declared before assembler in the class.
Worker::Worker(QObject *parent) : QObject(parent), assembler(waits.reportIdleMs) {}

// The port is closed by doClosePort or by the controller at shut-down, never here.
Worker::~Worker() = default;

void Worker::setWaits(const WorkerWaits &newWaits)
{
    waits = newWaits;
    // The assembler shares rxMutex with the receive path; waits itself is written without a lock.
    std::unique_lock<std::mutex> lock(rxMutex);
    assembler.setIdleMs(newWaits.reportIdleMs);
}

void Worker::setSyncMessageBox(NZSyncMessageBoxUtils *box)
{
    syncMessageBox.store(box);
}

WorkerPrinterStatus Worker::printerStatusSnapshot()
{
    std::unique_lock<std::mutex> lock(statusMutex);
    return status;
}

int Worker::heldReplyBytes()
{
    std::unique_lock<std::mutex> lock(rxMutex);
    return rxBuffer.size();
}

void Worker::RunRequest(const NZIOPortConfiguration &port, const std::function<bool()> &steps,
                        const std::function<void(bool)> &finished)
{
    // When opening fails, steps never runs and finished receives false.
    const bool ok = doOpenPortIfNotOpened(port) && steps();
    if (finished)
        finished(ok);
}

void Worker::RunQueryRequest(const NZIOPortConfiguration &port, const QString *formName,
                             const std::function<bool()> &queries, void (Worker::*finished)())
{
    RunRequest(
        port,
        [&] {
            // A null formName means the query concerns no particular form. A refused name ends the
            // request before anything is sent for it.
            if (formName && !formNameSendable(*formName))
                return false;
            emit onMessage(tr("Querying..."));
            return queries();
        },
        [&](bool) { (this->*finished)(); });
}

bool Worker::Outcome(bool ok, const QString &success, const QString &failure)
{
    emit onMessage(ok ? success : failure);
    return ok;
}

bool Worker::SendOutcome(bool sent)
{
    return Outcome(sent, tr("Send To Printer Success"), tr("Send To Printer Failed"));
}

bool Worker::RunSend(const std::function<bool()> &write)
{
    emit onMessage(tr("Sending..."));
    return SendOutcome(write());
}

// The success text is emitted before succeeded gets the reply; on failure succeeded is not called.
bool Worker::RunQuery(const std::function<bool(QString &)> &query, const QString &success, const QString &failure,
                      const std::function<void(const QString &)> &succeeded)
{
    QString reply;
    const bool ok = query(reply);
    // The reason of a failure is known only once the query has run.
    Outcome(ok, success, ok ? QString() : queryFailed(failure));
    if (ok)
        succeeded(reply);
    return ok;
}

bool Worker::RunQuery(const std::function<QString()> &query, const QString &success, const QString &failure,
                      const std::function<void(const QString &)> &succeeded)
{
    // Adapts a query that returns its text: an empty reply counts as failure.
    const auto replied = [&query](QString &reply) {
        reply = query();
        return !reply.isEmpty();
    };
    return RunQuery(replied, success, failure, succeeded);
}

qint64 Worker::monotonicMs()
{
    // The steady clock is unaffected by system time changes; only differences between two readings
    // mean anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
