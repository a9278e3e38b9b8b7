// Form text read back into a page: the reader's own rules, its guards against hostile text, and
// round trips through the generator.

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

#include "blankjbig.h"

#include <QByteArray>

#include <sys/resource.h>

#include <iterator>

namespace {

class FormReader : public EplPageTest
{
protected:
    // Reads the form into the (item-less) default page.
    bool read(const QString &form, QStringList *skipped = nullptr)
    {
        // Reading adds items to those already on the page and removes none. Tests that read
        // repeatedly therefore look at the last item or delete what they have checked.
        return DSPageGraphicsItemEPLCmdUtils_LoadPageItemFromEPLPrinterForm(page.get(), form, skipped);
    }

    // Collects in the order of the page's child items, which the tests compare with the order of
    // the form's lines. The dynamic_cast also accepts derived classes: asking for a base class
    // returns all its kinds, and a picture is found as a rectangle too.
    template <typename T>
    QList<T *> items() const
    {
        QList<T *> found;
        for (QGraphicsItem *child : page->childItems()) {
            if (auto *item = dynamic_cast<T *>(child))
                found.append(item);
        }
        return found;
    }

    int itemCount() const { return items<DSContentBaseGraphicsItem>().size(); }

    // For forms that should yield one item of a kind. A wrong count is recorded but does not end
    // the test, and the result is null when there is none, so callers assert the pointer before
    // using it.
    template <typename T>
    T *only()
    {
        const QList<T *> all = items<T>();
        EXPECT_EQ(all.size(), 1);
        return all.isEmpty() ? nullptr : all.first();
    }

    // Turns dots into millimetres as the reader is expected to. It does not undo the generator's
    // rounding: 48 mm is written as 384 dots, and 384 dots read back are 48.05 mm.
    static double mm(int dots, double dpi = 203) { return dots / dpi * 25.4; }

    // Looks the page up on each call, so it stays right after a test has replaced the page; a
    // reference kept from before would dangle.
    DSContentVariableInterfaceEPL &epl() { return page->variableInterfaceManager.eplVariableInterface; }
};

// Counting commas, not splitting, is what lets the last field contain commas of its own. In the
// first input the seventh comma is the one after N, and the blanks around the quoted text are
// trimmed. A line that ends at the nth comma and a line with fewer commas both give an empty
// string.
TEST(CmdTextParam, EverythingAfterTheNthCommaTrimmed)
{
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(QStringLiteral("A1,2,3,4,5,6,N, \"a,b\" "), 7),
              QStringLiteral("\"a,b\""));
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(QStringLiteral("b1,2,Q,s3,eL,"), 5), QString());
    EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(QStringLiteral("b1,2,Q"), 5), QString());
}

TEST_F(FormReader, HeaderLinesSetSizeAndPrinterSettings)
{
    // The properties are emptied and the type set to 0 first, so the values found afterwards can
    // only come from the form.
    page->pageProperties.clear();
    page->variableInterfaceManager.variableInterfaceType = 0;
    read(QStringLiteral("D9\r\nS2\r\nI0\r\nZB\r\nQ100,24\r\nq799\r\nj0\r\nR0,0\r\n"));
    EXPECT_EQ(page->variableInterfaceManager.variableInterfaceType, 1);
    // q is the width and Q the height, both in dots: 799 dots are 99.97 mm, not the 100 mm that
    // would have been written as 799.
    EXPECT_DOUBLE_EQ(page->widthMM, mm(799));
    EXPECT_DOUBLE_EQ(page->heightMM, mm(100));
    EXPECT_EQ(page->pageProperties.value(QStringLiteral("PrintDensity")), QStringLiteral("9"));
    EXPECT_EQ(page->pageProperties.value(QStringLiteral("PrintSpeed")), QStringLiteral("2"));
    EXPECT_EQ(page->pageProperties.value(QStringLiteral("upsideDown")), QStringLiteral("1"));
    EXPECT_EQ(itemCount(), 0);
}

