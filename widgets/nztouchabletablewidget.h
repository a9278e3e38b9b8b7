#ifndef NZTOUCHABLETABLEWIDGET_H
#define NZTOUCHABLETABLEWIDGET_H

#include "widgets/nzedgearrows.h"

#include <QPointF>
#include <QTableWidget>

// A table that scrolls by dragging, one whole row or column at a time once the finger has
// travelled that row's height or column's width. A press does not select.
class NZTouchableTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit NZTouchableTableWidget(QWidget *parent = nullptr);

    int arrowSize() const { return m_arrowSize; }
    // Length of an edge arrow in pixels, not negative; the arrows move at the next resize.
    void setArrowSize(int size);
    const NZEdgeArrows &arrows() const { return m_arrows; }
    QPointF lastPos() const { return m_lastPos; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private slots:
    void refreshArrows();

private:
    QPointF m_lastPos;
    NZEdgeArrows m_arrows;
    int m_arrowSize = 40;
};

// The touch table whose press also selects and makes current the cell under the finger.
class NZTouchableSelectableTableWidget : public NZTouchableTableWidget
{
    Q_OBJECT
public:
    using NZTouchableTableWidget::NZTouchableTableWidget;

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

#endif // NZTOUCHABLETABLEWIDGET_H
