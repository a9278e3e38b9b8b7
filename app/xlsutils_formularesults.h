#ifndef XLSUTILS_FORMULARESULTS_H
#define XLSUTILS_FORMULARESULTS_H

// The results an Excel 97-2003 (BIFF8) workbook stores beside the formulas of one worksheet,
// read from the records of its "Workbook" stream: each FORMULA record carries its cell's last
// result, a number, a boolean or an error code, or says that a STRING record (continued in
// CONTINUE records when long) follows with a text. Cells of shared and array formulas have a
// FORMULA record each, so their results are read the same way.
//
// The stream is outside input: a record that runs past the stream or is too short for its
// fields, an unknown kind of result, or a text result without its STRING record makes the whole
// stream Damaged. It runs in the reading child (xlsutils_freexl.h): no Qt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class XlsUtilsFormulaKind : std::uint8_t { Number, Text, Boolean, Error };

struct XlsUtilsFormulaResult {
    std::uint16_t row = 0;
    std::uint16_t column = 0;
    XlsUtilsFormulaKind kind = XlsUtilsFormulaKind::Error;
    bool boolean = false;
    double number = 0;
    // A text result: UTF-8 bytes within XlsUtilsFormulaResults::texts.
    std::uint32_t textOffset = 0;
    std::uint32_t textSize = 0;
};

struct XlsUtilsFormulaResults {
    // In row order, then column order; one result a cell (the last record of a cell counts).
    std::vector<XlsUtilsFormulaResult> cells;
    std::string texts;

    std::string text(const XlsUtilsFormulaResult &cell) const { return texts.substr(cell.textOffset, cell.textSize); }
};

enum class XlsUtilsFormulaStatus {
    Ok,
    // Not a BIFF8 workbook stream: it has no results this reader knows.
    NotBiff8,
    Damaged,
    // The workbook is encrypted (FILEPASS): its records cannot be read.
    Encrypted,
};

// Reads the results of the worksheet named `sheetName` (UTF-8), or of the first sheet when no
// sheet has that name, keeping the cells in the first `rows` rows and `columns` columns.
// `results` is emptied first and stays empty unless the status is Ok.
XlsUtilsFormulaStatus xlsutils_readFormulaResults(const unsigned char *stream, std::size_t size,
                                                  const std::string &sheetName, std::uint32_t rows,
                                                  std::uint32_t columns, XlsUtilsFormulaResults *results);

#endif
