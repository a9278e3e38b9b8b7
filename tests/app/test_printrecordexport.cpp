// The print record as comma-separated text, from records written out by hand.
#include "app/printrecordexport.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

struct ExportCase {
    const char *name;
    QString record;
    QMap<QString, QStringList> prompts;
    QString expected;
};

class PrintRecordExportTest : public ::testing::TestWithParam<ExportCase>
{
};

TEST_P(PrintRecordExportTest, WritesOneBlockPerFormInOrderOfFirstAppearance)
{
    const QString text =
        PrintRecord_ExportText(PrintRecord_ParseEntries(GetParam().record), GetParam().prompts, "Form", "DateTime");
    EXPECT_EQ(text, GetParam().expected);
}

const QChar kNul(0);

INSTANTIATE_TEST_SUITE_P(
    Records, PrintRecordExportTest,
    ::testing::Values(
        ExportCase{"Empty", QString(), {}, QString()},
        ExportCase{"InterleavedForms",
                   "FR\"A\"\nTI:t1\n?\n1\n" + QString(kNul) + "FR\"B\"\nTI:t2\n?\nx\n" + kNul + "FR\"A\"\nTI:t3\n?\n2\n"
                       + kNul,
                   {{"A", {"\"Count\""}}},
                   "Form: A\r\nDateTime,Count,\r\nt1,1,\r\nt3,2,\r\n\r\n\r\n"
                   "Form: B\r\nDateTime,\r\nt2,x,\r\n\r\n\r\n"},
        // No time: the row begins with the comma; a "?" after the first one is a value.
        ExportCase{"NoTimeAndQuestionMarkValue",
                   "FR\"A\"\n?\n?\nv\n" + QString(kNul),
                   {},
                   "Form: A\r\nDateTime,\r\n,?,v,\r\n\r\n\r\n"},
        ExportCase{"EntriesWithoutNameSkipped", "FR\"\"\nTI:t\n?\nv\n" + QString(kNul) + "\n" + kNul, {}, QString()},
        // Cells a spreadsheet would split or run: quoted, or with an apostrophe before a
        // leading formula character.
        ExportCase{"UnsafeCells",
                   "FR\"A,B\"\nTI:t\n?\n1,5\nsay \"hi\"\n=SUM(A1)\n-3\n@x\n+1\n" + QString(kNul),
                   {{"A,B", {"\"Price, net\"", "=cmd"}}},
                   "\"Form: A,B\"\r\nDateTime,\"Price, net\",'=cmd,\r\n"
                   "t,\"1,5\",\"say \"\"hi\"\"\",'=SUM(A1),'-3,'@x,'+1,\r\n\r\n\r\n"},
        // Some spreadsheets skip a leading TAB or CR and then run the formula behind it.
        ExportCase{"LeadingTabOrCarriageReturn",
                   "FR\"A\"\nTI:t\n?\n\t=cmd\n\r=1+2\n\tplain\nx\ty\n" + QString(kNul),
                   {{"A", {"\t=p"}}},
                   "Form: A\r\nDateTime,'\t=p,\r\n"
                   "t,'\t=cmd,\"'\r=1+2\",'\tplain,x\ty,\r\n\r\n\r\n"}),
    [](const ::testing::TestParamInfo<ExportCase> &info) { return std::string(info.param.name); });

TEST(PrintRecordStoredFormsTest, NamesFollowTheCountLine)
{
    EXPECT_EQ(PrintRecord_StoredFormNames("2\r\nA\r\nB\r\n"), (QStringList{"A", "B"}));
    EXPECT_EQ(PrintRecord_StoredFormNames("0\r\n"), QStringList());
    EXPECT_EQ(PrintRecord_StoredFormNames(QString()), QStringList());
}

} // namespace
