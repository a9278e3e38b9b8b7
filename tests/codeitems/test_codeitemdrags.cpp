// Handle drags of the barcode and QR code items, sent as mouse events through the scene: what
// each itemControllerMode does with an outer-handle drag, content-handle drags, the edges that
// stay where they were, and the quarter-turn snap on release of the rotation handle.

#include "codeitemsfixture.h"

#include <cmath>

using namespace CodeItemsTest;

namespace {

class CodeItemDrags : public CodeItemsTestBase
{
protected:
    static double right(const DSContentRectGraphicsItem *item)
    {
        return item->itemPosPixel.x() + item->itemSizePixel.width();
    }
    static double bottom(const DSContentRectGraphicsItem *item)
    {
        return item->itemPosPixel.y() + item->itemSizePixel.height();
    }

    // Releases the rotation handle of an item turned to `degrees` and returns the rotation.
    double rotationAfterRelease(DSContentRectGraphicsItem *item, double degrees)
    {
        item->setRotation(degrees);
        item->setSelected(true);
        SceneMouse mouse(&scene);
        mouse.click(handleCentre(item, ControllerRotate));
        return item->rotation();
    }
};

const int kEan13Modules = 95; // EAN-13: the one-dot symbol width
const int kVersion1Modules = 21;

} // namespace

// --- Barcode ---------------------------------------------------------------------------------

TEST_F(CodeItemDrags, BarcodeBarModeRightHandlePicksTheNarrowBar)
{
    // The width dragged to, in multiples of the one-dot symbol width, and the narrow bar that
    // gives: rounded, within 1..6.
    struct Row {
        double times;
        int narrow;
    };
    const Row rows[] = {{3.4, 3}, {3.6, 4}, {20, 6}, {0.2, 1}, {2.0, 2}, {1.0, 1}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.times);
        DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
        item->itemControllerMode = DSContentBarcodeGraphicsItem::ControllerModeBarSize;
        showItemHandles(item);
        const QPointF pos = item->itemPosPixel;
        const double height = item->barcodeHeightMM;
        dragHandle(item, ControllerItemRight, row.times * kEan13Modules - item->itemSizePixel.width(), 0);
        EXPECT_EQ(item->barcodeNarrowBarDots, row.narrow);
        EXPECT_EQ(item->barcodeHeightMM, height);
        EXPECT_EQ(item->barcodeImage.size(), QSize(row.narrow * kEan13Modules, 79));
        // The item is its content; the left edge stays.
        EXPECT_NEAR(item->itemSizePixel.width(), row.narrow * kEan13Modules, 1e-6);
        EXPECT_NEAR(item->itemSizePixel.height(), 79, 1e-6);
        EXPECT_NEAR(item->itemPosPixel.x(), pos.x(), 1e-6);
        EXPECT_NEAR(item->itemPosPixel.y(), pos.y(), 1e-6);
        delete item;
    }
}

TEST_F(CodeItemDrags, BarcodeBarModeLeftAndTopHandlesKeepTheOppositeEdges)
{
    struct Row {
        const char *name;
        int id;
        double dx, dy;
        int narrow;
        int barDots;
    };
    // 40 scene pixels at 203 dpi and zoom 1 are 40 / 203 * 25.4 mm: a bar height of
    // 15.0049 mm, trunc(119.92) = 119 dots.
    const Row rows[] = {
        {"left_wider", ControllerItemLeft, -2 * kEan13Modules, 0, 4, 79},
        {"left_narrower", ControllerItemLeft, kEan13Modules, 0, 1, 79},
        {"top_higher", ControllerItemTop, 0, -40, 2, 119},
        {"top_left_both", ControllerItemTopLeft, -kEan13Modules, -40, 3, 119},
        {"bottom_left_both", ControllerItemBottomLeft, -kEan13Modules, 40, 3, 119},
        {"top_right_both", ControllerItemTopRight, kEan13Modules, -40, 3, 119},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
        item->itemControllerMode = DSContentBarcodeGraphicsItem::ControllerModeBarSize;
        showItemHandles(item);
        const double x0 = item->itemPosPixel.x();
        const double y0 = item->itemPosPixel.y();
        const double r0 = right(item);
        const double b0 = bottom(item);
        dragHandle(item, row.id, row.dx, row.dy);
        EXPECT_EQ(item->barcodeNarrowBarDots, row.narrow);
        EXPECT_EQ(item->barcodeImage.size(), QSize(row.narrow * kEan13Modules, row.barDots));
        const bool left =
            row.id == ControllerItemLeft || row.id == ControllerItemTopLeft || row.id == ControllerItemBottomLeft;
        const bool top =
            row.id == ControllerItemTop || row.id == ControllerItemTopLeft || row.id == ControllerItemTopRight;
        if (left)
            EXPECT_NEAR(right(item), r0, 1e-6);
        else
            EXPECT_NEAR(item->itemPosPixel.x(), x0, 1e-6);
        if (top)
            EXPECT_NEAR(bottom(item), b0, 1e-6);
        else
            EXPECT_NEAR(item->itemPosPixel.y(), y0, 1e-6);
        delete item;
    }
}

