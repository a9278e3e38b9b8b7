// Form body: header lines and the lines of every item kind, typed from the line formats.

#include "eplpagefixture.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilinebitmaptextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"

namespace {

using FormBody = EplPageTest;

// The whole string is compared, so the order of the lines and the CR LF after the last one count
// as well. At 203 dots per inch the 48 x 30 mm page gives 48 / 25.4 * 203 = 383.6, written as
// q384, and 239.8, written as Q240.
TEST_F(FormBody, DefaultEmptyPageIsTheEightHeaderLines)
{
    // Starts as false so that the check at the end fails unless the generator itself reports
    // success through the pointer.
    bool ok = false;
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page.get(), &ok),
              QStringLiteral("D6\r\nS4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\nj0\r\nR0,0\r\n"));
    EXPECT_TRUE(ok);
}

// Every row departs from one baseline (density 6, speed 4, not upside down, 48 x 30 mm) in a
// single respect, so a failure points at one rule. A density outside 0 to 15 or a speed of 0
// leaves its line out altogether instead of writing a clamped value, and the other lines keep
// their order.
TEST_F(FormBody, HeaderFollowsDensitySpeedOrientationAndSize)
{
    struct Case {
        const char *what;
        // Null and an empty string are different inputs here: null leaves the property out of the
        // page, while "" inserts it with an empty value, as the row for the empty upside down
        // value does.
        const char *density; // null: property missing
        const char *speed;
        const char *upsideDown;
        double widthMM, heightMM;
        QString expected;
    };
    // The last two lines depend on none of the varied inputs. Because this is a QString, the plain
    // literals in front of each + join to it as strings.
    const QString tail = QStringLiteral("j0\r\nR0,0\r\n");
    // The density "x" yields D0 and not a missing line, since it reads as 0 and 0 is within the
    // range. In the last row 100 mm is 799.2 dots and 12.5 mm is 99.9 dots, giving q799 and Q100.
    const Case cases[] = {
        {"density 0", "0", "4", "0", 48, 30, "D0\r\nS4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"density 15", "15", "4", "0", 48, 30, "D15\r\nS4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"density 16", "16", "4", "0", 48, 30, "S4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"density -1", "-1", "4", "0", 48, 30, "S4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"density missing", nullptr, "4", "0", 48, 30, "S4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"density not a number reads 0", "x", "4", "0", 48, 30, "D0\r\nS4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"speed 0", "6", "0", "0", 48, 30, "D6\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"speed missing", "6", nullptr, "0", 48, 30, "D6\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"speed 1", "6", "1", "0", 48, 30, "D6\r\nS1\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"speed 6", "6", "6", "0", 48, 30, "D6\r\nS6\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"upside down 1", "6", "4", "1", 48, 30, "D6\r\nS4\r\nI0\r\nZB\r\nQ240,50\r\nq384\r\n" + tail},
        {"upside down 2", "6", "4", "2", 48, 30, "D6\r\nS4\r\nI0\r\nZB\r\nQ240,50\r\nq384\r\n" + tail},
        {"upside down empty", "6", "4", "", 48, 30, "D6\r\nS4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"upside down not a number", "6", "4", "yes", 48, 30, "D6\r\nS4\r\nI0\r\nZT\r\nQ240,50\r\nq384\r\n" + tail},
        {"100 x 12.5 mm", "6", "4", "0", 100, 12.5, "D6\r\nS4\r\nI0\r\nZT\r\nQ100,50\r\nq799\r\n" + tail},
    };
    for (const Case &c : cases) {
        // All rows fail at the same EXPECT_EQ, so the trace is what names the row in the output.
        SCOPED_TRACE(c.what);
        // The page is shared by all rows. Without clearing, a value inserted for one row would
        // still be there in a row that needs the property to be missing.
        page->pageProperties.clear();
        if (c.density)
            page->pageProperties.insert(QStringLiteral("PrintDensity"), QLatin1String(c.density));
        if (c.speed)
            page->pageProperties.insert(QStringLiteral("PrintSpeed"), QLatin1String(c.speed));
        page->pageProperties.insert(QStringLiteral("upsideDown"), QLatin1String(c.upsideDown));
        page->widthMM = c.widthMM;
        page->heightMM = c.heightMM;
        // Called without the success pointer, which is optional; the text alone is checked here.
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page.get()), c.expected);
    }
}

