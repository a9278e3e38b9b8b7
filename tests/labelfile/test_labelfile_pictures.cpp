// Pictures in a label file are budgeted by area, from their stated sizes, before any is decoded:
// a 1 MB PNG can state 16384 x 16384 pixels and a file can hold several. The stated size must be
// the size that decodes, and nothing else in the bytes may cost more than the pixels: the picture
// gate takes only formats whose header states the image decoded, strips a PNG to the chunks of its
// pixels and counts a JPEG's scans.

#include "labelfiletestutil.h"

#include "document/dscaps.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/dspicturebytesutils.h"
#include "tests/support/picturebytes.h"
#include "tests/support/pipewatchdog.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

QString picture(quint32 w, quint32 h)
{
    return QString::fromLatin1(pngStatingSize(w, h).toBase64());
}

QString labelWith(const QString &background, const QStringList &pictures)
{
    QString items;
    for (const QString &p : pictures)
        items += QStringLiteral("<DSContentImageGraphicsItem><itemType>1</itemType><image>") + p
                 + QStringLiteral("</image></DSContentImageGraphicsItem>");
    return QStringLiteral("<DSPageGraphicsItem><pageName>loaded</pageName><backgroundImage>") + background
           + QStringLiteral("</backgroundImage><childItems>") + items
           + QStringLiteral("</childItems></DSPageGraphicsItem>");
}

struct BudgetCase {
    const char *what;
    QString xml;
    const char *limit; // named by the refusal
};

// Refused files leave the page as it was and say which limit they hit.
TEST(LabelFilePictures, AreaPastTheBudgetRefusesTheFile)
{
    static_assert(DSCaps::kMaxPicturePixels == 4096 * 4096, "the cases below are built on it");
    static_assert(DSCaps::kMaxPagePicturePixels == 2 * 4096 * 4096, "the cases below are built on it");
    const QString full = picture(4096, 4096);
    const BudgetCase cases[] = {
        {"picture of 16384 x 16384", labelWith(QString(), {picture(16384, 16384)}), "16777216"},
        {"picture one row past", labelWith(QString(), {picture(4096, 4097)}), "16777216"},
        {"background one row past", labelWith(picture(4097, 4096), {}), "16777216"},
        {"eight pictures of 16384 x 16384",
         labelWith(QString(), QStringList(QVector<QString>(8, picture(16384, 16384)).toList())), "16777216"},
        {"page past by one pixel", labelWith(full, {full, picture(1, 1)}), "33554432"},
        {"three full pictures", labelWith(QString(), {full, full, full}), "33554432"},
    };
    for (const BudgetCase &c : cases) {
        auto page = makeDefaultPage();
        page->pageName = QStringLiteral("before");
        addRect(page.get(), 1, 1, 5, 5);
        DebugLogCapture capture;
        EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), c.xml)) << c.what;
        EXPECT_EQ(page->pageName, QStringLiteral("before")) << c.what;
        EXPECT_EQ(page->childItems().size(), 1) << c.what;
        ASSERT_EQ(capture.lines().size(), 1) << c.what;
        EXPECT_TRUE(capture.lines().at(0).contains(QLatin1String(c.limit))) << capture.lines().at(0).toStdString();
    }
}

TEST(LabelFilePictures, PicturesWithinTheBudgetLoad)
{
    const QString full = picture(4096, 4096);
    auto page = makeDefaultPage();
    EXPECT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(full, {full})));
    EXPECT_EQ(page->pageName, QStringLiteral("loaded"));
    // A picture past the side cap is not decoded and costs nothing, as before the budget.
    auto other = makeDefaultPage();
    EXPECT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(other.get(),
                                                                  labelWith(picture(100000, 100000), {full, full})));
    EXPECT_TRUE(other->backgroundImage.isNull());
}

