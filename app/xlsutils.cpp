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

// The size is checked once more on what was read, as the file may have grown since.
bool readBoundedFile(const QString &path, QByteArray *bytes, QString *error)
{
    QFile file(path);
    if (!openBoundedFile(&file, error))
        return false;
    *bytes = file.read(kXlsUtilsMaxFileBytes + 1);
    if (bytes->size() > kXlsUtilsMaxFileBytes) {
        bytes->clear();
        setError(error, fileTooLarge(path));
        return false;
    }
    return true;
}

QString decodeText(QByteArray bytes)
{
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    if (bytes.size() > 3 && bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return xlsutils_mbstostr(bytes.constData(), "GBK");
}

// Comma-separated text: a field that starts with a double quote runs to the closing quote and
// may hold commas, line breaks and doubled quotes; a quote inside an unquoted field is kept as
// it stands. Carriage returns are dropped everywhere and blank lines give no row. Rows and
// columns are counted while parsing, so that an oversized file stops at the bound.
bool parseCsv(const QString &text, QList<QStringList> *table)
{
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    QStringList row;
    QString field;
    bool quoted = false;
    bool rowStarted = false;
    auto endField = [&]() {
        row.append(field);
        field.clear();
        return row.size() <= kXlsUtilsMaxColumns;
    };
    for (; p < end; ++p) {
        const ushort c = p->unicode();
        if (c == '\r')
            continue;
        if (quoted) {
            if (c != '"')
                field += *p;
            else if (p + 1 < end && p[1] == QLatin1Char('"'))
                field += *++p;
            else
                quoted = false;
            continue;
        }
        if (c == '\n') {
            if (!rowStarted)
                continue;
            if (!endField() || table->size() >= kXlsUtilsMaxRows)
                return false;
            table->append(row);
            row.clear();
            rowStarted = false;
            continue;
        }
        rowStarted = true;
        if (c == ',') {
            if (!endField())
                return false;
        } else if (c == '"' && field.isEmpty()) {
            quoted = true;
        } else {
            field += *p;
        }
    }
    if (rowStarted) {
        if (!endField() || table->size() >= kXlsUtilsMaxRows)
            return false;
        table->append(row);
    }
    return true;
}

} // namespace

QList<QStringList> xlsutils_readauto(const QString &path, QString *error)
{
    if (path.endsWith(QLatin1String("csv"), Qt::CaseInsensitive))
        return xlsutils_readcsv(path, error);
    if (path.endsWith(QLatin1String("xls"), Qt::CaseInsensitive))
        return xlsutils_readxls(path, "UTF-8", error);
    setError(error, QCoreApplication::translate("XlsUtils", "\"%1\" is neither an .xls nor a .csv file.").arg(path));
    return {};
}

QList<QStringList> xlsutils_readxls(const QString &path, const char *charset, QString *error)
{
    // Oversized and unreadable files are refused before FreeXL sees them.
    {
        QFile file(path);
        if (!openBoundedFile(&file, error))
            return {};
    }
    QList<QStringList> table;
    switch (xlsutils_readFirstSheet(path, charset, &table)) {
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

QList<QStringList> xlsutils_readcsv(const QString &path, QString *error)
{
    QByteArray bytes;
    if (!readBoundedFile(path, &bytes, error))
        return {};
    QList<QStringList> table;
    if (!parseCsv(decodeText(std::move(bytes)), &table)) {
        setError(error, tableTooLarge(path));
        return {};
    }
    return table;
}

QString xlsutils_readtext(const QString &path)
{
    return decodeText(xlsutils_readbytes(path));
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
