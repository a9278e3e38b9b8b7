// The page as a label-mode byte stream, typed from the label-mode command layouts: the frame of
// an empty page, one command per kind of item, turned pictures and texts, tables, and a stream
// that does not fit its memory port.

#include "eplpagefixture.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilinebitmaptextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"
#include "eplcmd/dspagegraphicsitemlabelcmdutils.h"

#include <QImage>

namespace {

QString Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Joins two bytes low byte first, so 80 01 gives 0x0180 = 384. The unsigned casts matter because a
// plain char may be signed, and 0x80 would then turn negative and spoil the sum. The caller must
// make sure that at + 1 lies inside the array.
int U16(const QByteArray &b, int at)
{
    return (unsigned char)b.at(at) | ((unsigned char)b.at(at + 1) << 8);
}

// The stream cut into its commands, each as upper-case hex; what cannot be read ends the list
// with "?" and the rest.
QStringList Commands(const QByteArray &s)
{
    QStringList out;
    int i = 0;
    while (i < s.size()) {
        // Near the end this may hold fewer than three bytes. The comparisons below then simply do
        // not match, or the length check catches the cut command, so nothing reads past the end.
        const QByteArray head = s.mid(i, 3);
        // Staying 0 means that no command was recognised, which the check after the chain turns
        // into the "?" entry.
        int length = 0;
        // The search for the closing NUL starts behind the fixed header, because coordinates and
        // sizes there hold zero bytes of their own. The length counts the NUL: with an 11-byte
        // header and the text 41 42 00 it is 14. Without a NUL it is 0, so the stream is reported
        // as unreadable.
        auto textCommand = [&](int header) {
            const int nul = s.indexOf('\0', i + header);
            return nul < 0 ? 0 : nul + 1 - i;
        };
        // Two-byte codes are matched with startsWith, since the third byte is a parameter or
        // already belongs to the next command. The three-byte codes below are built with an
        // explicit length, because several end in 00 and a C string would stop there.
        if (head.startsWith("\x1C\x26"))
            length = 2;
        else if (head.startsWith("\x1B\x39") || head.startsWith("\x1D\x48"))
            length = 3;
        else if (head == QByteArray("\x1A\x5B\x01", 3) || head == QByteArray("\x1A\x2A\x00", 3))
            length = 12;
        else if (head == QByteArray("\x1A\x5D\x00", 3))
            length = 3;
        else if (head == QByteArray("\x1A\x4F\x05", 3))
            length = 8;
        else if (head == QByteArray("\x1A\x5C\x01", 3) || head == QByteArray("\x1A\x26\x01", 3))
            length = 14;
        else if (head == QByteArray("\x1A\x54\x01", 3) || head == QByteArray("\x1A\x30\x00", 3)
                 || head == QByteArray("\x1A\x31\x00", 3))
            length = textCommand(11);
        else if (head == QByteArray("\x1A\x21\x01", 3) && i + 13 <= s.size())
            length = 13 + U16(s, i + 7) / 8 * U16(s, i + 9);
        // Covers an unknown code, a text without its NUL and a command cut off by the end of the
        // stream. Leaving the loop is needed as well, because a length of 0 would never move i
        // forward.
        if (length <= 0 || i + length > s.size()) {
            out << QStringLiteral("? ") + Hex(s.mid(i));
            break;
        }
        out << Hex(s.mid(i, length));
        i += length;
    }
    return out;
}

// The bar separates commands, so that splitting gives the same entries as Commands(). The last
// fields are the page size in dots, low byte first: 80 01 is 384 wide and F0 00 is 240 high. A
// test that changes the resolution has to pass its own begin to Framed().
const QString kBegin = QStringLiteral("1C 26|1B 39 01|1A 5B 01 00 00 00 00 80 01 F0 00 00");
// The last four bytes are the print number, 0 here, which matches the default argument of
// stream(). Streams made with another number cannot be compared through Framed().
const QString kEnd = QStringLiteral("1A 5D 00|1A 4F 05 01 00 00 00 00");

QStringList Framed(const QStringList &items, const QString &begin = kBegin)
{
    return begin.split(QLatin1Char('|')) + items + kEnd.split(QLatin1Char('|'));
}

// The tests place items on the page inherited from EplPageTest, turn that page into bytes with
// stream() and compare them command by command. Items come out in the order they were placed, so
// the expected lists depend on the order of the place() calls.
class LabelCmd : public EplPageTest
{
protected:
    QByteArray stream(quint32 printNumber = 0)
    {
        // Starts as the opposite of the expected result, so the check also fails if the writer
        // never sets it.
        bool ok = false;
        QString why;
        const QByteArray data =
            DSPageGraphicsItemLabelCmdUtils_SavePageItemToLabelCmdData(page.get(), printNumber, &ok, &why);
        EXPECT_TRUE(ok) << why.toStdString();
        return data;
    }

