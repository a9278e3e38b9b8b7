#include "document/dsrotationsnaputils.h"

#include <cmath>
#include <cstdlib>

bool DSRotationSnapUtils_WholeDegrees(double rotation, int *degrees)
{
    if (!std::isfinite(rotation))
        return false;
    // std::round rounds half away from zero; the remainder of a whole number is exact.
    double r = std::fmod(std::round(rotation), 360.0);
    if (r < 0)
        r += 360.0;
    *degrees = int(r);
    return true;
}

bool DSRotationSnapUtils_SnapToAngles(double rotation, const QList<int> &angles, int tolerance, int *snapped)
{
    int r = 0;
    if (!DSRotationSnapUtils_WholeDegrees(rotation, &r))
        return false;
    for (const int angle : angles) {
        // In 64 bits: the angles and the tolerance are plain public members.
        if (std::llabs(static_cast<long long>(angle) - r) <= static_cast<long long>(tolerance)) {
            *snapped = angle;
            return true;
        }
    }
    return false;
}

bool DSRotationSnapUtils_SnapToQuarterTurn(double rotation, int *snapped)
{
    int r = 0;
    if (!DSRotationSnapUtils_WholeDegrees(rotation, &r))
        return false;
    if (r >= 46 && r <= 135)
        *snapped = 90;
    else if (r >= 136 && r <= 225)
        *snapped = 180;
    else if (r >= 226 && r <= 315)
        *snapped = 270;
    else
        *snapped = 0;
    return true;
}
