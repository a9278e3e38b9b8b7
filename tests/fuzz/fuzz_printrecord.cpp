// The print record as the printer sends it, and its export: the comma-separated text read back
// by a spreadsheet gives every cell again, and no cell starts as a formula.
//
// Input: the record text, then after a 0xFF byte the form list, then after another the prompts
// (one a line, each given to every form).

#include "fuzzsupport.h"

#include "app/printrecordexport.h"

#include <QStringList>

namespace {

// Reads comma-separated text as a spreadsheet does (quoted fields, doubled quotes, records
// ended by CR LF outside quotes).
QList<QStringList> ReadCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            FUZZ_CHECK(field.isEmpty());
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            fields << field;
            field.clear();
            records << fields;
            fields.clear();
            ++i;
        } else {
            FUZZ_CHECK(c != QLatin1Char('\r') && c != QLatin1Char('\n'));
            field += c;
        }
    }
    FUZZ_CHECK(!quoted && fields.isEmpty() && field.isEmpty());
    return records;
}

// What the export makes of a value: the same text, behind an apostrophe when it would start a
// formula.
QString Shown(const QString &value)
{
    if (!value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.at(0)))
        return QLatin1Char('\'') + value;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)).split('\xFF');
    const QString record = QString::fromLatin1(parts.value(0));
    const QString formList = QString::fromLatin1(parts.value(1));
    const QStringList promptList = QString::fromLatin1(parts.value(2)).split(QLatin1Char('\n'));

    PrintRecord_StoredFormNames(formList);
    const QList<PrintRecordForm> forms = PrintRecord_ParseEntries(record);
    QMap<QString, QStringList> prompts;
    for (const PrintRecordForm &form : forms) {
        FUZZ_CHECK(!form.name.isEmpty() && !form.rows.isEmpty());
        prompts.insert(form.name, promptList);
    }
    const QList<QStringList> read = ReadCsv(PrintRecord_ExportText(forms, prompts, "Form", "DateTime"));

    int at = 0;
    for (const PrintRecordForm &form : forms) {
        FUZZ_CHECK(read.value(at++) == QStringList{Shown("Form: " + form.name)});
        FUZZ_CHECK(read.value(at++).size() == promptList.size() + 2);
        for (const QStringList &row : form.rows) {
            QStringList expected;
            for (const QString &cell : row)
                expected << Shown(cell);
            if (row.size() == 1)
                expected << QString();
            FUZZ_CHECK(read.value(at++) == expected);
        }
        FUZZ_CHECK(read.value(at++) == QStringList{QString()});
        FUZZ_CHECK(read.value(at++) == QStringList{QString()});
    }
    FUZZ_CHECK(at == read.size());
    return 0;
}
