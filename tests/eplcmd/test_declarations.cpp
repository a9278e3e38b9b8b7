// Variable and counter declarations, the date and time lines, the value block and the whole
// test-print text.

#include "eplpagefixture.h"

#include "document/dscontentrectgraphicsitem.h"

namespace {

// Fills the page's variable and counter tables directly and compares the two texts made from them:
// the declaration lines and the value block. SetUp() gives each test a fresh default page, so
// tables and formats changed in one test don't reach the next.
class Declarations : public EplPageTest
{
protected:
    // Returned by reference, so changes made through it are what declarations() and values() read
    // next.
    DSContentVariableInterfaceEPL &epl() { return page->variableInterfaceManager.eplVariableInterface; }

    // Stores the arguments unchecked, so a case can pass a length of 0 or an empty fill and see
    // how the writer handles it.
    DSContentEPLVariable variable(int number, int length, const QString &justification, const QString &fill,
                                  const QString &prompt, const QString &value)
    {
        DSContentEPLVariable v;
        v.variableNumber = number;
        v.fieldMaximumLength = length;
        v.fieldJustification = justification;
        v.fieldFillChar = fill;
        v.variablePrompt = prompt;
        v.variableValue = value;
        return v;
    }

    // Justification and fill are fixed, which is why every expected counter line has L0 in its
    // third field.
    DSContentEPLCounter counter(int number, int length, int increment, const QString &prompt, const QString &value)
    {
        DSContentEPLCounter c;
        c.counterNumber = number;
        c.fieldMaximumLength = length;
        c.fieldJustification = QStringLiteral("L");
        c.fieldFillChar = QStringLiteral("0");
        c.counterIncrement = increment;
        c.counterPrompt = prompt;
        c.counterValue = value;
        return c;
    }

