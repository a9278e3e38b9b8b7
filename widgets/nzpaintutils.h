#ifndef NZPAINTUTILS_H
#define NZPAINTUTILS_H

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QPainter;

// Painting rules shared by every painted button and label of the kit.

// The three colours of one role (background or text) by button state.
struct NZStateColors {
    QColor normal;
    QColor active;
    QColor disabled;
};

// The kit's defaults: light grey, blue while checked or pressed, darker grey when disabled; the
// text black, white on blue, grey when disabled.
NZStateColors NZPaintUtils_DefaultBackgroundColors();
NZStateColors NZPaintUtils_DefaultTextColors();

// Disabled first, then active while checked or pressed, else normal.
QColor NZPaintUtils_StateColor(const QAbstractButton *button, bool pressed, const QColor &normal, const QColor &active,
                               const QColor &disabled);
QColor NZPaintUtils_StateColor(const QAbstractButton *button, bool pressed, const NZStateColors &colors);

// Fills a rectangle with a solid colour and no pen.
void NZPaintUtils_Fill(QPainter &painter, const QRect &rect, const QColor &color);

// Draws a text into the box at (x, y) of the measured size, default text option.
void NZPaintUtils_DrawTextBox(QPainter &painter, int x, int y, const QSize &size, const QString &text);

// The image scaled (fast, aspect kept) to fill the box's width or height; a null image for an
// empty image or an empty box.
QImage NZPaintUtils_FitImage(const QImage &image, int boxWidth, int boxHeight);

// A title above a hint, both starting at x and sized (without shrinking) for the width w: the
// title in the upper 0.6 of the height, the hint in the rest.
void NZPaintUtils_DrawTitleHint(QPainter &painter, const QFont &widgetFont, const QString &title, const QString &hint,
                                int x, int w, int H, int charsPerWidth);

// Setters keep their values meaningful: counts and divisors at least 1, sizes not negative,
// shares within 0 to 1 (a non-finite share becomes 0).
int NZPaintUtils_AtLeastOne(int value);
int NZPaintUtils_NotNegative(int value);
double NZPaintUtils_Share(double ratio);

#endif // NZPAINTUTILS_H
