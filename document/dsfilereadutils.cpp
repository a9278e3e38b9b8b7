#include "document/dsfilereadutils.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fail(QString *message, const QString &text)
{
    if (message)
        *message = text;
    return false;
}

bool failToOpen(QString *message, const QString &path, int error)
{
    return fail(
        message,
        QCoreApplication::translate("DSFileReadUtils", "Cannot open \"%1\": %2.").arg(path, qt_error_string(error)));
}

// The kind and size are checked on what the path names before it is opened, so that nothing but
// a regular file is ever opened (opening some devices already does something), and again on the
// open file, which may have been swapped in between.
bool acceptable(const QString &path, const struct stat &st, qint64 maxBytes, QString *message)
{
    if (!S_ISREG(st.st_mode))
        return fail(message, QCoreApplication::translate("DSFileReadUtils", "\"%1\" is not a regular file.").arg(path));
    if (qint64(st.st_size) > maxBytes)
        return fail(message,
                    QCoreApplication::translate(
                        "DSFileReadUtils", "The file \"%1\" has %2 bytes, more than the %3 bytes such a file may have.")
                        .arg(path)
                        .arg(qint64(st.st_size))
                        .arg(maxBytes));
    return true;
}

// An open descriptor of a regular file of at most maxBytes, or -1 with the message; *size (when
// given) is the open file's size.
int openRegular(const QString &path, qint64 maxBytes, QString *message, qint64 *size = nullptr)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0) {
        failToOpen(message, path, path.isEmpty() ? ENOENT : errno);
        return -1;
    }
    if (!acceptable(path, st, maxBytes, message))
        return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        failToOpen(message, path, errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        failToOpen(message, path, errno);
        ::close(fd);
        return -1;
    }
    if (!acceptable(path, st, maxBytes, message)) {
        ::close(fd);
        return -1;
    }
    if (size)
        *size = qint64(st.st_size);
    return fd;
}

} // namespace

bool DSFileReadUtils_CheckRegularFile(const QString &path, qint64 maxBytes, QString *message)
{
    const int fd = openRegular(path, maxBytes, message);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool DSFileReadUtils_ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *message)
{
    maxBytes = qMin(maxBytes, kDSFileReadUtils_MaxBytes);
    qint64 size = 0;
    const int fd = openRegular(path, maxBytes, message, &size);
    if (fd < 0)
        return false;
    // One byte past the size shows a file that grew while it was read.
    QByteArray data;
    data.resize(int(qMin(size, maxBytes) + 1));
    qint64 filled = 0;
    for (;;) {
        if (filled == data.size()) {
            if (filled > maxBytes)
                break;
            data.resize(int(qMin<qint64>(maxBytes + 1, filled + qMax<qint64>(filled / 2, 65536))));
        }
        const ssize_t n = ::read(fd, data.data() + filled, size_t(data.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return fail(message, QCoreApplication::translate("DSFileReadUtils", "Cannot read \"%1\": %2.")
                                     .arg(path, qt_error_string(error)));
        }
        if (n == 0)
            break;
        filled += n;
    }
    ::close(fd);
    if (filled > maxBytes)
        return fail(message, QCoreApplication::translate(
                                 "DSFileReadUtils", "The file \"%1\" has more than the %2 bytes such a file may have.")
                                 .arg(path)
                                 .arg(maxBytes));
    data.resize(int(filled));
    *bytes = std::move(data);
    return true;
}
