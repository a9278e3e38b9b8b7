#include "app/xlsutils_freexl.h"
#include "app/xlsutils.h"
#include "app/xlsutils_formularesults.h"
#include "app/xlsutils_sheetstream.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <freexl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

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
// How long a read waits on the child before it looks whether it was cancelled.
constexpr qint64 kCancelLookMs = 100;

// ---- child side: no Qt; FreeXL, libgsf, the record reader and write(2) ----
// It runs before main() (see runAsSheetReaderChild below).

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

enum class WorkbookStream { Read, Missing, Damaged };

// The workbook's BIFF8 record stream, which a compound document keeps under the name "Workbook"
// (in any letter case). Missing when the file is no compound document or has no such stream
// (older workbooks name theirs "Book").
WorkbookStream readWorkbookStream(const char *path, std::vector<unsigned char> *bytes)
{
    gsf_init();
    GsfInput *file = gsf_input_stdio_new(path, nullptr);
    if (!file)
        return WorkbookStream::Missing;
    GsfInfile *document = gsf_infile_msole_new(file, nullptr);
    g_object_unref(file);
    if (!document)
        return WorkbookStream::Missing;
    GsfInput *stream = nullptr;
    for (int i = 0; i < gsf_infile_num_children(document) && !stream; ++i) {
        const char *name = gsf_infile_name_by_index(document, i);
        if (name && g_ascii_strcasecmp(name, "Workbook") == 0)
            stream = gsf_infile_child_by_index(document, i);
    }
    WorkbookStream result = stream ? WorkbookStream::Read : WorkbookStream::Missing;
    if (stream) {
        // The stream lies within the file, which is no larger than the bound.
        const gsf_off_t size = gsf_input_size(stream);
        if (size < 0 || size > kXlsUtilsMaxFileBytes) {
            result = WorkbookStream::Damaged;
        } else {
            bytes->resize(std::size_t(size));
            std::size_t done = 0;
            while (done < bytes->size() && result == WorkbookStream::Read) {
                const std::size_t chunk = std::min<std::size_t>(bytes->size() - done, 65536);
                if (!gsf_input_read(stream, chunk, bytes->data() + done))
                    result = WorkbookStream::Damaged;
                done += chunk;
            }
        }
        g_object_unref(stream);
    }
    g_object_unref(document);
    return result;
}

// The stored results of the first sheet's formula cells, which FreeXL gives as empty cells.
XlsUtilsSheetStatus readFormulaResults(const char *path, const void *handle, unsigned int rows, unsigned int columns,
                                       XlsUtilsFormulaResults *results)
{
    std::vector<unsigned char> stream;
    switch (readWorkbookStream(path, &stream)) {
    case WorkbookStream::Read:
        break;
    case WorkbookStream::Missing:
        return XlsUtilsSheetStatus::Ok;
    case WorkbookStream::Damaged:
        return XlsUtilsSheetStatus::Unreadable;
    }
    const char *name = nullptr;
    if (freexl_get_worksheet_name(handle, 0, &name) != FREEXL_OK || !name)
        name = "";
    switch (xlsutils_readFormulaResults(stream.data(), stream.size(), name, rows, columns, results)) {
    case XlsUtilsFormulaStatus::Ok:
    case XlsUtilsFormulaStatus::NotBiff8:
        return XlsUtilsSheetStatus::Ok;
    case XlsUtilsFormulaStatus::Encrypted:
        return XlsUtilsSheetStatus::Password;
    case XlsUtilsFormulaStatus::Damaged:
        break;
    }
    return XlsUtilsSheetStatus::Unreadable;
}

// A formula cell's result in the stream's terms; an error value is an empty cell.
void putFormulaResult(ChildWriter *writer, const XlsUtilsFormulaResults &results, const XlsUtilsFormulaResult &cell)
{
    switch (cell.kind) {
    case XlsUtilsFormulaKind::Number:
        writer->putValue(static_cast<unsigned char>(FREEXL_CELL_DOUBLE));
        writer->putValue(cell.number);
        return;
    case XlsUtilsFormulaKind::Text:
        writer->putValue(static_cast<unsigned char>(FREEXL_CELL_TEXT));
        writer->putValue(quint32(cell.textSize));
        writer->put(results.texts.data() + cell.textOffset, cell.textSize);
        return;
    case XlsUtilsFormulaKind::Boolean:
        writer->putValue(kXlsUtilsStreamBoolean);
        writer->putValue(quint8(cell.boolean));
        return;
    case XlsUtilsFormulaKind::Error:
        break;
    }
    writer->putValue(static_cast<unsigned char>(FREEXL_CELL_NULL));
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
    XlsUtilsFormulaResults formulas;
    const XlsUtilsSheetStatus formulaStatus = readFormulaResults(path, handle, rows, columns, &formulas);
    if (formulaStatus != XlsUtilsSheetStatus::Ok)
        finish(formulaStatus);
    auto formula = formulas.cells.cbegin();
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
            // Both are in row order, then column order.
            while (formula != formulas.cells.cend() && (formula->row < r || (formula->row == r && formula->column < c)))
                ++formula;
            if (cell.type == FREEXL_CELL_NULL && formula != formulas.cells.cend() && formula->row == r
                && formula->column == c) {
                putFormulaResult(&writer, formulas, *formula);
                continue;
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
            case XlsUtilsStreamValue::Boolean:
            case XlsUtilsStreamValue::Invalid:
                break;
            }
        }
    }
    writer.putValue(kXlsUtilsStreamEndOfSheet);
    childFinish(&writer, XlsUtilsSheetStatus::Ok);
}

