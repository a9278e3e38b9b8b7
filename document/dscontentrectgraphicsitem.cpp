/*
 * Keeps a rectangle and its content area in millimetres and scene pixels, paints it, and lets the
 * user move, resize and rotate it through a frame of handles. A value set in one unit recomputes
 * the other in the change hooks, which then update the handles. The frame is built on demand;
 * until then its switches, glyph kinds and sizes wait in the item. Handle events arrive in
 * sceneEventFilter: a press records the grab point, and moves become new geometry. Handle ids
 * steer this: 0 rotates, 1 to 8 resize the item, 9 moves it, 10 to 17 resize the content, 18 moves
 * it.
 */
#include "document/dscontentrectgraphicsitem.h"

#include "document/dscaps.h"
#include "document/dscontentcontrollerboxgraphicsitem.h"
#include "document/dscontentcontrollerlinegraphicsitem.h"
#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dsgeometryutils.h"
#include "document/mathutils.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Used when there is no screen, or when the resolution it reports is not a positive finite number.
constexpr double kFallbackScreenDpi = 96.0;

double primaryScreenPhysicalDpi()
{
    return DSContentRectGraphicsItem::physicalDpiOfScreen(QGuiApplication::primaryScreen());
}

// Shared by all items and never null, because setScreenDpiSource puts the default back when it is
// given null.
DSContentRectGraphicsItem::ScreenDpiSource gScreenDpiSource = &primaryScreenPhysicalDpi;

// Glyph kind of each handle, by id.
constexpr int kControllerKinds[ControllerPointCount] = {5, 3, 2, 4, 1, 1, 4, 2, 3, 8, 3, 2, 4, 1, 1, 4, 2, 3, 8};

Qt::CursorShape controllerCursorShape(int id)
{
    // Content handles 10 to 17 repeat item handles 1 to 8, so 12 becomes 3 and gets the same
    // diagonal. The move handles, 9 and 18, fall to the default.
    switch (id >= 10 && id <= 17 ? id - 9 : id) {
    case 1:
    case 8:
        return Qt::SizeFDiagCursor;
    case 2:
    case 7:
        return Qt::SizeVerCursor;
    case 3:
    case 6:
        return Qt::SizeBDiagCursor;
    case 4:
    case 5:
        return Qt::SizeHorCursor;
    default:
        return Qt::SizeAllCursor;
    }
}

// Two 120 degree arcs on a transparent 25 x 25 one-bit image, hot spot in the centre. Made once;
// every item shares it.
const QCursor &rotationCursor()
{
    static const QCursor cursor = [] {
        QImage image(25, 25, QImage::Format_Mono);
        // Takes the palette index that is not opaque black as background and makes it transparent,
        // which leaves the black entry for the pen.
        const int ground = image.color(0) == 0xFF000000u ? 1 : 0;
        image.setColor(ground, 0x00000000u);
        image.fill(ground);
        QPainter painter;
        if (!painter.begin(&image)) {
            // Where one-bit painting is not available an ARGB image looks the same.
            image = QImage(25, 25, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            painter.begin(&image);
        }
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QBrush(QColor(0xFF000000u)), 5.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // Qt counts arc angles in sixteenths of a degree. The second arc starts half a turn later,
        // which leaves two gaps of 60 degrees.
        painter.drawArc(QRectF(5, 5, 15, 15), 0, 120 * 16);
        painter.drawArc(QRectF(5, 5, 15, 15), 180 * 16, 120 * 16);
        painter.end();
        return QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
    }();
    return cursor;
}

// Which edges a handle moves: left, top, right, bottom. Index 1 to 8 (item handle ids, and the
// content handle ids less 9).
struct MovedEdges {
    bool left, top, right, bottom;
};

constexpr MovedEdges kMovedEdges[9] = {
    {false, false, false, false}, // 0 no handle
    {true, true, false, false},   // 1 top-left
    {false, true, false, false},  // 2 top
    {false, true, true, false},   // 3 top-right
    {true, false, false, false},  // 4 left
    {false, false, true, false},  // 5 right
    {true, false, false, true},   // 6 bottom-left
    {false, false, false, true},  // 7 bottom
    {false, false, true, true},   // 8 bottom-right
};

} // namespace

double DSContentRectGraphicsItem::physicalDpiOfScreen(const QScreen *screen)
{
    // Without a screen (no display yet, or the last one unplugged) handles keep a usable size.
    if (!screen)
        return kFallbackScreenDpi;
    return screen->physicalDotsPerInch();
}

