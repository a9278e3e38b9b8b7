#ifndef DSCONTENTBOXGRAPHICSITEM_H
#define DSCONTENTBOXGRAPHICSITEM_H

#include "document/dscontentrectgraphicsitem.h"

// A rectangular frame: four bands of borderThickness in the item colour round a transparent
// inside, the same on screen, in print and, unless interiorSelectable, for the mouse. Also the
// base of the table item.
class DSContentBoxGraphicsItem : public DSContentRectGraphicsItem
{
    Q_OBJECT

public:
    explicit DSContentBoxGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentBoxGraphicsItem() override;

    // Width of the frame on every side, mm. A writer that changes it calls update() itself.
    double borderThickness = 1.0;
    // False: only the frame answers the mouse; true: the whole rectangle does.
    bool interiorSelectable = false;

    // borderThickness as the item draws and prints it: within 0..10,000 mm, 1.0 for a
    // non-finite value. Readers of the frame (command generation, table) take it from here.
    double borderThicknessMM() const;

    QImage itemToImage() override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

#endif
