#ifndef XLSUTILS_FREEXL_H
#define XLSUTILS_FREEXL_H

// FreeXL behind a process boundary. FreeXL 1.0 reads and writes past its buffers on damaged
// workbooks, so it runs in a child process that hands the first sheet's cells over a pipe; a
// workbook that crashes or stalls the child is refused like any unreadable one, and the
// program goes on.

#include <QString>

#include <freexl.h>

#include <functional>

enum class XlsUtilsSheetStatus { Ok, Unreadable, Password, NoSheet, TooLarge };

struct XlsUtilsSheetSize
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    bool epoch1904 = false;
};

// Reads the first worksheet of `path`: `onSize` once, then `onCell` for every cell in row order
// (a text cell's text is UTF-8 and lives only during the call). Either callback returns false to
// stop, which gives TooLarge.
XlsUtilsSheetStatus xlsutils_readFirstSheet(const QString &path,
                                            const std::function<bool(const XlsUtilsSheetSize &)> &onSize,
                                            const std::function<bool(const FreeXL_CellValue &)> &onCell);

#endif