// An SVG picture draws the images its elements name, from any path on the computer. A label file
// must not bring in a file of the computer it is opened on (its pixels would go into the label and
// into the next saved file), nor wait on a pipe that never answers.
TEST(LabelFilePictures, SvgPicturesNeverOpenThePathsTheyName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("elsewhere.png"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(png, "PNG"));
    const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        const char *what;
        QString path;
    } const cases[] = {{"a readable PNG", png}, {"a pipe without a writer", fifo}};
    for (const Case &c : cases) {
        const QString svg =
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                           "width=\"8\" height=\"8\"><image x=\"0\" y=\"0\" width=\"8\" height=\"8\" "
                           "xlink:href=\"%1\"/></svg>")
                .arg(c.path);
        const QString data = QString::fromLatin1(svg.toUtf8().toBase64());

        // Should the reader ever open the pipe, it would wait for a writer for ever: the watchdog
        // then plays the writer, so that the test fails instead of hanging.
        PipeWatchdog watchdog(fifo);
        auto page = makeDefaultPage();
        const bool loaded = DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(data, {data}));
        const bool unblocked = watchdog.finish();

        EXPECT_FALSE(unblocked) << c.what << ": the reader opened the path the picture names";
        EXPECT_TRUE(loaded) << c.what;
        EXPECT_EQ(page->pageName, QStringLiteral("loaded")) << c.what;
        EXPECT_TRUE(page->backgroundImage.isNull()) << c.what;
        const QList<DSContentImageGraphicsItem *> pictures = childrenOfType<DSContentImageGraphicsItem>(page.get());
        ASSERT_EQ(pictures.size(), 1) << c.what;
        EXPECT_TRUE(pictures.at(0)->image.isNull()) << c.what;
    }
}

// The formats a label file carries still load, each from its own bytes (those Qt can write).
TEST(LabelFilePictures, RasterPicturesOfEveryCarriedFormatLoad)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (const char *format : {"PNG", "BMP", "JPEG", "PBM", "PGM", "PPM", "WBMP", "WEBP"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, format)) << format;
        const QString data = QString::fromLatin1(bytes.toBase64());
        auto page = makeDefaultPage();
        ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(data, {})));
        EXPECT_EQ(page->backgroundImage.size(), QSize(3, 2)) << format;
    }
}

// The bytes of a picture in a saved label, by its key ("image" for the picture item,
// "backgroundImage" for the page's background).
QByteArray savedPictureBytes(const QString &xml, const QString &key)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(key)).match(xml);
    return m.hasMatch() ? QByteArray::fromBase64(m.captured(1).toLatin1()) : QByteArray();
}

