// The line item: construction, end points stored as rectangle geometry, its print image,
// end-point drags through the scene and the rotation snap on release.

#include "shapesfixture.h"

#include "document/dscontentcontrollerboxgraphicsitem.h"
#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"

#include <QCursor>
#include <QImage>

#include <cmath>
#include <limits>

namespace {

// The rows and the item's rotation are in degrees while std::cos, std::sin and std::atan work in
// radians, so conversions go through this constant.
constexpr double kPi = 3.141592653589793;

// One shape serves as input, as expected result and as what the getter reports, so a row can be
// compared field by field. Positions and thickness are in millimetres.
struct Ends {
    double x1, y1, x2, y2, thickness;
};

// Reads the end points back through the getter instead of from the stored rectangle, so a test
// checks the round trip through position, size and rotation. The colour is fetched because the
// getter takes it with the numbers, and then dropped.
Ends lineEnds(const DSContentLineGraphicsItem &line)
{
    Ends e{};
    QColor colour;
    line.getLineProperties(&e.x1, &e.y1, &e.x2, &e.y2, &e.thickness, &colour);
    return e;
}

// Where the bar's left and right edge middles are drawn, in page coordinates.
QPointF drawnFirstEnd(const DSContentLineGraphicsItem &line)
{
    // The line is drawn as a bar, so its ends lie at half the bar's height, not at a corner.
    // mapToParent applies position and rotation, which makes this independent of
    // getLineProperties. A level line from (10, 10) that is 2 mm thick sits at y = 9, and local
    // (0, 1) maps to (10, 10).
    return line.mapToParent(QPointF(0, line.itemSizePixel.height() / 2));
}

QPointF drawnSecondEnd(const DSContentLineGraphicsItem &line)
{
    return line.mapToParent(QPointF(line.itemSizePixel.width(), line.itemSizePixel.height() / 2));
}

// Compares the two coordinates separately, so the tolerance holds per axis and not for the
// distance between the points. The text in `what` tells the ends apart in a failure, since callers
// check several points in a row.
void expectNear(const QPointF &actual, const QPointF &expected, double tolerance, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
}

class LineItem : public ShapesTest
{
protected:
    // A selected line with only its end-point and rotation handles showing, as the editor
    // shows lines; the corner handles would otherwise cover the ends of a thin line.
    DSContentLineGraphicsItem *makeLine(double x1, double y1, double x2, double y2, double thickness)
    {
        DSContentLineGraphicsItem *line = makeItem<DSContentLineGraphicsItem>();
        // This level setting fixes position, length and rotation in one call. The handles set up
        // below sit relative to that bar.
        line->setLineProperties(x1, y1, x2, y2, thickness, QColor(Qt::black));
        // The two true flags keep the handles in the middle of the bar's left and right edges,
        // which are the line's ends. The drag tests find these by ControllerItemLeft and
        // ControllerItemRight.
        line->setItemResizeControllerVisible(false, false, false, true, true, false, false, false);
        line->setItemMoveControllerVisible(false);
        line->setContentResizeControllerVisible(false, false, false, false, false, false, false, false);
        line->setContentMoveControllerVisible(false);
        finish(line);
        line->setSelected(true);
        return line;
    }
};

} // namespace

TEST_F(LineItem, Construction)
{
    DSContentLineGraphicsItem *line = makeItem<DSContentLineGraphicsItem>();
    EXPECT_EQ(line->itemType, 5);
    EXPECT_STREQ(line->metaObject()->className(), "DSContentLineGraphicsItem");
    EXPECT_EQ(line->parentItem(), page);
    EXPECT_EQ(line->rectColor, QColor(Qt::transparent));
    // Snapping is off until a caller turns it on, so a test of the snap has to set the flag
    // itself. The list holds both 0 and 360: 358 degrees is 2 away from 360 but 358 away from 0,
    // so without the 360 entry a line just short of a full turn would find nothing within the
    // tolerance of 5.
    EXPECT_FALSE(line->rotationSnapEnabled);
    EXPECT_EQ(line->rotationSnapTolerance, 5);
    EXPECT_EQ(line->rotationSnapAngles, (QList<int>{0, 45, 90, 135, 180, 225, 270, 315, 360}));

    // End-point handles are bare discs with a cross cursor; the others keep their glyphs.
    struct Row {
        int id;
        int kind;
        Qt::CursorShape cursor;
    };
    const Row rows[] = {
        {ControllerItemLeft, 0, Qt::CrossCursor},        {ControllerItemRight, 0, Qt::CrossCursor},
        {ControllerItemTopLeft, 3, Qt::SizeFDiagCursor}, {ControllerItemTop, 2, Qt::SizeVerCursor},
        {ControllerItemMove, 8, Qt::SizeAllCursor},
    };
    // Built on first need, through the line's own set-up.
    EXPECT_EQ(line->controllerBox, nullptr);
    // The null check must come before this call, because the call creates the frame and the
    // handles. The table below indexes controllerPoints, which would have nothing to offer
    // earlier.
    line->ensureControl();
    for (const Row &row : rows) {
        EXPECT_EQ(line->controllerPoints[row.id]->kind, row.kind) << row.id;
        EXPECT_EQ(line->controllerPoints[row.id]->cursor().shape(), row.cursor) << row.id;
    }
    // One set of editing furniture: the frame is the item's only child.
    EXPECT_EQ(line->childItems().size(), 1);
    // childItems returns QGraphicsItem pointers, so the frame is cast to that base for a
    // comparison of like pointers.
    EXPECT_EQ(line->childItems().first(), static_cast<QGraphicsItem *>(line->controllerBox));
}

