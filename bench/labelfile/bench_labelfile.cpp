// Label file speed: a page of 200 items of every kind with a 30 x 10 table, saved to and loaded
// from a file; a page holding one 2000 x 1500 picture; and, as the program holds a label (the
// page in a scene shown by a view), opening files of 200, 2,000 and 20,000 items and of a table of
// 30, 100 and 300 rows, closing them again, and the memory that opening takes; and the heavy
// but legal files: about 20 MB of items of every kind, of rectangles, 10,000 barcodes alike or all
// different, and a table at the grid-line limit with its cells empty or each holding a text. Saving the labels opened, the label
// file and the form text beside it as the program writes them, beside opening them; among them a
// label of one 2000 x 1500 picture, as an item or as the background.

#include "benchpages.h"

#include "bench/support/benchpage.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dsfilewriteutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <memory>

namespace {

void saveBench(benchmark::State &state, DSPageGraphicsItem *page)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.xml"));
    for (auto _ : state) {
        if (!DSPageGraphicsItemUtils_SavePageItemToXmlFile(page, path))
            state.SkipWithError("save failed");
    }
}

void loadBench(benchmark::State &state, DSPageGraphicsItem *page)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.xml"));
    if (!DSPageGraphicsItemUtils_SavePageItemToXmlFile(page, path)) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        auto loaded = std::make_unique<DSPageGraphicsItem>();
        if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(loaded.get(), path))
            state.SkipWithError("load failed");
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}

void BM_SavePage200ItemsAndTable(benchmark::State &state)
{
    auto page = BenchPages_Make200ItemPage();
    saveBench(state, page.get());
}
BENCHMARK(BM_SavePage200ItemsAndTable)->Unit(benchmark::kMillisecond);

void BM_LoadPage200ItemsAndTable(benchmark::State &state)
{
    auto page = BenchPages_Make200ItemPage();
    loadBench(state, page.get());
}
BENCHMARK(BM_LoadPage200ItemsAndTable)->Unit(benchmark::kMillisecond);

void BM_SavePicture2000x1500(benchmark::State &state)
{
    auto page = BenchPages_MakePicturePage();
    saveBench(state, page.get());
}
BENCHMARK(BM_SavePicture2000x1500)->Unit(benchmark::kMillisecond);

void BM_LoadPicture2000x1500(benchmark::State &state)
{
    auto page = BenchPages_MakePicturePage();
    loadBench(state, page.get());
}
BENCHMARK(BM_LoadPicture2000x1500)->Unit(benchmark::kMillisecond);

// A label file on disk, written once per benchmark.
class LabelFile
{
public:
    explicit LabelFile(const QString &text) : path_(dir_.filePath(QStringLiteral("label.xml")))
    {
        QFile file(path_);
        const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        size_ = bytes.size();
        ok_ = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    bool ok() const { return ok_; }
    const QString &path() const { return path_; }
    qint64 size() const { return size_; }

private:
    QTemporaryDir dir_;
    QString path_;
    qint64 size_ = 0;
    bool ok_ = false;
};

// The page of the program: in a scene shown by an 800 x 560 view.
struct ShownScene {
    ShownScene() : view(&scene)
    {
        view.resize(800, 560);
        view.show();
        QCoreApplication::processEvents();
    }

