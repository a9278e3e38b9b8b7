// Variable definitions from a hostile label file: formats and values long enough to hang or
// exhaust memory when every reference in a text expands them.

#include "document/dscaps.h"
#include "document/dscontentvariableinterfacemanager.h"

#include <gtest/gtest.h>

#include <QDomDocument>

namespace {

// The variable part of a label file, as the loader sees it.
QDomElement parseVariables(QDomDocument &doc, const QString &type, const QString &body)
{
    const QString xml = QStringLiteral("<r><variableInterface><variableInterfaceType>") + type
                        + QStringLiteral("</variableInterfaceType>") + body
                        + QStringLiteral("</variableInterface></r>");
    EXPECT_TRUE(doc.setContent(xml));
    return doc.documentElement();
}

QString eplFormats(const QString &date, const QString &time)
{
    return QStringLiteral("<date><dateVariableValueFormat>") + date
           + QStringLiteral("</dateVariableValueFormat></date><time><timeVariableValueFormat>") + time
           + QStringLiteral("</timeVariableValueFormat></time>");
}

QString tamselVariable(int number, int type, const QString &partKey, const QString &partValue)
{
    return QStringLiteral("<DSContentTamselLibVariable><variableNumber>%1</variableNumber>"
                          "<variableType>%2</variableType><%3>%4</%3></DSContentTamselLibVariable>")
        .arg(number)
        .arg(type)
        .arg(partKey, partValue);
}

// QDate::toString costs the square of a run of one letter: a format of tens of thousands of
// "y" took seconds per reference. Formats are capped when read.
TEST(HostileVariables, DateAndTimeFormatsAreCappedWhenRead)
{
    const QString longDate(20000, QLatin1Char('y'));
    const QString longTime(20000, QLatin1Char('h'));
    {
        QDomDocument doc;
        DSContentVariableInterfaceManager m;
        m.loadFromDomElement(parseVariables(doc, "1", eplFormats(longDate, longTime)));
        const auto &epl = m.eplVariableInterface;
        EXPECT_EQ(epl.dateVariableValueFormat.size(), DSCaps::kMaxDateTimeFormatLength);
        EXPECT_EQ(epl.timeVariableValueFormat.size(), DSCaps::kMaxDateTimeFormatLength);
        EXPECT_FALSE(m.translate("TD TT").isEmpty());
    }
    {
        QDomDocument doc;
        DSContentVariableInterfaceManager m;
        m.loadFromDomElement(
            parseVariables(doc, "2",
                           QStringLiteral("<variables>") + tamselVariable(1, 'D', "dateFormat", longDate)
                               + tamselVariable(2, 'T', "timeFormat", longTime) + QStringLiteral("</variables>")));
        const auto &vars = m.tamselLibVariableInterface.variables;
        EXPECT_EQ(vars.value(1).dateVariable.dateFormat.size(), DSCaps::kMaxDateTimeFormatLength);
        EXPECT_EQ(vars.value(2).timeVariable.timeFormat.size(), DSCaps::kMaxDateTimeFormatLength);
    }
    // A format set in code rather than read from a file is cut at the same length when used.
    DSContentVariableInterfaceEPL epl;
    epl.dateVariableValueFormat = longDate;
    EXPECT_EQ(epl.translate("TD").size(), DSCaps::kMaxDateTimeFormatLength);
    // Ordinary formats are untouched.
    QDomDocument doc;
    DSContentVariableInterfaceManager m;
    m.loadFromDomElement(parseVariables(doc, "1", eplFormats("dd/MM/yyyy", "hh:mm")));
    EXPECT_EQ(m.eplVariableInterface.dateVariableValueFormat, QString("dd/MM/yyyy"));
    EXPECT_EQ(m.eplVariableInterface.timeVariableValueFormat, QString("hh:mm"));
}

// Each reference copies its field, and a text can hold hundreds of thousands of references:
// the expansions of one text share one bound, the literal text is always kept.
TEST(HostileVariables, ExpansionsOfOneTextShareOneBound)
{
    const int refs = 5000;
    const QString longValue(4096, QLatin1Char('x'));
    struct Case {
        const char *name;
        QString type;
        QString definitions;
        QString reference;
    };
    const Case cases[] = {
        {"EPL variable", "1",
         QStringLiteral("<variables><DSContentEPLVariable><variableNumber>0</variableNumber>"
                        "<fieldMaximumLength>4096</fieldMaximumLength><fieldJustification>L</fieldJustification>"
                        "<variableValue>v</variableValue></DSContentEPLVariable></variables>"),
         "V0"},
        {"EPL counter", "1",
         QStringLiteral("<counters><DSContentEPLCounter><counterNumber>0</counterNumber>"
                        "<fieldMaximumLength>4096</fieldMaximumLength><fieldJustification>R</fieldJustification>"
                        "<counterValue>1</counterValue></DSContentEPLCounter></counters>"),
         "C0"},
        {"sibling variable, long initial value", "2",
         QStringLiteral("<variables>") + tamselVariable(1, 'V', "fieldInitValue", longValue)
             + QStringLiteral("</variables>"),
         "&01"},
        {"sibling variable, padded field", "2",
         QStringLiteral("<variables><DSContentTamselLibVariable><variableNumber>1</variableNumber>"
                        "<variableType>86</variableType><fieldMaximumLength>4096</fieldMaximumLength>"
                        "<fieldJustification>L</fieldJustification><fieldInitValue>v</fieldInitValue>"
                        "</DSContentTamselLibVariable></variables>"),
         "&01"},
    };
    for (const Case &c : cases) {
        QDomDocument doc;
        DSContentVariableInterfaceManager m;
        m.loadFromDomElement(parseVariables(doc, c.type, c.definitions));
        const QString one = m.translate(c.reference);
        ASSERT_EQ(one.size(), 4096) << c.name;
        const QString text = QStringLiteral("<") + c.reference.repeated(refs) + QStringLiteral(">");
        const QString out = m.translate(text);
        EXPECT_EQ(out.size(), DSCaps::kMaxExpandedTextLength + 2) << c.name;
        EXPECT_TRUE(out.startsWith(QStringLiteral("<") + one)) << c.name;
        EXPECT_TRUE(out.endsWith(QLatin1Char('>'))) << c.name;
    }
}

// Literal text is not what the bound is about: a long text without references comes back whole.
TEST(HostileVariables, LiteralTextIsNeverCut)
{
    const QString literal(3 * DSCaps::kMaxExpandedTextLength, QLatin1Char('a'));
    DSContentVariableInterfaceEPL epl;
    EXPECT_EQ(epl.translate(literal), literal);
    EXPECT_EQ(epl.translate(QStringLiteral("\"") + literal + QStringLiteral("\"")), literal);
    DSContentVariableInterfaceTamselLib tamsel;
    EXPECT_EQ(tamsel.translate(literal), literal);
}

} // namespace
