// Pictures and graphic texts as printer graphics: the GRAPH and GV lines, and their JBIG data
// decoded back (by the printer library and by JBIG-KIT's own tool) and compared dot by dot with
// the item's print image.

#include "eplpagefixture.h"

#include "document/dscaps.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentrectgraphicsitem.h"
#include "printerlibs/imgutils.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

using Pixel = std::function<bool(int x, int y)>; // true: a black dot

// Rows are packed without gaps, so a dot's byte follows from the width alone. Nothing here checks
// ranges: the caller must first make sure that rows holds (width + 7) / 8 * height bytes, as
// ExpectDots() does.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rows; // (width + 7) / 8 bytes a row, MSB first, 1 = black
    // For a width of 13 a row takes 2 bytes, so dot (9, 1) is in byte 1 * 2 + 1 = 3 under the mask
    // 0x80 >> 1 = 0x40.
    bool dot(int x, int y) const { return rows[std::size_t(y * ((width + 7) / 8) + x / 8)] & (0x80 >> (x % 8)); }
};

QImage TwoColourImage(int w, int h, const Pixel &black, QRgb paper = qRgb(255, 255, 255))
{
    // The format has an alpha channel, which the case with transparent paper needs: its paper
    // colour would otherwise be stored as plain black.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, black(x, y) ? qRgb(0, 0, 0) : paper);
    return image;
}

Bitmap DecodeOurs(const QByteArray &jbig)
{
    Bitmap b;
    int stride = 0, needed = 0;
    const auto *data = reinterpret_cast<const unsigned char *>(jbig.constData());
    // The first call passes no buffer and only asks for the size. Its result is not checked,
    // because the second call, with a buffer of exactly that size, has to succeed anyway.
    ImgUtils_DecodeRasterImageFromJBIG5Data(data, jbig.size(), &stride, &b.width, &b.height, nullptr, 0, &needed);
    b.rows.resize(std::size_t(needed));
    // EXPECT and not ASSERT: GoogleTest's fatal checks return without a value, so they do not
    // compile in a function that returns a Bitmap.
    EXPECT_TRUE(ImgUtils_DecodeRasterImageFromJBIG5Data(data, jbig.size(), &stride, &b.width, &b.height, b.rows.data(),
                                                        needed, &needed));
    // Bitmap::dot() works out the row length from the width, so a decoder that padded its rows
    // further would make each row after the first read from the wrong place.
    EXPECT_EQ(stride, (b.width + 7) / 8);
    return b;
}

// JBIG-KIT's decoder writes a raw PBM: "P4", width, height, one white-space byte, then the rows.
Bitmap DecodeWithJbigKit(const QByteArray &jbig)
{
    Bitmap b;
    // The directory and both files in it are removed when this object goes out of scope, so the
    // output has to be read before the function returns.
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.jbg")), out = dir.filePath(QStringLiteral("out.pbm"));
    QFile file(in);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jbig);
    // Closing flushes the data to disk; the tool, a separate process, might otherwise read a short
    // file.
    file.close();
    QProcess tool;
    tool.start(QStringLiteral(VORNIDEX_JBGTOPBM85), {in, out});
    EXPECT_TRUE(tool.waitForFinished()) << "jbgtopbm85 (package jbigkit-bin) did not run";
    EXPECT_EQ(tool.exitCode(), 0);
    QFile pbm(out);
    // On a missing or malformed output the Bitmap goes back with width 0, which ExpectDots() then
    // reports as a wrong width.
    if (!pbm.open(QIODevice::ReadOnly))
        return b;
    const QByteArray bytes = pbm.readAll();
    // Pixel bytes may be caught in these 64 bytes too, but they can only change what comes after
    // the third word, since white space ends the height.
    const QList<QByteArray> head = bytes.left(64).simplified().split(' ');
    if (head.size() < 3 || head.at(0) != "P4")
        return b;
    b.width = head.at(1).toInt();
    b.height = head.at(2).toInt();
    const int rowBytes = (b.width + 7) / 8 * b.height;
    // The rows are taken from the end of the file, so the header's length need not be known, and a
    // first pixel byte that happens to equal a space or line feed does no harm.
    const QByteArray rows = bytes.right(rowBytes);
    b.rows.assign(rows.begin(), rows.end());
    return b;
}

