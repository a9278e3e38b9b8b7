// A spreadsheet read on its own thread: the table arrives through `finished` on the thread that
// started the read, and a job deleted while reading stops it and waits for its thread.
#include "ui/spreadsheetreadjob.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString writeCsv(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    QFile file(dir.filePath(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return file.fileName();
}

TEST(SpreadsheetReadJobTest, HandsOverTheTableOrTheReasonWhenDone)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes;
        int rows;
        bool failed;
    } cases[] = {
        {"rows.csv", "a,b\nc,d\n", 2, false},
        {"open.csv", "a,b\n\"c,d\n", 0, true},
        {"sheet.txt", "a,b\n", 0, true},
    };
    for (const auto &c : cases) {
        SpreadsheetReadJob job(writeCsv(dir, c.name, c.bytes));
        QSignalSpy finished(&job, &SpreadsheetReadJob::finished);
        ASSERT_TRUE(finished.wait(15000)) << c.name;
        EXPECT_TRUE(job.isFinished());
        const QList<QStringList> table = job.takeTable();
        EXPECT_EQ(table.size(), c.rows) << c.name;
        EXPECT_EQ(job.error().isEmpty(), !c.failed) << c.name;
        if (c.rows) {
            EXPECT_EQ(table.at(1), QStringList({"c", "d"}));
        }
    }
}

TEST(SpreadsheetReadJobTest, DeletingAJobStopsItsRead)
{
    QTemporaryDir dir;
    const QByteArray row = QByteArray(150, 'n') + ',' + QByteArray(150, 'o') + '\n';
    const QString path = writeCsv(dir, "large.csv", row.repeated(60000));
    for (int i = 0; i < 3; ++i) {
        // Deleted at once, and after the read had time to get going.
        auto job = std::make_unique<SpreadsheetReadJob>(path);
        if (i > 0)
            QThread::yieldCurrentThread();
        job.reset();
    }
}

} // namespace
