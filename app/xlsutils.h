#ifndef XLSUTILS_H
#define XLSUTILS_H

// Spreadsheets as tables of texts, for printing a stored form row by row: the first sheet of an
// Excel 97-2003 workbook (.xls) or a comma-separated file (.csv). A table is a list of rows, each
// a list of cell texts; rows may differ in length.
//
// Spreadsheets come from outside, so they are bounded: a file larger than
// kXlsUtilsMaxFileBytes, or a table of more than kXlsUtilsMaxRows rows or kXlsUtilsMaxColumns
// columns, is refused as a whole rather than cut. A cell longer than kXlsUtilsMaxCellChars
// characters, longer than any printer field, is cut to it. Every reader gives an empty table on
// failure and, when `error` is given, a message for the user saying why.

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

constexpr qint64 kXlsUtilsMaxFileBytes = 64 * 1024 * 1024;
constexpr int kXlsUtilsMaxRows = 65536;
constexpr int kXlsUtilsMaxColumns = 256;
constexpr int kXlsUtilsMaxCellChars = 4096;

// For a read on a thread of its own: how far the reader got, in thousandths, and a request to
// stop, after which it gives an empty table without a message.
struct XlsUtilsReadControl {
    std::atomic<int> permille{0};
    std::atomic<bool> cancel{false};
};

// Makes the texts of a table's cells: cut to kXlsUtilsMaxCellChars (never within a surrogate
// pair), and the one-character ASCII cells, which large sheets are full of, sharing one text each
// instead of holding a copy of their own.
class XlsUtilsCellTexts
{
public:
    QString make(const QChar *text, int size);
    QString make(const QString &text);

private:
    QString ascii[128];
};

// By the name's ending, any letter case: "csv" reads comma-separated text, "xls" a workbook (in
// "UTF-8"); any other name gives an empty table.
QList<QStringList> xlsutils_readauto(const QString &path, QString *error = nullptr,
                                     XlsUtilsReadControl *control = nullptr);
// The first worksheet's used range, every row as wide as the sheet. Numbers are written with up
// to 15 significant digits in the shortest form (3, 0.5, 1e+20), whatever the locale; dates and
// times are numbers in a workbook and are written the same way (days since the workbook's
// epoch). Formula cells give the result the workbook stores for them: a number as above, a text,
// "TRUE" or "FALSE", or empty for an error value.
QList<QStringList> xlsutils_readxls(const QString &path, const char *charset, QString *error = nullptr,
                                    XlsUtilsReadControl *control = nullptr);
// Comma-separated rows, in the encoding xlsutils_readtext names. CR, LF and CR LF end a line; a
// field in double quotes may hold commas, doubled quotes and line breaks (read as LF). Blank
// lines give no rows. A zero character, or a quote still open at the end of the file, refuses
// the file with a message naming the line.
QList<QStringList> xlsutils_readcsv(const QString &path, QString *error = nullptr,
                                    XlsUtilsReadControl *control = nullptr);
// The file's text: UTF-8 or UTF-16 (either byte order) after their byte-order marks, else
// "GBK"; it ends at a zero character.
QString xlsutils_readtext(const QString &path);
// The whole file; empty when it cannot be read or is larger than kXlsUtilsMaxFileBytes.
QByteArray xlsutils_readbytes(const QString &path);
// The bytes up to the first zero byte, decoded with the named codec or, without such a codec,
// the local 8-bit encoding.
QString xlsutils_mbstostr(const char *bytes, const char *codecName);

#endif
