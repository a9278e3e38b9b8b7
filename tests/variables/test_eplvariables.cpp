/*
 * Pins down how label text with EPL references is expanded and how the definitions behind it are
 * stored. A test defines variables or counters by number and then calls translate, which swaps V
 * and C references and the TD and TT tokens for formatted values, drops the quotes around literals
 * and leaves other text as it is. The manager sits above this: its type number decides whether a
 * text is translated at all, and it carries the definitions to and from a DOM tree. The last test
 * covers the DOM lookup helper on its own.
 */
#include "document/dscontentvariableinterfacemanager.h"
#include "document/dscontentvariableinterfaceutils.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

namespace {

// Gives an interface that holds variable 1 alone, so a test that needs more numbers has to add
// them with further define calls. It is returned by value, and each caller gets its own set of
// definitions.
DSContentVariableInterfaceEPL withVariable1(int length, const QString &just, const QString &fill, const QString &value)
{
    DSContentVariableInterfaceEPL epl;
    DSContentEPLVariable v;
    v.variableNumber = 1;
    v.fieldMaximumLength = length;
    v.fieldJustification = just;
    v.fieldFillChar = fill;
    v.variableValue = value;
    epl.defineVariables({v});
    return epl;
}

struct FormatCase {
    int length;
    const char *just;
    const char *value;
    const char *expected;
};

TEST(EplTranslate, FormatsVariablesByJustificationAndFill)
{
    // With "ab" in a field of 5 there are three fill characters to place: L puts them behind, R in
    // front, and C puts one in front and two behind, the odd one going to the right. "N", a
    // lower-case "l" and an empty justification add none. A value that is too long keeps its first
    // characters, even for R, and a length of zero or below gives an empty text whatever the
    // justification.
    const FormatCase cases[] = {
        {5, "L", "ab", "abxxx"},      {5, "R", "ab", "xxxab"},      {5, "C", "ab", "xabxx"},
        {5, "N", "ab", "ab"},         {5, "l", "ab", "ab"},         {5, "", "ab", "ab"},
        {5, "L", "abcdefg", "abcde"}, {5, "R", "abcdefg", "abcde"}, {5, "C", "abcdefg", "abcde"},
        {5, "N", "abcdefg", "abcde"}, {0, "L", "ab", ""},           {0, "R", "ab", ""},
        {0, "N", "ab", ""},           {4, "C", "a", "xaxx"},        {-3, "L", "ab", ""},
    };
    for (const FormatCase &c : cases) {
        const auto epl = withVariable1(c.length, c.just, "x", c.value);
        EXPECT_EQ(epl.translate("V1"), QString(c.expected)) << c.length << " " << c.just << " " << c.value;
    }
}

TEST(EplTranslate, LiteralsTokensAndUndefinedNumbers)
{
    auto epl = withVariable1(5, "L", "x", "ab");
    DSContentEPLVariable v12;
    v12.variableNumber = 12;
    v12.fieldJustification = "N";
    v12.variableValue = "twelve";
    DSContentEPLVariable v7;
    v7.variableNumber = 7;
    v7.fieldJustification = "R";
    v7.fieldMaximumLength = 3;
    v7.fieldFillChar = "0";
    v7.variableValue = "7";
    // This call adds to the definitions already there: the rows below still expect V1 to give
    // "abxxx" although only variable 12 is passed here.
    epl.defineVariables({v12});
    // A reference is an upper-case V or C followed by at least one digit, and its number ends at
    // the first character that is not a digit, so "V12X" is variable 12 and a literal X. In "CV1"
    // the C has no digit and stays as text while V1 expands. Quoted text is copied without
    // expansion, and an opening quote that is never closed stays in the output.
    const struct {
        const char *in;
        QString out;
    } cases[] = {
        {"", ""},
        {"\"ABC\"", "ABC"},
        {"\"\"", ""},
        {"\"AB", "\"AB"},
        {"V9", " "}, // undefined variable: the default value, one space
        {"C3", "0"}, // undefined counter: "0"
        {"V12X", "twelveX"},
        {"v1", "v1"},
        {"VA", "VA"},
        {"V", "V"},
        {"abV", "abV"},
        {"CV1", "Cabxxx"},
        {"\"V1\"V1", "V1abxxx"},
        {"TX", "TX"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(epl.translate(c.in), c.out) << c.in;
    // Variable 7 is defined only now. The zeros in "V007" do not count, so it names variable 7,
    // and the "007" that comes out is the value "7" padded on the left to three characters, not
    // the digits of the reference.
    epl.defineVariables({v7});
    EXPECT_EQ(epl.translate("V007"), QString("007"));
    // A digit run that cannot be a number names variable 0.
    EXPECT_EQ(epl.translate("V99999999999"), QString(" "));
    // Non-ASCII decimal digits end up as variable 0 but are consumed as part of the run.
    EXPECT_EQ(epl.translate(QString("V") + QChar(0x0661) + "Z"), QString(" Z"));
}

TEST(EplTranslate, DateAndTimeTokens)
{
    DSContentVariableInterfaceEPL epl;
    // The two tokens touch, so they must be recognised without a separator. The default formats
    // give 10 characters of date and 8 of time, which lets the output be cut at position 10.
    const QString out = epl.translate("TDTT");
    const QString date = QDate::currentDate().toString("yyyy-MM-dd");
    ASSERT_EQ(out.size(), 10 + 8);
    EXPECT_EQ(out.left(10), date);
    // The clock moves on between translating and checking, so the time is tested for its shape and
    // not against a value.
    EXPECT_TRUE(QTime::fromString(out.mid(10), "HH:mm:ss").isValid());
    // The format is read when a text is translated, so a change applies to the next call without
    // defining anything again.
    epl.dateVariableValueFormat = "dd.MM.yy";
    EXPECT_EQ(epl.translate("TD"), QDate::currentDate().toString("dd.MM.yy"));
}

TEST(EplTranslate, CountersFormatLikeVariables)
{
    DSContentVariableInterfaceEPL epl;
    DSContentEPLCounter c;
    c.counterNumber = 2;
    c.fieldMaximumLength = 4;
    c.fieldJustification = "R";
    c.fieldFillChar = "0";
    c.counterValue = "15";
    epl.defineCounters({c});
    // "No." passes through as literal text, and "15" is padded on the left with zeros to four
    // characters.
    EXPECT_EQ(epl.translate("No.C2"), QString("No.0015"));
}

TEST(EplLookup, CopiesByNumberOrTheDefaults)
{
    DSContentVariableInterfaceEPL epl = withVariable1(5, "R", "0", "42");
    DSContentEPLCounter c;
    c.counterNumber = 3;
    c.counterIncrement = -2;
    c.counterValue = QStringLiteral("9");
    epl.defineCounters({c});

    EXPECT_EQ(epl.variable(1).fieldMaximumLength, 5);
    EXPECT_EQ(epl.variable(1).variableValue, QStringLiteral("42"));
    // Number 2 was never defined. The lookup then answers with a default definition whose number
    // is 0, not the 2 asked for, so the number tells a caller that nothing was found. Its
    // one-space value is also what an undefined reference such as "V9" prints.
    const DSContentEPLVariable none = epl.variable(2);
    EXPECT_EQ(none.variableNumber, 0);
    EXPECT_EQ(none.fieldMaximumLength, 8);
    EXPECT_EQ(none.fieldJustification, QStringLiteral("N"));
    EXPECT_EQ(none.fieldFillChar, QStringLiteral(" "));
    EXPECT_EQ(none.variablePrompt, QString());
    EXPECT_EQ(none.variableValue, QStringLiteral(" "));

    EXPECT_EQ(epl.counter(3).counterIncrement, -2);
    // Counters follow the same rule, but their default value is "0" and not a space.
    const DSContentEPLCounter noCounter = epl.counter(1);
    EXPECT_EQ(noCounter.counterNumber, 0);
    EXPECT_EQ(noCounter.fieldMaximumLength, 8);
    EXPECT_EQ(noCounter.counterValue, QStringLiteral("0"));
    EXPECT_EQ(noCounter.counterIncrement, 0);
}

TEST(EplSplit, LiteralsAndRuns)
{
    // Quoted pieces keep their quotes, which is what still tells a literal from a run that may
    // hold references.
    EXPECT_EQ(DSContentVariableInterfaceEPL::split("\"AB\"V1\"CD\""), QStringList({"\"AB\"", "V1", "\"CD\""}));
    // An empty literal yields no piece at all, not an empty string in the list.
    EXPECT_EQ(DSContentVariableInterfaceEPL::split("\"\""), QStringList());
    // Here an unclosed quote and the text after it are dropped, while translate keeps such text,
    // quote included.
    EXPECT_EQ(DSContentVariableInterfaceEPL::split("X\"abc"), QStringList({"X"}));
    // Only quotes separate pieces. A space does not, so one run can hold several references.
    EXPECT_EQ(DSContentVariableInterfaceEPL::split("V1 C2"), QStringList({"V1 C2"}));
}

TEST(VariableManager, TypeSelectsDialect)
{
    DSContentVariableInterfaceManager m;
    DSContentEPLVariable v;
    v.variableNumber = 1;
    v.variableValue = "x";
    m.eplVariableInterface.defineVariables({v});
    // None of these numbers selects a dialect, so the text comes back with its quotes and its
    // reference, although variable 1 is defined in the EPL interface.
    for (int type : {0, 3, -1}) {
        m.variableInterfaceType = type;
        EXPECT_EQ(m.translate("\"A\"V1"), QString("\"A\"V1"));
    }
    m.variableInterfaceType = 1;
    EXPECT_EQ(m.translate("\"A\"V1"), QString("Ax"));
}

QDomElement parse(QDomDocument &doc, const QString &xml)
{
    // An ASSERT macro cannot be used in a function that returns a value, so malformed XML is
    // recorded as a failure and the caller still goes on with whatever element it gets.
    EXPECT_TRUE(doc.setContent(xml));
    return doc.documentElement();
}

TEST(VariableManager, SaveLoadRoundTrip)
{
    DSContentVariableInterfaceManager m;
    m.variableInterfaceType = 1;
    DSContentEPLVariable v;
    v.variableNumber = 3;
    v.fieldMaximumLength = 6;
    v.fieldJustification = "C";
    v.fieldFillChar = "*";
    v.variablePrompt = "Weight";
    v.variableValue = "1.25";
    DSContentEPLCounter c;
    c.counterNumber = 1;
    c.counterIncrement = -2;
    c.counterValue = "100";
    m.eplVariableInterface.defineVariables({v});
    m.eplVariableInterface.defineCounters({c});
    m.eplVariableInterface.dateVariableValueFormat = "dd/MM/yyyy";

    QDomDocument doc;
    QDomElement root = doc.createElement("DSPageGraphicsItem");
    // The root has to be attached to the document, or toString below would not write it.
    doc.appendChild(root);
    m.saveToDomElement(doc, root);
    const QString xml = doc.toString(1);
    EXPECT_TRUE(xml.contains("<variableInterfaceType>1</variableInterfaceType>"));
    EXPECT_TRUE(xml.contains("<fieldMaximumLength>6</fieldMaximumLength>"));
    EXPECT_TRUE(xml.contains("<counterIncrement>-2</counterIncrement>"));
    // The order of the sections in the file is fixed as well: variables, counters, then the date.
    EXPECT_LT(xml.indexOf("<variables>"), xml.indexOf("<counters>"));
    EXPECT_LT(xml.indexOf("<counters>"), xml.indexOf("<date>"));
    EXPECT_FALSE(xml.contains("dateToken"));

    QDomDocument doc2;
    const QDomElement root2 = parse(doc2, xml);
    // Loading goes into a fresh manager, so the values checked below can only come from the XML or
    // from the defaults.
    DSContentVariableInterfaceManager n;
    n.loadFromDomElement(root2);
    EXPECT_EQ(n.variableInterfaceType, 1);
    // Through a const reference the [] lookups below cannot insert a missing number, so they leave
    // the map as it was loaded.
    const auto &epl = n.eplVariableInterface;
    ASSERT_EQ(epl.variables.size(), 1);
    EXPECT_EQ(epl.variables[3].fieldMaximumLength, 6);
    EXPECT_EQ(epl.variables[3].fieldJustification, QString("C"));
    EXPECT_EQ(epl.variables[3].fieldFillChar, QString("*"));
    EXPECT_EQ(epl.variables[3].variablePrompt, QString("Weight"));
    EXPECT_EQ(epl.variables[3].variableValue, QString("1.25"));
    EXPECT_EQ(epl.counters[1].counterIncrement, -2);
    EXPECT_EQ(epl.counters[1].counterValue, QString("100"));
    EXPECT_EQ(epl.dateVariableValueFormat, QString("dd/MM/yyyy"));
    // The time format was never set, so the default has to survive the round trip.
    EXPECT_EQ(epl.timeVariableValueFormat, QString("HH:mm:ss"));
}

TEST(VariableManager, LoadRulesForRepeatedMissingAndHostileValues)
{
    QDomDocument doc;
    const QDomElement root = parse(
        doc,
        "<r><variableInterface><variableInterfaceType>1</variableInterfaceType>"
        "<variables>"
        "<DSContentEPLVariable><variableNumber>4</variableNumber><variableValue>first</variableValue></DSContentEPLVariable>"
        "<Other><variableNumber>4</variableNumber><variableValue>second</variableValue></Other>"
        "<DSContentEPLVariable><variableNumber>x</variableNumber><fieldMaximumLength>-5</fieldMaximumLength></DSContentEPLVariable>"
        "<DSContentEPLVariable><variableNumber>9</variableNumber><fieldMaximumLength>2000000000</fieldMaximumLength></DSContentEPLVariable>"
        "</variables></variableInterface></r>");
    DSContentVariableInterfaceManager m;
    DSContentEPLVariable kept;
    kept.variableNumber = 50;
    // Variable 50 is not in the XML. It is there to show what loading does to definitions that
    // already exist.
    m.eplVariableInterface.defineVariables({kept});
    m.loadFromDomElement(root);
    const auto &vars = m.eplVariableInterface.variables;
    // The later definition of number 4 wins, and it counts although its element is named "Other":
    // the children of the list are taken whatever their tag.
    EXPECT_EQ(vars.value(4).variableValue, QString("second"));
    EXPECT_EQ(vars.value(4).fieldMaximumLength, 8);
    EXPECT_EQ(vars.value(4).fieldJustification, QString("N"));
    // The number "x" cannot be read and becomes 0, which is why this definition is found under key
    // 0.
    EXPECT_EQ(vars.value(0).fieldMaximumLength, 0);    // negative length reads as 0
    EXPECT_LE(vars.value(9).fieldMaximumLength, 4096); // capped: no giant padding
    EXPECT_TRUE(vars.contains(50));                    // loading does not empty the map
    EXPECT_EQ(m.eplVariableInterface.dateVariableValueFormat, QString("yyyy-MM-dd"));

    // No variable interface at all: type 0, texts untranslated.
    QDomDocument empty;
    DSContentVariableInterfaceManager n;
    // Starting from 1 proves that loading writes the 0 and does not merely leave the type alone.
    n.variableInterfaceType = 1;
    n.loadFromDomElement(parse(empty, "<r/>"));
    EXPECT_EQ(n.variableInterfaceType, 0);
}

TEST(DomUtils, ValueOnlyWhenExactlyOneDescendant)
{
    QDomDocument doc;
    const QDomElement root = parse(doc, "<r><a>1</a><b><a>2</a></b><c><d>deep</d></c></r>");
    using U = DSContentVariableInterfaceUtils;
    // "a" occurs twice, once directly below the root and once inside "b". That is ambiguous, so
    // the default comes back and not the first match.
    EXPECT_EQ(U::DomUtils_GetElementValue(root, "a", "def"), QString("def"));
    // The search goes below the direct children: "d" sits inside "c" and is unique.
    EXPECT_EQ(U::DomUtils_GetElementValue(root, "d", "def"), QString("deep"));
    EXPECT_EQ(U::DomUtils_GetElementValue(root, "zz", "def"), QString("def"));
    EXPECT_TRUE(U::DomUtils_GetElementByKey(root, "a").isNull());
    EXPECT_EQ(U::DomUtils_GetElementValue(QDomElement(), "d", "def"), QString("def"));
}

} // namespace
