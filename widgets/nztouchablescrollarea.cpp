/*
 * Turns mouse drags into scrolling and keeps the edge arrows in step. A press records the
 * position, each move shifts both bars by the distance since the last one, and changes of a bar's
 * value or range refresh the arrows.
 */
#include "widgets/nztouchablescrollarea.h"

#include "widgets/nzpaintutils.h"

#include <QMouseEvent>
#include <QScrollBar>

NZTouchableScrollArea::NZTouchableScrollArea(QWidget *parent) : QScrollArea(parent), m_arrows(NZEdgeArrows_Create(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &NZTouchableScrollArea::refreshArrows);
        connect(bar, &QScrollBar::rangeChanged, this, &NZTouchableScrollArea::refreshArrows);
    }
}

void NZTouchableScrollArea::setArrowSize(int size)
{
    m_arrowSize = NZPaintUtils_NotNegative(size);
}

void NZTouchableScrollArea::refreshArrows()
{
    NZEdgeArrows_Refresh(m_arrows, this);
}

void NZTouchableScrollArea::mousePressEvent(QMouseEvent *e)
{
    m_lastPos = e->windowPos();
}

void NZTouchableScrollArea::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF d = e->windowPos() - m_lastPos;
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    // Minus, because the content follows the finger: from value 100, a move of 15 to the right
    // gives 85; Qt clamps at the range's ends.
    h->setValue(int(h->value() - d.x()));
    v->setValue(int(v->value() - d.y()));
    m_lastPos = e->windowPos();
}

void NZTouchableScrollArea::resizeEvent(QResizeEvent *e)
{
    QScrollArea::resizeEvent(e);
    NZEdgeArrows_Place(m_arrows, width(), height(), m_arrowSize);
}
