/*
 * Searches downwards for a font size at which a text fits an area, and supplies the start size and
 * the font copies for that search. The search knows nothing of fonts: it hands sizes to a callback
 * and judges the measurements that come back. The painter version supplies a callback that sets
 * the painter's font, so the painter is left with the last size tried.
 */
#include "widgets/nzfontfitutils.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

NZFontFit NZFontFitUtils_Fit(int startSize, QSize limit, bool checkWidth, const std::function<QSize(int)> &apply)
{
    const int limitWidth = limit.width();
    const int limitHeight = limit.height();
    auto fitsLoosely = [&](const QSize &s) {
        return s.height() <= limitHeight && (!checkWidth || s.width() <= limitWidth);
    };
    auto fitsStrictly = [&](const QSize &s) {
        // With a height limit of 24, a start size measuring 24 is kept, but after a reduction 24
        // is refused and 23 accepted.
        return s.height() < limitHeight && (!checkWidth || s.width() < limitWidth);
    };
    NZFontFit fit;
    fit.pixelSize = startSize;
    fit.textSize = apply(startSize);
    if (fitsLoosely(fit.textSize))
        return fit;
    // Each step lowers the size by one, so the loop ends after at most startSize steps.
    for (int s = startSize - 1;; --s) {
        fit.pixelSize = s;
        // Size 0 is not applied: pixelSize reports 0 while textSize and the caller's font stay at
        // the last size tried.
        if (s <= 0)
            return fit;
        fit.textSize = apply(s);
        if (fitsStrictly(fit.textSize))
            return fit;
    }
}

QFont NZFontFitUtils_FontWithPixelSize(const QFont &base, int s)
{
    QFont font(base);
    if (s > 0)
        font.setPixelSize(s);
    return font;
}

int NZFontFitUtils_StartPixelSize(int w, int h, int charsPerWidth)
{
    // For w 100 and h 30, 4 characters give min(20, 25) = 20 and 8 give min(20, 12) = 12. The
    // inner max keeps a count of 0 from dividing by zero.
    return std::min((2 * h) / 3, w / std::max(1, charsPerWidth));
}

QSize NZFontFitUtils_ApplyStartSize(QPainter &painter, const QFont &widgetFont, int startSize, const QString &text)
{
    // Starts from the widget's font each time, so only the size differs between trials, whatever
    // font the painter held.
    painter.setFont(NZFontFitUtils_FontWithPixelSize(widgetFont, startSize));
    return painter.fontMetrics().size(0, text);
}

NZFontFit NZFontFitUtils_ShrinkOnPainter(QPainter &painter, const QFont &widgetFont, int startSize, const QString &text,
                                         int w, int h)
{
    return NZFontFitUtils_Fit(startSize, QSize(w, h), true,
                              [&](int s) { return NZFontFitUtils_ApplyStartSize(painter, widgetFont, s, text); });
}
