#include "app/xlsutils.h"
#include "app/xlsutils_freexl.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <cstring>

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString tableTooLarge(const QString &path)
{
    return QCoreApplication::translate("XlsUtils",
                                       "The spreadsheet \"%1\" is too large: at most %2 rows and %3 columns can be "
                                       "printed.")
        .arg(path)
        .arg(kXlsUtilsMaxRows)
        .arg(kXlsUtilsMaxColumns);
}

QString fileTooLarge(const QString &path)
{
    return QCoreApplication::translate("XlsUtils", "The spreadsheet \"%1\" is larger than %2 MB.")
        .arg(path)
        .arg(kXlsUtilsMaxFileBytes >> 20);
}

// Only regular files within the size bound are read: a device or a growing file could
// otherwise feed the readers without end.
bool openBoundedFile(QFile *file, QString *error)
{
    const QString path = file->fileName();
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        setError(error, QCoreApplication::translate("XlsUtils", "The spreadsheet \"%1\" cannot be opened.").arg(path));
        return false;
    }
    if (file->size() > kXlsUtilsMaxFileBytes) {
        setError(error, fileTooLarge(path));
        return false;
    }
    return true;
}

// The buffer is sized by the file; what the file grew by since it was measured is read on,
// within the bound, so that the size is checked on what was really read.
bool readBoundedFile(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!openBoundedFile(&file, error))
        return false;
    bytes->resize(int(file.size()));
    const qint64 got = file.read(bytes->data(), bytes->size());
    bytes->resize(int(qMax<qint64>(got, 0)));
    char chunk[65536];
    while (bytes->size() <= kXlsUtilsMaxFileBytes) {
        const qint64 more = file.read(chunk, qMin<qint64>(sizeof chunk, kXlsUtilsMaxFileBytes + 1 - bytes->size()));
        if (more <= 0)
            break;
        bytes->append(chunk, int(more));
    }
    if (bytes->size() > kXlsUtilsMaxFileBytes) {
        bytes->clear();
        setError(error, fileTooLarge(path));
        return false;
    }
    return true;
}

// UTF-8 or UTF-16 (either byte order) after their byte-order marks, which are dropped; GBK
// without one.
QString decodeText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    const char *utf16 = bytes.startsWith("\xFF\xFE") ? "UTF-16LE" : bytes.startsWith("\xFE\xFF") ? "UTF-16BE" : nullptr;
    if (utf16)
        return QTextCodec::codecForName(utf16)->toUnicode(bytes.constData() + 2, bytes.size() - 2);
    // GBK keeps ASCII as it is: a file of ASCII only, the common large one, needs no codec.
    unsigned char high = 0;
    for (const char c : bytes)
        high |= static_cast<unsigned char>(c);
    if (high < 0x80)
        return QString::fromLatin1(bytes.constData(), bytes.size());
    return QTextCodec::codecForName("GBK")->toUnicode(bytes);
}

enum class CsvFailure { None, TooLarge, ZeroCharacter, OpenQuote, Cancelled };

// Comma-separated text: CR, LF and CR LF end a line; a field that starts with a double quote
// runs to the closing quote and may hold commas, line breaks (kept as LF) and doubled quotes; a
// quote inside an unquoted field is kept as it stands. Blank lines give no row. Rows and columns
// are counted while parsing, so that an oversized file stops at the bound. `line` is the line
// of the failure: the one of a zero character, or the one where a quote left open began.
class CsvParser
{
public:
    CsvParser(const QString &text, QList<QStringList> *table, XlsUtilsReadControl *control)
        : begin(text.constData()),
          p(begin),
          end(p + text.size()),
          table(table),
          control(control)
    {
    }

