/*
 * Expands an EPL data expression into the text to show, and keeps the definitions it needs.
 * Variables and counters sit in two maps keyed by number, filled from a label file or by the
 * define methods; translate looks them up and passes length, justification, fill and value to
 * formatString. Date and time tokens are replaced by the current clock text in the stored formats.
 * Saving writes the same element names that loading looks up, so a name must change in both
 * places.
 */
#include "document/dscontentvariableinterfaceepl.h"

#include "document/dscaps.h"
#include "document/dscontentvariableinterfaceutils.h"
#include "document/dspagegraphicsitemutils_xmldom.h"

namespace {

using Dom = DSContentVariableInterfaceUtils;

QString value(const DSPageGraphicsItemUtils_ElementKeys &keys, const char *key, const QString &defaultValue)
{
    return DSPageGraphicsItemUtils_GetElementValue(keys, QLatin1String(key), defaultValue);
}

// Field lengths come from label files and printers: negative reads as 0 and a huge one is
// capped, so that padding can never ask for a giant string.
int clampFieldLength(int length)
{
    return DSCaps::clamp(length, 0, DSCaps::kMaxFieldLength);
}

} // namespace

// Cuts the value to the field length, then pads it. Length 8, "R", fill "0" and value "42" give
// "00000042"; length 5, "C" and value "ab" leave 3 to pad, 1 before and 2 after. Only the first
// character of justification and of fill counts.
QString DSContentVariableInterfaceEPL::formatString(int length, const QString &justification, const QString &fill,
                                                    const QString &value) const
{
    // Clamped here as well as on loading, because the define methods store lengths unchecked. With
    // the value cut to this length, pad below is never negative.
    length = clampFieldLength(length);
    const QString v = value.length() > length ? value.left(length) : value;
    const QString just = justification.isEmpty() ? QStringLiteral("N") : justification;
    const QChar fillChar = fill.isEmpty() ? QChar(' ') : fill.at(0);
    const ushort letter = just.at(0).unicode();
    const int pad = length - v.length();
    switch (letter) {
    case 'L':
        return v + QString(pad, fillChar);
    case 'R':
        return QString(pad, fillChar) + v;
    case 'C': {
        const int left = pad / 2;
        return QString(left, fillChar) + v + QString(pad - left, fillChar);
    }
    // "N" and every other letter, lower case included: the value is cut but not padded.
    default:
        return v;
    }
}

// One pass from left to right, where the first matching rule wins: quoted text, variable or
// counter, date token, time token, then the plain character. Substituted text is not scanned
// again, so a variable whose value is "V2" shows as V2. If variable 1 formats to 42, the
// expression "No "V1 gives No 42.
QString DSContentVariableInterfaceEPL::translate(const QString &s) const
{
    QString out;
    out.reserve(s.size());
    // Only substituted text draws on the budget. Literal text is copied directly, since it cannot
    // grow beyond the input.
    ExpansionBudget budget;
    const int n = s.size();
    int p = 0;
    while (p < n) {
        const QChar c = s.at(p);
        if (c == QLatin1Char('"')) {
            const int close = s.indexOf(QLatin1Char('"'), p + 1);
            // Without a closing quote the rest is copied as it stands, opening quote included.
            if (close < 0) {
                out += s.midRef(p);
                break;
            }
            // The quotes are dropped and there is no escape for a quote inside; an empty pair adds
            // nothing.
            out += s.midRef(p + 1, close - p - 1);
            p = close + 1;
            continue;
        }
        // A V or C without a digit after it falls through, so it can still begin a token or stand
        // as a plain letter.
        if ((c == QLatin1Char('V') || c == QLatin1Char('C')) && p + 1 < n && isDecimalDigit(s.at(p + 1))) {
            int end = p + 1;
            while (end < n && isDecimalDigit(s.at(end)))
                ++end;
            // Leading zeros do not matter: V01 and V1 are both number 1. A run too large for int,
            // or with a digit outside ASCII, looks up number 0.
            const int number = digitRunValue(s, p + 1, end - p - 1);
            if (budget.exhausted()) {
                // Nothing more would be appended: skip building the field.
            } else if (c == QLatin1Char('V')) {
                // An undefined number formats a default-constructed entry, and the lookup adds
                // nothing to the map.
                const DSContentEPLVariable var = variables.value(number);
                budget.append(out, formatString(var.fieldMaximumLength, var.fieldJustification, var.fieldFillChar,
                                                var.variableValue));
            } else {
                // The stored counterValue is shown as it is; translating neither applies
                // counterIncrement nor advances the counter.
                const DSContentEPLCounter cnt = counters.value(number);
                budget.append(out, formatString(cnt.fieldMaximumLength, cnt.fieldJustification, cnt.fieldFillChar,
                                                cnt.counterValue));
            }
            // The reference is consumed even when the budget is spent, so it disappears rather
            // than showing as typed.
            p = end;
            continue;
        }
        // The empty check is essential: an empty token would match at every position and p would
        // never advance.
        if (!dateToken.isEmpty() && s.midRef(p).startsWith(dateToken)) {
            if (!budget.exhausted())
                budget.append(out, currentDateText(dateVariableValueFormat));
            p += dateToken.size();
            continue;
        }
        // Tested after the date, so the date wins where both tokens match at the same position.
        if (!timeToken.isEmpty() && s.midRef(p).startsWith(timeToken)) {
            if (!budget.exhausted())
                budget.append(out, currentTimeText(timeVariableValueFormat));
            p += timeToken.size();
            continue;
        }
        out += c;
        ++p;
    }
    return out;
}