TEST_F(LineItem, EndPointsAreRectangleGeometry)
{
    struct Row {
        Ends in;
        double posX, posY, width, height, rotation;
        Ends back; // what getLineProperties gives (inputs after clamping)
    };
    // The angle of a 3-4-5 triangle, about 53.13 degrees: the line from (0, 0) to (30, 40) is 50
    // long at this angle. The reverse direction is expected at this angle less 180, about -126.87,
    // and not at 233.13.
    const double diagonal = std::atan(4.0 / 3.0) * 180 / kPi;
    // Length becomes the width, thickness the height and direction the rotation. The stored
    // position lies half a thickness above the first end: (10, 10) with thickness 0.5 gives y =
    // 9.75. Clamping comes before that sum, so a thickness of 20000 is cut to 10000 and y becomes
    // -5000. Coinciding ends give width 0 and rotation 0.
    const Row rows[] = {
        {{10, 10, 20, 10, 0.5}, 10, 9.75, 10, 0.5, 0, {10, 10, 20, 10, 0.5}},
        {{5, 5, 5, 15, 1}, 5, 4.5, 10, 1, 90, {5, 5, 5, 15, 1}},
        {{5, 15, 5, 5, 1}, 5, 14.5, 10, 1, -90, {5, 15, 5, 5, 1}},
        {{7, 7, 7, 7, 1}, 7, 6.5, 0, 1, 0, {7, 7, 7, 7, 1}},
        {{20, 10, 10, 10, 2}, 20, 9, 10, 2, 180, {20, 10, 10, 10, 2}},
        {{0, 0, 30, 40, 1}, 0, -0.5, 50, 1, diagonal, {0, 0, 30, 40, 1}},
        {{0, 0, -30, -40, 1}, 0, -0.5, 50, 1, diagonal - 180, {0, 0, -30, -40, 1}},
        // From outside: positions within -10,000..10,000 mm, thickness within 0..10,000 mm.
        {{-20000, 3, 20000, 3, -1}, -10000, 3, 20000, 0, 0, {-10000, 3, 10000, 3, 0}},
        {{0, 0, 0, 5, 20000}, 0, -5000, 5, 10000, 90, {0, 0, 0, 5, 10000}},
    };
    for (const Row &row : rows) {
        DSContentLineGraphicsItem *line = makeItem<DSContentLineGraphicsItem>();
        line->setLineProperties(row.in.x1, row.in.y1, row.in.x2, row.in.y2, row.in.thickness, QColor(Qt::black));
        SCOPED_TRACE(testing::Message() << row.in.x1 << "," << row.in.y1 << " -> " << row.in.x2 << "," << row.in.y2
                                        << " t " << row.in.thickness);
        EXPECT_NEAR(line->itemPosMM.x(), row.posX, 1e-9);
        EXPECT_NEAR(line->itemPosMM.y(), row.posY, 1e-9);
        EXPECT_NEAR(line->itemSizeMM.width(), row.width, 1e-9);
        EXPECT_NEAR(line->itemSizeMM.height(), row.height, 1e-9);
        EXPECT_NEAR(line->rotation(), row.rotation, 1e-9);
        // 25.4 dpi at zoom 1: the pixel mirror equals the millimetres.
        EXPECT_NEAR(line->itemSizePixel.width(), row.width, 1e-9);
        EXPECT_NEAR(line->pos().x(), row.posX, 1e-9);
        const Ends back = lineEnds(*line);
        EXPECT_NEAR(back.x1, row.back.x1, 1e-9);
        EXPECT_NEAR(back.y1, row.back.y1, 1e-9);
        EXPECT_NEAR(back.x2, row.back.x2, 1e-9);
        EXPECT_NEAR(back.y2, row.back.y2, 1e-9);
        EXPECT_NEAR(back.thickness, row.back.thickness, 1e-9);
        QColor colour;
        // The five numbers may share one variable here, since the colour is the only output this
        // call is made for.
        double dummy = 0;
        line->getLineProperties(&dummy, &dummy, &dummy, &dummy, &dummy, &colour);
        EXPECT_EQ(colour, QColor(Qt::black));
        // Destroying a graphics item also takes it off its parent and out of the scene, so the
        // next row starts without this line.
        delete line;
    }
}

