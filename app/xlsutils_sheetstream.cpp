/*
 * Decodes the byte stream of one worksheet into rows of display strings. A decode reads the status
 * byte and the sheet size, checks the size against the table caps, and then walks the cells row by
 * row, turning each type byte into the kind of value that follows it. The stream source is the
 * shared state: reads advance its `next` pointer, so the order of reads must match the order of
 * the stream exactly. A failure at any depth returns a status straight up, and the public entry
 * point then drops the rows decoded so far.
 */
#include "app/xlsutils_sheetstream.h"
#include "app/xlsutils.h"

#include <QDate>
#include <QTextCodec>
#include <QTime>

#include <freexl.h>

#include <charconv>
#include <cstring>

namespace {

// Shared strings may fill every cell of a sheet; the table's text is bounded as a whole.
constexpr qint64 kMaxSheetTextBytes = qint64(256) << 20;

// The window spans the whole array from the start, so there is nothing to refill and a request
// past the end fails. It points into the caller's bytes without copying them, so the array must
// stay alive and unchanged while the source is in use.
class MemorySource : public XlsUtilsStreamSource
{
public:
    explicit MemorySource(const QByteArray &bytes)
    {
        next = reinterpret_cast<const unsigned char *>(bytes.constData());
        end = next + bytes.size();
    }

protected:
    bool refill(std::size_t) override { return false; }
};

// Values lie in the stream without padding, so one may start at any address; copying its bytes
// avoids a misaligned read. On failure neither `value` nor the read position changes.
template <typename T>
bool take(XlsUtilsStreamSource *source, T *value)
{
    if (!source->need(sizeof *value))
        return false;
    std::memcpy(value, source->next, sizeof *value);
    source->next += sizeof *value;
    return true;
}

// "%.15g" without printf, whose decimal separator follows the process locale.
QString numberText(double value)
{
    char text[64];
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3. The
    // longest result, with sign, point and exponent, is far shorter than the buffer, so the
    // conversion cannot run out of room.
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return QString::fromLatin1(text, int(end.ptr - text));
}

// Every 32-bit integer has at most 10 digits, so its "%.15g" is its plain decimal form.
QString integerText(qint32 value)
{
    char text[16];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, int(end.ptr - text));
}

// FreeXL hands date and time cells over as text; in the workbook they are numbers (days since
// the workbook's epoch) and are written as every other number is.
QString dateCellText(unsigned char type, const QString &text, bool epoch1904)
{
    double days = 0;
    double seconds = 0;
    // A time has no day part and a date has no seconds, so each skips the other's parsing; a date
    // with time goes through both. "2000-01-01 12:00:00" gives 36526 + 43200 / 86400 = 36526.5
    // with the 1900 epoch, and 35064.5 with the 1904 one. Text that does not parse is returned
    // unchanged.
    if (type != FREEXL_CELL_TIME) {
        const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            return text;
        days = double(date.toJulianDay() - (epoch1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30)).toJulianDay());
    }
    if (type != FREEXL_CELL_DATE) {
        const QTime time = QTime::fromString(text.right(8), QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            return text;
        seconds = time.msecsSinceStartOfDay() / 1000;
    }
    return numberText(days + seconds / 86400.0);
}

// FreeXL decodes every text to UTF-8; another charset gets what a reader converting into it
// would give (characters it cannot hold are lost). The codec is looked up once a sheet: the
// lookup costs more than converting a short text.
class TextConverter
{
public:
    explicit TextConverter(const char *charset)
    {
        codec = charset ? QTextCodec::codecForName(charset) : nullptr;
        // 106 is the registered number of UTF-8. Dropping the codec spares a pointless round trip,
        // and a null or unknown charset takes the same direct path.
        if (codec && codec->mibEnum() == 106)
            codec = nullptr;
    }

    QString text(const char *utf8, int size) const
    {
        if (!codec)
            return QString::fromUtf8(utf8, size);
        const QByteArray bytes = codec->fromUnicode(QString::fromUtf8(utf8, size));
        // The converted bytes are read as a C string, so they end at their first zero byte.
        return codec->toUnicode(bytes.constData(), int(qstrlen(bytes.constData())));
    }

private:
    // Owned by Qt, hence no destructor; null means that texts stay as decoded from UTF-8.
    QTextCodec *codec;
};