// Cuts an expression into its quoted and unquoted parts without translating them. Quoted parts
// keep their quotes, so a caller can tell the two apart: V1"abc"C2 gives V1, "abc" and C2. An
// empty quoted pair gives no part.
QStringList DSContentVariableInterfaceEPL::split(const QString &s)
{
    QStringList parts;
    const int n = s.size();
    int p = 0;
    while (p < n) {
        if (s.at(p) == QLatin1Char('"')) {
            const int close = s.indexOf(QLatin1Char('"'), p + 1);
            // An unclosed quote ends the split: neither it nor the text after it becomes a part.
            if (close < 0)
                break;
            if (close > p + 1)
                parts << s.mid(p, close - p + 1);
            p = close + 1;
            continue;
        }
        // The character at p is not a quote here, so next lies beyond p and the part is never
        // empty.
        const int next = s.indexOf(QLatin1Char('"'), p);
        if (next < 0) {
            parts << s.mid(p);
            break;
        }
        parts << s.mid(p, next - p);
        p = next;
    }
    return parts;
}

DSContentEPLVariable DSContentVariableInterfaceEPL::variable(int number) const
{
    // Returns a copy: changing it does not alter the stored definition. An undefined number gives
    // a default-constructed one.
    return variables.value(number, DSContentEPLVariable());
}

DSContentEPLCounter DSContentVariableInterfaceEPL::counter(int number) const
{
    return counters.value(number, DSContentEPLCounter());
}

// Merges into the map: a listed number replaces its earlier definition, other numbers stay, and
// the last of two equal numbers in the list wins.
void DSContentVariableInterfaceEPL::defineVariables(const QList<DSContentEPLVariable> &list)
{
    for (const DSContentEPLVariable &v : list)
        variables.insert(v.variableNumber, v);
}

void DSContentVariableInterfaceEPL::defineCounters(const QList<DSContentEPLCounter> &list)
{
    for (const DSContentEPLCounter &c : list)
        counters.insert(c.counterNumber, c);
}