TEST_F(CodeItemDrags, BarcodeBarModeHeightNeverBelowTheMinimum)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0, 1);
    item->itemControllerMode = DSContentBarcodeGraphicsItem::ControllerModeBarSize;
    showItemHandles(item);
    dragHandle(item, ControllerItemBottom, 0, -1000);
    EXPECT_EQ(item->barcodeHeightMM, 1.0);
    // trunc(1 / 25.4 * 203) = 7 dots of bars and the 24-dot text line.
    EXPECT_EQ(item->barcodeImage.size(), QSize(190, 7 + 24));
    EXPECT_NEAR(item->itemSizePixel.height(), 31, 1e-6);
}

TEST_F(CodeItemDrags, BarcodeErrorCrossDragKeepsTheOppositeEdges)
{
    // Data that can't be encoded has no one-dot width: only the bar height follows the drag,
    // and the item must not jump sideways when its left edge is the one dragged.
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "NOT A NUMBER", 2, 10.0);
    item->itemControllerMode = DSContentBarcodeGraphicsItem::ControllerModeBarSize;
    showItemHandles(item);
    const double r0 = right(item);
    const double b0 = bottom(item);
    dragHandle(item, ControllerItemTopLeft, -50, -40);
    EXPECT_EQ(item->barcodeNarrowBarDots, 2);
    expectErrorCross(item->barcodeImage, 12 * 12, 119);
    EXPECT_NEAR(right(item), r0, 1e-6);
    EXPECT_NEAR(bottom(item), b0, 1e-6);
}

TEST_F(CodeItemDrags, BarcodeBarModeShrinksAnItemLargerThanItsContentAroundTheFixedEdges)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
    item->setItemSizeMM(QSizeF(60, 30)); // larger than the symbol
    item->itemControllerMode = DSContentBarcodeGraphicsItem::ControllerModeBarSize;
    showItemHandles(item);
    const double r0 = right(item);
    const double b0 = bottom(item);
    // Up by 40 pixels and to three times the one-dot width.
    dragHandle(item, ControllerItemTopLeft, item->itemSizePixel.width() - 3 * kEan13Modules, -40);
    EXPECT_EQ(item->barcodeNarrowBarDots, 3);
    EXPECT_NEAR(item->itemSizePixel.width(), 3 * kEan13Modules, 1e-6);
    EXPECT_NEAR(right(item), r0, 1e-6);
    EXPECT_NEAR(bottom(item), b0, 1e-6);
}

TEST_F(CodeItemDrags, BarcodeOtherModes)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
    showItemHandles(item);
    const QSizeF size = item->itemSizePixel;
    const QPointF pos = item->itemPosPixel;

    // Mode 0: nothing moves or changes.
    for (int id : {ControllerItemRight, ControllerItemTopLeft, ControllerItemBottom}) {
        dragHandle(item, id, 60, 60);
        EXPECT_EQ(item->barcodeNarrowBarDots, 2);
        EXPECT_EQ(item->barcodeHeightMM, 10.0);
        EXPECT_EQ(item->itemSizePixel, size);
        EXPECT_EQ(item->itemPosPixel, pos);
    }

    // Mode 1: a plain resize, never below the content; the symbol stays as it is.
    item->itemControllerMode = DSContentBarcodeGraphicsItem::ControllerModeResize;
    dragHandle(item, ControllerItemRight, 100, 0);
    EXPECT_NEAR(item->itemSizePixel.width(), 290, 1e-6);
    EXPECT_EQ(item->barcodeImage.size(), QSize(190, 79));
    dragHandle(item, ControllerItemRight, -250, 0);
    EXPECT_NEAR(item->itemSizePixel.width(), 190, 1e-6);
    dragHandle(item, ControllerItemLeft, -30, 0);
    EXPECT_NEAR(item->itemSizePixel.width(), 220, 1e-6);
    EXPECT_NEAR(item->itemPosPixel.x(), pos.x() - 30, 1e-6);
    EXPECT_EQ(item->barcodeNarrowBarDots, 2);
}

