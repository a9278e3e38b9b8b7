/*
 * Converts between the centres of grid lines and the sizes of the bands between them, one axis at
 * a time. The functions share no state, and those that take positions sort their own copy, so
 * callers may pass lines in any order. For sizes that are not negative, the extent and positions
 * computed from them give the same sizes back through DSSheetGridUtils_BandSizes, up to rounding.
 */
#include "document/dssheetgridutils.h"

#include <algorithm>
#include <utility>

void DSSheetGridUtils_SortLines(QList<double> &positions)
{
    // Lines are almost always in order already (they are made top to bottom): a pass without an
    // exchange ends the sort.
    const int n = positions.size();
    for (int end = n - 1; end > 0; --end) {
        bool swapped = false;
        for (int i = 0; i < end; ++i) {
            if (positions.at(i) > positions.at(i + 1)) {
                positions.swapItemsAt(i, i + 1);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
}

QList<double> DSSheetGridUtils_BandSizes(QList<double> positions, double extent, double t)
{
    DSSheetGridUtils_SortLines(positions);
    positions.prepend(t / 2);
    positions.append(extent - t / 2);
    QList<double> sizes;
    sizes.reserve(positions.size() - 1);
    // With t = 1, extent = 21 and one line at 8, the list is 0.5, 8, 20.5 and the bands are 6.5
    // and 11.5.
    for (int i = 0; i + 1 < positions.size(); ++i)
        sizes.append(std::max(0.0, positions.at(i + 1) - positions.at(i) - t));
    return sizes;
}

QList<double> DSSheetGridUtils_BandStarts(QList<double> positions, double t)
{
    DSSheetGridUtils_SortLines(positions);
    QList<double> starts;
    starts.reserve(positions.size() + 1);
    starts.append(t);
    for (double p : qAsConst(positions))
        starts.append(p + t / 2);
    return starts;
}

double DSSheetGridUtils_ExtentForBandSizes(const QList<double> &sizes, double t)
{
    double extent = (sizes.size() + 1) * t;
    for (double s : sizes)
        extent += s;
    return extent;
}

QList<double> DSSheetGridUtils_PositionsForBandSizes(const QList<double> &sizes, double t)
{
    QList<double> positions;
    if (sizes.size() < 2)
        return positions;
    positions.reserve(sizes.size() - 1);
    double y = t / 2 + t + sizes.at(0);
    positions.append(y);
    // The last size is left out because the frame follows it, not a line. Sizes 10, 20, 30 with t
    // = 2 give 13 and 35.
    for (int i = 1; i + 1 < sizes.size(); ++i) {
        y += t + sizes.at(i);
        positions.append(y);
    }
    return positions;
}

int DSSheetGridUtils_BandIndexAt(QList<double> positions, double v)
{
    DSSheetGridUtils_SortLines(positions);
    int index = 0;
    while (index < positions.size() && !(positions.at(index) > v))
        ++index;
    return index;
}
