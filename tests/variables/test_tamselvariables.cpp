/*
 * Checks how references made of an ampersand and two digits are expanded by the TamselLib
 * interface, and how its variables are written and read. One variable holds separate normal, date
 * and counter parts, and its type character decides which of them translate uses and which the
 * file receives. Tests put variables straight into the map under their number. The save test goes
 * through the manager with type 2, while the defaults test loads the interface directly.
 */
#include "document/dscontentvariableinterfacemanager.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

// Only the normal part is filled. Tests that need a counter change the type afterwards and fill
// the counter part themselves. The number is stored in the variable, but the caller still has to
// use it as the map key.
DSContentTamselLibVariable normalVar(int number, int length, char just, char fill, const QString &value)
{
    DSContentTamselLibVariable v;
    v.variableNumber = number;
    v.variableType = 'V';
    v.normalVariable.fieldMaximumLength = length;
    v.normalVariable.fieldJustification = just;
    v.normalVariable.fieldFillChar = fill;
    v.normalVariable.fieldInitValue = value;
    return v;
}

TEST(TamselTranslate, AmpersandRules)
{
    DSContentVariableInterfaceTamselLib t;
    t.variables.insert(5, normalVar(5, 4, 'R', '0', "7"));
    // A length of 0 does not cut here: "X" comes out whole, where an EPL field of length 0 would
    // be empty.
    t.variables.insert(12, normalVar(12, 0, 'N', ' ', "X"));
    // Exactly two digits belong to a reference, so "&123" is variable 12 followed by a literal 3,
    // and "&9" stays as it is. A doubled ampersand gives one, and an undefined number such as 99
    // gives nothing. Quotes have no meaning in this dialect: they are kept, and the reference
    // between them expands.
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        {"No. &05", "No. 0007"}, {"A&&B", "A&B"}, {"A&B", "A&B"},          {"&9", "&9"}, {"&99", ""},
        {"&123", "X3"},          {"&", "&"},      {"\"&05\"", "\"0007\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(t.translate(c.in), QString(c.out)) << c.in;
}

TEST(TamselTranslate, PartsByType)
{
    DSContentVariableInterfaceTamselLib t;
    DSContentTamselLibVariable d;
    d.variableNumber = 1;
    d.variableType = 'D';
    d.dateVariable.dateFormat = "dd.MM.yy";
    t.variables.insert(1, d);
    // The normal part has an empty value, so the "10" expected below can only come from the
    // counter part.
    DSContentTamselLibVariable c = normalVar(2, 0, 'N', ' ', "");
    c.variableType = 'C';
    c.counterVariable.fieldInitValue = "10";
    c.counterVariable.degreeValue = 1;
    t.variables.insert(2, c);
    EXPECT_EQ(t.translate("&01"), QDate::currentDate().toString("dd.MM.yy"));
    EXPECT_EQ(t.translate("&02"), QString("10"));
    // Asked twice on purpose: translating does not advance the counter, even with a degreeValue of
    // 1.
    EXPECT_EQ(t.translate("&02"), QString("10"));

    // Two characters in a field of five leave three to fill, and C puts one in front and two
    // behind.
    const struct {
        int length;
        char just;
        const char *out;
    } justs[] = {
        {5, 'L', "ab***"}, {5, 'R', "***ab"}, {5, 'C', "*ab**"},
        {5, 'N', "ab"},    {1, 'R', "ab"}, // a value longer than its field stays whole
    };
    for (const auto &j : justs) {
        DSContentVariableInterfaceTamselLib u;
        u.variables.insert(3, normalVar(3, j.length, j.just, '*', "ab"));
        EXPECT_EQ(u.translate("&03"), QString(j.out)) << j.just;
    }
}

TEST(TamselFile, SaveWritesOnlyTheCurrentPartAndLoadRestores)
{
    DSContentVariableInterfaceManager m;
    m.variableInterfaceType = 2;
    DSContentTamselLibVariable d;
    d.variableNumber = 1;
    d.variableType = 'D';
    // No date format is set, so the file has to receive the default one.
    m.tamselLibVariableInterface.variables.insert(1, d);
    DSContentTamselLibVariable c = normalVar(2, 6, 'R', '0', "12");
    c.variableType = 'C';
    c.counterVariable = DSContentTamselLibVariableCounter();
    c.counterVariable.fieldMaximumLength = 6;
    c.counterVariable.fieldJustification = 'R';
    c.counterVariable.fieldFillChar = '0';
    c.counterVariable.fieldInitValue = "12";
    c.counterVariable.degreeValue = 3;
    m.tamselLibVariableInterface.variables.insert(2, c);

    QDomDocument doc;
    QDomElement root = doc.createElement("root");
    doc.appendChild(root);
    m.saveToDomElement(doc, root);
    const QString xml = doc.toString(1);
    // The type is saved as its character code, and 68 is 'D'. The block is cut at the next closing
    // tag, because the counter saved beside it does contain a fieldMaximumLength and would spoil
    // the check that the date has none.
    const int dateStart = xml.indexOf("<variableType>68</variableType>");
    ASSERT_GE(dateStart, 0);
    const QString dateBlock = xml.mid(dateStart, xml.indexOf("</DSContentTamselLibVariable>", dateStart) - dateStart);
    EXPECT_TRUE(dateBlock.contains("<dateFormat>yyyy-MM-dd</dateFormat>"));
    EXPECT_FALSE(dateBlock.contains("fieldMaximumLength"));
    EXPECT_TRUE(xml.contains("<degreeValue>3</degreeValue>"));

    QDomDocument doc2;
    ASSERT_TRUE(doc2.setContent(xml));
    DSContentVariableInterfaceManager n;
    n.loadFromDomElement(doc2.documentElement());
    EXPECT_EQ(n.variableInterfaceType, 2);
    // "12" padded on the left with zeros to six characters shows that length, justification, fill
    // and value all came back.
    EXPECT_EQ(n.translate("&02"), QString("000012"));
    EXPECT_EQ(n.tamselLibVariableInterface.variables.value(2).counterVariable.degreeValue, 3);
    EXPECT_EQ(n.tamselLibVariableInterface.variables.value(1).variableType, int('D'));
}

TEST(TamselFile, LoadDefaultsAndCharactersThatCannotBeStored)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(
        QString("<r><variables>"
                "<DSContentTamselLibVariable><variableNumber>7</variableNumber>"
                "<fieldJustification>R</fieldJustification><fieldFillChar>")
        + QChar(0x4E2D)
        + QString("</fieldFillChar><fieldInitValue>5</fieldInitValue><fieldMaximumLength>3</fieldMaximumLength>"
                  "</DSContentTamselLibVariable></variables></r>")));
    // The interface reads the list from below the element it is given, so this XML needs no
    // interface type.
    DSContentVariableInterfaceTamselLib t;
    t.loadFromDomElement(doc.documentElement());
    const DSContentTamselLibVariable v = t.variables.value(7);
    EXPECT_EQ(v.variableType, int('V'));            // no type: a normal variable
    EXPECT_EQ(v.normalVariable.fieldFillChar, ' '); // outside Latin-1: a blank, never NUL
    // The blank that replaced the fill character is also the one used for padding: a field of
    // three gives two blanks and the 5.
    EXPECT_EQ(t.translate("&07"), QString("  5"));
}

} // namespace