// One page holds all the items and the complete list of lines is compared, so the test also fixes
// that lines follow the order in which items were placed. Three items are expected to add nothing:
// the barcodes of types 9 and 10 and the QR code of level 4. If even their frame line were
// written, the list would no longer match.
TEST_F(FormBody, OneLineOrTwoForEveryShapeTextAndCode)
{
    // In dots the rectangle is 1 mm = 8, 2 mm = 16, 5 mm = 40 and 3 mm = 24, each rounded from
    // slightly less. The next two items have the same geometry, so the command letters alone can
    // differ.
    auto *rect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    rect->setRectColor(Qt::black);
    auto *whiteRect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    whiteRect->setRectColor(Qt::white);
    // A white with alpha 128 is a different colour from opaque white, and it is written as LO,
    // like black.
    auto *seeThroughWhite = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    seeThroughWhite->setRectColor(QColor(255, 255, 255, 128));

    // An X line ends with the far corner, not the size: 80 + 160 = 240 and 16 + 80 = 96. The
    // thickness of 0.75 mm is 5.99 dots, written as 6.
    auto *box = place(new DSContentBoxGraphicsItem(page.get()), 10, 2, 20, 10);
    box->borderThickness = 0.75;

    // A line of 0.5 mm: its start point lies half the thickness below the item position.
    auto *line = place(new DSContentLineGraphicsItem(page.get()), 2, 20, 30, 0.5);
    // The start y is 20 + 0.25 mm = 161.8 dots, written as 162, and the end x is 2 + 30 mm = 255.7
    // dots, written as 256.
    line->setRectColor(Qt::black);
    // White does not change the command of a line as it does for a rectangle; a W is appended to
    // the thickness instead, giving 4W.
    auto *whiteLine = place(new DSContentLineGraphicsItem(page.get()), 2, 20, 30, 0.5);
    whiteLine->setRectColor(Qt::white);

    // The three texts share a position, so their lines differ by size, scales, style letter and
    // text. Bold alone gives B, inverse alone R and both together W; the two scale fields are
    // width, then height, and stay 1 where nothing is set.
    auto *single = place(new DSContentSingleLineBitmapTextGraphicsItem(page.get()), 3, 12, 4, 2);
    linkText(single, QStringLiteral("\"Ab\""));
    single->fontOptions.fontSize = 24;
    single->drawOptions.scaleHeight = 2;
    single->drawOptions.bold = true;
    auto *truetype = place(new DSContentMultiLineTrueTypeTextGraphicsItem(page.get()), 3, 12, 4, 2);
    linkText(truetype, QStringLiteral("\"x\"V01"));
    truetype->fontOptions.fontSize = 32;
    truetype->drawOptions.scaleWidth = 3;
    truetype->drawOptions.inverse = true;
    auto *multi = place(new DSContentMultiLineBitmapTextGraphicsItem(page.get()), 3, 12, 4, 2);
    // An empty text keeps its field: the expected line ends with the comma after the style letter.
    linkText(multi, QString());
    multi->fontOptions.fontSize = 16;
    multi->drawOptions.bold = true;
    multi->drawOptions.inverse = true;

    // Sets every barcode field away from its default. Type 4 is written as code 3, the bar widths
    // 3 and 5 follow, 6.5 mm of height is 51.95 dots and so 52, and the printed text below the
    // bars turns N into B.
    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 5, 22, 10, 5);
    linkText(barcode, QStringLiteral("\"ABC-123\""));
    barcode->barcodeType = 4;
    barcode->barcodeNarrowBarDots = 3;
    barcode->barcodeWideBarDots = 5;
    barcode->barcodeHeightMM = 6.5;
    barcode->barcodeBottomHRTextPrintable = 1;
    // Leaves bar widths, height and readable text at their defaults, which shows them in the line
    // as 2, 3, 80 and N. The comma inside the quotes is written as it is.
    auto *code128 = place(new DSContentBarcodeGraphicsItem(page.get()), 5, 22, 10, 5);
    linkText(code128, QStringLiteral("\"A,B\"C01"));
    code128->barcodeType = 8;
    // The layout flag reaches only the frame line: 0x42 ends it with R, and 0x41 on the QR code
    // below ends it with L. The first barcode, which keeps its default, ends with C.
    code128->contentLayoutToItemFlag = 0x42;
    auto *code11 = place(new DSContentBarcodeGraphicsItem(page.get()), 5, 22, 10, 5);
    code11->barcodeType = 9;
    auto *msi = place(new DSContentBarcodeGraphicsItem(page.get()), 5, 22, 10, 5);
    msi->barcodeType = 10;

    auto *qr = place(new DSContentQRCodeGraphicsItem(page.get()), 36, 15, 5, 5);
    linkText(qr, QStringLiteral("\"https://example.org/\"V00"));
    qr->unitWidth = 4;
    qr->errorCorrectionLevel = 2;
    qr->contentLayoutToItemFlag = 0x41;
    // Levels 0 to 3 have letters; 4 is the first value past them and drops both lines of the code.
    auto *qrBadLevel = place(new DSContentQRCodeGraphicsItem(page.get()), 36, 15, 5, 5);
    qrBadLevel->errorCorrectionLevel = 4;

    const QStringList expected = {
        QStringLiteral("LO8,16,40,24"),
        QStringLiteral("LW8,16,40,24"),
        QStringLiteral("LO8,16,40,24"),
        QStringLiteral("X80,16,6,240,96"),
        QStringLiteral("LS16,162,4,256,162"),
        QStringLiteral("LS16,162,4W,256,162"),
        QStringLiteral("A24,96,0,24,1,2,B,\"Ab\""),
        QStringLiteral("A24,96,0,32,3,1,R,\"x\"V01"),
        QStringLiteral("A24,96,0,16,1,1,W,"),
        QStringLiteral("BARCENTER40,176,80,40,C"),
        QStringLiteral("B40,176,0,3,3,5,52,B,\"ABC-123\""),
        QStringLiteral("BARCENTER40,176,80,40,R"),
        QStringLiteral("B40,176,0,1,2,3,80,N,\"A,B\"C01"),
        QStringLiteral("BARCENTER288,120,40,40,L"),
        QStringLiteral("b288,120,Q,s4,eQ,\"https://example.org/\"V00"),
    };
    EXPECT_EQ(ItemLines(), expected);
}

