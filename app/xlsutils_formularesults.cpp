#include "app/xlsutils_formularesults.h"

#include <algorithm>
#include <cstring>

namespace {

// Record numbers of the BIFF8 format.
constexpr std::uint16_t kBof = 0x0809;
constexpr std::uint16_t kEof = 0x000A;
constexpr std::uint16_t kBoundSheet = 0x0085;
constexpr std::uint16_t kFilePass = 0x002F;
constexpr std::uint16_t kFormula = 0x0006;
constexpr std::uint16_t kString = 0x0207;
constexpr std::uint16_t kContinue = 0x003C;
constexpr std::uint16_t kSharedFormula = 0x04BC;
constexpr std::uint16_t kArray = 0x0221;
constexpr std::uint16_t kTable = 0x0236;

constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kWorkbookGlobals = 0x0005;
constexpr std::uint16_t kWorksheet = 0x0010;

// Row, column, format index, the 8 bytes of the result, flags and the chain field; the
// formula's tokens follow.
constexpr std::size_t kFormulaFixedBytes = 20;

std::uint16_t u16(const unsigned char *p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

std::uint32_t u32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

struct Record {
    std::uint16_t id = 0;
    const unsigned char *body = nullptr;
    std::size_t size = 0;
};

class RecordReader
{
public:
    RecordReader(const unsigned char *stream, std::size_t size, std::size_t at) : stream(stream), size(size), at(at) {}

    // The next record, or false at the end of the bytes or at a record they cut short. Records
    // end only at their substream's EOF record, so either is damage to a reader.
    bool next(Record *record)
    {
        if (size - at < 4)
            return false;
        const std::size_t length = u16(stream + at + 2);
        if (size - at - 4 < length)
            return false;
        record->id = u16(stream + at);
        record->body = stream + at + 4;
        record->size = length;
        at += 4 + length;
        return true;
    }
    bool nextIs(std::uint16_t id) const { return size - at >= 4 && u16(stream + at) == id; }

private:
    const unsigned char *stream;
    std::size_t size;
    std::size_t at;
};

void appendUtf8(std::uint32_t code, std::string *out)
{
    if (code < 0x80) {
        out->push_back(char(code));
    } else if (code < 0x800) {
        out->push_back(char(0xC0 | code >> 6));
        out->push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out->push_back(char(0xE0 | code >> 12));
        out->push_back(char(0x80 | (code >> 6 & 0x3F)));
        out->push_back(char(0x80 | (code & 0x3F)));
    } else {
        out->push_back(char(0xF0 | code >> 18));
        out->push_back(char(0x80 | (code >> 12 & 0x3F)));
        out->push_back(char(0x80 | (code >> 6 & 0x3F)));
        out->push_back(char(0x80 | (code & 0x3F)));
    }
}

// UTF-16 code units as UTF-8; a surrogate without its partner becomes U+FFFD.
void appendUtf16(const std::vector<std::uint16_t> &units, std::string *out)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::uint32_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00
            && units[i + 1] < 0xE000) {
            appendUtf8(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00), out);
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            appendUtf8(0xFFFD, out);
        } else {
            appendUtf8(unit, out);
        }
    }
}

// Characters of a BIFF8 string, one byte each (the low bytes of UTF-16) or two, as the option
// byte's lowest bit says; `count` of them from `body`, taking no more than `size` bytes.
std::size_t takeChars(const unsigned char *body, std::size_t size, bool wide, std::size_t count,
                      std::vector<std::uint16_t> *units)
{
    const std::size_t fits = wide ? size / 2 : size;
    const std::size_t n = std::min(count, fits);
    for (std::size_t i = 0; i < n; ++i)
        units->push_back(wide ? u16(body + 2 * i) : body[i]);
    return n;
}

// A sheet name: a one-byte count, the option byte, the characters.
bool sheetName(const Record &record, std::string *name)
{
    if (record.size < 8)
        return false;
    const std::size_t count = record.body[6];
    const bool wide = record.body[7] & 1;
    std::vector<std::uint16_t> units;
    if (takeChars(record.body + 8, record.size - 8, wide, count, &units) != count)
        return false;
    appendUtf16(units, name);
    return true;
}

