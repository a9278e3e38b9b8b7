// Open and save of a label with 200 items of every kind through the window's actions (file
// dialogs answered by the benchmark), one refresh of the command-text window on it, and the
// clearing of a page of 200, 2,000 and 20,000 rectangles that New and Open do before they fill it.

#include "bench/labelfile/benchpages.h"
#include "bench/support/benchpage.h"
#include "ui/mainwindow.h"
#include "ui/mainwindow_canvas.h"
#include "ui/showcmddialog.h"

#include "app/userinteraction.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"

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

// The page stays in its scene, shown by an 800 x 560 view; its items leave it one by one.
void BM_ClearPageInScene(benchmark::State &state)
{
    DSPageGraphicsScene scene;
    DSPageGraphicsView view(&scene);
    view.resize(800, 560);
    DSPageGraphicsItem *page = BenchPage_AddDefaultPage(&scene);
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BenchPage_AddRectangles(page, count);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ClearPageItem(page, &scene);
    }
}
BENCHMARK(BM_ClearPageInScene)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
