/*
 * Lets the base view handle presses, releases and resizes first and signals them afterwards, so
 * listeners see the outcome.
 */
#include "document/dspagegraphicsview.h"

#include <QMouseEvent>

DSPageGraphicsView::DSPageGraphicsView(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent) {}

DSPageGraphicsView::~DSPageGraphicsView() = default;

void DSPageGraphicsView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    // The position is in viewport coordinates; mapToScene turns it into a scene position.
    emit onMousePressed(event->pos());
}

void DSPageGraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    emit onMouseReleased(event->pos());
}

void DSPageGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    emit onResized();
}
