#include "document/dsfilewriteutils.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString *reason, int error)
{
    if (reason)
        *reason = qt_error_string(error);
    return false;
}

// A short random name of its own: one made from the target's name would be longer than the
// target's, and a target whose name is near the longest a folder allows could not be saved.
QByteArray siblingName()
{
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray name(".vx");
    for (int i = 0; i < 12; ++i)
        name += kDigits[QRandomGenerator::global()->bounded(36)];
    return name + ".tmp";
}

// A new file of a name no other file has, beside the target, so that the rename stays on one
// file system. Created with the usual permissions (0666 less the umask) like any new file.
int createSibling(const QByteArray &target, QByteArray *name)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray dir = slash < 0 ? QByteArray() : target.left(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = dir + siblingName();
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool DSFileWriteUtils_Occupied(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DSFileWriteUtils_WriteWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    if (path.isEmpty())
        return fail(reason, ENOENT);
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());

    // What is there now: a regular file keeps its permissions, a link is replaced, anything else
    // (a folder, a device, a pipe) is not ours to replace.
    struct stat old;
    bool keepMode = false;
    if (::lstat(target.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return fail(reason, EISDIR);
        if (!S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
            return fail(reason, EINVAL);
        keepMode = S_ISREG(old.st_mode);
    }

    QByteArray temporary;
    const int fd = createSibling(target, &temporary);
    if (fd < 0)
        return fail(reason, errno);
    // Every step's error counts, the sync's and the close's too: some file systems report a full
    // disk only there.
    bool ok = writeAll(fd, bytes.constData(), bytes.size());
    if (ok && keepMode)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    if (ok)
        ok = ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return fail(reason, error);
    }
    return true;
}