// The child is this program started anew: a process forked from one with threads may find a lock
// that another thread held at the fork (the allocator's, glib's) held for ever. The executable runs
// again with this switch, the write end of the pipe and the workbook's path, and the function
// below reads the sheet and exits before the program's own main() or any thread of it begins.
constexpr char kChildSwitch[] = "--vornidex-read-xls-sheet";

__attribute__((constructor)) void runAsSheetReaderChild(int argc, char **argv, char **)
{
    if (argc != 4 || std::strcmp(argv[1], kChildSwitch) != 0)
        return;
    char *end = nullptr;
    errno = 0;
    const long fd = std::strtol(argv[2], &end, 10);
    if (errno != 0 || end == argv[2] || *end != '\0' || fd < 0 || fd > INT_MAX)
        _exit(1);
    childReadSheet(argv[3], int(fd));
}

// ---- parent side ----

// The child's end of the pipe, read as the decoder asks, within the deadline for the whole
// sheet. The window is large enough for the longest text a cell may hold.
class PipeSource : public XlsUtilsStreamSource
{
public:
    PipeSource(int fd, XlsUtilsReadControl *control) : fd(fd), control(control), buffer(new unsigned char[kCapacity])
    {
        clock.start();
    }

    bool rowDecoded(quint32 row, quint32 rows) override
    {
        if (!control)
            return true;
        control->permille.store(int(qint64(row + 1) * 1000 / rows), std::memory_order_relaxed);
        return !control->cancel.load(std::memory_order_relaxed);
    }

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
    XlsUtilsReadControl *control;
    std::unique_ptr<unsigned char[]> buffer;
    QElapsedTimer clock;

    ssize_t readSome(unsigned char *at, std::size_t room)
    {
        for (;;) {
            const qint64 left = kChildDeadlineMs - clock.elapsed();
            if (left <= 0)
                return -1;
            // A cancel is looked at while the child works on a large workbook before its first row.
            if (control && control->cancel.load(std::memory_order_relaxed))
                return -1;
            pollfd wait{fd, POLLIN, 0};
            const int ready = ::poll(&wait, 1, int(qMin<qint64>(left, kCancelLookMs)));
            if ((ready < 0 && errno == EINTR) || ready == 0)
                continue;
            if (ready < 0)
                return -1;
            const ssize_t n = ::read(fd, at, room);
            if (n < 0 && errno == EINTR)
                continue;
            return n;
        }
    }
};

} // namespace

XlsUtilsSheetStatus xlsutils_readFirstSheet(const QString &path, const char *charset, QList<QStringList> *table,
                                            XlsUtilsReadControl *control)
{
    table->clear();
    const QByteArray localPath = QFile::encodeName(path);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return XlsUtilsSheetStatus::Unreadable;
    ::fcntl(fds[1], F_SETPIPE_SZ, kPipeBytes);
    // Everything the child needs is made before the fork: between fork and exec it may call
    // only what is safe in a process forked from one with threads.
    char fdText[16];
    std::snprintf(fdText, sizeof fdText, "%d", fds[1]);
    char *const arguments[] = {const_cast<char *>("vornidex-read-xls-sheet"), const_cast<char *>(kChildSwitch), fdText,
                               const_cast<char *>(localPath.constData()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return XlsUtilsSheetStatus::Unreadable;
    }
    if (child == 0) {
        // The write end stays open across the exec; the read end closes with it.
        if (::fcntl(fds[1], F_SETFD, 0) == 0)
            ::execv("/proc/self/exe", arguments);
        _exit(127);
    }
    ::close(fds[1]);
    XlsUtilsSheetStatus status;
    {
        PipeSource source(fds[0], control);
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
