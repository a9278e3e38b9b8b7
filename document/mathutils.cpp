/*
 * Computes distances, directions and turns of points about a centre. Directions come from
 * degreeOf2Point in degrees; angleMoved and moveAngle convert to radians, so a turn measured by
 * the first can be passed straight to the second.
 */
#include "document/mathutils.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 57.29577951308232;

bool coincide(QPointF a, QPointF b)
{
    return std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12;
}

} // namespace

double distanceOf2Point(QPointF a, QPointF b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    return std::sqrt(dx * dx + dy * dy);
}

double degreeOf2Point(QPointF a, QPointF b)
{
    if (coincide(a, b))
        return 0.0;
    if (a.x() == b.x())
        return b.y() > a.y() ? 90.0 : -90.0;
    const double k = (b.y() - a.y()) / (b.x() - a.x());
    if (k > 0) {
        const double angle = std::atan(k) * kDegreesPerRadian;
        return b.x() > a.x() ? angle : angle - 180.0;
    }
    // The slope is zero or negative here, so atan(-k) lies in 0..90 and the side of b picks the
    // quadrant. From (0, 0) to (-1, 1), k is -1 and the result 180 - 45 = 135.
    const double angle = std::atan(-k) * kDegreesPerRadian;
    return b.x() > a.x() ? -angle : 180.0 - angle;
}

double angleMoved(QPointF c, QPointF a, QPointF b)
{
    // Crossing the negative x axis adds a whole turn: from 170 to -170 degrees this gives -340,
    // not 20. The sine and cosine in moveAngle come out the same.
    return (degreeOf2Point(c, b) - degreeOf2Point(c, a)) * kPi / 180.0;
}

QPointF moveAngle(QPointF c, QPointF p, double radians)
{
    const double r = distanceOf2Point(c, p);
    const double phi = degreeOf2Point(c, p) * kPi / 180.0 + radians;
    return QPointF(c.x() + r * std::cos(phi), c.y() + r * std::sin(phi));
}

QPointF newRotatePointPos(QPointF c, QPointF p, QPointF t)
{
    if (coincide(p, c) || coincide(t, c))
        return p;
    const double r = distanceOf2Point(c, p);
    if (t.x() == c.x())
        return t.y() > c.y() ? QPointF(c.x(), c.y() + r) : QPointF(c.x(), c.y() - r);
    const double k = (t.y() - c.y()) / (t.x() - c.x());
    const double alpha = std::atan(std::fabs(k));
    const double sx = t.x() > c.x() ? 1.0 : -1.0;
    const double sy = t.y() > c.y() ? 1.0 : (t.y() < c.y() ? -1.0 : 0.0);
    return QPointF(c.x() + sx * r * std::cos(alpha), c.y() + sy * r * std::sin(alpha));
}
