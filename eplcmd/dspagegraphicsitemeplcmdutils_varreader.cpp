/*
 * Reads EPL variable and counter lines, from a form or a printer reply, back into the program's
 * structures, and checks page names against the printer's limit. A line is cut at its commas, its
 * first letter and field count decide whether it is accepted, and small helpers turn the fields
 * into numbers, letters or unquoted text. The merge runs the two line loaders over a whole reply
 * and files the results by number.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"

#include "document/dscaps.h"
#include "document/dscontentvariableinterfaceepl.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"

#include <QStringList>

namespace {

// The printer keeps stored form names to this many bytes of its codec.
constexpr int kFormNameMaxBytes = 8;

// A field length from outside drives the padding of every value: held to the cap either way.
int ReadFieldLength(const QString &field)
{
    // The sign survives the clamp, so a negative length stays negative; a field that is no number
    // gives 0.
    return DSCaps::clamp(EPLLabel_ReadNumber(field), -DSCaps::kMaxFieldLength, DSCaps::kMaxFieldLength);
}

// Justification letter and fill character, from the first two characters of the field.
void ReadJustificationAndFill(const QString &field, QString *justification, QString *fill)
{
    *justification = field.isEmpty() ? QStringLiteral("N") : field.left(1);
    *fill = field.size() < 2 ? QStringLiteral(" ") : field.mid(1, 1);
}

QString Unquoted(const QString &field)
{
    QString text = field.trimmed();
    if (text.startsWith(QLatin1Char('"')))
        text.remove(0, 1);
    // The end is tested after the opening quote is gone, so a lone quote becomes empty text.
    if (text.endsWith(QLatin1Char('"')))
        text.chop(1);
    return text;
}

int ReadIncrement(const QString &field)
{
    if (field.startsWith(QLatin1Char('+')))
        return EPLLabel_ReadNumber(field.mid(1));
    if (field.startsWith(QLatin1Char('-')))
        return -EPLLabel_ReadNumber(field.mid(1));
    return EPLLabel_ReadNumber(field);
}

} // namespace

int EPLLabel_ReadNumber(const QString &field)
{
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    // Text that is no decimal number, or one too large for an int, reads as 0, so callers cannot
    // tell it from a real 0.
    return ok ? value : 0;
}

QStringList EPLLabel_SplitFormLines(const QString &form)
{
    return form.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

bool DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(const QString &line, DSContentEPLVariable *variable)
{
    const QStringList f = line.split(QLatin1Char(','));
    // These tests come before the first assignment, so a refused line leaves the variable as it
    // was.
    if (!variable || f.size() < 4 || !f.at(0).startsWith(QLatin1Char('V')))
        return false;
    variable->variableNumber = EPLLabel_ReadNumber(f.at(0).mid(1));
    variable->fieldMaximumLength = ReadFieldLength(f.at(1));
    ReadJustificationAndFill(f.at(2), &variable->fieldJustification, &variable->fieldFillChar);
    variable->variablePrompt = Unquoted(f.at(3));
    // Without a fifth field the value already in the variable stays.
    if (f.size() >= 5)
        variable->variableValue = Unquoted(f.at(4));
    return true;
}

bool DSPageGraphicsItemEPLCmdUtils_LoadEPLCounterFromLabelCmd(const QString &line, DSContentEPLCounter *counter)
{
    const QStringList f = line.split(QLatin1Char(','));
    if (!counter || f.size() < 5 || !f.at(0).startsWith(QLatin1Char('C')))
        return false;
    counter->counterNumber = EPLLabel_ReadNumber(f.at(0).mid(1));
    counter->fieldMaximumLength = ReadFieldLength(f.at(1));
    // A field of L0 gives the letter L and the fill 0; L alone is filled with spaces.
    ReadJustificationAndFill(f.at(2), &counter->fieldJustification, &counter->fieldFillChar);
    counter->counterIncrement = ReadIncrement(f.at(3));
    counter->counterPrompt = Unquoted(f.at(4));
    if (f.size() >= 6)
        counter->counterValue = Unquoted(f.at(5));
    return true;
}

void DSPageGraphicsItemEPLCmdUtils_MergeEPLVariablesFromPrinterReply(const QString &reply,
                                                                     DSContentVariableInterfaceEPL *target)
{
    if (!target)
        return;
    QStringList lines = reply.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    // A reply ending in CRLF splits into a last empty piece, and so does an empty reply; that
    // piece is no line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : qAsConst(lines)) {
        if (line.startsWith(QLatin1Char('V'))) {
            // A fresh object for each line keeps a missing value from being inherited from the
            // line before.
            DSContentEPLVariable variable;
            if (DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(line, &variable))
                target->variables.insert(variable.variableNumber, variable);
        } else if (line.startsWith(QLatin1Char('C'))) {
            DSContentEPLCounter counter;
            if (DSPageGraphicsItemEPLCmdUtils_LoadEPLCounterFromLabelCmd(line, &counter))
                target->counters.insert(counter.counterNumber, counter);
        }
    }
}

QStringList DSPageGraphicsItemEPLCmdUtils_GetEPLVariablesAndCountersPromptFromEPLPrinterForm(const QString &form)
{
    QStringList prompts;
    for (const QString &piece : EPLLabel_SplitFormLines(form)) {
        const QString line = piece.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(','));
        const QChar first = line.at(0);
        // Prompts go out as they stand in the field, quotes included, unlike in the loaders.
        if (first == QLatin1Char('C') && f.size() >= 5)
            prompts.append(f.at(4));
        else if (first == QLatin1Char('V') && f.size() >= 4)
            prompts.append(f.at(3));
    }
    return prompts;
}

bool DSPageGraphicsItemEPLCmdUtils_CheckPageNameValid(DSPageGraphicsItem *page)
{
    if (!page || !DSPageGraphicsItemEPLCmdUtils_CheckFormNameSendable(page->pageName, nullptr))
        return false;
    // The limit counts encoded bytes: eight Latin letters or four Chinese characters fill it.
    const int bytes = DSPageGraphicsItemUtils_StringToPrinterBytes(page->pageName, QStringLiteral("GBK")).size();
    return bytes >= 1 && bytes <= kFormNameMaxBytes;
}
