// The comma-separated spreadsheet reader on any bytes: never more rows or columns than its caps,
// no cell longer than its cap, and a refused file gives an empty table with a reason.

#include "fuzzsupport.h"

#include "app/xlsutils.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.csv"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    file.close();

    QString error;
    const QList<QStringList> table = xlsutils_readcsv(path, &error);
    FUZZ_CHECK(table.size() <= kXlsUtilsMaxRows);
    for (const QStringList &row : table) {
        FUZZ_CHECK(row.size() <= kXlsUtilsMaxColumns);
        for (const QString &cell : row)
            FUZZ_CHECK(cell.size() <= kXlsUtilsMaxCellChars);
    }
    if (!error.isEmpty())
        FUZZ_CHECK(table.isEmpty());
    return 0;
}