// Matters for items made afterwards; existing ones keep the handle sizes they were made with.
void DSContentRectGraphicsItem::setScreenDpiSource(ScreenDpiSource source)
{
    gScreenDpiSource = source ? source : &primaryScreenPhysicalDpi;
}

double DSContentRectGraphicsItem::screenPhysicalDpi()
{
    const double dpi = gScreenDpiSource();
    // A screen without a usable physical size would give handles of no or absurd size.
    if (!std::isfinite(dpi) || dpi <= 0)
        return kFallbackScreenDpi;
    return dpi;
}

// The parent comes last, since attaching may put the item into a scene, and the switches, glyph
// kinds and handle sizes should be set by then. No handle is created here.
DSContentRectGraphicsItem::DSContentRectGraphicsItem(QGraphicsItem *parent)
{
    itemType = ItemTypeRect;
    rectColor = QColor(Qt::transparent);
    std::fill(std::begin(controllerVisible), std::end(controllerVisible), true);
    std::copy(std::begin(kControllerKinds), std::end(kControllerKinds), std::begin(controllerKinds));
    initControlMetrics();
    setParentItem(parent);
}

DSContentRectGraphicsItem::~DSContentRectGraphicsItem() = default;

void DSContentRectGraphicsItem::initControlMetrics()
{
    // Sized for the screen when the item is made, built or not: the sizes hold for the item's
    // lifetime, and the item's bounds and shape use them.
    const double p = screenPhysicalDpi();
    // The added 1 keeps both sizes above zero after truncation. At 96 dpi, 96 / 25.4 * 0.5 is
    // 1.89, so the margin is 2; 96 / 25.4 * 7 is 26.46, so a handle is 27, and its line is 27 / 5
    // = 5 wide and 54 long.
    const int m = DSGeometryUtils_TruncToInt(p / 25.4 * 0.5) + 1;
    const int n = DSGeometryUtils_TruncToInt(p / 25.4 * 7) + 1;
    controllerBoxMargin = m;
    controllerPointSize = n;
    controllerLineWidth = n / 5;
    controllerLineLength = 2 * n;
}

// Builds the frame on first use. Code that just wants to know the state asks controllerBoxState,
// which builds nothing.
DSContentControllerBoxGraphicsItem *DSContentRectGraphicsItem::ensureControl()
{
    if (!controllerBox)
        initControl();
    return controllerBox;
}

// A frame not yet built counts as hidden, so bounds, shape and hover handling can ask without
// creating the handles.
int DSContentRectGraphicsItem::controllerBoxState() const
{
    return controllerBox ? controllerBox->state : int(DSContentControllerBoxGraphicsItem::StateHidden);
}

void DSContentRectGraphicsItem::setControllerKind(DSContentControllerPointID id, int kind)
{
    // Stored first, so that a frame built later picks the kind up in initControl; a handle that
    // exists is changed and repainted at once.
    controllerKinds[id] = qint8(kind);
    if (controllerPoints[id]) {
        controllerPoints[id]->kind = kind;
        controllerPoints[id]->update();
    }
}

void DSContentRectGraphicsItem::initControl()
{
    // The item sees its handles' events before they do. Not through installSceneEventFilter: Qt 5
    // walks the scene's whole filter list for every item it removes, so with twenty filters an
    // item, closing a label took time in the square of its items. Child filtering asks only the
    // ancestors of the item that gets the event.
    setFiltersChildEvents(true);
    // Built without a parent and hidden, then given to the item: the frame and its children enter
    // the scene once, already hidden.
    controllerBox = new DSContentControllerBoxGraphicsItem();
    // Through this callback the frame catches up on a placement that updateControl put off.
    controllerBox->aboutToShow = &DSContentRectGraphicsItem::placeStaleControl;
    controllerBox->state = DSContentControllerBoxGraphicsItem::StateHidden;
    controllerBox->setVisible(false);
    // Made before the handles: as their older sibling the line is drawn beneath them.
    controllerLine = new DSContentControllerLineGraphicsItem(controllerBox);
    for (int i = 0; i < ControllerPointCount; ++i)
        controllerPoints[i] = new DSContentControllerPointGraphicsItem(controllerBox);

    for (int i = 0; i < ControllerPointCount; ++i)
        controllerPoints[i]->kind = controllerKinds[i];

    controllerBox->setCursor(Qt::SizeAllCursor);
    controllerPoints[ControllerRotate]->setCursor(rotationCursor());
    for (int i = 1; i < ControllerPointCount; ++i)
        controllerPoints[i]->setCursor(controllerCursorShape(i));

    const int n = controllerPointSize;
    controllerBox->margin = controllerBoxMargin;
    controllerLine->setSize(controllerLineWidth, controllerLineLength);
    for (int i = 0; i < ControllerPointCount; ++i)
        controllerPoints[i]->setSize(n, n);
    // From here on the item owns the frame, and through it the line and the handles; Qt deletes
    // children with their parent.
    controllerBox->setParentItem(this);
    // Below the item's other children, where it stood when every item built it first: a table's
    // rules and their handles stay above the table's own handles.
    for (QGraphicsItem *child : childItems()) {
        if (child != controllerBox && child->zValue() == controllerBox->zValue()) {
            controllerBox->stackBefore(child);
            break;
        }
    }
    // New handles are visible: the switches set meanwhile reach them here.
    controllerVisibleApplied = (1u << ControllerPointCount) - 1;
    // With every bit marked as applied, this pass hides the handles that were switched off
    // earlier. In a scene the frame, still hidden, is then marked stale rather than placed.
    updateControl();
}

