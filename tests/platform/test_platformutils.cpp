// The desktop forms of the platform functions: picture choice, sharing a text file, the text and
// file conversions and the phone-only stubs.

#include "app/crossplatformutils.h"
#include "app/nzandroidscanbarcodedialog.h"
#include "app/scanbarcodeutils.h"
#include "app/selectimageutils.h"
#include "app/workthreadconstants.h"
#include "pipewatchdog.h"
#include "scripteduserinteraction.h"
#include "document/dscaps.h"
#include "tests/labelfile/labelfiletestutil.h"
#include "tests/support/picturebytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

namespace {

// Runs the desktop versions of the platform functions on files in a temporary folder, with a
// scripted user in place of dialogs. A test queues the paths the user will choose, calls the
// function, and then looks at the recorded questions and messages and at the bytes on disk.
// Refusals are checked with files that break one limit at a time, and a watched pipe shows whether
// something was opened that should have been left alone. The last tests cover text encodings, the
// phone-only functions and the scan dialog.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a marker instead of no bytes, so it cannot be mistaken
    // for an empty file in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class PlatformUtilsTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Constructing it is enough, as it is not passed to the functions under test. It hands out
    // openPaths and savePaths, and a question with no path queued counts as cancelled.
    ScriptedUserInteraction user;
    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(PlatformUtilsTest, SelectImageAsksWithTheFixedCaptionAndFilter)
{
    // No path is queued, so this is a cancelled choice: the result is null and, unlike after a
    // refusal, no message is shown.
    const QImage cancelled = Utils_SelectImage(nullptr);
    EXPECT_TRUE(cancelled.isNull());
    ASSERT_EQ(user.fileAsks.size(), 1);
    EXPECT_EQ(user.fileAsks[0].caption, "Select Image");
    EXPECT_EQ(user.fileAsks[0].dir, "");
    EXPECT_EQ(user.fileAsks[0].filter, "Image File(*.bmp *.png *.jpg)");
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(PlatformUtilsTest, SelectImageReturnsThePictureChosen)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("red.png")));
    user.openPaths << path("red.png");
    DebugLogCapture log;
    const QImage loaded = Utils_SelectImage(nullptr);
    EXPECT_EQ(loaded.size(), QSize(30, 20));
    EXPECT_EQ(loaded.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_TRUE(user.messages.isEmpty());
    // Nothing on the program's standard error: the path is the user's business.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

// A picture that cannot be used gives nothing back but tells the user why.
TEST_F(PlatformUtilsTest, SelectImageRefusesUnreadableAndOversizedPictures)
{
    // It begins with the PNG signature, so it looks like a PNG at first and fails only when its
    // content is read. The size is reduced by one to leave out the literal's terminating zero.
    static const char notAPicture[] = "\x89PNG\r\n\x1a\n not a picture";
    writeBytes(path("broken.png"), QByteArray(notAPicture, sizeof notAPicture - 1));
    // One pixel high, so the picture is tiny in area and only its side can be the reason for
    // refusal. The tall one tests the same for the height.
    QImage wide(16385, 1, QImage::Format_Mono);
    wide.fill(0);
    ASSERT_TRUE(wide.save(path("wide.png")));
    QImage tall(1, 16385, QImage::Format_Mono);
    tall.fill(0);
    ASSERT_TRUE(tall.save(path("tall.bmp")));
    // Refused from the header, before any pixel is decoded.
    writeBytes(path("many.png"), pngStatingSize(5000, 5000));
    // An icon stating 16 x 16 around a picture of another size: not decoded at all.
    writeBytes(path("icon.png"), icoHolding(encoded(QImage(300, 200, QImage::Format_RGB32), "png"), 16));
    // Past what a picture of the largest size may take, refused before it is read.
    {
        QFile huge(path("huge.bmp"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // Setting the size gives the file its length without writing that much data. The enclosing
        // block closes the file before it is chosen.
        ASSERT_TRUE(huge.resize(DSCaps::kMaxPictureFileBytes + 1));
    }
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::gray);
    // The picture is small in pixels, so what sets it apart is one scan more than the limit.
    writeBytes(path("scans.jpg"), jpegRepeatingLastScan(encoded(small, "jpeg"), DSCaps::kMaxJpegScans + 1));
    // Each refusal must state its own reason, so a file turned away by the wrong check fails here.
    // For many.png, 5000 * 5000 = 25000000 is over the 16777216 pixels allowed, although each side
    // is shorter than those of the wide and tall pictures.
    const struct {
        QString file;
        QString mentions;
    } cases[] = {
        {path("broken.png"), "cannot be read"},
        {path("missing.jpg"), "Cannot open"},
        {path("wide.png"), "16385 x 1"},
        {path("tall.bmp"), "1 x 16385"},
        {path("many.png"), "5000 x 5000 pixels; a picture may have at most 16777216 pixels"},
        {path("icon.png"), "cannot be read"},
        {path("huge.bmp"), QString::number(DSCaps::kMaxPictureFileBytes) + " bytes"},
        {path("scans.jpg"), QString::number(DSCaps::kMaxJpegScans) + " scans"},
    };
    for (const auto &c : cases) {
        // Cleared for each file, so that the count below proves exactly one message per refusal.
        user.messages.clear();
        user.openPaths << c.file;
        EXPECT_TRUE(Utils_SelectImage(nullptr).isNull()) << c.file.toStdString();
        ASSERT_EQ(user.messages.size(), 1) << c.file.toStdString();
        EXPECT_TRUE(user.messages[0].text.contains(c.mentions)) << user.messages[0].text.toStdString();
        EXPECT_TRUE(user.messages[0].text.contains(c.file)) << user.messages[0].text.toStdString();
    }
}

// A pipe or a folder chosen as a picture is refused at once, without waiting for a writer.
TEST_F(PlatformUtilsTest, SelectImageRefusesWhatIsNoRegularFileAtOnce)
{
    // The watchdog makes the pipe at this path, and finish() tells afterwards whether anything
    // opened it. Both the pipe and the folder have a picture's extension, so their names give no
    // ground for refusal.
    PipeWatchdog watchdog(path("pipe.png"));
    ASSERT_TRUE(watchdog.isMade());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    for (const QString &file : {path("pipe.png"), path("folder.png")}) {
        SCOPED_TRACE(file.toStdString());
        user.messages.clear();
        user.openPaths << file;
        EXPECT_TRUE(Utils_SelectImage(nullptr).isNull());
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_TRUE(user.messages[0].text.contains("not a regular file")) << user.messages[0].text.toStdString();
        EXPECT_TRUE(user.messages[0].text.contains(file)) << user.messages[0].text.toStdString();
    }
    EXPECT_FALSE(watchdog.finish()) << "the pipe was opened";
}

// An SVG draws the files its elements name; chosen as a picture it is refused without any of
// them being opened (here a pipe whose writer never comes).
TEST_F(PlatformUtilsTest, SelectImageReadsNoFileAPictureNames)
{
    // The file is SVG under a .png name, so the extension does not give it away. Its image element
    // points to the pipe that the watchdog makes below; drawing the SVG would open that pipe.
    writeBytes(path("drawing.png"),
               QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                              "width=\"8\" height=\"8\"><image width=\"8\" height=\"8\" xlink:href=\"%1\"/></svg>")
                   .arg(path("pipe.png"))
                   .toUtf8());
    user.openPaths << path("drawing.png");
    PipeWatchdog watchdog(path("pipe.png"));
    ASSERT_TRUE(watchdog.isMade());
    EXPECT_TRUE(Utils_SelectImage(nullptr).isNull());
    EXPECT_FALSE(watchdog.finish()) << "the pipe was opened";
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].text.contains("cannot be read")) << user.messages[0].text.toStdString();
    EXPECT_TRUE(user.messages[0].text.contains(path("drawing.png"))) << user.messages[0].text.toStdString();
}

