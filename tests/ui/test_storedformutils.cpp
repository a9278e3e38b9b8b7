// The texts the form dialogs read from and send to the printer.

#include "ui/storedformutils.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(StoredFormUtilsTest, FormListDropsTheCountLineAndALastEmptyLine)
{
    const struct {
        const char *reply;
        QStringList names;
    } cases[] = {
        {"2\r\nF1\r\nLABEL\r\n", {"F1", "LABEL"}},
        {"2\r\nF1\r\nLABEL", {"F1", "LABEL"}},
        {"0", {}},
        {"0\r\n", {}},
        {"", {}},
        // Only one empty last line goes; one in the middle stays.
        {"3\r\nA\r\n\r\nB\r\n\r\n", {"A", "", "B", ""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StoredFormUtils_ParseFormList(QString::fromLatin1(c.reply)), c.names) << c.reply;
}

TEST(StoredFormUtilsTest, MemoryLineShowsTheFirstAndFourthField)
{
    const struct {
        const char *reply;
        bool shown;
        const char *text;
    } cases[] = {
        {"120,524288,2,524168\r", true, "Form used 120 bytes, free 524168 bytes."},
        {"1,2,3,4,5", true, "Form used 1 bytes, free 4 bytes."},
        {"0,0,0,x", true, "Form used 0 bytes, free 0 bytes."},
        // Beyond 32 bits the figure stays whole.
        {"5000000000,1,1,6000000000", true, "Form used 5000000000 bytes, free 6000000000 bytes."},
        {"1,2,3", false, "kept"},
        {"", false, "kept"},
    };
    for (const auto &c : cases) {
        QString text = QStringLiteral("kept");
        EXPECT_EQ(StoredFormUtils_MemoryInfoText(QString::fromLatin1(c.reply), &text), c.shown) << c.reply;
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.reply;
    }
}

TEST(StoredFormUtilsTest, PromptLinesOfVariablesAndCounters)
{
    const struct {
        const char *line;
        bool taken;
        const char *prompt;
        const char *value;
    } cases[] = {
        {"V00,8,N,\"Name\",\"abc\"", true, "Name", "abc"},
        {"V01,8,N, \"Price\" , 12 ", true, "Price", "12"},
        {"V00,8,N,\"Name\"", false, "", ""}, // four fields: no value
        {"C0,4,R,+1,\"Count\",\"0001\"", true, "Count", "0001"},
        {"C0,4,R,+1,\"Count\"", false, "", ""},      // five fields
        {"v00,8,N,\"Name\",\"abc\"", false, "", ""}, // lower case is no declaration
        {"X", false, "", ""},
        {"V00,8,N,\"\",\"\"", true, "", ""},
    };
    for (const auto &c : cases) {
        QString prompt, value;
        EXPECT_EQ(StoredFormUtils_ParsePromptLine(QString::fromLatin1(c.line), &prompt, &value), c.taken) << c.line;
        EXPECT_EQ(prompt, QString::fromLatin1(c.prompt)) << c.line;
        EXPECT_EQ(value, QString::fromLatin1(c.value)) << c.line;
    }
}

TEST(StoredFormUtilsTest, PrintJobFillsThePromptsAndPrintsSetsAndCopies)
{
    EXPECT_EQ(StoredFormUtils_PrintJobText("F1", {{"abc", ""}}, 2, 3),
              "\r\nUN\r\nFR\"F1\"\r\n\r\n?\r\nabc\r\n \r\nP2,3\r\n");
    // A form without prompts has no value block.
    EXPECT_EQ(StoredFormUtils_PrintJobText("F1", {{}}, 1, 1), "\r\nUN\r\nFR\"F1\"\r\nP1,1\r\n");
    // One complete block per spreadsheet row.
    EXPECT_EQ(StoredFormUtils_PrintJobText("F", {{"1"}, {"2"}}, 0, 0),
              "\r\nUN\r\nFR\"F\"\r\n\r\n?\r\n1\r\nP0,0\r\n\r\nUN\r\nFR\"F\"\r\n\r\n?\r\n2\r\nP0,0\r\n");
    // A line break inside a value would make the rest of it a printer command.
    EXPECT_EQ(StoredFormUtils_PrintJobText("F", {{"a\r\nP999", "\n"}}, 1, 1),
              "\r\nUN\r\nFR\"F\"\r\n\r\n?\r\na  P999\r\n \r\nP1,1\r\n");
}

TEST(StoredFormUtilsTest, PrintTimeoutIsClampedNotWrapped)
{
    EXPECT_EQ(StoredFormUtils_PrintTimeoutMs(1, 2, 3), 18000);
    EXPECT_EQ(StoredFormUtils_PrintTimeoutMs(3, 2, 3), 54000);
    EXPECT_EQ(StoredFormUtils_PrintTimeoutMs(1, 0, 3), 0);
    EXPECT_EQ(StoredFormUtils_PrintTimeoutMs(1, -2, 3), 0);
    // 65536 rows x 100 x 100 x 3000 ms is far beyond 32 bits.
    EXPECT_EQ(StoredFormUtils_PrintTimeoutMs(65536, 100, 100), INT_MAX);
    EXPECT_EQ(StoredFormUtils_PrintTimeoutMs(INT_MAX, INT_MAX, INT_MAX), INT_MAX);
}

TEST(StoredFormUtilsTest, NameBytesInThePrinterCodec)
{
    EXPECT_EQ(StoredFormUtils_NameBytes("ABCDEFGH"), 8);
    EXPECT_EQ(StoredFormUtils_NameBytes(QString::fromUtf8("价格标签名")), 10);
    // Not in the printer's character set: it would reach the printer as another name.
    EXPECT_EQ(StoredFormUtils_NameBytes(QString::fromUtf8("A\xF0\x9F\x98\x80")), -1);
}

} // namespace