// Compares size first, then dots, then padding. A failed ASSERT leaves only this function, and the
// calling test goes on. For a width of 13 the padding is the low three bits of each row's second
// byte, mask 0xFF >> 5 = 0x07. Widths divisible by 8 must skip that check, as the index would then
// point into the next row, or past the end after the last one.
void ExpectDots(const Bitmap &b, int w, int h, const Pixel &black, const char *decoder)
{
    SCOPED_TRACE(decoder);
    ASSERT_EQ(b.width, w);
    ASSERT_EQ(b.height, h);
    ASSERT_EQ(int(b.rows.size()), (w + 7) / 8 * h);
    // Differences are counted and checked once, so a badly wrong picture gives one failure with a
    // number instead of one per dot.
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            wrong += b.dot(x, y) != black(x, y);
    EXPECT_EQ(wrong, 0);
    // The bits past the width of each row are padding and stay clear.
    for (int y = 0; y < h && w % 8; ++y)
        EXPECT_EQ(b.rows[std::size_t(y * ((w + 7) / 8) + w / 8)] & (0xFF >> (w % 8)), 0) << "row " << y;
}

class Graphics : public EplPageTest
{
protected:
    // A picture whose print image is exactly the given image: its size in mm is its pixel count
    // at the page's resolutions. Position in dots.
    DSContentImageGraphicsItem *picture(const QImage &image, int xDots, int yDots, double rotation = 0)
    {
        // Dots become millimetres through the page's resolution at this moment, so setPageDPI()
        // has to come before picture(). At 203 dpi, 16 dots are 16 * 25.4 / 203 = 2.002 mm.
        auto *item = place(new DSContentImageGraphicsItem(page.get()), xDots * 25.4 / page->widthDPI,
                           yDots * 25.4 / page->heightDPI, image.width() * 25.4 / page->widthDPI,
                           image.height() * 25.4 / page->heightDPI, rotation);
        item->setImage(image);
        return item;
    }

    // The GRAPH line's fields and its data.
    struct Graph {
        QString line;
        QByteArray jbig;
    };
    // Expects the page to hold one picture and nothing else that writes lines. On any other count
    // it records a failure and returns an empty Graph, so that lines.at(1) is never read out of
    // range.
    Graph onlyGraph()
    {
        const QStringList lines = ItemLines();
        EXPECT_EQ(lines.size(), 2);
        if (lines.size() != 2)
            return {};
        const QByteArray data = QByteArray::fromBase64(lines.at(1).toLatin1());
        // fromBase64() skips characters it does not know by default, so decoding alone would
        // accept stray ones. Encoding again and comparing also catches missing padding.
        EXPECT_EQ(data.toBase64(), lines.at(1).toLatin1()) << "one line of standard Base64";
        return {lines.at(0), data};
    }
};

