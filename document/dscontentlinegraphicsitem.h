#ifndef DSCONTENTLINEGRAPHICSITEM_H
#define DSCONTENTLINEGRAPHICSITEM_H

#include "document/dscontentrectgraphicsitem.h"

#include <QList>

// A straight line between two end points. It is kept as a rectangle item: the length is the
// item width, the thickness the item height, the first end point the middle of the left edge
// and the direction the item rotation. Handles 4 and 5 drag the first and the second end point;
// on their release the rotation may snap to one of a few angles.
class DSContentLineGraphicsItem : public DSContentRectGraphicsItem
{
    Q_OBJECT

public:
    explicit DSContentLineGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentLineGraphicsItem() override;

    bool rotationSnapEnabled = false;
    int rotationSnapTolerance = 5;
    QList<int> rotationSnapAngles{0, 45, 90, 135, 180, 225, 270, 315, 360};

    // End points and thickness in mm. Values from outside are clamped: positions to
    // -10,000..10,000 mm, the thickness to 0..10,000 mm; a non-finite coordinate or thickness
    // leaves the geometry as it was (the colour is still applied).
    void setLineProperties(double x1, double y1, double x2, double y2, double thickness, const QColor &color);
    // Writes x1, y1, x2, y2, the thickness and the colour; a null pointer is skipped.
    void getLineProperties(double *x1, double *y1, double *x2, double *y2, double *thickness, QColor *color) const;

protected:
    void onItemControllerReleased(DSContentControllerPointID id) override;
    void initControl() override;
    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;

private:
    // Handles 4 and 5 show a bare disc and a cross cursor: an end point moves in any direction.
    void initEndPointControls();
    void beginEndPointDrag(int id, const QPointF &scenePos);
    void dragEndPoint(int id, const QPointF &scenePos);

    // Drag state, captured at a press on an end-point handle.
    QPointF dragPressPosInHandle;
    QPointF dragPressPosInItem;
    QPointF dragMovingEndInItem;
    QPointF dragFixedEndInParent;
};

#endif
