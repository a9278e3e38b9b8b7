// Forms stored in the printer: storing, reading back and selecting them.
#include "app/worker.h"

#include "document/dspagegraphicsitemutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <QThread>

#include <vector>

namespace {

// Does no escaping, so the name has to pass formNameSendable() before it is put into a command.
QString Quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

bool Worker::formNameSendable(const QString &name)
{
    QString problem;
    if (DSPageGraphicsItemEPLCmdUtils_CheckFormNameSendable(name, &problem))
        return true;
    emit onMessage(tr("Form name refused") + QStringLiteral(": ") + problem);
    return false;
}

// Builds the whole EPL sequence as one block: FK deletes a form already stored under the name, FS
// starts storing, FE ends it and FR recalls the new form. For the name A that gives FK"A", FS"A",
// the body, FE, FR"A". Name and body go through the same codec.
QByteArray Worker::StoreFormToByteArray(const QString &name, const QString &body) const
{
    const QString frame = QStringLiteral("\r\n\nN\r\n") + QStringLiteral("FK") + Quoted(name) + QStringLiteral("\r\n")
                          + QStringLiteral("FS") + Quoted(name) + QStringLiteral("\r\n") + body
                          + QStringLiteral("\r\n\r\n\r\n") + QStringLiteral("FE\r\n") + QStringLiteral("FR")
                          + Quoted(name) + QStringLiteral("\r\n");
    return DSPageGraphicsItemUtils_StringToPrinterBytes(frame, codecName);
}

// Sets code to 0 when sent, -1 when the memory query gave no usable reply, -2 for too little space
// and -3 for a failed write; message is filled in each case.
bool Worker::StoreForm(const QString &name, const QString &body, int &code, QString &message)
{
    code = -1;
    message.clear();
    const QByteArray frame = StoreFormToByteArray(name, body);
    // The fourth comma-separated field is taken as the free byte count. An empty reply splits into
    // one part and so fails the size test below.
    const QStringList parts = QueryMemoryInformation().trimmed().split(QLatin1Char(','));
    if (parts.size() < 4) {
        message = queryFailed(tr("Query Memory Information Failed"));
        return false;
    }
    bool number = false;
    // Text that is not a number becomes 0 free bytes, which refuses the form.
    qint64 freeBytes = parts.at(3).toLongLong(&number);
    if (!number)
        freeBytes = 0;
    // Compares encoded bytes, commands included, and refuses an exact fit: with 5000 free, 4999
    // bytes pass and 5000 do not. The count was read before FK is sent, so space held by an old
    // form of this name is not included.
    if (frame.size() >= freeBytes) {
        code = -2;
        message = tr("No enough space to save form");
        return false;
    }
    // Success here means that every byte was written, not that the printer confirmed storing the
    // form.
    if (WriteAll(frame, waits.writeTimeoutMs)) {
        code = 0;
        message = tr("Send To Printer Success");
        return true;
    }
    code = -3;
    message = tr("Send To Printer Failed");
    return false;
}

void Worker::doStoreForm(const NZIOPortConfiguration &port, const QString &storeName, const QString &formContent,
                         const CheckBeforeWrite &checkBeforeWrite)
{
    RunRequest(
        port,
        [&] {
            if (!formNameSendable(storeName) || !doCheckBeforeWrite(checkBeforeWrite))
                return false;
            emit onMessage(tr("Sending..."));
            int code = 0;
            QString message;
            const bool stored = StoreForm(storeName, formContent, code, message);
            // StoreForm() supplies the text for success and failure alike.
            emit onMessage(message);
            return stored;
        },
        [this](bool stored) { emit onStoreFormFinished(stored); });
}

void Worker::doStoreMultiForms(const NZIOPortConfiguration &port, const QMap<QString, QString> &forms,
                               const QMap<QString, CheckBeforeWrite> &checks)
{
    RunRequest(
        port,
        [&] {
            // QMap returns its keys sorted, so forms are sent in name order.
            const QStringList names = forms.keys();
            const int total = names.size();
            int sent = 0;
            for (int i = 0; i < total; ++i) {
                const QString &name = names.at(i);
                emit onMessage(QStringLiteral("Sending Form ") + name + QString::asprintf("(%d/%d)", i + 1, total));
                int code = 0;
                QString message;
                // Stops at the first step that fails. A form without an entry in checks gets a
                // default CheckBeforeWrite, and one counts as sent only if CheckConnection()
                // succeeds afterwards.
                const bool ok = formNameSendable(name) && doCheckBeforeWrite(checks.value(name, CheckBeforeWrite()))
                                && StoreForm(name, forms.value(name), code, message)
                                && CheckConnection(waits.writeTimeoutMs);
                if (!ok) {
                    emit onMessage(QStringLiteral("Send Form ") + name + QStringLiteral(" Failed"));
                    // Forms already sent are left in the printer. If the second of three fails,
                    // the summary reads total:3 sended:1 and no success signal follows, though the
                    // finished signal still does.
                    break;
                }
                emit onMessage(QStringLiteral("Send Form ") + name + QStringLiteral(" Success"));
                ++sent;
            }
            emit onMessage(QString::asprintf("Form total:%d sended:%d", total, sent));
            // An empty map also succeeds, as 0 equals 0.
            if (sent == total)
                emit onStoreMultiFormsSucceed();
            return sent == total;
        },
        [this](bool) { emit onStoreMultiFormsFinished(); });
}

QString Worker::QueryFormContent(const QString &formName)
{
    // Has to precede the write: leftovers of an earlier reply would otherwise be read as this one,
    // and clearing later could drop its first bytes.
    clearReplyBuffer();
    if (!WriteString(QStringLiteral("\r\nFI") + Quoted(formName) + QStringLiteral("\r\n"), waits.writeTimeoutMs))
        return QString();
    std::vector<unsigned char> reply(kWorkThreadFormContentBytes, 0);
    // The reply ends at a zero byte. A negative time-out is raised to 0, since the cast to
    // unsigned would turn it into a huge wait.
    const int got = ReadUntilByte(reply.data(), kWorkThreadFormContentBytes - 1,
                                  static_cast<unsigned>(std::max(waits.longTimeoutMs, 0)), 0);
    if (!ReplyWhole(reply, 0, got, kWorkThreadFormContentBytes - 1, 0))
        return QString();
    // got counts the terminator, so 11 bytes read give 10 bytes of text.
    return printerBytesToString(QByteArray(reinterpret_cast<const char *>(reply.data()), got - 1));
}

void Worker::doQueryFormContent(const NZIOPortConfiguration &port, const QString &formName)
{
    RunQueryRequest(
        port, &formName,
        [&] {
            return RunQuery([&] { return QueryFormContent(formName); }, tr("Query Form Content Success"),
                            tr("Query Form Content Failed"),
                            [&](const QString &reply) { emit onQueryFormContentSucceed(formName, reply); });
        },
        &Worker::onQueryFormContentFinished);
}

void Worker::doQueryFormVariables(const NZIOPortConfiguration &port, const QString &formName)
{
    RunQueryRequest(
        port, &formName,
        [&] {
            // FR selects the form, and asking for the active form's name checks that the selection
            // took effect; otherwise the variables read would belong to another form.
            if (!WriteString(QStringLiteral("\r\nFR") + Quoted(formName) + QStringLiteral("\r\n"), waits.writeTimeoutMs)
                || QueryActiveFormName().trimmed() != formName)
                return false;
            // A complete request of its own, called directly because this is already the work
            // thread. Its result is reported through its own signals, so the true returned here
            // does not say that variables were read.
            doQueryVariables(port);
            return true;
        },
        &Worker::onQueryFormVariablesFinished);
}
