// Grid arithmetic of the table, one axis at a time: band sizes between the lines, where band
// interiors start, the lines that give bands chosen sizes, and which band a point falls in.

#include "document/dssheetgridutils.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// One axis of a table: `positions` are line centres measured from the outer edge, and `t` is the
// thickness of the frame and of each line. N lines give N + 1 sizes and starts.
struct BandRow {
    const char *what;
    QList<double> positions;
    double extent;
    double t;
    QList<double> sizes;
    QList<double> starts;
};

// The size check keeps `at(i)` in range; on a mismatch it leaves only this helper, so the calling
// test goes on.
void expectNear(const QList<double> &actual, const QList<double> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual.at(i), expected.at(i), 1e-12) << "index " << i;
}

} // namespace

TEST(SheetGrid, BandSizesAndStarts)
{
    // A line takes t/2 from the band on either side, and the frame takes t at each end. With 10
    // and 10.4 the middle band would be 9.9 - 10.5 = -0.6, so it is held at 0.
    const BandRow rows[] = {
        {"no lines: one band inside the frame", {}, 20, 1, {18}, {1}},
        {"one line at 10 of 20 gives two bands of 8.5", {10}, 20, 1, {8.5, 8.5}, {1, 10.5}},
        {"lines in any order are taken sorted", {15, 5}, 20, 1, {3.5, 9, 3.5}, {1, 5.5, 15.5}},
        {"two lines at one place leave a band of 0 between", {10, 10}, 20, 1, {8.5, 0, 8.5}, {1, 10.5, 10.5}},
        {"lines closer than t never give a negative band", {10, 10.4}, 20, 1, {8.5, 0, 8.1}, {1, 10.5, 10.9}},
        {"no thickness", {5}, 10, 0, {5, 5}, {0, 5}},
        {"a thick frame eats a small table", {}, 1, 2, {0}, {2}},
    };
    for (const BandRow &row : rows) {
        // Failures are reported inside `expectNear`, so the trace is what names the row.
        SCOPED_TRACE(row.what);
        expectNear(DSSheetGridUtils_BandSizes(row.positions, row.extent, row.t), row.sizes);
        expectNear(DSSheetGridUtils_BandStarts(row.positions, row.t), row.starts);
    }
}

TEST(SheetGrid, LinesForChosenBandSizes)
{
    struct Row {
        QList<double> sizes;
        double t;
        double extent;
        QList<double> positions;
    };
    // The extent is the sum of the sizes plus t for each line and both frame sides: 2 + 0 + 3 + 4
    // x 0.5 = 7. The first line is centred at 0.5 + 2 + 0.25 = 2.75.
    const Row rows[] = {
        {{5, 5, 5}, 1, 19, {6.5, 12.5}},
        {{7}, 1, 9, {}},
        {{}, 1, 1, {}},
        {{2, 0, 3}, 0.5, 7, {2.75, 3.25}},
    };
    // An empty size list skips the way back, since no lines still means one band.
    for (const Row &row : rows) {
        EXPECT_NEAR(DSSheetGridUtils_ExtentForBandSizes(row.sizes, row.t), row.extent, 1e-12);
        const QList<double> positions = DSSheetGridUtils_PositionsForBandSizes(row.sizes, row.t);
        expectNear(positions, row.positions);
        // And back: the lines give exactly the sizes asked for.
        if (!row.sizes.isEmpty())
            expectNear(DSSheetGridUtils_BandSizes(positions, row.extent, row.t), row.sizes);
    }
}

TEST(SheetGrid, BandIndexAt)
{
    struct Row {
        double v;
        int band;
    };
    // Lines at 15 and 5 (list order): bands (.., 5), [5, 15), [15, ..).
    const QList<double> lines{15, 5};
    // The band is the number of lines at or before v, so a line's centre already belongs to the
    // next band.
    const Row rows[] = {{-3, 0}, {0, 0}, {4.999, 0}, {5, 1}, {10, 1}, {15, 2}, {100, 2}};
    for (const Row &row : rows)
        EXPECT_EQ(DSSheetGridUtils_BandIndexAt(lines, row.v), row.band) << "at " << row.v;
    EXPECT_EQ(DSSheetGridUtils_BandIndexAt({}, 7), 0);
}

TEST(SheetGrid, SortLinesExchangesNeighbours)
{
    // Duplicates must survive the sort, which works in place.
    QList<double> lines{15, 5, 10, 5, -1};
    DSSheetGridUtils_SortLines(lines);
    EXPECT_EQ(lines, (QList<double>{-1, 5, 5, 10, 15}));

    // 256 lines in falling order, the most a table holds.
    QList<double> many;
    for (int i = 256; i > 0; --i)
        many.append(i);
    DSSheetGridUtils_SortLines(many);
    for (int i = 0; i < many.size(); ++i)
        ASSERT_EQ(many.at(i), i + 1);
}