// Walks the two lookup tables of the generator entry by entry. A fresh item is placed and deleted
// in each round, so the page never holds more than one and the lines can be found by index.
TEST_F(FormBody, EveryBarcodeTypeHasItsCodeAndQRLevelsTheirLetter)
{
    // The index is barcodeType, so the order of the entries is part of the expectation: type 2
    // must give E30 and type 8 must give 1.
    const char *codes[] = {"UA0", "UE0", "E30", "E80", "3", "2", "K", "9", "1"};
    for (int type = 0; type < 9; ++type) {
        auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 0, 0, 1, 1);
        barcode->barcodeType = type;
        linkText(barcode, QStringLiteral("\"1\""));
        const QStringList lines = ItemLines();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines.at(1), QStringLiteral("B0,0,0,%1,2,3,80,N,\"1\"").arg(QLatin1String(codes[type])));
        // Deleting the item also takes it off the page; otherwise the next round would see four
        // lines.
        delete barcode;
    }
    const char letters[] = {'L', 'M', 'Q', 'H'};
    for (int level = 0; level < 4; ++level) {
        auto *qr = place(new DSContentQRCodeGraphicsItem(page.get()), 0, 0, 1, 1);
        qr->errorCorrectionLevel = level;
        const QStringList lines = ItemLines();
        ASSERT_EQ(lines.size(), 2);
        // No text is linked to this code, hence the closing comma with nothing behind it.
        EXPECT_EQ(lines.at(1), QStringLiteral("b0,0,Q,s3,e%1,").arg(QLatin1Char(letters[level])));
        delete qr;
    }
}

