/*
 * Scans the trimmed text from left to right, taking one whole token per pass and failing at the
 * first character that starts none.
 */
#include "dataexpressionutils.h"

bool DataExpressionUtils_IsValid(const QString &text)
{
    const QString s = text.trimmed();
    const int n = s.size();
    int p = 0;
    while (p < n) {
        const QChar c = s.at(p);
        if (c == QLatin1Char('"')) {
            const int close = s.indexOf(QLatin1Char('"'), p + 1);
            if (close < 0)
                return false;
            p = close + 1;
        } else if (p + 1 < n && (c == QLatin1Char('V') || c == QLatin1Char('C')) && s.at(p + 1).isDigit()) {
            // In V12"a b"TD the position moves from 0 to 3, 8 and 10.
            p += 2;
            while (p < n && s.at(p).isDigit())
                ++p;
        } else if (s.midRef(p, 2) == QLatin1String("TD") || s.midRef(p, 2) == QLatin1String("TT")) {
            p += 2;
        } else {
            return false;
        }
    }
    return true;
}
