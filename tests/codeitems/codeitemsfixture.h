#ifndef CODEITEMSFIXTURE_H
#define CODEITEMSFIXTURE_H

// A label page at 203 dpi and zoom 1 (one printer dot is one scene pixel) in a scene, and barcode
// and QR code items made on it in the order every creator keeps: page as parent, zoom and
// resolution, geometry, the kind's own fields and text, then the update switch and updateItem.

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "pagescenetest.h"
#include "scenemouse.h"

#include <gtest/gtest.h>

#include <QImage>

namespace CodeItemsTest {

enum BarcodeType {
    UPCA = 0,
    UPCE = 1,
    EAN13 = 2,
    EAN8 = 3,
    CODE39 = 4,
    ITF = 5,
    CODABAR = 6,
    CODE93 = 7,
    CODE128 = 8,
    CODE11 = 9,
    MSI = 10
};

// Opaque pixels of an image (any format).
inline int inkPixels(const QImage &image, int top = 0, int bottom = -1)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (bottom < 0)
        bottom = argb.height();
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < argb.width(); ++x)
            n += qAlpha(argb.pixel(x, y)) == 255 && qGray(argb.pixel(x, y)) < 128;
    return n;
}

inline bool isInk(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qAlpha(p) == 255 && qGray(p) < 128;
}

inline bool isTransparent(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

// The look of the error cross of a w x h image: ink in the centre and at the corners, nothing
// half-way down the left edge (away from both diagonals).
inline void expectErrorCross(const QImage &image, int w, int h)
{
    ASSERT_EQ(image.size(), QSize(w, h));
    EXPECT_TRUE(isInk(image, w / 2, h / 2));
    EXPECT_TRUE(isInk(image, 0, 0));
    EXPECT_TRUE(isInk(image, w - 1, h - 1));
    EXPECT_TRUE(isTransparent(image, 0, h / 2));
    EXPECT_TRUE(isTransparent(image, w / 2, 0));
}

} // namespace CodeItemsTest

class CodeItemsTestBase : public PageSceneTest
{
protected:
    void setUpPage() override
    {
        page->widthMM = 300;
        page->heightMM = 300;
        page->setPageDPI(203, 203);
        page->setPageScale(1.0);
        page->resize();
    }

    // The item on the page with the page's zoom and resolution, at (20, 20) mm; the caller sets
    // its fields and text and then calls finish().
    template <class Item>
    Item *makeItem()
    {
        auto *item = PageSceneTest::makeItem<Item>();
        item->setItemPosMM(QPointF(20, 20));
        return item;
    }

    DSContentBarcodeGraphicsItem *makeBarcode(int type, const QString &text, int narrow = 2, double heightMM = 10.0,
                                              int hrText = 0)
    {
        auto *item = makeItem<DSContentBarcodeGraphicsItem>();
        item->barcodeType = type;
        item->barcodeNarrowBarDots = narrow;
        item->barcodeHeightMM = heightMM;
        item->barcodeBottomHRTextPrintable = hrText;
        item->setText(text);
        finish(item);
        return item;
    }

    DSContentQRCodeGraphicsItem *makeQRCode(const QString &text, int version = 0, int level = 0, int unit = 3)
    {
        auto *item = makeItem<DSContentQRCodeGraphicsItem>();
        item->qrcodeVersion = version;
        item->errorCorrectionLevel = level;
        item->unitWidth = unit;
        item->setText(text);
        finish(item);
        return item;
    }

    // Selects the item so that its handles show, with only the item handles (or only the
    // content handles) live: where content and item rectangles coincide their handles overlap.
    static void showItemHandles(DSContentRectGraphicsItem *item)
    {
        item->setContentResizeControllerVisible(false, false, false, false, false, false, false, false);
        item->setSelected(true);
    }
    static void showContentHandles(DSContentRectGraphicsItem *item)
    {
        item->setItemResizeControllerVisible(false, false, false, false, false, false, false, false);
        item->setSelected(true);
    }

    // Drags a handle by (dx, dy) scene pixels.
    void dragHandle(DSContentRectGraphicsItem *item, int id, double dx, double dy)
    {
        SceneMouse mouse(&scene);
        const QPointF at = handleCentre(item, id);
        mouse.drag(at, at + QPointF(dx, dy));
    }
};

#endif