// Texts round the angle while barcodes cut its fraction off, and both then take the remainder by
// 360 and divide by 90 as integers. So 89.6 is 90 / 90 = 1 for a text but 89 / 90 = 0 for a
// barcode, and 359.6 is 360, reduced to 0, for a text but 359 / 90 = 3 for a barcode. Negative
// angles keep their sign: -450 reduces to -90 and gives -1.
TEST_F(FormBody, RotationIsReducedPerLineKind)
{
    struct Case {
        double degrees;
        int textTurns;    // nearest degree, remainder keeping the sign, / 90
        int barcodeTurns; // fraction dropped, remainder keeping the sign, / 90
    };
    const Case cases[] = {
        {0, 0, 0},      {90, 1, 1},     {89.6, 1, 0},   {89.4, 0, 0},   {135, 1, 1},   {180, 2, 2},
        {270, 3, 3},    {270.9, 3, 3},  {359.6, 0, 3},  {360, 0, 0},    {450, 1, 1},   {-90, -1, -1},
        {-89.5, -1, 0}, {-180, -2, -2}, {-270, -3, -3}, {-450, -1, -1}, {720.2, 0, 0},
    };
    // Both items stay on the page through all rows and only their rotation changes, so each row
    // must set it on both.
    auto *text = place(new DSContentMultiLineTrueTypeTextGraphicsItem(page.get()), 0, 0, 1, 1);
    linkText(text, QStringLiteral("\"t\""));
    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 0, 0, 1, 1);
    linkText(barcode, QStringLiteral("\"1\""));
    barcode->barcodeType = 8;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.degrees);
        text->setRotation(c.degrees);
        barcode->setRotation(c.degrees);
        const QStringList lines = ItemLines();
        // One line for the text and two for the barcode. The frame at index 1 is left unchecked
        // because the turn is written in the code line.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines.at(0), QStringLiteral("A0,0,%1,24,1,1,N,\"t\"").arg(c.textTurns));
        EXPECT_EQ(lines.at(2), QStringLiteral("B0,0,%1,1,2,3,80,N,\"1\"").arg(c.barcodeTurns));
    }
}

// The three items are placed with a 90 degree turn, yet the expected numbers are those of unturned
// items: neither the corners are moved nor width and height swapped. The rectangle and the box
// give the very lines they give without a turn in the test of all shapes.
TEST_F(FormBody, RectanglesBoxesAndQRCodesIgnoreTheirTurn)
{
    auto *rect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3, 90);
    rect->setRectColor(Qt::black);
    auto *box = place(new DSContentBoxGraphicsItem(page.get()), 10, 2, 20, 10, 90);
    box->borderThickness = 0.75;
    place(new DSContentQRCodeGraphicsItem(page.get()), 36, 15, 5, 5, 90);
    const QStringList expected = {QStringLiteral("LO8,16,40,24"), QStringLiteral("X80,16,6,240,96"),
                                  QStringLiteral("BARCENTER288,120,40,40,C"), QStringLiteral("b288,120,Q,s3,eL,")};
    EXPECT_EQ(ItemLines(), expected);
}

// The turn is applied about the start point of the line, not about the corner of the item. Turned
// about the corner (5, 5), the start 0.25 mm below it would move to (4.75, 5); the expected line
// keeps it at (5, 5.25).
TEST_F(FormBody, TurnedLineWritesItsTurnedEndPoint)
{
    // 10 mm long, turned 90 degrees: the end point lies 10 mm below the start.
    auto *line = place(new DSContentLineGraphicsItem(page.get()), 5, 5, 10, 0.5, 90);
    line->setRectColor(Qt::black);
    // start (5, 5.25) = (40, 42); end (5, 15.25) = (40, 122)
    EXPECT_EQ(ItemLines(), QStringList{QStringLiteral("LS40,42,4,40,122")});
}

