#include "app/xlsutils_freexl.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The stream from the child: a status byte; for a readable sheet the size (rows u32, columns
// u16, epoch u8), then per cell its FreeXL type byte and value (int i32, double f64, text u32
// length and bytes), then kEndOfSheet. kCellFailed ends a sheet whose cells FreeXL refused.
constexpr unsigned char kEndOfSheet = 0xFF;
constexpr unsigned char kCellFailed = 0xFE;

// A whole sheet, damaged or not, is handed over well within this; a child past it hangs.
constexpr qint64 kChildDeadlineMs = 60000;
// FreeXL texts are at most 32,767 characters; a longer one is a damaged stream.
constexpr quint32 kMaxCellTextBytes = 1 << 20;
// Shared strings may fill every cell of a sheet; the table's text is bounded as a whole.
constexpr qint64 kMaxSheetTextBytes = qint64(256) << 20;

// ---- child side: no Qt, no allocation of its own, nothing but FreeXL and write(2) ----

struct ChildWriter
{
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
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0 ||
        freexl_select_active_worksheet(handle, 0) != FREEXL_OK)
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
                writer.putValue(kCellFailed);
                finish(XlsUtilsSheetStatus::Ok);
            }
            writer.putValue(cell.type);
            switch (cell.type) {
            case FREEXL_CELL_INT:
                writer.putValue(qint32(cell.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                writer.putValue(cell.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                const char *text = cell.value.text_value ? cell.value.text_value : "";
                const size_t size = std::strlen(text);
                writer.putValue(quint32(size));
                writer.put(text, size);
                break;
            }
            default:
                break;
            }
        }
    }
    writer.putValue(kEndOfSheet);
    childFinish(&writer, XlsUtilsSheetStatus::Ok);
}

// ---- parent side ----

class ChildReader
{
public:
    ChildReader(int fd) : fd(fd) { clock.start(); }

    bool read(void *bytes, size_t size)
    {
        unsigned char *p = static_cast<unsigned char *>(bytes);
        while (size > 0) {
            if (begin == end && !fill())
                return false;
            const size_t n = qMin(size, size_t(end - begin));
            std::memcpy(p, buffer + begin, n);
            begin += int(n);
            p += n;
            size -= n;
        }
        return true;
    }
    template <typename T>
    bool readValue(T *value)
    {
        return read(value, sizeof *value);
    }

private:
    int fd;
    QElapsedTimer clock;
    unsigned char buffer[65536];
    int begin = 0;
    int end = 0;

    bool fill()
    {
        for (;;) {
            const qint64 left = kChildDeadlineMs - clock.elapsed();
            if (left <= 0)
                return false;
            pollfd wait{fd, POLLIN, 0};
            const int ready = ::poll(&wait, 1, int(left));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return false;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            begin = 0;
            end = int(n);
            return true;
        }
    }
};

XlsUtilsSheetStatus parentReadSheet(ChildReader &reader,
                                    const std::function<bool(const XlsUtilsSheetSize &)> &onSize,
                                    const std::function<bool(const FreeXL_CellValue &)> &onCell)
{
    unsigned char status = 0;
    if (!reader.readValue(&status))
        return XlsUtilsSheetStatus::Unreadable;
    if (status != static_cast<unsigned char>(XlsUtilsSheetStatus::Ok))
        return status <= static_cast<unsigned char>(XlsUtilsSheetStatus::TooLarge)
                   ? static_cast<XlsUtilsSheetStatus>(status)
                   : XlsUtilsSheetStatus::Unreadable;
    quint32 rows = 0;
    quint16 columns = 0;
    quint8 epoch = 0;
    if (!reader.readValue(&rows) || !reader.readValue(&columns) || !reader.readValue(&epoch))
        return XlsUtilsSheetStatus::Unreadable;
    if (!onSize(XlsUtilsSheetSize{rows, columns, epoch != 0}))
        return XlsUtilsSheetStatus::TooLarge;
    QByteArray text;
    qint64 textBytes = 0;
    const quint64 cells = quint64(rows) * columns;
    for (quint64 i = 0; i < cells; ++i) {
        FreeXL_CellValue cell{};
        if (!reader.readValue(&cell.type))
            return XlsUtilsSheetStatus::Unreadable;
        switch (cell.type) {
        case FREEXL_CELL_NULL:
            break;
        case FREEXL_CELL_INT: {
            qint32 value = 0;
            if (!reader.readValue(&value))
                return XlsUtilsSheetStatus::Unreadable;
            cell.value.int_value = value;
            break;
        }
        case FREEXL_CELL_DOUBLE:
            if (!reader.readValue(&cell.value.double_value))
                return XlsUtilsSheetStatus::Unreadable;
            break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: {
            quint32 size = 0;
            if (!reader.readValue(&size) || size > kMaxCellTextBytes)
                return XlsUtilsSheetStatus::Unreadable;
            textBytes += size;
            if (textBytes > kMaxSheetTextBytes)
                return XlsUtilsSheetStatus::TooLarge;
            text.resize(int(size));
            if (!reader.read(text.data(), size))
                return XlsUtilsSheetStatus::Unreadable;
            cell.value.text_value = text.constData();
            break;
        }
        default:
            // kCellFailed, or a type FreeXL does not have.
            return XlsUtilsSheetStatus::Unreadable;
        }
        if (!onCell(cell))
            return XlsUtilsSheetStatus::TooLarge;
    }
    unsigned char last = 0;
    if (!reader.readValue(&last) || last != kEndOfSheet)
        return XlsUtilsSheetStatus::Unreadable;
    return XlsUtilsSheetStatus::Ok;
}

} // namespace

XlsUtilsSheetStatus xlsutils_readFirstSheet(const QString &path,
                                            const std::function<bool(const XlsUtilsSheetSize &)> &onSize,
                                            const std::function<bool(const FreeXL_CellValue &)> &onCell)
{
    const QByteArray localPath = QFile::encodeName(path);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return XlsUtilsSheetStatus::Unreadable;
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
        ChildReader reader(fds[0]);
        status = parentReadSheet(reader, onSize, onCell);
    }
    ::close(fds[0]);
    // A child that is done has exited or is about to; one that is not (stopped early, stalled)
    // is ended here.
    if (status != XlsUtilsSheetStatus::Ok)
        ::kill(child, SIGKILL);
    int exit = 0;
    while (::waitpid(child, &exit, 0) < 0 && errno == EINTR) {
    }
    if (status == XlsUtilsSheetStatus::Ok && !(WIFEXITED(exit) && WEXITSTATUS(exit) == 0))
        status = XlsUtilsSheetStatus::Unreadable;
    return status;
}
