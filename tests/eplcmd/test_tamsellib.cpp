// Form text of pages in the sibling label library's dialect: the "&" conversions, the header,
// a page of every kind against its EPL text, and the declarations and value block.

#include "eplpagefixture.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilinebitmaptextgraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"

#include <QImage>

namespace {

TEST(TamselLibText, AmpersandReferencesBecomeVariablesAndTheRestQuotedLiterals)
{
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("Price &01 EUR"), QStringLiteral("\"Price \"V1\" EUR\"")},
        {QStringLiteral("&05"), QStringLiteral("V5")},
        {QStringLiteral("&00"), QStringLiteral("V0")},
        {QStringLiteral("&99"), QStringLiteral("V99")},
        {QStringLiteral("&01&02"), QStringLiteral("V1V2")},
        {QStringLiteral("x&10y&02"), QStringLiteral("\"x\"V10\"y\"V2")},
        // Three digits: two make the number, the third is text.
        {QStringLiteral("&123"), QStringLiteral("V12\"3\"")},
        // One digit is no reference: the ampersand and the digit stay text.
        {QStringLiteral("&1"), QStringLiteral("\"&\"\"1\"")},
        {QStringLiteral("&1x"), QStringLiteral("\"&\"\"1x\"")},
        {QStringLiteral("a&1"), QStringLiteral("\"a\"\"&\"\"1\"")},
        {QStringLiteral("A&&B"), QStringLiteral("\"A\"\"&\"\"B\"")},
        {QStringLiteral("A&B"), QStringLiteral("\"A\"\"&\"\"B\"")},
        {QStringLiteral("&"), QStringLiteral("\"&\"")},
        {QStringLiteral("&&"), QStringLiteral("\"&\"")},
        {QStringLiteral("&&01"), QStringLiteral("\"&\"\"01\"")},
        {QStringLiteral("&&&01"), QStringLiteral("\"&\"V1")},
        // Digits of other scripts count as digits, with the number the screen gives them.
        {QString::fromUtf8("&\xD9\xA0\xD9\xA5!"), QStringLiteral("V0\"!\"")},
        // Line breaks stay in the literal; the "AT" line escapes them.
        {QStringLiteral("a\nb&02"), QStringLiteral("\"a\nb\"V2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_TamselLibTextToEPLCmdText(c.text), c.expected);
    }
}

class TamselLibForm : public EplPageTest
{
protected:
    void SetUp() override
    {
        EplPageTest::SetUp();
        page->variableInterfaceManager.variableInterfaceType = 2;
    }

    QString form(int density = 6, int speed = 4, int upsideDown = 0)
    {
        bool ok = false;
        const QString text = DSPageGraphicsItemEPLCmdUtils_SavePageItemToTamselLibPrinterForm(page.get(), density,
                                                                                              speed, upsideDown, &ok);
        EXPECT_TRUE(ok);
        return text;
    }

    QStringList itemLines()
    {
        const QStringList lines = Lines(form());
        const int end = lines.indexOf(QStringLiteral("R0,0"));
        EXPECT_GE(end, 0);
        return lines.mid(end + 1);
    }

    DSContentTamselLibVariable &variable(int number, int type)
    {
        DSContentTamselLibVariable &v = page->variableInterfaceManager.tamselLibVariableInterface.variables[number];
        v.variableNumber = number;
        v.variableType = type;
        return v;
    }
};

TEST_F(TamselLibForm, HeaderTakesItsSettingsFromTheArgumentsAndFixesDateAndTime)
{
    // The page's own properties (density 6, speed 4) do not count here.
    EXPECT_EQ(form(20, 0, 0), QStringLiteral("I0\r\nZT\r\nTDY4-MN-DD\r\nTTH:M:S\r\nQ240,50\r\nq384\r\nj0\r\nR0,0\r\n"));
    EXPECT_EQ(form(0, 6, 1),
              QStringLiteral("D0\r\nS6\r\nI0\r\nZB\r\nTDY4-MN-DD\r\nTTH:M:S\r\nQ240,50\r\nq384\r\nj0\r\nR0,0\r\n"));
    EXPECT_EQ(form(-1, 1, -2),
              QStringLiteral("S1\r\nI0\r\nZB\r\nTDY4-MN-DD\r\nTTH:M:S\r\nQ240,50\r\nq384\r\nj0\r\nR0,0\r\n"));
}

// One page of every kind, written once with sibling texts and once, with the same texts as EPL
// data expressions, by the EPL writer: everything but the texts is the same line for line.
TEST_F(TamselLibForm, PageOfEveryKindMatchesItsEPLTextButForTheTexts)
{
    auto *rect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    rect->setRectColor(Qt::black);
    auto *box = place(new DSContentBoxGraphicsItem(page.get()), 10, 2, 20, 10);
    box->borderThickness = 0.75;
    auto *line = place(new DSContentLineGraphicsItem(page.get()), 2, 20, 30, 0.5);
    line->setRectColor(Qt::white);
    QImage image(16, 8, QImage::Format_ARGB32);
    image.fill(Qt::black);
    auto *picture = place(new DSContentImageGraphicsItem(page.get()), 1, 1, 16 * 25.4 / 203, 8 * 25.4 / 203, 90);
    picture->setImage(image);

    auto *single = place(new DSContentSingleLineBitmapTextGraphicsItem(page.get()), 3, 12, 4, 2);
    single->fontOptions.fontSize = 24;
    single->drawOptions.scaleHeight = 2;
    single->drawOptions.bold = true;
    auto *truetype = place(new DSContentMultiLineTrueTypeTextGraphicsItem(page.get()), 3, 12.5, 20, 6.4, -90);
    truetype->fontOptions.fontSize = 32;
    truetype->drawOptions.scaleWidth = 3;
    truetype->drawOptions.inverse = true;
    truetype->drawOptions.underline = 2;
    truetype->drawOptions.charSpacing = 1;
    truetype->drawOptions.lineSpacing = 4;
    truetype->drawOptions.textAlignment = 0x12;
    auto *multi = place(new DSContentMultiLineBitmapTextGraphicsItem(page.get()), 0, 0, 10, 5, 134.5);
    multi->fontOptions.fontSize = 16;

    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 5, 22, 10, 5);
    barcode->barcodeType = 8;
    auto *qr = place(new DSContentQRCodeGraphicsItem(page.get()), 36, 15, 5, 5);
    qr->errorCorrectionLevel = 1;
    auto *table = place(new DSContentSheetGraphicsItem(page.get()), 10, 5, 20, 10);
    table->setRectColor(Qt::black);
    table->borderThickness = 0.5;
    table->pVariableInterfaceManager = &page->variableInterfaceManager;
    auto *graphic = place(new DSContentMultiLineQPainterTextGraphicsItem(page.get()), 1, 1, 10, 5);

