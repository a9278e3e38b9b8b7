#include "widgets/nztouchabletablewidget.h"

#include "widgets/nzpaintutils.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <functional>

namespace {

// One direction of a per-item drag: the bar's value is the index of the first visible row (or
// column). Returns the distance the step consumed: a whole section when it scrolled, 0 while the
// movement is still short of the section about to come into view, all of it at either end.
double scrollOneSection(QScrollBar *bar, int count, double delta, const std::function<int(int)> &extent)
{
    const int v = bar->value();
    if (delta > 0) {
        const int previous = v - 1;
        if (v > 0 && previous < count) {
            const int size = extent(previous);
            if (delta < size)
                return 0;
            bar->setValue(previous);
            return size;
        }
        return delta;
    }
    if (v < bar->maximum()) {
        const int next = count - (bar->maximum() - v);
        if (next >= 0 && next < count) {
            const int size = extent(next);
            if (-delta < size)
                return 0;
            bar->setValue(v + 1);
            return -size;
        }
    }
    return delta;
}

} // namespace

NZTouchableTableWidget::NZTouchableTableWidget(QWidget *parent)
    : QTableWidget(parent),
      m_arrows(NZEdgeArrows_Create(this))
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, &NZTouchableTableWidget::refreshArrows);
        connect(bar, &QScrollBar::rangeChanged, this, &NZTouchableTableWidget::refreshArrows);
    }
}

void NZTouchableTableWidget::setArrowSize(int size)
{
    m_arrowSize = NZPaintUtils_NotNegative(size);
}

void NZTouchableTableWidget::refreshArrows()
{
    NZEdgeArrows_Refresh(m_arrows, this);
}

void NZTouchableTableWidget::mousePressEvent(QMouseEvent *e)
{
    m_lastPos = e->windowPos();
}

void NZTouchableTableWidget::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF d = e->windowPos() - m_lastPos;
    const double dy =
        scrollOneSection(verticalScrollBar(), rowCount(), d.y(), [this](int row) { return rowHeight(row); });
    const double dx = scrollOneSection(horizontalScrollBar(), columnCount(), d.x(),
                                       [this](int column) { return columnWidth(column); });
    m_lastPos += QPointF(dx, dy);
}

void NZTouchableTableWidget::resizeEvent(QResizeEvent *e)
{
    QTableWidget::resizeEvent(e);
    NZEdgeArrows_Place(m_arrows, width(), height(), m_arrowSize);
}

void NZTouchableSelectableTableWidget::mousePressEvent(QMouseEvent *e)
{
    NZTouchableTableWidget::mousePressEvent(e);
    QTableWidget::mousePressEvent(e);
}
