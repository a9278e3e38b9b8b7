#ifndef DSCONTENTCONTROLLERLINEGRAPHICSITEM_H
#define DSCONTENTCONTROLLERLINEGRAPHICSITEM_H

#include <QGraphicsItem>

// The stalk that carries the rotation handle above the selection frame.
class DSContentControllerLineGraphicsItem : public QGraphicsItem
{
public:
    explicit DSContentControllerLineGraphicsItem(QGraphicsItem *parent = nullptr);

    double width = 0;
    double height = 0;

    void setSize(double w, double h);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

#endif
