/*
 * Stores a line as a rotated rectangle and converts between that and two end points in
 * millimetres. A press on an end handle records the grab point and both ends; each move then sets
 * the length, the angle and finally the position, so that the opposite end stays where it was at
 * the press. Moves depend on that recorded state, so a press has to come first. Release may snap
 * the angle, and events from other handles go to the base class.
 */
#include "document/dscontentlinegraphicsitem.h"

#include "document/dscaps.h"
#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dsrotationsnaputils.h"
#include "document/mathutils.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

bool allFinite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

double clampPosMM(double v)
{
    return DSCaps::clamp(v, DSCaps::kMinPosMM, DSCaps::kMaxPosMM);
}

} // namespace

DSContentLineGraphicsItem::DSContentLineGraphicsItem(QGraphicsItem *parent) : DSContentRectGraphicsItem(nullptr)
{
    itemType = ItemTypeLine;
    // The end handles are set up when the handles are built (initControl).
    setParentItem(parent);
}

DSContentLineGraphicsItem::~DSContentLineGraphicsItem() = default;

void DSContentLineGraphicsItem::initControl()
{
    // The base call goes first because initEndPointControls dereferences the handles without a
    // null check.
    DSContentRectGraphicsItem::initControl();
    initEndPointControls();
}

void DSContentLineGraphicsItem::initEndPointControls()
{
    for (const int id : {ControllerItemLeft, ControllerItemRight}) {
        DSContentControllerPointGraphicsItem *point = controllerPoints[id];
        point->kind = 0;
        point->update();
        point->setCursor(Qt::CrossCursor);
    }
}

void DSContentLineGraphicsItem::setLineProperties(double x1, double y1, double x2, double y2, double thickness,
                                                  const QColor &color)
{
    // The five numbers are accepted or refused together, so one NaN cannot leave the line half
    // updated.
    if (allFinite({x1, y1, x2, y2, thickness})) {
        x1 = clampPosMM(x1);
        y1 = clampPosMM(y1);
        x2 = clampPosMM(x2);
        y2 = clampPosMM(y2);
        thickness = DSCaps::clamp(thickness, 0.0, DSCaps::kMaxSizeMM);
        const QPointF first(x1, y1);
        const QPointF second(x2, y2);
        setItemSizeMM(QSizeF(distanceOf2Point(first, second), thickness));
        setItemSizePixelUseMM();
        // The first end is the middle of the left edge, so the item's top lies half a thickness
        // above it: y1 = 10 with thickness 2 gives 9. getLineProperties adds the half back.
        setItemPosMM(QPointF(x1, y1 - thickness / 2));
        setRotation(degreeOf2Point(first, second));
    }
    if (color != rectColor) {
        rectColor = color;
        update();
    }
}

void DSContentLineGraphicsItem::getLineProperties(double *x1, double *y1, double *x2, double *y2, double *thickness,
                                                  QColor *color) const
{
    const double length = itemSizeMM.width();
    const double t = itemSizeMM.height();
    const double radians = rotation() * kPi / 180;
    const double firstX = itemPosMM.x();
    const double firstY = itemPosMM.y() + t / 2;
    if (x1)
        *x1 = firstX;
    if (y1)
        *y1 = firstY;
    // The second end follows from length and rotation, with y growing downwards: from (5, 5),
    // length 10 at 90 degrees ends at (5, 15).
    if (x2)
        *x2 = firstX + length * std::cos(radians);
    if (y2)
        *y2 = firstY + length * std::sin(radians);
    if (thickness)
        *thickness = t;
    if (color)
        *color = rectColor;
}

bool DSContentLineGraphicsItem::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    int id = -1;
    if (watched == controllerPoints[ControllerItemLeft])
        id = ControllerItemLeft;
    else if (watched == controllerPoints[ControllerItemRight])
        id = ControllerItemRight;
    if (id < 0)
        return DSContentRectGraphicsItem::sceneEventFilter(watched, event);

    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    // Qt delivers a double click in place of the second press; without this case a drag begun that
    // way would use the state of the press before it.
    case QEvent::GraphicsSceneMouseDoubleClick:
        beginEndPointDrag(id, static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        return true;
    case QEvent::GraphicsSceneMouseMove:
        dragEndPoint(id, static_cast<QGraphicsSceneMouseEvent *>(event)->scenePos());
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        // Snapping runs first; the base class still receives the release afterwards.
        onItemControllerReleased(DSContentControllerPointID(id));
        return DSContentRectGraphicsItem::sceneEventFilter(watched, event);
    default:
        return DSContentRectGraphicsItem::sceneEventFilter(watched, event);
    }
}

