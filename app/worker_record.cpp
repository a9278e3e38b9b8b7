// The print record and the firmware update, over the request/reply packets.
#include "app/worker.h"

#include "app/nzioprotopackage.h"
#include "app/printrecordexport.h"
#include "document/dsfilereadutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "printerlibs/printerlibs_basic.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The caller must make sure that four bytes are there. Each is widened before its shift, so a
// first byte of 0x80 or more does not run into the sign of an int. 00 01 00 00 gives 65536.
uint32_t BigEndian32(const unsigned char *b)
{
    return (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16)
           | (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
}

double Percent(uint64_t part, uint64_t whole)
{
    // An empty whole counts as finished, which also avoids dividing by zero. 512 of 2048 gives
    // 25.0.
    return whole ? static_cast<double>(part) * 100.0 / static_cast<double>(whole) : 100.0;
}

// One boot-loader command with its reply.
bool BootExchange(NZIOProtoPackage *package, unsigned char sendType, unsigned char recvType, uint32_t parameter,
                  unsigned timeoutMs)
{
    NZIO *io = package->GetIO();
    if (!io)
        return false;
    // Throws away what is left from before, such as a late answer to an earlier attempt, so that
    // it is not read as the reply to this command.
    io->SkipAvailable();
    if (!package->Send(sendType, kPacketCommandBoot, parameter, 0, nullptr, timeoutMs))
        return false;
    std::vector<unsigned char> reply(kPacketBootReplyBytes);
    unsigned short command = 0;
    unsigned int replyParameter = 0;
    unsigned short length = 0;
    // The printer has to echo both the command and the parameter. A reply to anything else counts
    // as failure, just like silence, and it is up to the caller to try again.
    return package->Recv(recvType, &command, &replyParameter, &length, reply.data(), kPacketBootReplyBytes, timeoutMs)
           && command == kPacketCommandBoot && replyParameter == parameter;
}

} // namespace

// Lends the open port to a packet exchange, run on the calling thread, and returns its result.
// Without an open port the exchange is never called and the result is false, so callers cannot
// tell that case from a failed exchange.
bool Worker::RunPacketExchange(const std::function<bool(NZIOProtoPackage &)> &exchange)
{
    // The packet code reads the library's receive ring itself: the receive path must not empty it.
    drainSdkRing.store(false);
    bool result = false;
    void *h = handle.load();
    // The reference is held for the whole exchange, as another thread may take and close the
    // handle meanwhile. It is given back below whether or not the exchange ran.
    if (h && PL_Private_AddHandleRef(h)) {
        NZIO *io = PL_Private_GetHandleIOREF(h);
        if (io && io->IsOpened()) {
            NZIOProtoPackage package;
            package.SetIO(io);
            // The printer's replies are taken by their framing alone; neither check byte is
            // examined.
            package.debugPrint = false;
            package.checkHeaderXor = false;
            result = exchange(package);
        }
        PL_Private_ReleaseHandleRef(h);
    }
    // Reached with or without an exchange. Left off, the ring would no longer be emptied during
    // ordinary text traffic and would fill up.
    drainSdkRing.store(true);
    return result;
}