TEST_F(LineItem, NonFiniteGeometryIsIgnoredAndTheColourStillApplies)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each of the five numbers is bad in one row, with the other four finite. An update that
    // merely skipped the bad value would still move the line, for example to x1 = 0 in the second
    // row, and the comparisons below would show it.
    const Ends bad[] = {{nan, 0, 1, 1, 1}, {0, inf, 1, 1, 1}, {0, 0, -inf, 1, 1}, {0, 0, 1, nan, 1}, {0, 0, 1, 1, nan}};
    for (const Ends &in : bad) {
        DSContentLineGraphicsItem *line = makeItem<DSContentLineGraphicsItem>();
        // Gives the line a known finite geometry and a colour other than red. The second call then
        // has to leave the first and replace the second.
        line->setLineProperties(10, 10, 20, 10, 0.5, QColor(Qt::black));
        line->setLineProperties(in.x1, in.y1, in.x2, in.y2, in.thickness, QColor(Qt::red));
        const Ends back = lineEnds(*line);
        EXPECT_NEAR(back.x1, 10, 1e-9);
        EXPECT_NEAR(back.y1, 10, 1e-9);
        EXPECT_NEAR(back.x2, 20, 1e-9);
        EXPECT_NEAR(back.thickness, 0.5, 1e-9);
        EXPECT_EQ(line->rectColor, QColor(Qt::red));
        delete line;
    }
}

TEST_F(LineItem, PrintImageIsTheBarAtPrinterResolution)
{
    struct Row {
        double length, thickness, dpi;
        int w, h;
    };
    // Dots are millimetres times dpi over 25.4, rounded by adding a half and truncating. 10 mm at
    // 203 dpi is 79.92 dots and becomes 80; 0.5 mm is 3.996 and becomes 4. A width of 0 in a row
    // means that a null image is expected.
    const Row rows[] = {
        {10, 0.5, 203, 80, 4},   // trunc(78.9 + 0.5), trunc(3.996 + 0.5)
        {25.4, 1, 300, 300, 12}, // trunc(11.81 + 0.5)
        {0, 1, 203, 0, 0},       // no length: null image
        {10, 0, 203, 0, 0},
    };
    for (const Row &row : rows) {
        DSContentLineGraphicsItem *line = makeItem<DSContentLineGraphicsItem>();
        line->setItemDPI(row.dpi, row.dpi);
        line->setLineProperties(5, 5, 5 + row.length, 5, row.thickness, QColor(Qt::black));
        finish(line);
        const QImage image = line->itemToImage();
        SCOPED_TRACE(testing::Message() << row.length << " x " << row.thickness << " at " << row.dpi);
        if (row.w == 0) {
            EXPECT_TRUE(image.isNull());
        } else {
            // The size is asserted, not just expected, because the loop below would read pixels
            // outside a smaller image.
            ASSERT_EQ(image.size(), QSize(row.w, row.h));
            EXPECT_EQ(image.format(), QImage::Format_RGBA8888_Premultiplied);
            // QImage::pixel returns the same ARGB value whatever the storage format, so the
            // comparison does not depend on the byte order of RGBA8888. Full opacity is required
            // up to the border, which rules out a softened edge.
            for (int y = 0; y < row.h; ++y)
                for (int x = 0; x < row.w; ++x)
                    ASSERT_EQ(image.pixel(x, y), qRgba(0, 0, 0, 255)) << x << "," << y;
        }
        delete line;
    }
}

