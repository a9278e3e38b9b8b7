// Pictures in a label file are budgeted by area, from their stated sizes, before any is decoded:
// a 1 MB PNG can state 16384 x 16384 pixels and a file can hold several.

#include "labelfiletestutil.h"

#include "document/dscaps.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_xmldom.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        // then plays the writer for each open, so that the test fails instead of hanging.
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        bool unblocked = false;
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> lock(mutex);
            auto wait = std::chrono::seconds(60);
            while (!finished.wait_for(lock, wait, [&] { return done; })) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    unblocked = true;
                    ::close(fd);
                }
                wait = std::chrono::seconds(1);
            }
        });
        auto page = makeDefaultPage();
        const bool loaded = DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(data, {data}));
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_one();
        watchdog.join();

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
    for (const char *format : {"PNG", "BMP", "JPEG", "PPM", "TIFF", "WEBP", "ICO", "XPM"}) {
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

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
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

} // namespace
