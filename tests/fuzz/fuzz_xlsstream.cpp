// The parent's side of the .xls reader: the stream the FreeXL child hands over, decoded into a
// table. Whatever the bytes, the table keeps to the caps, every row is as wide as the sheet, and
// a refused stream gives an empty table. (FreeXL itself runs in the child, whose crashes the
// reader already survives.)
//
// Input: one byte choosing the charset, then the stream.

#include "fuzzsupport.h"

#include "app/xlsutils.h"
#include "app/xlsutils_sheetstream.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const char *const charsets[] = {"UTF-8", "GBK", "ISO-8859-1"};
    FuzzInput input(data, size);
    const char *charset = charsets[input.byte() % 3];
    const QByteArray stream(reinterpret_cast<const char *>(input.data()), int(input.size()));

    QList<QStringList> table{{QStringLiteral("left over")}};
    const XlsUtilsSheetStatus status = xlsutils_decodeSheetBytes(stream, charset, &table);
    if (status != XlsUtilsSheetStatus::Ok) {
        FUZZ_CHECK(table.isEmpty());
        return 0;
    }
    // An accepted stream starts with the Ok byte and the sheet's size, which the table has.
    FUZZ_CHECK(stream.size() >= 8 && stream.at(0) == 0);
    quint32 rows = 0;
    quint16 columns = 0;
    std::memcpy(&rows, stream.constData() + 1, sizeof rows);
    std::memcpy(&columns, stream.constData() + 5, sizeof columns);
    FUZZ_CHECK(rows <= quint32(kXlsUtilsMaxRows) && columns <= kXlsUtilsMaxColumns);
    FUZZ_CHECK(table.size() == int(rows));
    for (const QStringList &row : table)
        FUZZ_CHECK(row.size() == columns);
    return 0;
}
