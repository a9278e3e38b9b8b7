#ifndef DSCONTENTIMAGEGRAPHICSITEM_H
#define DSCONTENTIMAGEGRAPHICSITEM_H

#include "document/dscontentrectgraphicsitem.h"
#include "document/dskeptpng.h"

#include <QImage>

// A picture stretched over the item rectangle, aspect ratio not kept. Released from the
// rotation handle it turns to the nearest quarter turn, the only rotations a printer prints
// a picture in.
class DSContentImageGraphicsItem : public DSContentRectGraphicsItem
{
    Q_OBJECT

public:
    explicit DSContentImageGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentImageGraphicsItem() override;

    // The picture, in QImage::Format_ARGB32_Premultiplied; null when there is none.
    QImage image;

    // Stores the picture converted to QImage::Format_ARGB32_Premultiplied and repaints. A
    // picture larger than 16,384 pixels a side is first scaled down to fit, aspect ratio kept.
    // The item geometry is left to the caller.
    void setImage(const QImage &picture);
    // As setImage, for a picture decoded from the PNG file png: as long as the picture stays as it
    // was read, the label file gets these bytes back instead of the picture encoded anew.
    void setImageFromPng(const QImage &picture, const QByteArray &png);
    // The PNG the picture was read from; empty when there was none or the picture has changed
    // since (a new picture, or pixels drawn into this one).
    QByteArray readPng() const;

    // The picture scaled to the item size in printer dots (each side capped at 16,384); null for
    // a null picture or a zero size.
    QImage itemToImage() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void onItemControllerReleased(DSContentControllerPointID id) override;

private:
    DSKeptPng readPng_;
};

#endif