// The text of a STRING record: a two-byte count, the option byte and the characters, which go on
// in CONTINUE records, each of which starts with an option byte of its own.
bool stringText(const Record &record, RecordReader *reader, std::string *text)
{
    if (record.size < 3)
        return false;
    std::size_t left = u16(record.body);
    std::vector<std::uint16_t> units;
    units.reserve(left);
    left -= takeChars(record.body + 3, record.size - 3, record.body[2] & 1, left, &units);
    while (left > 0) {
        Record more;
        if (!reader->nextIs(kContinue) || !reader->next(&more) || more.size < 1)
            return false;
        left -= takeChars(more.body + 1, more.size - 1, more.body[0] & 1, left, &units);
    }
    appendUtf16(units, text);
    return true;
}

// The result field of a FORMULA record: a number, or, when its last two bytes are FF FF, a kind
// in its first byte (0 text in a STRING record, 1 boolean, 2 error, 3 empty text) and the
// boolean or error code in its third.
bool formulaResult(const unsigned char *value, XlsUtilsFormulaResult *cell, bool *textFollows)
{
    *textFollows = false;
    if (value[6] != 0xFF || value[7] != 0xFF) {
        cell->kind = XlsUtilsFormulaKind::Number;
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = bits << 8 | value[i];
        std::memcpy(&cell->number, &bits, sizeof bits);
        return true;
    }
    switch (value[0]) {
    case 0:
        cell->kind = XlsUtilsFormulaKind::Text;
        *textFollows = true;
        return true;
    case 1:
        cell->kind = XlsUtilsFormulaKind::Boolean;
        cell->boolean = value[2] != 0;
        return true;
    case 2:
        cell->kind = XlsUtilsFormulaKind::Error;
        return true;
    case 3:
        cell->kind = XlsUtilsFormulaKind::Text;
        return true;
    default:
        return false;
    }
}

bool isBof(const Record &record, std::uint16_t *version, std::uint16_t *type)
{
    if (record.id != kBof || record.size < 4)
        return false;
    *version = u16(record.body);
    *type = u16(record.body + 2);
    return true;
}

struct SheetLocation {
    bool found = false;
    std::uint32_t at = 0;
};

// The workbook globals: the sheet to read, by name or else the first.
XlsUtilsFormulaStatus locateSheet(const unsigned char *stream, std::size_t size, const std::string &wanted,
                                  SheetLocation *sheet)
{
    RecordReader reader(stream, size, 0);
    Record record;
    std::uint16_t version = 0;
    std::uint16_t type = 0;
    if (!reader.next(&record) || !isBof(record, &version, &type) || version != kBiff8 || type != kWorkbookGlobals)
        return XlsUtilsFormulaStatus::NotBiff8;
    bool named = false;
    for (;;) {
        if (!reader.next(&record))
            return XlsUtilsFormulaStatus::Damaged;
        if (record.id == kEof)
            return XlsUtilsFormulaStatus::Ok;
        if (record.id == kFilePass)
            return XlsUtilsFormulaStatus::Encrypted;
        if (record.id != kBoundSheet)
            continue;
        std::string name;
        if (!sheetName(record, &name))
            return XlsUtilsFormulaStatus::Damaged;
        if (named)
            continue;
        if (!sheet->found || name == wanted) {
            sheet->found = true;
            sheet->at = u32(record.body);
            named = name == wanted;
        }
    }
}

class ResultCollector
{
public:
    ResultCollector(std::uint32_t rows, std::uint32_t columns, XlsUtilsFormulaResults *results)
        : rows(rows),
          columns(columns),
          results(results)
    {
    }

