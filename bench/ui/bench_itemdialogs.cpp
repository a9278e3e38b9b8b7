// Item dialogs as a person meets them: one preview update of the picture dialog for a
// 1000 x 1000 picture made one bit deep by dithering, and the text dialog opened on a text item
// and closed with OK, its values read back and the font default written to the settings.

#include "ui/appglobals.h"
#include "ui/editimagedialog.h"
#include "ui/edittextdialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// Smooth shapes with fine grain, as a scanned photo has: the hard case for error diffusion.
QImage PhotoLikePicture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    unsigned seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            const double shape = 128 + 60 * std::sin(x / 97.0) * std::cos(y / 131.0) + 40 * std::sin((x + y) / 41.0);
            const int gray = std::max(0, std::min(255, int(shape) + int((seed >> 16) % 41) - 20));
            row[x] = qRgb(gray, gray, gray);
        }
    }
    return image;
}

// The dialog shown, as the preview labels have their real size only then.
void BM_PictureDialogPreviewDithering1000(benchmark::State &state)
{
    EditImageDialog dialog;
    dialog.show();
    QApplication::processEvents();
    dialog.findChild<QComboBox *>("comboBoxBinaryzation")->setCurrentIndex(0);
    dialog.setOriginalImage(PhotoLikePicture(1000, 1000));
    QApplication::processEvents();
    for (auto _ : state) {
        dialog.updateConvertedImage();
        QApplication::processEvents();
    }
    if (dialog.convertedImage.size() != QSize(1000, 1000) || dialog.convertedImage.depth() != 1)
        state.SkipWithError("no one-bit preview");
}
BENCHMARK(BM_PictureDialogPreviewDithering1000)->Unit(benchmark::kMillisecond);

// From the dialog's construction to its values read back after OK, painted once on the way.
void BM_TextDialogOpenAndOk(benchmark::State &state)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    pAppSettings = &settings;
    for (auto _ : state) {
        EditTextDialog dialog;
        dialog.setSupportFontSizeList({16, 24, 32, 48, 64});
        dialog.setTextProperties(12.5, 8.0, 1, 1, 1, QString(), 24, 0x11, 0x11, false, false, 0, 0,
                                 QStringLiteral("\"Batch \"V01\" of \"TD"));
        dialog.show();
        QApplication::processEvents();
        dialog.findChild<QPushButton *>("btnOK")->click();
        double x, y;
        int scaleWidth, scaleHeight, fontKind, fontSize, textAlignment, contentLayout, underline, rotation;
        bool bold, inverse;
        QString fontName, text;
        dialog.getTextProperties(&x, &y, &scaleWidth, &scaleHeight, &fontKind, &fontName, &fontSize, &textAlignment,
                                 &contentLayout, &bold, &inverse, &underline, &rotation, &text);
        if (!dialog.accepted)
            state.SkipWithError("OK refused the text");
    }
    pAppSettings = nullptr;
}
BENCHMARK(BM_TextDialogOpenAndOk)->Unit(benchmark::kMillisecond);

} // namespace
