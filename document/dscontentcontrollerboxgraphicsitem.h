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
    // Called with the parent item just before the frame shows, however it comes to show (selection,
    // hover, a table showing its rules, the item shown again): the parent may have left the
    // frame's children unplaced while nothing showed them.
    void (*aboutToShow)(QGraphicsItem *parent) = nullptr;

    void setSize(double w, double h);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};

#endif
