#ifndef NZFONTFITUTILS_H
#define NZFONTFITUTILS_H

#include <QFont>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The one downward font search of the kit. Every painted widget and editor that sizes its text
// to an area goes through here, so that the rule (a start size kept on a plain fit, a strict fit
// after any reduction, never below one pixel, always ending) lives in a single place.

struct NZFontFit {
    int pixelSize = 0; // the size at which the search stopped; 0 or less when it ran out
    QSize textSize;    // the sample's size at the last size applied
};

// apply(s) puts pixel size s in force wherever the caller's font lives and returns the sample's
// size measured with it. The start size is applied first and kept when the sample is no larger
// than the limit; otherwise the size goes down one pixel at a time until the sample is strictly
// smaller, the last size tried being 1. Without checkWidth only the height counts.
NZFontFit NZFontFitUtils_Fit(int startSize, QSize limit, bool checkWidth, const std::function<QSize(int)> &apply);

// A copy of base with pixel size s; a size of 0 or less leaves base's own size in force (the
// same as Qt's setPixelSize, without its warning).
QFont NZFontFitUtils_FontWithPixelSize(const QFont &base, int s);

// The kit's start size for a text area of w by h: the smaller of two thirds of h and one
// character cell of the width.
int NZFontFitUtils_StartPixelSize(int w, int h, int charsPerWidth);

// Sets the painter's font to the widget font at the start size and measures the text (flags 0).
QSize NZFontFitUtils_ApplyStartSize(QPainter &painter, const QFont &widgetFont, int startSize, const QString &text);

// The shrink search on a painter: starting from the start size, the painter ends with the
// fitted font in force; returns the search result.
NZFontFit NZFontFitUtils_ShrinkOnPainter(QPainter &painter, const QFont &widgetFont, int startSize, const QString &text,
                                         int w, int h);

#endif // NZFONTFITUTILS_H
