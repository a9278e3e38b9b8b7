// Reading variable and counter lines back, listing the prompts of a stored form, and the
// stored-form name check.

#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include "document/dscontentvariableinterfaceepl.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"

#include <gtest/gtest.h>

namespace {

// Feeds literal printer lines to the EPL helpers and compares the results with written-out values.
// The table tests read V and C lines into fresh objects, and others show that a refused line
// returns false and leaves its target as it was. The listing test scans a whole form text and
// keeps the quotes that the line readers strip. The name test changes pageName on one page and
// checks it after each change.
DSContentEPLVariable Defaults()
{
    return DSContentEPLVariable();
}

// The line is split at commas into number, length, justification with fill, prompt and an optional
// value. V12,4,R0,"Qty","0007" gives 12, 4, R with fill 0, Qty and 0007.
TEST(VariableLine, FieldsAreReadIntoTheVariable)
{
    struct Case {
        const char *what;
        QString line;
        int number, length;
        QString justification, fill, prompt, value;
    };
    // Without a value the result is a single blank, not an empty string. Quotes do not protect a
    // comma, so "a,b" splits into prompt a and value b. 999999999 fits an int and is cut to 4096,
    // while 99999999999999 does not fit and reads 0.
    const Case cases[] = {
        {"the worked example", "V00,08,LX,\"Name\"", 0, 8, "L", "X", "Name", " "},
        {"with a value", "V12,4,R0,\"Qty\",\"0007\"", 12, 4, "R", "0", "Qty", "0007"},
        {"empty third field", "V01,8,,\"P\"", 1, 8, "N", " ", "P", " "},
        {"one-letter third field", "V01,8,R,\"P\"", 1, 8, "R", " ", "P", " "},
        {"extra letters ignored", "V01,8,CXYZ,\"P\"", 1, 8, "C", "X", "P", " "},
        {"prompt of one quote", "V01,8,N ,\"", 1, 8, "N", " ", "", " "},
        {"comma in the prompt cuts it", "V01,8,N ,\"a,b\"", 1, 8, "N", " ", "a", "b"},
        {"blanks around the prompt", "V01,8,N , \"P\" ", 1, 8, "N", " ", "P", " "},
        {"unquoted prompt", "V01,8,N ,Price", 1, 8, "N", " ", "Price", " "},
        {"not numbers read 0", "Vxx,yy,N ,\"P\"", 0, 0, "N", " ", "P", " "},
        {"negative length kept", "V01,-3,N ,\"P\"", 1, -3, "N", " ", "P", " "},
        {"huge length held to the cap", "V01,999999999,N ,\"P\"", 1, 4096, "N", " ", "P", " "},
        {"length beyond int reads 0", "V01,99999999999999,N ,\"P\"", 1, 0, "N", " ", "P", " "},
        {"fields after the value ignored", "V01,8,N ,\"P\",\"v\",junk", 1, 8, "N", " ", "P", "v"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DSContentEPLVariable v = Defaults();
        ASSERT_TRUE(DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(c.line, &v));
        EXPECT_EQ(v.variableNumber, c.number);
        EXPECT_EQ(v.fieldMaximumLength, c.length);
        EXPECT_EQ(v.fieldJustification, c.justification);
        EXPECT_EQ(v.fieldFillChar, c.fill);
        EXPECT_EQ(v.variablePrompt, c.prompt);
        EXPECT_EQ(v.variableValue, c.value);
    }
}

// A variable line needs a capital V in its first column and at least four fields; V01,8,N has
// three.
TEST(VariableLine, OtherLinesLeaveTheVariableAlone)
{
    const QString lines[] = {"V01,8,N", "X01,8,N,P", "v01,8,N,\"P\"", "", " V01,8,N,\"P\"", "C01,8,N,+1,\"P\""};
    for (const QString &line : lines) {
        DSContentEPLVariable v;
        v.variableNumber = 77;
        v.variablePrompt = QStringLiteral("kept");
        EXPECT_FALSE(DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(line, &v)) << line.toStdString();
        EXPECT_EQ(v.variableNumber, 77);
        EXPECT_EQ(v.variablePrompt, QStringLiteral("kept"));
    }
    // The line itself is well formed, so only the null target can make this return false.
    EXPECT_FALSE(DSPageGraphicsItemEPLCmdUtils_LoadEPLVariableFromLabelCmd(QStringLiteral("V01,8,N,\"P\""), nullptr));
}

// The increment sits between the third field and the prompt, so a counter line needs five fields
// where a variable line needs four. A missing value reads 0 instead of a blank.
TEST(CounterLine, FieldsAreReadIntoTheCounter)
{
    struct Case {
        QString line;
        int number, length, increment;
        QString justification, fill, prompt, value;
    };
    // The plus sign is optional, and an increment that is no number reads 0 without the line being
    // refused.
    const Case cases[] = {
        {"C00,06,L0,-5,\"Serial\"", 0, 6, -5, "L", "0", "Serial", "0"},
        {"C01,4,R ,+5,\"No\"", 1, 4, 5, "R", " ", "No", "0"},
        {"C01,4,R ,5,\"No\"", 1, 4, 5, "R", " ", "No", "0"},
        {"C01,4,R ,abc,\"No\"", 1, 4, 0, "R", " ", "No", "0"},
        {"C01,4,R ,,\"No\"", 1, 4, 0, "R", " ", "No", "0"},
        {"C01,4,R ,+x,\"No\"", 1, 4, 0, "R", " ", "No", "0"},
        {"C02,4,,-1,\"No\",\"0007\"", 2, 4, -1, "N", " ", "No", "0007"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        DSContentEPLCounter counter;
        ASSERT_TRUE(DSPageGraphicsItemEPLCmdUtils_LoadEPLCounterFromLabelCmd(c.line, &counter));
        EXPECT_EQ(counter.counterNumber, c.number);
        EXPECT_EQ(counter.fieldMaximumLength, c.length);
        EXPECT_EQ(counter.counterIncrement, c.increment);
        EXPECT_EQ(counter.fieldJustification, c.justification);
        EXPECT_EQ(counter.fieldFillChar, c.fill);
        EXPECT_EQ(counter.counterPrompt, c.prompt);
        EXPECT_EQ(counter.counterValue, c.value);
    }
    DSContentEPLCounter untouched;
    untouched.counterPrompt = QStringLiteral("kept");
    for (const QString &line : {QStringLiteral("C01,4,R,+1"), QStringLiteral("V01,4,R,+1,\"P\"")}) {
        EXPECT_FALSE(DSPageGraphicsItemEPLCmdUtils_LoadEPLCounterFromLabelCmd(line, &untouched)) << line.toStdString();
        EXPECT_EQ(untouched.counterPrompt, QStringLiteral("kept"));
    }
}

TEST(PromptListing, PromptsOfVAndCLinesInLineOrderWithTheirQuotes)
{
    // The V00 line is listed despite the blanks around it, though the variable reader refuses a
    // leading blank. The A line mentions V01 but starts with another letter, so it adds nothing.
    const QString form = QStringLiteral("\r\nFK\"LBL\"\r\nFS\"LBL\"\r\n"
                                        "V01,8,N ,\"Name\"\r\n"
                                        "C00,4,L0,+1,\"Serial\"\r\n"
                                        "  V00,8,N ,\"Price\"  \r\n"
                                        "V02,8,N\r\n"     // too few fields
                                        "C03,4,L0,+1\r\n" // too few fields
                                        "TDY4-MN-DD\r\nI0\r\nA10,10,0,24,1,1,N,V01\r\nFE\r\n");
    // Order follows the text, not the numbers: V01, C00, V00.
    const QStringList expected = {"\"Name\"", "\"Serial\"", "\"Price\""};
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_GetEPLVariablesAndCountersPromptFromEPLPrinterForm(form), expected);
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_GetEPLVariablesAndCountersPromptFromEPLPrinterForm(QString()),
              QStringList());
    // Only CR LF ends a line.
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_GetEPLVariablesAndCountersPromptFromEPLPrinterForm(
                  QStringLiteral("V01,8,N ,\"A\"\nV02,8,N ,\"B\"\r\n")),
              QStringList{QStringLiteral("\"A\"\nV02")});
}

// The limit counts encoded bytes, not characters: four Chinese characters make 8 bytes and pass, a
// fifth makes 10 and fails. Names holding a quote or a line break are refused however short they
// are.
TEST(PageNameCheck, OneToEightPrinterBytesAndSendable)
{
    DSPageGraphicsItem page;
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {QString::fromUtf8("价格标签"), true},    // 8 bytes in GBK
        {QString::fromUtf8("价格标签一"), false}, // 10 bytes
        {QStringLiteral("LABEL123"), true},       {QStringLiteral("LABEL1234"), false}, {QString(), false},
        {QStringLiteral("A\"B"), false},          {QStringLiteral("A\r\n"), false},
    };
    for (const auto &c : cases) {
        page.pageName = c.name;
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_CheckPageNameValid(&page), c.valid) << c.name.toStdString();
    }
    EXPECT_FALSE(DSPageGraphicsItemEPLCmdUtils_CheckPageNameValid(nullptr));
}

} // namespace
