/*
 * Turns text into an image of bitmap glyphs, or into the size of that image, by measuring the
 * lines first and handing them to layout helpers shared through TextRasterUtils. Both getTextImage
 * overloads end in render, while getTextSize clamps and measures in the same way, so that size and
 * image start from equal input. The class has no fields: a call depends on its arguments alone.
 */
#include "document/dscontentbitmapfontinterface.h"

#include "document/raster/textrasterutils.h"
#include "document/raster/ziku1.h"

namespace {

// A full-width character counts fontSize dots, a half-width one half of that. At size 24, two full
// and three half characters give 2 * 24 + 3 * 12 = 84. The counts are widened to qint64 before the
// multiplication, so a very long line does not overflow int.
QVector<TextRasterLine> measureLines(const QString &text, int fontSize)
{
    const QStringList parts = TextRasterUtils_SplitLines(text);
    QVector<TextRasterLine> lines;
    lines.reserve(parts.size());
    for (const QString &part : parts) {
        int half = 0;
        int full = 0;
        ziku_GetStringCharCount(part.utf16(), part.size(), &half, &full);
        lines.append({part, qint64(full) * fontSize + qint64(half) * (fontSize / 2)});
    }
    return lines;
}

} // namespace

DSContentBitmapFontInterface::~DSContentBitmapFontInterface() = default;

QImage DSContentBitmapFontInterface::getTextImage(QString text, DSContentTextFontOptions fontOptions,
                                                  DSContentTextDrawOptions drawOptions,
                                                  QList<DSContentPosTextPair> &positions) const
{
    return render(text, fontOptions, drawOptions, &positions);
}

QImage DSContentBitmapFontInterface::getTextImage(QString text, DSContentTextFontOptions fontOptions,
                                                  DSContentTextDrawOptions drawOptions) const
{
    return render(text, fontOptions, drawOptions, nullptr);
}

QImage DSContentBitmapFontInterface::render(const QString &text, const DSContentTextFontOptions &fontOptions,
                                            const DSContentTextDrawOptions &drawOptions,
                                            QList<DSContentPosTextPair> *positions) const
{
    // Measuring and drawing both use this clamped size; the raw one in either place would make the
    // line widths disagree with the glyphs.
    const int fontSize = TextRasterUtils_ClampFontSize(fontOptions.fontSize);
    const DSContentTextDrawOptions o = TextRasterUtils_ClampDrawOptions(drawOptions);
    const bool bold = o.bold;
    // The options are captured by reference, so this callback is valid only while render runs.
    const auto draw = [fontSize, bold, &o](ushort unit, int x, int y, uchar ink, uchar *buffer, int bytesPerLine,
                                           int imageHeight, int *cellWidth, int *cellHeight) {
        ziku_drawCharToGrayImage(unit, fontSize, bold, o.scaleWidth, o.scaleHeight, ink, buffer, bytesPerLine,
                                 imageHeight, x, y, cellWidth, cellHeight);
    };
    return TextRasterUtils_RenderLines(measureLines(text, fontSize), fontSize, o, false, draw, positions);
}

QSize DSContentBitmapFontInterface::getTextSize(QString text, DSContentTextFontOptions fontOptions,
                                                DSContentTextDrawOptions drawOptions) const
{
    const int fontSize = TextRasterUtils_ClampFontSize(fontOptions.fontSize);
    return TextRasterUtils_GetImageSize(measureLines(text, fontSize), fontSize,
                                        TextRasterUtils_ClampDrawOptions(drawOptions));
}
