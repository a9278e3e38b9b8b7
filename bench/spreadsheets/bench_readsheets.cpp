// Reading a large first sheet into a table of texts, as printing a stored form row by row does:
// 10,000 and 65,536 rows of 10 columns, as .xls and as .csv; the *PrintJob cases also build the
// print text of every row after the header, as the print dialog sends it. Each benchmark reports
// the process's peak resident size after it ran; run one at a time (--benchmark_filter) for a
// peak of its own.
#include "app/xlsutils.h"
#include "ui/storedformutils.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

QTemporaryDir &sheetDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The sheet of `rows` rows, made once; empty when xlwt could not make it.
QString sheetBase(int rows)
{
    const QString base = sheetDir().filePath(QStringLiteral("sheet%1").arg(rows));
    if (QFile::exists(base + ".csv"))
        return base;
    QProcess python;
    python.start(VORNIDEX_PYTHON3, {VORNIDEX_BENCH_SHEET_SCRIPT, base, QString::number(rows)});
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return QString();
    return base;
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void readSheet(benchmark::State &state, const char *suffix, bool buildJob = false)
{
    const int rows = int(state.range(0));
    const QString base = sheetBase(rows);
    if (base.isEmpty()) {
        state.SkipWithError("python3-xlwt could not make the sheet");
        return;
    }
    const QString path = base + suffix;
    for (auto _ : state) {
        QString error;
        const QList<QStringList> table = xlsutils_readauto(path, &error);
        if (table.size() != rows || table.first().size() != 10) {
            state.SkipWithError(qPrintable("wrong table: " + error));
            return;
        }
        benchmark::DoNotOptimize(table.last().last().size());
        if (buildJob) {
            const QString job = StoredFormUtils_PrintJobText(QStringLiteral("F1"), table.mid(1), 1, 1);
            benchmark::DoNotOptimize(job.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}

void BM_ReadXls(benchmark::State &state)
{
    readSheet(state, ".xls");
}
BENCHMARK(BM_ReadXls)->Arg(10000)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadCsv(benchmark::State &state)
{
    readSheet(state, ".csv");
}
BENCHMARK(BM_ReadCsv)->Arg(10000)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_XlsPrintJob(benchmark::State &state)
{
    readSheet(state, ".xls", true);
}
BENCHMARK(BM_XlsPrintJob)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CsvPrintJob(benchmark::State &state)
{
    readSheet(state, ".csv", true);
}
BENCHMARK(BM_CsvPrintJob)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