TEST_F(Graphics, PictureDotsSurviveTheRoundTripThroughJBIG)
{
    struct Case {
        const char *what;
        int w, h;
        Pixel black;
        QRgb paper;
    };
    const Pixel none = [](int, int) { return false; };
    const Pixel all = [](int, int) { return true; };
    // The black columns shift from row to row (0, 5, 10 in row 0, then 3, 8 in row 1), so
    // mirrored, swapped or shifted rows show up as wrong dots.
    const Pixel diagonal = [](int x, int y) { return (x + 2 * y) % 5 == 0; };
    const Pixel topLeftCorner = [](int x, int y) { return x < 3 && y < 2; };
    // Column 12 of 13 is the last bit before the padding, mask 0x08 in the row's second byte,
    // where an error in the row length or the padding would show first.
    const Pixel lastColumn = [](int x, int) { return x == 12; };
    const Case cases[] = {
        {"all white", 16, 4, none, qRgb(255, 255, 255)},
        {"all black", 16, 4, all, qRgb(255, 255, 255)},
        {"all black, odd width", 13, 3, all, qRgb(255, 255, 255)},
        {"pattern, width 8", 8, 3, diagonal, qRgb(255, 255, 255)},
        {"pattern, width 13", 13, 5, diagonal, qRgb(255, 255, 255)},
        {"pattern, width 1", 1, 7, [](int, int y) { return y % 2 == 1; }, qRgb(255, 255, 255)},
        {"corner marks the row order", 24, 6, topLeftCorner, qRgb(255, 255, 255)},
        {"last column of an odd width", 13, 4, lastColumn, qRgb(255, 255, 255)},
        {"transparent paper prints as paper", 10, 4, diagonal, qRgba(0, 0, 0, 0)},
    };
    for (double dpi : {203.0, 300.0}) {
        setPageDPI(dpi, dpi);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(int(dpi)) + " dpi");
            auto *item = picture(TwoColourImage(c.w, c.h, c.black, c.paper), 16, 24);
            // Guards the comparison below: if the way from pixels to millimetres and back lost or
            // gained a dot, the picture would be rescaled and the dots could not match.
            ASSERT_EQ(item->itemToImage().size(), QSize(c.w, c.h));
            const Graph g = onlyGraph();
            // The last field counts the bytes of the JBIG data itself, not the characters of its
            // Base64 line.
            EXPECT_EQ(g.line, QStringLiteral("GRAPH16,24,%1,%2,%3").arg(c.w).arg(c.h).arg(g.jbig.size()));
            ExpectDots(DecodeOurs(g.jbig), c.w, c.h, c.black, "printer library");
            ExpectDots(DecodeWithJbigKit(g.jbig), c.w, c.h, c.black, "jbgtopbm85");
            // The item has to go before the next case, because onlyGraph() accepts the two lines
            // of a single picture.
            delete item;
        }
    }
}

// The picture turns about its upper left corner at (100, 50), and GRAPH wants the corner of the
// turned box. At 90 degrees the 80 dots of height reach left, so x is 100 - 80 = 20 and the size
// becomes 80 x 40. The block's dot (x, y) lands at (79 - y, x), that is at x >= 77, y < 2.
TEST_F(Graphics, TurnedPictureIsSentTurnedWithItsOriginMoved)
{
    // 40 x 80 dots with a 2 x 3 block at its upper left corner, placed at (100, 50) dots.
    const QImage image = TwoColourImage(40, 80, [](int x, int y) { return x < 2 && y < 3; });
    struct Case {
        double rotation;
        QString line; // without the byte count
        int w, h;
        Pixel black;
    };
    // At 180 degrees the origin is (100 - 40, 50 - 80) = (60, -30), and the negative y is written
    // as it is. 270.4 gives the same result as -90, and -360 the same as no turn.
    const Case cases[] = {
        {90, "GRAPH20,50,80,40", 80, 40, [](int x, int y) { return x >= 77 && y < 2; }},
        {180, "GRAPH60,-30,40,80", 40, 80, [](int x, int y) { return x >= 38 && y >= 77; }},
        {-90, "GRAPH100,10,80,40", 80, 40, [](int x, int y) { return x < 3 && y >= 38; }},
        {270.4, "GRAPH100,10,80,40", 80, 40, [](int x, int y) { return x < 3 && y >= 38; }},
        {-360, "GRAPH100,50,40,80", 40, 80, [](int x, int y) { return x < 2 && y < 3; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rotation);
        auto *item = picture(image, 100, 50, c.rotation);
        const Graph g = onlyGraph();
        EXPECT_EQ(g.line, c.line + QStringLiteral(",%1").arg(g.jbig.size()));
        ExpectDots(DecodeOurs(g.jbig), c.w, c.h, c.black, "printer library");
        delete item;
    }
}

// With different resolutions each way, 10 mm down is 10 * 300 / 25.4 = 118 dots while 10 mm across
// is 80. Using the horizontal value for both would give 80 and a height of 8.
TEST_F(Graphics, PictureYUsesTheVerticalResolution)
{
    setPageDPI(203, 300);
    auto *item = place(new DSContentImageGraphicsItem(page.get()), 10, 10, 1, 1);
    item->setImage(TwoColourImage(4, 4, [](int x, int) { return x == 0; }));
    // 1 mm is 8 dots across and 12 dots down.
    const Graph g = onlyGraph();
    EXPECT_EQ(g.line, QStringLiteral("GRAPH80,118,8,12,%1").arg(g.jbig.size()));
}

TEST_F(Graphics, PictureWithoutAnImageWritesNothing)
{
    place(new DSContentImageGraphicsItem(page.get()), 1, 1, 5, 5);
    EXPECT_EQ(ItemLines(), QStringList());
}

// Unlike a picture without an image, which is skipped quietly, one whose print image is null or
// 20000 dots wide makes the export return empty text, clear ok and say where the item is.
TEST_F(Graphics, PictureThatCannotBeConvertedFailsTheWholeForm)
{
    const QImage printImages[] = {QImage(), QImage(20000, 1, QImage::Format_Mono)};
    for (const QImage &print : printImages) {
        SCOPED_TRACE(print.width());
        auto *item = place(new BrokenPicture(page.get(), print), 2, 3, 5, 5);
        // A valid image is set so that the item does not count as empty; what fails is then the
        // print image handed to the constructor.
        item->setImage(TwoColourImage(4, 4, [](int, int) { return true; }));
        // Starts as true, here and before the second export, so that a false afterwards proves the
        // call wrote it.
        bool ok = true;
        QString why;
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page.get(), &ok, &why), QString());
        EXPECT_FALSE(ok);
        EXPECT_TRUE(why.contains(QLatin1String("picture at 2.0 mm, 3.0 mm"))) << why.toStdString();
        ok = true;
        EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(page.get(), &ok), QString());
        EXPECT_FALSE(ok);
        delete item;
    }
}