// Asks for the record's size, then fetches it piece by piece. True with an empty text means that
// the printer holds no record; false means that the query failed, and the text is then empty as
// well.
bool Worker::QueryPrintRecord(QString &out)
{
    out.clear();
    return RunPacketExchange([this, &out](NZIOProtoPackage &package) {
        // Raised to zero before the cast, since -1 would turn into a wait of 4294967295 ms.
        const unsigned timeout = static_cast<unsigned>(std::max(waits.shortTimeoutMs, 0));
        std::vector<unsigned char> reply(kPacketRecordReplyBytes);
        unsigned short length = 0;
        if (!package.SendFFRecvFE(kPacketCommandRecordSize, 0, 0, nullptr, &length, reply.data(),
                                  kPacketRecordReplyBytes, timeout)
            || length < 4)
            return false;
        // Can be read because a reply of fewer than four bytes was turned down just above.
        const uint32_t size = BigEndian32(reply.data());
        if (size == 0)
            return true;
        // The size is the printer's word, so it is bounded before memory is set aside for it.
        if (size > kPacketMaxRecordBytes) {
            // A count past INT_MAX, which no printer holds, is named as INT_MAX: still more than
            // can be read.
            const int count = size > uint32_t(INT_MAX) ? INT_MAX : int(size);
            emit onMessage(
                tr("The printer reports a print record of %n bytes; at most %1 bytes can be read.", nullptr, count)
                    .arg(kPacketMaxRecordBytes));
            return false;
        }
        QByteArray record(static_cast<int>(size), '\0');
        uint32_t offset = 0;
        // The request carries the offset, and the printer decides how much it returns. With a
        // record of 1000 bytes and replies of 400, the offsets asked for are 0, 400 and 800, and
        // the last reply adds 200.
        while (offset < size) {
            if (!package.SendFFRecvFE(kPacketCommandRecordChunk, offset, 0, nullptr, &length, reply.data(),
                                      kPacketRecordReplyBytes, timeout))
                return false;
            // A chunk without data would ask for the same offset for ever.
            if (length == 0)
                return false;
            // The last reply may carry more than is still wanted; the surplus is cut off, so the
            // copy stays within the record.
            const uint32_t copy = std::min<uint32_t>(length, size - offset);
            std::memcpy(record.data() + offset, reply.data(), copy);
            offset += copy;
        }
        // Converted only when complete, so a record broken off halfway never reaches the caller
        // and no character is split between two chunks.
        out = printerBytesToString(record);
        return true;
    });
}

// An empty list stands for a name that cannot be sent, for a form that could not be read and for a
// form without prompts alike. The name is checked first because it becomes part of a command to
// the printer.
QStringList Worker::PromptsOfStoredForm(const QString &formName)
{
    if (!DSPageGraphicsItemEPLCmdUtils_CheckFormNameSendable(formName, nullptr))
        return QStringList();
    const QString form = QueryFormContent(formName);
    if (form.isEmpty())
        return QStringList();
    return DSPageGraphicsItemEPLCmdUtils_GetEPLVariablesAndCountersPromptFromEPLPrinterForm(form);
}

void Worker::doQueryPrintRecord(const NZIOPortConfiguration &port)
{
    // Lives outside both lambdas because the first fills it and the second hands it to the signal.
    // It stays empty when the query fails or the record is empty.
    QString text;
    RunRequest(
        port,
        [&] {
            emit onMessage(tr("Querying..."));
            QString record;
            if (!QueryPrintRecord(record))
                return Outcome(false, QString(), tr("Query Print Record Failed"));
            // An empty record is still a success, but spares the printer the form queries that the
            // export would need.
            if (!record.isEmpty())
                text = ExportPrintRecord(record);
            return Outcome(true, tr("Query Print Record Succeed"), QString());
        },
        [&](bool queried) { emit onQueryPrintRecordFinished(queried, text); });
}

// Combines the record with the prompts of the forms it names. These are fetched by text commands,
// so this must run after QueryPrintRecord's packet exchange is over: while one runs, the ring is
// not emptied for the text path.
QString Worker::ExportPrintRecord(const QString &record)
{
    const QStringList stored = PrintRecord_StoredFormNames(QueryListInformation(QStringLiteral("\r\nUF\r\n")));
    const QList<PrintRecordForm> forms = PrintRecord_ParseEntries(record);
    QMap<QString, QStringList> prompts;
    for (const PrintRecordForm &form : forms) {
        // The record may name forms that have since been deleted from the printer. They get no
        // entry here, and the printer is not asked for their content.
        if (stored.contains(form.name))
            prompts.insert(form.name, PromptsOfStoredForm(form.name));
    }
    return PrintRecord_ExportText(forms, prompts, tr("Form"), tr("DateTime"));
}