void DSContentRectGraphicsItem::updateControl()
{
    // Nothing built, nothing to bring up to date: building reads the current switches and geometry.
    if (!controllerBox)
        return;
    // Qt's setVisible costs even when nothing changes, and a zoom change runs this for every item:
    // only switches that changed since the last pass reach the handles.
    for (int i = 0; i < ControllerPointCount; ++i) {
        // Bit i holds what handle i was last told. When the switch differs, the handle is told the
        // new value and the XOR below flips the bit, so that the two agree again.
        const quint32 bit = 1u << i;
        if (bool(controllerVisibleApplied & bit) == controllerVisible[i])
            continue;
        controllerPoints[i]->setVisible(controllerVisible[i]);
        // The line leads from the frame to the rotate handle and would point at nothing without
        // it.
        if (i == ControllerRotate)
            controllerLine->setVisible(controllerVisible[i]);
        controllerVisibleApplied ^= bit;
    }

    // A frame that nothing shows is placed when it shows (placeStaleControl, called by the frame):
    // a zoom change of a large label would otherwise move twenty hidden items an item, whose cost
    // is the memory they sit in rather than the work.
    if (scene() && !controllerBox->isVisible()) {
        controlPlacementStale = true;
        return;
    }
    placeControl();
}

// Static, so that the frame can hold it as a plain function pointer. The cast is unchecked: the
// owner must be a DSContentRectGraphicsItem.
void DSContentRectGraphicsItem::placeStaleControl(QGraphicsItem *owner)
{
    auto *item = static_cast<DSContentRectGraphicsItem *>(owner);
    if (item->controllerBox && item->controlPlacementStale)
        item->placeControl();
}

void DSContentRectGraphicsItem::placeControl()
{
    controlPlacementStale = false;
    const double m = controllerBoxMargin;
    const double n = controllerPointSize;
    // The frame lies one margin outside the item on each side, and its origin is at (-m, -m) of
    // the item. With a margin of 2, a 100 x 50 item has a frame of 104 x 54.
    const double W = itemSizePixel.width() + 2 * m;
    const double H = itemSizePixel.height() + 2 * m;

    controllerBox->setPos(-m, -m);
    controllerBox->setSize(W, H);
    controllerLine->setPos((W - controllerLineWidth) / 2, m / 2 - 2 * n);

    const double cx = contentPosPixel.x();
    const double cy = contentPosPixel.y();
    const double cw = contentSizePixel.width();
    const double ch = contentSizePixel.height();
    // Indexed by handle id, in the same order as kControllerKinds, and given in the frame's
    // coordinates. The item's resize handles are centred in the middle of the margin band, the
    // rotate handle two handle sizes above it.
    const QPointF centres[ControllerPointCount] = {
        {W / 2, m / 2 - 2 * n},
        {m / 2, m / 2},
        {W / 2, m / 2},
        {W - m / 2, m / 2},
        {m / 2, H / 2},
        {W - m / 2, H / 2},
        {m / 2, H - m / 2},
        {W / 2, H - m / 2},
        {W - m / 2, H - m / 2},
        {W / 2, H / 2},
        {cx, cy},
        {cx + cw / 2, cy},
        {cx + cw, cy},
        {cx, cy + ch / 2},
        {cx + cw, cy + ch / 2},
        {cx, cy + ch},
        {cx + cw / 2, cy + ch},
        {cx + cw, cy + ch},
        {cx + cw / 2, cy + ch / 2},
    };
    // The table holds centres while setPos takes a handle's origin, hence the half size.
    const QPointF half(n / 2, n / 2);
    for (int i = 0; i < ControllerPointCount; ++i)
        controllerPoints[i]->setPos(centres[i] - half);
}

