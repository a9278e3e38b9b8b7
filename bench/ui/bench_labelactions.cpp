// Open and save of a label with 200 items of every kind through the window's actions (file
// dialogs answered by the benchmark), one refresh of the command-text window on it and on a label
// of 2,000 items (changed or not since the last refresh), the memory before and after a large
// label is closed, and the clearing of a page of 200, 2,000 and 20,000 rectangles that New and
// Open do before they fill it.

#include "bench/labelfile/benchpages.h"
#include "bench/support/benchpage.h"
#include "ui/mainwindow.h"
#include "ui/mainwindow_canvas.h"
#include "ui/showcmddialog.h"

#include "app/userinteraction.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagewidget.h"
#include "document/dscontentbasegraphicsitem.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

namespace {

// The file dialogs answer with `path`. Saving again under the same name asks whether the
// command-text file beside the label is to be replaced: answered Yes, as the user who saves again
// does. Any other box would wait for a click that never comes: it is counted and closed.
class FixedPaths : public UserInteraction
{
public:
    QString path;
    int otherBoxes = 0;
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return path; }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return path; }
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override
    {
        if (buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        ++otherBoxes;
        return QMessageBox::Ok;
    }
    int ask(QWidget *, QMessageBox::Icon, const QString &, const QString &, const QStringList &, int,
            int escapeIndex) override
    {
        ++otherBoxes;
        return escapeIndex;
    }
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
    // The name the save dialog gives (it asked itself whether to replace that file).
    f.paths.path = f.dir.filePath("saved.xml");
    // Saved once untimed: every timed save, the first too, replaces the files as saving again does.
    f.window.actionSaveAsLabel->trigger();
    for (auto _ : state)
        f.window.actionSaveAsLabel->trigger();
    if (f.paths.otherBoxes > 0 || !QFile::exists(f.paths.path))
        state.SkipWithError("the save did not go through");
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

// A window holding a label file of `count` items of every kind, opened through its action.
struct LargeLabel {
    explicit LargeLabel(int count)
    {
        UserInteraction::setInstance(&paths);
        paths.path = dir.filePath("large.xml");
        QFile file(paths.path);
        ok = file.open(QIODevice::WriteOnly)
             && file.write(QByteArray("\xEF\xBB\xBF") + BenchPages_MixedLabelFileText(count).toUtf8()) > 0;
    }
    ~LargeLabel() { UserInteraction::setInstance(nullptr); }

    void open()
    {
        window.actionOpenLabel->trigger();
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    FixedPaths paths;
    MainWindow window;
    bool ok = false;
};

// The command-text window's one-second refresh on a label of 2,000 items, shown: while nothing
// changes (Idle) and when the label changed since the last refresh (Changed, which is what every
// refresh cost while the form text was made each time). At one refresh a second, the processor
// time of one in milliseconds, divided by ten, is the share of one core in percent.
void refreshBench(benchmark::State &state, bool changed)
{
    LargeLabel f(int(state.range(0)));
    if (!f.ok) {
        state.SkipWithError("cannot write the file");
        return;
    }
    f.open();
    f.window.showCmdDialog->show();
    f.window.refreshShowCmdDialog();
    DSPageGraphicsItem *page = f.window.pageWidget()->pageItem;
    for (auto _ : state) {
        if (changed)
            page->noteChanged();
        f.window.refreshShowCmdDialog();
    }
}

void BM_RefreshCommandWindowIdle(benchmark::State &state)
{
    refreshBench(state, false);
}
BENCHMARK(BM_RefreshCommandWindowIdle)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RefreshCommandWindowChanged(benchmark::State &state)
{
    refreshBench(state, true);
}
BENCHMARK(BM_RefreshCommandWindowChanged)->Arg(2000)->Unit(benchmark::kMillisecond);

long residentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The process's memory when it holds an empty label (start_MB), with a label of 2,000 or
// 20,000 items of every kind open (open_MB), and after New closed it (closed_MB). Without_trim
// closes it by deleting the items as New does, but without handing the free heap back: the
// figure before that was done.
void closeMemoryBench(benchmark::State &state, bool programClose)
{
    LargeLabel f(int(state.range(0)));
    if (!f.ok) {
        state.SkipWithError("cannot write the file");
        return;
    }
    DSPageWidget *widget = f.window.pageWidget();
    double start = 0, open = 0, closed = 0;
    for (auto _ : state) {
        malloc_trim(0);
        start = residentKB() / 1024.0;
        f.open();
        open = residentKB() / 1024.0;
        if (programClose) {
            f.window.actionNewLabel->trigger();
        } else {
            for (QGraphicsItem *child : widget->pageItem->childItems()) {
                if (dynamic_cast<DSContentBaseGraphicsItem *>(child)) {
                    widget->pageScene->removeItem(child);
                    delete child;
                }
            }
        }
        QCoreApplication::processEvents();
        closed = residentKB() / 1024.0;
    }
    state.counters["start_MB"] = start;
    state.counters["open_MB"] = open;
    state.counters["closed_MB"] = closed;
}

void BM_CloseLabelMemory_WithoutTrim(benchmark::State &state)
{
    closeMemoryBench(state, false);
}
BENCHMARK(BM_CloseLabelMemory_WithoutTrim)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CloseLabelMemory(benchmark::State &state)
{
    closeMemoryBench(state, true);
}
BENCHMARK(BM_CloseLabelMemory)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