TEST_F(LineItem, DraggingAnEndAlongTheLineKeepsTheOtherEnd)
{
    // A line from (10, 10) to (110, 10), 2 mm thick; one mm is one scene pixel.
    struct Row {
        int handle;
        double dx;
        double movedEndX;
        double length;
        bool turned;
    };
    // movedEndX is the grabbed end's start plus dx, and length its distance from the end that
    // stays. The left end starts at 10; dragged by 140 it arrives at 150, 40 beyond the fixed end
    // at 110, so the length is 40 and the direction is reversed.
    const Row rows[] = {
        {ControllerItemRight, 30, 140, 130, false},
        {ControllerItemRight, -30, 80, 70, false},
        {ControllerItemLeft, 30, 40, 70, false},
        {ControllerItemLeft, -30, -20, 130, false},
        // Past the other end: the length stays positive and the line turns round.
        {ControllerItemLeft, 140, 150, 40, true},
        {ControllerItemRight, -140, -30, 40, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "handle " << row.handle << " by " << row.dx);
        DSContentLineGraphicsItem *line = makeLine(10, 10, 110, 10, 2);
        const bool first = row.handle == ControllerItemLeft;
        // Taken before the drag, because position, width and rotation can change during it. Which
        // end is fixed depends on the handle: the left one moves the first end and the right one
        // the second.
        const QPointF fixedBefore = first ? drawnSecondEnd(*line) : drawnFirstEnd(*line);

        SceneMouse mouse(&scene);
        const QPointF at = handleCentre(line, row.handle);
        // The drag is given relative to the point where the handle was grabbed, so dx is the
        // movement of the end itself, wherever the handle's centre lies.
        mouse.drag(at, at + QPointF(row.dx, 0));

        const QPointF moved = first ? drawnFirstEnd(*line) : drawnSecondEnd(*line);
        const QPointF fixed = first ? drawnSecondEnd(*line) : drawnFirstEnd(*line);
        expectNear(fixed, fixedBefore, 1e-9, "fixed end");
        expectNear(moved, QPointF(row.movedEndX, 10), 1e-9, "moved end");
        EXPECT_NEAR(line->itemSizeMM.width(), row.length, 1e-9);
        EXPECT_NEAR(line->itemSizeMM.height(), 2, 1e-12);
        // A reversed line may report 180 or -180, which are the same direction, so the sign is
        // removed before comparing.
        EXPECT_NEAR(std::fabs(line->rotation()), row.turned ? 180 : 0, 1e-9);
        delete line;
    }
}

TEST_F(LineItem, DraggingAnEndRoundTheOtherTurnsTheLine)
{
    // The pointer sweeps a quarter circle about the fixed end in one-degree steps, as a hand
    // drags; the end follows it at the grab distance.
    struct Row {
        int handle;
        QPointF fixedEnd;
        double fromDeg;
        double toDeg;
        Ends expected;
    };
    // The y axis points down, so growing angles turn clockwise on screen. From (10, 10), a right
    // end 100 away swept to 90 degrees arrives at (10, 110). The left end starts at 180 degrees
    // from its fixed end (110, 10) and arrives at (110, -90) for 270 degrees.
    const Row rows[] = {
        {ControllerItemRight, {10, 10}, 0, 90, {10, 10, 10, 110, 2}},
        {ControllerItemRight, {10, 10}, 0, -135, {10, 10, 10 - 100 / std::sqrt(2.0), 10 - 100 / std::sqrt(2.0), 2}},
        {ControllerItemLeft, {110, 10}, 180, 270, {110, -90, 110, 10, 2}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "handle " << row.handle << " to " << row.toDeg);
        DSContentLineGraphicsItem *line = makeLine(10, 10, 110, 10, 2);
        SceneMouse mouse(&scene);
        const QPointF at = handleCentre(line, row.handle);
        // The radius is measured from the grabbed point and not assumed to be 100. The pointer
        // therefore stays on a circle through that point, and the length is expected to remain
        // 100.
        const double radius = std::hypot(at.x() - row.fixedEnd.x(), at.y() - row.fixedEnd.y());
        mouse.press(at);
        const double step = row.toDeg > row.fromDeg ? 1 : -1;
        QPointF pointer = at;
        // The press already stands for fromDeg, so the sweep starts one step later and includes
        // toDeg. The comparison follows the sign of the step: 90 moves for the first row, and 135
        // moves downwards for the second.
        for (double deg = row.fromDeg + step; step > 0 ? deg <= row.toDeg : deg >= row.toDeg; deg += step) {
            pointer = row.fixedEnd + radius * QPointF(std::cos(deg * kPi / 180), std::sin(deg * kPi / 180));
            mouse.move(pointer);
        }
        // The last report of the pointer where it rests.
        mouse.move(pointer);
        mouse.move(pointer);
        mouse.release(pointer);

        const bool first = row.handle == ControllerItemLeft;
        expectNear(first ? drawnSecondEnd(*line) : drawnFirstEnd(*line), row.fixedEnd, 1e-9, "fixed end");
        expectNear(drawnFirstEnd(*line), QPointF(row.expected.x1, row.expected.y1), 1e-6, "first end");
        expectNear(drawnSecondEnd(*line), QPointF(row.expected.x2, row.expected.y2), 1e-6, "second end");
        EXPECT_NEAR(line->itemSizeMM.width(), 100, 1e-6);
        delete line;
    }
}

