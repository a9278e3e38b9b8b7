#ifndef DSCONTENTBASERECTGRAPHICSITEM_H
#define DSCONTENTBASERECTGRAPHICSITEM_H

#include "document/dscontentbasegraphicsitem.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// An x and a y value: the item's resolution (dots per inch) and zoom (scene pixels per dot).
struct DSContentXYPair {
    double x;
    double y;
};

// The rectangular geometry of a content item: the item and its content rectangle in
// millimetres (the document) mirrored in scene pixels (the canvas), the resolution and zoom that
// relate the two, alignment to an anchor or range of the parent, minimum sizes and the placement
// of the content by layout flags.
//
// Every setter returns without effect when the new value equals the stored one (fuzzy for
// positions and sizes, exact for resolution and zoom): that equality is what ends the
// millimetre/pixel mirror cascades. Non-finite values are ignored for the same reason, so that
// a NaN can never start a cascade that does not end.
class DSContentBaseRectGraphicsItem : public DSContentBaseGraphicsItem
{
    Q_OBJECT

public:
    enum AlignToParentFlag {
        AlignNone = 0,
        AlignPosLeft = 0x01,
        AlignPosRight = 0x02,
        AlignPosHCenter = 0x04,
        AlignPosTop = 0x10,
        AlignPosBottom = 0x20,
        AlignPosVCenter = 0x40,
        AlignRangeLeft = 0x100,
        AlignRangeRight = 0x200,
        AlignRangeHCenter = 0x400,
        AlignRangeWidth = 0x800,
        AlignRangeTop = 0x1000,
        AlignRangeBottom = 0x2000,
        AlignRangeVCenter = 0x4000,
        AlignRangeHeight = 0x8000
    };

    DSContentBaseRectGraphicsItem();
    ~DSContentBaseRectGraphicsItem() override;

    QPointF contentPosMM;
    QPointF contentPosPixel;
    QSizeF contentSizeMM{0, 0};
    QSizeF contentSizePixel{0, 0};
    QPointF itemPosMM;
    QPointF itemPosPixel;
    QSizeF itemSizeMM{0, 0};
    QSizeF itemSizePixel{0, 0};
    DSContentXYPair itemDPI{0.0, 0.0};
    DSContentXYPair itemScale{1.0, 1.0};
    QPointF itemAlignToParentPosMM;
    QRectF itemAlignToParentRangeMM{0, 0, 0, 0};
    int itemAlignToParentFlag = AlignNone;
    bool itemMinimumSizeDotsEnabled = false;
    QSizeF itemMinimumSizeDots{1.0, 1.0};
    bool itemMinimumSizeMMEnabled = false;
    QSizeF itemMinimumSizeMM{1.0, 1.0};
    int contentLayoutToItemFlag = 0;
    bool itemUpdateEnabled = false;

    virtual QImage contentToImage();
    virtual QImage itemToImage();
    virtual void updateItem();

    void setItemPosMM(const QPointF &pos);
    void setItemSizeMM(const QSizeF &size);
    void setContentPosMM(const QPointF &pos);
    void setContentSizeMM(const QSizeF &size);
    void setItemPosPixel(const QPointF &pos);
    void setItemSizePixel(const QSizeF &size);
    void setContentPosPixel(const QPointF &pos);
    void setContentSizePixel(const QSizeF &size);

    void setItemPosPixelUseMM();
    void setItemSizePixelUseMM();
    void setContentPosPixelUseMM();
    void setContentSizePixelUseMM();
    void setItemPosMMUsePixel();
    void setItemSizeMMUsePixel();
    void setContentPosMMUsePixel();
    void setContentSizeMMUsePixel();

    void setItemDPI(const double &x, const double &y);
    void setItemScale(const double &x, const double &y);

    static QPointF getItemFinalPosMMAlignedToParentPos(const QPointF &pos, const QSizeF &size, const double &rotation,
                                                       const QPointF &anchor, const AlignToParentFlag &flag);
    static QPointF getItemFinalPosMMAlignedToParentRange(const QPointF &pos, const QSizeF &size, const double &rotation,
                                                         const QRectF &range, const AlignToParentFlag &flag);

    void checkItemAlignToParent();
    void checkContentLayoutToItem();

public slots:
    virtual void setItemSizeMMSameAsContentSizeMM();
    virtual void setContentSizeMMSameAsItemSizeMM();

protected:
    virtual void onContentPosMMChanged() = 0;
    virtual void onContentPosPixelChanged() = 0;
    virtual void onContentSizeMMChanged() = 0;
    virtual void onContentSizePixelChanged() = 0;
    virtual void onItemPosMMChanged() = 0;
    virtual void onItemPosPixelChanged() = 0;
    virtual void onItemSizeMMChanged() = 0;
    virtual void onItemSizePixelChanged() = 0;
    virtual void onItemDPIChanged() = 0;
    virtual void onItemScaleChanged() = 0;
    virtual void onItemSelectChanged() = 0;
    virtual void onItemSceneChange() = 0;
    virtual void onItemSceneChanged() = 0;

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // The position that the alignment flags give for pos (anchor first, then range), with the
    // current size and rotation.
    QPointF alignedItemPosMM(const QPointF &pos) const;
    // The content position that the layout flags give for pos.
    QPointF laidOutContentPosMM(const QPointF &pos) const;
    bool hasZeroResolutionOrZoom() const;
};

#endif
