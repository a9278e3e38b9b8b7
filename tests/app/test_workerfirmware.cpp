// The firmware update over the packets, against the emulator: the image it receives, the
// progress texts, and files and printers that fail.
#include "workerfixture.h"

#include "pipewatchdog.h"

#include <QTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test gets its own fixture object and so its own empty directory. The tests name files in
// it, pass the paths to the update and compare the whole list of texts that comes back.
class WorkerFirmwareTest : public WorkerFixture
{
protected:
    // The file object is destroyed on return, which flushes and closes the file before the caller
    // hands its path to the work thread. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    QString writeFirmware(const QString &fileName, const QByteArray &bytes)
    {
        const QString path = dir.filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    // The awaited text stops at the colon, so an update that ends in false is caught as well as
    // one that ends in true. The closing text is part of the returned list.
    QStringList update(const QString &path)
    {
        return run([&] { emit controller->doUpdatePrinterFirmware(port, path); },
                   "onUpdatePrinterFirmwareFinished:", 30000);
    }

    // As 7 is odd, the 256 bytes of a full chunk all differ, and i / 256 shifts each chunk by one
    // against the chunk before: byte 0 is 0, byte 256 is 1, byte 512 is 2. Swapped or repeated
    // neighbouring chunks therefore change the image. The pattern starts again after 65536 bytes.
    static QByteArray Pattern(int size)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
        return bytes;
    }

    QTemporaryDir dir;
};

class WorkerFirmwareStreamTest : public WorkerFirmwareTest,
                                 public ::testing::WithParamInterface<std::vector<std::string>>
{
};

// 600 bytes go as chunks of 256, 256 and 88 at addresses 0, 256 and 512.
TEST_P(WorkerFirmwareStreamTest, SendsTheFileInChunksWithItsProgress)
{
    start(GetParam());
    const QByteArray image = Pattern(600);
    // The percentages are the bytes done out of the total: 256 / 600 is 42.67% and 512 / 600 is
    // 85.33%. The texts carry the file name only up to its first dot, so "fw.v2.bin" shows as
    // "fw".
    EXPECT_EQ(update(writeFirmware("fw.v2.bin", image)),
              (QStringList{"Enter boot...", "Downloading 0.00% fw", "Downloaded  42.67% fw", "Downloading 42.67% fw",
                           "Downloaded  85.33% fw", "Downloading 85.33% fw", "Downloaded  100.00% fw",
                           "Update success fw", "onUpdatePrinterFirmwareFinished:true"}));
    EXPECT_TRUE(emulator.waitForLog("boot loader left, firmware image 600 bytes"));
    EXPECT_EQ(emulator.firmwareBytes(), image.toStdString());
}

// Both emulator options must give the same texts and the same image as the plain run with no
// arguments.
INSTANTIATE_TEST_SUITE_P(Streams, WorkerFirmwareStreamTest,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--inject-reports"},
                                           std::vector<std::string>{"--stray-bytes"}));

// The last of the 2048 chunks starts at address 524032, which does not fit in 16 bits.
TEST_F(WorkerFirmwareTest, HalfAMegabyteArrivesWhole)
{
    start();
    const QByteArray image = Pattern(512 * 1024);
    const QStringList texts = update(writeFirmware("big.bin", image));
    // Stops here on a short list, since first() and the last three texts below need entries to
    // exist.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.first(), "Enter boot...");
    EXPECT_EQ(texts.mid(texts.size() - 3),
              (QStringList{"Downloaded  100.00% big", "Update success big", "onUpdatePrinterFirmwareFinished:true"}));
    // Enter, then a start and an end text for each of the 2048 chunks.
    EXPECT_EQ(texts.size(), 1 + 2 * 2048 + 2);
    EXPECT_EQ(emulator.firmwareBytes(), image.toStdString());
}