TEST_F(LineItem, ReleasingAnEndSnapsTheRotation)
{
    struct Row {
        bool enabled;
        int tolerance;
        double rotation;
        int handle;
        double expected;
    };
    const Row rows[] = {
        {true, 15, 52, ControllerItemRight, 45},
        {true, 15, 23, ControllerItemRight, 23},   // neither 0 nor 45 within 15
        {true, 15, -10, ControllerItemRight, 360}, // 350 snaps to 360, not 0
        {true, 5, -2, ControllerItemLeft, 360},    // 358
        {true, 15, 95, ControllerItemLeft, 90},
        {false, 15, 52, ControllerItemRight, 52}, // snapping off
        {true, 15, 52, ControllerRotate, 52},     // only the end-point handles snap
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.rotation << " on handle " << row.handle);
        const double r = row.rotation * kPi / 180;
        // Builds the starting rotation from the end points, as a 40 mm line in the row's
        // direction, and not through setRotation. The later ASSERT confirms that the line really
        // starts at that angle, otherwise the snap result would mean nothing.
        DSContentLineGraphicsItem *line = makeLine(50, 50, 50 + 40 * std::cos(r), 50 + 40 * std::sin(r), 2);
        line->rotationSnapEnabled = row.enabled;
        line->rotationSnapTolerance = row.tolerance;
        int released = 0;
        QObject::connect(line, &DSContentRectGraphicsItem::itemControllerReleased, [&released] { ++released; });
        ASSERT_NEAR(line->rotation(), row.rotation, 1e-9);

        SceneMouse mouse(&scene);
        // A click presses and releases without moving, so a change of rotation can come only from
        // the release. For -10 degrees with tolerance 15, the line counts as 350 and ends at 360.
        mouse.click(handleCentre(line, row.handle));
        EXPECT_NEAR(line->rotation(), row.expected, 1e-9);
        EXPECT_EQ(released, 0); // a line reports no release
        delete line;
    }
}

TEST_F(LineItem, MinimumLengthWhileDragging)
{
    // The second end dragged exactly onto the first.
    struct Row {
        bool mmEnabled;
        double mm;
        bool dotsEnabled;
        double dots;
        double length;
    };
    // Each limit has its own switch, and a value whose switch is off has no effect: the first row
    // carries 1 mm and 1 dot and still reaches length 0.
    const Row rows[] = {
        {false, 1, false, 1, 0}, {true, 5, false, 1, 5}, {false, 1, true, 8, 8}, // 8 dots at 25.4 dpi are 8 mm
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.mm << " mm / " << row.dots << " dots");
        DSContentLineGraphicsItem *line = makeLine(10, 10, 110, 10, 2);
        line->itemMinimumSizeMMEnabled = row.mmEnabled;
        // The height of 1 lies below the line's thickness of 2, so only the width can take effect
        // as the minimum length.
        line->itemMinimumSizeMM = QSizeF(row.mm, 1);
        line->itemMinimumSizeDotsEnabled = row.dotsEnabled;
        line->itemMinimumSizeDots = QSizeF(row.dots, 1);
        SceneMouse mouse(&scene);
        const QPointF at = handleCentre(line, ControllerItemRight);
        // The handle moves back by the full 100 mm, which asks for length 0. With a minimum of 5
        // the width stays 5, and the first end must remain at (10, 10) while it does.
        mouse.drag(at, at - QPointF(100, 0));
        EXPECT_NEAR(line->itemSizeMM.width(), row.length, 1e-9);
        expectNear(drawnFirstEnd(*line), QPointF(10, 10), 1e-9, "fixed end");
        delete line;
    }
}