// Any reply to the clear command counts as success; its content is not looked at. The
// longer-running step gets the write time-out instead of the short one used for reading the
// record.
bool Worker::ClearPrintRecord()
{
    return RunPacketExchange([this](NZIOProtoPackage &package) {
        std::vector<unsigned char> reply(kPacketRecordReplyBytes);
        unsigned short length = 0;
        return package.SendFFRecvFE(kPacketCommandRecordClear, kPacketRecordClearGuard, 0, nullptr, &length,
                                    reply.data(), kPacketRecordReplyBytes,
                                    static_cast<unsigned>(std::max(waits.writeTimeoutMs, 0)));
    });
}

void Worker::doClearPrintRecord(const NZIOPortConfiguration &port)
{
    RunRequest(
        port,
        [this] {
            emit onMessage(tr("Clearing..."));
            return Outcome(ClearPrintRecord(), tr("Clear Print Record Succeed"), tr("Clear Print Record Failed"));
        },
        [this](bool cleared) { emit onClearPrintRecordFinished(cleared); });
}

void Worker::doUpdatePrinterFirmware(const NZIOPortConfiguration &port, const QString &firmware)
{
    // The update tells its own steps and outcome.
    RunRequest(
        port,
        [&] {
            // The whole update is one exchange, so the receive path leaves the ring alone from
            // entering the boot loader until leaving it.
            return RunPacketExchange([this, &firmware](NZIOProtoPackage &package) {
                return Update(&package, kPacketFrameRequest, kPacketFrameReply, firmware);
            });
        },
        [this](bool updated) { emit onUpdatePrinterFirmwareFinished(updated); });
}

// Works in a fixed order: check and read the file, enter the boot loader, let it settle, send the
// data, leave. The first step that fails ends the update, and a message has then named it.
bool Worker::Update(NZIOProtoPackage *package, unsigned char sendType, unsigned char recvType, const QString &path)
{
    // Everything about the file is settled before the printer is put into its boot loader, so
    // that a bad file can never leave it there.
    const QFileInfo info(path);
    // A folder, a device or a path that leads nowhere counts as size 0 and is refused with the
    // same message as an empty file.
    const qint64 size = info.isFile() ? info.size() : 0;
    if (size <= 0) {
        emit onMessage(QStringLiteral("Get file size failed: ") + path);
        return false;
    }
    // The limit also bounds the size before it is narrowed to unsigned for Download.
    if (size > kPacketMaxFirmwareBytes) {
        emit onMessage(
            QStringLiteral("Firmware file too large (%1 bytes, at most %2): ").arg(size).arg(kPacketMaxFirmwareBytes)
            + path);
        return false;
    }
    // Read through the regular-file reader: a pipe put in the file's place since the look at its
    // size would hold the work thread in open() for ever. The path came with a queued request and
    // shares its text with the caller's copy: read through a reference of this thread's own, so
    // that the text's last release, on whichever thread, visibly follows the reads (the thread
    // checker does not see Qt's own reference counting).
    const QString file = path;
    QByteArray data;
    // The length is compared with the size seen earlier, so a file that grew or shrank in between
    // is refused instead of being sent in part.
    if (!DSFileReadUtils_ReadRegularFile(file, kPacketMaxFirmwareBytes, &data) || data.size() != size) {
        emit onMessage(QStringLiteral("Read file failed: ") + path);
        return false;
    }
    emit onMessage(QStringLiteral("Enter boot..."));
    bool entered = false;
    const unsigned timeoutMs = static_cast<unsigned>(std::max(waits.packetTimeoutMs, 0));
    // Entering is repeated until one attempt is confirmed, so a single lost reply does not end the
    // update. No firmware byte has been sent at this point.
    for (int attempt = 0; attempt < kPacketBootAttempts && !entered; ++attempt)
        entered = BootExchange(package, sendType, recvType, kPacketBootEnter, timeoutMs);
    if (!entered) {
        emit onMessage(QStringLiteral("Failed enter boot"));
        return false;
    }
    package->SleepMs(kPacketBootSettleMs);
    // Only the part before the first dot: "fw.1.2.bin" appears in the messages as "fw".
    const QString baseName = info.baseName();
    // Download has already told the user why it failed, so no message is added. The leave command
    // is sent only after every chunk has been confirmed.
    if (!Download(package, sendType, kPacketCommandFirmwareChunk, kPacketFirmwareStartAddress,
                  static_cast<unsigned>(size), reinterpret_cast<unsigned char *>(data.data()), recvType, timeoutMs,
                  baseName))
        return false;
    // The update counts only once the printer has left its boot loader with the new firmware.
    if (!BootExchange(package, sendType, recvType, kPacketBootLeave, timeoutMs)) {
        emit onMessage(QStringLiteral("Failed leave boot ") + baseName);
        return false;
    }
    emit onMessage(QStringLiteral("Update success ") + baseName);
    return true;
}

