// Rotation snapping on handle release: whole degrees, the line's snap angles, the picture's
// quarter turns.

#include "document/dsrotationsnaputils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The order matters, because the first entry within tolerance is taken and not the nearest. 0 and
// 360 are both listed since distances are plain differences that do not wrap round.
const QList<int> kLineAngles{0, 45, 90, 135, 180, 225, 270, 315, 360};

} // namespace

TEST(RotationSnap, WholeDegrees)
{
    struct Row {
        double rotation;
        int degrees;
    };
    // Rounding goes away from zero at a half and comes before the wrap into 0..359. So -0.5
    // becomes -1 and then 359, while 359.5 becomes 360 and then 0. Wrapping first would turn -0.5
    // into 359.5 and give 0.
    const Row rows[] = {
        {0, 0},      {0.49, 0}, {0.5, 1},    {-0.5, 359}, {-0.49, 0},  {359.5, 0}, {359.49, 359},
        {-10, 350},  {720, 0},  {-721, 359}, {45.5, 46},  {-1e12, 80}, // -1e12 = -2777777778 * 360 + 80: found by remainder, not by a loop
        {1e12, 280},
    };
    for (const Row &row : rows) {
        int degrees = -1;
        ASSERT_TRUE(DSRotationSnapUtils_WholeDegrees(row.rotation, &degrees)) << row.rotation;
        EXPECT_EQ(degrees, row.degrees) << row.rotation;
    }
    // Neighbouring doubles are far more than 360 apart at this size, so no particular angle is
    // meaningful. Only success and the range are required.
    for (const double huge : {1e300, -1e300, std::numeric_limits<double>::max()}) {
        int degrees = -1;
        ASSERT_TRUE(DSRotationSnapUtils_WholeDegrees(huge, &degrees)) << huge;
        EXPECT_GE(degrees, 0);
        EXPECT_LE(degrees, 359);
    }
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        // Starts at a value that is a valid result, to show that a refused input leaves the output
        // as it was.
        int degrees = 7;
        EXPECT_FALSE(DSRotationSnapUtils_WholeDegrees(bad, &degrees));
        EXPECT_EQ(degrees, 7);
    }
}

TEST(RotationSnap, LineAngles)
{
    struct Row {
        double rotation;
        int tolerance;
        bool snaps;
        int angle;
    };
    const Row rows[] = {
        {52, 15, true, 45},    {23, 15, false, 0},   // neither 0 nor 45 within 15
        {-10, 15, true, 360},                        // 350: 360 is the first close enough
        {358, 5, true, 360},                         // not 0: 0 is 358 away
        {2, 5, true, 0},       {22.5, 22, true, 45}, // 23 whole degrees: 0 is 23 away, 45 is 22
        {22.4, 22, true, 0},                         // 22: 0 and 45 both within 22; 0 comes first
        {67.5, 22, true, 90},                        // 68: 45 is 23 away, 90 is 22
        {90, 0, true, 90},     {89.5, 0, true, 90},
        {89.4, 0, false, 0},   {180, -1, false, 0}, // a negative tolerance matches nothing
        {-1e12, 15, true, 90},                      // 80 degrees
    };
    for (const Row &row : rows) {
        int angle = -1;
        const bool snaps = DSRotationSnapUtils_SnapToAngles(row.rotation, kLineAngles, row.tolerance, &angle);
        EXPECT_EQ(snaps, row.snaps) << row.rotation << " tolerance " << row.tolerance;
        // The angle is compared only where a snap was both expected and reported; in the other
        // rows the angle column is just a filler.
        if (row.snaps && snaps) {
            EXPECT_EQ(angle, row.angle) << row.rotation << " tolerance " << row.tolerance;
        }
    }

    int angle = -1;
    EXPECT_FALSE(DSRotationSnapUtils_SnapToAngles(45, QList<int>(), 360, &angle));
    EXPECT_FALSE(DSRotationSnapUtils_SnapToAngles(std::nan(""), kLineAngles, 360, &angle));
    // Extreme list entries and tolerances do not overflow.
    EXPECT_FALSE(DSRotationSnapUtils_SnapToAngles(10, {std::numeric_limits<int>::min()}, 1000, &angle));
    // The distance from 0 to the smallest int is 2147483648, one more than the largest tolerance
    // an int can hold, so there is no match. In the next call the distance is 2147483637, which
    // fits, so it does match.
    EXPECT_FALSE(DSRotationSnapUtils_SnapToAngles(0, {std::numeric_limits<int>::min()}, std::numeric_limits<int>::max(),
                                                  &angle));
    EXPECT_TRUE(DSRotationSnapUtils_SnapToAngles(10, {std::numeric_limits<int>::max()}, std::numeric_limits<int>::max(),
                                                 &angle));
    EXPECT_EQ(angle, std::numeric_limits<int>::max());
}

TEST(RotationSnap, QuarterTurns)
{
    struct Row {
        double rotation;
        int angle;
    };
    // The angle is rounded to whole degrees first, and a tie goes to the lower quarter: 45 gives
    // 0, but 45.5 counts as 46 and gives 90. Close to a full turn the result is 0, not 360 as with
    // the line's list.
    const Row rows[] = {
        {0, 0},     {44, 0},    {45, 0},    {45.5, 90},  {46, 90},  {135, 90},  {136, 180},
        {225, 180}, {226, 270}, {314, 270}, {315, 270},  {316, 0},  {359.6, 0}, {-10, 0},
        {-44, 0},   {-46, 270}, {-90, 270}, {-180, 180}, {450, 90},
    };
    for (const Row &row : rows) {
        int angle = -1;
        ASSERT_TRUE(DSRotationSnapUtils_SnapToQuarterTurn(row.rotation, &angle)) << row.rotation;
        EXPECT_EQ(angle, row.angle) << row.rotation;
    }
    int angle = -1;
    EXPECT_FALSE(DSRotationSnapUtils_SnapToQuarterTurn(std::numeric_limits<double>::infinity(), &angle));
}
