// Opening and closing the printer port, and the receive path that separates the printer's status
// reports from reply bytes.
#include "app/worker.h"

#include "printerlibs/nzthreadio.h"
#include "printerlibs/printerlibs_basic.h"

#include <QDateTime>
#include <mutex>
#include <QThread>
#include <QtDebug>

#include <cerrno>

#include <sys/stat.h>

namespace {

// Tries the ids in table order and keeps the first one that opens, so with two listed printers
// attached the earlier entry wins. Null means that none opened; a handle that is returned belongs
// to the caller.
void *OpenAutoSelectUsb()
{
    for (const WorkThreadUsbId &id : kWorkThreadAutoSelectUsbIds) {
        if (void *h = Pos_OpenUsbVidPid(id.vendorId, id.productId))
            return h;
    }
    return nullptr;
}

// Missing and NotADevice both refuse the path, but OpenPortOfKind words them differently for the
// user. Device says only that a character device is there, not that it can be opened.
enum class DevicePath { Device, Missing, NotADevice };

// A configured USB path must name a device: anything else (a regular file, a folder) would take
// our bytes somewhere that is not a printer. A path that leads nowhere (an unplugged printer's
// entry, a dangling link) is told apart, as the user has to look for the printer, not the setting.
DevicePath CheckDevicePath(const char *path)
{
    struct stat info;
    // An unset path counts as Missing and is sorted out first, so stat never gets a null pointer.
    if (!path || !path[0])
        return DevicePath::Missing;
    // ENOENT covers an absent entry and, as stat follows links, a dangling one; ENOTDIR means that
    // something in the middle of the path is no folder. Other failures, such as a folder that may
    // not be searched, do not prove the entry absent, so they are not reported as a disconnected
    // printer.
    if (::stat(path, &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? DevicePath::Missing : DevicePath::NotADevice;
    // The type tested is that of a link's target, so a symbolic link to a character device passes.
    // Block devices do not.
    return S_ISCHR(info.st_mode) ? DevicePath::Device : DevicePath::NotADevice;
}

// Ties a port type to the function that opens it. The field is a plain function pointer, so the
// lambdas in the table must not capture anything: all they need has to come from the
// configuration.
struct OpenRow {
    int kind;
    void *(*open)(const sNZIOPortConfiguration &port);
};

// OpenPortOfKind takes the first row whose kind matches, and a type without a row opens nothing. A
// new port type therefore needs only a row here, with an opener that returns a handle, or null on
// failure.
const OpenRow kOpenRows[] = {
    {NZIOPortType_Com,
     [](const sNZIOPortConfiguration &p) {
         return Pos_OpenComA(p.szComPort, p.nComBaudrate, p.nComDatabits, p.nComParity, p.nComStopbits,
                             p.nComFlowcontrol);
     }},
    {NZIOPortType_Tcp,
     [](const sNZIOPortConfiguration &p) {
         return Pos_OpenTcpA(p.szNetAddress, static_cast<unsigned short>(p.nTcpPortNumber), 5000);
     }},
    {NZIOPortType_Usb, [](const sNZIOPortConfiguration &p) { return Pos_OpenUsbA(p.szUsbPort); }},
    {NZIOPortType_Lpt, [](const sNZIOPortConfiguration &p) { return Pos_OpenLptA(p.szLptPort); }},
    {NZIOPortType_Prn, [](const sNZIOPortConfiguration &p) { return Pos_OpenPrnA(p.szPrnName); }},
    {NZIOPortType_File,
     [](const sNZIOPortConfiguration &p) {
         // Only mode 0 opens the file. Any other mode gives null, which the user sees as a plain
         // open failure without a reason.
         return p.nFileOpenMode == 0 ? Pos_OpenFileNewA(p.szFileName) : static_cast<void *>(nullptr);
     }},
    {NZIOPortType_BtSppConnect, [](const sNZIOPortConfiguration &p) { return Pos_OpenBT2ByConnectA(p.szBtSppDevice); }},
    {NZIOPortType_BtSppListen,
     [](const sNZIOPortConfiguration &p) {
         // Scratch space the listening call needs; its content is dropped when the lambda returns.
         char peer[30] = {};
         return Pos_OpenBT2ByListenA(static_cast<unsigned>(p.nListenBtSppDeviceTimeout), peer);
     }},
    {NZIOPortType_Ble,
     [](const sNZIOPortConfiguration &p) {
         void *h = Pos_OpenBT4ByConnectA(p.szBleDevice);
         // The write mode is set before the handle leaves this function, so no print data can go
         // out before it.
         if (h)
             Pos_SetBT4WriteMode(h, static_cast<unsigned>(p.nBleWriteMode), 160, 3000, 3);
         return h;
     }},
    {NZIOPortType_UsbVidPidString,
     [](const sNZIOPortConfiguration &p) { return Pos_OpenUsbVidPidStringA(p.szUsbVidPid); }},
    {NZIOPortType_UsbAutoSelect, [](const sNZIOPortConfiguration &) { return OpenAutoSelectUsb(); }},
};

// Handed to WaitForStatus, which calls it with statusMutex held, so it must not lock that mutex
// itself. Both parts are needed because status and printable area come in separate reports, in
// whichever order the printer sends them.
bool StatusAndAreaArrived(const WorkerPrinterStatus &s)
{
    return s.lastStatusMs != 0 && s.printableAreaReceived;
}

bool AdjustmentArrived(const WorkerPrinterStatus &s)
{
    // The time stamp doubles as the arrival mark: handleReport sets it together with the two
    // adjustment values, and opening a port resets it.
    return s.lastAdjustmentMs != 0;
}

} // namespace

// The loss is recorded before the signal goes out, because CloseHandle reads portLost to choose
// its closing message. The handle is not closed in here; that is left to whoever receives
// onPortNeedClose.
void worker_port_closed_event(void *user)
{
    Worker *worker = static_cast<Worker *>(user);
    worker->onPortLost();
    emit worker->onPortNeedClose();
}

void worker_bytes_readed_event(const unsigned char *data, unsigned length, void *user)
{
    static_cast<Worker *>(user)->onBytesReaded(data, length);
}

// Nothing to do on this event: WriteAll follows its progress by the return value of Pos_Write.
void worker_bytes_writed_event(const unsigned char *, unsigned, void *) {}

// Returns a new handle owned by the caller, or null. The reason is filled in only when a USB path
// is refused before opening; an unknown port type or a failed open leaves it untouched, and
// doOpenPortIfNotOpened then falls back on its general message.
void *Worker::OpenPortOfKind(const sNZIOPortConfiguration &port, QString &reason)
{
    if (port.nPortType == NZIOPortType_Usb) {
        const QString path = QString::fromLocal8Bit(port.szUsbPort);
        switch (CheckDevicePath(port.szUsbPort)) {
        case DevicePath::Device:
            break;
        case DevicePath::Missing:
            reason = tr("%1 does not exist (is the printer connected?)").arg(path);
            return nullptr;
        case DevicePath::NotADevice:
            reason = tr("%1 is not a printer device").arg(path);
            return nullptr;
        }
    }
    for (const OpenRow &row : kOpenRows) {
        if (row.kind == port.nPortType)
            return row.open(port);
    }
    return nullptr;
}

bool Worker::OpenPort(const sNZIOPortConfiguration &port)
{
    return OpenPortAndExplain(port, nullptr);
}

// Resets everything the last connection left behind, opens, publishes the handle and only then
// attaches the events. The order matters: the callbacks write to the state reset here, so
// resetting it later could wipe out the new printer's first reports.
bool Worker::OpenPortAndExplain(const sNZIOPortConfiguration &port, QString *reason)
{
    {
        // Without this reset WaitForStatus could be satisfied at once by the previous printer's
        // reports. The two mutexes are taken one after the other, never nested.
        std::unique_lock<std::mutex> lock(statusMutex);
        status = WorkerPrinterStatus();
    }
    {
        std::unique_lock<std::mutex> lock(rxMutex);
        assembler.clear();
        rxBuffer.clear();
        rxDropped = false;
    }
    // A loss noted on the former connection would otherwise end every read as soon as its buffer
    // is empty, and would give the next close the wrong message.
    portLost.store(false);
    portState.store(PortOpening);
    QString refused;
    void *opened = OpenPortOfKind(port, refused);
    if (reason)
        *reason = refused;
    if (opened) {
        // closePortForShutdown sets shuttingDown under this same mutex. So either the flag is seen
        // here and the new handle is closed again, or the handle is stored first and the shutdown
        // finds it and closes it.
        std::unique_lock<std::mutex> lock(handleMutex);
        if (shuttingDown) {
            // Unlocked first, so that nobody waits for handleMutex while the library closes the
            // port.
            lock.unlock();
            Pos_Close(opened);
            opened = nullptr;
        } else {
            handle.store(opened);
        }
    }
    portState.store(opened ? PortOpen : PortClosed);
    // ReadUntilByte looks at this besides the handle, and stops reading when the last open failed.
    lastOpenResult.store(opened != nullptr);
    // The library refuses a null handle itself.
    Pos_SetClosedEvent(opened, worker_port_closed_event, this);
    // Attached after the handle is stored, because onBytesReaded needs the stored handle to empty
    // the library's ring.
    Pos_SetReadedEvent(opened, worker_bytes_readed_event, this);
    Pos_SetWritedEvent(opened, worker_bytes_writed_event, this);
    return opened != nullptr;
}

// Polls until the test passes, the time is up or the handle is gone. The test comes before the
// deadline, so even a wait of zero looks once and a report that is already there is accepted.
bool Worker::WaitForStatus(bool (*arrived)(const WorkerPrinterStatus &), int waitMs)
{
    const qint64 deadline = monotonicMs() + waitMs;
    for (;;) {
        {
            // Held for the test alone: handleReport needs the same mutex to store the very report
            // awaited, so it must be free during the sleep.
            std::unique_lock<std::mutex> lock(statusMutex);
            if (arrived(status))
                return true;
        }
        if (monotonicMs() >= deadline || !handle.load())
            return false;
        QThread::msleep(kWorkThreadOpeningPollMs);
    }
}

// Opens the port and then insists on hearing from the printer: status and printable area first,
// then a protocol version that is high enough, then the adjustments. A handle already held is used
// as it is, without a new handshake. On failure the port is closed again and the reason has been
// sent as a message.
bool Worker::doOpenPortIfNotOpened(const NZIOPortConfiguration &port)
{
    if (handle.load())
        return true;
    emit onMessage(QStringLiteral("Opening..."));
    QString refused;
    if (!OpenPortAndExplain(port, &refused)) {
        if (refused.isEmpty())
            emit onMessage(QStringLiteral("Open Port Failed"));
        else
            emit onMessage(tr("Open Port Failed") + QLatin1Char(' ') + refused);
        return false;
    }
    // Only silence leads to another attempt. A refused write, a low version or absent adjustments
    // end the opening at once, as asking again would not change them.
    for (int attempt = 0; attempt < kWorkThreadOpeningAttempts; ++attempt) {
        {
            std::unique_lock<std::mutex> lock(statusMutex);
            status.kind3Value = 0;
        }
        void *h = handle.load();
        // Calls set errno only when they fail, so an old value could pass for the reason of this
        // write. A failed write that leaves it at 0 has no system reason, and the code goes on to
        // wait for a report.
        errno = 0;
        const int written = Pos_Write(h, kWorkThreadOpeningRequest, static_cast<int>(sizeof kWorkThreadOpeningRequest),
                                      waits.shortTimeoutMs);
        const int error = errno;
        // A device that refuses the request will refuse its repetitions too, and no report can
        // answer a request that never left: say so now, with the system's reason.
        if (written < 0 && error != 0) {
            FailOpening(WriteFailure(port, error));
            return false;
        }
        if (!WaitForStatus(StatusAndAreaArrived, waits.statusWaitMs))
            continue;
        WorkerPrinterStatus s = printerStatusSnapshot();
        qDebug("Printable Width %dmm, Printable Height %dmm, %dDots Per Millimeter", s.printableWidthMM,
               s.printableHeightMM, s.dotsPerMM);
        qDebug("Head Degree: %d, Printer Status: %04X", s.headDegree, s.printerStatus);
        qDebug("Proto Version %d", s.protocolVersion);
        // Can be judged only now: until a status report arrives, protocolVersion holds just its
        // reset value.
        if (s.protocolVersion < kWorkThreadMinimumProtocolVersion) {
            FailOpening(tr("Version Low"));
            return false;
        }
        // The adjustment report may have come during the wait above; this then returns without
        // sleeping.
        if (!WaitForStatus(AdjustmentArrived, waits.adjustmentWaitMs)) {
            FailOpening(tr("Data Not Received"));
            return false;
        }
        // Taken anew, as the first snapshot may be older than the adjustment report.
        s = printerStatusSnapshot();
        qDebug("printPositionAdjustment %d tearPaperPositionAdjustment %d", s.printPositionAdjustment,
               s.tearPaperPositionAdjustment);
        emit onMessage(tr("Open Port Succeed"));
        // Sent only after the whole handshake. An opening that fails on the way emits neither this
        // nor onPortClosed, just FailOpening's message.
        emit onPortOpened();
        return true;
    }
    FailOpening(tr("No Status Reports From Printer"));
    return false;
}

// The error is passed in as saved right after the write, since later calls may change errno. Only
// a USB port is named by its path; the others are called "the printer".
QString Worker::WriteFailure(const sNZIOPortConfiguration &port, int error)
{
    const QString device =
        port.nPortType == NZIOPortType_Usb ? QString::fromLocal8Bit(port.szUsbPort) : tr("the printer");
    return tr("the write to %1 failed: %2").arg(device, qt_error_string(error));
}

void Worker::FailOpening(const QString &reason)
{
    void *h = nullptr;
    {
        std::unique_lock<std::mutex> lock(handleMutex);
        // Swapping in null under the mutex gives the handle to a single caller. If another thread
        // has already taken it to close it, null comes back here and only the message remains to
        // be sent.
        h = handle.exchange(nullptr);
    }
    if (h) {
        portState.store(PortClosing);
        Pos_Close(h);
        portState.store(PortClosed);
    }
    rxArrived.notify_all();
    emit onMessage(tr("Open Port Failed") + QLatin1Char(' ') + reason);
}

// Closes the port once, however many callers ask: the first takes the handle, the others find null
// and return without a message or a signal.
void Worker::CloseHandle()
{
    void *h = nullptr;
    {
        std::unique_lock<std::mutex> lock(handleMutex);
        // From here on, writers and readers that load the handle see null and give up, while the
        // slow Pos_Close runs without the lock.
        h = handle.exchange(nullptr);
    }
    if (!h)
        return;
    // Read before closing: our own close raises the closed event too.
    const bool lost = portLost.load();
    emit onMessage(tr("Closing..."));
    portState.store(PortClosing);
    Pos_Close(h);
    portState.store(PortClosed);
    {
        // A reader holds rxMutex from its look at the handle until it sleeps. Notifying under the
        // mutex therefore cannot fall between the two and be missed.
        std::unique_lock<std::mutex> lock(rxMutex);
        rxArrived.notify_all();
    }
    emit onPortClosed();
    // A port the library closed unasked (printer unplugged, hung up or gone) is said to be lost,
    // so that a job cut short is not taken for one that ended.
    if (lost)
        emit onMessage(tr("Closed") + QStringLiteral(": ") + tr("printer connection lost"));
    else
        emit onMessage(tr("Closed"));
}

void Worker::doClosePort()
{
    CloseHandle();
}

// The flag goes up before the handle is taken, so an open still running on another thread cannot
// leave a port behind. Nothing here takes the flag down again: any later open is closed at once.
void Worker::closePortForShutdown()
{
    {
        std::unique_lock<std::mutex> lock(handleMutex);
        shuttingDown = true;
    }
    CloseHandle();
}

void Worker::onPortLost()
{
    // Set before the lock is taken, so a waiting reader that is woken finds it. That reader first
    // uses up the bytes already received and then stops.
    portLost.store(true);
    std::unique_lock<std::mutex> lock(rxMutex);
    rxArrived.notify_all();
}

// Runs in three steps: split the bytes under rxMutex, act on the reports without it, then empty
// the library's ring. Reports are collected first because handling them takes another mutex and
// emits signals, whose slots must not run with the receive buffer locked.
void Worker::onBytesReaded(const unsigned char *data, unsigned length)
{
    std::vector<PrinterStatusReportBytes> reports;
    {
        std::unique_lock<std::mutex> lock(rxMutex);
        // Kept to tell whether this delivery brought reply bytes or only status reports, which are
        // no reason to wake a reader.
        const int before = rxBuffer.size();
        assembler.feed(data, length, monotonicMs(), rxBuffer, reports);
        // Status reports are still taken from a stream past the cap; its reply bytes are not.
        if (rxBuffer.size() > int(kWorkThreadReplyCapBytes)) {
            rxBuffer.truncate(int(kWorkThreadReplyCapBytes));
            rxDropped = true;
        }
        // Bytes the assembler holds back wake the reader too, although the buffer has not grown:
        // it has to work out anew how long to sleep until they are released.
        if (replyReaderWaiting && (rxBuffer.size() != before || assembler.heldCount() > 0))
            rxArrived.notify_all();
    }
    for (const PrinterStatusReportBytes &report : reports)
        handleReport(report);

    // Outside packet exchanges nobody reads the library's own receive ring: empty it as fast as
    // it fills, so it never blocks the reader.
    void *h = handle.load();
    // The reference is taken before the handle's object is touched, because another thread may
    // close the port meanwhile. Past this line it must be given back on every path.
    if (!drainSdkRing.load() || !h || !PL_Private_AddHandleRef(h))
        return;
    if (NZThreadIO *ring = dynamic_cast<NZThreadIO *>(PL_Private_GetHandleIOREF(h)))
        ring->SkipAvailable(length);
    PL_Private_ReleaseHandleRef(h);
}

// Decodes one report by its kind, with values starting at byte 1. Fields are stored under
// statusMutex, from where WaitForStatus and the snapshots read them. Byte order is not uniform:
// the page ticket has its lowest byte first, the other multi-byte values their highest.
void Worker::handleReport(const PrinterStatusReportBytes &report)
{
    const unsigned char *b = report.bytes;
    switch (report.kind()) {
    case StatusReportKind_PrinterStatus: {
        AutoReplyModePrinterStatus copy;
        copy.headDegree = b[1];
        // High byte first: 0x01 then 0x20 gives 0x0120.
        copy.printerStatus = static_cast<uint16_t>((b[2] << 8) | b[3]);
        copy.protocolVersion = static_cast<uint16_t>((b[4] << 8) | b[5]);
        copy.receivedAtMs = QDateTime::currentMSecsSinceEpoch();
        {
            std::unique_lock<std::mutex> lock(statusMutex);
            status.headDegree = copy.headDegree;
            status.printerStatus = copy.printerStatus;
            status.protocolVersion = copy.protocolVersion;
            status.lastStatusMs = copy.receivedAtMs;
        }
        // Emitted after the lock is released, so a directly connected slot may ask for a status
        // snapshot without blocking itself.
        emit onStatusAutoReplied(copy);
        break;
    }
    case StatusReportKind_PrintableArea: {
        std::unique_lock<std::mutex> lock(statusMutex);
        status.dotsPerMM = b[3];
        status.printableWidthMM = b[4];
        status.printableHeightMM = b[5];
        // Set under the same lock as the three sizes, so whoever sees the flag also sees the sizes
        // that belong to it.
        status.printableAreaReceived = true;
        break;
    }
    case StatusReportKind_PagePrinted: {
        // Lowest byte first: 01 02 00 00 is ticket 513. Widening each byte before the shift keeps
        // a top byte of 0x80 or more out of the sign bit of an int.
        const uint32_t ticket = static_cast<uint32_t>(b[1]) | (static_cast<uint32_t>(b[2]) << 8)
                                | (static_cast<uint32_t>(b[3]) << 16) | (static_cast<uint32_t>(b[4]) << 24);
        emit onPagePrinted(ticket);
        break;
    }
    case StatusReportKind_Value: {
        std::unique_lock<std::mutex> lock(statusMutex);
        // Highest byte first, the reverse of the ticket above: 00 00 02 01 is 513.
        status.kind3Value = (static_cast<uint32_t>(b[1]) << 24) | (static_cast<uint32_t>(b[2]) << 16)
                            | (static_cast<uint32_t>(b[3]) << 8) | static_cast<uint32_t>(b[4]);
        break;
    }
    case StatusReportKind_Adjustment: {
        std::unique_lock<std::mutex> lock(statusMutex);
        status.tearPaperPositionAdjustment = b[1];
        status.printPositionAdjustment = b[2];
        status.lastAdjustmentMs = QDateTime::currentMSecsSinceEpoch();
        break;
    }
    // A kind not known here is dropped without a trace, so a printer that sends further kinds does
    // no harm to the stored status.
    default:
        break;
    }
}
