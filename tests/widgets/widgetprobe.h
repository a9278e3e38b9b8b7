#ifndef WIDGETPROBE_H
#define WIDGETPROBE_H

// Small helpers for the kit's tests: pixel probes on a widget's grab, a screen resolution set
// for one test, and geometry checks.

#include "widgets/nztouchutils.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdlib>

inline QImage grabImage(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool sameColor(const QImage &image, int x, int y, const QColor &color)
{
    return QColor(image.pixel(x, y)).rgb() == color.rgb();
}

// Pixels of the area that differ from a colour (the rectangle is clipped to the image).
inline int countPixelsNot(const QImage &image, const QRect &area, const QColor &color)
{
    const QRect r = area & image.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(image.pixel(x, y)).rgb() != color.rgb();
    return n;
}

// The bounding box of every pixel that differs from a colour; empty when there is none.
inline QRect inkBounds(const QImage &image, const QColor &background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).rgb() != background.rgb())
                box |= QRect(x, y, 1, 1);
    return box;
}

inline double &testScreenDpi()
{
    static double dpi = 96.0;
    return dpi;
}

// The bounding box of the pixels of exactly one colour; empty when there is none.
inline QRect colorBounds(const QImage &image, const QColor &color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).rgb() == color.rgb())
                box |= QRect(x, y, 1, 1);
    return box;
}

// Sets the screen resolution behind the click tolerance for one scope.
struct ScopedTouchDpi {
    explicit ScopedTouchDpi(double dpi)
    {
        testScreenDpi() = dpi;
        NZTouchUtils_SetScreenDpiSource([] { return testScreenDpi(); });
    }
    ~ScopedTouchDpi() { NZTouchUtils_SetScreenDpiSource(nullptr); }
    ScopedTouchDpi(const ScopedTouchDpi &) = delete;
    ScopedTouchDpi &operator=(const ScopedTouchDpi &) = delete;
};

#endif // WIDGETPROBE_H