// With two resolutions the same 10 mm is 80 dots across (79.9) and 118 dots down (118.1), so each
// expected number shows which one was used. The text and the rectangle use 80 for y too, and so
// does the frame of the barcode.
TEST_F(FormBody, TextsUseHorizontalDotsForYOnAPageOfUnequalResolution)
{
    setPageDPI(203, 300);
    auto *text = place(new DSContentMultiLineTrueTypeTextGraphicsItem(page.get()), 10, 10, 1, 1);
    linkText(text, QStringLiteral("\"t\""));
    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 10, 10, 10, 5);
    barcode->barcodeType = 8;
    barcode->barcodeHeightMM = 10;
    auto *rect = place(new DSContentRectGraphicsItem(page.get()), 10, 10, 10, 5);
    rect->setRectColor(Qt::black);
    const QStringList expected = {
        QStringLiteral("A80,80,0,24,1,1,N,\"t\""),
        // Frame in horizontal dots; the bars' y and height in vertical ones.
        QStringLiteral("BARCENTER80,80,80,40,C"),
        QStringLiteral("B80,118,0,1,2,3,118,N,"),
        QStringLiteral("LO80,80,80,40"),
    };
    EXPECT_EQ(ItemLines(), expected);
}

// Needs no page, since the function maps one string to another. The backslashes of the input must
// be doubled before line feeds are replaced, or those of the inserted \r\n would be doubled too. A
// CR LF pair therefore becomes a real carriage return followed by the four characters.
TEST(TextEscaping, BackslashesDoubleLineFeedsBecomeFourCharactersCarriageReturnsStay)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("a\\b"), QStringLiteral("a\\\\b")},
        {QStringLiteral("x\ny"), QStringLiteral("x\\r\\ny")},
        {QStringLiteral("x\r\ny"), QStringLiteral("x\r\\r\\ny")},
        {QStringLiteral("x\ry"), QStringLiteral("x\ry")},
        {QStringLiteral("\\n"), QStringLiteral("\\\\n")},
        {QStringLiteral("\"a,b\"V01,P1"), QStringLiteral("\"a,b\"V01,P1")},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_MultiLineTextToEPLCmdSingleLineText(c.in), c.out) << c.in.toStdString();
}

// The same kind of input goes through both paths: in the text line the backslash is doubled and
// the line feed spelled out, while the barcode line carries its single backslash unchanged.
TEST_F(FormBody, TextLinesAreEscapedButCodeDataIsNot)
{
    auto *text = place(new DSContentMultiLineTrueTypeTextGraphicsItem(page.get()), 0, 0, 1, 1);
    linkText(text, QStringLiteral("\"C:\\dir\"\n\"2nd\""));
    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 0, 0, 1, 1);
    linkText(barcode, QStringLiteral("\"a\\b\""));
    barcode->barcodeType = 8;
    const QStringList lines = ItemLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QStringLiteral("A0,0,0,24,1,1,N,\"C:\\\\dir\"\\r\\n\"2nd\""));
    EXPECT_EQ(lines.at(2), QStringLiteral("B0,0,0,1,2,3,80,N,\"a\\b\""));
}

// A label file may hold line breaks in code data; sent unescaped they would end the line and
// make the rest a printer command (here: delete every stored form).
TEST_F(FormBody, LineBreaksInCodeDataCannotStartACommand)
{
    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 0, 0, 1, 1);
    linkText(barcode, QStringLiteral("\"1\"\r\nFK\"*\"\r\n"));
    barcode->barcodeType = 8;
    auto *qr = place(new DSContentQRCodeGraphicsItem(page.get()), 0, 0, 1, 1);
    linkText(qr, QStringLiteral("\"q\"\nFK\"*\""));
    auto *text = place(new DSContentMultiLineTrueTypeTextGraphicsItem(page.get()), 0, 0, 1, 1);
    linkText(text, QStringLiteral("\"t\"\r\nFK\"*\""));
    const QStringList expected = {
        QStringLiteral("BARCENTER0,0,8,8,C"),
        QStringLiteral("B0,0,0,1,2,3,80,N,\"1\"  FK\"*\"  "),
        QStringLiteral("BARCENTER0,0,8,8,C"),
        QStringLiteral("b0,0,Q,s3,eL,\"q\" FK\"*\""),
        QStringLiteral("A0,0,0,24,1,1,N,\"t\"\r\\r\\nFK\"*\""),
    };
    EXPECT_EQ(ItemLines(), expected);
}

