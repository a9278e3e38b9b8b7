// Painting an image-above-title button with a large picture: the plain button scales its image
// and fits its title at every paint, the big one once per size.

#include "widgets/nzbigimagetitlebutton.h"
#include "widgets/nzimagetitlebutton.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QImage largePhoto()
{
    QImage image(2400, 1800, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x2f, 0x80, 0xed));
    painter.setBrush(Qt::white);
    painter.drawEllipse(image.rect().adjusted(300, 300, -300, -300));
    return image;
}

template <class Button>
void paintRepeatedly(benchmark::State &state)
{
    Button button(QStringLiteral("Picture of the label"));
    button.setImage(largePhoto());
    button.resize(160, 160);
    QImage target(160, 160, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        button.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_ImageTitleButtonPaint(benchmark::State &state)
{
    paintRepeatedly<NZImageTitleButton>(state);
}

void BM_BigImageTitleButtonPaint(benchmark::State &state)
{
    paintRepeatedly<NZBigImageTitleButton>(state);
}

} // namespace

BENCHMARK(BM_ImageTitleButtonPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BigImageTitleButtonPaint)->Unit(benchmark::kMicrosecond);
