// Reading a large first sheet into a table of texts, as printing a stored form row by row does:
// 10,000 and 65,536 rows of 10 columns, as .xls and as .csv; the *PrintJob cases also build the
// print text of every row after the header, as the print dialog sends it. BM_ReadXlsFormulas
// reads 10,000 rows whose last five columns are formulas with stored results, and
// BM_ReadXlsFormulaValues the same cells as plain values (both written by Gnumeric's ssconvert).
// Then the hostile .csv files: a table at the caps, one field of 63 MB, and 600 cells of
// 100,000 characters.
//
// The time is that of reads in this process. One more read runs in a worker process of its
// own, so that every case reports its own peaks: the worker's (peak_rss_MiB) and that of the
// FreeXL child the .xls reader starts (child_peak_rss_MiB, 0 for .csv); both include the pages
// they share with the process they were forked from. cpu_ms and child_cpu_ms are the processor
// time of each in that read, which starts with none of its memory touched yet.
#include "app/xlsutils.h"
#include "ui/storedformutils.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <string>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

double cpuMs(const rusage &usage)
{
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct Measured {
    double cpuMs = 0;
    double childCpuMs = 0;
    double peakMiB = 0;
    double childPeakMiB = 0;
    int rows = 0;
    int columns = 0;
    char error[512] = {};
};

void measureRead(const QString &path, bool buildJob, Measured *measured)
{
    QString error;
    {
        // Freeing the table is part of the cost.
        const QList<QStringList> table = xlsutils_readauto(path, &error);
        if (buildJob && !table.isEmpty()) {
            const QString job = StoredFormUtils_PrintJobText(QStringLiteral("F1"), table.mid(1), 1, 1);
            benchmark::DoNotOptimize(job.size());
        }
        measured->rows = table.size();
        measured->columns = table.isEmpty() ? 0 : table.first().size();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    measured->cpuMs = cpuMs(usage);
    measured->peakMiB = double(usage.ru_maxrss) / 1024.0;
    getrusage(RUSAGE_CHILDREN, &usage);
    measured->childCpuMs = cpuMs(usage);
    measured->childPeakMiB = double(usage.ru_maxrss) / 1024.0;
    qstrncpy(measured->error, error.toUtf8().constData(), sizeof measured->error);
}

// One read in a forked worker, which hands its figures back over a pipe.
bool measureInWorker(const QString &path, bool buildJob, Measured *measured)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const pid_t worker = ::fork();
    if (worker < 0)
        return false;
    if (worker == 0) {
        ::close(fds[0]);
        Measured figures;
        measureRead(path, buildJob, &figures);
        const bool written = ::write(fds[1], &figures, sizeof figures) == ssize_t(sizeof figures);
        _exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    ssize_t got = 0;
    do {
        got = ::read(fds[0], measured, sizeof *measured);
    } while (got < 0 && errno == EINTR);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(worker, &status, 0) < 0 && errno == EINTR) {
    }
    return got == ssize_t(sizeof *measured) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The formula sheet and its values-only twin of `rows` rows, made once; empty when ssconvert
// could not make them.
QString formulaSheetBase(int rows)
{
    const QString base = sheetDir().filePath(QStringLiteral("formulas%1").arg(rows));
    if (QFile::exists(base + "-values.xls"))
        return base;
    QProcess python;
    python.start(VORNIDEX_PYTHON3, {VORNIDEX_BENCH_FORMULA_SHEET_SCRIPT, base, QString::number(rows)});
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return QString();
    return base;
}

void readFile(benchmark::State &state, const QString &path, int rows, int columns, bool buildJob)
{
    // The worker starts from what this process really holds: the memory that earlier cases
    // freed is handed back first, or the worker would count it as its own.
    malloc_trim(0);
    Measured worker;
    if (!measureInWorker(path, buildJob, &worker)) {
        state.SkipWithError("the worker failed");
        return;
    }
    for (auto _ : state) {
        Measured measured;
        measureRead(path, buildJob, &measured);
        if (measured.rows != rows || measured.columns != columns) {
            state.SkipWithError((std::string("wrong table: ") + measured.error).c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["cpu_ms"] = worker.cpuMs;
    state.counters["child_cpu_ms"] = worker.childCpuMs;
    state.counters["peak_rss_MiB"] = worker.peakMiB;
    state.counters["child_peak_rss_MiB"] = worker.childPeakMiB;
}

void readSheet(benchmark::State &state, const char *suffix, bool buildJob = false)
{
    const int rows = int(state.range(0));
    const QString base = sheetBase(rows);
    if (base.isEmpty()) {
        state.SkipWithError("python3-xlwt could not make the sheet");
        return;
    }
    readFile(state, base + suffix, rows, 10, buildJob);
}

void readFormulaSheet(benchmark::State &state, const char *suffix)
{
    const int rows = int(state.range(0));
    const QString base = formulaSheetBase(rows);
    if (base.isEmpty()) {
        state.SkipWithError("ssconvert (gnumeric) could not make the sheet");
        return;
    }
    readFile(state, base + suffix, rows, 10, false);
}

// A .csv written once into the sheet folder from `bytes`.
QString writtenCsv(const char *name, const QByteArray &bytes)
{
    const QString path = sheetDir().filePath(QLatin1String(name));
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
    }
    return path;
}

void BM_ReadXls(benchmark::State &state)
{
    readSheet(state, ".xls");
}
BENCHMARK(BM_ReadXls)->Arg(10000)->Arg(65536)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadXlsFormulas(benchmark::State &state)
{
    readFormulaSheet(state, "-formulas.xls");
}
BENCHMARK(BM_ReadXlsFormulas)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadXlsFormulaValues(benchmark::State &state)
{
    readFormulaSheet(state, "-values.xls");
}
BENCHMARK(BM_ReadXlsFormulaValues)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// The table caps: 65,536 rows of 256 one-character cells (32 MB).
void BM_ReadCsvAtTheCaps(benchmark::State &state)
{
    QByteArray row;
    for (int c = 0; c < 256; ++c)
        row += c == 0 ? "x" : ",x";
    row += '\n';
    const QString path = writtenCsv("caps.csv", row.repeated(65536));
    readFile(state, path, 65536, 256, false);
}
BENCHMARK(BM_ReadCsvAtTheCaps)->Unit(benchmark::kMillisecond)->UseRealTime();

// One quoted field of 63 MB under a header.
void BM_ReadCsvOneLargeField(benchmark::State &state)
{
    const QString path = writtenCsv("field.csv", "h\n\"" + QByteArray(63 * 1024 * 1024, 'f') + "\"\n");
    readFile(state, path, 2, 1, false);
}
BENCHMARK(BM_ReadCsvOneLargeField)->Unit(benchmark::kMillisecond)->UseRealTime();

// 600 cells of 100,000 characters: 60 rows of 10.
void BM_ReadCsvLongCells(benchmark::State &state)
{
    QByteArray row;
    for (int c = 0; c < 10; ++c)
        row += (c ? "," : "") + QByteArray(100000, char('a' + c));
    row += '\n';
    const QString path = writtenCsv("longcells.csv", row.repeated(60));
    readFile(state, path, 60, 10, false);
}
BENCHMARK(BM_ReadCsvLongCells)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
