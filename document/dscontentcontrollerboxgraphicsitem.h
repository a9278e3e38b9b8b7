#ifndef DSCONTENTCONTROLLERBOXGRAPHICSITEM_H
#define DSCONTENTCONTROLLERBOXGRAPHICSITEM_H

#include <QGraphicsItem>

// The selection frame around a content item; parent of the rotation stalk and the point handles.
class DSContentControllerBoxGraphicsItem : public QGraphicsItem
{
public:
    enum State { StateHidden = 0, StateHover = 1, StateSelected = 2 };

    explicit DSContentControllerBoxGraphicsItem(QGraphicsItem *parent = nullptr);

    double width = 0;
    double height = 0;
    double margin = 0;
    int state = StateHidden;

    void setSize(double w, double h);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

#endif
