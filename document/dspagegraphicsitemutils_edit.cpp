/*
 * Moves, turns, aligns and distributes rectangular items by rewriting their millimetre positions.
 * The operations first filter their input down to rectangular items, and the aligning and
 * distributing ones measure each item by the upright bounds of its turned rectangle. The
 * difference between the wanted and the present bounds is then applied to the item's position,
 * which is valid because an item turns about that position. Bounds are computed afresh from the
 * item on request, so code that holds on to them must measure again after a move. The page-level
 * functions also turn the whole label and set the default page.
 */
#include "document/dspagegraphicsitemutils.h"

#include "document/dscontentbaserectgraphicsitem.h"
#include "document/dsgeometryutils.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_items.h"

#include <QTransform>

#include <cmath>
#include <functional>

namespace {

// Item rotations are in degrees, while the bounds function below takes radians.
constexpr double kRadiansPerDegree = 0.017453292519943295;

// A quarter turn clockwise: exactly 90 degrees more, the fraction kept, in [0, 360). Rotations
// are real numbers in label files and on the canvas: cutting them to whole degrees would move a
// drawing that only turns with its label.
double quarterTurnedDegrees(double degrees)
{
    // fmod of an infinity is NaN, so a rotation that is not finite counts as 0 and turns to 90.
    if (!std::isfinite(degrees))
        return 90.0;
    // fmod keeps the sign, so the sum lies between -270 and 450 and one correction is enough: 350
    // gives 440 and then 80, -100 gives -10 and then 350, 12.5 gives 102.5.
    double turned = std::fmod(degrees, 360.0) + 90.0;
    if (turned < 0.0)
        turned += 360.0;
    if (turned >= 360.0)
        turned -= 360.0;
    // A tiny negative remainder plus 360 can round up to 360 itself.
    return turned >= 0.0 && turned < 360.0 ? turned : 0.0;
}

DSContentBaseRectGraphicsItem *asRectItem(QGraphicsItem *item)
{
    return dynamic_cast<DSContentBaseRectGraphicsItem *>(item);
}

// Keeps the input order, on which the tie rule of the automatic alignment rests. Duplicates are
// kept as well, so an item listed twice is moved twice by a relative move.
QList<DSContentBaseRectGraphicsItem *> rectItems(const QList<QGraphicsItem *> &items)
{
    QList<DSContentBaseRectGraphicsItem *> out;
    for (QGraphicsItem *item : items) {
        if (auto *rect = asRectItem(item))
            out.append(rect);
    }
    return out;
}

QRectF itemBounds(const DSContentBaseRectGraphicsItem *item)
{
    return DSPageGraphicsItemUtils_CaculateBoundingRectByPosSizeAngle(
        item->itemPosMM.x(), item->itemPosMM.y(), item->itemSizeMM.width(), item->itemSizeMM.height(),
        item->rotation() * kRadiansPerDegree);
}

void moveBy(DSContentBaseRectGraphicsItem *item, double dx, double dy)
{
    item->setItemPosMM(item->itemPosMM + QPointF(dx, dy));
}

// x = step * (n + 1) with n = x / step rounded half away from zero: snaps onto the grid and
// always moves at least one step.
double snapAndStep(double v, double step)
{
    // With step 1, 1.4 goes to 2 and 1.6 goes to 3, so the distance covered lies between half a
    // step and one and a half. A negative step goes the other way: 3 with step -1 becomes 2.
    return step * (std::round(v / step) + 1.0);
}

// Converts to dots, adds and converts back without rounding, so a position between two dots stays
// between dots. At 203 dpi one dot is about 0.125 mm, taking 10 mm to about 10.125. A resolution
// of 0 gives position 0 whatever mm was.
double moveByDots(double mm, double dots, double dpi)
{
    if (dpi == 0.0)
        return 0.0;
    return (mm / 25.4 * dpi + dots) / dpi * 25.4;
}

// One axis of the distribute operation: where an item starts, ends and what a step between
// neighbours measures.
struct DistributeAxis {
    // In the edge and centre modes start, end and both keys are the same function; only the
    // spacing modes need them to differ.
    double (*start)(const QRectF &);
    double (*end)(const QRectF &);
    double (*key)(const QRectF &); // sort key of the later passes
    double (*firstPassKey)(const QRectF &);
    bool spacing; // steps are gaps: start(next) - end(this)
    // Tells along which axis the items are shifted; the other coordinate is left alone.
    bool horizontal;
};

double rectLeft(const QRectF &r)
{
    return r.x();
}
double rectRight(const QRectF &r)
{
    return r.x() + r.width();
}
double rectHCenter(const QRectF &r)
{
    return r.x() + r.width() / 2.0;
}
double rectTop(const QRectF &r)
{
    return r.y();
}
double rectBottom(const QRectF &r)
{
    return r.y() + r.height();
}
double rectVCenter(const QRectF &r)
{
    return r.y() + r.height() / 2.0;
}

// Accepts exactly one mode. Zero or two modes joined on one axis, such as left with right (0x03),
// match no case, give false and leave *axis unset, so callers must test the result first.
bool distributeAxisFor(int mode, DistributeAxis *axis)
{
    switch (mode) {
    case DistributeLeft:
        *axis = {rectLeft, rectLeft, rectLeft, rectLeft, false, true};
        return true;
    case DistributeRight:
        *axis = {rectRight, rectRight, rectRight, rectRight, false, true};
        return true;
    case DistributeHCenter:
        *axis = {rectHCenter, rectHCenter, rectHCenter, rectHCenter, false, true};
        return true;
    case DistributeHSpacing:
        *axis = {rectLeft, rectRight, rectLeft, rectRight, true, true};
        return true;
    case DistributeTop:
        *axis = {rectTop, rectTop, rectTop, rectTop, false, false};
        return true;
    case DistributeBottom:
        *axis = {rectBottom, rectBottom, rectBottom, rectBottom, false, false};
        return true;
    case DistributeVCenter:
        *axis = {rectVCenter, rectVCenter, rectVCenter, rectVCenter, false, false};
        return true;
    case DistributeVSpacing:
        *axis = {rectTop, rectBottom, rectTop, rectBottom, true, false};
        return true;
    default:
        return false;
    }
}

// For items spanning 0 to 10 and 15 to 20, the left mode measures 15 and the spacing mode 5.
// Overlapping neighbours give a negative gap, which is averaged like any other.
double distributeStep(const DistributeAxis &axis, const QRectF &from, const QRectF &to)
{
    return axis.spacing ? axis.start(to) - axis.end(from) : axis.start(to) - axis.start(from);
}

// Needs at least two items, as the mean divides by n - 1; the caller ensures three. The list
// itself is reordered, but the first and last item of the sorted order do not move.
void distributeAlong(QList<DSContentBaseRectGraphicsItem *> &items, const DistributeAxis &axis)
{
    const int n = items.size();
    // Bubble sort on purpose: its exact pass structure decides the order for the spacing modes
    // (first pass by far edge, later passes by near edge).
    for (int p = 0; p <= n - 2; ++p) {
        auto key = p == 0 ? axis.firstPassKey : axis.key;
        // Each pass fixes one more place at the end. In the spacing modes the item reaching
        // furthest therefore stays last, even if it starts first: spans 0-100, 10-20 and 30-40 end
        // up as 10-20, 30-40, 0-100. Equal keys are not swapped.
        for (int i = 0; i <= n - 2 - p; ++i) {
            if (key(itemBounds(items.at(i))) > key(itemBounds(items.at(i + 1))))
                items.swapItemsAt(i, i + 1);
        }
    }
    QVector<QRectF> bounds;
    for (const auto *item : items)
        bounds.append(itemBounds(item));
    double sum = 0.0;
    for (int i = 0; i + 1 < n; ++i)
        sum += distributeStep(axis, bounds.at(i), bounds.at(i + 1));
    const double target = sum / (n - 1);
    // Stops before the last item, whose step comes out right by itself because the steps add up to
    // the same sum. Left edges 0, 10 and 40 have a mean step of 20, so only the middle one moves,
    // from 10 to 20.
    for (int i = 0; i <= n - 3; ++i) {
        const double d = target - distributeStep(axis, bounds.at(i), bounds.at(i + 1));
        if (axis.horizontal)
            moveBy(items.at(i + 1), d, 0.0);
        else
            moveBy(items.at(i + 1), 0.0, d);
        // The next step must be measured from where this item now is; the old bounds would carry
        // its shift into the neighbour's error.
        bounds[i + 1] = itemBounds(items.at(i + 1));
    }
}

} // namespace