    QString declarations()
    {
        return DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(page.get());
    }
    QString values()
    {
        return DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDownloadVariableCmd(page.get());
    }
};

// Each row holds one variable, its expected declaration line and its expected value line. Number
// and length are padded to at least two digits (5 and 8 give V05,08, while 100 stays V100).
// Justification l or empty falls back to N, and an empty fill becomes a blank. An empty value is
// still sent, as a single blank, so its line keeps its place in the block.
TEST_F(Declarations, VariableFieldsFollowTheLineFormat)
{
    struct Case {
        const char *what;
        DSContentEPLVariable v;
        QString line;
        QString value;
    };
    const Case cases[] = {
        {"the worked example", variable(5, 8, "R", "0", "Price", "12.50"), "V05,08,R0,\"Price\"", "12.50"},
        {"length 0", variable(1, 0, "L", "x", "P", "abc"), "V01,01,Lx,\"P\"", " "},
        {"length -3", variable(1, -3, "L", "x", "P", "abc"), "V01,01,Lx,\"P\"", "abc"},
        {"lower-case justification", variable(1, 8, "l", "x", "P", "v"), "V01,08,Nx,\"P\"", "v"},
        {"empty justification", variable(1, 8, "", "x", "P", "v"), "V01,08,Nx,\"P\"", "v"},
        {"centre", variable(1, 8, "C", "*", "P", "v"), "V01,08,C*,\"P\"", "v"},
        {"blank fill", variable(1, 8, "L", " ", "P", "v"), "V01,08,L ,\"P\"", "v"},
        {"empty fill", variable(1, 8, "L", "", "P", "v"), "V01,08,L ,\"P\"", "v"},
        {"fill with blanks around", variable(1, 8, "L", " _ ", "P", "v"), "V01,08,L_,\"P\"", "v"},
        {"fill beyond Latin-1", variable(1, 8, "L", QString::fromUtf8("中"), "P", "v"), "V01,08,L,\"P\"", "v"},
        {"quote in the prompt", variable(1, 8, "N", " ", "5\" wide", "v"), "V01,08,N ,\"5\" wide\"", "v"},
        {"number 100", variable(100, 12, "N", " ", "P", "v"), "V100,12,N ,\"P\"", "v"},
        {"value cut to the length", variable(1, 8, "N", " ", "P", "ABCDEFGHIJ"), "V01,08,N ,\"P\"", "ABCDEFGH"},
        {"empty value", variable(1, 8, "N", " ", "P", ""), "V01,08,N ,\"P\"", " "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The page is shared by all rows; without clearing, earlier variables with other numbers
        // would show up in the later texts.
        epl().variables.clear();
        epl().variables.insert(c.v.variableNumber, c.v);
        // The date and time lines come from the default page's formats and follow the declarations
        // even though the row sets neither.
        EXPECT_EQ(declarations(), c.line + QStringLiteral("\r\nTDY4-MN-DD\r\nTTH:M:S\r\n"));
        EXPECT_EQ(values(), QStringLiteral("?\r\n") + c.value + QStringLiteral("\r\n"));
    }
}

// Entries go in out of order (7 before 2, then 3, 1, 0) to show that the output is sorted by
// number, with variables ahead of counters.
TEST_F(Declarations, VariablesThenCountersInAscendingOrderThenDateAndTime)
{
    epl().variables.insert(7, variable(7, 4, "R", "0", "Qty", "3"));
    epl().variables.insert(2, variable(2, 10, "L", " ", "Name", "Tea"));
    epl().counters.insert(3, counter(3, 6, -3, "Serial", "000100"));
    epl().counters.insert(1, counter(1, 5, 0, "Lot", "7"));
    epl().counters.insert(0, counter(0, 3, 12, "Box", "1234"));
    // The increment carries its sign, also for zero: 12, 0 and -3 become +12, +0 and -3.
    EXPECT_EQ(declarations(), QStringLiteral("V02,10,L ,\"Name\"\r\n"
                                             "V07,04,R0,\"Qty\"\r\n"
                                             "C00,03,L0,+12,\"Box\"\r\n"
                                             "C01,05,L0,+0,\"Lot\"\r\n"
                                             "C03,06,L0,-3,\"Serial\"\r\n"
                                             "TDY4-MN-DD\r\n"
                                             "TTH:M:S\r\n"));
    // Value lines carry no number, so only their order ties them to the declarations; both texts
    // must sort alike. Box has length 3, so 1234 is cut to 123.
    EXPECT_EQ(values(), QStringLiteral("?\r\nTea\r\n3\r\n123\r\n7\r\n000100\r\n"));
}

// The long forms are translated: dd, MM and yyyy become DD, MN and Y4, and HH, mm and ss become H,
// M and S. Short forms such as d, M, yy and h pass through unchanged, and an empty format drops
// its whole line.
TEST_F(Declarations, DateAndTimeFormatsBecomePrinterTokens)
{
    struct Case {
        QString date, time, lines;
    };
    const Case cases[] = {
        {"dd/MM/yyyy", "HH:mm", "TDDD/MN/Y4\r\nTTH:M\r\n"},
        {"d.M.yy", "h:m AP", "TDd.M.yy\r\nTTh:m AP\r\n"},
        {"", "HH:mm:ss", "TTH:M:S\r\n"},
        {"yyyy-MM-dd", "", "TDY4-MN-DD\r\n"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        epl().dateVariableValueFormat = c.date;
        epl().timeVariableValueFormat = c.time;
        EXPECT_EQ(declarations(), c.lines) << c.date.toStdString();
        // No variable or counter is ever added here, so even the leading ? line is absent.
        EXPECT_EQ(values(), QString()) << "no variables, no value block";
    }
}

TEST_F(Declarations, OnlyTheEPLDialectDeclaresAnything)
{
    epl().variables.insert(1, variable(1, 8, "N", " ", "P", "v"));
    // A variable is present and the default formats are set, so the empty results come from the
    // dialect alone.
    for (int dialect : {0, 2}) {
        page->variableInterfaceManager.variableInterfaceType = dialect;
        EXPECT_EQ(declarations(), QString()) << dialect;
        EXPECT_EQ(values(), QString()) << dialect;
    }
}

// Prompts, values and formats come from label files; a line break in any of them would end its
// line and let the rest act as a printer command.
TEST_F(Declarations, LineBreaksCannotLeaveTheirLine)
{
    // CR and LF are each replaced by one blank, so CR LF leaves two blanks and a lone CR or LF
    // leaves one. The length of 40 is ample, so no value is shortened here.
    epl().variables.insert(1, variable(1, 40, "N", " ", "P\"\r\nFK\"*", "v\r\nFK\"*\""));
    epl().counters.insert(1, counter(1, 40, 1, "C\nN", "1\r2"));
    epl().dateVariableValueFormat = QStringLiteral("yyyy\r\nFK\"*\"");
    epl().timeVariableValueFormat = QStringLiteral("HH\nP9");
    EXPECT_EQ(declarations(), QStringLiteral("V01,40,N ,\"P\"  FK\"*\"\r\n"
                                             "C01,40,L0,+1,\"C N\"\r\n"
                                             "TDY4  FK\"*\"\r\n"
                                             "TTH P9\r\n"));
    EXPECT_EQ(values(), QStringLiteral("?\r\nv  FK\"*\"\r\n1 2\r\n"));
}

TEST_F(Declarations, TestPrintOfAnEmptyPage)
{
    // Starts as false, so the check at the end shows that the call itself reported success.
    bool ok = false;
    // With 8 dots per mm, the 30 mm height gives Q240 and the 48 mm width q384. An empty page has
    // no value block, and nothing stands between R0,0 and the print command.
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(page.get(), &ok),
              QStringLiteral("\r\nUN\r\nN\r\n"
                             "TDY4-MN-DD\r\nTTH:M:S\r\n"
                             "D6\r\nS4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\nj0\r\nR0,0\r\n"
                             "\r\nP1\r\n"));
    EXPECT_TRUE(ok);
}

TEST_F(Declarations, TestPrintJoinsDeclarationsValuesAndBody)
{
    epl().variables.insert(1, variable(1, 8, "N", " ", "Name", "Tea"));
    epl().counters.insert(2, counter(2, 4, 1, "No", "5"));
    // The page is the rectangle's parent and so owns it. At 8 dots per mm, position 1, 2 and size
    // 5 x 3 mm become LO8,16,40,24.
    auto *rect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    rect->setRectColor(Qt::black);
    // A density of -1 and a speed of 0 leave out the D and S lines, which the empty page above
    // writes as D6 and S4.
    page->pageProperties.insert(QStringLiteral("PrintDensity"), QStringLiteral("-1"));
    page->pageProperties.insert(QStringLiteral("PrintSpeed"), QStringLiteral("0"));
    // Clearing the time format removes the TT line while the TD line stays.
    page->variableInterfaceManager.eplVariableInterface.timeVariableValueFormat.clear();
    bool ok = false;
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(page.get(), &ok),
              QStringLiteral("\r\nUN\r\nN\r\n"
                             "V01,08,N ,\"Name\"\r\nC02,04,L0,+1,\"No\"\r\nTDY4-MN-DD\r\n"
                             "?\r\nTea\r\n5\r\n"
                             "I0\r\nZT\r\nQ240,50\r\nq384\r\nj0\r\nR0,0\r\nLO8,16,40,24\r\n"
                             "\r\nP1\r\n"));
    EXPECT_TRUE(ok);
}

// Uses plain TEST because no page is wanted, so the fixture and its SetUp() stay out of it.
TEST(DeclarationsWithoutPage, NullPageGivesNothing)
{
    // Starts as true, so the false seen below must have been written by the call.
    bool ok = true;
    QString why;
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(nullptr, &ok, &why), QString());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(why.isEmpty());
    // These two have no success flag; for a null page the empty text is all the caller gets.
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(nullptr), QString());
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDownloadVariableCmd(nullptr), QString());
}

} // namespace