// A few pixels stretched over a huge item are drawn at full size for the form text: the item's
// dots are bounded like one text's. Past the bound, a form for the printer fails and names the
// picture; the form text saved beside a label leaves the picture out, names it, and keeps the rest.
TEST_F(Graphics, APictureLargerAtPrinterResolutionThanOneItemMayBeIsNeverDrawn)
{
    // Both the 8192 x 4096 sizes and the text "33554432" searched for below come from this
    // product, so a changed limit stops the build here instead of giving puzzling failures.
    static_assert(DSCaps::kMaxTextImagePixels == 8192 * 4096, "the cases below are built on it");
    const QImage small = TwoColourImage(12, 9, [](int x, int y) { return (x + y) % 3 == 0; });
    // One column more makes 8193 * 4096 = 33558528 dots, 4096 over the bound. 10,000 mm is about
    // 79,921 dots a side, some 6.4 billion in all, which no longer fits in 32 bits.
    const struct {
        const char *what;
        double widthMM, heightMM; // at 203 dpi
        bool drawn;
    } cases[] = {
        {"at the bound", 8192 * 25.4 / 203, 4096 * 25.4 / 203, true},
        {"one column past it", 8193 * 25.4 / 203, 4096 * 25.4 / 203, false},
        {"10,000 mm a side", 10000, 10000, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto *item = place(new DSContentImageGraphicsItem(page.get()), 1, 2, c.widthMM, c.heightMM);
        item->setImage(small);
        // A small neighbour that must be written in each case: 3, 4, 5 and 1 mm become
        // LO24,32,40,8 at 203 dpi.
        auto *line = place(new DSContentRectGraphicsItem(page.get()), 3, 4, 5, 1);

        bool ok = false;
        QString why;
        QStringList leftOut;
        // Passing a list changes the outcome for a picture that is too large: the export succeeds
        // without it and puts the message in leftOut.
        const QStringList lines =
            Lines(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page.get(), &ok, &why, &leftOut));
        EXPECT_TRUE(ok);
        EXPECT_TRUE(lines.contains(QStringLiteral("LO24,32,40,8")));
        if (c.drawn) {
            EXPECT_TRUE(leftOut.isEmpty());
            EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^GRAPH8,16,8192,4096,\\d+$"))).size() == 1)
                << lines.mid(0, 12).join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_TRUE(lines.filter(QStringLiteral("GRAPH")).isEmpty());
            ASSERT_EQ(leftOut.size(), 1);
            EXPECT_TRUE(leftOut.at(0).contains(QLatin1String("picture at 1.0 mm, 2.0 mm")))
                << leftOut.at(0).toStdString();
            EXPECT_TRUE(leftOut.at(0).contains(QLatin1String("33554432"))) << leftOut.at(0).toStdString();

            // Without a list to name it in, nothing is printed or stored without it.
            ok = true;
            // The same page without the list: now the whole form fails, and why carries the very
            // message the list would have held.
            EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page.get(), &ok, &why), QString());
            EXPECT_FALSE(ok);
            EXPECT_EQ(why, leftOut.at(0));
            ok = true;
            EXPECT_EQ(DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(page.get(), &ok), QString());
            EXPECT_FALSE(ok);
        }
        delete item;
        delete line;
    }
}