    CsvFailure parse()
    {
        while (p < end) {
            const ushort c = p->unicode();
            if (c == '\r' || c == '\n') {
                takeLineEnd();
                if (!row.isEmpty()) {
                    const CsvFailure failure = endRow();
                    if (failure != CsvFailure::None)
                        return failure;
                }
                continue;
            }
            const CsvFailure failure = c == '"' ? quotedField() : plainField();
            if (failure != CsvFailure::None)
                return failure;
            if (row.size() > kXlsUtilsMaxColumns)
                return CsvFailure::TooLarge;
            if (p < end && *p == QLatin1Char(',')) {
                ++p;
                // A comma that ends the line or the file is followed by an empty cell.
                if (p == end || p->unicode() == '\r' || p->unicode() == '\n')
                    row.append(QString());
            }
        }
        return row.isEmpty() ? CsvFailure::None : endRow();
    }

    int line = 1;

private:
    const QChar *begin;
    const QChar *p;
    const QChar *end;
    QList<QStringList> *table;
    XlsUtilsReadControl *control;
    QStringList row;
    XlsUtilsCellTexts cells;

    void takeLineEnd()
    {
        if (p->unicode() == '\r' && p + 1 < end && p[1].unicode() == '\n')
            ++p;
        ++p;
        ++line;
    }

    CsvFailure endRow()
    {
        if (row.size() > kXlsUtilsMaxColumns || table->size() >= kXlsUtilsMaxRows)
            return CsvFailure::TooLarge;
        table->append(row);
        const int width = row.size();
        row = QStringList();
        row.reserve(width);
        if (control) {
            if (control->cancel.load(std::memory_order_relaxed))
                return CsvFailure::Cancelled;
            control->permille.store(int((p - begin) * 1000 / (end - begin)), std::memory_order_relaxed);
        }
        return CsvFailure::None;
    }

    // Moves on to the comma or line end; false when a zero character comes first.
    bool toFieldEnd()
    {
        for (; p < end; ++p) {
            const ushort c = p->unicode();
            if (c == ',' || c == '\r' || c == '\n')
                return true;
            if (c == 0)
                return false;
        }
        return true;
    }

    // Up to the comma or line end; a zero character is refused.
    CsvFailure plainField()
    {
        const QChar *from = p;
        if (!toFieldEnd())
            return CsvFailure::ZeroCharacter;
        row.append(cells.make(from, int(p - from)));
        return CsvFailure::None;
    }

    // From the opening quote to the closing one, and what follows it up to the comma or line
    // end ("ab"c gives abc). What goes past the cell's length is not kept.
    CsvFailure quotedField()
    {
        const int opened = line;
        QString text;
        const auto keep = [&text](const QChar *from, const QChar *to) {
            const int room = kXlsUtilsMaxCellChars + 1 - text.size();
            if (room > 0)
                text.append(from, qMin(int(to - from), room));
        };
        ++p;
        const QChar *from = p;
        for (;;) {
            if (p == end) {
                line = opened;
                return CsvFailure::OpenQuote;
            }
            const ushort c = p->unicode();
            if (c == 0)
                return CsvFailure::ZeroCharacter;
            if (c == '"') {
                keep(from, p);
                ++p;
                if (p < end && *p == QLatin1Char('"')) {
                    from = p++;
                    continue;
                }
                break;
            }
            if (c == '\r' || c == '\n') {
                const QChar lineFeed(QLatin1Char('\n'));
                keep(from, p);
                keep(&lineFeed, &lineFeed + 1);
                takeLineEnd();
                from = p;
                continue;
            }
            ++p;
        }
        from = p;
        if (!toFieldEnd())
            return CsvFailure::ZeroCharacter;
        keep(from, p);
        row.append(cells.make(text));
        return CsvFailure::None;
    }
};

} // namespace

QString XlsUtilsCellTexts::make(const QChar *text, int size)
{
    if (size == 1 && text->unicode() < 128) {
        QString &shared = ascii[text->unicode()];
        if (shared.isNull())
            shared = QString(*text);
        return shared;
    }
    if (size > kXlsUtilsMaxCellChars)
        size = text[kXlsUtilsMaxCellChars - 1].isHighSurrogate() ? kXlsUtilsMaxCellChars - 1 : kXlsUtilsMaxCellChars;
    return QString(text, size);
}