TEST_F(CodeItemDrags, BarcodeContentHandlesChangeOnlyTheBarHeight)
{
    DSContentBarcodeGraphicsItem *item = makeBarcode(EAN13, "400638133393", 2, 10.0);
    showContentHandles(item);
    dragHandle(item, ControllerContentBottom, 0, 40);
    EXPECT_NEAR(item->barcodeHeightMM, 10.0 + 40 / 203.0 * 25.4, 1e-9);
    EXPECT_EQ(item->barcodeImage.size(), QSize(190, 119));
    // The width of the content is the data's.
    dragHandle(item, ControllerContentRight, 300, 0);
    EXPECT_EQ(item->barcodeImage.size(), QSize(190, 119));
    EXPECT_EQ(item->barcodeNarrowBarDots, 2);
    // Shrinking by any amount stops at the 1 mm minimum.
    for (double dy : {-1000.0, -1e6, -50.0}) {
        dragHandle(item, ControllerContentBottom, 0, dy);
        EXPECT_EQ(item->barcodeHeightMM, 1.0);
        EXPECT_EQ(item->barcodeImage.height(), 7);
    }
}

// --- QR code -----------------------------------------------------------------------------------

TEST_F(CodeItemDrags, QRCodeUnitModeEdgeHandles)
{
    // Edge handles take the dragged side; the module size is rounded, within 1..8.
    struct Row {
        const char *name;
        int id;
        double dx, dy;
        int unit;
    };
    const Row rows[] = {
        {"right_double", ControllerItemRight, 63, 0, 6},
        {"right_far", ControllerItemRight, 1000, 0, 8},
        {"right_tiny", ControllerItemRight, -60, 0, 1},
        {"bottom", ControllerItemBottom, 0, 21, 4},
        {"left", ControllerItemLeft, -42, 0, 5},
        {"top", ControllerItemTop, 0, -21, 4},
        {"right_small_change", ControllerItemRight, 5, 0, 3}, // round(68 / 21) = 3
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DSContentQRCodeGraphicsItem *item = makeQRCode("ABC");
        item->itemControllerMode = DSContentQRCodeGraphicsItem::ControllerModeUnitWidth;
        showItemHandles(item);
        const double r0 = right(item);
        const double b0 = bottom(item);
        const QPointF pos = item->itemPosPixel;
        dragHandle(item, row.id, row.dx, row.dy);
        EXPECT_EQ(item->unitWidth, row.unit);
        const int side = kVersion1Modules * row.unit;
        EXPECT_EQ(item->qrcodeImage.size(), QSize(side, side));
        EXPECT_NEAR(item->itemSizePixel.width(), side, 1e-6);
        EXPECT_NEAR(item->itemSizePixel.height(), side, 1e-6);
        if (row.id == ControllerItemLeft)
            EXPECT_NEAR(right(item), r0, 1e-6);
        else
            EXPECT_NEAR(item->itemPosPixel.x(), pos.x(), 1e-6);
        if (row.id == ControllerItemTop)
            EXPECT_NEAR(bottom(item), b0, 1e-6);
        else
            EXPECT_NEAR(item->itemPosPixel.y(), pos.y(), 1e-6);
        delete item;
    }
}

TEST_F(CodeItemDrags, QRCodeUnitModeCornersNeedBothAxesOneWay)
{
    struct Row {
        const char *name;
        int id;
        double dx, dy;
        int unit;
    };
    const Row rows[] = {
        {"bottom_right_wider_lower", ControllerItemBottomRight, 40, -20, 3}, // mixed: unchanged
        {"bottom_right_double", ControllerItemBottomRight, 63, 63, 6},
        {"bottom_right_far", ControllerItemBottomRight, 2000, 1000, 8},
        {"bottom_right_smaller", ControllerItemBottomRight, -20, -30, 2}, // round(min(43, 33) / 21)
        {"top_left_larger", ControllerItemTopLeft, -21, -42, 5},          // max(84, 105) / 21
        {"bottom_left_taller_narrower", ControllerItemBottomLeft, 20, 40, 3},
        {"same_size", ControllerItemBottomRight, 0.3, 0.3, 3},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DSContentQRCodeGraphicsItem *item = makeQRCode("ABC");
        item->itemControllerMode = DSContentQRCodeGraphicsItem::ControllerModeUnitWidth;
        showItemHandles(item);
        const double r0 = right(item);
        const double b0 = bottom(item);
        dragHandle(item, row.id, row.dx, row.dy);
        EXPECT_EQ(item->unitWidth, row.unit);
        EXPECT_NEAR(item->itemSizePixel.width(), kVersion1Modules * row.unit, 1e-6);
        if (row.id == ControllerItemTopLeft) {
            EXPECT_NEAR(right(item), r0, 1e-6);
            EXPECT_NEAR(bottom(item), b0, 1e-6);
        }
        delete item;
    }
}