// The texts of a PNG are left out before it is decoded: a compressed one would be inflated in full.
TEST_F(PlatformUtilsTest, SelectImageTakesAPngWithoutItsTexts)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray png = encoded(picture, "png");
    // The length of 9 keeps the zero between keyword and text: 5 + 1 + 3 bytes. The compressed
    // chunk is repeated 20 times, so inflating them all would be costly for a picture of 30 x 20.
    writeBytes(path("texts.png"), pngWithChunks(png, pngChunk("tEXt", QByteArray("Title\0red", 9))
                                                         + pngZtxtChunk("Comment", 1 << 20).repeated(20)));
    user.openPaths << path("texts.png");
    const QImage loaded = Utils_SelectImage(nullptr);
    EXPECT_EQ(loaded.size(), QSize(30, 20));
    EXPECT_EQ(loaded.pixel(5, 5), qRgb(255, 0, 0));
    // Neither the plain nor the compressed text may survive, while the size and the pixel show
    // that the picture itself is unharmed.
    EXPECT_TRUE(loaded.textKeys().isEmpty()) << loaded.textKeys().join(' ').toStdString();
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(PlatformUtilsTest, ShareFileFromTextKeepsTheSuggestedExtension)
{
    const QByteArray bom("\xEF\xBB\xBF");
    // The suggested extension is added unless the chosen name already ends in it, whatever the
    // case: b.CSV stays, but c.txt becomes c.txt.csv. A name without an extension gets the filter
    // for all files and nothing added. The dot that begins .hidden does not start an extension, so
    // that name is treated like notes.
    const struct {
        QString suggested;
        QString chosen;
        QString filter;
        QString written;
    } cases[] = {
        {"record.csv", path("a"), "*.csv", path("a.csv")},
        {"record.csv", path("b.CSV"), "*.csv", path("b.CSV")},
        {"record.csv", path("c.txt"), "*.csv", path("c.txt.csv")},
        {"notes", path("d"), "*.*", path("d")},
        {".hidden", path("e"), "*.*", path("e")},
    };
    for (const auto &c : cases) {
        user.fileAsks.clear();
        user.savePaths << c.chosen;
        Utils_ShareFileFromText(c.suggested, QString::fromUtf8("\xC3\xA9t\xC3\xA9\n"), "text/csv", "Save");
        ASSERT_EQ(user.fileAsks.size(), 1);
        EXPECT_EQ(user.fileAsks[0].caption, "Save");
        EXPECT_EQ(user.fileAsks[0].dir, c.suggested);
        EXPECT_EQ(user.fileAsks[0].filter, c.filter);
        // The text is written as UTF-8 after a byte order mark, here two bytes for each accented
        // letter.
        EXPECT_EQ(readAll(c.written), bom + QByteArray("\xC3\xA9t\xC3\xA9\n")) << c.written.toStdString();
    }
    // Cancelled: nothing is written anywhere.
    Utils_Desktop_ShareFileFromText("x.csv", "text", "Save");
    EXPECT_FALSE(QFile::exists(path("x.csv")));
}