QString XlsUtilsCellTexts::make(const QString &text)
{
    if (text.size() == 1 || text.size() > kXlsUtilsMaxCellChars)
        return make(text.constData(), text.size());
    return text;
}

QList<QStringList> xlsutils_readauto(const QString &path, QString *error, XlsUtilsReadControl *control)
{
    if (path.endsWith(QLatin1String("csv"), Qt::CaseInsensitive))
        return xlsutils_readcsv(path, error, control);
    if (path.endsWith(QLatin1String("xls"), Qt::CaseInsensitive))
        return xlsutils_readxls(path, "UTF-8", error, control);
    setError(error, QCoreApplication::translate("XlsUtils", "\"%1\" is neither an .xls nor a .csv file.").arg(path));
    return {};
}

QList<QStringList> xlsutils_readxls(const QString &path, const char *charset, QString *error,
                                    XlsUtilsReadControl *control)
{
    // Oversized and unreadable files are refused before FreeXL sees them.
    {
        QFile file(path);
        if (!openBoundedFile(&file, error))
            return {};
    }
    QList<QStringList> table;
    const XlsUtilsSheetStatus status = xlsutils_readFirstSheet(path, charset, &table, control);
    if (control && control->cancel.load())
        return {};
    switch (status) {
    case XlsUtilsSheetStatus::Ok:
        return table;
    case XlsUtilsSheetStatus::Password:
        setError(error,
                 QCoreApplication::translate("XlsUtils", "The workbook \"%1\" is protected by a password.").arg(path));
        return {};
    case XlsUtilsSheetStatus::NoSheet:
        setError(error, QCoreApplication::translate("XlsUtils", "The workbook \"%1\" has no worksheet.").arg(path));
        return {};
    case XlsUtilsSheetStatus::TooLarge:
        setError(error, tableTooLarge(path));
        return {};
    case XlsUtilsSheetStatus::Unreadable:
        break;
    }
    setError(error, QCoreApplication::translate("XlsUtils",
                                                "The workbook \"%1\" cannot be read: it is damaged or not an Excel "
                                                "97-2003 workbook.")
                        .arg(path));
    return {};
}

QList<QStringList> xlsutils_readcsv(const QString &path, QString *error, XlsUtilsReadControl *control)
{
    QString text;
    {
        QByteArray bytes;
        if (!readBoundedFile(path, &bytes, error))
            return {};
        text = decodeText(bytes);
    }
    QList<QStringList> table;
    CsvParser parser(text, &table, control);
    switch (parser.parse()) {
    case CsvFailure::None:
        if (control)
            control->permille.store(1000);
        return table;
    case CsvFailure::Cancelled:
        break;
    case CsvFailure::TooLarge:
        setError(error, tableTooLarge(path));
        break;
    case CsvFailure::ZeroCharacter:
        setError(error, QCoreApplication::translate("XlsUtils", "The spreadsheet \"%1\" holds a zero byte on line %2.")
                            .arg(path)
                            .arg(parser.line));
        break;
    case CsvFailure::OpenQuote:
        setError(error,
                 QCoreApplication::translate("XlsUtils", "The spreadsheet \"%1\" has a quote opened on line %2 that is "
                                                         "never closed.")
                     .arg(path)
                     .arg(parser.line));
        break;
    }
    return {};
}

QString xlsutils_readtext(const QString &path)
{
    QString text = decodeText(xlsutils_readbytes(path));
    const int zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

QByteArray xlsutils_readbytes(const QString &path)
{
    QByteArray bytes;
    readBoundedFile(path, &bytes, nullptr);
    return bytes;
}

QString xlsutils_mbstostr(const char *bytes, const char *codecName)
{
    if (!bytes)
        return QString();
    const QByteArray text(bytes, int(std::strlen(bytes)));
    QTextCodec *codec = codecName ? QTextCodec::codecForName(codecName) : nullptr;
    return codec ? codec->toUnicode(text) : QString::fromLocal8Bit(text);
}
