// The reader of the results a workbook stores for its formula cells, on any record stream: it
// refuses with nothing kept, or gives one result a cell within the sheet's size, in row order,
// with every text inside the texts it read.
//
// Input: two bytes of the sheet's row count, one of its column count, one choosing the sheet's
// name, then the workbook's record stream.

#include "fuzzsupport.h"

#include "app/xlsutils_formularesults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const char *const names[] = {"", "Sheet1", "Prices", "Fill"};
    FuzzInput input(data, size);
    const std::uint32_t rows = std::uint32_t(input.u16()) + 1;
    const std::uint32_t columns = std::uint32_t(input.byte()) + 1;
    const std::string name = names[input.byte() % 4];

    XlsUtilsFormulaResults results;
    results.texts = "left over";
    const XlsUtilsFormulaStatus status =
        xlsutils_readFormulaResults(input.data(), input.size(), name, rows, columns, &results);
    if (status != XlsUtilsFormulaStatus::Ok) {
        FUZZ_CHECK(results.cells.empty() && results.texts.empty());
        return 0;
    }
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < results.cells.size(); ++i) {
        const XlsUtilsFormulaResult &cell = results.cells[i];
        FUZZ_CHECK(cell.row < rows && cell.column < columns);
        const std::uint32_t key = std::uint32_t(cell.row) << 16 | cell.column;
        FUZZ_CHECK(i == 0 || key > previous);
        previous = key;
        FUZZ_CHECK(std::size_t(cell.textOffset) + cell.textSize <= results.texts.size());
    }
    return 0;
}