void DSContentRectGraphicsItem::setControllerBoxMargin(int margin)
{
    if (margin == controllerBoxMargin)
        return;
    // Must come before the new margin is stored: boundingRect and shape depend on it, and the
    // scene has to note the old area first.
    prepareGeometryChange();
    controllerBoxMargin = margin;
    if (controllerBox) {
        controllerBox->margin = margin;
        controllerBox->update();
    }
    updateControl();
}

void DSContentRectGraphicsItem::setRectColor(const QColor &color)
{
    if (color == rectColor)
        return;
    rectColor = color;
    update();
}

// Position and size are in millimetres; the pixel size is derived from them before the colour is
// set.
void DSContentRectGraphicsItem::setRectProperties(double x, double y, double w, double h, const QColor &color)
{
    setItemPosMM(QPointF(x, y));
    setItemSizeMM(QSizeF(w, h));
    setItemSizePixelUseMM();
    setRectColor(color);
}

void DSContentRectGraphicsItem::getRectProperties(double *x, double *y, double *w, double *h, QColor *color) const
{
    // A null pointer skips its value, so a caller can ask for just a part.
    if (x)
        *x = itemPosMM.x();
    if (y)
        *y = itemPosMM.y();
    if (w)
        *w = itemSizeMM.width();
    if (h)
        *h = itemSizeMM.height();
    if (color)
        *color = rectColor;
}

// values[i] belongs to handle first + i, and the caller must keep that range within
// ControllerPointCount. A run that changes nothing costs neither a geometry change nor a pass over
// the handles.
void DSContentRectGraphicsItem::setControllerVisibleRange(int first, const bool *values, int count)
{
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (controllerVisible[first + i] != values[i]) {
            controllerVisible[first + i] = values[i];
            changed = true;
        }
    }
    if (!changed)
        return;
    prepareGeometryChange();
    updateControl();
}

void DSContentRectGraphicsItem::setItemResizeControllerVisible(bool topLeft, bool top, bool topRight, bool left,
                                                               bool right, bool bottomLeft, bool bottom,
                                                               bool bottomRight)
{
    // The parameters follow the order of handle ids 1 to 8, which lets them be stored as one run.
    const bool values[8] = {topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight};
    setControllerVisibleRange(ControllerItemTopLeft, values, 8);
}

void DSContentRectGraphicsItem::setContentResizeControllerVisible(bool topLeft, bool top, bool topRight, bool left,
                                                                  bool right, bool bottomLeft, bool bottom,
                                                                  bool bottomRight)
{
    const bool values[8] = {topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight};
    setControllerVisibleRange(ControllerContentTopLeft, values, 8);
}

void DSContentRectGraphicsItem::setItemRotateControllerVisible(bool visible)
{
    setControllerVisibleRange(ControllerRotate, &visible, 1);
}

void DSContentRectGraphicsItem::setItemMoveControllerVisible(bool visible)
{
    setControllerVisibleRange(ControllerItemMove, &visible, 1);
}

void DSContentRectGraphicsItem::setContentMoveControllerVisible(bool visible)
{
    setControllerVisibleRange(ControllerContentMove, &visible, 1);
}

QRectF DSContentRectGraphicsItem::boundingRect() const
{
    const double w = itemSizePixel.width();
    const double h = itemSizePixel.height();
    // Without handles the item takes no more of the scene than its rectangle.
    if (controllerBoxState() == DSContentControllerBoxGraphicsItem::StateHidden)
        return QRectF(0, 0, w, h);
    const double m = controllerBoxMargin;
    const double n = controllerPointSize;
    // A handle's centre lies m / 2 outside the item, and the handle reaches n / 2 further. With
    // margin 2 and handle size 27 that is 1 + 13.5 = 14.5 past the edges; the rotate handle, 2 * n
    // = 54 higher, takes the top to -68.5.
    const double g = n > m ? n / 2 + m / 2 : m;
    const double top = controllerVisible[ControllerRotate] ? -(n / 2 + m / 2 + 2 * n) : -g;
    return QRectF(QPointF(-g, top), QPointF(w + g, h + g));
}

