// Open and save of a label with 200 items of every kind through the window's actions (file
// dialogs answered by the benchmark), and one refresh of the command-text window on it.

#include "bench/labelfile/benchpages.h"
#include "ui/mainwindow.h"
#include "ui/showcmddialog.h"

#include "app/userinteraction.h"
#include "document/dspagegraphicsitemutils.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

class FixedPaths : public UserInteraction
{
public:
    QString path;
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return path; }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return path; }
};

struct Fixture {
    Fixture()
    {
        UserInteraction::setInstance(&paths);
        const std::unique_ptr<DSPageGraphicsItem> page = BenchPages_Make200ItemPage();
        labelPath = dir.filePath("label.xml");
        DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), labelPath);
        paths.path = labelPath;
        window.actionOpenLabel->trigger();
    }
    ~Fixture() { UserInteraction::setInstance(nullptr); }

    QTemporaryDir dir;
    QString labelPath;
    FixedPaths paths;
    MainWindow window;
};

void BM_OpenLabel200Items(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        // Between two opens the program's event loop runs: the scene polishes the new items there,
        // and the next open, which removes them, must not find them in its list of unpolished
        // items (a search per removed item that no user meets).
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        f.window.actionOpenLabel->trigger();
    }
}
BENCHMARK(BM_OpenLabel200Items)->Unit(benchmark::kMillisecond);

// The label file and its command text beside it.
void BM_SaveLabel200Items(benchmark::State &state)
{
    Fixture f;
    f.paths.path = f.dir.filePath("saved");
    for (auto _ : state)
        f.window.actionSaveAsLabel->trigger();
}
BENCHMARK(BM_SaveLabel200Items)->Unit(benchmark::kMillisecond);

// What the one-second timer costs the GUI thread while the window is shown.
void BM_RefreshCommandWindow200Items(benchmark::State &state)
{
    Fixture f;
    f.window.showCmdDialog->show();
    f.window.refreshShowCmdDialog();
    for (auto _ : state)
        f.window.refreshShowCmdDialog();
}
BENCHMARK(BM_RefreshCommandWindow200Items)->Unit(benchmark::kMillisecond);

} // namespace
