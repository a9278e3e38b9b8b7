#ifndef MATHUTILS_H
#define MATHUTILS_H

// Plane geometry of the rotation handle. Angles of degreeOf2Point are in degrees, measured from
// the positive x axis toward the positive y axis (clockwise on screen); the others in radians.

#include <QPointF>

double distanceOf2Point(QPointF a, QPointF b);

// Direction of a->b in (-180, 180]; 0 when the points coincide.
double degreeOf2Point(QPointF a, QPointF b);

// How far, in radians, the pointer turned about c from a to b; not normalised.
double angleMoved(QPointF c, QPointF a, QPointF b);

// p turned about c by the given radians.
QPointF moveAngle(QPointF c, QPointF p, double radians);

// The point at p's distance from c on the ray from c toward t; p itself when p or t coincides
// with c.
QPointF newRotatePointPos(QPointF c, QPointF p, QPointF t);

#endif