    DSPageGraphicsScene scene;
    DSPageGraphicsView view;
};

// Opening: the file read into a new page in the scene. The page is deleted untimed.
void openBench(benchmark::State &state, const QString &text)
{
    const LabelFile file(text);
    if (!file.ok()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    ShownScene shown;
    for (auto _ : state) {
        auto *page = new DSPageGraphicsItem();
        shown.scene.addItem(page);
        if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(page, file.path()))
            state.SkipWithError("load failed");
        state.PauseTiming();
        // The scene polishes new items from the event loop; deleting them before that searches
        // its list of unpolished items once per item, a cost no opened label pays.
        QCoreApplication::processEvents();
        delete page;
        state.ResumeTiming();
    }
    state.counters["fileMB"] = double(file.size()) / 1e6;
}

// Closing: the opened page deleted from the scene.
void closeBench(benchmark::State &state, const QString &text)
{
    const LabelFile file(text);
    if (!file.ok()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    ShownScene shown;
    for (auto _ : state) {
        state.PauseTiming();
        auto *page = new DSPageGraphicsItem();
        shown.scene.addItem(page);
        if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(page, file.path()))
            state.SkipWithError("load failed");
        QCoreApplication::processEvents();
        state.ResumeTiming();
        delete page;
    }
}

void BM_OpenMixedItems(benchmark::State &state)
{
    openBench(state, BenchPages_MixedLabelFileText(int(state.range(0))));
}
BENCHMARK(BM_OpenMixedItems)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_CloseMixedItems(benchmark::State &state)
{
    closeBench(state, BenchPages_MixedLabelFileText(int(state.range(0))));
}
BENCHMARK(BM_CloseMixedItems)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Opening 2,000 items of one kind, by the kind's number (0 rectangle to 9 QR code): us_per_item
// is each kind's cost.
void BM_OpenKind(benchmark::State &state)
{
    const int count = 2000;
    state.SetLabel(BenchPages_KindName(int(state.range(0))));
    openBench(state, BenchPages_KindLabelFileText(int(state.range(0)), count));
    state.counters["us_per_item"] = benchmark::Counter(double(state.iterations()) * count / 1e6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenKind)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenTable(benchmark::State &state)
{
    openBench(state, BenchPages_TableLabelFileText(int(state.range(0))));
}
BENCHMARK(BM_OpenTable)->ArgName("rows")->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// What the program writes when a label is saved: the label file, or the form text beside it.
enum class Saved { LabelFile, FormText };

bool saveAs(Saved saved, DSPageGraphicsItem *page, const QString &path)
{
    if (saved == Saved::LabelFile)
        return DSPageGraphicsItemUtils_SavePageItemToXmlFile(page, path);
    bool ok = true;
    const QString text = DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(page)
                         + DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page, &ok);
    return ok
           && DSFileWriteUtils_WriteWholeFile(
               path, DSPageGraphicsItemUtils_StringToPrinterBytes(text, QStringLiteral("GBK")));
}

// Saving: the label opened in the scene written to a file, again and again.
void saveShownBench(benchmark::State &state, const QString &text, Saved saved)
{
    const LabelFile file(text);
    if (!file.ok()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    ShownScene shown;
    auto *page = new DSPageGraphicsItem();
    shown.scene.addItem(page);
    if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(page, file.path())) {
        state.SkipWithError("load failed");
        return;
    }
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    const QString path =
        dir.filePath(saved == Saved::LabelFile ? QStringLiteral("saved.xml") : QStringLiteral("saved.txt"));
    for (auto _ : state) {
        if (!saveAs(saved, page, path))
            state.SkipWithError("save failed");
    }
    state.counters["fileMB"] = double(QFileInfo(path).size()) / 1e6;
}

void BM_SaveMixedItems(benchmark::State &state)
{
    saveShownBench(state, BenchPages_MixedLabelFileText(int(state.range(0))), Saved::LabelFile);
}
BENCHMARK(BM_SaveMixedItems)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SaveMixedItemsFormText(benchmark::State &state)
{
    saveShownBench(state, BenchPages_MixedLabelFileText(int(state.range(0))), Saved::FormText);
}
BENCHMARK(BM_SaveMixedItemsFormText)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SaveTable(benchmark::State &state)
{
    saveShownBench(state, BenchPages_TableLabelFileText(int(state.range(0))), Saved::LabelFile);
}
BENCHMARK(BM_SaveTable)->ArgName("rows")->Arg(300)->Unit(benchmark::kMillisecond);

void BM_SaveTableFormText(benchmark::State &state)
{
    saveShownBench(state, BenchPages_TableLabelFileText(int(state.range(0))), Saved::FormText);
}
BENCHMARK(BM_SaveTableFormText)->ArgName("rows")->Arg(300)->Unit(benchmark::kMillisecond);

// The 2000 x 1500 picture page as a label file, the picture an item (0) or the page's
// background (1): opened, and saved as it was opened.
QString pictureLabelFileText(bool background)
{
    auto page = BenchPages_MakePicturePage();
    if (background) {
        auto *item = static_cast<DSContentImageGraphicsItem *>(page->childItems().value(0));
        page->backgroundImage = item->image;
        delete item;
    }
    return DSPageGraphicsItemUtils_SavePageItemToXmlString(page.get());
}

void BM_OpenPictureLabel(benchmark::State &state)
{
    openBench(state, pictureLabelFileText(state.range(0) != 0));
}
BENCHMARK(BM_OpenPictureLabel)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SavePictureLabel(benchmark::State &state)
{
    saveShownBench(state, pictureLabelFileText(state.range(0) != 0), Saved::LabelFile);
}
BENCHMARK(BM_SavePictureLabel)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SavePictureLabelFormText(benchmark::State &state)
{
    saveShownBench(state, pictureLabelFileText(state.range(0) != 0), Saved::FormText);
}
BENCHMARK(BM_SavePictureLabelFormText)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
long statusKB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// The memory a piece of work takes at its peak above what the process holds when it starts.
// Making a heavy file's text costs more than opening it, so the process's lifetime peak would
// hide the opening: the freed memory is handed back and the peak reset (clear_refs 5) first.
// Where the peak cannot be reset the figure is the growth past the earlier peak, as getrusage
// would give.
class PeakGrowth
{
public:
    PeakGrowth()
    {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
        clear.close();
        base_ = reset ? statusKB("VmRSS") : statusKB("VmHWM");
    }
    double bytes() const { return double(std::max(0L, statusKB("VmHWM") - base_)) * 1024.0; }

private:
    long base_ = 0;
};

// The peak memory of opening a file of rectangles, in multiples of the file's size.
void BM_OpenMemory(benchmark::State &state)
{
    const LabelFile file(BenchPages_RectangleLabelFileText(int(state.range(0))));
    ShownScene shown;
    const PeakGrowth peak;
    for (auto _ : state) {
        auto *page = new DSPageGraphicsItem();
        shown.scene.addItem(page);
        if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(page, file.path()))
            state.SkipWithError("load failed");
        state.PauseTiming();
        delete page;
        state.ResumeTiming();
    }
    const double grown = peak.bytes();
    state.counters["fileMB"] = double(file.size()) / 1e6;
    state.counters["peakMB"] = grown / 1e6;
    state.counters["perFileByte"] = grown / double(file.size());
}
BENCHMARK(BM_OpenMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Text of about `bytes` made of `make(count)` texts: the count scaled from a small sample.
QString aboutBytes(QString (*make)(int), qint64 bytes)
{
    const int sample = 1000;
    const qint64 sampleBytes = make(sample).toUtf8().size();
    return make(int(double(sample) * double(bytes) / double(sampleBytes)));
}

// Opening a heavy file once, with its time and the peak memory it takes in multiples of the
// file (see PeakGrowth). A refused file counts as done; `loaded` tells which.
void openHeavyBench(benchmark::State &state, const QString &text)
{
    const LabelFile file(text);
    if (!file.ok()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    ShownScene shown;
    const PeakGrowth peak;
    bool loaded = false;
    for (auto _ : state) {
        auto *page = new DSPageGraphicsItem();
        shown.scene.addItem(page);
        loaded = DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(page, file.path());
        state.PauseTiming();
        delete page;
        state.ResumeTiming();
    }
    const double grown = peak.bytes();
    state.counters["fileMB"] = double(file.size()) / 1e6;
    state.counters["peakMB"] = grown / 1e6;
    state.counters["perFileByte"] = grown / double(file.size());
    state.counters["loaded"] = loaded ? 1 : 0;
}

const qint64 kHeavyBytes = 20 * 1000 * 1000;

void BM_OpenHeavy_MixedItems20MB(benchmark::State &state)
{
    openHeavyBench(state, aboutBytes(BenchPages_MixedLabelFileText, kHeavyBytes));
}
BENCHMARK(BM_OpenHeavy_MixedItems20MB)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHeavy_Rectangles20MB(benchmark::State &state)
{
    openHeavyBench(state, aboutBytes(BenchPages_RectangleLabelFileText, kHeavyBytes));
}
BENCHMARK(BM_OpenHeavy_Rectangles20MB)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHeavy_Barcodes10000(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_KindLabelFileText(8, 10000));
}
BENCHMARK(BM_OpenHeavy_Barcodes10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The same number of barcodes that all differ, so that none shares another's image.
void BM_OpenHeavy_DifferentBarcodes10000(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_DifferentBarcodesLabelFileText(10000));
}
BENCHMARK(BM_OpenHeavy_DifferentBarcodes10000)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_OpenHeavy_GridLimitTable(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_GridLimitTableLabelFileText(false));
}
BENCHMARK(BM_OpenHeavy_GridLimitTable)->Unit(benchmark::kMillisecond);

