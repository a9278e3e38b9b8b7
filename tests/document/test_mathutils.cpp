// Plane geometry behind the rotation handle.

#include "document/mathutils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Checks the angle, distance and turning functions with tables of points and small tolerances for
// rounding. The y axis grows downwards, so positive angles run clockwise on screen. degreeOf2Point
// answers in degrees, while angleMoved and moveAngle work in radians.
constexpr double kPi = 3.141592653589793;
}

TEST(MathUtils, DegreeOf2PointGivesTheDirectionInMinus180To180)
{
    struct Row {
        QPointF a;
        QPointF b;
        double degrees;
    };
    // The last row is a step of (sqrt 3, 1), whose slope of 1 / sqrt 3 belongs to 30 degrees.
    const Row rows[] = {
        {{0, 0}, {1, 0}, 0},
        {{0, 0}, {-1, 0}, 180}, // a step to the left is 180, never -180
        {{0, 0}, {0, 1}, 90},   // y grows downwards: clockwise on screen
        {{0, 0}, {0, -1}, -90},
        {{0, 0}, {1, -1}, -45},
        {{0, 0}, {1, 1}, 45},
        {{0, 0}, {-1, 1}, 135},
        {{0, 0}, {-1, -1}, -135},
        {{0, 0}, {0, 0}, 0},
        {{5, 5}, {5 + 1e-13, 5 - 1e-13}, 0}, // coincide within 1e-12
        {{2, 3}, {2 + std::sqrt(3.0), 4}, 30},
    };
    for (const Row &row : rows)
        EXPECT_NEAR(degreeOf2Point(row.a, row.b), row.degrees, 1e-9) << row.b.x() << "," << row.b.y();
}

TEST(MathUtils, DistanceAngleMovedAndMoveAngle)
{
    EXPECT_DOUBLE_EQ(distanceOf2Point(QPointF(1, 1), QPointF(4, 5)), 5.0);
    EXPECT_NEAR(angleMoved(QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)), kPi / 2, 1e-12);
    // Not normalised: from 170 to -170 degrees is -340 degrees.
    EXPECT_NEAR(angleMoved(QPointF(0, 0), QPointF(std::cos(170 * kPi / 180), std::sin(170 * kPi / 180)),
                           QPointF(std::cos(-170 * kPi / 180), std::sin(-170 * kPi / 180))),
                -340 * kPi / 180, 1e-9);

    const QPointF turned = moveAngle(QPointF(0, 0), QPointF(2, 0), kPi / 2);
    EXPECT_NEAR(turned.x(), 0, 1e-12);
    EXPECT_NEAR(turned.y(), 2, 1e-12);
    // The point lies one to the right of the centre (1, 1), so half a turn puts it one to the
    // left, at (0, 1).
    const QPointF aboutCentre = moveAngle(QPointF(1, 1), QPointF(2, 1), kPi);
    EXPECT_NEAR(aboutCentre.x(), 0, 1e-12);
    EXPECT_NEAR(aboutCentre.y(), 1, 1e-12);
}

TEST(MathUtils, NewRotatePointPosPutsPOnTheRayTowardT)
{
    struct Row {
        QPointF c;
        QPointF p;
        QPointF t;
        QPointF expected;
    };
    // t gives just the direction and p the radius. (3, 4) is 5 from the origin, so t = (10, 0)
    // yields (5, 0) although t is farther out. On the diagonal each coordinate changes by 5 / sqrt
    // 2.
    const Row rows[] = {
        {{0, 0}, {3, 4}, {10, 0}, {5, 0}},
        {{0, 0}, {3, 4}, {-1, 0}, {-5, 0}},
        {{0, 0}, {3, 4}, {0, 7}, {0, 5}},
        {{0, 0}, {3, 4}, {0, -7}, {0, -5}},
        {{1, 1}, {4, 5}, {2, 2}, {1 + 5 / std::sqrt(2.0), 1 + 5 / std::sqrt(2.0)}},
        {{1, 1}, {4, 5}, {0, 0}, {1 - 5 / std::sqrt(2.0), 1 - 5 / std::sqrt(2.0)}},
        {{0, 0}, {0, 0}, {3, 3}, {0, 0}}, // p on c: p
        {{0, 0}, {3, 4}, {0, 0}, {3, 4}}, // t on c: p
    };
    for (const Row &row : rows) {
        const QPointF got = newRotatePointPos(row.c, row.p, row.t);
        EXPECT_NEAR(got.x(), row.expected.x(), 1e-12);
        EXPECT_NEAR(got.y(), row.expected.y(), 1e-12);
    }
}