// ---- Graphic texts -------------------------------------------------------------------------------

class GraphicText : public EplPageTest
{
protected:
    DSContentMultiLineQPainterTextGraphicsItem *text(const QString &value)
    {
        // 3 and 12 mm are 24 and 96 dots at 203 dpi, the position that the expected A lines start
        // with.
        auto *item = place(new DSContentMultiLineQPainterTextGraphicsItem(page.get()), 3, 12, 4, 2);
        linkText(item, value);
        return item;
    }

    // With "GV" cut off, the fields are number, offset, width, height, byte count, font name and
    // text. The last two are Base64, which has no comma, so splitting at commas cannot break them.
    struct Piece {
        QStringList fields; // GV line split at its commas
        QByteArray jbig;
    };
    // The GV pieces of the item lines and the final A line.
    void split(const QStringList &lines, QList<Piece> *pieces, QString *aLine)
    {
        // Lines are taken in pairs, and i + 1 < size keeps the last line out of the loop. The
        // check after it demands exactly one line left over; for an empty list 0 differs from -1,
        // so it fails before lines.at(i) is read.
        int i = 0;
        for (; i + 1 < lines.size() && lines.at(i).startsWith(QLatin1String("GV")); i += 2)
            pieces->append(
                {lines.at(i).mid(2).split(QLatin1Char(',')), QByteArray::fromBase64(lines.at(i + 1).toLatin1())});
        ASSERT_EQ(i, lines.size() - 1) << lines.join(QLatin1Char('|')).toStdString();
        *aLine = lines.at(i);
    }
};

// Quoted parts become numbered pictures, and the A line puts G and the number in their place:
// "a"C01"b" gives G00C01G01. Blanks around the whole text are dropped, but a quoted blank is a
// piece of its own.
TEST_F(GraphicText, EveryLiteralBecomesAPieceAndTheALineRefersToIt)
{
    struct Case {
        QString text;
        QStringList literals;
        QString aText;
    };
    const Case cases[] = {
        {"V01", {}, "V01"},
        {"\"Price:\"V01", {"Price:"}, "G00V01"},
        {"  \"Price:\"V01 ", {"Price:"}, "G00V01"},
        {"\"a\"C01\"b\"", {"a", "b"}, "G00C01G01"},
        {"TD\" \"TT", {" "}, "TDG00TT"},
        // The dialect's split drops an empty literal, which prints nothing; numbering stays shared.
        {"\"a\"\"\"\"b\"", {"a", "b"}, "G00G01"},
        {QString::fromUtf8("\"价格\""), {QString::fromUtf8("价格")}, "G00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto *item = text(c.text);
        // The font is fixed because its name is compared in field 5 below.
        item->fontOptions.fontName = QStringLiteral("DejaVu Sans");
        QList<Piece> pieces;
        QString aLine;
        split(ItemLines(), &pieces, &aLine);
        EXPECT_EQ(aLine, QStringLiteral("A24,96,0,24,1,1,N,") + c.aText);
        ASSERT_EQ(pieces.size(), c.literals.size());
        for (int n = 0; n < pieces.size(); ++n) {
            const Piece &p = pieces.at(n);
            ASSERT_EQ(p.fields.size(), 7);
            // The GV line has the plain number, 0, while the A line pads it to two digits, G00.
            EXPECT_EQ(p.fields.at(0), QString::number(n));
            EXPECT_EQ(p.fields.at(4), QString::number(p.jbig.size()));
            EXPECT_EQ(p.fields.at(5), QStringLiteral("RGVqYVZ1IFNhbnM=")); // "DejaVu Sans"
            EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(p.fields.at(6).toLatin1())), c.literals.at(n));
            // The size announced in the GV line has to match the one stored in the JBIG data, as
            // both describe the same dots.
            const Bitmap b = DecodeOurs(p.jbig);
            EXPECT_EQ(QString::number(b.width), p.fields.at(2));
            EXPECT_EQ(QString::number(b.height), p.fields.at(3));
        }
        delete item;
    }
    EXPECT_EQ(QStringLiteral("UHJpY2U6"), QString::fromLatin1(QByteArray("Price:").toBase64()));
}