TEST_F(WorkerFirmwareTest, BadFilesAreRefusedBeforeTheBootLoader)
{
    start();
    const QString empty = writeFirmware("empty.bin", QByteArray());
    const QString missing = dir.filePath("missing.bin");
    // Resizing gives the file its length, one byte over 16 MiB, without writing any contents.
    const QString huge = dir.filePath("huge.bin");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(16 * 1024 * 1024 + 1));
    }
    EXPECT_EQ(update(empty), (QStringList{"Get file size failed: " + empty, "onUpdatePrinterFirmwareFinished:false"}));
    EXPECT_EQ(update(missing),
              (QStringList{"Get file size failed: " + missing, "onUpdatePrinterFirmwareFinished:false"}));
    EXPECT_EQ(update(dir.path()),
              (QStringList{"Get file size failed: " + dir.path(), "onUpdatePrinterFirmwareFinished:false"}));
    EXPECT_EQ(update(huge), (QStringList{"Firmware file too large (16777217 bytes, at most 16777216): " + huge,
                                         "onUpdatePrinterFirmwareFinished:false"}));
    // Neither opened nor read: a pipe would hold the work thread for good, a device never ends.
    const QString pipePath = dir.filePath("pipe.bin");
    PipeWatchdog pipe(pipePath);
    ASSERT_TRUE(pipe.isMade());
    const QString zero = dir.filePath("zero.bin");
    // The link has an ordinary file name but leads to a device, so the name alone cannot tell it
    // from a firmware file.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    for (const QString &path : {pipePath, zero})
        EXPECT_EQ(update(path),
                  (QStringList{"Get file size failed: " + path, "onUpdatePrinterFirmwareFinished:false"}));
    EXPECT_FALSE(pipe.finish()) << "the pipe was opened";
    // Checked last, so it covers all six refused paths at once.
    EXPECT_EQ(emulator.logText().find("boot loader entered"), std::string::npos);
}

TEST_F(WorkerFirmwareTest, ABootLoaderThatNeverConfirmsIsTriedThreeTimes)
{
    start({"--wrong-parameter"});
    EXPECT_EQ(update(writeFirmware("fw.bin", Pattern(10))),
              (QStringList{"Enter boot...", "Failed enter boot", "onUpdatePrinterFirmwareFinished:false"}));
    size_t requests = 0;
    const std::string log = emulator.logText();
    // The comma in the searched text keeps a longer value that merely begins with 0x0 from being
    // counted.
    for (size_t at = log.find("request packet 0x2F 0x0,"); at != std::string::npos;
         at = log.find("request packet 0x2F 0x0,", at + 1))
        ++requests;
    EXPECT_EQ(requests, 3u);
}

TEST_F(WorkerFirmwareTest, APortLostInAChunkSaysWhichChunk)
{
    // Replies: 1 the opening reports, 2 the boot loader, 3 and 4 the first two chunks.
    start({"--disconnect-in-reply", "4"});
    const QString path = writeFirmware("fw.bin", Pattern(600));
    // Taken before the update, so that the closing text is found even if it arrives before
    // update() returns.
    const int from = events.size();
    // The closing texts may already follow.
    EXPECT_EQ(update(path).mid(0, 6),
              (QStringList{"Enter boot...", "Downloading 0.00% fw", "Downloaded  42.67% fw", "Downloading 42.67% fw",
                           "Down failed 42.67% fw (chunk 2 of 3 at address 256 not confirmed)",
                           "onUpdatePrinterFirmwareFinished:false"}));
    // The lost port is closed once the request has ended, and said to be lost.
    ASSERT_TRUE(waitFor("Closed: printer connection lost", 15000, from));
    EXPECT_EQ(events.mid(events.size() - 3),
              (QStringList{"Closing...", "onPortClosed", "Closed: printer connection lost"}));
}

TEST_F(WorkerFirmwareTest, NoSuccessUntilTheBootLoaderIsLeft)
{
    // Every first attempt goes unanswered: the boot loader and the chunk are repeated, but
    // leaving the boot loader is tried once only.
    WorkerWaits waits = FastWaits();
    // Must be set before start(), which is given these waits.
    waits.packetTimeoutMs = 1000;
    start({"--answer-after", "1"}, waits);
    EXPECT_EQ(update(writeFirmware("fw.bin", Pattern(100))),
              (QStringList{"Enter boot...", "Downloading 0.00% fw", "Downloaded  100.00% fw", "Failed leave boot fw",
                           "onUpdatePrinterFirmwareFinished:false"}));
    // The image has arrived whole although the update reports false: a failed result does not mean
    // that the printer received nothing.
    EXPECT_EQ(emulator.firmwareBytes(), Pattern(100).toStdString());
}

} // namespace