TEST(PlatformTextTest, WideCharArrayIsUcs4WithATerminatingZero)
{
    const QByteArray ab = Utils_QStringToWCharArray("ab");
    // Three units of 4 bytes, the last being the terminating zero.
    ASSERT_EQ(ab.size(), 12);
    const quint32 *chars = reinterpret_cast<const quint32 *>(ab.constData());
    EXPECT_EQ(chars[0], 0x61u);
    EXPECT_EQ(chars[1], 0x62u);
    EXPECT_EQ(chars[2], 0u);
    // A character beyond the 16-bit plane is one 32-bit unit, not a surrogate pair.
    const QByteArray clef = Utils_QStringToWCharArray(QString::fromUtf8("\xF0\x9D\x84\x9E"));
    // One character and the zero, 2 * 4 bytes. DSPageGraphicsItemUtils_QStringToWCharArray gives
    // 12 bytes for such a character, so the two functions are not interchangeable where the length
    // matters.
    ASSERT_EQ(clef.size(), 8);
    EXPECT_EQ(reinterpret_cast<const quint32 *>(clef.constData())[0], 0x1D11Eu);
    // Even a null string yields its terminating zero.
    EXPECT_EQ(Utils_QStringToWCharArray(QString()).size(), 4);
}

TEST(PlatformTextTest, GbkAndLocalEightBitFields)
{
    EXPECT_EQ(Utils_QStringToGBKByteArray(QString::fromUtf8("A\xE4\xB8\xAD")), QByteArray("A\xD6\xD0"));

    char field[4];
    // Filled with x so that a byte the function fails to write is visible.
    std::memset(field, 'x', sizeof field);
    // The capacity of 4 includes the terminating zero, so 3 characters fit; the result counts the
    // characters without the zero.
    EXPECT_EQ(Utils_SaveQStringToLocal8BitCharArray("abcdef", field, 4), 3);
    EXPECT_EQ(QByteArray(field, 4), QByteArray("abc\0", 4));
    // The field still holds abc from the call before, so the expected zeros prove that the whole
    // rest is cleared.
    EXPECT_EQ(Utils_SaveQStringToLocal8BitCharArray("a", field, 4), 1);
    EXPECT_EQ(QByteArray(field, 4), QByteArray("a\0\0\0", 4));
    // With no capacity there is not even room for the zero, and the result is 0.
    EXPECT_EQ(Utils_SaveQStringToLocal8BitCharArray("a", field, 0), 0);
}

