// Spreadsheets as tables of texts: .xls workbooks (first sheet, numbers and dates with 15
// significant digits whatever the locale, shared strings over record boundaries) against xlrd,
// .csv files with and without a byte-order mark, in GBK and with quoted fields, the bounds on
// what is read, and damaged input of every kind refused with a reason.

#include "app/xlsutils.h"
#include "app/xlsutils_sheetstream.h"

#include "tests/support/sheettable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Table = SheetTable;

// Leaving the function destroys the QFile, which flushes and closes it, so the caller can read the
// file back at once. An ASSERT in a helper ends only the helper: if the file cannot be opened the
// test goes on and fails at its own checks.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Comma decimals for printf and for QLocale's default while it lives. Systems without a German
// locale get one compiled with localedef into a temporary folder.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale()
    {
        // With nullptr setlocale only reports the current name. The text it points to may be
        // overwritten by the next call, so it is copied before select() changes the locale.
        saved = std::setlocale(LC_NUMERIC, nullptr);
        // An installed locale is preferred. Only when no name is accepted is one compiled, and the
        // second select() can find it because compile() has set LOCPATH by then.
        if (!select() && compile())
            select();
        // Qt keeps its default locale apart from the C library's, so both have to be switched for
        // number formatting through either to meet a comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~CommaDecimalLocale()
    {
        // This runs before the members are destroyed, so the process has left the compiled locale
        // by the time its temporary folder is removed. Qt's default goes to the C locale, whatever
        // it was before.
        std::setlocale(LC_NUMERIC, saved.c_str());
        QLocale::setDefault(QLocale::c());
    }
    // Judges by the effect, not by a locale name: 0.5 printed with one decimal has to come out as
    // "0,5".
    static bool active()
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        return std::strcmp(text, "0,5") == 0;
    }

private:
    std::string saved;
    QTemporaryDir dir;

    static bool select()
    {
        // Systems spell the same locale differently. The first name setlocale accepts stays in
        // force, and a refused name leaves the locale as it was.
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_NUMERIC, name))
                return true;
        }
        return false;
    }
    // Returns false when localedef is not installed, the folder could not be made, or the
    // compilation takes over two minutes or exits with an error. LOCPATH is changed only after
    // success.
    bool compile()
    {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty() || !dir.isValid())
            return false;
        QProcess process;
        // The output path contains slashes, so localedef writes a folder there and not into the
        // system's locale archive. Its last part has to be one of the names select() tries.
        process.start(localedef, {"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return false;
        qputenv("LOCPATH", QFile::encodeName(dir.path()));
        return true;
    }
};

