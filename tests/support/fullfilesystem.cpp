/*
 * Makes writes fail on purpose through two independent objects, a tiny tmpfs and a lowered file
 * size limit, whose destructors unmount the one and restore the other. FullTmpfs mounts in steps,
 * stopping at the first error and keeping its text; fill() and makeReadOnly() return false unless
 * all steps succeeded. The two functions at the end read and write whole files.
 */
#include "fullfilesystem.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

FullTmpfs::FullTmpfs(const QString &mountPoint) : point(QFile::encodeName(mountPoint))
{
    // Only this thread changes namespace; made private first, so that the mount cannot spread to
    // the namespace it came from.
    if (::unshare(CLONE_NEWNS) != 0) {
        reason = QStringLiteral("unshare: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        reason = QStringLiteral("making mounts private: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (::mount("vornidex-full", point.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0) {
        reason = QStringLiteral("mount: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    // Set only after the last step, so the destructor never unmounts something this object did not
    // mount.
    mounted = true;
}

FullTmpfs::~FullTmpfs()
{
    if (mounted)
        ::umount2(point.constData(), MNT_DETACH);
}

bool FullTmpfs::fill()
{
    if (!mounted)
        return false;
    const QByteArray path = point + "/.filler";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Page by page, then byte by byte: tmpfs counts whole pages, but stop only at ENOSPC.
    static const char block[4096] = {};
    // Each round overwrites this, so the byte-by-byte round decides; an error other than ENOSPC
    // there gives false.
    bool full = false;
    for (size_t chunk : {sizeof(block), size_t(1)}) {
        for (;;) {
            const ssize_t n = ::write(fd, block, chunk);
            if (n > 0)
                continue;
            full = n < 0 && errno == ENOSPC;
            break;
        }
    }
    ::close(fd);
    return full;
}

bool FullTmpfs::makeReadOnly()
{
    // A remount replaces the flags, so the earlier ones are repeated.
    return mounted
           && ::mount(nullptr, point.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &old);
    // A write past the limit fails with EFBIG instead of ending the process.
    oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; with the hard limit kept, the destructor may raise it again
    // without privileges.
    struct rlimit lowered = old;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &old);
    // After the limit, so that no write meets the lowered limit with the old handler back.
    std::signal(SIGXFSZ, oldHandler);
}

QByteArray FullFileSystem_ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    // An empty file must not look like one that could not be opened.
    return bytes.isNull() ? QByteArray("") : bytes;
}

bool FullFileSystem_WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // flush() hands QFile's buffer to the kernel, so a failed write shows here.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}
