// Formula cells of .xls workbooks read as the results the workbook stores beside them.
//
// The workbooks in data/ were made once by real spreadsheet programs, which compute and store
// the results on saving (data/make_formula_xls.py remakes them): formulas.xls by Gnumeric's
// ssconvert, filldown.xls (formulas filled down, written as shared formulas) by LibreOffice Calc.
// The record reader is also driven on record streams built here, well formed and damaged.

#include "app/xlsutils.h"
#include "app/xlsutils_formularesults.h"

#include "tests/support/sheettable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace {

using Table = SheetTable;

QString fixture(const char *name)
{
    // The directory macro has to expand to a string literal, because it is joined to the slash by
    // the compiler before QStringLiteral sees it.
    return QStringLiteral(VORNIDEX_TEST_DATA_DIR "/") + name;
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// The first sheet of formulas.xls as the reader gives it: the Total, Label, Dear, Per day,
// Rated, Note and Double columns are formulas (Rated on the second sheet, Double one array
// formula over three rows); "Per day" holds #DIV/0! and #N/A.
const Table &formulasTable()
{
    // Built on the first call and shared by the tests after that. Error results are expected as
    // empty strings, and numbers with up to 15 significant digits, so a third reads
    // 0.333333333333333. The literal before "3" is split because a hex escape takes in every hex
    // digit that follows it.
    static const Table table = {
        {"Name", "Price", "Count", "Total", "Label", "Dear", "Per day", "Rated", "Note", "Double"},
        {"Apple", "2.5", "4", "11.9", "Apple x4", "FALSE", "", "3.75", "", "5"},
        {utf8("\xE4\xB8\xAD\xE6\x96\x87"), "12", "3", "42.84",
         utf8("\xE4\xB8\xAD\xE6\x96\x87\xE6\xA0\x87\xE7\xAD\xBE"
              "3"),
         "TRUE", "4", "18", utf8("\xE5\xA4\x9A"), "24"},
        {"Tiny", "0.1", "3", "0.333333333333333", "1e+20", "TRUE", "", "per kg", "ababab", "0.2"},
    };
    return table;
}

TEST(XlsFormulaFixtureTest, FormulaCellsGiveTheirStoredResults)
{
    QString error;
    Table table = xlsutils_readauto(fixture("formulas.xls"), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(table, formulasTable()) << SheetTable_Show(table);

    // Three formulas filled down 20 rows: a number, a text and a boolean each.
    Table filled{{"Number", "Double", "Label", "Even"}};
    for (int i = 1; i <= 20; ++i)
        filled << QStringList{QString::number(i), QString::number(2 * i), "No. " + QString::number(i),
                              i % 2 ? "FALSE" : "TRUE"};
    table = xlsutils_readauto(fixture("filldown.xls"), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(table, filled) << SheetTable_Show(table);
}

TEST(XlsFormulaFixtureTest, TextResultsFollowTheCharset)
{
    const Table gbk = xlsutils_readxls(fixture("formulas.xls"), "GBK");
    EXPECT_EQ(gbk, formulasTable()) << SheetTable_Show(gbk);
    const Table latin1 = xlsutils_readxls(fixture("formulas.xls"), "ISO-8859-1");
    // Asserted before rows 2 and 3 are indexed, since a failed read could leave the table shorter.
    ASSERT_EQ(latin1.size(), 4);
    EXPECT_EQ(latin1[2][4], "????3");
    EXPECT_EQ(latin1[2][8], "?");
    EXPECT_EQ(latin1[3][7], "per kg");
}

// Damage in the formula records of a real workbook: the workbook is refused with the reason,
// never read in part.
TEST(XlsFormulaFixtureTest, DamagedFormulaOrStringRecordsRefuseTheWorkbook)
{
    const QByteArray original = SheetTable_ReadFile(fixture("formulas.xls"));
    // The STRING record after the Label formula of row 2: id 0x0207, 11 bytes, 8 characters
    // of one byte each, "Apple x4".
    const QByteArray string("\x07\x02\x0B\x00\x08\x00\x00"
                            "Apple x4",
                            15);
    // The record is searched for by its bytes, so a remade workbook may move it. The length of 15
    // is passed because the bytes include zeros, which would otherwise end the string. The text
    // stands in its own literal, as its A would be read as part of the hex escape before it.
    const int stringAt = original.indexOf(string);
    ASSERT_GT(stringAt, 0);
    // The FORMULA record of that cell (row 1, column 4) ends right before it; its result field
    // starts 10 bytes into the record.
    const int formulaAt = original.lastIndexOf(QByteArray("\x06\x00", 2), stringAt);
    // The search runs backwards from the STRING record to the nearest match of a two-byte id. So
    // short a pattern could also occur inside other data, which is why the row and column behind
    // the four header bytes are checked next.
    ASSERT_GT(formulaAt, 0);
    ASSERT_EQ(original.mid(formulaAt + 4, 4), QByteArray("\x01\x00\x04\x00", 4));

    // Works on a copy and overwrites as many bytes as it is given, so the file keeps its size and
    // the other offsets stay valid. Each case thus holds one change.
    auto changed = [&](int at, const QByteArray &bytes) {
        return QByteArray(original).replace(at, bytes.size(), bytes);
    };
    // Offsets count from the record's start, header included. At 4 in the STRING record lies the
    // character count, raised from 8 to 255. At 6 lies the option byte, and setting it to 1 makes
    // the 8 characters need 16 bytes where 8 exist. At 10 in the FORMULA record lies the kind of
    // result, and at 2 its length, cut to 19.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"string-longer-than-its-record.xls", changed(stringAt + 4, QByteArray("\xFF\x00", 2))},
        {"string-wide-past-its-record.xls", changed(stringAt + 6, QByteArray("\x01", 1))},
        {"string-record-missing.xls", changed(stringAt, QByteArray("\x34\x12", 2))},
        {"unknown-result-kind.xls", changed(formulaAt + 10, QByteArray("\x09", 1))},
        {"formula-too-short.xls", changed(formulaAt + 2, QByteArray("\x13\x00", 2))},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = dir.filePath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closed before reading, so that buffered bytes are in the file when the reader opens it
        // by path.
        file.close();
        QString error;
        const Table table = xlsutils_readauto(path, &error);
        EXPECT_TRUE(table.isEmpty()) << c.name << ": " << SheetTable_Show(table);
        EXPECT_TRUE(error.contains(path)) << c.name << ": " << error.toStdString();
    }
}

// ---- the record reader on streams built here ----

QByteArray le16(unsigned value)
{
    // Low byte first: 0x0207 becomes 07 02. The sum starts from a QByteArray because adding two
    // chars would give an integer and not two bytes.
    return QByteArray(1, char(value & 0xFF)) + char(value >> 8 & 0xFF);
}

QByteArray le32(quint32 value)
{
    return le16(value & 0xFFFF) + le16(value >> 16);
}

QByteArray record(unsigned id, const QByteArray &body)
{
    // The length field counts the body alone, without the four header bytes. It has 16 bits, so a
    // body must stay below 65536 bytes.
    return le16(id) + le16(unsigned(body.size())) + body;
}

QByteArray bof(unsigned type, unsigned version = 0x0600)
{
    // The type tells what the substream holds: here 0x0005 is used for the globals, 0x0010 for a
    // worksheet and 0x0020 for a chart. The default version 0x0600 is BIFF8; another version makes
    // a stream the reader has to turn down.
    return record(0x0809, le16(version) + le16(type) + QByteArray(12, '\0'));
}

QByteArray eof()
{
    // With no body, this record is exactly four bytes long. The damaged-stream cases rely on that
    // when they cut 4 or 6 bytes from the end.
    return record(0x000A, QByteArray());
}

QByteArray boundSheet(quint32 at, const QByteArray &name)
{
    // `at` counts from the start of the stream to the sheet's BOF. The name length takes one byte,
    // and the zero after it marks one byte per character. The position always takes four bytes, so
    // a record built with 0 has the final size.
    return record(0x0085, le32(at) + QByteArray(2, '\0') + char(name.size()) + '\0' + name);
}

// A FORMULA record with the given 8 result bytes and a one-token formula.
QByteArray formula(unsigned row, unsigned column, const QByteArray &result)
{
    // The result starts 6 bytes into the body, after row, column and format index. The fixed
    // fields take 22 bytes, the last two being the length of the formula, here the single token
    // byte.
    return record(0x0006, le16(row) + le16(column) + le16(15) + result + le16(0) + le32(0) + le16(1) + '\x17');
}

QByteArray numberResult(double value)
{
    // memcpy takes the bits of the double without breaking the aliasing rules. The low half is
    // then written first, as in the other multi-byte fields.
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return le32(quint32(bits)) + le32(quint32(bits >> 32));
}

QByteArray specialResult(char kind, char value = 0)
{
    // The two 0xFF bytes at the end tell this form from a number: read as a double, the eight
    // bytes would be a NaN. The first byte is the kind, used here as 0 for text, 1 for boolean, 2
    // for error and 3 for empty text, and the third byte is the value. For kind 0 the text itself
    // follows in a STRING record.
    return QByteArray(1, kind) + '\0' + value + QByteArray(3, '\0') + "\xFF\xFF";
}

QByteArray latinString(const QByteArray &text)
{
    // The zero option byte means one byte per character, with the byte being the code point: 0xE9
    // is expected back as é in UTF-8.
    return record(0x0207, le16(unsigned(text.size())) + '\0' + text);
}

QByteArray wideString(const QVector<ushort> &units)
{
    // The count is in 16-bit units and not in characters or bytes, so a surrogate pair counts as
    // two.
    QByteArray body = le16(unsigned(units.size())) + '\x01';
    for (ushort unit : units)
        body += le16(unit);
    return record(0x0207, body);
}

// A workbook stream with one sheet called "Sheet1" whose records are `cells`.
QByteArray workbook(const QByteArray &cells, const QByteArray &globalsExtra = QByteArray())
{
    const QByteArray head = bof(0x0005) + globalsExtra;
    // The sheet record has to name a position that depends on its own size. A record with position
    // 0 is measured first, which works because its size does not depend on the value. The sheet's
    // BOF then starts right after the globals' EOF.
    const int globalsSize = head.size() + boundSheet(0, "Sheet1").size() + eof().size();
    return head + boundSheet(quint32(globalsSize), "Sheet1") + eof() + bof(0x0010) + cells + eof();
}

struct Cell {
    unsigned row;
    unsigned column;
    QString text;
};

// The results as cells: numbers with "%.15g", texts, TRUE/FALSE, and "#" for an error.
QList<Cell> cellsOf(const XlsUtilsFormulaResults &results)
{
    // Turns results into plain text cells in their given order, so a test also checks the sorting.
    // Error codes are not told apart. A text has to be fetched through `results`, because a cell
    // does not give it out by itself.
    QList<Cell> cells;
    for (const XlsUtilsFormulaResult &cell : results.cells) {
        QString text;
        switch (cell.kind) {
        case XlsUtilsFormulaKind::Number:
            text = QString::asprintf("%.15g", cell.number);
            break;
        case XlsUtilsFormulaKind::Text:
            text = QString::fromStdString(results.text(cell));
            break;
        case XlsUtilsFormulaKind::Boolean:
            text = cell.boolean ? "TRUE" : "FALSE";
            break;
        case XlsUtilsFormulaKind::Error:
            text = "#";
            break;
        }
        cells.append({cell.row, cell.column, text});
    }
    return cells;
}

std::string SheetTable_Show(const QList<Cell> &cells)
{
    QStringList texts;
    for (const Cell &cell : cells)
        texts << QStringLiteral("%1,%2=%3").arg(cell.row).arg(cell.column).arg(cell.text);
    return texts.join(" ").toStdString();
}

// QList compares its elements with this operator. It stands in the same namespace as Cell so that
// the lookup from inside the Qt template finds it.
bool operator==(const Cell &a, const Cell &b)
{
    return a.row == b.row && a.column == b.column && a.text == b.text;
}

// The default size is the largest sheet the format allows, so nothing is left out unless a test
// passes smaller limits.
XlsUtilsFormulaStatus readResults(const QByteArray &stream, XlsUtilsFormulaResults *results,
                                  const std::string &sheet = "Sheet1", quint32 rows = 65536, quint32 columns = 256)
{
    return xlsutils_readFormulaResults(reinterpret_cast<const unsigned char *>(stream.constData()),
                                       std::size_t(stream.size()), sheet, rows, columns, results);
}

TEST(XlsFormulaRecordsTest, ResultsOfEveryKind)
{
    // The STRING record announces 6 characters but carries 2; the two CONTINUE records bring 2
    // more each. Both begin with an option byte of their own, so the width changes from one byte
    // to two and back within one text.
    const QByteArray continued = record(0x0207, le16(6) + '\0' + "ab")
                                 + record(0x003C, QByteArray("\x01", 1) + le16(0x4E2D) + le16(0x6587))
                                 + record(0x003C, QByteArray("\x00", 1) + "yz");
    const QByteArray sharedFormula = record(0x04BC, QByteArray(10, '\0'));
    const QByteArray embeddedChart = bof(0x0020) + formula(9, 9, numberResult(99)) + eof();
    const struct {
        const char *name;
        QByteArray cells;
        QList<Cell> expected;
    } cases[] = {
        {"numbers",
         formula(0, 0, numberResult(3)) + formula(0, 1, numberResult(0.1)) + formula(1, 0, numberResult(1e20)),
         {{0, 0, "3"}, {0, 1, "0.1"}, {1, 0, "1e+20"}}},
        {"booleans and errors",
         formula(0, 0, specialResult(1, 1)) + formula(0, 1, specialResult(1, 0)) + formula(0, 2, specialResult(2, 7)),
         {{0, 0, "TRUE"}, {0, 1, "FALSE"}, {0, 2, "#"}}},
        {"empty text", formula(2, 3, specialResult(3)), {{2, 3, ""}}},
        {"one-byte text", formula(0, 0, specialResult(0)) + latinString("caf\xE9"), {{0, 0, utf8("caf\xC3\xA9")}}},
        {"two-byte text",
         formula(0, 0, specialResult(0)) + wideString({0x4E2D, 0x6587, 0xD83D, 0xDE00}),
         {{0, 0, utf8("\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80")}}},
        {"lone surrogates",
         formula(0, 0, specialResult(0)) + wideString({'a', 0xDC00, 'b', 0xD800}),
         {{0, 0,
           utf8("a\xEF\xBF\xBD"
                "b\xEF\xBF\xBD")}}},
        {"text continued, width changing",
         formula(0, 0, specialResult(0)) + continued,
         {{0, 0, utf8("ab\xE4\xB8\xAD\xE6\x96\x87yz")}}},
        {"shared formula before its text",
         formula(4, 1, specialResult(0)) + sharedFormula + latinString("No. 1"),
         {{4, 1, "No. 1"}}},
        {"a STRING record without a text formula is passed over",
         latinString("stray") + formula(0, 0, numberResult(1)),
         {{0, 0, "1"}}},
        {"row order, the later record of a cell counts",
         formula(5, 0, numberResult(1)) + formula(0, 7, numberResult(2)) + formula(0, 2, numberResult(3))
             + formula(5, 0, numberResult(4)),
         {{0, 2, "3"}, {0, 7, "2"}, {5, 0, "4"}}},
        {"cells outside the sheet's size are left out",
         formula(0, 0, numberResult(1)) + formula(10, 0, specialResult(0)) + latinString("out")
             + formula(0, 8, numberResult(2)),
         {{0, 0, "1"}}},
        {"an embedded chart's records are not the sheet's",
         formula(0, 0, numberResult(1)) + embeddedChart,
         {{0, 0, "1"}}},
    };
    for (const auto &c : cases) {
        XlsUtilsFormulaResults results;
        // The sheet is given as 10 rows by 8 columns, counted from 0. Row 10 and column 8 are
        // therefore the first ones outside, while column 7 is still kept. The STRING record behind
        // an outside text formula must be passed over with it.
        ASSERT_EQ(readResults(workbook(c.cells), &results, "Sheet1", 10, 8), XlsUtilsFormulaStatus::Ok) << c.name;
        EXPECT_EQ(cellsOf(results), c.expected) << c.name << ": " << SheetTable_Show(cellsOf(results));
    }
}

TEST(XlsFormulaRecordsTest, TheSheetIsFoundByNameElseTheFirst)
{
    // Sheets "Chart" (a chart sheet), "Data" and "Other" after the globals.
    const QByteArray data = bof(0x0010) + formula(0, 0, numberResult(1)) + eof();
    const QByteArray other = bof(0x0010) + formula(0, 0, numberResult(2)) + eof();
    const QByteArray chart = bof(0x0020) + eof();
    // The size of the globals is the position of the first sheet. The second and third positions
    // add the lengths of the sheets before them, so the order in the stream must match the order
    // of these sums.
    const int globals = bof(0x0005).size() + boundSheet(0, "Chart").size() + boundSheet(0, "Data").size()
                        + boundSheet(0, "Other").size() + eof().size();
    const QByteArray stream =
        bof(0x0005) + boundSheet(quint32(globals), "Chart") + boundSheet(quint32(globals + chart.size()), "Data")
        + boundSheet(quint32(globals + chart.size() + data.size()), "Other") + eof() + chart + data + other;
    // The data sheets hold different numbers, so a wrong choice shows. An unknown name falls back
    // to the first sheet, which is the chart here, so it gives success without cells just as
    // "Chart" does.
    const struct {
        const char *sheet;
        QList<Cell> expected;
    } cases[] = {{"Data", {{0, 0, "1"}}}, {"Other", {{0, 0, "2"}}}, {"Chart", {}}, {"missing", {}}};
    for (const auto &c : cases) {
        XlsUtilsFormulaResults results;
        ASSERT_EQ(readResults(stream, &results, c.sheet), XlsUtilsFormulaStatus::Ok) << c.sheet;
        EXPECT_EQ(cellsOf(results), c.expected) << c.sheet << ": " << SheetTable_Show(cellsOf(results));
    }
}

TEST(XlsFormulaRecordsTest, DamagedOrForeignStreamsAreRefused)
{
    const QByteArray number = formula(0, 0, numberResult(1));
    const QByteArray textFormula = formula(0, 0, specialResult(0));
    // This body has 18 bytes, 4 fewer than the fixed fields of a formula record. The result in it
    // is complete, so the refusal has to come from the length.
    const QByteArray shortFormula =
        record(0x0006, le16(0) + le16(0) + le16(15) + numberResult(1) + le16(0) + QByteArray(2, '\0'));
    // The stream ends with the sheet's 4-byte EOF. Cutting 4 bytes removes just that, cutting 6
    // also takes 2 bytes off the FORMULA body, and one byte put in place of the EOF leaves an
    // incomplete header.
    const QByteArray whole = workbook(number);
    // The sheet's position names the FORMULA record after the globals.
    const int globals = bof(0x0005).size() + boundSheet(0, "Sheet1").size() + eof().size();
    const QByteArray notAtBof = bof(0x0005) + boundSheet(quint32(globals), "Sheet1") + eof() + number + eof();
    const struct {
        const char *name;
        QByteArray stream;
        XlsUtilsFormulaStatus status;
    } cases[] = {
        {"nothing", QByteArray(), XlsUtilsFormulaStatus::NotBiff8},
        {"BIFF5 globals", bof(0x0005, 0x0500) + eof(), XlsUtilsFormulaStatus::NotBiff8},
        {"a sheet's BOF first", bof(0x0010) + eof(), XlsUtilsFormulaStatus::NotBiff8},
        {"encrypted", workbook(number, record(0x002F, QByteArray(6, '\0'))), XlsUtilsFormulaStatus::Encrypted},
        {"globals without end", bof(0x0005) + boundSheet(0, "Sheet1"), XlsUtilsFormulaStatus::Damaged},
        {"sheet without end", whole.left(whole.size() - 4), XlsUtilsFormulaStatus::Damaged},
        {"record past the end", whole.left(whole.size() - 6), XlsUtilsFormulaStatus::Damaged},
        {"record header cut", whole.left(whole.size() - 4) + "\x0A", XlsUtilsFormulaStatus::Damaged},
        {"sheet beyond the stream", bof(0x0005) + boundSheet(100000, "Sheet1") + eof(), XlsUtilsFormulaStatus::Damaged},
        {"sheet not at a BOF", notAtBof, XlsUtilsFormulaStatus::Damaged},
        {"sheet name past its record",
         bof(0x0005) + record(0x0085, le32(0) + QByteArray(2, '\0') + '\x09' + '\0' + "abc") + eof(),
         XlsUtilsFormulaStatus::Damaged},
        {"formula too short", workbook(shortFormula), XlsUtilsFormulaStatus::Damaged},
        {"unknown result kind", workbook(formula(0, 0, specialResult(4))), XlsUtilsFormulaStatus::Damaged},
        {"text without its STRING", workbook(textFormula + number), XlsUtilsFormulaStatus::Damaged},
        {"text at the sheet's end", workbook(textFormula), XlsUtilsFormulaStatus::Damaged},
        {"STRING shorter than its count", workbook(textFormula + record(0x0207, le16(5) + '\0' + "abc")),
         XlsUtilsFormulaStatus::Damaged},
        {"STRING without its fields", workbook(textFormula + record(0x0207, le16(5))), XlsUtilsFormulaStatus::Damaged},
        {"CONTINUE without its option byte",
         workbook(textFormula + record(0x0207, le16(5) + '\0' + "abc") + record(0x003C, QByteArray())),
         XlsUtilsFormulaStatus::Damaged},
    };
    for (const auto &c : cases) {
        XlsUtilsFormulaResults results;
        // The output is filled beforehand, so the checks below show that a refusal clears old
        // contents and a caller cannot mistake them for results of this stream.
        results.cells.resize(1);
        results.texts = "left over";
        EXPECT_EQ(readResults(c.stream, &results), c.status) << c.name;
        EXPECT_TRUE(results.cells.empty()) << c.name;
        EXPECT_TRUE(results.texts.empty()) << c.name;
    }
}

// FORMULA records with the longest text result a STRING record holds, continued over CONTINUE
// records of the largest size: read whole.
TEST(XlsFormulaRecordsTest, LongTextsOverManyContinueRecords)
{
    const int formulas = 20;
    // The count field has 16 bits, so this is the longest text it can announce.
    const int characters = 0xFFFF;
    QByteArray cells;
    for (int i = 0; i < formulas; ++i) {
        cells += formula(unsigned(i), 0, specialResult(0));
        // The STRING record's count and option byte, then CONTINUE records with their option byte.
        int id = 0x0207;
        QByteArray body = le16(characters) + '\x01';
        for (int left = characters; left > 0;) {
            // 8224 bytes is the largest record body in this format. The STRING record spends 3 of
            // them on count and option byte and holds 4110 two-byte characters; a CONTINUE record
            // spends 1 and holds 4111. One text of 65535 characters therefore needs a STRING and
            // 15 CONTINUE records, the last one partly filled.
            const int n = qMin(left, (8224 - body.size()) / 2);
            for (int k = 0; k < n; ++k)
                body += le16(0x4E2D);
            left -= n;
            cells += record(unsigned(id), body);
            // Only the first record of a text is a STRING with a count. From here on the id is
            // CONTINUE and the body starts with the option byte alone.
            id = 0x003C;
            body = QByteArray("\x01", 1);
        }
    }
    XlsUtilsFormulaResults results;
    ASSERT_EQ(readResults(workbook(cells), &results), XlsUtilsFormulaStatus::Ok);
    ASSERT_EQ(results.cells.size(), std::size_t(formulas));
    std::string expected;
    for (int k = 0; k < characters; ++k)
        expected += "\xE4\xB8\xAD";
    // The first and the last text are both compared, so an error that builds up over the 20 texts
    // would show in the last one. In UTF-8 each text is 196605 bytes long.
    EXPECT_EQ(results.text(results.cells.front()), expected);
    EXPECT_EQ(results.text(results.cells.back()), expected);
}

} // namespace
