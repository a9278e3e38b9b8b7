#ifndef DSPAGEGRAPHICSVIEW_H
#define DSPAGEGRAPHICSVIEW_H

#include <QGraphicsView>

// The view of the label page. viewRotation is added to the page's own rotation wherever the
// program judges whether the label lies sideways on screen.
class DSPageGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    DSPageGraphicsView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~DSPageGraphicsView() override;

    double viewRotation = 0;

signals:
    void onMousePressed(const QPoint &pos);
    void onMouseReleased(const QPoint &pos);
    void onResized();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

#endif