TEST_F(CodeItemDrags, QRCodeUnitModeShrinksAnItemLargerThanItsContentAroundTheFixedEdges)
{
    // An item made wider than high by a plain resize: after a corner drag in module mode it is
    // the square symbol again, and the edges opposite the corner have not moved on either axis.
    DSContentQRCodeGraphicsItem *item = makeQRCode("ABC");
    showItemHandles(item);
    item->itemControllerMode = DSContentQRCodeGraphicsItem::ControllerModeResize;
    dragHandle(item, ControllerItemBottomRight, 200 - 63, 100 - 63);
    ASSERT_NEAR(item->itemSizePixel.width(), 200, 1e-6);
    ASSERT_NEAR(item->itemSizePixel.height(), 100, 1e-6);

    item->itemControllerMode = DSContentQRCodeGraphicsItem::ControllerModeUnitWidth;
    const double r0 = right(item);
    const double b0 = bottom(item);
    dragHandle(item, ControllerItemTopLeft, 50, 10); // to 150 x 90: s = 90, round(90 / 21) = 4
    EXPECT_EQ(item->unitWidth, 4);
    EXPECT_NEAR(item->itemSizePixel.width(), 84, 1e-6);
    EXPECT_NEAR(item->itemSizePixel.height(), 84, 1e-6);
    EXPECT_NEAR(right(item), r0, 1e-6);
    EXPECT_NEAR(bottom(item), b0, 1e-6);
}

TEST_F(CodeItemDrags, QRCodeOtherModesAndUnencodableData)
{
    DSContentQRCodeGraphicsItem *item = makeQRCode("ABC");
    showItemHandles(item);
    const QSizeF size = item->itemSizePixel;
    dragHandle(item, ControllerItemBottomRight, 63, 63);
    EXPECT_EQ(item->unitWidth, 3);
    EXPECT_EQ(item->itemSizePixel, size);

    item->itemControllerMode = DSContentQRCodeGraphicsItem::ControllerModeResize;
    dragHandle(item, ControllerItemBottomRight, 37, 17);
    EXPECT_EQ(item->unitWidth, 3);
    EXPECT_NEAR(item->itemSizePixel.width(), 100, 1e-6);
    EXPECT_NEAR(item->itemSizePixel.height(), 80, 1e-6);
    dragHandle(item, ControllerItemBottomRight, -90, -90);
    EXPECT_NEAR(item->itemSizePixel.width(), 63, 1e-6); // never below the content
    EXPECT_NEAR(item->itemSizePixel.height(), 63, 1e-6);

    // Data that doesn't fit the forced version has no module count: module drags do nothing.
    DSContentQRCodeGraphicsItem *bad = makeQRCode(QString(30, QLatin1Char('x')), 1, 3);
    bad->itemControllerMode = DSContentQRCodeGraphicsItem::ControllerModeUnitWidth;
    showItemHandles(bad);
    const QSizeF badSize = bad->itemSizePixel;
    dragHandle(bad, ControllerItemRight, 100, 0);
    EXPECT_EQ(bad->unitWidth, 3);
    EXPECT_EQ(bad->itemSizePixel, badSize);
}

TEST_F(CodeItemDrags, QRCodeContentHandles)
{
    DSContentQRCodeGraphicsItem *item = makeQRCode("ABC");
    showContentHandles(item);
    dragHandle(item, ControllerContentRight, 63, 0);
    EXPECT_EQ(item->unitWidth, 6);
    EXPECT_EQ(item->qrcodeImage.size(), QSize(126, 126));
    // The item grows with its content and keeps its size when the content shrinks.
    EXPECT_NEAR(item->itemSizePixel.width(), 126, 1e-6);
    dragHandle(item, ControllerContentBottomRight, -84, -84); // 42 x 42: 2
    EXPECT_EQ(item->unitWidth, 2);
    EXPECT_NEAR(item->contentSizePixel.width(), 42, 1e-6);
    EXPECT_NEAR(item->itemSizePixel.width(), 126, 1e-6);
    dragHandle(item, ControllerContentBottomRight, 30, -10); // mixed corner: unchanged
    EXPECT_EQ(item->unitWidth, 2);
}

// --- Rotation ----------------------------------------------------------------------------------

TEST_F(CodeItemDrags, RotationSnapsToQuarterTurnsOnRelease)
{
    struct Row {
        double degrees;
        double snapped;
    };
    const Row rows[] = {{44.6, 0}, {45.5, 90}, {-100, 270},  {315.4, 270},  {315.5, 0},
                        {135, 90}, {136, 180}, {225.4, 180}, {720 + 91, 90}};
    DSContentBarcodeGraphicsItem *barcode = makeBarcode(EAN13, "400638133393");
    DSContentQRCodeGraphicsItem *qrcode = makeQRCode("ABC");
    qrcode->setItemPosMM(QPointF(150, 150)); // clear of the barcode at every rotation
    for (const Row &row : rows) {
        SCOPED_TRACE(row.degrees);
        EXPECT_EQ(rotationAfterRelease(barcode, row.degrees), row.snapped);
        barcode->setSelected(false);
        EXPECT_EQ(rotationAfterRelease(qrcode, row.degrees), row.snapped);
        qrcode->setSelected(false);
    }
}