// Saving does not encode again a picture that is as it was read: the PNG it came from goes back
// into the file byte for byte (here one written without compression, which the program's own
// encoding would not give). Once the picture changes, in any way, it is encoded anew; a picture
// of another format is always written as PNG. The same holds for a picture item and for the
// page's background.
TEST(LabelFilePictures, AnUnchangedPictureIsWrittenBackAsTheBytesItWasReadFrom)
{
    QImage original(6, 4, QImage::Format_ARGB32);
    original.fill(QColor(10, 20, 30, 128));
    original.setPixel(1, 1, qRgba(200, 0, 0, 255));
    const QByteArray storedPng = encoded(original, "png", 100);
    ASSERT_FALSE(storedPng.isEmpty());
    ASSERT_NE(storedPng, QByteArray::fromBase64(DSPageGraphicsItemUtils_ImageToText(original).toLatin1()));

    QImage drawn(6, 4, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::green);
    const auto drawInto = [](QImage *picture) {
        QPainter painter(picture);
        painter.fillRect(0, 0, 2, 2, Qt::blue);
    };

    // What the user does before saving, to the picture item and to the background.
    using Change = std::function<void(DSPageGraphicsItem *, DSContentImageGraphicsItem *)>;
    struct Case {
        const char *what;
        QByteArray bytes; // the pictures' bytes in the file
        Change change;
        bool keptAsRead;
    } const cases[] = {
        {"an unchanged PNG", storedPng, nullptr, true},
        {"a PNG saved twice", storedPng,
         [](DSPageGraphicsItem *page, DSContentImageGraphicsItem *) {
             DSPageGraphicsItemUtils_SavePageItemToXmlString(page);
         },
         true},
        {"a PNG given a new picture", storedPng,
         [&](DSPageGraphicsItem *page, DSContentImageGraphicsItem *item) {
             item->setImage(drawn);
             page->backgroundImage = drawn;
         },
         false},
        {"a PNG drawn into", storedPng,
         [&](DSPageGraphicsItem *page, DSContentImageGraphicsItem *item) {
             drawInto(&item->image);
             drawInto(&page->backgroundImage);
         },
         false},
        {"a JPEG", encoded(original.convertToFormat(QImage::Format_RGB32), "jpeg"), nullptr, false},
    };
    for (const Case &c : cases) {
        QString text = QString::fromLatin1(c.bytes.toBase64());
        // Line breaks inside the Base64 text, as a hand-made file may have them.
        text.insert(8, QLatin1String("\n  "));
        auto page = makeDefaultPage();
        ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(text, {text}))) << c.what;
        const QList<DSContentImageGraphicsItem *> pictures = childrenOfType<DSContentImageGraphicsItem>(page.get());
        ASSERT_EQ(pictures.size(), 1) << c.what;
        DSContentImageGraphicsItem *item = pictures.at(0);
        if (c.change)
            c.change(page.get(), item);

        const QString xml = DSPageGraphicsItemUtils_SavePageItemToXmlString(page.get());
        const struct {
            const char *key;
            QImage shown;
        } savedPictures[] = {{"image", item->image}, {"backgroundImage", page->backgroundImage}};
        for (const auto &picture : savedPictures) {
            SCOPED_TRACE(picture.key);
            const QByteArray saved = savedPictureBytes(xml, QLatin1String(picture.key));
            if (c.keptAsRead) {
                EXPECT_EQ(saved, c.bytes) << c.what;
            } else {
                EXPECT_NE(saved, c.bytes) << c.what;
                EXPECT_TRUE(saved.startsWith("\x89PNG")) << c.what;
                EXPECT_EQ(saved, QByteArray::fromBase64(DSPageGraphicsItemUtils_ImageToText(picture.shown).toLatin1()))
                    << c.what;
            }
            // Either way the file holds the picture as shown.
            EXPECT_EQ(QImage::fromData(saved).convertToFormat(picture.shown.format()), picture.shown) << c.what;
        }
    }
}

// ---- The picture-bytes gate -------------------------------------------------------------------

