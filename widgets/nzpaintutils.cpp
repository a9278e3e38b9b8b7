/*
 * Gives the widgets their common painting steps and the limits for their settings. Colour choice,
 * filling, text boxes and image scaling are separate helpers; the title and hint drawing joins
 * font fitting to the text box. Drawing helpers change the caller's painter and do not restore it.
 */
#include "widgets/nzpaintutils.h"

#include "widgets/nzfontfitutils.h"

#include <QAbstractButton>
#include <QPainter>
#include <QRectF>
#include <QTextOption>

#include <algorithm>
#include <cmath>

QColor NZPaintUtils_StateColor(const QAbstractButton *button, bool pressed, const QColor &normal, const QColor &active,
                               const QColor &disabled)
{
    // Disabled comes first, so a checked button that is disabled still gets the disabled colour.
    if (!button->isEnabled())
        return disabled;
    if (button->isChecked() || pressed)
        return active;
    return normal;
}

QColor NZPaintUtils_StateColor(const QAbstractButton *button, bool pressed, const NZStateColors &colors)
{
    return NZPaintUtils_StateColor(button, pressed, colors.normal, colors.active, colors.disabled);
}

NZStateColors NZPaintUtils_DefaultBackgroundColors()
{
    return {QColor(0xf2, 0xf2, 0xf2), QColor(0x2f, 0x80, 0xed), QColor(0xc8, 0xc8, 0xc8)};
}

NZStateColors NZPaintUtils_DefaultTextColors()
{
    return {Qt::black, Qt::white, QColor(0x80, 0x80, 0x80)};
}

void NZPaintUtils_Fill(QPainter &painter, const QRect &rect, const QColor &color)
{
    // Without a pen the rectangle gets no outline. The painter keeps this NoPen, so a caller must
    // set a pen before drawing text.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.drawRect(rect);
    painter.setBrush(Qt::NoBrush);
}

void NZPaintUtils_DrawTextBox(QPainter &painter, int x, int y, const QSize &size, const QString &text)
{
    painter.drawText(QRectF(x, y, size.width(), size.height()), text, QTextOption());
}

QImage NZPaintUtils_FitImage(const QImage &image, int boxWidth, int boxHeight)
{
    if (image.width() <= 0 || image.height() <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return QImage();
    const double boxAspect = double(boxWidth) / double(boxHeight);
    const double imageAspect = double(image.width()) / double(image.height());
    // The tighter side decides. In a box of 200 by 100, an image of 400 by 100 is scaled by width
    // to 200 by 50, and one of 50 by 50 by height to 100 by 100.
    if (boxAspect <= imageAspect)
        return image.scaledToWidth(boxWidth, Qt::FastTransformation);
    return image.scaledToHeight(boxHeight, Qt::FastTransformation);
}

void NZPaintUtils_DrawTitleHint(QPainter &painter, const QFont &widgetFont, const QString &title, const QString &hint,
                                int x, int w, int H, int charsPerWidth)
{
    // H 48 splits into 28 for the title and 20 for the hint; the subtraction loses no pixel to
    // rounding.
    const int titleHeight = int(H * 0.6);
    const int hintHeight = H - titleHeight;
    auto startSize = [&](int h) { return std::max(0, NZFontFitUtils_StartPixelSize(w, h, charsPerWidth)); };
    if (!title.isEmpty()) {
        const QSize size = NZFontFitUtils_ApplyStartSize(painter, widgetFont, startSize(titleHeight), title);
        NZPaintUtils_DrawTextBox(painter, x, (titleHeight - size.height()) / 2, size, title);
    }
    if (!hint.isEmpty()) {
        const QSize size = NZFontFitUtils_ApplyStartSize(painter, widgetFont, startSize(hintHeight), hint);
        // Only a fifth of the spare height goes above the hint, which keeps it near the title:
        // with H 48 and a hint 10 high, y is 28 + 2 = 30.
        NZPaintUtils_DrawTextBox(painter, x, titleHeight + (hintHeight - size.height()) / 5, size, hint);
    }
}

int NZPaintUtils_AtLeastOne(int value)
{
    // Meant for divisors: 0 and negative counts become 1.
    return std::max(1, value);
}

int NZPaintUtils_NotNegative(int value)
{
    return std::max(0, value);
}

double NZPaintUtils_Share(double ratio)
{
    // Tested first because clamp would pass NaN through; infinities become 0 here too, not 1.
    if (!std::isfinite(ratio))
        return 0.0;
    return std::clamp(ratio, 0.0, 1.0);
}
