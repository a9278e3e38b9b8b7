// Files are written whole or not at all: on a full disk the old file stays byte for byte and the
// failure says why; a symbolic link is replaced, never written through.

#include "fullfilesystem.h"

#include "document/dsfilewriteutils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray labelLike(int size)
{
    QByteArray bytes("<?xml version=\"1.0\"?>\n<DSPageGraphicsItem>");
    while (bytes.size() < size)
        bytes.append("<x>1.000000</x>");
    return bytes;
}

// Everything but the filler in the folder.
QStringList entries(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

TEST(FileWrite, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    const QByteArray old = labelLike(700);
    const struct {
        const char *name;
        int size;
    } sizes[] = {{"small", 300}, {"large", 20000}};

    // A full tmpfs, where this system lets the test mount one.
    {
        QTemporaryDir dir;
        FullTmpfs full(dir.path());
        if (!full.isMounted()) {
            std::printf("full tmpfs not tried (%s); the file size limit below still runs\n", qPrintable(full.whyNot()));
        } else {
            const QString path = dir.filePath(QStringLiteral("label.xml"));
            ASSERT_TRUE(FullFileSystem_WriteFile(path, old));
            ASSERT_TRUE(full.fill());
            for (const auto &s : sizes) {
                SCOPED_TRACE(s.name);
                QString reason;
                EXPECT_FALSE(DSFileWriteUtils_WriteWholeFile(path, labelLike(s.size), &reason));
                EXPECT_EQ(reason, systemText(ENOSPC));
                EXPECT_EQ(FullFileSystem_ReadFile(path), old);
                EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("label.xml")});
            }
        }
    }

    // Writes past 64 bytes refused by the file size limit.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.xml"));
    ASSERT_TRUE(FullFileSystem_WriteFile(path, old));
    for (const auto &s : sizes) {
        SCOPED_TRACE(s.name);
        QString reason;
        bool written = true;
        {
            FileSizeLimit limit(64);
            written = DSFileWriteUtils_WriteWholeFile(path, labelLike(s.size), &reason);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(reason, systemText(EFBIG));
        EXPECT_EQ(FullFileSystem_ReadFile(path), old);
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("label.xml")});
    }
}

TEST(FileWrite, WhatIsAtThePathDecides)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    ASSERT_TRUE(FullFileSystem_WriteFile(target, "the link's target"));
    const QByteArray bytes("new bytes\r\n");

    enum Kind { Nothing, File, ReadOnlyFile, Link, DanglingLink, Folder, Pipe, MissingFolder };
    const struct {
        const char *name;
        Kind kind;
        bool written;
        int error;
    } cases[] = {
        {"nothing", Nothing, true, 0},
        {"file", File, true, 0},
        {"file of mode 0640", ReadOnlyFile, true, 0},
        {"link", Link, true, 0},
        {"dangling link", DanglingLink, true, 0},
        {"folder", Folder, false, EISDIR},
        {"pipe", Pipe, false, EINVAL},
        {"missing folder", MissingFolder, false, ENOENT},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString path = dir.filePath(QString::fromLatin1(c.name));
        const QByteArray native = QFile::encodeName(path);
        switch (c.kind) {
        case Nothing:
            break;
        case File:
            ASSERT_TRUE(FullFileSystem_WriteFile(path, "old"));
            break;
        case ReadOnlyFile:
            ASSERT_TRUE(FullFileSystem_WriteFile(path, "old"));
            ASSERT_EQ(::chmod(native.constData(), 0640), 0);
            break;
        case Link:
            ASSERT_TRUE(QFile::link(target, path));
            break;
        case DanglingLink:
            ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
            break;
        case Folder:
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(c.name)));
            break;
        case Pipe:
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
            break;
        case MissingFolder:
            path = dir.filePath(QStringLiteral("missing/file.txt"));
            break;
        }
        EXPECT_EQ(DSFileWriteUtils_Occupied(path), c.kind != Nothing && c.kind != Folder && c.kind != MissingFolder);

        QString reason;
        EXPECT_EQ(DSFileWriteUtils_WriteWholeFile(path, bytes, &reason), c.written);
        if (!c.written) {
            EXPECT_EQ(reason, systemText(c.error));
            continue;
        }
        const QFileInfo info(path);
        EXPECT_FALSE(info.isSymLink());
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(FullFileSystem_ReadFile(path), bytes);
        if (c.kind == ReadOnlyFile) {
            struct stat st;
            ASSERT_EQ(::stat(native.constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
        }
    }
    // The link's target was never written through.
    EXPECT_EQ(FullFileSystem_ReadFile(target), QByteArray("the link's target"));
    // No temporary is left behind by a write that failed or succeeded.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        EXPECT_FALSE(name.endsWith(QLatin1String(".tmp"))) << name.toStdString();
}

// Any name a folder takes can be saved, the longest too (255 bytes here): the temporary file
// beside it must fit whatever the target is called. Each name is saved several times, new and
// over the old file, as the temporary's name, made at random, may differ in length.
TEST(FileWrite, NamesUpToTheLongestAFolderTakesAreSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const long longest = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GE(longest, 255);
    const QString cases[] = {
        QStringLiteral("a.xml"),
        QString(239, QLatin1Char('n')) + QStringLiteral(".xml"), // 243 bytes
        QString(240, QLatin1Char('n')) + QStringLiteral(".xml"),
        QString(251, QLatin1Char('n')) + QStringLiteral(".xml"), // 255 bytes
        QString(85, QChar(0x4E2D)),                              // 255 bytes in UTF-8
    };
    for (const QString &name : cases) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        const QString path = dir.filePath(name);
        for (int round = 0; round < 6; ++round) {
            const QByteArray bytes = labelLike(100 + round);
            QString reason;
            EXPECT_TRUE(DSFileWriteUtils_WriteWholeFile(path, bytes, &reason)) << reason.toStdString();
            EXPECT_EQ(FullFileSystem_ReadFile(path), bytes);
        }
        EXPECT_EQ(entries(dir.path()), QStringList(name));
        ASSERT_TRUE(QFile::remove(path));
    }
}

} // namespace