QPainterPath DSContentRectGraphicsItem::shape() const
{
    const double w = itemSizePixel.width();
    const double h = itemSizePixel.height();
    QPainterPath path;
    if (controllerBoxState() == DSContentControllerBoxGraphicsItem::StateHidden) {
        path.addRect(QRectF(0, 0, w, h));
        return path;
    }
    const double m = controllerBoxMargin;
    const double n = controllerPointSize;
    const double s = controllerLineWidth;
    // Outlines the frame plus a stem as wide as the line, up to the centre of the rotate handle,
    // so that the pointer can travel along the line without leaving the shape.
    path.moveTo(-m, -m);
    path.lineTo(-m, h + m);
    path.lineTo(w + m, h + m);
    path.lineTo(w + m, -m);
    path.lineTo(w / 2 + s / 2, -m);
    path.lineTo(w / 2 + s / 2, -m / 2 - 2 * n);
    path.lineTo(w / 2 - s / 2, -m / 2 - 2 * n);
    path.lineTo(w / 2 - s / 2, -m);
    path.closeSubpath();
    return path;
}

void DSContentRectGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(rectColor, Qt::SolidPattern));
    // Painted in whole pixels: an item 100.9 wide is filled 100 wide.
    painter->drawRect(QRect(0, 0, DSGeometryUtils_TruncToInt(itemSizePixel.width()),
                            DSGeometryUtils_TruncToInt(itemSizePixel.height())));
}

QImage DSContentRectGraphicsItem::itemToImage()
{
    // Sized from millimetres and itemDPI, so the zoom has no influence. An item without a positive
    // number of dots on both axes gives a null image.
    const int w = DSCaps::mmToDots(itemSizeMM.width(), itemDPI.x);
    const int h = DSCaps::mmToDots(itemSizeMM.height(), itemDPI.y);
    if (w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_RGBA8888_Premultiplied);
    if (!image.isNull())
        image.fill(rectColor);
    return image;
}

// In these hooks the unit that was set is the source and its counterpart is recomputed. Where
// handles depend on the value they follow, unless updates are held.
void DSContentRectGraphicsItem::onContentPosMMChanged()
{
    setContentPosPixelUseMM();
    updateControlUnlessHeld();
}

void DSContentRectGraphicsItem::onContentPosPixelChanged()
{
    setContentPosMMUsePixel();
    updateControlUnlessHeld();
}

void DSContentRectGraphicsItem::onContentSizeMMChanged()
{
    setContentSizePixelUseMM();
    updateControlUnlessHeld();
}

void DSContentRectGraphicsItem::onContentSizePixelChanged()
{
    setContentSizeMMUsePixel();
    updateControlUnlessHeld();
}

void DSContentRectGraphicsItem::onItemPosMMChanged()
{
    // No handle update: the handles move with the item.
    setItemPosPixelUseMM();
}

void DSContentRectGraphicsItem::onItemPosPixelChanged()
{
    setItemPosMMUsePixel();
}

void DSContentRectGraphicsItem::onItemSizeMMChanged()
{
    setItemSizePixelUseMM();
    updateControlUnlessHeld();
}

void DSContentRectGraphicsItem::onItemSizePixelChanged()
{
    setItemSizeMMUsePixel();
    updateControlUnlessHeld();
}

void DSContentRectGraphicsItem::onItemDPIChanged()
{
    followResolutionAndZoom();
}

void DSContentRectGraphicsItem::onItemScaleChanged()
{
    followResolutionAndZoom();
}

void DSContentRectGraphicsItem::followResolutionAndZoom()
{
    // The pixel position is left to the caller: the page recomputes it after every change of
    // zoom or resolution. Each of the three mirrors would place the handles again; a zoom change
    // of a large label would pay that three times over, so they are placed once, at the end.
    const bool held = controlUpdatesHeld;
    // The earlier hold is put back afterwards rather than cleared: within an outer
    // setControlUpdatesHeld(true), placing the handles stays the job of the outer release.
    controlUpdatesHeld = true;
    // Millimetres are what lasts through a change of zoom or resolution; the pixel values are
    // derived from them again.
    setItemSizePixelUseMM();
    setContentPosPixelUseMM();
    setContentSizePixelUseMM();
    controlUpdatesHeld = held;
    updateControlUnlessHeld();
}

void DSContentRectGraphicsItem::setControlUpdatesHeld(bool held)
{
    // A flag, not a count: one release ends the hold however many calls asked for it, and brings
    // the handles up to date once.
    if (held == controlUpdatesHeld)
        return;
    controlUpdatesHeld = held;
    if (!held)
        updateControl();
}

void DSContentRectGraphicsItem::updateControlUnlessHeld()
{
    if (!controlUpdatesHeld)
        updateControl();
}

