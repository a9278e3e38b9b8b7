#ifndef XLSUTILS_FREEXL_H
#define XLSUTILS_FREEXL_H

// FreeXL behind a process boundary. FreeXL 1.0 reads and writes past its buffers on damaged
// workbooks, so it runs in a child process that hands the first sheet's cells over a pipe (in
// the stream of xlsutils_sheetstream.h); a workbook that crashes or stalls the child is refused
// like any unreadable one, and the program goes on. The child is the running executable started
// anew, which reads the sheet before its main(): a program with threads can be read from on any
// of them.

#include "app/xlsutils_sheetstream.h"

#include <QString>

// Reads the first worksheet of `path` into `table` as xlsutils_decodeSheetStream does; the
// table is empty unless the result is Ok. With a `control`, the rows decoded are its progress,
// and its cancel ends the child (Unreadable).
struct XlsUtilsReadControl;
XlsUtilsSheetStatus xlsutils_readFirstSheet(const QString &path, const char *charset, QList<QStringList> *table,
                                            XlsUtilsReadControl *control = nullptr);

#endif
