// Files the user chooses or the program reads at start: anything that is not a regular file is
// refused at once, without blocking on a pipe or reading a device that never ends, and a file
// past its size is refused by its size before a byte is read.

#include "fullfilesystem.h"

#include "document/dsfilereadutils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FileRead, OnlyARegularFileWithinItsSizeIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString regular = dir.filePath(QStringLiteral("label.xml"));
    ASSERT_TRUE(FullFileSystem_WriteFile(regular, QByteArray("0123456789")));
    const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = dir.filePath(QStringLiteral("link-to-fifo.xml"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString linkToRegular = dir.filePath(QStringLiteral("link.xml"));
    ASSERT_TRUE(QFile::link(regular, linkToRegular));
    const QString linkToZero = dir.filePath(QStringLiteral("zero.xml"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToZero));
    // Gigabytes on paper, nothing on disk: refused by its size alone.
    const QString sparse = dir.filePath(QStringLiteral("sparse.xml"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(3) << 30));
    }

    const struct {
        const char *name;
        QString path;
        qint64 maxBytes;
        bool ok;
        const char *messageHas; // besides the file's path
    } cases[] = {
        {"a regular file", regular, 100, true, ""},
        {"exactly at its size", regular, 10, true, ""},
        {"one byte past its size", regular, 9, false, "10 bytes, more than the 9 bytes"},
        {"a link to a regular file", linkToRegular, 100, true, ""},
        {"a pipe with no writer", fifo, 100, false, "is not a regular file"},
        {"a link to a pipe", linkToFifo, 100, false, "is not a regular file"},
        {"a link to a device that never ends", linkToZero, qint64(1) << 30, false, "is not a regular file"},
        {"a folder", dir.path(), 100, false, "is not a regular file"},
        {"a sparse file of 3 GB", sparse, qint64(256) << 20, false, "more than the 268435456 bytes"},
        {"a missing file", dir.filePath(QStringLiteral("missing.xml")), 100, false, "Cannot open"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes("left alone");
        QString message;
        EXPECT_EQ(DSFileReadUtils_ReadRegularFile(c.path, c.maxBytes, &bytes, &message), c.ok) << qPrintable(message);
        QString checkMessage;
        EXPECT_EQ(DSFileReadUtils_CheckRegularFile(c.path, c.maxBytes, &checkMessage), c.ok);
        EXPECT_EQ(checkMessage, message);
        if (c.ok) {
            EXPECT_EQ(bytes, QByteArray("0123456789"));
            EXPECT_TRUE(message.isEmpty());
        } else {
            EXPECT_EQ(bytes, QByteArray("left alone"));
            EXPECT_TRUE(message.contains(c.path)) << qPrintable(message);
            EXPECT_TRUE(message.contains(QLatin1String(c.messageHas))) << qPrintable(message);
        }
    }
}

TEST(FileRead, AnEmptyFileIsReadAsNoBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty"));
    ASSERT_TRUE(FullFileSystem_WriteFile(path, QByteArray()));
    QByteArray bytes("left alone");
    ASSERT_TRUE(DSFileReadUtils_ReadRegularFile(path, 100, &bytes));
    EXPECT_TRUE(bytes.isEmpty());
}

} // namespace
