#ifndef DSSHEETGRIDUTILS_H
#define DSSHEETGRIDUTILS_H

// The arithmetic of a table grid, apart from the table item so that it is tested on its own.
// One axis at a time: "positions" are the centres of the grid lines across that axis (mm),
// "extent" is the table's size along it and t the thickness of every line and of the frame.
// The frame counts as the first and the last line, with its centre t / 2 inside the edge.

#include <QList>

// Ascending, in place, by exchanging neighbours when the first is greater: equal values keep
// their order. Grids hold at most a few hundred lines.
void DSSheetGridUtils_SortLines(QList<double> &positions);

// The sizes of the bands between the lines: the positions sorted, t / 2 put in front and
// extent - t / 2 behind, each distance less t and never below 0. positions.size() + 1 bands.
QList<double> DSSheetGridUtils_BandSizes(QList<double> positions, double extent, double t);

// Where the interior of each band starts: t for the first band (below the frame), then each
// sorted position + t / 2 (right after the line's bar).
QList<double> DSSheetGridUtils_BandStarts(QList<double> positions, double t);

// The extent that makes the bands exactly `sizes` high: (n + 1) * t plus their sum.
double DSSheetGridUtils_ExtentForBandSizes(const QList<double> &sizes, double t);

// The n - 1 line positions that make the n bands exactly `sizes`: the first at
// t / 2 + t + sizes[0], each next one t + sizes[i] further.
QList<double> DSSheetGridUtils_PositionsForBandSizes(const QList<double> &sizes, double t);

// The band that v falls in: the number of positions not greater than v. The frame is not
// tested: anything before the first line is band 0, anything after the last the last band.
int DSSheetGridUtils_BandIndexAt(QList<double> positions, double v);

#endif