// Sends the data in order, each chunk only after the printer has confirmed the one before. The
// buffer must hold size bytes and stay in place until the return. False means that one chunk
// stayed unconfirmed after all its attempts; the chunks before it have been sent by then.
bool Worker::Download(NZIOProtoPackage *package, unsigned char sendType, unsigned short command,
                      unsigned int startAddress, unsigned int size, unsigned char *data, unsigned char recvType,
                      unsigned int timeoutMs, const QString &name)
{
    if (size == 0)
        return true;
    // Rounded up so that a partial chunk counts: with chunks of 1024 bytes, 2500 bytes make 3. The
    // number serves the failure message only; the loop itself runs by offset.
    const unsigned chunks = (size + kPacketFirmwareChunkBytes - 1) / kPacketFirmwareChunkBytes;
    std::vector<unsigned char> reply(kPacketRecordReplyBytes);
    unsigned offset = 0;
    for (unsigned chunk = 1; offset < size; ++chunk) {
        // The last piece is whatever remains. The length travels as an unsigned short, so the
        // chunk size must not exceed 65535.
        const unsigned piece = std::min(kPacketFirmwareChunkBytes, size - offset);
        const unsigned address = startAddress + offset;
        bool confirmed = false;
        emit onMessage(QString::asprintf("Downloading %.2f%% ", Percent(offset, size)) + name);
        // Each attempt sends the same bytes to the same address, so a chunk that arrived but whose
        // confirmation was lost is merely written again.
        for (int attempt = 0; attempt < kPacketChunkAttempts && !confirmed; ++attempt) {
            NZIO *io = package->GetIO();
            if (!io)
                break;
            // Drops leftovers before sending, so the reply read below was received after this
            // point.
            io->SkipAvailable();
            if (!package->Send(sendType, command, address, static_cast<unsigned short>(piece), data + offset,
                               timeoutMs))
                continue;
            unsigned short replyCommand = 0;
            unsigned int replyParameter = 0;
            unsigned short length = 0;
            // The echoed address ties the reply to its chunk: a late confirmation of the previous
            // one carries another address and is not accepted.
            confirmed = package->Recv(recvType, &replyCommand, &replyParameter, &length, reply.data(),
                                      kPacketRecordReplyBytes, timeoutMs)
                        && replyCommand == command && replyParameter == address;
        }
        if (!confirmed) {
            emit onMessage(
                QString::asprintf("Down failed %.2f%% ", Percent(offset, size)) + name
                + QString::asprintf(" (chunk %u of %u at address %u not confirmed)", chunk, chunks, address));
            return false;
        }
        // Moves on only after a confirmation, so the percentage below counts confirmed bytes and
        // ends at exactly 100.00%.
        offset += piece;
        emit onMessage(QString::asprintf("Downloaded  %.2f%% ", Percent(offset, size)) + name);
    }
    return true;
}
