#ifndef DSGEOMETRYUTILS_H
#define DSGEOMETRYUTILS_H

// The units rule and the equality of the item geometry, kept apart from the items so that the
// millimetre/pixel mirror and its tests share one definition.

#include <QPointF>
#include <QSizeF>

// Positions are equal when each coordinate differs by at most 1e-12.
bool DSGeometryUtils_IsPosEqual(const QPointF &a, const QPointF &b);

// Sizes are equal when |a - b| * 1e12 <= min(|a|, |b|) for width and for height, so that a
// component of 0 equals only 0.
bool DSGeometryUtils_IsSizeEqual(const QSizeF &a, const QSizeF &b);

bool DSGeometryUtils_IsFinite(const QPointF &p);
bool DSGeometryUtils_IsFinite(const QSizeF &s);

// mm / 25.4 * dpi * scale, evaluated in that order.
double DSGeometryUtils_MMToPixel(double mm, double dpi, double scale);

// px / dpi / scale * 25.4, evaluated in that order; the caller rules out a zero dpi or scale.
double DSGeometryUtils_PixelToMM(double px, double dpi, double scale);

// trunc(v) as an int; values outside the int range are pinned to it and NaN gives 0, so that a
// huge pixel size can never reach an undefined conversion.
int DSGeometryUtils_TruncToInt(double v);

#endif