// Shows the difference between a value that fails to read and one that is absent: SX stores 0
// while a bare S changes nothing. The orientation must be ZT or ZB with nothing after it, and the
// later of two wins. A density of -1 is stored as it stands; the range is applied when a form is
// written.
TEST_F(FormReader, HeaderEdgeCases)
{
    struct Case {
        QString form;
        const char *key;
        const char *value; // null: the key keeps its value
    };
    const Case cases[] = {
        {"SX\r\n", "PrintSpeed", "0"},      {"S\r\n", "PrintSpeed", nullptr}, {"ZTX\r\n", "upsideDown", nullptr},
        {"ZBB\r\n", "upsideDown", nullptr}, {"ZB\r\n", "upsideDown", "1"},    {"ZB\r\nZT\r\n", "upsideDown", "0"},
        {"D-1\r\n", "PrintDensity", "-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        // A marker no form could produce, so a property left alone can be told from one written
        // again with its old value.
        page->pageProperties.insert(QLatin1String(c.key), QStringLiteral("kept"));
        read(c.form);
        EXPECT_EQ(page->pageProperties.value(QLatin1String(c.key)),
                  c.value ? QString::fromLatin1(c.value) : QStringLiteral("kept"));
    }
}

// With bare line feeds the whole text is one line that starts with Q. Its height is read, but q384
// is never seen as a command: the width stays at exactly 48.0 and does not become the 48.05 mm of
// 384 dots.
TEST_F(FormReader, OnlyCarriageReturnLineFeedEndsALine)
{
    read(QStringLiteral("Q120,24\nq384\n"));
    EXPECT_DOUBLE_EQ(page->heightMM, mm(120)); // "Q120" then the rest of the one line is ignored
    EXPECT_DOUBLE_EQ(page->widthMM, 48.0);
}

// Format codes are translated to Qt's, so DD/MN/Y4 becomes dd/MM/yyyy. V01 has no prompt field and
// is not stored, whereas the blank after L in V02 does no harm. The value of the counter is kept
// as text, which preserves the leading zeros of 0007.
TEST_F(FormReader, DateTimeFormatsAndDeclarations)
{
    read(QStringLiteral("TDDD/MN/Y4\r\nTTH:M\r\nV01,8,N\r\nV02,10,L ,\"Name\"\r\nC00,4,R0,-2,\"No\",\"0007\"\r\n"));
    EXPECT_EQ(epl().dateVariableValueFormat, QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(epl().timeVariableValueFormat, QStringLiteral("HH:mm"));
    EXPECT_FALSE(epl().variables.contains(1));
    ASSERT_TRUE(epl().variables.contains(2));
    EXPECT_EQ(epl().variables.value(2).variablePrompt, QStringLiteral("Name"));
    ASSERT_TRUE(epl().counters.contains(0));
    EXPECT_EQ(epl().counters.value(0).counterIncrement, -2);
    EXPECT_EQ(epl().counters.value(0).counterValue, QStringLiteral("0007"));
    // TD and TT without a format must leave the earlier formats in place.
    read(QStringLiteral("TD\r\nTT\r\n"));
    EXPECT_EQ(epl().dateVariableValueFormat, QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(epl().timeVariableValueFormat, QStringLiteral("HH:mm"));
}

// Five lines give four items, as the last LO lacks its fourth number. The box shows the corner
// form turned back into a size: 240 - 80 = 160 dots of width.
TEST_F(FormReader, ShapesBecomeItems)
{
    read(QStringLiteral("LO8,16,40,24\r\nLW1,2,3,4\r\nX80,16,6,240,96\r\nLS16,162,4W,256,162\r\nLO1,2,3\r\n"));
    const QList<DSContentBaseGraphicsItem *> all = items<DSContentBaseGraphicsItem>();
    ASSERT_EQ(all.size(), 4);
    auto *black = dynamic_cast<DSContentRectGraphicsItem *>(all.at(0));
    // The cast alone would accept a derived class, so the item type is compared as well.
    ASSERT_TRUE(black && black->itemType == DSContentBaseGraphicsItem::ItemTypeRect);
    EXPECT_EQ(black->rectColor, QColor(Qt::black));
    EXPECT_NEAR(black->itemPosMM.x(), mm(8), 1e-9);
    EXPECT_NEAR(black->itemSizeMM.height(), mm(24), 1e-9);
    EXPECT_EQ(dynamic_cast<DSContentRectGraphicsItem *>(all.at(1))->rectColor, QColor(Qt::white));
    auto *box = dynamic_cast<DSContentBoxGraphicsItem *>(all.at(2));
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->borderThickness, mm(6), 1e-9);
    EXPECT_NEAR(box->itemSizeMM.width(), mm(160), 1e-9);
    auto *line = dynamic_cast<DSContentLineGraphicsItem *>(all.at(3));
    ASSERT_TRUE(line);
    double x1, y1, x2, y2, t;
    QColor colour;
    // Asks for the end points and not the item's rectangle, because the item's corner lies half
    // the thickness away from the line's start. The W after the thickness comes back as white.
    line->getLineProperties(&x1, &y1, &x2, &y2, &t, &colour);
    EXPECT_NEAR(x2, mm(256), 1e-9);
    EXPECT_NEAR(t, mm(4), 1e-9);
    EXPECT_EQ(colour, QColor(Qt::white));
}

// A conversion at 0 dots per inch would divide by zero; the reader gives 0 for every length
// instead of an infinite one, and the item is still made.
TEST_F(FormReader, ZeroResolutionPutsEverythingAtZero)
{
    page->setPageDPI(0, 0);
    read(QStringLiteral("LO8,16,40,24\r\nq384\r\n"));
    auto *rect = only<DSContentRectGraphicsItem>();
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->itemPosMM, QPointF(0, 0));
    EXPECT_EQ(page->widthMM, 0.0);
}

// A frame line applies to the codes after it until another replaces it: the first code precedes it
// and gets the flag 0x44, the next two share its size and its R, read as 0x42. The unknown code ZZ
// falls back to type 8, and the last B line is dropped because its fields end too early.
TEST_F(FormReader, BarcodesTakeSizeAndPlacementFromTheLastFrame)
{
    read(QStringLiteral("B10,10,0,1,2,3,80,N,\"1\"\r\n"
                        "BARCENTER10,20,300,100,R\r\n"
                        "B10,20,1,E30,3,5,52,B,\"590123412345\"\r\n"
                        "B10,20,0,ZZ,2,3,52,N,\"a,b\"\r\n"
                        "B10,20,0,1,2,3\r\n"));
    const QList<DSContentBarcodeGraphicsItem *> codes = items<DSContentBarcodeGraphicsItem>();
    ASSERT_EQ(codes.size(), 3);
    EXPECT_EQ(codes.at(0)->contentLayoutToItemFlag, 0x44);
    EXPECT_EQ(codes.at(0)->barcodeType, 8);
    EXPECT_EQ(codes.at(1)->barcodeType, 2);
    // The turn is written in quarters, so 1 comes back as 90 degrees.
    EXPECT_EQ(codes.at(1)->rotation(), 90.0);
    EXPECT_EQ(codes.at(1)->barcodeNarrowBarDots, 3);
    EXPECT_EQ(codes.at(1)->barcodeWideBarDots, 5);
    EXPECT_NEAR(codes.at(1)->barcodeHeightMM, mm(52), 1e-9);
    EXPECT_NE(codes.at(1)->barcodeBottomHRTextPrintable, 0);
    EXPECT_EQ(codes.at(1)->text, QStringLiteral("\"590123412345\""));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(codes.at(i)->contentLayoutToItemFlag, 0x42);
        // The frame is a lower bound, as an item may grow to fit its content. The small allowance
        // covers rounding in the floating point conversion.
        EXPECT_GE(codes.at(i)->itemSizeMM.width(), mm(300) - 1e-9);
        EXPECT_GE(codes.at(i)->itemSizeMM.height(), mm(100) - 1e-9);
    }
    EXPECT_EQ(codes.at(2)->barcodeType, 8);
    EXPECT_EQ(codes.at(2)->barcodeBottomHRTextPrintable, 0);
    EXPECT_EQ(codes.at(2)->text, QStringLiteral("\"a,b\""));
}