// ---- Tables ------------------------------------------------------------------------------------

class TableBody : public EplPageTest
{
protected:
    // 20 x 10 mm at (10, 5) with a 0.5 mm frame: X0 80, Y0 40, W 160, Hd 80, T 4.
    DSContentSheetGraphicsItem *table(double rotation = 0)
    {
        // The page is the parent of the table and owns it. A test that needs several tables in
        // turn deletes each one itself.
        auto *t = place(new DSContentSheetGraphicsItem(page.get()), 10, 5, 20, 10, rotation);
        t->setRectColor(Qt::black);
        t->borderThickness = 0.5;
        // A borrowed pointer into the page; it stays valid because the table is a child of that
        // page.
        t->pVariableInterfaceManager = &page->variableInterfaceManager;
        return t;
    }
};

TEST_F(TableBody, WithoutRulesOneCellInsideTheFrame)
{
    // With no rules the table has one cell. The text area starts at 80 + 4 + 4 = 88 and 40 + 4 + 4
    // = 48 and measures 152 - 8 = 144 by 72 - 8 = 64 dots. The remaining fields show the defaults
    // of a cell.
    auto *t = table();
    DSContentTextInterface cell = DSContentSheetGraphicsItem::defaultCellTextInterface();
    cell.text = QStringLiteral("\"A\"");
    t->cells.insert(DSContentSheetGraphicsItem::cellKey(0, 0), cell);
    // Cell box 19 x 9 mm = 152 x 72 dots from (T, T); the text area lies 4 dots inside it.
    const QStringList expected = {QStringLiteral("X80,40,4,240,120"),
                                  QStringLiteral("AT88,48,144,64,0,0,24,0,1,1,0,C,C,\"A\"")};
    EXPECT_EQ(ItemLines(), expected);
}

// Lines come out as frame, horizontal rule, vertical rule, then the cells row by row. Only the
// lower left cell is filled; the other three still get a line with the default settings and an
// empty text.
TEST_F(TableBody, RulesThenOneTextAreaPerCellEvenWhenEmpty)
{
    auto *t = table();
    t->setHorizontalLines({5.0});
    t->setVerticalLines({12.0});
    DSContentTextInterface cell = DSContentSheetGraphicsItem::defaultCellTextInterface();
    cell.text = QStringLiteral("\"k\\\"");
    cell.fontOptions.fontSize = 16;
    // The low digit is the horizontal and the high digit the vertical alignment: 1 gives L and 2
    // gives D.
    cell.drawOptions.textAlignment = 0x21;
    cell.drawOptions.charSpacing = 2;
    cell.drawOptions.lineSpacing = 3;
    // The style field adds up bits: bold is 1 and an underline of 1 counts as 4, which gives the 5
    // in the expected line.
    cell.drawOptions.bold = true;
    cell.drawOptions.underline = 1;
    // The key is row, then column. The text area of this cell starts at y = 40 + 42 + 4 = 86 and
    // is 34 - 8 = 26 dots high.
    t->cells.insert(DSContentSheetGraphicsItem::cellKey(1, 0), cell);
    // Rule offsets: round(4.75 mm) = 38 and round(11.75 mm) = 94 dots. Rows 4.25 mm (34 dots),
    // columns 11.25 and 7.25 mm (90 and 58 dots); row tops 4, 42; column lefts 4, 98.
    const QStringList expected = {
        QStringLiteral("X80,40,4,240,120"),
        QStringLiteral("LO80,78,160,4"),
        QStringLiteral("LO174,40,4,80"),
        QStringLiteral("AT88,48,82,26,0,0,24,0,1,1,0,C,C,"),
        QStringLiteral("AT182,48,50,26,0,0,24,0,1,1,0,C,C,"),
        QStringLiteral("AT88,86,82,26,2,3,16,5,1,1,0,L,D,\"k\\\\\""),
        QStringLiteral("AT182,86,50,26,0,0,24,0,1,1,0,C,C,"),
    };
    EXPECT_EQ(ItemLines(), expected);
}