TEST_F(PlatformUtilsTest, GbkFilesRoundTrip)
{
    const QString text = QString::fromUtf8("V00 \xE4\xB8\xAD\n");
    ASSERT_TRUE(Utils_SaveStringToFileUsingGBK(path("gbk.txt"), text));
    // The bytes are checked on disk as well, since writing and reading with the same wrong
    // encoding would also return the text unchanged.
    EXPECT_EQ(readAll(path("gbk.txt")), QByteArray("V00 \xD6\xD0\n"));
    EXPECT_EQ(Utils_ReadStringFromFileUsingGBK(path("gbk.txt")), text);

    // Missing folders are not created; saving reports failure by its result.
    EXPECT_FALSE(Utils_SaveStringToFileUsingGBK(path("no/such/folder/x.txt"), text));
    EXPECT_EQ(Utils_ReadStringFromFileUsingGBK(path("missing.txt")), QString());
}

// What is no regular file reads as no text at once: a pipe without a writer, a device that never
// ends; and so does a file longer than any form.
TEST_F(PlatformUtilsTest, GbkReadRefusesWhatIsNoFormFile)
{
    PipeWatchdog pipe(path("pipe.txt"));
    ASSERT_TRUE(pipe.isMade());
    // Reading this device to its end would never finish, so it has to be refused before any
    // attempt to read it whole.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.txt")));
    {
        QFile file(path("long.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte past the limit, which makes this the shortest file that must be refused.
        ASSERT_TRUE(file.resize(kWorkThreadFormContentBytes + 1));
    }
    for (const char *name : {"pipe.txt", "zero.txt", "long.txt"})
        EXPECT_EQ(Utils_ReadStringFromFileUsingGBK(path(name)), QString()) << name;
    EXPECT_FALSE(pipe.finish()) << "the pipe was opened";
}

TEST(PlatformStubsTest, PhoneOnlyFunctionsDoNothingOnTheDesktop)
{
    EXPECT_EQ(Utils_ScanBarcode(nullptr), QString());
    EXPECT_EQ(Utils_GetStatusBarHeight(), 0);
    Utils_Vibrate(100);
    // Left unfilled, as its pixels do not matter: the conversion is expected to return nothing.
    QImage image(8, 8, QImage::Format_Mono);
    EXPECT_TRUE(Utils_QImageToPCXByteArray(image).isEmpty());
    EXPECT_TRUE(Utils_PCXByteArrayToQImage(QByteArray("\x0A\x05", 2)).isNull());
}

TEST(PlatformStubsTest, PhoneScanDialogClosesWhenTheProgramIsActiveAgain)
{
    NZAndroidScanBarcodeDialog dialog;
    dialog.show();
    ASSERT_TRUE(dialog.isVisible());
    // The slot is called by name with the state as its argument. The dialog lives in this thread,
    // so the slot has run when the call returns and the window can be checked at once.
    QMetaObject::invokeMethod(&dialog, "onApplicationStateChanged",
                              Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    EXPECT_TRUE(dialog.isVisible());
    QMetaObject::invokeMethod(&dialog, "onApplicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
