/*
 * Builds the printer text for the variables and counters of a page whose active dialect is EPL:
 * one function declares them, the other supplies their values. Value lines carry no name or
 * number, so their order alone ties them to the declarations. Both functions therefore walk the
 * variables first and the counters second, in stored order, and a change to one loop must be
 * matched in the other. A page without an EPL interface gives empty text.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include "document/dspagegraphicsitem.h"

namespace {

// The page's EPL interface when EPL is its active dialect; null otherwise.
const DSContentVariableInterfaceEPL *ActiveEPLInterface(DSPageGraphicsItem *page)
{
    if (!page)
        return nullptr;
    // The cast gives null for another dialect as well as for no interface at all, so callers need
    // a single test.
    return dynamic_cast<const DSContentVariableInterfaceEPL *>(
        page->variableInterfaceManager.currentVariableInterface());
}

QString TwoDigits(int number)
{
    // "%02d": a minus sign counts toward the width, as in C.
    return QString::asprintf("%02d", number);
}

QString DeclaredLength(int fieldMaximumLength)
{
    // A declaration states at least one character: 0 becomes "01" and 7 becomes "07". ValueLine
    // works with the stored length instead.
    return TwoDigits(fieldMaximumLength < 1 ? 1 : fieldMaximumLength);
}

// Justification letter followed by the fill character; the letter alone when the fill character
// is not a Latin-1 one.
QString JustificationAndFill(const QString &justification, const QString &fillChar)
{
    // Only an exact capital L, C or R is taken over; anything else, including an empty string,
    // leaves N.
    static const QString letters[] = {QStringLiteral("L"), QStringLiteral("C"), QStringLiteral("R")};
    QString field = QStringLiteral("N");
    for (const QString &letter : letters) {
        if (justification == letter)
            field = letter;
    }
    // Trimming makes a fill of blanks equal to none, and both give one blank. "R" with "0" yields
    // "R0"; "C" with an empty fill yields "C" and a blank.
    const QString fill = fillChar.trimmed();
    const QChar c = fill.isEmpty() ? QLatin1Char(' ') : fill.at(0);
    if (c.unicode() <= 0xFF)
        field += c;
    return field;
}

// A prompt sits between double quotes on one line: a line break in it would end the
// declaration and let the rest act as a command.
QString QuotedPrompt(const QString &prompt)
{
    return QLatin1Char('"') + DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(prompt) + QLatin1Char('"');
}

QString ReplacedInOrder(QString text, const char *const (*pairs)[2], int count)
{
    // Each pair works on the result of the pairs before it, so a replacement must not contain a
    // later search text. The count must not exceed the rows of the table.
    for (int i = 0; i < count; ++i)
        text.replace(QLatin1String(pairs[i][0]), QLatin1String(pairs[i][1]));
    return text;
}

// One value line: cut to the field length as stored, a blank when nothing is left.
QString ValueLine(const QString &value, int fieldMaximumLength)
{
    QString line = value;
    // The cut comes before the test for empty, so a length of 0 also ends as a blank line. A
    // negative length cuts nothing. "Apple pie" with length 5 becomes "Apple".
    if (fieldMaximumLength >= 0 && line.size() > fieldMaximumLength)
        line.truncate(fieldMaximumLength);
    if (line.isEmpty())
        line = QStringLiteral(" ");
    return DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(line) + QLatin1String("\r\n");
}

} // namespace

QString DSPageGraphicsItemEPLCmdUtils_ConvertDateFormatToEPL(const QString &format)
{
    // "yyyy-MM-dd" becomes "Y4-MN-DD". Matching is case-sensitive, and other text, such as
    // separators or a lone "yy", passes through unchanged.
    static const char *const pairs[][2] = {{"yyyy", "Y4"}, {"MM", "MN"}, {"dd", "DD"}};
    return ReplacedInOrder(format, pairs, 3);
}

QString DSPageGraphicsItemEPLCmdUtils_ConvertTimeFormatToEPL(const QString &format)
{
    // "HH:mm:ss" becomes "H:M:S".
    static const char *const pairs[][2] = {{"HH", "H"}, {"mm", "M"}, {"ss", "S"}};
    return ReplacedInOrder(format, pairs, 3);
}

QString DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(DSPageGraphicsItem *page)
{
    const DSContentVariableInterfaceEPL *epl = ActiveEPLInterface(page);
    if (!epl)
        return QString();
    QString text;
    // Variable 3 with length 10, justification L, no fill and the prompt Name gives V03,10,L
    // ,"Name".
    for (const DSContentEPLVariable &v : epl->variables) {
        text += QLatin1Char('V') + TwoDigits(v.variableNumber) + QLatin1Char(',') + DeclaredLength(v.fieldMaximumLength)
                + QLatin1Char(',') + JustificationAndFill(v.fieldJustification, v.fieldFillChar) + QLatin1Char(',')
                + QuotedPrompt(v.variablePrompt) + QLatin1String("\r\n");
    }
    for (const DSContentEPLCounter &c : epl->counters) {
        // The sign is always written: 5 gives "+5" and -3 gives "-3". Widening to 64 bits before
        // negating keeps the smallest int from overflowing.
        const QString increment = c.counterIncrement >= 0
                                      ? QLatin1Char('+') + QString::number(c.counterIncrement)
                                      : QLatin1Char('-') + QString::number(-qint64(c.counterIncrement));
        text += QLatin1Char('C') + TwoDigits(c.counterNumber) + QLatin1Char(',') + DeclaredLength(c.fieldMaximumLength)
                + QLatin1Char(',') + JustificationAndFill(c.fieldJustification, c.fieldFillChar) + QLatin1Char(',')
                + increment + QLatin1Char(',') + QuotedPrompt(c.counterPrompt) + QLatin1String("\r\n");
    }
    // An empty format leaves its line out altogether; "yyyy-MM-dd" gives TDY4-MN-DD.
    if (!epl->dateVariableValueFormat.isEmpty()) {
        text += QLatin1String("TD")
                + DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(
                    DSPageGraphicsItemEPLCmdUtils_ConvertDateFormatToEPL(epl->dateVariableValueFormat))
                + QLatin1String("\r\n");
    }
    if (!epl->timeVariableValueFormat.isEmpty()) {
        text += QLatin1String("TT")
                + DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(
                    DSPageGraphicsItemEPLCmdUtils_ConvertTimeFormatToEPL(epl->timeVariableValueFormat))
                + QLatin1String("\r\n");
    }
    return text;
}

QString DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDownloadVariableCmd(DSPageGraphicsItem *page)
{
    const DSContentVariableInterfaceEPL *epl = ActiveEPLInterface(page);
    // Without variables and counters not even the "?" line is written; a date or time format alone
    // does not call for one.
    if (!epl || (epl->variables.isEmpty() && epl->counters.isEmpty()))
        return QString();
    QString text = QStringLiteral("?\r\n");
    for (const DSContentEPLVariable &v : epl->variables)
        text += ValueLine(v.variableValue, v.fieldMaximumLength);
    for (const DSContentEPLCounter &c : epl->counters)
        text += ValueLine(c.counterValue, c.fieldMaximumLength);
    return text;
}
