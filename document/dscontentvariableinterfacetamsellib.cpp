/*
 * Replaces "&" and two digits in a text with the value of the variable of that number, and saves
 * and loads the table of variables behind it. A variable carries one part for each kind, and its
 * type code picks the part whose variableValue supplies the text when translate runs. Saving and
 * loading branch on the same code, so a new kind needs a case in currentVariable and matching
 * fields on both sides. Field widths are bounded on load and again when a value is padded.
 */
#include "document/dscontentvariableinterfacetamsellib.h"

#include "document/dscaps.h"
#include "document/dscontentvariableinterfaceutils.h"
#include "document/dspagegraphicsitemutils_xmldom.h"

namespace {

using Dom = DSContentVariableInterfaceUtils;

QString value(const DSPageGraphicsItemUtils_ElementKeys &keys, const char *key, const QString &defaultValue)
{
    return DSPageGraphicsItemUtils_GetElementValue(keys, QLatin1String(key), defaultValue);
}

// The file keeps these as one 8-bit character. A character that cannot be one (outside
// Latin-1) or that XML cannot carry (NUL) is kept as a blank, so the label saves and reloads.
char latin1CharOrBlank(const QString &text, char fallback)
{
    // An empty text takes the fallback, while a character that does not fit becomes a blank. So
    // U+00E9 is kept as the byte 0xE9, and U+20AC turns into a space.
    if (text.isEmpty())
        return fallback;
    const ushort u = text.at(0).unicode();
    if (u == 0 || u > 0xFF)
        return ' ';
    return char(u);
}

} // namespace

// Defined here rather than in the class, which gives the compiler one place to emit the virtual
// table.
DSContentTamselLibVariableBase::~DSContentTamselLibVariableBase() = default;

// Answers for a variable whose type code is none of the known letters: its reference expands to
// nothing.
QString DSContentTamselLibVariableBase::variableValue() const
{
    return QString();
}

QString DSContentTamselLibVariableNormal::variableValue() const
{
    // The fields are public and can be set without passing through the loader, so the width is
    // bounded here again. A negative width becomes 0, and the value then comes back unpadded.
    const int n = DSCaps::clamp(fieldMaximumLength, 0, DSCaps::kMaxFieldLength);
    const QString &v = fieldInitValue;
    // The value is not cut to the field; a value as long as the field or longer stays whole.
    if (v.size() >= n)
        return v;
    const QChar fill = QChar::fromLatin1(fieldFillChar);
    const int pad = n - v.size();
    switch (fieldJustification) {
    case 'L':
        return v + QString(pad, fill);
    case 'R':
        return QString(pad, fill) + v;
    // An odd remainder goes to the right: "123" in a field of 8 has pad 5, so 2 fill characters
    // come before it and 3 after.
    case 'C': {
        const int left = pad / 2;
        return QString(left, fill) + v + QString(pad - left, fill);
    }
    // Other letters, the default 'N' among them, leave the value unpadded even when it is shorter
    // than the field.
    default:
        return v;
    }
}

QString DSContentTamselLibVariableDate::variableValue() const
{
    return DSContentVariableInterfaceBase::currentDateText(dateFormat);
}

QString DSContentTamselLibVariableTime::variableValue() const
{
    return DSContentVariableInterfaceBase::currentTimeText(timeFormat);
}

// The result points into this variable, so it is valid only as long as the variable itself lives.
// An unknown code gives the base part, never null.
const DSContentTamselLibVariableBase *DSContentTamselLibVariable::currentVariable() const
{
    switch (variableType) {
    case 'C':
        return &counterVariable;
    case 'D':
        return &dateVariable;
    case 'T':
        return &timeVariable;
    case 'V':
        return &normalVariable;
    default:
        return &baseVariable;
    }
}

DSContentTamselLibVariableBase *DSContentTamselLibVariable::currentVariable()
{
    return const_cast<DSContentTamselLibVariableBase *>(
        static_cast<const DSContentTamselLibVariable *>(this)->currentVariable());
}

// One pass from left to right, and inserted values are not scanned again, so an "&" inside a value
// stays as it is. With variable 5 holding "12", "A&05&&B" becomes "A12&B".
QString DSContentVariableInterfaceTamselLib::translate(const QString &s) const
{
    QString out;
    out.reserve(s.size());
    ExpansionBudget budget;
    const int n = s.size();
    int i = 0;
    while (i < n) {
        if (s.at(i) == QLatin1Char('&')) {
            // Needs two characters after the "&", so the length is tested before they are read.
            // "&5" at the end of the text is no reference and stays as typed.
            if (n - i > 2 && isDecimalDigit(s.at(i + 1)) && isDecimalDigit(s.at(i + 2))) {
                // Once the budget is used up, further references are skipped and give no text, but
                // the literal text around them is still copied.
                if (!budget.exhausted()) {
                    // The copy must be a named local, since currentVariable returns a pointer into
                    // it. A number not in the map gives a default variable, whose empty value
                    // expands to nothing.
                    const DSContentTamselLibVariable var = variables.value(digitRunValue(s, i + 1, 2));
                    budget.append(out, var.currentVariable()->variableValue());
                }
                i += 3;
            } else if (n - i >= 2 && s.at(i + 1) == QLatin1Char('&')) {
                // A doubled "&" stands for one, and both are consumed here, so "&&05" gives the
                // text "&05" and not variable 5.
                out += QLatin1Char('&');
                i += 2;
            } else {
                out += QLatin1Char('&');
                i += 1;
            }
            continue;
        }
        // The character at i is not "&", so the search can start one further on; the whole run up
        // to the next "&" is copied at once.
        const int next = s.indexOf(QLatin1Char('&'), i + 1);
        if (next < 0) {
            out += s.midRef(i);
            break;
        }
        out += s.midRef(i, next - i);
        i = next;
    }
    return out;
}