    // A FORMULA record; false when it is damaged.
    bool formula(const Record &record)
    {
        if (record.size < kFormulaFixedBytes)
            return false;
        XlsUtilsFormulaResult cell;
        cell.row = u16(record.body);
        cell.column = u16(record.body + 2);
        if (!formulaResult(record.body + 6, &cell, &textPending))
            return false;
        keep = cell.row < rows && cell.column < columns;
        if (keep)
            results->cells.push_back(cell);
        return true;
    }
    // Whether a STRING record must come before any record but these.
    bool awaitsText() const { return textPending; }
    bool text(const Record &record, RecordReader *reader)
    {
        textPending = false;
        std::string text;
        if (!stringText(record, reader, &text))
            return false;
        if (keep) {
            XlsUtilsFormulaResult &cell = results->cells.back();
            cell.textOffset = std::uint32_t(results->texts.size());
            cell.textSize = std::uint32_t(text.size());
            results->texts += text;
        }
        return true;
    }

private:
    std::uint32_t rows;
    std::uint32_t columns;
    XlsUtilsFormulaResults *results;
    bool textPending = false;
    bool keep = false;
};

// The worksheet's records up to its own EOF; charts embedded in it are substreams of their own
// (BOF to EOF) and are passed over.
XlsUtilsFormulaStatus readSheet(const unsigned char *stream, std::size_t size, std::uint32_t at, std::uint32_t rows,
                                std::uint32_t columns, XlsUtilsFormulaResults *results)
{
    if (at >= size)
        return XlsUtilsFormulaStatus::Damaged;
    RecordReader reader(stream, size, at);
    Record record;
    std::uint16_t version = 0;
    std::uint16_t type = 0;
    if (!reader.next(&record) || !isBof(record, &version, &type))
        return XlsUtilsFormulaStatus::Damaged;
    // A chart or macro sheet has no cells of its own.
    if (type != kWorksheet)
        return XlsUtilsFormulaStatus::Ok;
    ResultCollector collector(rows, columns, results);
    unsigned depth = 1;
    for (;;) {
        if (!reader.next(&record))
            return XlsUtilsFormulaStatus::Damaged;
        // Only the shared or array formula's own records (and their continuations) may stand
        // between a FORMULA record with a text result and its STRING record.
        if (collector.awaitsText() && record.id != kString && record.id != kSharedFormula && record.id != kArray
            && record.id != kTable && record.id != kContinue)
            return XlsUtilsFormulaStatus::Damaged;
        switch (record.id) {
        case kBof:
            ++depth;
            break;
        case kEof:
            if (--depth == 0)
                return XlsUtilsFormulaStatus::Ok;
            break;
        case kFormula:
            if (depth == 1 && !collector.formula(record))
                return XlsUtilsFormulaStatus::Damaged;
            break;
        case kString:
            if (depth == 1 && collector.awaitsText() && !collector.text(record, &reader))
                return XlsUtilsFormulaStatus::Damaged;
            break;
        default:
            break;
        }
    }
}

// Row order, then column order; of two records for one cell the later one stays.
void sortCells(std::vector<XlsUtilsFormulaResult> *cells)
{
    auto key = [](const XlsUtilsFormulaResult &cell) { return std::uint32_t(cell.row) << 16 | cell.column; };
    std::stable_sort(cells->begin(), cells->end(),
                     [&](const XlsUtilsFormulaResult &a, const XlsUtilsFormulaResult &b) { return key(a) < key(b); });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cells->size(); ++i) {
        if (kept > 0 && key((*cells)[kept - 1]) == key((*cells)[i]))
            (*cells)[kept - 1] = (*cells)[i];
        else
            (*cells)[kept++] = (*cells)[i];
    }
    cells->resize(kept);
}

} // namespace

XlsUtilsFormulaStatus xlsutils_readFormulaResults(const unsigned char *stream, std::size_t size,
                                                  const std::string &sheetName, std::uint32_t rows,
                                                  std::uint32_t columns, XlsUtilsFormulaResults *results)
{
    results->cells.clear();
    results->texts.clear();
    SheetLocation sheet;
    XlsUtilsFormulaStatus status = locateSheet(stream, size, sheetName, &sheet);
    if (status == XlsUtilsFormulaStatus::Ok && sheet.found)
        status = readSheet(stream, size, sheet.at, rows, columns, results);
    if (status != XlsUtilsFormulaStatus::Ok) {
        results->cells.clear();
        results->texts.clear();
        return status;
    }
    sortCells(&results->cells);
    return status;
}