// Expects `rows` and `columns` to be within the caps already, since it reserves memory from them.
// An early return leaves partial rows in `table` for the caller to clear.
XlsUtilsSheetStatus decodeCells(XlsUtilsStreamSource *source, const TextConverter &converter, quint32 rows,
                                quint16 columns, bool epoch1904, QList<QStringList> *table)
{
    qint64 textBytes = 0;
    XlsUtilsCellTexts cells;
    table->reserve(int(rows));
    for (quint32 r = 0; r < rows; ++r) {
        table->append(QStringList());
        QStringList &row = table->last();
        row.reserve(columns);
        for (quint16 c = 0; c < columns; ++c) {
            unsigned char type = 0;
            if (!take(source, &type))
                return XlsUtilsSheetStatus::Unreadable;
            const XlsUtilsStreamValue kind = xlsutils_streamValueOf(type);
            switch (kind) {
            case XlsUtilsStreamValue::None:
                row.append(QString());
                break;
            case XlsUtilsStreamValue::Int32: {
                qint32 value = 0;
                if (!take(source, &value))
                    return XlsUtilsSheetStatus::Unreadable;
                row.append(integerText(value));
                break;
            }
            case XlsUtilsStreamValue::Double: {
                double value = 0;
                if (!take(source, &value))
                    return XlsUtilsSheetStatus::Unreadable;
                row.append(numberText(value));
                break;
            }
            case XlsUtilsStreamValue::Text:
            case XlsUtilsStreamValue::DateText: {
                quint32 size = 0;
                // The length is checked before `need` is called, which accepts no more than this
                // limit.
                if (!take(source, &size) || size > kXlsUtilsStreamMaxCellTextBytes)
                    return XlsUtilsSheetStatus::Unreadable;
                textBytes += size;
                // The sum counts stream bytes before conversion and is tested before the text is
                // fetched. 256 texts of 1 MiB just fit; one more byte of text gives TooLarge.
                if (textBytes > kMaxSheetTextBytes)
                    return XlsUtilsSheetStatus::TooLarge;
                if (!source->need(size))
                    return XlsUtilsSheetStatus::Unreadable;
                // A text is a C string on the child's side: a zero byte ends it.
                const char *bytes = reinterpret_cast<const char *>(source->next);
                const void *zero = std::memchr(bytes, 0, size);
                const int length = int(zero ? static_cast<const char *>(zero) - bytes : size);
                // Skips the full stored size even if the text was cut, or the next type byte would
                // be read from the middle of this text. Five bytes "ab", zero, "cd" give a text of
                // length 2 but advance by 5.
                source->next += size;
                if (kind == XlsUtilsStreamValue::Text)
                    row.append(cells.make(converter.text(bytes, length)));
                else
                    row.append(dateCellText(type, QString::fromLatin1(bytes, length), epoch1904));
                break;
            }
            case XlsUtilsStreamValue::Boolean: {
                quint8 value = 0;
                if (!take(source, &value))
                    return XlsUtilsSheetStatus::Unreadable;
                // As spreadsheet programs show a boolean.
                row.append(value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                break;
            }
            case XlsUtilsStreamValue::Invalid:
                // kXlsUtilsStreamCellFailed, or a type FreeXL does not have.
                return XlsUtilsSheetStatus::Unreadable;
            }
        }
        // Called after the last row too, so a source can still stop the decoding there.
        if (!source->rowDecoded(r, rows))
            return XlsUtilsSheetStatus::Unreadable;
    }
    unsigned char last = 0;
    // Even a sheet whose cells all decoded is refused without this marker; a sheet of no rows
    // comes straight here.
    if (!take(source, &last) || last != kXlsUtilsStreamEndOfSheet)
        return XlsUtilsSheetStatus::Unreadable;
    return XlsUtilsSheetStatus::Ok;
}

XlsUtilsSheetStatus decodeSheet(XlsUtilsStreamSource *source, const char *charset, QList<QStringList> *table)
{
    unsigned char status = 0;
    if (!take(source, &status))
        return XlsUtilsSheetStatus::Unreadable;
    // Any other status ends the stream's useful content, so no size is read. The range test relies
    // on TooLarge being the last enumerator: 2 becomes Password, while 5 becomes Unreadable
    // instead of an enum value without a name.
    if (status != static_cast<unsigned char>(XlsUtilsSheetStatus::Ok))
        return status <= static_cast<unsigned char>(XlsUtilsSheetStatus::TooLarge)
                   ? static_cast<XlsUtilsSheetStatus>(status)
                   : XlsUtilsSheetStatus::Unreadable;
    quint32 rows = 0;
    quint16 columns = 0;
    quint8 epoch = 0;
    if (!take(source, &rows) || !take(source, &columns) || !take(source, &epoch))
        return XlsUtilsSheetStatus::Unreadable;
    // Counts, not last indexes: a sheet reaching row 65535 has 65536 rows.
    if (rows > unsigned(kXlsUtilsMaxRows) || columns > kXlsUtilsMaxColumns)
        return XlsUtilsSheetStatus::TooLarge;
    // The codec lookup happens here, once the size has passed. The temporary converter lives until
    // the call returns.
    return decodeCells(source, TextConverter(charset), rows, columns, epoch != 0, table);
}

} // namespace

XlsUtilsStreamValue xlsutils_streamValueOf(unsigned char cellType)
{
    switch (cellType) {
    case FREEXL_CELL_NULL:
        return XlsUtilsStreamValue::None;
    case FREEXL_CELL_INT:
        return XlsUtilsStreamValue::Int32;
    case FREEXL_CELL_DOUBLE:
        return XlsUtilsStreamValue::Double;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return XlsUtilsStreamValue::Text;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return XlsUtilsStreamValue::DateText;
    case kXlsUtilsStreamBoolean:
        return XlsUtilsStreamValue::Boolean;
    // Both stream markers land here as well, so an end marker standing where a cell is due refuses
    // the sheet.
    default:
        return XlsUtilsStreamValue::Invalid;
    }
}

XlsUtilsSheetStatus xlsutils_decodeSheetStream(XlsUtilsStreamSource *source, const char *charset,
                                               QList<QStringList> *table)
{
    // Cleared before decoding so that old rows cannot mix with new ones, and again on failure so
    // that no partial sheet gets out.
    table->clear();
    const XlsUtilsSheetStatus status = decodeSheet(source, charset, table);
    if (status != XlsUtilsSheetStatus::Ok)
        table->clear();
    return status;
}

XlsUtilsSheetStatus xlsutils_decodeSheetBytes(const QByteArray &stream, const char *charset, QList<QStringList> *table)
{
    MemorySource source(stream);
    return xlsutils_decodeSheetStream(&source, charset, table);
}