    // Sibling text, then the same as an EPL data expression, per item that carries a text.
    struct Texts {
        DSContentTextInterface *part;
        QString sibling;
        QString epl;
    };
    const Texts texts[] = {
        {single, QStringLiteral("Ab"), QStringLiteral("\"Ab\"")},
        {truetype, QStringLiteral("Price &01\nEUR \\ &&"), QStringLiteral("\"Price \"V1\"\nEUR \\ \"\"&\"")},
        {multi, QString(), QString()},
        {barcode, QStringLiteral("AB-&02"), QStringLiteral("\"AB-\"V2")},
        {qr, QStringLiteral("&03&04 x"), QStringLiteral("V3V4\" x\"")},
        {graphic, QStringLiteral("Hi"), QStringLiteral("\"Hi\"")},
    };
    DSContentTextInterface cell = DSContentSheetGraphicsItem::defaultCellTextInterface();
    const auto setTexts = [&](bool sibling) {
        for (const Texts &t : texts)
            linkText(t.part, sibling ? t.sibling : t.epl);
        cell.text = sibling ? QStringLiteral("k&05") : QStringLiteral("\"k\"V5");
        table->cells.insert(DSContentSheetGraphicsItem::cellKey(0, 0), cell);
    };

    page->variableInterfaceManager.variableInterfaceType = 1;
    setTexts(false);
    const QStringList epl = ItemLines();
    page->variableInterfaceManager.variableInterfaceType = 2;
    setTexts(true);
    const QStringList sibling = itemLines();

    // EPL: rect, box, line, GRAPH + data, three "A" lines, barcode (2), QR (2), table (2), then
    // the graphic text's GV line, its data and its "A" line.
    ASSERT_EQ(epl.size(), 17) << epl.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(epl.at(14).startsWith(QLatin1String("GV0,")));
    EXPECT_EQ(epl.at(16), QStringLiteral("A8,8,0,24,1,1,N,G00"));
    QStringList expected = epl.mid(0, 14);
    // Texts as boxed lines over the item: x, y, width, height (all horizontal dots), spacings,
    // size, style bits, scales, degrees, alignment letters, the converted and escaped text.
    expected[5] = QStringLiteral("AT24,96,32,16,0,0,24,1,1,2,0,C,C,\"Ab\"");
    expected[6] = QStringLiteral("AT24,100,160,51,1,4,32,6,3,1,-90,R,U,\"Price \"V1\"\\r\\nEUR \\\\ \"\"&\"");
    expected[7] = QStringLiteral("AT0,0,80,40,0,0,16,0,1,1,135,C,C,");
    EXPECT_EQ(sibling, expected);
    // The lines the two share, typed for the record.
    EXPECT_EQ(epl.at(0), QStringLiteral("LO8,16,40,24"));
    EXPECT_EQ(epl.at(9), QStringLiteral("B40,176,0,1,2,3,80,N,\"AB-\"V2"));
    EXPECT_EQ(epl.at(11), QStringLiteral("b288,120,Q,s3,eM,V3V4\" x\""));
    EXPECT_TRUE(epl.at(13).endsWith(QLatin1String(",C,C,\"k\"V5"))) << epl.at(13).toStdString();
}

