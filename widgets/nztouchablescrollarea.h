#ifndef NZTOUCHABLESCROLLAREA_H
#define NZTOUCHABLESCROLLAREA_H

#include "widgets/nzedgearrows.h"

#include <QPointF>
#include <QScrollArea>

// A scroll area that scrolls by dragging: the content follows the finger pixel by pixel, and an
// arrow at each edge shows where there is more.
class NZTouchableScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit NZTouchableScrollArea(QWidget *parent = nullptr);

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

#endif // NZTOUCHABLESCROLLAREA_H