// Values that make no sense fall back to defaults and do not lose the code: s-1 gives a module of
// 3 and eX level 0. The third line has no data field and makes no item. With no frame line before
// them the codes get the flag 0x44.
TEST_F(FormReader, QRCodesReadModuleAndLevel)
{
    read(QStringLiteral("b10,20,Q,s-1,eX,\"x\"\r\nb10,20,Q,s5,eH,\"y\"V01\r\nb10,20,Q,s5\r\n"));
    const QList<DSContentQRCodeGraphicsItem *> codes = items<DSContentQRCodeGraphicsItem>();
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(codes.at(0)->unitWidth, 3);
    EXPECT_EQ(codes.at(0)->errorCorrectionLevel, 0);
    EXPECT_EQ(codes.at(1)->unitWidth, 5);
    EXPECT_EQ(codes.at(1)->errorCorrectionLevel, 3);
    EXPECT_EQ(codes.at(1)->text, QStringLiteral("\"y\"V01"));
    EXPECT_EQ(codes.at(1)->contentLayoutToItemFlag, 0x44);
}

// The two commands write similar things differently: an A line counts its turn in quarters, so 3
// is 270 degrees, while an AT line states degrees. Both become the same class of item, and the
// spelled-out line break turns into one line feed.
TEST_F(FormReader, TextsOfBothLineKinds)
{
    read(QStringLiteral("A24,96,3,3,2,3,W,\"x\"\\r\\n\"y\"\r\n"
                        "AT88,48,144,64,2,3,32,15,1,2,90,R,D,\"a,b\"V01\r\n"
                        "AT1,2,3,4,5,6,7,8\r\n"));
    const QList<DSContentMultiLineTrueTypeTextGraphicsItem *> texts =
        items<DSContentMultiLineTrueTypeTextGraphicsItem>();
    ASSERT_EQ(texts.size(), 3);
    const auto *a = texts.at(0);
    // The font field was 3, not a height: such a small number is read as a font number, here one
    // of 24 dots. In the AT line below, the 32 is the height itself.
    EXPECT_EQ(a->fontOptions.fontSize, 24);
    EXPECT_EQ(a->drawOptions.scaleWidth, 2);
    EXPECT_EQ(a->drawOptions.scaleHeight, 3);
    EXPECT_TRUE(a->drawOptions.bold);
    EXPECT_TRUE(a->drawOptions.inverse);
    EXPECT_EQ(a->rotation(), 270.0);
    EXPECT_EQ(a->text, QStringLiteral("\"x\"\n\"y\""));
    EXPECT_EQ(a->drawOptions.textAlignment, 0);
    EXPECT_EQ(a->contentLayoutToItemFlag, 0x11);
    EXPECT_TRUE(a->fontOptions.fontName.isEmpty());
    const auto *at = texts.at(1);
    EXPECT_EQ(at->fontOptions.fontSize, 32);
    EXPECT_EQ(at->drawOptions.charSpacing, 2);
    EXPECT_EQ(at->drawOptions.lineSpacing, 3);
    EXPECT_EQ(at->drawOptions.textAlignment, 0x22);
    EXPECT_EQ(at->contentLayoutToItemFlag, 0x22);
    // A style of 15 has the bits 1 for bold, 2 for inverse, 4 for underline and 8 for deleteline
    // set. The latter two come back with the value 2, not 1.
    EXPECT_TRUE(at->drawOptions.bold && at->drawOptions.inverse);
    EXPECT_EQ(at->drawOptions.underline, 2);
    EXPECT_EQ(at->drawOptions.deleteline, 2);
    EXPECT_EQ(at->drawOptions.scaleHeight, 2);
    EXPECT_EQ(at->rotation(), 90.0);
    EXPECT_EQ(at->text, QStringLiteral("\"a,b\"V01"));
    EXPECT_GE(at->itemSizeMM.width(), mm(144) - 1e-9);
    // An "AT" line of 8 to 13 fields is an "A" line whose x does not read.
    EXPECT_EQ(texts.at(2)->itemPosMM.x(), 0.0);
}

