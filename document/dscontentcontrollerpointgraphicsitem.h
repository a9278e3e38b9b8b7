#ifndef DSCONTENTCONTROLLERPOINTGRAPHICSITEM_H
#define DSCONTENTCONTROLLERPOINTGRAPHICSITEM_H

#include <QGraphicsItem>

// One round handle of a content item. The glyph kind tells the drag direction: 1 and 6
// horizontal, 2 and 7 vertical, 3 falling and 4 rising diagonal, 5 rotation, 8 all four ways;
// any other kind draws the disc alone.
class DSContentControllerPointGraphicsItem : public QGraphicsItem
{
public:
    explicit DSContentControllerPointGraphicsItem(QGraphicsItem *parent = nullptr);

    double width = 0;
    double height = 0;
    int kind = 0;

    void setSize(double w, double h);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

#endif
