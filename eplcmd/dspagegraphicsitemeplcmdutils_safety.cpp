/*
 * Guards text that ends up inside printer command lines. A form name is refused at its first bad
 * character, with a message for the caller, whereas a download value is always accepted and only
 * has its line breaks turned into blanks.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <QChar>

namespace {

void SetMessage(QString *errorMessage, const QString &text)
{
    if (errorMessage)
        *errorMessage = text;
}

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.category() == QChar::Separator_Line
           || c.category() == QChar::Separator_Paragraph;
}

} // namespace

bool DSPageGraphicsItemEPLCmdUtils_CheckFormNameSendable(const QString &name, QString *errorMessage)
{
    if (name.isEmpty()) {
        SetMessage(errorMessage, QStringLiteral("The form name is empty."));
        return false;
    }
    for (const QChar c : name) {
        if (c == QLatin1Char('"')) {
            SetMessage(errorMessage, QStringLiteral("The form name must not contain a double quote (\")."));
            return false;
        }
        // Must come before the control character test: CR and LF are control characters too, and
        // would otherwise be reported by code instead of as a line break.
        if (IsLineBreak(c)) {
            SetMessage(errorMessage, QStringLiteral("The form name must not contain a line break."));
            return false;
        }
        if (c.category() == QChar::Other_Control) {
            SetMessage(
                errorMessage,
                QStringLiteral("The form name must not contain a control character (code %1).").arg(c.unicode()));
            return false;
        }
    }
    // Success clears the message, so no text from an earlier failed check stays behind.
    SetMessage(errorMessage, QString());
    return true;
}

QString DSPageGraphicsItemEPLCmdUtils_MakeDownloadValueSafe(const QString &value)
{
    // Read through a const view: the copy is made only when a character is replaced, as most
    // values have no line break.
    QString safe = value;
    // Each break is replaced one for one, so the length stays the same: CR LF becomes two blanks.
    for (int i = 0; i < safe.size(); ++i) {
        const QChar c = qAsConst(safe).at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            safe[i] = QLatin1Char(' ');
    }
    return safe;
}