// The field must be read from left to right once. Replacing the line break sequence and the
// doubled backslashes in two passes would take the second half of a doubled backslash for the
// start of an escape. In the third case the first two backslashes give one, and what follows is
// then a line break.
TEST_F(FormReader, BackslashesAreHalvedInOnePass)
{
    const struct {
        QString field;
        QString text;
    } cases[] = {
        {"\"C:\\\\dir\"", "\"C:\\dir\""},   {"\"a\\\\nb\"", "\"a\\nb\""}, // a literal backslash-n stays two characters
        {"\"a\\\\\\r\\nb\"", "\"a\\\nb\""},                               // backslash, then a line break
        {"\"a\\b\"", "\"a\\b\""},                                         // a lone backslash stays
        {"\"end\\\"", "\"end\\\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        read(QStringLiteral("A0,0,0,24,1,1,N,") + c.field + QStringLiteral("\r\n"));
        const QList<DSContentMultiLineTrueTypeTextGraphicsItem *> texts =
            items<DSContentMultiLineTrueTypeTextGraphicsItem>();
        ASSERT_FALSE(texts.isEmpty());
        // Earlier rounds leave their texts on the page, so the newest is the last one.
        EXPECT_EQ(texts.last()->text, c.text);
    }
}

// Builds one graphic line together with its data line. Font and text are encoded as Base64 of
// their UTF-8 bytes, so a comma or a quote in them cannot split the fields. All values go into one
// arg call, which does not look for placeholders inside text it has just inserted.
QString GV(int n, const QString &font, const QString &piece)
{
    return QStringLiteral("GV%1,0,8,8,0,%2,%3\r\nAA==\r\n")
        .arg(QString::number(n), QString::fromLatin1(font.toUtf8().toBase64()),
             QString::fromLatin1(piece.toUtf8().toBase64()));
}

// References are replaced by the quoted piece, and other parts such as V00 or TD stay. G02 has no
// piece and vanishes, as does a number too large to read, with G00 still found after it. A bare G
// at the end is dropped; after Gx nothing more is taken, so its V00 is lost as well.
TEST_F(FormReader, GraphicTextPiecesReturnByTheirOwnNumber)
{
    const struct {
        QString aText;
        QString text;
    } cases[] = {
        {"G00V00G01", "\"abc\"V00\"d,e\""},
        {"G00V00G02", "\"abc\"V00"},
        {"G00XG", "\"abc\"X"},
        {"G00GxV00", "\"abc\""},
        {"TDG01", "TD\"d,e\""},
        {"G99999999999G00", "\"abc\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.aText.toStdString());
        // The pieces arrive out of order: their numbers, not their order, tie them to G00 and G01.
        read(GV(1, "Serif", "d,e") + GV(0, "DejaVu Sans", "abc") + QStringLiteral("A8,8,0,24,1,1,N,") + c.aText
             + QStringLiteral("\r\n"));
        // Each round adds another text, and the newest is the one under test.
        auto *item = items<DSContentMultiLineQPainterTextGraphicsItem>().last();
        EXPECT_EQ(item->itemType, DSContentBaseGraphicsItem::ItemTypeMultiLineQPainterText);
        EXPECT_EQ(item->fontKind, int(DSContentTextInterface::FontKindQPainter));
        EXPECT_EQ(item->fontOptions.fontName, QStringLiteral("DejaVu Sans")); // the last GV line's
        EXPECT_EQ(item->text, c.text);
    }
    // The pieces are used up: the next "A" line is a plain text.
    read(QStringLiteral("A8,8,0,24,1,1,N,G00\r\n"));
    // The count equals the number of cases, so the line just read added no graphic text. Had the
    // pieces been kept, there would be one more.
    EXPECT_EQ(items<DSContentMultiLineQPainterTextGraphicsItem>().size(), int(std::size(cases)));
}

// Makes the header of a JBIG stream and nothing else: no coded dots follow, so it states a size
// that the stream does not deliver.
QByteArray JbigHeader(quint32 width, quint32 height)
{
    QByteArray bih(20, '\0');
    bih[2] = 1; // one plane
    // The numbers are stored with the most significant byte first: 20000 is 0x4E20 and becomes the
    // bytes 00 00 4E 20.
    auto put = [&bih](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bih[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put(4, width);
    put(8, height);
    put(12, 128);
    bih[16] = char(127);
    return bih;
}

// First writes a real picture to get valid lines, then reads them followed by three picture lines
// that cannot be used. The source is deleted in between, so the picture found afterwards is the
// one from the form. One unusable line does not stop the reader, but the result is false.
TEST_F(FormReader, PicturesDecodeOrAreSkippedWithAReason)
{
    // A 16 x 2 picture, written and read: its dots come back.
    auto *source = place(new DSContentImageGraphicsItem(page.get()), mm(16), mm(24), mm(16), mm(2));
    QImage image(16, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(3, 1, qRgb(0, 0, 0));
    source->setImage(image);
    const QStringList lines = ItemLines();
    ASSERT_EQ(lines.size(), 2);
    delete source;

    const QByteArray huge = JbigHeader(20000, 4);
    const QString hugeLines =
        QStringLiteral("GRAPH0,0,20000,4,%1\r\n%2\r\n").arg(huge.size()).arg(QString::fromLatin1(huge.toBase64()));
    QStringList skipped;
    EXPECT_FALSE(read(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n") + hugeLines
                          + QStringLiteral("GRAPH1,1,1,1,5\r\nLO1,1,1,1\r\nGRAPH5,5,8,8,0\r\n"),
                      &skipped));
    // Two reasons are expected for the lines that were added, and the text of the list is printed
    // if the number differs.
    EXPECT_EQ(skipped.size(), 2) << skipped.join(QLatin1Char('\n')).toStdString();
    auto *picture = only<DSContentImageGraphicsItem>();
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->itemPosMM.x(), mm(16), 1e-9);
    EXPECT_NEAR(picture->itemSizeMM.width(), mm(16), 1e-9);
    const QImage back = picture->image;
    ASSERT_EQ(back.size(), QSize(16, 2));
    // A black dot comes back opaque and its white neighbour transparent, so the picture does not
    // cover what lies below it.
    EXPECT_EQ(qAlpha(back.pixel(3, 1)), 255);
    EXPECT_EQ(qAlpha(back.pixel(2, 1)), 0);
    // The mismatched line's data line was not read as a rectangle.
    EXPECT_TRUE(items<DSContentRectGraphicsItem>().size() == 1); // the picture itself
}

// A picture line and its data line for a stream, its byte count stated right.
QString PictureLines(int x, const QByteArray &jbig)
{
    // The line states a size of 1 x 1 whatever the stream holds. The tests on the caps rely on
    // this: it is the size inside the stream that has to be measured. x serves as a label that
    // shows up in the messages.
    return QStringLiteral("GRAPH%1,0,1,1,%2\r\n%3\r\n")
        .arg(x)
        .arg(jbig.size())
        .arg(QString::fromLatin1(jbig.toBase64()));
}

// On Linux ru_maxrss is in KiB. It is the highest value since the process began and never falls,
// so tests that ran earlier count too.
long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 16384 x 16384 is 268,435,456 pixels, 16 times the cap of 16,777,216, and at 4 bytes each makes 1
// GiB. The size has to be refused before the image is allocated, and the different counts show
// that many such pictures add up to no more memory than one.
TEST_F(FormReader, PicturesPastThePixelCapsAreSkippedAndNamed)
{
    // A few hundred bytes each that state 16384 x 16384 dots: a gigabyte apiece once drawn.
    const QByteArray huge = BlankJbigPicture(16384, 16384);
    for (const int count : {1, 8, 40}) {
        SCOPED_TRACE(count);
        // A new page per count, so that no item or property from the previous count can affect the
        // result.
        page = std::make_unique<DSPageGraphicsItem>();
        DSPageGraphicsItemUtils_SetDefaultPage(page.get());
        QString form;
        QStringList expected;
        for (int i = 0; i < count; ++i) {
            form += PictureLines(i, huge);
            expected << QStringLiteral("line %1 (GRAPH%2,0,1,1,%3): the picture has more than 16777216 pixels")
                            .arg(2 * i + 1)
                            .arg(i)
                            .arg(huge.size());
        }
        QStringList skipped;
        EXPECT_FALSE(read(form, &skipped));
        EXPECT_EQ(skipped, expected);
        EXPECT_TRUE(items<DSContentImageGraphicsItem>().isEmpty());
        // Generous: the whole test process, far below what one such picture drawn would take.
        EXPECT_LT(PeakResidentKiB(), 1024L * 1024);
    }
}

// Both limits are tested at the exact value and just past it. 4097 x 4096 is 4096 pixels more than
// one picture may have. The two kept pictures fill the total of 33,554,432, so even 64 pixels more
// are refused. The refused picture between them must not count, or the second large one would not
// fit.
TEST_F(FormReader, PicturesWithinThePixelCapsAreKeptInFormOrder)
{
    // 16384 x 1024 is exactly one picture's cap; two of them exactly the form's.
    const QByteArray atCap = BlankJbigPicture(16384, 1024);
    const QByteArray overCap = BlankJbigPicture(4097, 4096);
    const QByteArray small = BlankJbigPicture(8, 8);
    QByteArray mismatched = small;
    // One byte is cut off while the line below still states the full count, which makes the two
    // disagree.
    mismatched.chop(1);
    const QString form =
        PictureLines(0, atCap) + PictureLines(1, overCap) + PictureLines(2, atCap) + PictureLines(3, small)
        + QStringLiteral("GRAPH4,0,1,1,%1\r\n%2\r\n").arg(small.size()).arg(QString::fromLatin1(mismatched.toBase64()));
    QStringList skipped;
    EXPECT_FALSE(read(form, &skipped));
    EXPECT_EQ(
        skipped,
        (QStringList{
            QStringLiteral("line 3 (GRAPH1,0,1,1,%1): the picture has more than 16777216 pixels").arg(overCap.size()),
            QStringLiteral("line 7 (GRAPH3,0,1,1,%1): the pictures of the label would have more than 33554432 "
                           "pixels together")
                .arg(small.size()),
            QStringLiteral("line 9 (GRAPH4,0,1,1,%1): the picture data does not match its byte count")
                .arg(small.size())}));
    const QList<DSContentImageGraphicsItem *> pictures = items<DSContentImageGraphicsItem>();
    ASSERT_EQ(pictures.size(), 2);
    // The kept pictures were written with x = 0 and x = 2, hence 2 * i. Their last pixel is looked
    // at to show that the image is filled to the end and transparent.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(pictures[i]->itemPosMM.x(), mm(2 * i), 1e-9);
        EXPECT_EQ(pictures[i]->image.size(), QSize(16384, 1024));
        EXPECT_EQ(pictures[i]->image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(pictures[i]->image.pixel(16383, 1023), 0u);
    }
}

// The page keeps its background when a form takes the place of its items: the label the form
// becomes must still open once it is saved.
TEST_F(FormReader, ThePagesBackgroundCountsWithTheFormsPictures)
{
    const QByteArray atCap = BlankJbigPicture(16384, 1024);
    // The format takes one bit per pixel, so the image is small in memory, but the limit counts
    // pixels: 4096 x 4096 is 16,777,216, half of the total. One picture at its cap still fits
    // beside it and the second does not.
    page->backgroundImage = QImage(4096, 4096, QImage::Format_Mono);
    // A new QImage has undefined content until it is filled.
    page->backgroundImage.fill(0);
    const QString form = PictureLines(0, atCap) + PictureLines(1, atCap);
    QStringList skipped;
    EXPECT_FALSE(read(form, &skipped));
    EXPECT_EQ(skipped,
              QStringList{QStringLiteral("line 3 (GRAPH1,0,1,1,%1): the pictures of the label would have more than "
                                         "33554432 pixels together")
                              .arg(atCap.size())});
    EXPECT_EQ(items<DSContentImageGraphicsItem>().size(), 1);
    EXPECT_TRUE(DSPageGraphicsItemUtils_CheckPageWithinReadLimits(page.get()));
}

// A row is packed into whole bytes, so 13 dots take two bytes with 3 bits to spare and 20 dots
// take three with 4 to spare. The spare bits must not show up as dots or widen the image.
TEST_F(FormReader, PicturesComeBackDotForDot)
{
    // Widths with and without a part byte of dots at the end of a row: every dot, and only the
    // dots, come back opaque black; the ground comes back transparent.
    for (const int width : {1, 7, 8, 13, 20}) {
        SCOPED_TRACE(width);
        const int height = 3;
        // A pattern that shifts from row to row, so swapped rows or columns are noticed. Column 12
        // is black throughout, which puts solid black at the edge of the 13 dot image, right
        // beside the spare bits.
        const auto black = [](int x, int y) { return (x * 3 + y) % 4 == 0 || x == 12; };
        // The item is exactly as many dots wide and high as the image has pixels; any other size
        // would scale the picture and blur the comparison.
        auto *source = place(new DSContentImageGraphicsItem(page.get()), mm(8), mm(8), mm(width), mm(height));
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, black(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        source->setImage(image);
        const QStringList lines = ItemLines();
        // Taken off the page before reading, and the copy is deleted at the end of the round, so
        // only() finds one picture each time.
        delete source;

        ASSERT_TRUE(read(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        auto *picture = only<DSContentImageGraphicsItem>();
        ASSERT_TRUE(picture);
        const QImage back = picture->image;
        ASSERT_EQ(back.size(), QSize(width, height));
        ASSERT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(back.pixel(x, y), black(x, y) ? 0xFF000000u : 0u) << x << "," << y;
        delete picture;
    }
}

TEST_F(FormReader, HostileFormsLoadWithinTheCaps)
{
    const QString megabyte(1 << 20, QLatin1Char('9'));
    // A text this long is drawn glyph by glyph; 64 Ki characters show the same and keep the run short.
    const QString longText(1 << 16, QLatin1Char('9'));
    const QString cases[] = {
        "A0,0,0,99999,1,-5,N,\"x\"\r\n",
        "A0,0,0,24,99,99,N,\"x\"\r\n",
        // Found by fuzzing: a 1,000-dot font scaled 10 x 10 asked for about 650 MB for one text.
        "A10,1,0,1000,10,10,N,\"WWWW\"\r\n",
        "AT0,0,99999999,99999999,99999,-99999,99999,15,1,0,1,C,C,\"x\"\r\n",
        "AT0,0,1,1,0,0,24,0,999,999,1,C,C,\"x\"\r\n",
        "B0,0,0,1,999,999,999999,N,\"1\"\r\n",
        "b0,0,Q,s999,eQ,\"x\"\r\n",
        "BARCENTER0,0,99999999,99999999,C\r\nb0,0,Q,s4,eQ,\"x\"\r\n",
        "LO-99999999,99999999,99999999,99999999\r\n",
        "X0,0,99999999,99999999,99999999\r\n",
        "q99999999\r\nQ-5,0\r\n",
        "A0,0,2147483647,24,1,1,N,\"x\r\n",
        "A\r\nB\r\nb\r\nX\r\nL\r\nG\r\nGRAPH\r\nGV\r\nV\r\nC\r\nT\r\n\"\r\n,,,,,,,,,\r\n",
        "GV0,0,8,8,0,@@@,\"\"\"\r\n",
        "GRAPH0,0,8,8,3\r\n",
        "V01,99999999999,N,\"unterminated\r\nC01,-99999999,N,+99999999999,\"\r\n",
        "A0,0,0,24,1,1,N," + longText + "\r\n",
        "A0,0,0,24,1,1," + megabyte + "\r\n",
        "GRAPH0,0,8,8,5\r\n" + megabyte + "\r\n",
        megabyte + "\r\n",
        "\xEF\xBF\xBD" + megabyte,
    };
    for (const QString &form : cases) {
        // Some forms are a megabyte long; the first 60 characters are enough to tell them apart in
        // a failure message.
        SCOPED_TRACE(form.left(60).toStdString());
        // A fresh page for each form, so that the limits are checked on what this form alone
        // produced.
        page = std::make_unique<DSPageGraphicsItem>();
        DSPageGraphicsItemUtils_SetDefaultPage(page.get());
        read(form);
        EXPECT_LE(page->widthMM, 10000.0);
        for (auto *item : items<DSContentBaseRectGraphicsItem>()) {
            EXPECT_LE(std::abs(item->itemPosMM.x()), 10000.0);
            EXPECT_LE(item->itemSizeMM.width(), 10000.0);
        }
        for (auto *text : items<DSContentTextGraphicsItem>()) {
            // The caps on size and scales also work together: a text's memory grows with the
            // product of them, so 1000 dots at 10 x 10 is the largest text these checks let
            // through.
            EXPECT_LE(text->fontOptions.fontSize, 1000);
            EXPECT_LE(text->drawOptions.scaleWidth, 10);
            EXPECT_GE(text->drawOptions.scaleHeight, 1);
            EXPECT_LE(text->drawOptions.charSpacing, 1000);
            EXPECT_GE(text->drawOptions.lineSpacing, -1000);
        }
        for (auto *code : items<DSContentBarcodeGraphicsItem>())
            EXPECT_LE(code->barcodeNarrowBarDots, 64);
        for (auto *code : items<DSContentQRCodeGraphicsItem>())
            EXPECT_LE(code->unitWidth, 64);
        for (const auto &v : epl().variables)
            EXPECT_LE(v.fieldMaximumLength, 4096);
        // Whatever came in, the page writes a form again.
        bool ok = false;
        // Limiting on the way in has a second purpose: the page built from a damaged form must
        // still be one that the generator can write.
        DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page.get(), &ok);
        EXPECT_TRUE(ok);
    }
}

// ---- Round trips ---------------------------------------------------------------------------------

class RoundTrip : public FormReader, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the following lines change the page it provides.
        FormReader::SetUp();
        setPageDPI(GetParam(), GetParam());
        // The variable, the counter, the date format and the orientation are set to known values
        // that a form carries, so a loss on the way through the reader shows as a different line.
        epl().variables.insert(1, {1, 10, "L", " ", "Name", "Tea"});
        epl().counters.insert(0, {0, 4, "R", "0", "No", "0001", 1});
        epl().dateVariableValueFormat = QStringLiteral("dd.MM.yyyy");
        page->pageProperties.insert(QStringLiteral("upsideDown"), QStringLiteral("1"));
    }

    // The whole text a page gives: declarations and form body.
    QString formOf(DSPageGraphicsItem *p)
    {
        // Each call checks success for itself, so a failure to write is reported even where the
        // caller compares only the text.
        bool ok = false;
        const QString form = DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(p)
                             + DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(p, &ok);
        EXPECT_TRUE(ok);
        return form;
    }

    // The form read into a fresh page at the same resolution, and that page's form.
    QString readBack(const QString &form)
    {
        DSPageGraphicsItem back;
        DSPageGraphicsItemUtils_SetDefaultPage(&back);
        back.setPageDPI(page->widthDPI, page->heightDPI);
        // The default page may bring variables of its own. They are cleared so that those in the
        // second form can come only from the declarations that were read.
        back.variableInterfaceManager.eplVariableInterface.variables.clear();
        QStringList skipped;
        // Must be true: a single skipped picture would make it false, so nothing may be lost in
        // reading.
        EXPECT_TRUE(DSPageGraphicsItemEPLCmdUtils_LoadPageItemFromEPLPrinterForm(&back, form, &skipped));
        return formOf(&back);
    }
};

// The forms are compared and not the items, because some kinds change on the way: all three text
// classes are read back as the same one. What has to survive is what the printer is sent.
TEST_P(RoundTrip, EveryKindTheReaderKeepsComesBackAsTheSameForm)
{
    auto *rect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    rect->setRectColor(Qt::black);
    place(new DSContentRectGraphicsItem(page.get()), 2, 3, 4, 1)->setRectColor(Qt::white);
    place(new DSContentBoxGraphicsItem(page.get()), 10, 2, 20, 10)->borderThickness = 0.75;
    place(new DSContentLineGraphicsItem(page.get()), 2, 20, 30, 0.5)->setRectColor(Qt::black);
    DSContentTextGraphicsItem *texts[] = {new DSContentSingleLineBitmapTextGraphicsItem(page.get()),
                                          new DSContentMultiLineTrueTypeTextGraphicsItem(page.get()),
                                          new DSContentMultiLineBitmapTextGraphicsItem(page.get())};
    // The index varies several fields at once, so the texts differ in position, turn (0, 90 and
    // 180 degrees), size (16, 24 and 32) and width scale. A mix-up between them cannot go
    // unnoticed.
    for (int i = 0; i < 3; ++i) {
        place(texts[i], 3 + i, 12, 4, 2, 90.0 * i);
        linkText(texts[i], QStringLiteral("\"C:\\\\x%1\"\n\"2nd\"V01").arg(i));
        texts[i]->fontOptions.fontSize = 16 + 8 * i;
        texts[i]->drawOptions.scaleWidth = 1 + i;
        texts[i]->drawOptions.bold = i == 1;
    }
    // The quoted parts of this text are sent as graphic pieces and V01 stays a reference, so this
    // item covers the joining of pieces on the way back.
    auto *graphic = place(new DSContentMultiLineQPainterTextGraphicsItem(page.get()), 5, 25, 4, 2);
    linkText(graphic, QStringLiteral("\"Price: \"V01\" each\""));
    graphic->fontOptions.fontName = QStringLiteral("DejaVu Sans");
    graphic->fontOptions.fontSize = 20;
    // The frame is given room to spare. A code read back may grow its item to fit the content, and
    // a grown frame would be written as a different line.
    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 5, 5, 60, 15);
    linkText(barcode, QStringLiteral("\"12345\"C00"));
    barcode->barcodeType = 8;
    barcode->barcodeHeightMM = 8;
    barcode->contentLayoutToItemFlag = 0x44;
    auto *qr = place(new DSContentQRCodeGraphicsItem(page.get()), 30, 5, 20, 20);
    linkText(qr, QStringLiteral("\"https://example.org/\"V01"));
    qr->unitWidth = 4;
    qr->errorCorrectionLevel = 3;
    qr->contentLayoutToItemFlag = 0x44;
    // At 203 dots per inch the 5 x 3 mm are 40 x 24 dots, the size of the image; at 300 the same
    // image has to be scaled, which covers that path too.
    auto *picture = place(new DSContentImageGraphicsItem(page.get()), 20, 20, 5, 3);
    QImage image(40, 24, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x * y) % 7 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    picture->setImage(image);

    const QStringList form = Lines(formOf(page.get()));
    const QStringList back = Lines(readBack(formOf(page.get())));
    // Asserted first, because the loop below uses the same index in both lists.
    ASSERT_EQ(back.size(), form.size());
    for (int i = 0; i < form.size(); ++i)
        EXPECT_EQ(back.at(i), form.at(i)) << "line " << i;
}

// A table has no line of its own in a form, so it cannot return as a table. Its frame and rules
// are looked for unchanged, while each AT line has to be found as the A line it turns into.
TEST_P(RoundTrip, TableComesBackAsBoxRulesAndTexts)
{
    auto *table = place(new DSContentSheetGraphicsItem(page.get()), 10, 5, 20, 10);
    table->setRectColor(Qt::black);
    table->borderThickness = 0.5;
    table->pVariableInterfaceManager = &page->variableInterfaceManager;
    table->setHorizontalLines({5.0});
    table->setVerticalLines({12.0});
    for (int r = 0; r < 2; ++r) {
        DSContentTextInterface cell = DSContentSheetGraphicsItem::defaultCellTextInterface();
        cell.text = QStringLiteral("\"r%1\"V01").arg(r);
        cell.fontOptions.fontSize = 16;
        cell.drawOptions.bold = r == 1;
        table->cells.insert(DSContentSheetGraphicsItem::cellKey(r, 0), cell);
    }
    const QStringList first = Lines(formOf(page.get()));
    const QStringList second = Lines(readBack(formOf(page.get())));
    // Header, declarations, the frame and both rules come back as they were.
    for (const QString &line : first) {
        // Only presence is checked and not position, as the text items that replace the cells may
        // stand elsewhere in the list.
        if (!line.startsWith(QLatin1String("AT"))) {
            EXPECT_TRUE(second.contains(line)) << line.toStdString();
        }
    }
    // Each cell text returns as a text at the same place with the same size, scales, style and text.
    for (const QString &line : first) {
        if (!line.startsWith(QLatin1String("AT")))
            continue;
        // After the two letters are cut off, fields 0 and 1 are the position, 6 the size, 7 the
        // style, and 8 and 9 the scales. The text is not taken from this list, since a comma in it
        // would have split it.
        const QStringList f = line.mid(2).split(QLatin1Char(','));
        // The two lowest bits choose the letter: 0 is N, 1 (bold) is B, 2 (inverse) is R and 3 is
        // W. The mask drops the bits for underline and deleteline, for which an A line has no
        // letter.
        const char style = "NBRW"[f.at(7).toInt() & 3];
        const QString a = QStringLiteral("A%1,%2,0,%3,%4,%5,%6,%7")
                              .arg(f.at(0), f.at(1), f.at(6), f.at(8), f.at(9), QString(QLatin1Char(style)),
                                   DSPageGraphicsItemEPLCmdUtils_GetCmdTextParam(line, 13));
        EXPECT_TRUE(second.contains(a)) << a.toStdString();
    }
}

// A barcode as the barcode dialog draws it: its frame is exactly its bars and the text below them.
// The "B" line rounds the bar height to the nearest dot while the item truncates its bars, so the
// heights that fall between (6 mm, the dialog's default, at either resolution; 12.7 mm is exactly
// half a dot at 203) come back with the bars the frame was made for, and the frame does not grow.
TEST_P(RoundTrip, BarcodeSizedByItsContentKeepsItsFrame)
{
    // At 203 dots per inch 6 mm is 47.95 dots: the item draws 47 and the line says 48. 12.7 mm is
    // 101.5, drawn as 101 and written as 102. 4.9 mm is 39.2, where both give 39, so the plain
    // case is covered as well.
    const struct {
        double heightMM;
        int humanReadable;
    } cases[] = {{6.0, 2}, {6.0, 0}, {2.0, 2}, {4.9, 2}, {10.0, 0}, {12.7, 2}, {12.7, 0}};
    const double dpi = GetParam();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.heightMM << " mm, text " << c.humanReadable);
        // Placed with a size of 0 x 0, so the frame can come only from the bars and the text once
        // the item is updated. The update is therefore asked for last, when height, type, text and
        // layout are set.
        auto *barcode = new DSContentBarcodeGraphicsItem(page.get());
        place(barcode, 5, 5, 0, 0);
        barcode->setBarcodeHeightMM(c.heightMM);
        barcode->setBarcodeType(8);
        linkText(barcode, QStringLiteral("\"No.123456\""));
        barcode->setBarcodeBottomHRTextPrintable(c.humanReadable);
        barcode->contentLayoutToItemFlag = 0x44;
        barcode->checkContentLayoutToItem();
        barcode->itemUpdateEnabled = true;
        barcode->updateItem();

        const QString form = formOf(page.get());
        // Reads into a page that lives to the end of the round and does not use readBack, whose
        // page is gone when it returns: the copied item itself is examined below.
        DSPageGraphicsItem back;
        DSPageGraphicsItemUtils_SetDefaultPage(&back);
        back.setPageDPI(dpi, dpi);
        EXPECT_TRUE(DSPageGraphicsItemEPLCmdUtils_LoadPageItemFromEPLPrinterForm(&back, form, nullptr));
        EXPECT_EQ(formOf(&back), form);

        QList<DSContentBarcodeGraphicsItem *> read;
        for (QGraphicsItem *child : back.childItems()) {
            if (auto *item = dynamic_cast<DSContentBarcodeGraphicsItem *>(child))
                read.append(item);
        }
        ASSERT_EQ(read.size(), 1);
        const DSContentBarcodeGraphicsItem *copy = read.first();
        // Equal forms would not reveal a difference of one dot in the drawn bars, so the images
        // are compared in size, and the frames without allowance for rounding to dots.
        EXPECT_EQ(copy->barcodeImage.size(), barcode->barcodeImage.size());
        EXPECT_NEAR(copy->itemSizeMM.width(), barcode->itemSizeMM.width(), 1e-9);
        EXPECT_NEAR(copy->itemSizeMM.height(), barcode->itemSizeMM.height(), 1e-9);
        // The position does pass through whole dots, so it may be off by half of one: 5 mm is
        // written as 40 dots and read as 5.005 mm, within the 0.063 mm allowed at 203.
        EXPECT_NEAR(copy->itemPosMM.x(), barcode->itemPosMM.x(), 25.4 / dpi / 2);
        EXPECT_NEAR(copy->itemPosMM.y(), barcode->itemPosMM.y(), 25.4 / dpi / 2);
        // The next height must find the page empty, or its form would hold two barcodes.
        delete barcode;
    }
}

// Runs each round trip at both resolutions. They round the same millimetres to different fractions
// of a dot, so an error hidden at one can show at the other.
INSTANTIATE_TEST_SUITE_P(Resolutions, RoundTrip, ::testing::Values(203.0, 300.0));

} // namespace
