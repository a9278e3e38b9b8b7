#ifndef DSROTATIONSNAPUTILS_H
#define DSROTATIONSNAPUTILS_H

// Snapping of an item rotation on the release of a handle, apart from the items so that the
// arithmetic is tested on its own.

#include <QList>

// The rotation rounded half away from zero to whole degrees and brought into 0..359. False for
// a non-finite rotation. Works by remainder, so a rotation of any size from a label file takes
// no time.
bool DSRotationSnapUtils_WholeDegrees(double rotation, int *degrees);

// The first angle of the list within the tolerance of the rotation (taken as whole degrees,
// 0..359), or false when none is close enough.
bool DSRotationSnapUtils_SnapToAngles(double rotation, const QList<int> &angles, int tolerance, int *snapped);

// The nearest quarter turn: 46..135 gives 90, 136..225 gives 180, 226..315 gives 270, the rest 0.
// False for a non-finite rotation.
bool DSRotationSnapUtils_SnapToQuarterTurn(double rotation, int *snapped);

#endif
