#ifndef DSPAGEWIDGET_H
#define DSPAGEWIDGET_H

#include <QList>
#include <QRectF>
#include <QWidget>

#include <memory>

class DSPageGraphicsItem;
class DSPageGraphicsScene;
class DSPageGraphicsView;
class DSPageRulerWidget;

// The editing canvas: a view on the page's scene with a millimetre ruler along the top and one
// along the left edge. The rulers show the label's own millimetres wherever the label lies in
// the view and follow every scroll, zoom, resize and repaint of the view.
//
// The widget owns the scene and the page for its whole lifetime; the four pointers stay valid
// and unchanged from the end of the constructor to the destructor.
class DSPageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DSPageWidget(QWidget *parent = nullptr);
    ~DSPageWidget() override;

    DSPageRulerWidget *leftRuler = nullptr;
    DSPageRulerWidget *topRuler = nullptr;
    DSPageGraphicsView *pageView = nullptr;
    DSPageGraphicsItem *pageItem = nullptr;
    DSPageGraphicsScene *pageScene = nullptr;

    // Ruler thickness: twice the line height of the default font at 7.5 points.
    static int rulerWidth();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resetRuler();

signals:
    void onPageWidgetResized();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onPageItemResized(qreal w, qreal h);
    void onPageSceneChanged(const QList<QRectF> &region);
    void onPageSceneRectChanged(const QRectF &rect);

private:
    QList<QObject *> watchedObjects() const;

    std::unique_ptr<DSPageGraphicsScene> sceneOwner;
};

#endif