void BM_OpenHeavy_GridLimitTableEveryCellText(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_GridLimitTableLabelFileText(true));
}
BENCHMARK(BM_OpenHeavy_GridLimitTableEveryCellText)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Hostile files: each is opened within 3 s and 1 GB, or refused with the limit named.
// A counter, a date, a time and a variable in every cell of a table at the grid-line limit.
void BM_OpenHostile_GridLimitTableFieldsEveryCell(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_GridLimitTableCellsLabelFileText(QStringLiteral("C0TDTTV0"), 24));
}
BENCHMARK(BM_OpenHostile_GridLimitTableFieldsEveryCell)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHostile_GridLimitTableFieldsEveryCellFont1000(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_GridLimitTableCellsLabelFileText(QStringLiteral("C0TDTTV0"), 1000));
}
BENCHMARK(BM_OpenHostile_GridLimitTableFieldsEveryCellFont1000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHostile_MillionCellsOutsideGrid(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_CellsOutsideGridLabelFileText(1000000));
}
BENCHMARK(BM_OpenHostile_MillionCellsOutsideGrid)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHostile_Variables(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_VariablesLabelFileText(int(state.range(0))));
}
BENCHMARK(BM_OpenHostile_Variables)->Arg(10000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHostile_Rectangles(benchmark::State &state)
{
    openHeavyBench(state, BenchPages_MinimalRectanglesLabelFileText(int(state.range(0))));
}
BENCHMARK(BM_OpenHostile_Rectangles)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

QString hostileLabel(const QString &inside)
{
    return QStringLiteral("<DSPageGraphicsItem>") + inside + QStringLiteral("</DSPageGraphicsItem>");
}

void BM_OpenHostile_Attributes(benchmark::State &state)
{
    QString attributes;
    for (int i = 0; i < state.range(0); ++i)
        attributes += QStringLiteral(" a%1=\"1\"").arg(i);
    openHeavyBench(state,
                   hostileLabel(QStringLiteral("<pageVersion") + attributes + QStringLiteral(">v</pageVersion>")));
}
BENCHMARK(BM_OpenHostile_Attributes)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHostile_Key16M(benchmark::State &state)
{
    const QString key(16000000, QLatin1Char('k'));
    openHeavyBench(state, hostileLabel(QStringLiteral("<pageProperties><%1>1</%1></pageProperties>").arg(key)));
}
BENCHMARK(BM_OpenHostile_Key16M)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHostile_BitmapText16M(benchmark::State &state)
{
    openHeavyBench(state, hostileLabel(QStringLiteral("<childItems><DSContentSingleLineBitmapTextGraphicsItem>"
                                                      "<itemType>8</itemType><text>\"")
                                       + QString(16000000, QLatin1Char('x'))
                                       + QStringLiteral("\"</text></DSContentSingleLineBitmapTextGraphicsItem>"
                                                        "</childItems>")));
}
BENCHMARK(BM_OpenHostile_BitmapText16M)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenHostile_Barcode1MB(benchmark::State &state)
{
    openHeavyBench(state, hostileLabel(QStringLiteral("<childItems><DSContentBarcodeGraphicsItem><itemType>3</itemType>"
                                                      "<text>\"")
                                       + QString(1000000, QLatin1Char('7'))
                                       + QStringLiteral("\"</text><barcodeHeightMM>10000</barcodeHeightMM>"
                                                        "<barcodeType>4</barcodeType></DSContentBarcodeGraphicsItem>"
                                                        "</childItems>")));
}
BENCHMARK(BM_OpenHostile_Barcode1MB)->Iterations(1)->Unit(benchmark::kMillisecond);
