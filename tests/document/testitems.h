/*
 * Counts which geometry hooks fire on a rectangle item while the real code still runs. Each
 * overridden hook first records its call, in a counter or in a list of controller point ids, and
 * then hands over to the base class, so the item behaves as usual. A test sets up or moves the
 * item and afterwards reads the public fields, which start at zero or empty and keep growing until
 * the test resets them.
 */
#ifndef TESTITEMS_H
#define TESTITEMS_H

// Rectangle items that record what the geometry code did to them.

#include "document/dscontentrectgraphicsitem.h"

#include <QImage>
#include <QVector>

class RecordingRectItem : public DSContentRectGraphicsItem
{
public:
    explicit RecordingRectItem(QGraphicsItem *parent = nullptr) : DSContentRectGraphicsItem(parent) {}

    int itemPosMMChanges = 0;
    int itemSizeMMChanges = 0;
    int contentPosMMChanges = 0;
    int itemDPIChanges = 0;
    int itemScaleChanges = 0;
    int updateControlCalls = 0;
    QVector<int> contentControllerCodes;
    QVector<int> itemControllerCodes;
    QImage content;

    // Sums the five change counters only; calls to updateControl() and the recorded controller
    // codes are left out.
    int notifications() const
    {
        return itemPosMMChanges + itemSizeMMChanges + contentPosMMChanges + itemDPIChanges + itemScaleChanges;
    }

    // Replaces the base result: the test chooses the picture through content, which is a null
    // image until assigned.
    QImage contentToImage() override { return content; }

    void updateControl() override
    {
        ++updateControlCalls;
        DSContentRectGraphicsItem::updateControl();
    }

protected:
    void onItemPosMMChanged() override
    {
        ++itemPosMMChanges;
        DSContentRectGraphicsItem::onItemPosMMChanged();
    }
    void onItemSizeMMChanged() override
    {
        ++itemSizeMMChanges;
        DSContentRectGraphicsItem::onItemSizeMMChanged();
    }
    void onContentPosMMChanged() override
    {
        ++contentPosMMChanges;
        DSContentRectGraphicsItem::onContentPosMMChanged();
    }
    void onItemDPIChanged() override
    {
        ++itemDPIChanges;
        DSContentRectGraphicsItem::onItemDPIChanged();
    }
    void onItemScaleChanged() override
    {
        ++itemScaleChanges;
        DSContentRectGraphicsItem::onItemScaleChanged();
    }
    void onNewItemGeometryByItemController(QPointF pos, QSizeF size, DSContentControllerPointID id) override
    {
        // Recorded before the base call, so the codes stay in the order the calls began.
        itemControllerCodes.append(id);
        DSContentRectGraphicsItem::onNewItemGeometryByItemController(pos, size, id);
    }
    void onNewContentGeometryByContentController(QPointF pos, QSizeF size, DSContentControllerPointID id) override
    {
        contentControllerCodes.append(id);
        DSContentRectGraphicsItem::onNewContentGeometryByContentController(pos, size, id);
    }
};

#endif
