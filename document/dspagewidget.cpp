/*
 * Lays out the page view with its two rulers and keeps the rulers matched to where the page
 * appears. Paint events of the view, its viewport and its scroll bars pass through eventFilter,
 * which calls resetRuler to map the page's corners into the view and hand both rulers a new range.
 * A resized page first updates the scene rectangle, then the rulers. The constructor must have
 * created the view and the page before any of this runs, and the destructor undoes the links
 * before it deletes the scene.
 */
#include "document/dspagewidget.h"

#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagerulerwidget.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

namespace {

// Both the ruler thickness and the text drawn in the rulers come from this font, so they change
// together.
QFont rulerFont()
{
    QFont font;
    font.setPointSizeF(7.5);
    return font;
}

} // namespace

DSPageWidget::DSPageWidget(QWidget *parent) : QWidget(parent)
{
    leftRuler = new DSPageRulerWidget(DSPageRulerWidget::Vertical, this);
    leftRuler->update();
    topRuler = new DSPageRulerWidget(DSPageRulerWidget::Horizontal, this);
    topRuler->update();

    sceneOwner = std::make_unique<DSPageGraphicsScene>();
    pageScene = sceneOwner.get();
    pageItem = new DSPageGraphicsItem();
    pageScene->addItem(pageItem); // the scene owns the page from here on

    pageView = new DSPageGraphicsView(pageScene, this);
    pageView->viewRotation = 0;

    for (QObject *watched : watchedObjects())
        watched->installEventFilter(this);

    connect(pageItem, &DSPageGraphicsItem::onResized, this, &DSPageWidget::onPageItemResized);
    connect(pageScene, &QGraphicsScene::changed, this, &DSPageWidget::onPageSceneChanged);
    connect(pageScene, &QGraphicsScene::sceneRectChanged, this, &DSPageWidget::onPageSceneRectChanged);
}

DSPageWidget::~DSPageWidget()
{
    // Paint events may still reach the view while the scene goes; with the filters gone none
    // of them can ask a deleted page for the rulers.
    for (QObject *watched : watchedObjects())
        watched->removeEventFilter(this);
    // No signal sent while the scene is torn down may reach the slots, which use the page.
    disconnect(pageItem, nullptr, this, nullptr);
    disconnect(pageScene, nullptr, this, nullptr);
    // The view is a child widget and is deleted only after this destructor's body, so it has to
    // let go of the scene first.
    pageView->setScene(nullptr);
    sceneOwner.reset();
}

// The constructor and destructor both walk this list, so each filter installed is also removed. It
// needs pageView to exist.
QList<QObject *> DSPageWidget::watchedObjects() const
{
    return {pageView->horizontalScrollBar(), pageView->verticalScrollBar(), pageView, pageView->viewport()};
}

int DSPageWidget::rulerWidth()
{
    return 2 * QFontMetrics(rulerFont()).height();
}

void DSPageWidget::resizeEvent(QResizeEvent *)
{
    const QFont font = rulerFont();
    // Has to stay the same formula as rulerWidth().
    const int r = 2 * QFontMetrics(font).height();
    leftRuler->setFont(font);
    topRuler->setFont(font);
    const int W = width();
    const int H = height();
    // QRect takes both corners as inclusive, hence the -1: with r = 24 and a width of 400, the top
    // ruler covers x 24 to 399, which is 376 pixels.
    leftRuler->setGeometry(QRect(QPoint(0, r), QPoint(r - 1, H - 1)));
    topRuler->setGeometry(QRect(QPoint(r, 0), QPoint(W - 1, r - 1)));
    pageView->setGeometry(QRect(QPoint(r, r), QPoint(W - 1, H - 1)));
    emit onPageWidgetResized();
}

bool DSPageWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The rulers are not watched themselves, so the repaint this schedules does not come back
    // here. The event still goes on to its receiver.
    if (event->type() == QEvent::Paint)
        resetRuler();
    return QWidget::eventFilter(watched, event);
}

void DSPageWidget::resetRuler()
{
    const QPointF c0 = pageView->mapFromScene(pageItem->mapToScene(QPointF(0, 0)));
    const QPointF c1 =
        pageView->mapFromScene(pageItem->mapToScene(QPointF(pageItem->widthPixel, pageItem->heightPixel)));
    // A turned page can swap its corners. Zero millimetres is put at the smaller coordinate, so
    // the rulers count rightwards and downwards at any rotation.
    const double left = std::min(c0.x(), c1.x());
    const double right = std::max(c0.x(), c1.x());
    const double top = std::min(c0.y(), c1.y());
    const double bottom = std::max(c0.y(), c1.y());

    const double angle = pageItem->rotation() + pageView->viewRotation;
    // Truncated to whole degrees; a rotation that is no number counts as upright.
    const long long a = std::isfinite(angle) && std::fabs(angle) < 1e15 ? (long long)std::trunc(angle) : 0;
    // The remainder keeps its sign: 540 gives 180, which is upright, and -270 stays -270, which is
    // sideways and swaps width and height below.
    const long long r = a % 360;
    // -180 is as upright as 180: only a quarter turn puts the label sideways.
    const bool upright = r == 0 || r == 180 || r == -180;
    if (upright) {
        topRuler->setTickMMAtomatic(left, 0, right, pageItem->widthMM);
        leftRuler->setTickMMAtomatic(top, 0, bottom, pageItem->heightMM);
    } else {
        topRuler->setTickMMAtomatic(left, 0, right, pageItem->heightMM);
        leftRuler->setTickMMAtomatic(top, 0, bottom, pageItem->widthMM);
    }
}

void DSPageWidget::onPageItemResized(qreal w, qreal h)
{
    // Must come before sceneTransform() is read, since the rotation turns about this point. An
    // unscaled 200 x 100 page at the scene's origin, turned by 90 degrees, then covers (50, -50)
    // with size 100 x 200.
    pageItem->setTransformOriginPoint(w * 0.5, h * 0.5);
    // The page's own transformation, without its position: the area it covers in the scene.
    const QPointF p = pageItem->pos();
    const QTransform own = pageItem->sceneTransform() * QTransform::fromTranslate(-p.x(), -p.y());
    pageScene->setSceneRect(own.mapRect(QRectF(p.x(), p.y(), pageItem->widthPixel, pageItem->heightPixel)));
    // Comes last because a new scene rectangle can shift the page within the view.
    resetRuler();
}

void DSPageWidget::onPageSceneChanged(const QList<QRectF> &) {}

void DSPageWidget::onPageSceneRectChanged(const QRectF &) {}