// Two digits are a minimum, not a limit: numbers run from 0, so the 101st literal is written G100
// in full.
TEST_F(GraphicText, HundredAndFirstLiteralIsG100)
{
    QString value;
    for (int i = 0; i < 101; ++i)
        value += QStringLiteral("\"%1\"").arg(i % 10);
    text(value);
    QList<Piece> pieces;
    QString aLine;
    split(ItemLines(), &pieces, &aLine);
    ASSERT_EQ(pieces.size(), 101);
    EXPECT_EQ(pieces.last().fields.at(0), QStringLiteral("100"));
    EXPECT_TRUE(aLine.endsWith(QLatin1String("G98G99G100"))) << aLine.toStdString();
}

TEST_F(GraphicText, NothingForBlankTextsOrAnotherDialect)
{
    auto *blank = text(QStringLiteral("  \t "));
    EXPECT_EQ(ItemLines(), QStringList());
    delete blank;
    // A text that would give a piece and an A line under the fixture's own setting, so the empty
    // results below come from the interface type alone.
    text(QStringLiteral("\"x\""));
    page->variableInterfaceManager.variableInterfaceType = 2;
    EXPECT_EQ(ItemLines(), QStringList());
    page->variableInterfaceManager.variableInterfaceType = 0;
    EXPECT_EQ(ItemLines(), QStringList());
}

// A turned text keeps its own position, 24,96, and carries the turn as -1, unlike a picture, whose
// origin is moved. Size 32 and the scales 2 and 3 follow, and N becomes W.
TEST_F(GraphicText, ALineCarriesPositionTurnSizeScalesAndStyle)
{
    auto *item = text(QStringLiteral("\"x\"V00"));
    item->setRotation(-90);
    item->fontOptions.fontSize = 32;
    item->drawOptions.scaleWidth = 2;
    item->drawOptions.scaleHeight = 3;
    item->drawOptions.bold = true;
    item->drawOptions.inverse = true;
    const QStringList lines = ItemLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(2), QStringLiteral("A24,96,-1,32,2,3,W,G00V00"));
}

TEST_F(GraphicText, OffsetScalesWithTheHeightScale)
{
    auto *item = text(QStringLiteral("\"g\""));
    item->fontOptions.fontSize = 40;
    // Field 1 of the GV line is the offset. The same item is exported twice with only the height
    // scale changed, so the two values can be compared directly.
    const QString once = ItemLines().at(0).section(QLatin1Char(','), 1, 1);
    item->drawOptions.scaleHeight = 2;
    const QString twice = ItemLines().at(0).section(QLatin1Char(','), 1, 1);
    EXPECT_EQ(twice.toInt(), 2 * once.toInt()) << once.toStdString() << " " << twice.toStdString();
}

TEST_F(GraphicText, CallableOnItsOwn)
{
    auto *item = text(QStringLiteral("\"a\"V01"));
    // Starts as false, so the check below proves that the function reports success itself when
    // handed a single item instead of a page.
    bool ok = false;
    const QStringList lines = Lines(DSPageGraphicsItemEPLCmdUtils_SavePageItemQPainterTextChildToEPLCmd2(item, &ok));
    EXPECT_TRUE(ok);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).startsWith(QLatin1String("GV0,")));
    EXPECT_EQ(lines.at(2), QStringLiteral("A24,96,0,24,1,1,N,G00V01"));
}

} // namespace
