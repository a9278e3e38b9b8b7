#ifndef XLSUTILS_SHEETSTREAM_H
#define XLSUTILS_SHEETSTREAM_H

// The first sheet of a workbook as the reading child hands it over (see xlsutils_freexl.h), and
// its decoding into a table of texts. The stream is read as outside input: whatever its bytes,
// the decoder keeps to the table caps of xlsutils.h and gives an empty table on refusal.
//
// The stream: a status byte; for a readable sheet the size (rows u32, columns u16, epoch u8:
// 1 for the 1904 date system), then per cell in row order its FreeXL type byte and value (int
// i32, double f64, text u32 length and UTF-8 bytes; none for an empty cell), then
// kXlsUtilsStreamEndOfSheet. kXlsUtilsStreamCellFailed ends a sheet whose cells FreeXL refused.
// The stored result of a formula cell comes as a double, a text, nothing (an error), or
// kXlsUtilsStreamBoolean and a u8 (0 false, else true).
// Numbers are in the machine's byte order: both ends are this program on this machine.

#include <QList>
#include <QStringList>

#include <cstddef>

enum class XlsUtilsSheetStatus { Ok, Unreadable, Password, NoSheet, TooLarge };

constexpr unsigned char kXlsUtilsStreamEndOfSheet = 0xFF;
constexpr unsigned char kXlsUtilsStreamCellFailed = 0xFE;
constexpr unsigned char kXlsUtilsStreamBoolean = 0xFD;
// FreeXL texts are at most 32,767 characters; a longer one is a damaged stream.
constexpr unsigned int kXlsUtilsStreamMaxCellTextBytes = 1 << 20;

// What follows a cell's type byte: nothing, an i32, an f64, a u32 length and that many bytes
// (a text, or FreeXL's text of a date or time), or a u8 (a boolean formula result); Invalid for
// any other type.
enum class XlsUtilsStreamValue { None, Int32, Double, Text, DateText, Boolean, Invalid };
XlsUtilsStreamValue xlsutils_streamValueOf(unsigned char cellType);

// Where the decoder finds the stream: a window of unread bytes that `refill` extends.
class XlsUtilsStreamSource
{
public:
    virtual ~XlsUtilsStreamSource() = default;

    // At least `size` unread bytes (size <= kXlsUtilsStreamMaxCellTextBytes) at `next`; false
    // when the stream ends first.
    bool need(std::size_t size) { return std::size_t(end - next) >= size || refill(size); }

    // After each decoded row of the sheet's `rows`; false stops the decoding (Unreadable).
    virtual bool rowDecoded(quint32 row, quint32 rows)
    {
        (void)row;
        (void)rows;
        return true;
    }

    const unsigned char *next = nullptr;
    const unsigned char *end = nullptr;

protected:
    virtual bool refill(std::size_t size) = 0;
};

// Decodes the stream into `table` (cleared first, and left empty unless Ok): every row as wide as
// the sheet, texts converted into `charset` and cut as xlsutils_readxls describes. A sheet over the
// table caps gives TooLarge; a short or malformed stream gives Unreadable.
XlsUtilsSheetStatus xlsutils_decodeSheetStream(XlsUtilsStreamSource *source, const char *charset,
                                               QList<QStringList> *table);
// The same on a stream held in memory.
XlsUtilsSheetStatus xlsutils_decodeSheetBytes(const QByteArray &stream, const char *charset, QList<QStringList> *table);

#endif