void DSContentVariableInterfaceTamselLib::saveToDomElement(QDomDocument &doc, QDomElement &element) const
{
    QDomElement vars = doc.createElement(QStringLiteral("variables"));
    // The map is walked in ascending key order, so the same table is written in the same order
    // each time. The number saved is the variable's own field, not the map key, and loading uses
    // it as the key.
    for (const DSContentTamselLibVariable &v : variables) {
        QDomElement e = doc.createElement(QStringLiteral("DSContentTamselLibVariable"));
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("variableNumber"),
                                            QString::number(v.variableNumber));
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("variablePrompt"), v.variablePrompt);
        // Written as a decimal character code, so 'V' is saved as 86.
        Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("variableType"), QString::number(v.variableType));
        const DSContentTamselLibVariableNormal *normal = nullptr;
        if (v.variableType == 'V')
            normal = &v.normalVariable;
        else if (v.variableType == 'C')
            normal = &v.counterVariable;
        // Only the part selected by the type is written; settings left in the other parts are lost
        // on save and come back as defaults.
        if (normal) {
            Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldMaximumLength"),
                                                QString::number(normal->fieldMaximumLength));
            Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldJustification"),
                                                QString(QChar::fromLatin1(normal->fieldJustification)));
            Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldFillChar"),
                                                QString(QChar::fromLatin1(normal->fieldFillChar)));
            Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("fieldInitValue"), normal->fieldInitValue);
        }
        if (v.variableType == 'C')
            Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("degreeValue"),
                                                QString::number(v.counterVariable.degreeValue));
        if (v.variableType == 'D')
            Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("dateFormat"), v.dateVariable.dateFormat);
        if (v.variableType == 'T')
            Dom::DomUtils_AppendKeyValueElement(doc, e, QStringLiteral("timeFormat"), v.timeVariable.timeFormat);
        vars.appendChild(e);
    }
    element.appendChild(vars);
}

void DSContentVariableInterfaceTamselLib::loadFromXmlElement(const DSPageGraphicsItemUtils_XmlElement &element)
{
    const DSPageGraphicsItemUtils_XmlElement vars =
        DSPageGraphicsItemUtils_ElementKeys(element).element(QStringLiteral("variables"));
    // Child elements are taken whatever their tag name is, each one as a variable.
    for (auto e = vars.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const DSPageGraphicsItemUtils_ElementKeys k(e);
        DSContentTamselLibVariable v;
        v.variableNumber = Dom::DomUtils_ToInt(value(k, "variableNumber", QString()));
        v.variablePrompt = value(k, "variablePrompt", QString());
        // A missing type means 86, which is 'V'. Text that is no number gives 0 instead, and such
        // a variable expands to nothing.
        v.variableType = Dom::DomUtils_ToInt(value(k, "variableType", QStringLiteral("86")));
        DSContentTamselLibVariableNormal *normal = nullptr;
        if (v.variableType == 'V')
            normal = &v.normalVariable;
        else if (v.variableType == 'C')
            normal = &v.counterVariable;
        if (normal) {
            normal->fieldMaximumLength = DSCaps::clamp(
                Dom::DomUtils_ToInt(value(k, "fieldMaximumLength", QStringLiteral("8"))), 0, DSCaps::kMaxFieldLength);
            // The default "N" covers a missing element, the fallback 'N' one that is present but
            // empty.
            normal->fieldJustification = latin1CharOrBlank(value(k, "fieldJustification", QStringLiteral("N")), 'N');
            normal->fieldFillChar = latin1CharOrBlank(value(k, "fieldFillChar", QStringLiteral(" ")), ' ');
            normal->fieldInitValue = value(k, "fieldInitValue", QString());
        }
        if (v.variableType == 'C')
            v.counterVariable.degreeValue = Dom::DomUtils_ToInt(value(k, "degreeValue", QString()));
        if (v.variableType == 'D')
            v.dateVariable.dateFormat = cappedFormat(value(k, "dateFormat", QStringLiteral("yyyy-MM-dd")));
        if (v.variableType == 'T')
            v.timeVariable.timeFormat = cappedFormat(value(k, "timeFormat", QStringLiteral("HH:mm:ss")));
        // A later entry with the same number replaces the earlier one. The map is not cleared
        // first, so variables it already holds under other numbers stay.
        variables.insert(v.variableNumber, v);
    }
}
