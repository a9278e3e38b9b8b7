/*
 * Wires the request signals to a Worker living on its own thread, and takes both down in a fixed
 * order. Requests travel as queued calls to the worker, while its port signals come back queued to
 * this object's thread. Construction connects everything before the thread starts; destruction
 * first unblocks the running request, then waits for the thread, then deletes the worker.
 */
#include "app/workcontroller.h"

#include "app/nzsyncmessageboxutils.h"

namespace {

// Naming the argument types at the call selects one overload of signal and slot, which
// doWriteString needs because it exists with and without a check.
template <typename... Args>
using RequestSignal = void (WorkController::*)(Args...);
template <typename... Args>
using RequestSlot = void (Worker::*)(Args...);

// Connects a request signal to the worker slot of the same signature.
template <typename... Args>
void ConnectRequest(WorkController *controller, RequestSignal<Args...> signal, Worker *worker,
                    RequestSlot<Args...> slot)
{
    // The connection type is chosen when the signal is emitted: the worker lives on another
    // thread, so the arguments are copied into an event, which is why their types must be
    // registered.
    QObject::connect(controller, signal, worker, slot);
}

using Port = const NZIOPortConfiguration &;
using Text = const QString &;
using Check = const CheckBeforeWrite &;

} // namespace

WorkController::WorkController(QObject *parent) : QObject(parent)
{
    // Deleted by the destructor once the thread has finished, so no request can still be using it.
    worker = new Worker;
    // Works only because the worker was created without a parent; Qt does not move an object that
    // has one.
    worker->moveToThread(&workThread);
    // The last thing the work thread does; the destructor takes the same lock after waiting, which
    // makes the ordering visible to the thread checker as well as to Qt.
    connect(
        &workThread, &QThread::finished, &workThread, [this] { std::lock_guard<std::mutex> lock(finishedMutex); },
        Qt::DirectConnection);
    // Both counting slots run on the controller's thread, so openCount needs no lock.
    connect(worker, &Worker::onPortOpened, this, &WorkController::onPortOpened);
    connect(worker, &Worker::onPortClosed, this, &WorkController::onPortClosed);
    // Sender and receiver are the same object, yet an emission from another thread is still
    // queued, so the close then runs on the work thread.
    connect(worker, &Worker::onPortNeedClose, worker, &Worker::doClosePort);
    connect(this, &WorkController::doClosePort, worker, &Worker::doClosePort);
    ConnectRequest<Port, Text>(this, &WorkController::doWriteString, worker, &Worker::doWriteString);
    ConnectRequest<Port, Text, Check>(this, &WorkController::doWriteString, worker, &Worker::doWriteString);
    ConnectRequest<Port, const QByteArray &>(this, &WorkController::doWriteBytes, worker, &Worker::doWriteBytes);
    ConnectRequest<Port, int>(this, &WorkController::doCheckConnection, worker, &Worker::doCheckConnection);
    ConnectRequest<Port>(this, &WorkController::doQueryActiveForm, worker, &Worker::doQueryActiveForm);
    ConnectRequest<Port>(this, &WorkController::doQueryVariables, worker, &Worker::doQueryVariables);
    ConnectRequest<Port, Text, int>(this, &WorkController::doPrintForm, worker, &Worker::doPrintForm);
    ConnectRequest<Port>(this, &WorkController::doQueryFormInformation, worker, &Worker::doQueryFormInformation);
    ConnectRequest<Port, Text, Text, Check>(this, &WorkController::doStoreForm, worker, &Worker::doStoreForm);
    ConnectRequest<Port, Text>(this, &WorkController::doQueryFormContent, worker, &Worker::doQueryFormContent);
    ConnectRequest<Port>(this, &WorkController::doQueryMemoryInformation, worker, &Worker::doQueryMemoryInformation);
    ConnectRequest<Port>(this, &WorkController::doMultiQuery_MemoryInformation_FormInformation, worker,
                         &Worker::doMultiQuery_MemoryInformation_FormInformation);
    ConnectRequest<Port, Text>(this, &WorkController::doQueryFormVariables, worker, &Worker::doQueryFormVariables);
    ConnectRequest<Port>(this, &WorkController::doQueryTimeInformation, worker, &Worker::doQueryTimeInformation);
    ConnectRequest<Port, const QMap<QString, QString> &, const QMap<QString, CheckBeforeWrite> &>(
        this, &WorkController::doStoreMultiForms, worker, &Worker::doStoreMultiForms);
    ConnectRequest<Port>(this, &WorkController::doQueryPrintRecord, worker, &Worker::doQueryPrintRecord);
    ConnectRequest<Port>(this, &WorkController::doClearPrintRecord, worker, &Worker::doClearPrintRecord);
    ConnectRequest<Port, Text>(this, &WorkController::doUpdatePrinterFirmware, worker,
                               &Worker::doUpdatePrinterFirmware);
    // Started last, once every connection is in place.
    workThread.start(QThread::InheritPriority);
}

WorkController::~WorkController()
{
    // Called directly: a queued close would sit behind the very request that has to be
    // interrupted.
    worker->closePortForShutdown();
    // Nobody is left to answer a label-size question: a request waiting on one must return.
    if (syncMessageBox)
        syncMessageBox->cancelAll();
    // quit() takes effect only after the running slot returns, and wait() has no time limit, so
    // the two steps above must come first to release a blocked request.
    workThread.quit();
    workThread.wait();
    {
        std::lock_guard<std::mutex> lock(finishedMutex);
    }
    delete worker;
}

// The controller keeps its own pointer for the destructor, which calls cancelAll() on it, so the
// box must outlive the controller or be reset to null beforehand.
void WorkController::setSyncMessageBox(NZSyncMessageBoxUtils *box)
{
    syncMessageBox = box;
    worker->setSyncMessageBox(box);
}

void WorkController::onPortOpened()
{
    ++openCount;
}

void WorkController::onPortClosed()
{
    --openCount;
}