QRectF DSPageGraphicsItemUtils_CaculateBoundingRectByPosSizeAngle(double x, double y, double width, double height,
                                                                  double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const QPointF corners[3] = {{width, 0.0}, {0.0, height}, {width, height}};
    // The corner at (x, y) is the pivot and never moves, so it seeds the extremes and only three
    // corners need turning. A 20 x 10 rectangle at (50, 50) turned by 90 degrees covers x 40 to 50
    // and y 50 to 70.
    double minX = x, maxX = x, minY = y, maxY = y;
    for (const QPointF &p : corners) {
        const double px = x + p.x() * c - p.y() * s;
        const double py = y + p.x() * s + p.y() * c;
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

QRectF DSPageGraphicsItemUtils_GetItemsBoundingRect(const QList<QGraphicsItem *> &items)
{
    const QList<DSContentBaseRectGraphicsItem *> rects = rectItems(items);
    if (rects.isEmpty())
        return QRectF(0, 0, 0, 0);
    QRectF bounds = itemBounds(rects.first());
    for (int i = 1; i < rects.size(); ++i) {
        const QRectF b = itemBounds(rects.at(i));
        // The union is built by hand because QRectF::united() ignores a null rectangle, whereas an
        // item of zero size must still count with its position.
        const double left = std::min(bounds.left(), b.left());
        const double top = std::min(bounds.top(), b.top());
        const double right = std::max(bounds.x() + bounds.width(), b.x() + b.width());
        const double bottom = std::max(bounds.y() + bounds.height(), b.y() + b.height());
        bounds = QRectF(left, top, right - left, bottom - top);
    }
    return bounds;
}

void DSPageGraphicsItemUtils_MoveItemsInMM(const QList<QGraphicsItem *> &items, double dx, double dy)
{
    for (auto *item : rectItems(items))
        moveBy(item, dx, dy);
}

void DSPageGraphicsItemUtils_MoveItemsInPrintDot(const QList<QGraphicsItem *> &items, double dx, double dy)
{
    for (auto *item : rectItems(items)) {
        item->setItemPosMM(QPointF(moveByDots(item->itemPosMM.x(), dx, item->itemDPI.x),
                                   moveByDots(item->itemPosMM.y(), dy, item->itemDPI.y)));
    }
}

void DSPageGraphicsItemUtils_MoveItemsXInMMUnit(const QList<QGraphicsItem *> &items, double step)
{
    // A zero step would divide by zero and a non-finite one would spoil every position, so both
    // leave the items alone.
    if (step == 0.0 || !std::isfinite(step))
        return;
    for (auto *item : rectItems(items))
        item->setItemPosMM(QPointF(snapAndStep(item->itemPosMM.x(), step), item->itemPosMM.y()));
}

void DSPageGraphicsItemUtils_MoveItemsYInMMUnit(const QList<QGraphicsItem *> &items, double step)
{
    if (step == 0.0 || !std::isfinite(step))
        return;
    for (auto *item : rectItems(items))
        item->setItemPosMM(QPointF(item->itemPosMM.x(), snapAndStep(item->itemPosMM.y(), step)));
}

void DSPageGraphicsItemUtils_ClockwiseRotatePageItem(DSPageGraphicsItem *page)
{
    if (!page)
        return;
    // Both sizes are saved first, since widthMM is overwritten before heightMM is set and the item
    // positions below still need the old height. The resolutions are not swapped; they stay with
    // their axes.
    const double W = page->widthMM;
    const double H = page->heightMM;
    page->widthMM = H;
    page->resize();
    page->heightMM = W;
    page->resize();
    if (!page->backgroundImage.isNull()) {
        QTransform turn;
        turn.rotate(90);
        // The new image has another cache key, so backgroundPng no longer matches it and the old
        // bytes are not returned for the turned picture.
        page->backgroundImage = page->backgroundImage.transformed(turn, Qt::FastTransformation);
        page->update();
    }
    const QList<QGraphicsItem *> children = page->childItems();
    for (QGraphicsItem *child : children) {
        auto *item = asRectItem(child);
        if (!item)
            continue;
        const double x = item->itemPosMM.x();
        const double y = item->itemPosMM.y();
        // Rectangular items with neither trait keep their position, size and rotation.
        if (DSPageGraphicsItemUtils_KindHasTrait(item->itemType, DSPageGraphicsItemUtils_TurnsWithLabel)) {
            // A clockwise turn takes the point (x, y) to (H - y, x): on a label 30 high, (10, 5)
            // becomes (25, 10). As the position is also the pivot, adding the quarter turn
            // completes the move.
            item->setItemPosMM(QPointF(H - y, x));
            item->setRotation(quarterTurnedDegrees(item->rotation()));
        } else if (DSPageGraphicsItemUtils_KindHasTrait(item->itemType, DSPageGraphicsItemUtils_ReshapesWithLabel)) {
            // These items stay unturned and swap width and height instead, so their new top-left
            // corner is the old bottom-left one. On a label 30 high, a 20 x 4 item at (10, 5)
            // becomes 4 x 20 at (21, 10).
            const QSizeF old = item->itemSizeMM;
            item->setItemSizeMM(QSizeF(old.height(), old.width()));
            item->setItemPosMM(QPointF(H - y - old.height(), x));
        }
    }
}

void DSPageGraphicsItemUtils_LayoutPageChildItems(DSPageGraphicsItem *page, const QList<QGraphicsItem *> &items,
                                                  Qt::Alignment alignment)
{
    if (!page)
        return;
    // The items are placed as one group by their common bounds, so their distances to each other
    // stay the same.
    const QRectF b = DSPageGraphicsItemUtils_GetItemsBoundingRect(items);
    double dx = 0.0;
    double dy = 0.0;
    // The two masks split Qt's flags into a horizontal and a vertical part. A part with no flag,
    // or with several at once, matches no case and leaves that axis unmoved.
    switch (int(alignment & 0x1f)) {
    case Qt::AlignLeft:
        dx = -b.x();
        break;
    case Qt::AlignRight:
        dx = page->widthMM - b.width() - b.x();
        break;
    case Qt::AlignHCenter:
        // On a page 48 wide, a group at 5 and 20 wide gets dx = 14 - 5 = 9 and lands at 14, with
        // 14 left on either side.
        dx = (page->widthMM - b.width()) / 2.0 - b.x();
        break;
    default:
        break;
    }
    switch (int(alignment & 0x1e0)) {
    case Qt::AlignTop:
        dy = -b.y();
        break;
    case Qt::AlignBottom:
        dy = page->heightMM - b.height() - b.y();
        break;
    case Qt::AlignVCenter:
        dy = (page->heightMM - b.height()) / 2.0 - b.y();
        break;
    default:
        break;
    }
    DSPageGraphicsItemUtils_MoveItemsInMM(items, dx, dy);
}

void DSPageGraphicsItemUtils_AlignItemsToItem(const QList<QGraphicsItem *> &items, QGraphicsItem *reference,
                                              Qt::Alignment alignment)
{
    const auto *ref = asRectItem(reference);
    if (!ref)
        return;
    // Measured once before the loop. The reference may be in the list itself, as its own offsets
    // come out as 0.
    const QRectF R = itemBounds(ref);
    const int h = int(alignment & 0x1f);
    const int v = int(alignment & 0x1e0);
    for (auto *item : rectItems(items)) {
        const QRectF b = itemBounds(item);
        double dx = 0.0;
        double dy = 0.0;
        switch (h) {
        case Qt::AlignLeft:
            dx = R.x() - b.x();
            break;
        case Qt::AlignRight:
            dx = (R.x() + R.width()) - (b.x() + b.width());
            break;
        case Qt::AlignHCenter:
            dx = R.x() + (R.width() - b.width()) / 2.0 - b.x();
            break;
        default:
            break;
        }
        switch (v) {
        case Qt::AlignTop:
            dy = R.y() - b.y();
            break;
        case Qt::AlignBottom:
            dy = (R.y() + R.height()) - (b.y() + b.height());
            break;
        case Qt::AlignVCenter:
            dy = R.y() + (R.height() - b.height()) / 2.0 - b.y();
            break;
        default:
            break;
        }
        moveBy(item, dx, dy);
    }
}

void DSPageGraphicsItemUtils_AlignItemsAuto(const QList<QGraphicsItem *> &items, Qt::Alignment alignment)
{
    // The first entry has to be a rectangular item; otherwise nothing is aligned, even if later
    // entries would qualify.
    if (items.isEmpty() || !asRectItem(items.first()))
        return;
    // Shared by both axes: the vertical choice starts from the horizontal winner, so a vertical
    // tie keeps that item rather than the first in the list.
    DSContentBaseRectGraphicsItem *candidate = asRectItem(items.first());
    // Takes every later item that beats the current candidate strictly, so ties keep the earlier.
    auto choose = [&](const std::function<bool(const QRectF &, const QRectF &)> &beats) {
        for (auto *item : rectItems(items)) {
            if (beats(itemBounds(item), itemBounds(candidate)))
                candidate = item;
        }
    };
    const int h = int(alignment & 0x1f);
    bool hAligned = true;
    switch (h) {
    case Qt::AlignRight:
        choose([](const QRectF &b, const QRectF &c) { return rectRight(b) > rectRight(c); });
        break;
    case Qt::AlignHCenter:
        // Centring takes the widest item as the reference, and the tallest one for the vertical
        // axis, whereas the edge modes take the outermost edge.
        choose([](const QRectF &b, const QRectF &c) { return b.width() > c.width(); });
        break;
    case Qt::AlignLeft:
        choose([](const QRectF &b, const QRectF &c) { return b.x() < c.x(); });
        break;
    default:
        hAligned = false;
        break;
    }
    if (hAligned)
        DSPageGraphicsItemUtils_AlignItemsToItem(items, candidate, Qt::Alignment(h));
    const int v = int(alignment & 0x1e0);
    bool vAligned = true;
    switch (v) {
    case Qt::AlignBottom:
        choose([](const QRectF &b, const QRectF &c) { return rectBottom(b) > rectBottom(c); });
        break;
    case Qt::AlignVCenter:
        choose([](const QRectF &b, const QRectF &c) { return b.height() > c.height(); });
        break;
    case Qt::AlignTop:
        choose([](const QRectF &b, const QRectF &c) { return b.y() < c.y(); });
        break;
    default:
        vAligned = false;
        break;
    }
    if (vAligned)
        DSPageGraphicsItemUtils_AlignItemsToItem(items, candidate, Qt::Alignment(v));
}

void DSPageGraphicsItemUtils_DistributeItemsAuto(const QList<QGraphicsItem *> &items, DistributeFlag flag)
{
    QList<DSContentBaseRectGraphicsItem *> rects = rectItems(items);
    // The two outer items stay in place, so with fewer than three there is nothing to spread.
    if (rects.size() < 3)
        return;
    DistributeAxis axis;
    // The low four bits hold the horizontal modes and the high four the vertical ones. With both
    // given, the vertical pass starts from the order the horizontal one left behind.
    if (distributeAxisFor(int(flag) & 0x0f, &axis))
        distributeAlong(rects, axis);
    if (distributeAxisFor(int(flag) & 0xf0, &axis))
        distributeAlong(rects, axis);
}

void DSPageGraphicsItemUtils_SetDefaultPage(DSPageGraphicsItem *page)
{
    if (!page)
        return;
    page->setPos(0, 0);
    page->widthMM = 48.0;
    page->heightMM = 30.0;
    page->resize();
    // Resolution and zoom go through the setters so that items already on the page receive them
    // too. On a new page the zoom is 0, so the pixel size stays 0 until setPageScale() brings it
    // to about 383.6 x 239.8.
    page->setPageDPI(203.0, 203.0);
    page->setPageScale(1.0);
    page->variableInterfaceManager.variableInterfaceType = 1;
    // Replaces these three settings if present; other keys are left as they are.
    page->pageProperties.insert(QStringLiteral("PrintSpeed"), QStringLiteral("4"));
    page->pageProperties.insert(QStringLiteral("PrintDensity"), QStringLiteral("6"));
    page->pageProperties.insert(QStringLiteral("upsideDown"), QStringLiteral("0"));
}