// The .xls fixtures are made once for all tests, with xlrd's reading of each as the oracle.
class XlsFixture : public ::testing::Test
{
protected:
    // Static because the suite shares one folder. It is a pointer so that the folder is made and
    // removed in the suite's set-up and tear-down, not at program start and exit.
    static QTemporaryDir *dir;
    static QJsonObject oracle;

    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        QProcess python;
        // The script gets the folder to write the workbooks into as its argument and prints xlrd's
        // reading as JSON: an object from file name to rows, a row being an array of cell texts. A
        // new fixture workbook has to appear in both places.
        python.start(VORNIDEX_PYTHON3, {QStringLiteral(VORNIDEX_TEST_DATA_DIR "/make_xls.py"), dir->path()});
        ASSERT_TRUE(python.waitForFinished(60000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        oracle = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }

    // A name the oracle lacks gives an empty table, and a cell that is not a JSON string gives an
    // empty text. Neither is reported here, so it shows only as a difference in the comparison.
    static Table oracleTable(const QString &name)
    {
        Table table;
        for (const QJsonValue &row : oracle.value(name).toArray()) {
            QStringList cells;
            for (const QJsonValue &cell : row.toArray())
                cells << cell.toString();
            table << cells;
        }
        return table;
    }

    // Written out by hand, so these values do not depend on xlrd. They cover the number forms:
    // 1e+20 and 1e-05 with an exponent, 2147483648 just past a signed 32-bit integer, and a large
    // number rounded to the 15 digits 1.23456789012346e+17.
    static const Table &expectedValues()
    {
        static const Table table = {
            {"Name", "Price", "Count", "Note"},
            {"abc", "0.5", "12", "a,b"},
            {QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87"), "0.1", "1234567", "say \"hi\""},
            {"", "1e+20", "-3", ""},
            {"last", "3", "65535", "x"},
            {"1e-05", "1.23456789012346e+17", "2147483648", "-0.25"},
        };
        return table;
    }
};

QTemporaryDir *XlsFixture::dir = nullptr;
QJsonObject XlsFixture::oracle;

TEST_F(XlsFixture, FirstSheetReadsAsXlrdReadsIt)
{
    QString error;
    const Table values = xlsutils_readauto(dir->filePath("values.xls"), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(values, expectedValues()) << SheetTable_Show(values);

    // Dates and times are numbers in the workbook, counted from either epoch.
    EXPECT_EQ(xlsutils_readauto(dir->filePath("dates.xls")),
              (Table{{"45322", "45322.5729166667", "0.572916666666667", "7.5"}}));
    // The 1904 epoch lies 1462 days after the 1900 one, so the same day is 45322 - 1462 = 43860
    // here. The time part is the same in both: 13:45 is 13.75 / 24 = 0.572916666666667 of a day.
    EXPECT_EQ(xlsutils_readauto(dir->filePath("dates1904.xls")),
              (Table{{"43860", "43860.5729166667", "0.572916666666667", "7.5"}}));

    // The same workbooks go through the reader with an explicit charset and are compared with
    // xlrd, which also checks the values written by hand above.
    for (const char *name : {"values.xls", "dates.xls", "dates1904.xls"}) {
        const Table table = xlsutils_readxls(dir->filePath(name), "UTF-8");
        EXPECT_EQ(table, oracleTable(name)) << name << ": " << SheetTable_Show(table);
    }
}

TEST_F(XlsFixture, NumbersIgnoreACommaDecimalLocale)
{
    // Has to be constructed before the reads and lives to the end of the test, so both reads below
    // run with comma decimals.
    CommaDecimalLocale german;
    // Without this check a machine that has no German locale would pass the test without having
    // tried a comma at all.
    ASSERT_TRUE(CommaDecimalLocale::active()) << "no German locale could be made active";
    const Table table = xlsutils_readauto(dir->filePath("values.xls"));
    EXPECT_EQ(table, expectedValues()) << SheetTable_Show(table);
    // value() gives an empty default for an index out of range, so a failed read shows as a wrong
    // text here instead of an access beyond the table.
    EXPECT_EQ(xlsutils_readauto(dir->filePath("dates.xls")).value(0).value(1), "45322.5729166667");
}

TEST_F(XlsFixture, SharedStringsContinuedOverRecordBoundariesReadAsXlrdReadsThem)
{
    const Table table = xlsutils_readxls(dir->filePath("long.xls"), "UTF-8");
    const Table expected = oracleTable("long.xls");
    // Both sizes are fixed before the loop indexes the two tables side by side. The loop uses
    // ASSERT so that one shift in the strings stops at its first row and does not print hundreds
    // of differences.
    ASSERT_EQ(table.size(), 1500);
    ASSERT_EQ(expected.size(), 1500);
    for (int r = 0; r < table.size(); ++r)
        ASSERT_EQ(table[r], expected[r]) << "row " << r;
    // One row is also spelled out, independent of xlrd: row 36 holds two non-ASCII characters and
    // ends in 36 times "x".
    EXPECT_EQ(table[36][1], QString::fromUtf8("row 0036 \xC3\xA9\xE4\xB8\xAD ") + QString(36, 'x'));
}

TEST_F(XlsFixture, TextsInAnotherCharsetLoseWhatItCannotHold)
{
    const Table table = xlsutils_readxls(dir->filePath("long.xls"), "ISO-8859-1");
    ASSERT_EQ(table.size(), 1500);
    // ISO-8859-1 has the accented letter, which stays, but not the Chinese character, which
    // becomes a question mark. The rest of the text is untouched.
    EXPECT_EQ(table[1][1], QString::fromUtf8("row 0001 \xC3\xA9? x"));
}

// xlwt stores an empty text as every formula's result.
TEST_F(XlsFixture, AFormulaStoredWithoutResultReadsEmptyAndTheLastRowIndexIsRead)
{
    EXPECT_EQ(xlsutils_readauto(dir->filePath("formula.xls")), (Table{{"2", "", "after"}}));

    const Table tall = xlsutils_readauto(dir->filePath("tall.xls"));
    // 65536 rows means the last index is 65535, the highest an .xls sheet can have. Rows without
    // cells in between are not dropped or shortened: row 30000 still has two empty texts, as wide
    // as the others.
    ASSERT_EQ(tall.size(), 65536);
    EXPECT_EQ(tall.first(), (QStringList{"first", ""}));
    EXPECT_EQ(tall.last(), (QStringList{"", "last"}));
    EXPECT_EQ(tall[30000], (QStringList{"", ""}));
}

TEST_F(XlsFixture, ReadControlShowsProgressAndCancels)
{
    XlsUtilsReadControl done;
    QString error;
    EXPECT_EQ(xlsutils_readauto(dir->filePath("tall.xls"), &error, &done).size(), 65536);
    EXPECT_EQ(done.permille.load(), 1000);
    EXPECT_TRUE(error.isEmpty());

    XlsUtilsReadControl cancelled;
    // Set before the read starts, so the outcome does not depend on how fast the workbook is read.
    cancelled.cancel = true;
    EXPECT_TRUE(xlsutils_readauto(dir->filePath("tall.xls"), &error, &cancelled).isEmpty());
    // A cancelled read gives an empty table and no message, while a refused one gives an empty
    // table with a message. Callers can tell the two apart by the error text.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST_F(XlsFixture, DamagedOrHostileWorkbooksAreRefusedWithAReason)
{
    const QByteArray values = SheetTable_ReadFile(dir->filePath("values.xls"));
    const QByteArray tall = SheetTable_ReadFile(dir->filePath("tall.xls"));
    ASSERT_FALSE(values.isEmpty());
    ASSERT_FALSE(tall.isEmpty());

    QByteArray scrambled = values;
    // Starting at byte 600 leaves the 512-byte file header whole, so the damage is met deeper in
    // the reader. XOR with a value other than zero changes each byte it touches.
    for (int i = 600; i < scrambled.size(); i += 3)
        scrambled[i] = char(scrambled[i] ^ 0xA5);
    QByteArray random(8192, '\0');
    // The fixed seed makes the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(20);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    // The sheet's dimensions record (0x0200, 14 bytes) claiming more rows or columns than a sheet has.
    const int dimensions = tall.indexOf(QByteArray("\x00\x02\x0E\x00", 4));
    // Were the record not found, indexOf would give -1 and the writes below would damage some
    // other place, testing something else. The pattern itself contains zero bytes, which is why
    // its length is given.
    ASSERT_GT(dimensions, 0);
    // Patches a copy of the workbook, low byte first. Counted from the record's start, 4 bytes of
    // type and length and 4 of first row come before the last row at 8 to 11; the first column at
    // 12 is left alone and the last column is at 14 and 15. For example 300 columns, 0x012C, are
    // written as 2C 01.
    auto withDimensions = [&](quint32 lastRow, quint16 lastColumn) {
        QByteArray bytes = tall;
        for (int i = 0; i < 4; ++i)
            bytes[dimensions + 8 + i] = char(lastRow >> (8 * i));
        bytes[dimensions + 14] = char(lastColumn);
        bytes[dimensions + 15] = char(lastColumn >> 8);
        return bytes;
    };

    // Three groups: files cut short or empty, files whose contents are noise or not a workbook,
    // and whole workbooks whose sheet claims an impossible size. In the last group rows and
    // columns are raised separately, once far beyond the limit and once to a smaller excess, such
    // as 300 columns where 256 are allowed.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty.xls", QByteArray()},
        {"header-only.xls", values.left(512)},
        {"truncated-third.xls", values.left(values.size() / 3)},
        {"truncated-last-sector.xls", values.left(values.size() - 512)},
        {"garbage.xls", QByteArray(4096, '\x5A')},
        {"random.xls", random},
        {"random-after-header.xls", values.left(512) + random},
        {"scrambled.xls", scrambled},
        {"text.xls", "Name,Price\nabc,0.5\n"},
        {"rows-beyond.xls", withDimensions(0x7FFFFFFF, 2)},
        {"rows-million.xls", withDimensions(0x100000, 2)},
        {"columns-beyond.xls", withDimensions(65536, 0xFFFF)},
        {"columns-300.xls", withDimensions(65536, 300)},
    };
    for (const auto &c : cases) {
        writeFile(dir->filePath(c.name), c.bytes);
        QString error;
        const Table table = xlsutils_readauto(dir->filePath(c.name), &error);
        EXPECT_TRUE(table.isEmpty()) << c.name << ": " << SheetTable_Show(table);
        // The message has to name the full path, so a user with several spreadsheets can see which
        // one was refused.
        EXPECT_TRUE(error.contains(dir->filePath(c.name))) << c.name << ": " << error.toStdString();
    }

    // Not a file at all.
    ASSERT_TRUE(QDir(dir->path()).mkpath("folder.xls"));
    for (const char *name : {"missing.xls", "folder.xls"}) {
        QString error;
        EXPECT_TRUE(xlsutils_readauto(dir->filePath(name), &error).isEmpty()) << name;
        EXPECT_TRUE(error.contains(dir->filePath(name))) << name << ": " << error.toStdString();
    }
}

// FreeXL itself fails on some damaged workbooks (reads and writes out of bounds, or crashes):
// this one-byte change of the shared-string fixture makes it crash. The workbook is refused
// and the program goes on.
TEST_F(XlsFixture, AWorkbookThatCrashesTheReaderIsRefused)
{
    QByteArray bytes = SheetTable_ReadFile(dir->filePath("long.xls"));
    // Keeps the write below inside the array. The offset fits long.xls as the script makes it now,
    // so a change to that workbook needs the byte to be found anew.
    ASSERT_GT(bytes.size(), 73928);
    bytes[73928] = char(0xBD);
    writeFile(dir->filePath("crashes.xls"), bytes);
    QString error;
    const Table table = xlsutils_readauto(dir->filePath("crashes.xls"), &error);
    EXPECT_TRUE(table.isEmpty()) << SheetTable_Show(table);
    EXPECT_TRUE(error.contains(dir->filePath("crashes.xls"))) << error.toStdString();
    // The reader is whole afterwards.
    EXPECT_EQ(xlsutils_readauto(dir->filePath("long.xls")).size(), 1500);
}

// The program reads workbooks on a thread of its own while its other threads go on. A reader
// that only forked would find, now and then, a lock held for ever that another thread had at
// the fork (a memory allocator's, under AddressSanitizer almost every few reads): its child
// hung until the deadline and the workbook was refused.
TEST_F(XlsFixture, WorkbooksReadWhileOtherThreadsAllocate)
{
    // Only a signal to stop, with no data handed over through it, so relaxed loads are enough. The
    // threads hold a reference to it and have to be joined before it goes out of scope.
    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int t = 0; t < 3; ++t) {
        // The thread number is captured by value because the loop variable changes while the
        // threads start; the flag is captured by reference so that they see it change.
        busy.emplace_back([&stop, t] {
            std::vector<std::unique_ptr<char[]>> blocks(512);
            for (unsigned i = 0; !stop.load(std::memory_order_relaxed); ++i) {
                // Sizes run from 16 to 1024 bytes in steps of 16. Thread 0 in its first pass gives
                // block 1 a size of 16 + 7 * 16 = 128 bytes, and the next pass one step more, 144.
                // Changing sizes keep the allocator working, so its locks are often held while a
                // workbook is being read.
                for (std::size_t b = 0; b < blocks.size(); ++b)
                    blocks[b].reset(new char[16 + ((i + b * 7 + unsigned(t)) % 64) * 16]);
            }
        });
    }
    // Failures are counted and checked only after the join. An ASSERT inside the loop would return
    // while the threads still run, and destroying a joinable std::thread ends the program.
    int failed = 0;
    for (int i = 0; i < 20; ++i) {
        QString error;
        if (xlsutils_readauto(dir->filePath("values.xls"), &error).isEmpty())
            ++failed;
    }
    stop = true;
    for (std::thread &thread : busy)
        thread.join();
    EXPECT_EQ(failed, 0);
}

// The stream from the FreeXL child, decoded without a child: FreeXL's cell types (NULL 101,
// INT 102, DOUBLE 103, TEXT 104, SST_TEXT 105, DATE 106) and a formula's boolean result (0xFD),
// values in this machine's byte order.
class XlsStreamTest : public ::testing::Test
{
protected:
    // Copies the value's memory as it stands, so it suits only plain numbers and gives this
    // machine's byte order, the one the decoder expects.
    template <typename T>
    static QByteArray bytesOf(T value)
    {
        return QByteArray(reinterpret_cast<const char *>(&value), int(sizeof value));
    }
    // Eight bytes: a zero status for a sheet that follows, the row count in four, the column count
    // in two, and one more zero byte. The cells come directly after it.
    static QByteArray header(quint32 rows, quint16 columns)
    {
        return QByteArray(1, '\0') + bytesOf(rows) + bytesOf(columns) + QByteArray(1, '\0');
    }
    // The length counts bytes, not characters, and no terminator follows. A Chinese character in
    // UTF-8 therefore counts as three.
    static QByteArray text(char type, const QByteArray &bytes)
    {
        return QByteArray(1, type) + bytesOf(quint32(bytes.size())) + bytes;
    }
    // Eight cells, row after row, enough for two rows of four. The first two take 5 and 9 bytes,
    // which is where the 14 in the broken streams comes from. The last four bytes are the two
    // booleans, each a type byte and a value; another order here would shift those cuts.
    static QByteArray validCells()
    {
        return QByteArray(1, char(102)) + bytesOf(qint32(-3)) + QByteArray(1, char(103)) + bytesOf(0.5)
               + text(104, "a,b") + QByteArray(1, char(101)) + text(106, "2024-01-31")
               + text(105, "\xE4\xB8\xAD\xE6\x96\x87") + '\xFD' + '\x01' + '\xFD' + '\x00';
    }
};

TEST_F(XlsStreamTest, AWholeStreamGivesItsTable)
{
    Table table;
    // The byte 0xFF after the last cell marks a complete stream. It is added here, not in
    // validCells(), so that other tests can leave it out or replace it.
    ASSERT_EQ(xlsutils_decodeSheetBytes(header(2, 4) + validCells() + '\xFF', "UTF-8", &table),
              XlsUtilsSheetStatus::Ok);
    // The date arrives as the text 2024-01-31 but has to come out as the day number 45322, as a
    // date in a workbook does.
    EXPECT_EQ(table, (Table{{"-3", "0.5", "a,b", ""},
                            {"45322", QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87"), "TRUE", "FALSE"}}))
        << SheetTable_Show(table);
    // A sheet without columns keeps its rows.
    ASSERT_EQ(xlsutils_decodeSheetBytes(header(3, 0) + '\xFF', "UTF-8", &table), XlsUtilsSheetStatus::Ok);
    EXPECT_EQ(table, (Table{{}, {}, {}}));
}

// No printer field is longer than 4,096 characters: longer texts are cut to that, never within a
// surrogate pair, and shorter ones are kept whole.
TEST_F(XlsStreamTest, LongTextsAreCutToTheLongestField)
{
    const QByteArray smiley("\xF0\x9F\x98\x80");
    // The smiley is two UTF-16 units. In the third cell they would be the 4096th and 4097th, so
    // the cut moves back to 4095 and drops the pair whole. The cell after a cut one has to start
    // at the right byte, which the second and third cells show.
    const QByteArray cells = text(104, QByteArray(5000, 'a')) + text(105, QByteArray(4096, 'b'))
                             + text(104, QByteArray(4095, 'c') + smiley + "d");
    Table table;
    ASSERT_EQ(xlsutils_decodeSheetBytes(header(1, 3) + cells + '\xFF', "UTF-8", &table), XlsUtilsSheetStatus::Ok);
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table[0][0], QString(4096, 'a'));
    EXPECT_EQ(table[0][1], QString(4096, 'b'));
    EXPECT_EQ(table[0][2], QString(4095, 'c'));
}

TEST_F(XlsStreamTest, BrokenStreamsAreRefusedWithAnEmptyTable)
{
    const QByteArray cells = validCells();
    // Where a case cuts or pads, it aims at one check. Dropping 3 bytes leaves the first boolean
    // without its value. Five columns ask for ten cells where eight exist, so 0xFF stands where a
    // cell type is due. The text of 1048577 bytes (0x68 is type 104) is followed by one byte more
    // than that, so it is its length that has it refused, not the end of the stream.
    const struct {
        const char *name;
        QByteArray stream;
        XlsUtilsSheetStatus status;
    } cases[] = {
        {"nothing", QByteArray(), XlsUtilsSheetStatus::Unreadable},
        {"password", QByteArray(1, '\2'), XlsUtilsSheetStatus::Password},
        {"no sheet", QByteArray(1, '\3'), XlsUtilsSheetStatus::NoSheet},
        {"unknown status", QByteArray(1, '\x09'), XlsUtilsSheetStatus::Unreadable},
        {"size cut short", header(2, 3).left(5), XlsUtilsSheetStatus::Unreadable},
        {"rows over the cap", header(65537, 1) + '\xFF', XlsUtilsSheetStatus::TooLarge},
        {"columns over the cap", header(1, 257) + '\xFF', XlsUtilsSheetStatus::TooLarge},
        {"cells cut short", header(2, 4) + cells.left(cells.size() - 3), XlsUtilsSheetStatus::Unreadable},
        {"a cell missing", header(2, 5) + cells + '\xFF', XlsUtilsSheetStatus::Unreadable},
        {"no end", header(2, 4) + cells, XlsUtilsSheetStatus::Unreadable},
        {"wrong end", header(2, 4) + cells + '\x00', XlsUtilsSheetStatus::Unreadable},
        {"cells FreeXL refused", header(2, 4) + cells.left(14) + '\xFE', XlsUtilsSheetStatus::Unreadable},
        {"unknown cell type", header(1, 1) + '\x00' + '\xFF', XlsUtilsSheetStatus::Unreadable},
        {"boolean cut short", header(1, 1) + '\xFD', XlsUtilsSheetStatus::Unreadable},
        {"text over its bound", header(1, 1) + '\x68' + bytesOf(quint32(1 << 20) + 1) + QByteArray((1 << 20) + 2, 'x'),
         XlsUtilsSheetStatus::Unreadable},
        {"text longer than the stream", header(1, 1) + '\x68' + bytesOf(quint32(100)) + "abc",
         XlsUtilsSheetStatus::Unreadable},
    };
    for (const auto &c : cases) {
        // Starts with a cell in it, so the test also shows that the decoder clears the table when
        // it refuses a stream and does not leave old rows behind.
        Table table{{"left over"}};
        EXPECT_EQ(xlsutils_decodeSheetBytes(c.stream, "UTF-8", &table), c.status) << c.name;
        EXPECT_TRUE(table.isEmpty()) << c.name << ": " << SheetTable_Show(table);
    }
}

class CsvTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so each has a folder of its own and
    // file names cannot clash between tests.
    QTemporaryDir dir;

    // Goes through the reader that chooses by file name, so the name given decides how the bytes
    // are read. Writing truncates the file, so a loop may use one name again and again.
    Table read(const QString &name, const QByteArray &bytes, QString *error = nullptr)
    {
        writeFile(dir.filePath(name), bytes);
        return xlsutils_readauto(dir.filePath(name), error);
    }
};

TEST_F(CsvTest, RowsFieldsQuotesAndLineEnds)
{
    // The rules these cases fix: a line with nothing on it gives no row, but a single space, a
    // lone comma or an empty quoted field does. A quote opens a quoted field only at the field's
    // start; later it is an ordinary character. Text after a closing quote is joined on. CR, LF
    // and CRLF each end a line, and inside quotes become one "\n": in "p\r\n\rq" CRLF is one break
    // and the CR after it another, giving "p\n\nq".
    const struct {
        const char *bytes;
        Table expected;
    } cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\n\n\r\n\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,,b\n", {{"a", "", "b"}}},
        {"a,b,\n", {{"a", "b", ""}}},
        {",\n", {{"", ""}}},
        {" \n", {{" "}}},
        {"\"x,y\",\"say \"\"hi\"\"\",\"two\nlines\"\n", {{"x,y", "say \"hi\"", "two\nlines"}}},
        {"\"a\r\nb\",c\r\n", {{"a\nb", "c"}}},
        {"\"\n\n\",x\n", {{"\n\n", "x"}}},
        {"\"\",\"\"\n", {{"", ""}}},
        {"\"\"\"\"\n", {{"\""}}},
        {"ab\"c,d\n", {{"ab\"c", "d"}}},
        {"\"ab\"c,d\n", {{"abc", "d"}}},
        {"a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        {"a\r\rb\r\n\r\nc", {{"a"}, {"b"}, {"c"}}},
        {"\"x\ry\",\"p\r\n\rq\"\r", {{"x\ny", "p\n\nq"}}},
        {"a,\rb,\n", {{"a", ""}, {"b", ""}}},
        {"a\tb, c \r", {{"a\tb", " c "}}},
        {"", {}},
        {"\n\r\n", {}},
    };
    for (const auto &c : cases) {
        const Table table = read("t.csv", QByteArray(c.bytes));
        EXPECT_EQ(table, c.expected) << c.bytes << " -> " << SheetTable_Show(table);
    }
}

// Small files as other programs write them: line ends of every kind, the byte-order marks, and
// the files that are refused with the line to look at.
TEST_F(CsvTest, FixturesOfEveryLineEndEncodingAndFault)
{
    const QString chinese = QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87");
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The three files with byte-order marks have to give this same table. It holds a comma inside
    // a quoted field and a character outside the 16-bit range, which takes a surrogate pair in
    // UTF-16.
    const Table encoded{{"Name", "Qty"}, {chinese + ", 1", smiley}};
    const struct {
        const char *file;
        Table expected;
        const char *refusal; // what the message says besides the path, or nullptr
    } cases[] = {
        {"line-ends-cr.csv", {{"Name", "Qty"}, {"two\nlines", "1"}, {"last", "2"}}, nullptr},
        {"line-ends-mixed.csv", {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h\ni"}}, nullptr},
        {"utf8-bom.csv", encoded, nullptr},
        {"utf16le-bom.csv", encoded, nullptr},
        {"utf16be-bom.csv", encoded, nullptr},
        {"zero-byte-line3.csv", {}, "zero byte on line 3"},
        {"zero-byte-utf16-line2.csv", {}, "zero byte on line 2"},
        {"zero-byte-quoted-line4.csv", {}, "zero byte on line 4"},
        {"open-quote-line2.csv", {}, "quote opened on line 2"},
        {"open-quote-after-closed-line3.csv", {}, "quote opened on line 3"},
    };
    for (const auto &c : cases) {
        const QString path = QStringLiteral(VORNIDEX_TEST_DATA_DIR "/csv/") + c.file;
        QString error;
        const Table table = xlsutils_readauto(path, &error);
        EXPECT_EQ(table, c.expected) << c.file << " -> " << SheetTable_Show(table);
        // A refusal has to name both the path and the line. A file that is read has to leave the
        // message empty, not merely give the right table.
        if (c.refusal) {
            EXPECT_TRUE(error.contains(path) && error.contains(c.refusal)) << c.file << ": " << error.toStdString();
        } else {
            EXPECT_TRUE(error.isEmpty()) << c.file << ": " << error.toStdString();
        }
    }
}

TEST_F(CsvTest, RefusalsNameTheLine)
{
    const struct {
        QByteArray bytes;
        const char *refusal;
    } cases[] = {
        {QByteArray("a,b\n\0c,d\n", 9), "zero byte on line 2"},
        {QByteArray("\0", 1), "zero byte on line 1"},
        {QByteArray("a\r\n\"b\r\n\r\nc\0\"\n", 13), "zero byte on line 4"},
        {QByteArray("x\"\0\n", 4), "zero byte on line 1"},
        {"\"", "quote opened on line 1"},
        {"a\r\rb,\"\"\"\r", "quote opened on line 3"},
        {"a,\"open\nb,c\n", "quote opened on line 1"},
        // A long unclosed quote is refused too, not read as one cell.
        {"h\n\"" + QByteArray(4 * 1024 * 1024, 'x') + "\n", "quote opened on line 2"},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_TRUE(read("r.csv", c.bytes, &error).isEmpty()) << c.refusal;
        EXPECT_TRUE(error.contains(dir.filePath("r.csv")) && error.contains(c.refusal))
            << c.refusal << ": " << error.toStdString();
    }
}

TEST_F(CsvTest, EncodingFollowsTheByteOrderMark)
{
    const QString chinese = QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87");
    // UTF-8 with a byte-order mark.
    EXPECT_EQ(read("bom.csv", "\xEF\xBB\xBFName,\"\xE4\xB8\xAD\xE6\x96\x87,1\"\n"), (Table{{"Name", chinese + ",1"}}));
    // GBK without one.
    EXPECT_EQ(read("gbk.csv", "Name,\"\xD6\xD0\xCE\xC4\"\"\"\n"), (Table{{"Name", chinese + "\""}}));
    // UTF-8 without a mark is still read as GBK.
    const QByteArray utf8("\xE4\xB8\xAD\xE6\x96\x87");
    const Table misread = read("utf8.csv", utf8 + "\n");
    ASSERT_EQ(misread.size(), 1);
    // The misread text is whatever Qt's own GBK codec makes of the six bytes, so it need not be
    // written out here. The check after it makes sure that this differs from the real text,
    // without which the case would show nothing.
    EXPECT_EQ(misread[0][0], QTextCodec::codecForName("GBK")->toUnicode(utf8));
    EXPECT_NE(misread[0][0], chinese);
}

TEST_F(CsvTest, LongCellsAreCutToTheLongestField)
{
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Needed for the smiley cases: without the mark the bytes would be decoded as GBK and there
    // would be no surrogate pair to cut.
    const QByteArray bom("\xEF\xBB\xBF");
    // The limit counts characters of the finished cell, not bytes of the file. In the quoted case
    // 3000 "a", one quote from the doubled pair and one "\n" from CRLF make 3002, which leaves
    // room for 1094 "b". After 4095 letters a pair no longer fits and is dropped; after 4094 it
    // fills the cell exactly. The field after a cut one is still read, and cutting is not reported
    // as an error.
    const struct {
        const char *name;
        QByteArray bytes;
        Table expected;
    } cases[] = {
        {"plain", QByteArray(5000, 'a') + ",b\n", {{QString(4096, 'a'), "b"}}},
        {"exactly the length", QByteArray(4096, 'a') + "\n", {{QString(4096, 'a')}}},
        {"quoted with doubled quotes and a line break",
         "\"" + QByteArray(3000, 'a') + "\"\"\r\n" + QByteArray(3000, 'b') + "\",c\n",
         {{QString(3000, 'a') + "\"\n" + QString(1094, 'b'), "c"}}},
        {"a pair across the cut", bom + QByteArray(4095, 'a') + "\xF0\x9F\x98\x80x\n", {{QString(4095, 'a')}}},
        {"a pair before the cut", bom + QByteArray(4094, 'a') + "\xF0\x9F\x98\x80x\n", {{QString(4094, 'a') + smiley}}},
        // A single field of many megabytes keeps its beginning.
        {"one large field", "\"" + QByteArray(8 * 1024 * 1024, 'z') + "\"", {{QString(4096, 'z')}}},
    };
    for (const auto &c : cases) {
        QString error;
        const Table table = read("long.csv", c.bytes, &error);
        EXPECT_EQ(table, c.expected) << c.name;
        EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
    }
}

// A read on another thread tells how far it got, and stops without a message when asked to.
TEST_F(CsvTest, ReadControlShowsProgressAndCancels)
{
    QByteArray rows;
    for (int i = 0; i < 1000; ++i)
        rows += "a,b\n";
    writeFile(dir.filePath("rows.csv"), rows);
    XlsUtilsReadControl done;
    QString error;
    EXPECT_EQ(xlsutils_readauto(dir.filePath("rows.csv"), &error, &done).size(), 1000);
    EXPECT_EQ(done.permille.load(), 1000);
    EXPECT_TRUE(error.isEmpty());

    XlsUtilsReadControl cancelled;
    // Set before the call, so the read is cancelled from the start and the test needs no second
    // thread or timing.
    cancelled.cancel = true;
    EXPECT_TRUE(xlsutils_readauto(dir.filePath("rows.csv"), &error, &cancelled).isEmpty());
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // A cancelled read must not look finished to whoever watches the progress.
    EXPECT_LT(cancelled.permille.load(), 1000);
}

TEST_F(CsvTest, SuffixDecidesTheReader)
{
    // The bytes are the same valid rows in each case, so only the name can make the difference.
    // Case does not matter, and a name that merely ends in "csv" without a dot counts too.
    const struct {
        const char *name;
        bool read;
    } cases[] = {{"a.csv", true}, {"a.CSV", true},   {"a.Csv", true},
                 {"acsv", true},  {"a.xlsx", false}, {"a.txt", false}};
    for (const auto &c : cases) {
        QString error;
        const Table table = read(c.name, "x,y\n", &error);
        EXPECT_EQ(!table.isEmpty(), c.read) << c.name;
        EXPECT_EQ(error.isEmpty(), c.read) << c.name;
    }
}

TEST_F(CsvTest, SpreadsheetsBeyondTheBoundsAreRefusedWhole)
{
    QByteArray wide;
    // A comma after each "c" makes one field more than there are commas, the last one empty, so
    // this line is one column over the bound.
    for (int i = 0; i < kXlsUtilsMaxColumns; ++i)
        wide += "c,";
    QString error;
    EXPECT_TRUE(read("wide.csv", wide + "\n", &error).isEmpty()); // 256 commas: 257 fields
    EXPECT_FALSE(error.isEmpty());
    // Cleared before each read, so that a message left from the one before cannot satisfy a check
    // or spoil it.
    error.clear();
    // Dropping the last "c," leaves 255 commas and so 256 fields, exactly the bound, which is
    // accepted.
    EXPECT_EQ(read("fits.csv", wide.left(wide.size() - 2) + "\n", &error).size(), 1);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The bound holds on a last line without a line end, and on commas inside a long line.
    error.clear();
    EXPECT_TRUE(read("wide-last.csv", "a\n" + wide, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_TRUE(read("commas.csv", QByteArray(4 * 1024 * 1024, ','), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());

    QByteArray tall;
    tall.reserve((kXlsUtilsMaxRows + 1) * 2);
    // The loop runs one past the bound, giving one row too many at two bytes a row. Removing the
    // final line end below still leaves that many rows, and taking bound * 2 bytes leaves exactly
    // the number allowed.
    for (int i = 0; i <= kXlsUtilsMaxRows; ++i)
        tall += "1\n";
    error.clear();
    EXPECT_TRUE(read("tall.csv", tall, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_TRUE(read("tall-no-end.csv", tall.left(tall.size() - 1), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_EQ(read("full.csv", tall.left(kXlsUtilsMaxRows * 2), &error).size(), kXlsUtilsMaxRows);
    EXPECT_TRUE(error.isEmpty());

    // A file over the size bound is refused before it is read.
    QFile big(dir.filePath("big.csv"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Sets the length without writing any contents, so the test need not produce that many bytes
    // itself.
    ASSERT_TRUE(big.resize(kXlsUtilsMaxFileBytes + 1));
    big.close();
    error.clear();
    EXPECT_TRUE(xlsutils_readauto(dir.filePath("big.csv"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    // The function that returns raw bytes keeps the same size bound and answers with an empty
    // array.
    EXPECT_TRUE(xlsutils_readbytes(dir.filePath("big.csv")).isEmpty());
}

TEST_F(CsvTest, WhatIsNotARegularFileIsRefusedWithoutReading)
{
    // A device without end behind a spreadsheet name must not be read.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.csv")));
    // The name is that of a link, so it is the target that has to be examined. The device reports
    // a size of zero, so the bound on the file size alone would not stop the read.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.xls")));
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder.csv"));
    for (const char *name : {"zero.csv", "zero.xls", "folder.csv", "missing.csv"}) {
        QString error;
        EXPECT_TRUE(xlsutils_readauto(dir.filePath(name), &error).isEmpty()) << name;
        EXPECT_TRUE(error.contains(dir.filePath(name))) << name << ": " << error.toStdString();
    }
    // The text reader is called directly here, without the choice by suffix before it, and has to
    // refuse the device as well.
    EXPECT_TRUE(xlsutils_readtext(dir.filePath("zero.csv")).isEmpty());
}

TEST(XlsUtilsTextTest, DecodingHelpers)
{
    EXPECT_EQ(xlsutils_mbstostr("abc\xC3\xA9", "UTF-8"), QString::fromUtf8("abc\xC3\xA9"));
    EXPECT_EQ(xlsutils_mbstostr("\xD6\xD0", "GBK"), QString::fromUtf8("\xE4\xB8\xAD"));
    // An unknown codec name does not lose the text: plain ASCII still comes through.
    EXPECT_EQ(xlsutils_mbstostr("abc", "no-such-codec"), QString("abc"));
    // A null pointer is accepted and gives an empty text, so callers may pass on a missing C
    // string unchecked.
    EXPECT_EQ(xlsutils_mbstostr(nullptr, "UTF-8"), QString());
    EXPECT_TRUE(xlsutils_readbytes("/no/such/file").isEmpty());
}

} // namespace