TEST_F(TamselLibForm, LineBreaksInCodeDataCannotStartACommand)
{
    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 0, 0, 1, 1);
    barcode->barcodeType = 8;
    linkText(barcode, QStringLiteral("1\r\nP9\n&01"));
    auto *qr = place(new DSContentQRCodeGraphicsItem(page.get()), 0, 0, 1, 1);
    linkText(qr, QStringLiteral("a\rb"));
    const QStringList lines = itemLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.at(1), QStringLiteral("B0,0,0,1,2,3,80,N,\"1  P9 \"V1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("b0,0,Q,s3,eL,\"a b\""));
}

TEST_F(TamselLibForm, OtherDialectsGiveNoDeclarationsAndNoValues)
{
    variable(1, 'V');
    for (int dialect : {0, 1}) {
        page->variableInterfaceManager.variableInterfaceType = dialect;
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDefineVariableCmd(page.get()),
                  QString());
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDownloadVariableCmd(page.get()),
                  QString());
    }
    // And the EPL writers say nothing for a sibling page.
    page->variableInterfaceManager.variableInterfaceType = 2;
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(page.get()), QString());
    page->variableInterfaceManager.tamselLibVariableInterface.variables.clear();
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDownloadVariableCmd(page.get()),
              QString());
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDefineVariableCmd(page.get()), QString());
}

TEST_F(TamselLibForm, EveryKindIsDeclaredByAVLineAndSendsItsValue)
{
    DSContentTamselLibVariable &plain = variable(5, 'V');
    plain.variablePrompt = QStringLiteral("Price");
    plain.normalVariable.fieldMaximumLength = 8;
    plain.normalVariable.fieldJustification = 'R';
    plain.normalVariable.fieldFillChar = '0';
    plain.normalVariable.fieldInitValue = QStringLiteral("12");
    DSContentTamselLibVariable &counter = variable(7, 'C');
    counter.variablePrompt = QStringLiteral("No");
    counter.counterVariable.fieldMaximumLength = 3;
    counter.counterVariable.fieldJustification = 'L';
    counter.counterVariable.fieldFillChar = ' ';
    counter.counterVariable.degreeValue = -2;
    counter.counterVariable.fieldInitValue = QStringLiteral("10");
    DSContentTamselLibVariable &date = variable(3, 'D');
    date.variablePrompt = QStringLiteral("Date");
    date.dateVariable.dateFormat = QStringLiteral("'day'");
    DSContentTamselLibVariable &time = variable(12, 'T');
    time.variablePrompt = QStringLiteral("Time");
    time.timeVariable.timeFormat = QStringLiteral("'now'");
    DSContentTamselLibVariable &other = variable(100, 'X');
    other.variablePrompt = QStringLiteral("Other");
    DSContentTamselLibVariable &empty = variable(9, 'V');
    empty.normalVariable.fieldMaximumLength = 0;
    empty.normalVariable.fieldJustification = 'N';

    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDefineVariableCmd(page.get()),
              QStringLiteral("V03,40,N ,\"Date\",D,'day'\r\n"
                             "V05,08,R0,\"Price\",V,0\r\n"
                             "V07,03,L ,\"No\",C,-2\r\n"
                             "V09,00,N ,\"\",V,0\r\n"
                             "V12,40,N ,\"Time\",T,'now'\r\n"));
    // A counter only holds its place; a variable of an unknown kind sends a blank too.
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDownloadVariableCmd(page.get()),
              QStringLiteral("?\r\nday\r\n00000012\r\n \r\n \r\nnow\r\n \r\n"));
}

TEST_F(TamselLibForm, DefaultDateAndTimeFormatsAreDeclaredAsStored)
{
    variable(3, 'D').variablePrompt = QStringLiteral("Date");
    variable(4, 'T').variablePrompt = QStringLiteral("Time");
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDefineVariableCmd(page.get()),
              QStringLiteral("V03,40,N ,\"Date\",D,yyyy-MM-dd\r\nV04,40,N ,\"Time\",T,HH:mm:ss\r\n"));
}

// A declaration and a value take exactly one line each: line breaks from a label file become
// blanks, so no part of them reaches the printer as a command.
TEST_F(TamselLibForm, LineBreaksInPromptsFormatsFieldsAndValuesBecomeBlanks)
{
    DSContentTamselLibVariable &plain = variable(1, 'V');
    plain.variablePrompt = QStringLiteral("a\r\nFK\"x\"");
    plain.normalVariable.fieldJustification = '\n';
    plain.normalVariable.fieldFillChar = '\r';
    plain.normalVariable.fieldInitValue = QStringLiteral("1\r\nP1");
    DSContentTamselLibVariable &date = variable(2, 'D');
    date.dateVariable.dateFormat = QStringLiteral("'a'\n'b'");
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDefineVariableCmd(page.get()),
              QStringLiteral("V01,08,  ,\"a  FK\"x\"\",V,0\r\nV02,40,N ,\"\",D,'a' 'b'\r\n"));
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemTamselLibVariableToEPLDownloadVariableCmd(page.get()),
              QStringLiteral("?\r\n1  P1\r\na b\r\n"));
}

} // namespace