QByteArray readFixture(const char *name)
{
    QFile file(QStringLiteral(VORNIDEX_TEST_DATA_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QImage testPicture(QImage::Format format)
{
    QImage image(40, 10, format);
    image.fill(QColor(10, 20, 30));
    image.setPixel(1, 1, qRgb(200, 0, 0));
    return image;
}

// A GIF of one frame whose logical screen and frame sizes are given.
QByteArray gifOf(int screenWidth, int screenHeight, int frameWidth, int frameHeight)
{
    QByteArray gif("GIF89a");
    gif += littleEndian(quint32(screenWidth), 2) + littleEndian(quint32(screenHeight), 2);
    gif += QByteArray("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9);
    gif += QByteArray(1, ',') + littleEndian(0, 4) + littleEndian(quint32(frameWidth), 2)
           + littleEndian(quint32(frameHeight), 2) + QByteArray(1, '\0');
    return gif + QByteArray("\x02\x02\x44\x01\x00\x3b", 6);
}

// A little-endian TIFF of one 8-bit grey strip, with an orientation tag when given one.
QByteArray tiffOf(quint32 width, quint32 height, int orientation)
{
    struct Entry {
        int tag;
        int type;
        quint32 value;
    };
    QList<Entry> entries = {{256, 4, width}, {257, 4, height}, {258, 3, 8},
                            {259, 3, 1},     {262, 3, 1},      {273, 4, 0},
                            {277, 3, 1},     {278, 4, height}, {279, 4, width * height}};
    if (orientation)
        entries.insert(6, {274, 3, quint32(orientation)});
    const quint32 dataOffset = 8 + 2 + 12 * quint32(entries.size()) + 4;
    QByteArray tiff = QByteArray("II*\0", 4) + littleEndian(8, 4) + littleEndian(quint32(entries.size()), 2);
    for (const Entry &e : entries)
        tiff += littleEndian(quint32(e.tag), 2) + littleEndian(quint32(e.type), 2) + littleEndian(1, 4)
                + littleEndian(e.tag == 273 ? dataOffset : e.value, 4);
    return tiff + littleEndian(0, 4) + QByteArray(int(width * height), '\x80');
}

// An uncompressed 24-bit TGA of the format's second version (the one Qt reads), bottom-up as
// the format has it by default.
QByteArray tgaOf(quint32 width, quint32 height)
{
    QByteArray tga = QByteArray("\0\0\x02", 3) + QByteArray(9, '\0');
    tga += littleEndian(width, 2) + littleEndian(height, 2) + QByteArray("\x18\x00", 2);
    return tga + QByteArray(int(width * height * 3), '\x40') + QByteArray(8, '\0')
           + QByteArray("TRUEVISION-XFILE.\0", 18);
}

// A WebP file of the given chunks (each with its header).
QByteArray webpOf(const QByteArray &chunks)
{
    return QByteArray("RIFF") + littleEndian(quint32(chunks.size() + 4), 4) + QByteArray("WEBP") + chunks;
}

QByteArray webpChunk(const char *type, const QByteArray &data)
{
    return QByteArray(type, 4) + littleEndian(quint32(data.size()), 4) + data;
}

// The extended header of a WebP file: its flags and its canvas.
QByteArray webpCanvas(int flags, quint32 width, quint32 height)
{
    return webpChunk("VP8X",
                     littleEndian(quint32(flags), 4) + littleEndian(width - 1, 3) + littleEndian(height - 1, 3));
}

// Each format taken states in its header the size its decoder makes: what the caps are checked
// against before decoding is what is then decoded. The cases include files whose parts state
// different sizes (a WebP canvas around a smaller image, a bottom-up and a top-down BMP).
TEST(PictureBytes, TakenFormatsDecodeToTheSizeTheyState)
{
    const QImage rgb = testPicture(QImage::Format_RGB32);
    const QByteArray webp = encoded(rgb, "webp");
    const QByteArray webpImage = webp.mid(12); // the bitstream chunk of a plain WebP file
    QByteArray topDownBmp = encoded(rgb, "bmp");
    topDownBmp.replace(22, 4, littleEndian(quint32(-10), 4));
    const QByteArray frame = littleEndian(0, 3) + littleEndian(0, 3) + littleEndian(39, 3) + littleEndian(9, 3)
                             + littleEndian(100, 3) + QByteArray(1, '\0') + webpImage;
    const struct {
        const char *what;
        QByteArray bytes;
        const char *format;
        QSize decodes; // invalid: the bytes decode to nothing
    } cases[] = {
        {"PNG", encoded(rgb, "png"), "png", QSize(40, 10)},
        {"BMP", encoded(rgb, "bmp"), "bmp", QSize(40, 10)},
        {"top-down BMP", topDownBmp, "bmp", QSize(40, 10)},
        {"JPEG", encoded(rgb, "jpeg"), "jpeg", QSize(40, 10)},
        {"progressive JPEG", readFixture("progressive.jpg"), "jpeg", QSize(16, 16)},
        {"PBM", encoded(rgb, "pbm"), "pbm", QSize(40, 10)},
        {"PGM", encoded(rgb, "pgm"), "pgm", QSize(40, 10)},
        {"PPM", encoded(rgb, "ppm"), "ppm", QSize(40, 10)},
        {"TGA", tgaOf(40, 10), "tga", QSize(40, 10)},
        {"WBMP", encoded(rgb, "wbmp"), "wbmp", QSize(40, 10)},
        {"WebP", webp, "webp", QSize(40, 10)},
        {"WebP canvas larger than its still image", webpOf(webpCanvas(0, 3000, 3000) + webpImage), "webp", QSize()},
        {"animated WebP canvas larger than its frame",
         webpOf(webpCanvas(2, 300, 200) + webpChunk("ANIM", QByteArray(6, '\0')) + webpChunk("ANMF", frame)), "webp",
         QSize(300, 200)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.isEmpty());
        const DSPictureBytes picture = DSPictureBytesUtils_Open(c.bytes);
        ASSERT_EQ(picture.verdict, DSPictureBytes::Picture) << picture.refusal.toStdString();
        EXPECT_EQ(picture.format, QByteArray(c.format));
        QString error;
        const QImage image = DSPictureBytesUtils_Decode(picture, &error);
        if (c.decodes.isValid()) {
            EXPECT_EQ(picture.size, c.decodes);
            EXPECT_EQ(image.size(), c.decodes) << error.toStdString();
        } else {
            EXPECT_TRUE(image.isNull());
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

// Containers state one size and may hold an image of another (an icon's directory says 16 x 16
// over a PNG of any size; Qt's GIF reader states 1 x 2000 for a frame of 1 x 1 on a screen of
// 3000 x 2000 and decodes the screen; a TIFF turned by its orientation decodes turned), text
// formats cost far more to decode than their pixels, and SVG draws the files it names: none is
// decoded, neither as a label's picture nor as its own bytes.
TEST(PictureBytes, FormatsThatMayDecodeAnotherSizeAreNotTaken)
{
    const QImage rgb = testPicture(QImage::Format_RGB32);
    const QByteArray png = encoded(rgb, "png");
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"ICO", encoded(rgb, "ico")},
        {"CUR", encoded(rgb, "cur")},
        {"ICNS", encoded(testPicture(QImage::Format_ARGB32).scaled(16, 16), "icns")},
        {"ICO stating 16 x 16 around a PNG of 40 x 10", icoHolding(png, 16)},
        {"TIFF", encoded(rgb, "tiff")},
        {"TIFF turned by its orientation", tiffOf(1, 30, 6)},
        {"GIF of a frame smaller than its screen", gifOf(3000, 2000, 1, 1)},
        {"GIF of a frame larger than its screen", gifOf(1, 1, 30, 20)},
        {"XBM", encoded(rgb, "xbm")},
        {"XPM", encoded(rgb, "xpm")},
        {"PBM in digits", QByteArray("P1\n2 1\n0 1\n")},
        {"PPM in digits", QByteArray("P3\n1 1\n255\n1 2 3\n")},
        {"SVG", QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>")},
        {"nothing", QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DSPictureBytes picture = DSPictureBytesUtils_Open(c.bytes);
        EXPECT_EQ(picture.verdict, DSPictureBytes::NotAPicture);
        EXPECT_FALSE(picture.refusal.isEmpty());
        EXPECT_TRUE(DSPictureBytesUtils_Decode(picture).isNull());
        auto page = makeDefaultPage();
        ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(base64(c.bytes), {})));
        EXPECT_TRUE(page->backgroundImage.isNull());
    }
}

// The chunks that make the pixels, their transparency and their resolution reach the decoder;
// texts (compressed ones inflate in full while the header is read), colour labels, times and
// chunks of no known kind do not, wherever they stand.
TEST(PictureBytes, PngReachesTheDecoderWithOnlyTheChunksItsPixelsNeed)
{
    QImage original = testPicture(QImage::Format_RGB32);
    original.setDotsPerMeterX(5000);
    original.setDotsPerMeterY(5000);
    // Qt writes the resolution (pHYs) after the header.
    const QByteArray base = encoded(original, "png");
    ASSERT_EQ(pngChunkTypes(base), QList<QByteArray>({"IHDR", "pHYs", "IDAT", "IEND"}));
    // The red pixel transparent.
    const QByteArray transparency = pngChunk("tRNS", QByteArray("\x00\xc8\x00\x00\x00\x00", 6));
    const QByteArray chromaticities = pngChunk("cHRM", QByteArray(32, '\x10'));
    const struct {
        const char *what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"texts",
         pngChunk("tEXt", QByteArray("Title\0label", 11)) + pngZtxtChunk("Comment", 1 << 20)
             + pngChunk("iTXt", QByteArray("Note\0\1\0en\0Note\0", 15) + zlibStream("text")),
         pngZtxtChunk("Late", 1 << 20)},
        {"colour labels",
         pngChunk("iCCP", QByteArray("icc\0\0", 5) + zlibStream(QByteArray(4096, '\0')))
             + pngChunk("gAMA", bigEndian32(45455)) + chromaticities + pngChunk("sRGB", QByteArray(1, '\0')),
         QByteArray()},
        {"others", pngChunk("tIME", QByteArray(7, '\1')) + pngChunk("prIv", QByteArray(100, 'x')),
         pngChunk("eXIf", QByteArray(10, '\0'))},
        {"a resolution of the wrong length", pngChunk("pHYs", QByteArray(8, '\1')), QByteArray()},
    };
    const QList<QByteArray> kept = {"IHDR", "tRNS", "pHYs", "IDAT", "IEND"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray png = pngWithChunks(base, transparency + c.before, c.after);
        const DSPictureBytes picture = DSPictureBytesUtils_Open(png);
        ASSERT_EQ(picture.verdict, DSPictureBytes::Picture) << picture.refusal.toStdString();
        const QList<QByteArray> types = pngChunkTypes(picture.bytes);
        ASSERT_FALSE(types.isEmpty());
        EXPECT_EQ(types.first(), "IHDR");
        EXPECT_EQ(types.count("tRNS"), 1);
        EXPECT_EQ(types.count("pHYs"), 1);
        for (const QByteArray &type : types)
            EXPECT_TRUE(kept.contains(type)) << type.constData();
        const QImage image = DSPictureBytesUtils_Decode(picture);
        ASSERT_EQ(image.size(), QSize(40, 10));
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
        EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
        EXPECT_EQ(image.dotsPerMeterX(), 5000);
        EXPECT_TRUE(image.textKeys().isEmpty());
    }
    // A PNG with nothing to leave out reaches the decoder as it is, so that it is saved back so.
    const QByteArray plain = pngWithChunks(base, transparency);
    EXPECT_EQ(DSPictureBytesUtils_Open(plain).bytes, plain);
    // Bytes past the end chunk are left out too.
    EXPECT_EQ(DSPictureBytesUtils_Open(plain + QByteArray(100, 'x')).bytes, plain);
}

// A PNG whose chunks are not laid out as a PNG has them is no picture.
TEST(PictureBytes, PngWithBrokenChunksIsNoPicture)
{
    const QByteArray png = encoded(testPicture(QImage::Format_RGB32), "png");
    const int idat = png.indexOf("IDAT") - 4;
    QByteArray overlong = png;
    overlong.replace(idat, 4, bigEndian32(quint32(png.size())));
    QByteArray huge = png;
    huge.replace(idat, 4, bigEndian32(0x80000000u));
    QByteArray badType = png;
    badType.replace(idat + 4, 4, "ID1T");
    QByteArray shortHeader = png.left(8) + pngChunk("IHDR", png.mid(16, 12)) + png.mid(33);
    QByteArray zeroWidth = png.left(8) + pngChunk("IHDR", bigEndian32(0) + png.mid(20, 9)) + png.mid(33);
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"cut in its data", png.left(idat + 20)},
        {"without its end", png.left(png.size() - 12)},
        {"a chunk longer than the file", overlong},
        {"a chunk past 2 GB", huge},
        {"a chunk type that is no name", badType},
        {"no header first", png.left(8) + png.mid(33)},
        {"a header of the wrong length", shortHeader},
        {"a header of width 0", zeroWidth},
        {"a second header", pngWithChunks(png, png.mid(8, 25))},
        {"no data", png.left(33) + png.right(12)},
        {"a critical chunk of no known kind", pngWithChunks(png, pngChunk("ABCD", QByteArray()))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DSPictureBytes picture = DSPictureBytesUtils_Open(c.bytes);
        EXPECT_EQ(picture.verdict, DSPictureBytes::NotAPicture);
        EXPECT_FALSE(picture.refusal.isEmpty());
    }
}

// Every scan of a progressive JPEG makes the decoder go over the whole image again: the scans are
// counted before decoding, as the decoder will find them (past fill bytes and stray bytes between
// segments, but not inside a segment), and a picture with more than the limit is refused.
TEST(PictureBytes, JpegWithMoreScansThanTheLimitIsRefused)
{
    const QByteArray jpeg = readFixture("progressive.jpg");
    const int scans = jpeg.count(QByteArray("\xFF\xDA", 2));
    ASSERT_EQ(scans, 10);
    const int limit = DSCaps::kMaxJpegScans;
    // The scans of an application segment's bytes are none.
    const QByteArray payload = QByteArray("\xFF\xDA\x00\x08", 4).repeated(limit + 1);
    const QByteArray withApp = jpeg.left(2) + QByteArray("\xFF\xEF", 2)
                               + bigEndian32(quint32(payload.size() + 2)).right(2) + payload + jpeg.mid(2);
    // Fill bytes and stray bytes before each repeated scan.
    const int last = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const int end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    const QByteArray disguised = jpeg.left(last)
                                 + (QByteArray("\x12\x34\xFF\xFF", 4) + jpeg.mid(last, end - last)).repeated(limit)
                                 + jpeg.mid(end);
    const struct {
        const char *what;
        QByteArray bytes;
        bool refused;
    } cases[] = {
        {"ten scans", jpeg, false},
        {"as many scans as the limit", jpegRepeatingLastScan(jpeg, limit - scans + 1), false},
        {"scan markers inside a segment", withApp, false},
        {"one scan past the limit", jpegRepeatingLastScan(jpeg, limit - scans + 2), true},
        {"fifty thousand scans", jpegRepeatingLastScan(jpeg, 50000), true},
        {"scans behind fill and stray bytes", disguised, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const DSPictureBytes picture = DSPictureBytesUtils_Open(c.bytes);
        if (c.refused) {
            EXPECT_EQ(picture.verdict, DSPictureBytes::PastLimit);
            EXPECT_TRUE(picture.refusal.contains(QString::number(limit))) << picture.refusal.toStdString();
            EXPECT_TRUE(DSPictureBytesUtils_Decode(picture).isNull());
        } else {
            ASSERT_EQ(picture.verdict, DSPictureBytes::Picture) << picture.refusal.toStdString();
            EXPECT_EQ(DSPictureBytesUtils_Decode(picture).size(), QSize(16, 16));
        }
    }
}

// A label holding a JPEG past the scan limit is refused as a whole, before the page changes, and
// the message names the limit.
TEST(LabelFilePictures, JpegPastTheScanLimitRefusesTheFile)
{
    const QByteArray jpeg = readFixture("progressive.jpg");
    const QString many = base64(jpegRepeatingLastScan(jpeg, DSCaps::kMaxJpegScans));
    auto page = makeDefaultPage();
    page->pageName = QStringLiteral("before");
    DebugLogCapture capture;
    EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(QString(), {many})));
    EXPECT_EQ(page->pageName, QStringLiteral("before"));
    ASSERT_EQ(capture.lines().size(), 1);
    EXPECT_TRUE(capture.lines().at(0).contains(QString::number(DSCaps::kMaxJpegScans)))
        << capture.lines().at(0).toStdString();
}

// A picture is judged by the image it holds: an icon whose directory states 16 x 16 around a
// PNG past the picture cap is not decoded at all.
TEST(LabelFilePictures, AnIconAroundALargerPictureIsNotDecoded)
{
    QImage large(4097, 4096, QImage::Format_Grayscale8);
    large.fill(0);
    const QString icon = base64(icoHolding(encoded(large, "png"), 16));
    auto page = makeDefaultPage();
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(icon, {icon})));
    EXPECT_TRUE(page->backgroundImage.isNull());
    const QList<DSContentImageGraphicsItem *> pictures = childrenOfType<DSContentImageGraphicsItem>(page.get());
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures.at(0)->image.isNull());
}

// The PNG kept for saving is the one the decoder read: a label saved again does not carry on the
// chunks that were left out.
TEST(LabelFilePictures, APngIsKeptWithoutTheChunksItsPixelsDoNotNeed)
{
    const QImage original = testPicture(QImage::Format_RGB32);
    const QByteArray plain = encoded(original, "png");
    const QByteArray bomb = pngWithChunks(plain, pngZtxtChunk("Comment", 1 << 20).repeated(20));
    const QString text = base64(bomb);
    auto page = makeDefaultPage();
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(text, {text})));
    const QString xml = DSPageGraphicsItemUtils_SavePageItemToXmlString(page.get());
    for (const char *key : {"image", "backgroundImage"}) {
        SCOPED_TRACE(key);
        const QByteArray saved = savedPictureBytes(xml, QLatin1String(key));
        EXPECT_EQ(saved, plain);
        EXPECT_EQ(QImage::fromData(saved).convertToFormat(original.format()), original);
    }
}

} // namespace