void DSContentVariableInterfaceEPL::saveToDomElement(QDomDocument &doc, QDomElement &element) const
{
    // The container element is written even when there are no variables; the same goes for the
    // counters.
    QDomElement vars = doc.createElement(QStringLiteral("variables"));
    for (const DSContentEPLVariable &v : variables) {
        QDomElement e = doc.createElement(QStringLiteral("DSContentEPLVariable"));
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("variableNumber"),
                                            QString::number(v.variableNumber));
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldMaximumLength"),
                                            QString::number(v.fieldMaximumLength));
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldJustification"), v.fieldJustification);
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldFillChar"), v.fieldFillChar);
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("variablePrompt"), v.variablePrompt);
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("variableValue"), v.variableValue);
        vars.appendChild(e);
    }
    element.appendChild(vars);

    QDomElement cnts = doc.createElement(QStringLiteral("counters"));
    for (const DSContentEPLCounter &c : counters) {
        QDomElement e = doc.createElement(QStringLiteral("DSContentEPLCounter"));
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("counterNumber"), QString::number(c.counterNumber));
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldMaximumLength"),
                                            QString::number(c.fieldMaximumLength));
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldJustification"), c.fieldJustification);
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldFillChar"), c.fieldFillChar);
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("counterPrompt"), c.counterPrompt);
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("counterValue"), c.counterValue);
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("counterIncrement"),
                                            QString::number(c.counterIncrement));
        cnts.appendChild(e);
    }
    element.appendChild(cnts);

    // Only the formats are written for date and time; dateToken and timeToken are not stored with
    // them.
    QDomElement date = doc.createElement(QStringLiteral("date"));
    Dom::DomUtils_AppendKeyValueElement(doc, date, QStringLiteral("dateVariableValueFormat"), dateVariableValueFormat);
    element.appendChild(date);
    QDomElement time = doc.createElement(QStringLiteral("time"));
    Dom::DomUtils_AppendKeyValueElement(doc, time, QStringLiteral("timeVariableValueFormat"), timeVariableValueFormat);
    element.appendChild(time);
}

// Adds to the maps without clearing them, so definitions whose numbers are not in the element
// survive. The date and time formats are always overwritten, by their defaults if need be.
void DSContentVariableInterfaceEPL::loadFromXmlElement(const DSPageGraphicsItemUtils_XmlElement &element)
{
    const DSPageGraphicsItemUtils_ElementKeys keys(element);
    const DSPageGraphicsItemUtils_XmlElement vars = keys.element(QStringLiteral("variables"));
    // Every child element is read as a variable, whatever its tag name.
    for (auto e = vars.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const DSPageGraphicsItemUtils_ElementKeys k(e);
        DSContentEPLVariable v;
        v.variableNumber = Dom::DomUtils_ToInt(value(k, "variableNumber", QString()));
        // The default is given as text because it goes through the same conversion and clamp as a
        // value from the file.
        v.fieldMaximumLength =
            clampFieldLength(Dom::DomUtils_ToInt(value(k, "fieldMaximumLength", QStringLiteral("8"))));
        v.fieldJustification = value(k, "fieldJustification", QStringLiteral("N"));
        v.fieldFillChar = value(k, "fieldFillChar", QStringLiteral(" "));
        v.variablePrompt = value(k, "variablePrompt", QString());
        v.variableValue = value(k, "variableValue", QString());
        variables.insert(v.variableNumber, v);
    }

    const DSPageGraphicsItemUtils_XmlElement cnts = keys.element(QStringLiteral("counters"));
    for (auto e = cnts.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const DSPageGraphicsItemUtils_ElementKeys k(e);
        DSContentEPLCounter c;
        c.counterNumber = Dom::DomUtils_ToInt(value(k, "counterNumber", QString()));
        c.fieldMaximumLength =
            clampFieldLength(Dom::DomUtils_ToInt(value(k, "fieldMaximumLength", QStringLiteral("8"))));
        c.fieldJustification = value(k, "fieldJustification", QStringLiteral("N"));
        c.fieldFillChar = value(k, "fieldFillChar", QStringLiteral(" "));
        c.counterPrompt = value(k, "counterPrompt", QString());
        c.counterValue = value(k, "counterValue", QString());
        c.counterIncrement = Dom::DomUtils_ToInt(value(k, "counterIncrement", QString()));
        // Keyed by the number just read, so a later counter with the same number replaces this
        // one.
        counters.insert(c.counterNumber, c);
    }

    const DSPageGraphicsItemUtils_ElementKeys date(keys.element(QStringLiteral("date")));
    // Capped before it is stored, so a later save also writes the shortened format.
    dateVariableValueFormat = cappedFormat(value(date, "dateVariableValueFormat", QStringLiteral("yyyy-MM-dd")));
    const DSPageGraphicsItemUtils_ElementKeys time(keys.element(QStringLiteral("time")));
    timeVariableValueFormat = cappedFormat(value(time, "timeVariableValueFormat", QStringLiteral("HH:mm:ss")));
}
