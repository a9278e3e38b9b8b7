// Text renderer timings: a wrapped TrueType text of 1,000 characters at 24 dots, and the bitmap
// renderer on 10,000 characters at scale 1.

#include "document/dscontentbitmapfontinterface.h"
#include "document/dscontenttruetypefontinterface.h"

#include <benchmark/benchmark.h>

namespace {

// Mixed label text: ideographs, digits and Latin letters, as on a weighing-scale label.
QString sampleText(int characters, int lineLength)
{
    const QString pool =
        QString::fromUtf8("品名重量单价金额日期保质期生产厂家地址电话条码净含量 Net 1.250kg Price 12.80/kg ");
    QString s;
    s.reserve(characters + (lineLength > 0 ? characters / lineLength : 0));
    for (int i = 0; i < characters; ++i) {
        if (lineLength > 0 && i > 0 && i % lineLength == 0)
            s.append(QLatin1Char('\n'));
        s.append(pool.at(i % pool.size()));
    }
    return s;
}

void BM_TrueTypeWrapped1000(benchmark::State &state)
{
    const QString text = sampleText(1000, 0);
    DSContentTextFontOptions font;
    font.fontSize = 24;
    DSContentTextDrawOptions draw;
    draw.lineWrapMode = 1;
    draw.lineWrapWidth = 600; // a 75 mm label at 203 dpi
    DSContentTrueTypeFontInterface r;
    for (auto _ : state) {
        QList<DSContentPosTextPair> positions;
        QImage img = r.getTextImage(text, font, draw, positions);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_TrueTypeWrapped1000)->Unit(benchmark::kMillisecond);

void BM_Bitmap10000(benchmark::State &state)
{
    const QString text = sampleText(10000, 100);
    DSContentTextFontOptions font;
    font.fontSize = int(state.range(0));
    DSContentTextDrawOptions draw;
    DSContentBitmapFontInterface r;
    for (auto _ : state) {
        QList<DSContentPosTextPair> positions;
        QImage img = r.getTextImage(text, font, draw, positions);
        benchmark::DoNotOptimize(img);
    }
}
BENCHMARK(BM_Bitmap10000)->Arg(16)->Arg(24)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
