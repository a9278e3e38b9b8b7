#ifndef FULLFILESYSTEM_H
#define FULLFILESYSTEM_H

// Two ways to make writes fail as on a full disk, for the tests that a save keeps the old file:
//
// - FullTmpfs mounts a small tmpfs over a folder, in a mount namespace of the calling thread
//   only (nothing outside the test sees it), and fills it to the last byte once the test has put
//   its old files there, or makes it read-only. It needs the right to mount (root, as in CI);
//   isMounted() tells.
// - FileSizeLimit lowers the process's file size limit (RLIMIT_FSIZE), so that any write past
//   the given size fails with EFBIG. Works everywhere.
//
// Both fail a write of a few bytes only when it reaches the kernel, so a writer that keeps small
// writes in a buffer meets the failure only at its flush, as on a real full disk.

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

class FullTmpfs
{
public:
    // mountPoint: an empty folder the test owns.
    explicit FullTmpfs(const QString &mountPoint);
    ~FullTmpfs();
    FullTmpfs(const FullTmpfs &) = delete;
    FullTmpfs &operator=(const FullTmpfs &) = delete;

    bool isMounted() const { return mounted; }
    // Why it could not be mounted.
    QString whyNot() const { return reason; }
    // Fills every byte left with a file of its own; true once no byte is left.
    bool fill();
    // Mounts it again read-only, its files kept; true when it is.
    bool makeReadOnly();

private:
    QByteArray point;
    bool mounted = false;
    QString reason;
};

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct rlimit old;
    void (*oldHandler)(int) = nullptr;
};

// The file's bytes, or a null array when it cannot be read.
QByteArray FullFileSystem_ReadFile(const QString &path);
// Writes the bytes (test set-up only); true when all were written.
bool FullFileSystem_WriteFile(const QString &path, const QByteArray &bytes);

#endif