    // Sizes the item to one dot per pixel by converting dots to millimetres at the page's own
    // resolution: 10 pixels at 203 dpi are about 1.25 mm, which is 10 dots again. The expected
    // rows therefore follow directly from the pixels, without any scaling.
    DSContentImageGraphicsItem *picture(const QImage &image, int xDots, int yDots, double rotation = 0)
    {
        auto *item = place(new DSContentImageGraphicsItem(page.get()), xDots * 25.4 / page->widthDPI,
                           yDots * 25.4 / page->heightDPI, image.width() * 25.4 / page->widthDPI,
                           image.height() * 25.4 / page->heightDPI, rotation);
        item->setImage(image);
        return item;
    }
};

TEST_F(LabelCmd, EmptyDefaultPageIsTheFrameAndThePrintCommand)
{
    // The four bytes of the print number all differ, so the order is visible: 0x04030201 must
    // leave as 01 02 03 04.
    EXPECT_EQ(Hex(stream(0x04030201)), QStringLiteral("1C 26 1B 39 01 1A 5B 01 00 00 00 00 80 01 F0 00 00 "
                                                      "1A 5D 00 1A 4F 05 01 01 02 03 04"));
}

TEST_F(LabelCmd, ShapesCarryTheirFarCornerAndColourByte)
{
    // At 203 dpi a millimetre is about 8 dots. The rectangle runs from (8, 16) to (1 + 5, 2 + 3)
    // mm = (48, 40), sent as 30 00 28 00: the far corner, not the width and height.
    auto *rect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    rect->setRectColor(Qt::black);
    auto *whiteRect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    whiteRect->setRectColor(Qt::white);
    // Same place and size as the two before, so the last byte alone tells them apart. Opaque white
    // gives 00, while white at half opacity gives 01 like black.
    auto *seeThroughWhite = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    seeThroughWhite->setRectColor(QColor(255, 255, 255, 128));
    auto *box = place(new DSContentBoxGraphicsItem(page.get()), 10, 2, 20, 10);
    box->borderThickness = 0.75;
    box->setRectColor(Qt::black);
    // The line is sent along the middle of its height: 20 mm + 0.25 mm is 162 dots (A2) for both
    // ends, followed by the thickness of 4 dots. It runs from x = 16 to 256, which needs the high
    // byte (00 01).
    auto *line = place(new DSContentLineGraphicsItem(page.get()), 2, 20, 30, 0.5);
    line->setRectColor(Qt::black);
    EXPECT_EQ(Commands(stream()), Framed({
                                      QStringLiteral("1A 2A 00 08 00 10 00 30 00 28 00 01"),
                                      QStringLiteral("1A 2A 00 08 00 10 00 30 00 28 00 00"),
                                      QStringLiteral("1A 2A 00 08 00 10 00 30 00 28 00 01"),
                                      QStringLiteral("1A 26 01 50 00 10 00 F0 00 60 00 06 00 01"),
                                      QStringLiteral("1A 5C 01 10 00 A2 00 00 01 A2 00 04 00 01"),
                                  }));
}

TEST_F(LabelCmd, SingleLineTextSendsItsTranslatedTextAndStyleWord)
{
    // Unequal resolutions show which one each axis uses: 3 mm across is 24 dots at 203 dpi,
    // whereas 300 dpi would give 35.
    setPageDPI(203, 300);
    auto *text = place(new DSContentSingleLineBitmapTextGraphicsItem(page.get()), 3, 12, 4, 2, 90);
    linkText(text, QStringLiteral("\"AB\""));
    text->drawOptions.bold = true;
    text->drawOptions.underline = 1;
    text->drawOptions.scaleWidth = 2;
    text->drawOptions.scaleHeight = 3;
    auto *plain = place(new DSContentSingleLineBitmapTextGraphicsItem(page.get()), 0, 0, 4, 2, -90);
    // This text is set directly instead of through linkText(), so its quotes are sent too, as the
    // 22 on both sides of 78. The linked text above arrives as 41 42 without them.
    plain->text = QStringLiteral("\"x\"");
    // A size above 255 shows that the field has two bytes: 300 is 0x012C, sent as 2C 01.
    plain->fontOptions.fontSize = 300;
    plain->drawOptions.inverse = true;
    // y in vertical dots (12 mm at 300 dpi: 142); style: bold, underline, a quarter turn,
    // width 2, height 3. The item without variables sends its text as it stands; -90 degrees is
    // three quarter turns, and the inverse bit is 4.
    // The page is 354 dots high at 300 dpi.
    EXPECT_EQ(Commands(stream()), Framed(
                                      {
                                          QStringLiteral("1A 54 01 18 00 8E 00 18 00 13 32 41 42 00"),
                                          QStringLiteral("1A 54 01 00 00 00 00 2C 01 34 11 22 78 22 00"),
                                      },
                                      QStringLiteral("1C 26|1B 39 01|1A 5B 01 00 00 00 00 80 01 62 01 00")));
}

TEST_F(LabelCmd, BarcodeIsPrecededByItsReadableTextPosition)
{
    auto *barcode = place(new DSContentBarcodeGraphicsItem(page.get()), 5, 22, 10, 5);
    linkText(barcode, QStringLiteral("\"123\""));
    barcode->barcodeType = 8;
    barcode->barcodeNarrowBarDots = 3;
    barcode->barcodeWideBarDots = 5;
    barcode->barcodeHeightMM = 6.5;
    // Selects the 02 in the 1D 48 command ahead of this barcode. The second barcode leaves the
    // setting alone and still gets its own 1D 48 00, so it does not depend on what the first one
    // set.
    barcode->barcodeBottomHRTextPrintable = 1;
    auto *hidden = place(new DSContentBarcodeGraphicsItem(page.get()), 0, 0, 10, 5, 180);
    linkText(hidden, QStringLiteral("\"9\""));
    hidden->barcodeType = 2;
    hidden->barcodeHeightMM = 40; // 320 dots: the one-byte field takes the low byte
    EXPECT_EQ(Commands(stream()), Framed({
                                      QStringLiteral("1D 48 02"),
                                      QStringLiteral("1A 30 00 28 00 B0 00 08 34 03 00 31 32 33 00"),
                                      QStringLiteral("1D 48 00"),
                                      QStringLiteral("1A 30 00 00 00 00 00 02 40 02 02 39 00"),
                                  }));
}

TEST_F(LabelCmd, QRCodeSendsVersionLevelPlusOneModuleAndTurns)
{
    auto *qr = place(new DSContentQRCodeGraphicsItem(page.get()), 36, 15, 5, 5);
    linkText(qr, QStringLiteral("\"x\""));
    // The version comes first, then the level plus one (0 becomes 01, and 3 becomes 04 below).
    // After the position follow the module size and the quarter turns, 270 degrees being 03.
    qr->qrcodeVersion = 3;
    qr->errorCorrectionLevel = 0;
    qr->unitWidth = 4;
    auto *high = place(new DSContentQRCodeGraphicsItem(page.get()), 0, 0, 5, 5, 270);
    linkText(high, QStringLiteral("\"y\""));
    high->errorCorrectionLevel = 3;
    EXPECT_EQ(Commands(stream()), Framed({
                                      QStringLiteral("1A 31 00 03 01 20 01 78 00 04 00 78 00"),
                                      QStringLiteral("1A 31 00 00 04 00 00 00 00 03 03 79 00"),
                                  }));
}

TEST_F(LabelCmd, PictureIsThresholdedAndATurnedOneMovesByItsTurnedSize)
{
    // Columns 0 to 4 black, 5 to 9 white: the mean lies between, so black gives the 1 bits.
    QImage image(10, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, x < 5 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    // Rows are padded to whole bytes, so 10 pixels are declared as 16 dots (10 00) and take two
    // bytes each: five black columns give F8 and the rest stays 0.
    picture(image, 0, 0);
    // The shift uses the real turned width of 2, not the padded 8: 100 - 2 = 98, sent as 62 00.
    // The five black columns become five rows of C0, followed by five white rows of 00.
    picture(image, 100, 30, 90);
    // A quarter turn makes it 2 wide and 10 high, its former columns now rows; x moves left by
    // the turned width.
    EXPECT_EQ(Commands(stream()),
              Framed({
                  QStringLiteral("1A 21 01 00 00 00 00 10 00 02 00 00 00 F8 00 F8 00"),
                  QStringLiteral("1A 21 01 62 00 1E 00 08 00 0A 00 00 00 C0 C0 C0 C0 C0 00 00 00 00 00"),
              }));
}

TEST_F(LabelCmd, MultiLineTextSendsEveryRunTurnedAboutItsCorner)
{
    auto *text = place(new DSContentMultiLineBitmapTextGraphicsItem(page.get()), 2, 3, 10, 5, 90);
    linkText(text, QStringLiteral("\"AB\""));
    // The run positions are taken from the item itself, so this test fixes the turning and the
    // encoding but not the text layout.
    const QList<DSContentPosTextPair> runs = text->getContentPosTextPairs();
    // Two runs, one for each letter. Without this check an empty list would make the loop below
    // expect nothing.
    ASSERT_EQ(runs.size(), 2);
    QStringList expected;
    for (const DSContentPosTextPair &run : runs) {
        // (px, py) about the corner (16, 24) turned a quarter: (16 - py, 24 + px); style: the
        // quarter-turn bits and the two magnifications of 1.
        const int x = 16 - run.y, y = 24 + run.x;
        // Each coordinate is split into low and high byte. The masks keep both at two digits even
        // if a coordinate were negative, and toUpper() is needed because arg() writes hex digits
        // in lower case.
        expected << QStringLiteral("1A 54 01 %1 %2 %3 %4 18 00 10 11 %5 00")
                        .arg(x & 0xFF, 2, 16, QLatin1Char('0'))
                        .arg((x >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                        .arg(y & 0xFF, 2, 16, QLatin1Char('0'))
                        .arg((y >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                        .arg(run.text.at(0).unicode(), 2, 16, QLatin1Char('0'))
                        .toUpper();
    }
    EXPECT_EQ(Commands(stream()), Framed(expected));
}

TEST_F(LabelCmd, TableSendsFrameRulesAndCellTextsAtHeight24)
{
    auto *table = place(new DSContentSheetGraphicsItem(page.get()), 10, 5, 20, 10);
    table->setRectColor(Qt::black);
    table->borderThickness = 0.5;
    table->pVariableInterfaceManager = &page->variableInterfaceManager;
    table->setHorizontalLines({5.0});
    DSContentTextInterface cell = DSContentSheetGraphicsItem::defaultCellTextInterface();
    cell.text = QStringLiteral("\"A\"");
    cell.fontOptions.fontSize = 32;
    // Key (1, 0) is the lower cell and (0, 0) the upper one. The upper cell is a copy that differs
    // just in its font kind, so the missing text can have no other cause.
    table->cells.insert(DSContentSheetGraphicsItem::cellKey(1, 0), cell);
    DSContentTextInterface qtFont = cell;
    qtFont.fontKind = DSContentTextInterface::FontKindQPainter;
    table->cells.insert(DSContentSheetGraphicsItem::cellKey(0, 0), qtFont);

    const QStringList commands = Commands(stream());
    // Frame (80, 40) to (240, 120), border 4; the rule 38 dots down (round(4.75 mm)); the one
    // run of the lower cell, whatever its font size, at height 24; the Qt-font cell sends nothing.
    ASSERT_EQ(commands.size(), 8) << commands.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(commands.at(3), QStringLiteral("1A 26 01 50 00 28 00 F0 00 78 00 04 00 01"));
    EXPECT_EQ(commands.at(4), QStringLiteral("1A 2A 00 50 00 4E 00 F0 00 52 00 01"));
    EXPECT_TRUE(commands.at(5).startsWith(QLatin1String("1A 54 01 ")));
    EXPECT_TRUE(commands.at(5).endsWith(QLatin1String(" 18 00 00 11 41 00"))) << commands.at(5).toStdString();
}

TEST_F(LabelCmd, StreamThatOutgrowsItsPortIsAFailureNotAShortLabel)
{
    // 8192 x 1100 dots are 1,126,400 bytes of rows: more than the port's 1 MiB.
    QImage big(8192, 1100, QImage::Format_Grayscale8);
    big.fill(0);
    // A rectangle before and one after the picture would fit on their own. The result must still
    // be empty, rather than holding the commands that had room.
    auto *rect = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    rect->setRectColor(Qt::black);
    picture(big, 0, 0);
    auto *after = place(new DSContentRectGraphicsItem(page.get()), 1, 2, 5, 3);
    after->setRectColor(Qt::black);

    bool ok = true;
    QString why;
    EXPECT_TRUE(DSPageGraphicsItemLabelCmdUtils_SavePageItemToLabelCmdData(page.get(), 1, &ok, &why).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(why.contains(QLatin1String("picture"))) << why.toStdString();

    // Without the picture the same page fits.
    delete page->childItems().at(1);
    ok = false;
    EXPECT_EQ(Commands(DSPageGraphicsItemLabelCmdUtils_SavePageItemToLabelCmdData(page.get(), 0, &ok)).size(), 7);
    EXPECT_TRUE(ok);
}

TEST_F(LabelCmd, PictureThatCannotBeDrawnFailsTheWholeStream)
{
    // Two print images that must both fail: a null one and one 20000 pixels wide.
    const QImage printImages[] = {QImage(), QImage(20000, 1, QImage::Format_Mono)};
    for (const QImage &print : printImages) {
        SCOPED_TRACE(print.width());
        auto *item = place(new BrokenPicture(page.get(), print), 2, 3, 5, 5);
        // The item gets a valid picture of its own, because an item without one is skipped without
        // an error, as the end of this test shows.
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        item->setImage(picture);
        bool ok = true;
        QString why;
        EXPECT_TRUE(DSPageGraphicsItemLabelCmdUtils_SavePageItemToLabelCmdData(page.get(), 0, &ok, &why).isEmpty());
        EXPECT_FALSE(ok);
        EXPECT_TRUE(why.contains(QLatin1String("picture at 2.0 mm, 3.0 mm"))) << why.toStdString();
        // Takes the failing item off the page, so that the next round and the final check are not
        // failed by it.
        delete item;
    }
    // A picture item without a picture prints nothing and is no failure.
    place(new DSContentImageGraphicsItem(page.get()), 1, 1, 5, 5);
    EXPECT_EQ(Commands(stream()), Framed({}));
}

TEST_F(LabelCmd, NoPageIsAFailure)
{
    // Set to true beforehand, so the test proves that the writer reports the failure even when it
    // has no page to work on.
    bool ok = true;
    EXPECT_TRUE(DSPageGraphicsItemLabelCmdUtils_SavePageItemToLabelCmdData(nullptr, 0, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

} // namespace
