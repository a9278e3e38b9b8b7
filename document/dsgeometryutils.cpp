/*
 * Compares and converts plain numbers without keeping state: tolerant equality for points and
 * sizes, finiteness tests, millimetre/pixel conversion and a clamping cut to int.
 */
#include "document/dsgeometryutils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool isSizeComponentEqual(double a, double b)
{
    // The tolerance grows with the smaller magnitude: near 48 two widths may differ by about
    // 4.8e-11, while 0 and 1e-20 are unequal.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

bool DSGeometryUtils_IsPosEqual(const QPointF &a, const QPointF &b)
{
    return std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12;
}

bool DSGeometryUtils_IsSizeEqual(const QSizeF &a, const QSizeF &b)
{
    return isSizeComponentEqual(a.width(), b.width()) && isSizeComponentEqual(a.height(), b.height());
}

bool DSGeometryUtils_IsFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool DSGeometryUtils_IsFinite(const QSizeF &s)
{
    return std::isfinite(s.width()) && std::isfinite(s.height());
}

double DSGeometryUtils_MMToPixel(double mm, double dpi, double scale)
{
    return mm / 25.4 * dpi * scale;
}

double DSGeometryUtils_PixelToMM(double px, double dpi, double scale)
{
    return px / dpi / scale * 25.4;
}

int DSGeometryUtils_TruncToInt(double v)
{
    // NaN needs its own exit, since it fails both range comparisons below and would reach the
    // cast.
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= double(INT_MAX))
        return INT_MAX;
    if (t <= double(INT_MIN))
        return INT_MIN;
    return int(t);
}