void DSContentRectGraphicsItem::setControllerBoxState(int state)
{
    // A frame never built is hidden already; hiding it must not build it.
    if (!controllerBox && state == DSContentControllerBoxGraphicsItem::StateHidden)
        return;
    ensureControl();
    // Must precede the new state, because bounds and shape read it: the item is about to grow by
    // its handles or shrink back to its rectangle.
    prepareGeometryChange();
    controllerBox->state = state;
    // Showing the frame is also what triggers a placement that was put off while it was hidden.
    controllerBox->setVisible(state != DSContentControllerBoxGraphicsItem::StateHidden);
    controllerBox->update();
}

void DSContentRectGraphicsItem::onItemSelectChanged()
{
    // Losing the selection hides the frame even while the pointer is over the item; hovering shows
    // it again at the next enter.
    setControllerBoxState(isSelected() ? DSContentControllerBoxGraphicsItem::StateSelected
                                       : DSContentControllerBoxGraphicsItem::StateHidden);
}

void DSContentRectGraphicsItem::onItemSceneChange()
{
    // Nothing to undo: the handles' events reach the item through child-event filtering, which
    // needs no registration in the scene (see initControl).
}

void DSContentRectGraphicsItem::onItemSceneChanged()
{
    // Out of a scene the handles are placed at once again; bring them up to date.
    if (!scene()) {
        placeStaleControl(this);
        return;
    }
    // In a new scene the item starts with its frame hidden, whatever state it brought along.
    setControllerBoxState(DSContentControllerBoxGraphicsItem::StateHidden);
}

void DSContentRectGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    // A selected frame must not drop to the weaker hover state.
    if (controllerBoxState() != DSContentControllerBoxGraphicsItem::StateHidden)
        return;
    setControllerBoxState(DSContentControllerBoxGraphicsItem::StateHover);
}

void DSContentRectGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    // The pointer's leaving ends hover alone; a selected frame stays.
    if (controllerBoxState() != DSContentControllerBoxGraphicsItem::StateHover)
        return;
    setControllerBoxState(DSContentControllerBoxGraphicsItem::StateHidden);
}

void DSContentRectGraphicsItem::onItemControllerReleased(DSContentControllerPointID id)
{
    emit itemControllerReleased(id);
}

void DSContentRectGraphicsItem::onContentControllerReleased(DSContentControllerPointID id)
{
    emit contentControllerReleased(id);
}

void DSContentRectGraphicsItem::onNewItemRotation(double degrees)
{
    setRotation(degrees);
}

void DSContentRectGraphicsItem::onNewItemGeometry(QPointF pos, QSizeF size)
{
    setItemPosPixel(pos);
    setItemSizePixel(size);
}

// The offered position is ignored. Limits may make the size larger than asked for, so the shift is
// worked out from the final size, which keeps the edges opposite the handle in place.
void DSContentRectGraphicsItem::onNewItemGeometryByItemController(QPointF, QSizeF size, DSContentControllerPointID id)
{
    // The item's position in its own coordinates. Shifting there and mapping back to the parent
    // lets the move follow the item's rotation.
    const QPointF c = mapFromParent(pos());
    const double W = itemSizePixel.width();
    const double H = itemSizePixel.height();
    double w = size.width();
    double h = size.height();
    if (itemMinimumSizeDotsEnabled) {
        // Minimums are converted to scene pixels, the unit of w and h. The largest limit wins, and
        // no side goes below 1 pixel.
        w = std::max(w, std::max(1.0, itemScale.x * itemMinimumSizeDots.width()));
        h = std::max(h, std::max(1.0, itemScale.y * itemMinimumSizeDots.height()));
    }
    if (itemMinimumSizeMMEnabled) {
        // For example, 25.4 mm at 200 dpi and scale 0.5 give 25.4 / 25.4 * 200 * 0.5 = 100 pixels.
        w = std::max(w, std::max(1.0, itemMinimumSizeMM.width() / 25.4 * itemDPI.x * itemScale.x));
        h = std::max(h, std::max(1.0, itemMinimumSizeMM.height() / 25.4 * itemDPI.y * itemScale.y));
    }
    // Applied whatever the two switches say, so that a drag does not make the item smaller than
    // its content.
    w = std::max(w, std::max(1.0, contentSizePixel.width()));
    h = std::max(h, std::max(1.0, contentSizePixel.height()));

    // Just the handles on the left or top side need a move. Item 100 wide, left handle asking for
    // 30, content 40 wide: w becomes 40, x shifts by -(40 - 100) = 60 and the right edge stays at
    // 100.
    switch (id) {
    case ControllerItemTopLeft:
        setItemPosPixel(mapToParent(QPointF(c.x() - (w - W), c.y() - (h - H))));
        break;
    case ControllerItemTop:
    // A top-right drag keeps the left edge, so it shifts y alone, like the top handle; bottom-left
    // shifts x alone, like the left one.
    case ControllerItemTopRight:
        setItemPosPixel(mapToParent(QPointF(c.x(), c.y() - (h - H))));
        break;
    case ControllerItemLeft:
    case ControllerItemBottomLeft:
        setItemPosPixel(mapToParent(QPointF(c.x() - (w - W), c.y())));
        break;
    default:
        break;
    }
    setItemSizePixel(QSizeF(w, h));
}