// The colour of the table decides between LO and LW for its rules, just as it does for a plain
// rectangle.
TEST_F(TableBody, WhiteTableWritesWhiteRules)
{
    auto *t = table();
    t->setRectColor(Qt::white);
    t->setHorizontalLines({5.0});
    const QStringList lines = ItemLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(1), QStringLiteral("LW80,78,160,4"));
}

// For exactly 90, 180 and 270 the generator computes turned corners itself. At 90 degrees the
// rule's corner moves to x = 80 - 42 = 38 and its 160 x 4 dots become 4 x 160. A text area has
// just its origin moved, to 80 - 8 = 72, and keeps its 144 x 26 size, as the angle is written in
// the line. For -270 and 45 the geometry stays unturned although the angle field carries the
// value.
TEST_F(TableBody, QuarterTurnsTurnFrameRulesAndCells)
{
    struct Case {
        double rotation;
        QStringList expected;
    };
    // One horizontal rule at 5 mm (offset 38): the rectangle (0, 38, 160, 4) about (80, 40).
    // The cell of row 0 has its text area at (8, 8), 144 x 26 dots.
    const Case cases[] = {
        {90,
         {QStringLiteral("X0,40,4,80,200"), QStringLiteral("LO38,40,4,160"),
          QStringLiteral("AT72,48,144,26,0,0,24,0,1,1,90,C,C,")}},
        {180,
         {QStringLiteral("X-80,-40,4,80,40"), QStringLiteral("LO-80,-2,160,4"),
          QStringLiteral("AT72,32,144,26,0,0,24,0,1,1,180,C,C,")}},
        {270,
         {QStringLiteral("X80,-120,4,160,40"), QStringLiteral("LO118,-120,4,160"),
          QStringLiteral("AT88,32,144,26,0,0,24,0,1,1,270,C,C,")}},
        {-270,
         {QStringLiteral("X80,40,4,240,120"), QStringLiteral("LO80,78,160,4"),
          QStringLiteral("AT88,48,144,26,0,0,24,0,1,1,-270,C,C,")}},
        {45,
         {QStringLiteral("X80,40,4,240,120"), QStringLiteral("LO80,78,160,4"),
          QStringLiteral("AT88,48,144,26,0,0,24,0,1,1,45,C,C,")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rotation);
        auto *t = table(c.rotation);
        t->setHorizontalLines({5.0});
        const QStringList lines = ItemLines();
        // Frame, rule and two cells. The comparison takes the first three, so the second cell is
        // only counted.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(lines.mid(0, 3), c.expected);
        // The next row places its own table, and a second one on the page would double the lines.
        delete t;
    }
}

// A cell whose text renders to nothing (here: no renderer at all) takes its cell box as the
// rendering; paddings that leave no room then write no line rather than negative sizes.
TEST_F(TableBody, CellThatRendersNothingNeverWritesNegativeSizes)
{
    auto *t = table();
    t->setHorizontalLines({5.0});
    // One variable serves both cells: the map stores a copy, so the paddings set after the first
    // insert affect just the second cell.
    DSContentTextInterface blank = DSContentSheetGraphicsItem::defaultCellTextInterface();
    blank.fontKind = DSContentTextInterface::FontKindNone;
    blank.text = QStringLiteral("\"gone\"");
    t->cells.insert(DSContentSheetGraphicsItem::cellKey(0, 0), blank);
    // Together the paddings exceed the height of the row, so nothing would be left for the text
    // area.
    blank.drawOptions.paddingTop = 20;
    blank.drawOptions.paddingBottom = 20;
    t->cells.insert(DSContentSheetGraphicsItem::cellKey(1, 0), blank);
    const QStringList lines = ItemLines();
    // Frame, rule and the upper cell remain; the lower cell has no line. The joined list is
    // printed on failure, since a count alone would not tell which line is extra.
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.at(2), QStringLiteral("AT88,48,144,26,0,0,24,0,1,1,0,C,C,\"gone\""));
}

} // namespace
