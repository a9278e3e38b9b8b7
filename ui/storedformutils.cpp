/*
 * Turns printer replies into names and figures, and form names and values into command text. The
 * parsers split a reply at its line ends or commas and report a malformed memory or prompt line by
 * returning false. The command builders only join text, so a name has to pass the name check
 * before it reaches them. The print job repeats the select command, the values and the print line
 * for each value set, in that order.
 */
#include "ui/storedformutils.h"

#include "app/userinteraction.h"
#include "app/workthreadtypes.h"
#include "document/dscontentvariableinterfaceepl.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <QTextCodec>

#include <limits>

namespace {

// Milliseconds allowed for one label, handed to WorkThread_TimeoutProductMs with the job, set and
// copy counts.
constexpr int kPrintMsPerLabel = 3000;

// Nothing is escaped: a quote inside the name would end it early.
QString Quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace

QStringList StoredFormUtils_ParseFormList(const QString &reply)
{
    // "2", "A" and "B", each ended by CR LF, split into four parts, the last one empty; A and B
    // remain. An empty reply gives one empty part, which goes as the count line, and so an empty
    // list.
    QStringList names = reply.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    if (!names.isEmpty())
        names.removeFirst();
    if (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names;
}

bool StoredFormUtils_MemoryInfoText(const QString &reply, QString *text)
{
    // "100,x,y,900" gives 100 used and 900 free. A field that is not a number reads as 0.
    const QStringList parts = reply.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() <= 3)
        return false;
    // 64 bits: a printer with a large memory must not show a wrapped figure.
    const qlonglong used = parts.at(0).trimmed().toLongLong();
    const qlonglong free = parts.at(3).trimmed().toLongLong();
    *text = QString::asprintf("Form used %lld bytes, free %lld bytes.", used, free);
    return true;
}

bool StoredFormUtils_ParsePromptLine(const QString &line, QString *prompt, QString *value, int *fieldLength)
{
    // The declaration readers take the fields; a line here must also carry its value field.
    const int fields = line.count(QLatin1Char(',')) + 1;
    // The variable form is tried before the counter form. The outputs are written only on a match,
    // so a line of another kind leaves them as they were.
    DSContentEPLVariable variable;
    if (fields >= 5 && DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(line, &variable)) {
        *prompt = variable.variablePrompt;
        *value = variable.variableValue;
        if (fieldLength)
            *fieldLength = variable.fieldMaximumLength;
        return true;
    }
    DSContentEPLCounter counter;
    if (fields >= 6 && DSPageGraphicsItemEPLCmdUtils_LoadEPLCounterFromLabelCmd(line, &counter)) {
        *prompt = counter.counterPrompt;
        *value = counter.counterValue;
        if (fieldLength)
            *fieldLength = counter.fieldMaximumLength;
        return true;
    }
    return false;
}

QString StoredFormUtils_SelectFormCommand(const QString &formName)
{
    // The leading CR LF ends any line still open before the command.
    return QStringLiteral("\r\nFR") + Quoted(formName) + QStringLiteral("\r\n");
}

QString StoredFormUtils_DeleteFormCommand(const QString &formName)
{
    return QStringLiteral("\r\nFK") + Quoted(formName) + QStringLiteral("\r\n");
}

// For form F, values "A" and "", 1 set and 2 copies, the lines after the leading CR LF are UN,
// FR"F", an empty line, ?, A, a single blank and P1,2.
QString StoredFormUtils_PrintJobText(const QString &formName, const QList<QStringList> &valueSets, int sets, int copies)
{
    const QString printLine = QString::asprintf("P%d,%d\r\n", sets, copies);
    const QString select = QStringLiteral("\r\nUN") + StoredFormUtils_SelectFormCommand(formName);
    const QLatin1String valueBlock("\r\n?\r\n");
    const QLatin1String lineEnd("\r\n");
    // The job of a whole spreadsheet runs to megabytes: its length is summed first, so that it is
    // written once instead of copied each time it grows.
    qint64 length = 0;
    // Counts the raw values, with 1 for an empty one because it is written as a blank. The sum
    // only sizes the buffer, so the text stays right even if it is off.
    for (const QStringList &values : valueSets) {
        length += select.size() + printLine.size();
        if (!values.isEmpty())
            length += valueBlock.size();
        for (const QString &value : values)
            length += qMax(value.size(), 1) + lineEnd.size();
    }
    QString job;
    // A larger sum skips the reservation, which also keeps the cast to int in range; the string
    // then grows as it is filled.
    if (length <= std::numeric_limits<int>::max() / 4)
        job.reserve(int(length));
    for (const QStringList &values : valueSets) {
        job += select;
        if (!values.isEmpty()) {
            job += valueBlock;
            for (const QString &value : values) {
                // The blank keeps a line for this prompt, so that the values after it still meet
                // their own prompts.
                if (value.isEmpty())
                    job += QLatin1Char(' ');
                else
                    job += DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(value);
                job += lineEnd;
            }
        }
        job += printLine;
    }
    return job;
}

int StoredFormUtils_PrintTimeoutMs(int jobs, int sets, int copies)
{
    return WorkThread_TimeoutProductMs(jobs, sets, copies, kPrintMsPerLabel);
}

int StoredFormUtils_NameBytes(const QString &formName)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    // Without a GBK codec the local 8-bit encoding gives the length, and -1 is not returned.
    if (!codec)
        return formName.toLocal8Bit().size();
    // A character the codec cannot write would reach the printer as '?', another name.
    if (!codec->canEncode(formName))
        return -1;
    return codec->fromUnicode(formName).size();
}

bool StoredFormUtils_CheckNameOrWarn(QWidget *parent, const QString &formName)
{
    QString problem;
    if (DSPageGraphicsItemEPLCmdUtils_CheckFormNameSendable(formName, &problem))
        return true;
    UserInteraction::instance()->message(parent, QMessageBox::Warning, QStringLiteral("warning"), problem);
    return false;
}