void DSContentRectGraphicsItem::onNewContentGeometry(QPointF pos, QSizeF size)
{
    setContentPosPixel(pos);
    setContentSizePixel(size);
}

void DSContentRectGraphicsItem::onNewContentGeometryByContentController(QPointF pos, QSizeF size,
                                                                        DSContentControllerPointID)
{
    // Position and size are taken as offered; resizeContentByController has already stopped the
    // size at 0.
    onNewContentGeometry(pos, size);
}

int DSContentRectGraphicsItem::controllerIndexOf(const QGraphicsItem *watched) const
{
    for (int i = 0; i < ControllerPointCount; ++i) {
        if (controllerPoints[i] == watched)
            return i;
    }
    return -1;
}

bool DSContentRectGraphicsItem::sceneEventFilter(QGraphicsItem *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool isMouse = type == QEvent::GraphicsSceneMousePress || type == QEvent::GraphicsSceneMouseMove
                         || type == QEvent::GraphicsSceneMouseRelease || type == QEvent::GraphicsSceneMouseDoubleClick;
    // The frame, the line and the item's other children give -1, and their events go on to the
    // default filter.
    const int id = controllerIndexOf(watched);
    if (!isMouse || id < 0)
        return QGraphicsItem::sceneEventFilter(watched, event);

    auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
    // Grabbing a handle also selects its item; with Ctrl held, the rest of the selection is kept.
    if (type == QEvent::GraphicsSceneMousePress && (flags() & QGraphicsItem::ItemIsSelectable)) {
        if (!isSelected())
            setSelected(true);
        if (!(mouse->modifiers() & Qt::ControlModifier))
            deselectOtherItems();
    }

    QGraphicsItem *handle = controllerPoints[id];
    switch (type) {
    case QEvent::GraphicsSceneMousePress:
    // A double click arrives in place of a second press, so it has to record a fresh grab point
    // too.
    case QEvent::GraphicsSceneMouseDoubleClick:
        // Item handles travel with the item, so the grab point is kept in the handle's own
        // coordinates and each move is measured from where the handle is now. A content drag
        // leaves the item still, so there the item's coordinates and the content rectangle at the
        // press form a fixed base.
        if (id <= ControllerItemMove) {
            controllerPressPos = handle->mapFromScene(mouse->scenePos());
        } else {
            controllerPressPos = mapFromScene(mouse->scenePos());
            controllerPressContentRect[0] = contentPosPixel.x();
            controllerPressContentRect[1] = contentPosPixel.y();
            controllerPressContentRect[2] = contentSizePixel.width();
            controllerPressContentRect[3] = contentSizePixel.height();
        }
        // Returning true keeps the event from the handle's own mouse handling.
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        // The end of a rotation or a move is reported here; releasing a resize or content handle
        // is not.
        if (id == ControllerRotate || id == ControllerItemMove)
            onItemControllerReleased(DSContentControllerPointID(id));
        return QGraphicsItem::sceneEventFilter(watched, event);
    case QEvent::GraphicsSceneMouseMove:
        break;
    default:
        return QGraphicsItem::sceneEventFilter(watched, event);
    }

    // The chain depends on the order of the ids: each upper bound assumes that the lower ids were
    // taken by the tests before it.
    if (id == ControllerRotate) {
        rotateByController(mouse);
    } else if (id <= ControllerItemBottomRight) {
        resizeItemByController(id, mouse);
    } else if (id == ControllerItemMove) {
        const QPointF M = mapFromScene(mouse->scenePos());
        // Where the grabbed spot is now. With the pointer at x = 30 and the spot at 25, the item
        // moves 5 along its own axis, which mapToParent turns by the item's rotation.
        const QPointF G = handle->mapToItem(this, controllerPressPos);
        setItemPosPixel(mapToParent(M - G));
    } else if (id <= ControllerContentBottomRight) {
        resizeContentByController(id, mouse);
    } else {
        const QPointF M = mapFromScene(mouse->scenePos());
        // Counted from the press and not from the previous move, so that small errors do not add
        // up over a drag.
        setContentPosPixel(QPointF(controllerPressContentRect[0], controllerPressContentRect[1])
                           + (M - controllerPressPos));
    }
    return true;
}

