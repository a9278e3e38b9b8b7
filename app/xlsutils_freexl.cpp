#include "app/xlsutils_freexl.h"
#include "app/xlsutils_sheetstream.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <freexl.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A whole sheet, damaged or not, is handed over well within this; a child past it hangs.
constexpr qint64 kChildDeadlineMs = 60000;
// A pipe larger than the default 64 KB lets the child run ahead of the table being built
// instead of waiting on every 64 KB; where the system refuses, the default serves.
constexpr int kPipeBytes = 1 << 20;

// ---- child side: no Qt, no allocation of its own, nothing but FreeXL and write(2) ----

struct ChildWriter {
    int fd;
    unsigned char buffer[65536];
    size_t used = 0;

    void flush()
    {
        size_t done = 0;
        while (done < used) {
            const ssize_t n = ::write(fd, buffer + done, used - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                _exit(1);
            done += size_t(n);
        }
        used = 0;
    }
    void put(const void *bytes, size_t size)
    {
        const unsigned char *p = static_cast<const unsigned char *>(bytes);
        while (size > 0) {
            if (used == sizeof buffer)
                flush();
            const size_t n = size < sizeof buffer - used ? size : sizeof buffer - used;
            std::memcpy(buffer + used, p, n);
            used += n;
            p += n;
            size -= n;
        }
    }
    template <typename T>
    void putValue(T value)
    {
        put(&value, sizeof value);
    }
};

[[noreturn]] void childFinish(ChildWriter *writer, XlsUtilsSheetStatus status)
{
    if (status != XlsUtilsSheetStatus::Ok)
        writer->putValue(static_cast<unsigned char>(status));
    writer->flush();
    _exit(0);
}

[[noreturn]] void childReadSheet(const char *path, int fd)
{
    ChildWriter writer{fd, {}, 0};
    const void *handle = nullptr;
    auto finish = [&](XlsUtilsSheetStatus status) { childFinish(&writer, status); };
    if (freexl_open(path, &handle) != FREEXL_OK || !handle)
        finish(XlsUtilsSheetStatus::Unreadable);
    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        finish(XlsUtilsSheetStatus::Password);
    unsigned int dateMode = 0;
    freexl_get_info(handle, FREEXL_BIFF_DATEMODE, &dateMode);
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0
        || freexl_select_active_worksheet(handle, 0) != FREEXL_OK)
        finish(XlsUtilsSheetStatus::NoSheet);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        finish(XlsUtilsSheetStatus::Unreadable);
    writer.putValue(static_cast<unsigned char>(XlsUtilsSheetStatus::Ok));
    writer.putValue(quint32(rows));
    writer.putValue(quint16(columns));
    writer.putValue(quint8(dateMode == FREEXL_BIFF_DATEMODE_1904));
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned int c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, static_cast<unsigned short>(c), &cell) != FREEXL_OK) {
                writer.putValue(kXlsUtilsStreamCellFailed);
                finish(XlsUtilsSheetStatus::Ok);
            }
            writer.putValue(cell.type);
            switch (xlsutils_streamValueOf(cell.type)) {
            case XlsUtilsStreamValue::Int32:
                writer.putValue(qint32(cell.value.int_value));
                break;
            case XlsUtilsStreamValue::Double:
                writer.putValue(cell.value.double_value);
                break;
            case XlsUtilsStreamValue::Text:
            case XlsUtilsStreamValue::DateText: {
                const char *text = cell.value.text_value ? cell.value.text_value : "";
                const size_t size = std::strlen(text);
                writer.putValue(quint32(size));
                writer.put(text, size);
                break;
            }
            case XlsUtilsStreamValue::None:
            case XlsUtilsStreamValue::Invalid:
                break;
            }
        }
    }
    writer.putValue(kXlsUtilsStreamEndOfSheet);
    childFinish(&writer, XlsUtilsSheetStatus::Ok);
}

// ---- parent side ----

// The child's end of the pipe, read as the decoder asks, within the deadline for the whole
// sheet. The window is large enough for the longest text a cell may hold.
class PipeSource : public XlsUtilsStreamSource
{
public:
    explicit PipeSource(int fd) : fd(fd), buffer(new unsigned char[kCapacity]) { clock.start(); }

protected:
    bool refill(std::size_t size) override
    {
        if (size > kCapacity)
            return false;
        std::size_t have = std::size_t(end - next);
        if (have > 0)
            std::memmove(buffer.get(), next, have);
        next = buffer.get();
        end = next + have;
        while (have < size) {
            const ssize_t n = readSome(buffer.get() + have, kCapacity - have);
            if (n <= 0)
                return false;
            have += std::size_t(n);
            end = next + have;
        }
        return true;
    }

private:
    static constexpr std::size_t kCapacity = kXlsUtilsStreamMaxCellTextBytes + 64;

    int fd;
    std::unique_ptr<unsigned char[]> buffer;
    QElapsedTimer clock;

    ssize_t readSome(unsigned char *at, std::size_t room)
    {
        for (;;) {
            const qint64 left = kChildDeadlineMs - clock.elapsed();
            if (left <= 0)
                return -1;
            pollfd wait{fd, POLLIN, 0};
            const int ready = ::poll(&wait, 1, int(left));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return -1;
            const ssize_t n = ::read(fd, at, room);
            if (n < 0 && errno == EINTR)
                continue;
            return n;
        }
    }
};

} // namespace

XlsUtilsSheetStatus xlsutils_readFirstSheet(const QString &path, const char *charset, QList<QStringList> *table)
{
    table->clear();
    const QByteArray localPath = QFile::encodeName(path);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return XlsUtilsSheetStatus::Unreadable;
    ::fcntl(fds[1], F_SETPIPE_SZ, kPipeBytes);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return XlsUtilsSheetStatus::Unreadable;
    }
    if (child == 0) {
        ::close(fds[0]);
        childReadSheet(localPath.constData(), fds[1]);
    }
    ::close(fds[1]);
    XlsUtilsSheetStatus status;
    {
        PipeSource source(fds[0]);
        status = xlsutils_decodeSheetStream(&source, charset, table);
    }
    ::close(fds[0]);
    // A child that is done has exited or is about to; one that is not (stopped early, stalled)
    // is ended here.
    if (status != XlsUtilsSheetStatus::Ok)
        ::kill(child, SIGKILL);
    int exit = 0;
    while (::waitpid(child, &exit, 0) < 0 && errno == EINTR) {
    }
    if (status == XlsUtilsSheetStatus::Ok && !(WIFEXITED(exit) && WEXITSTATUS(exit) == 0)) {
        status = XlsUtilsSheetStatus::Unreadable;
        table->clear();
    }
    return status;
}
