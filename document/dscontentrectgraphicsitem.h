#ifndef DSCONTENTRECTGRAPHICSITEM_H
#define DSCONTENTRECTGRAPHICSITEM_H

#include "document/dscontentbaserectgraphicsitem.h"

#include <QColor>
#include <QPainterPath>

class DSContentControllerBoxGraphicsItem;
class DSContentControllerLineGraphicsItem;
class DSContentControllerPointGraphicsItem;
class QGraphicsSceneHoverEvent;
class QScreen;

// Handle identities: 0 rotation, 1 to 8 the item's corners and edges, 9 item move, 10 to 17 the
// same eight for the content rectangle, 18 content move.
enum DSContentControllerPointID {
    ControllerRotate = 0,
    ControllerItemTopLeft = 1,
    ControllerItemTop = 2,
    ControllerItemTopRight = 3,
    ControllerItemLeft = 4,
    ControllerItemRight = 5,
    ControllerItemBottomLeft = 6,
    ControllerItemBottom = 7,
    ControllerItemBottomRight = 8,
    ControllerItemMove = 9,
    ControllerContentTopLeft = 10,
    ControllerContentTop = 11,
    ControllerContentTopRight = 12,
    ControllerContentLeft = 13,
    ControllerContentRight = 14,
    ControllerContentBottomLeft = 15,
    ControllerContentBottom = 16,
    ControllerContentBottomRight = 17,
    ControllerContentMove = 18,
    ControllerPointCount = 19
};

// The filled rectangle item and base of every concrete content item. It keeps the pixel mirrors
// in step with the millimetre geometry and owns the editing furniture: a selection frame, a
// rotation stalk and nineteen point handles, whose drags it turns into geometry changes. The
// furniture is built the first time the frame is to show (or code asks for it through
// ensureControl): a label of thousands of items that are never selected or hovered then carries
// no handles at all, and loading or closing it pays for none.
class DSContentRectGraphicsItem : public DSContentBaseRectGraphicsItem
{
    Q_OBJECT

public:
    // Physical dots per inch of the screen the handles are sized for.
    using ScreenDpiSource = double (*)();

    explicit DSContentRectGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentRectGraphicsItem() override;

    // Null until ensureControl has built them.
    DSContentControllerBoxGraphicsItem *controllerBox = nullptr;
    DSContentControllerLineGraphicsItem *controllerLine = nullptr;
    DSContentControllerPointGraphicsItem *controllerPoints[ControllerPointCount] = {};
    int controllerBoxMargin = 0;
    int controllerPointSize = 0;
    int controllerLineWidth = 0;
    int controllerLineLength = 0;
    QPointF controllerPressPos;
    double controllerPressContentRect[4] = {0, 0, 0, 0};
    QColor rectColor = QColor(Qt::transparent);
    bool controllerVisible[ControllerPointCount];

    // Builds the frame, stalk and handles if they do not exist yet (hidden, placed, with every
    // switch, size, kind and cursor already set) and returns the frame.
    DSContentControllerBoxGraphicsItem *ensureControl();
    // The frame's state; StateHidden while the frame is not built.
    int controllerBoxState() const;
    // Shows the frame in a state (building it first) or hides it; hiding a frame never built
    // builds nothing.
    void setControllerBoxState(int state);
    // The glyph kind of one handle, kept for handles not built yet.
    void setControllerKind(DSContentControllerPointID id, int kind);

    void setRectColor(const QColor &color);
    void setRectProperties(double x, double y, double w, double h, const QColor &color);
    void getRectProperties(double *x, double *y, double *w, double *h, QColor *color) const;

    void setItemResizeControllerVisible(bool topLeft, bool top, bool topRight, bool left, bool right, bool bottomLeft,
                                        bool bottom, bool bottomRight);
    void setContentResizeControllerVisible(bool topLeft, bool top, bool topRight, bool left, bool right,
                                           bool bottomLeft, bool bottom, bool bottomRight);
    void setItemRotateControllerVisible(bool visible);
    // How far, in screen pixels, the selection frame and its handles stand out of the item. A
    // changed margin grows the item's outline, so the frame is repainted and the handles placed
    // anew.
    void setControllerBoxMargin(int margin);
    // While held, geometry changes leave the handles where they are; letting go places them once,
    // exactly where the changes would have put them. A reader that sets an item's values one by
    // one holds them meanwhile: each value would otherwise move all nineteen handles.
    void setControlUpdatesHeld(bool held);
    void setItemMoveControllerVisible(bool visible);
    void setContentMoveControllerVisible(bool visible);

    QImage itemToImage() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Test seam: the screen resolution behind the handle sizes. nullptr restores the primary
    // screen's physical resolution (96 dpi when there is no screen).
    static void setScreenDpiSource(ScreenDpiSource source);
    static double screenPhysicalDpi();
    // The physical resolution of a screen; 96 dpi for none.
    static double physicalDpiOfScreen(const QScreen *screen);

signals:
    void itemControllerReleased(const DSContentControllerPointID &controllor);
    void contentControllerReleased(const DSContentControllerPointID &controllor);

protected:
    void onContentPosMMChanged() override;
    void onContentPosPixelChanged() override;
    void onContentSizeMMChanged() override;
    void onContentSizePixelChanged() override;
    void onItemPosMMChanged() override;
    void onItemPosPixelChanged() override;
    void onItemSizeMMChanged() override;
    void onItemSizePixelChanged() override;
    void onItemDPIChanged() override;
    void onItemScaleChanged() override;
    void onItemSelectChanged() override;
    void onItemSceneChange() override;
    void onItemSceneChanged() override;

    virtual void onItemControllerReleased(DSContentControllerPointID id);
    virtual void onContentControllerReleased(DSContentControllerPointID id);
    virtual void onNewItemRotation(double degrees);
    virtual void onNewItemGeometry(QPointF pos, QSizeF size);
    virtual void onNewItemGeometryByItemController(QPointF pos, QSizeF size, DSContentControllerPointID id);
    virtual void onNewContentGeometry(QPointF pos, QSizeF size);
    virtual void onNewContentGeometryByContentController(QPointF pos, QSizeF size, DSContentControllerPointID id);
    // Builds the furniture; called once, by ensureControl. Subclasses that change handles
    // override it and call it first.
    virtual void initControl();
    virtual void updateControl();

    bool sceneEventFilter(QGraphicsItem *watched, QEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void initControlMetrics();
    void followResolutionAndZoom();
    void placeControl();
    static void placeStaleControl(QGraphicsItem *owner);
    void updateControlUnlessHeld();
    int controllerIndexOf(const QGraphicsItem *watched) const;
    void setControllerVisibleRange(int first, const bool *values, int count);
    void rotateByController(QGraphicsSceneMouseEvent *event);
    void resizeItemByController(int id, QGraphicsSceneMouseEvent *event);
    void resizeContentByController(int id, QGraphicsSceneMouseEvent *event);

    bool controlUpdatesHeld = false;
    // The frame, stalk and handles wait for their places until the frame shows (see updateControl).
    bool controlPlacementStale = false;
    // The switches the handles last received, one bit per handle id; new handles are visible.
    quint32 controllerVisibleApplied = (1u << ControllerPointCount) - 1;
    qint8 controllerKinds[ControllerPointCount];
};

#endif