// The grab point is kept in handle coordinates because it travels with the handle. The fixed end
// is kept in parent coordinates, which do not change while the item itself is resized, turned and
// moved.
void DSContentLineGraphicsItem::beginEndPointDrag(int id, const QPointF &scenePos)
{
    const QGraphicsItem *handle = controllerPoints[id];
    const double w = itemSizePixel.width();
    const double h = itemSizePixel.height();
    dragPressPosInHandle = handle->mapFromScene(scenePos);
    dragPressPosInItem = handle->mapToItem(this, dragPressPosInHandle);
    const bool first = id == ControllerItemLeft;
    dragMovingEndInItem = first ? QPointF(0, h / 2) : QPointF(w, h / 2);
    dragFixedEndInParent = mapToParent(first ? QPointF(w, h / 2) : QPointF(0, h / 2));
}

void DSContentLineGraphicsItem::dragEndPoint(int id, const QPointF &scenePos)
{
    const QGraphicsItem *handle = controllerPoints[id];
    const bool first = id == ControllerItemLeft;

    // Length: the pointer's reach along the line's current axis, less the grab offset.
    const QPointF p = mapFromScene(scenePos);
    // The grab offset stops the end from jumping to the pointer. With width 100 and the second end
    // grabbed at x = 103, g is 3, and a pointer at 123 gives 120. For the first end grabbed at -3,
    // a pointer at -23 gives 100 + 20 = 120.
    const double g = dragPressPosInItem.x() - dragMovingEndInItem.x();
    const double w = itemSizePixel.width();
    const double h = itemSizePixel.height();
    // The absolute value keeps the length from going negative when the pointer passes the fixed
    // end.
    const double newWidth = first ? std::fabs(w - (p.x() - g)) : std::fabs(p.x() - g);
    setItemSizePixel(QSizeF(newWidth, h));
    // The minimum sizes may have changed what was asked; the fixed end is where the item is now.
    const double width = itemSizePixel.width();
    const QPointF fixedEnd = first ? QPointF(width, h / 2) : QPointF(0, h / 2);

    // Direction: turn by the angle the grab point has swept about the fixed end.
    const QPointF s = handle->mapToItem(this, dragPressPosInHandle);
    const double a = angleMoved(fixedEnd, s, p);
    const QPointF origin = transformOriginPoint();
    // The origin and a point further along the item's x axis are turned by the same angle about
    // the fixed end. The direction between them is the new absolute rotation, so no sum of small
    // steps builds up over a long drag.
    const QPointF turnedOrigin = moveAngle(dragFixedEndInParent, mapToParent(origin), a);
    const QPointF turnedAxis = moveAngle(dragFixedEndInParent, mapToParent(QPointF(width, 0) + origin), a);
    // The item turns about its transform origin, which may shift the fixed end. The correction
    // below measures that shift with the new rotation in force, so it must stay after this call.
    setRotation(degreeOf2Point(turnedOrigin, turnedAxis));

    // Put the fixed end back where it was at the press.
    setItemPosPixel(pos() - (mapToParent(fixedEnd) - dragFixedEndInParent));
}

void DSContentLineGraphicsItem::onItemControllerReleased(DSContentControllerPointID id)
{
    // Other handles return here, as does a release with snapping switched off, and the rotation
    // stays as dragged.
    if ((id != ControllerItemLeft && id != ControllerItemRight) || !rotationSnapEnabled)
        return;
    int snapped = 0;
    if (DSRotationSnapUtils_SnapToAngles(rotation(), rotationSnapAngles, rotationSnapTolerance, &snapped))
        setRotation(snapped);
}