// Each event turns the item by the angle, seen from the transform origin, between the spot where
// the grabbed handle is now and the pointer.
void DSContentRectGraphicsItem::rotateByController(QGraphicsSceneMouseEvent *event)
{
    const QPointF origin = transformOriginPoint();
    const QPointF o = mapToScene(origin);
    const QPointF p1 = controllerPoints[ControllerRotate]->mapToScene(controllerPressPos);
    const QPointF p2 = event->scenePos();
    const double d = angleMoved(o, p1, p2);
    const QPointF a = mapToParent(origin);
    // A point along the item's own x axis from the origin, in the parent's coordinates. Turned by
    // d, it gives the direction of the new axis, so onNewItemRotation gets the full rotation and
    // not an increment.
    const QPointF b = mapToParent(QPointF(itemSizePixel.width(), 0) + origin);
    const QPointF q = moveAngle(a, b, d);
    onNewItemRotation(degreeOf2Point(a, q));
}

void DSContentRectGraphicsItem::resizeItemByController(int id, QGraphicsSceneMouseEvent *event)
{
    const MovedEdges &edges = kMovedEdges[id];
    const double W = itemSizePixel.width();
    const double H = itemSizePixel.height();
    // Taken at the handle's present place, so D is what still separates handle and pointer after
    // the moves already carried out.
    const QPointF grab = controllerPoints[id]->mapToItem(this, controllerPressPos);
    const QPointF D = mapFromScene(event->scenePos()) - grab;

    double left = 0;
    double top = 0;
    double right = W;
    double bottom = H;
    // A moved edge stops at the opposite one, so a size can reach 0 but not turn negative. At
    // width 100, moving the left edge by -20 gives 120, and by 130 gives 0, which the limits in
    // onNewItemGeometryByItemController then raise.
    if (edges.left)
        left = std::min(0 + D.x(), right);
    if (edges.top)
        top = std::min(0 + D.y(), bottom);
    if (edges.right)
        right = std::max(W + D.x(), left);
    if (edges.bottom)
        bottom = std::max(H + D.y(), top);

    // Dragging right or bottom edges leaves the item's origin alone, so its position is passed on
    // unchanged.
    const QPointF newPos = (edges.left || edges.top) ? mapToParent(QPointF(left, top)) : pos();
    onNewItemGeometryByItemController(newPos, QSizeF(right - left, bottom - top), DSContentControllerPointID(id));
}

void DSContentRectGraphicsItem::resizeContentByController(int id, QGraphicsSceneMouseEvent *event)
{
    // Turns content ids 10 to 17 into 1 to 8, which index kMovedEdges and are also the ids the
    // receiving method gets.
    const int code = id - 9;
    const MovedEdges &edges = kMovedEdges[code];
    const double x0 = controllerPressContentRect[0];
    const double y0 = controllerPressContentRect[1];
    const double w0 = controllerPressContentRect[2];
    const double h0 = controllerPressContentRect[3];
    // The whole way since the press, to be applied to the rectangle saved then, not to the current
    // one.
    const QPointF D = mapFromScene(event->scenePos()) - controllerPressPos;

    double x = x0;
    double y = y0;
    double w = w0;
    double h = h0;
    if (edges.left) {
        x = x0 + D.x();
        w = w0 - D.x();
        // The left edge stops at the right one. With x0 = 10 and w0 = 40, a move of 15 gives x =
        // 25 and w = 25, with the right edge still at 50; a move of 60 would give x = 70, so x
        // becomes 50 and w 0.
        if (x > x0 + w0) {
            x = x0 + w0;
            w = 0;
        }
    }
    if (edges.top) {
        y = y0 + D.y();
        h = h0 - D.y();
        if (y > y0 + h0) {
            y = y0 + h0;
            h = 0;
        }
    }
    // Right and bottom drags keep the position and stop at size 0.
    if (edges.right)
        w = std::max(0.0, w0 + D.x());
    if (edges.bottom)
        h = std::max(0.0, h0 + D.y());
    onNewContentGeometryByContentController(QPointF(x, y), QSizeF(w, h), DSContentControllerPointID(code));
}
