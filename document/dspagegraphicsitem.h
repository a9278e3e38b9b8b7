#ifndef DSPAGEGRAPHICSITEM_H
#define DSPAGEGRAPHICSITEM_H

#include "document/dscontentvariableinterfacemanager.h"
#include "document/dskeptpng.h"

#include <QColor>
#include <QGraphicsObject>
#include <QImage>
#include <QMap>
#include <QString>

class QGraphicsSceneMouseEvent;

// The label page: its size in millimetres, the printer resolution per axis and the zoom
// (pageScale screen pixels per printer dot), identity, background, variable dialect and printer
// settings. Its graphics children are the content items; zoom and resolution flow from the page
// to them, never back. All members are public: the label file, the command generation and the
// editing operations read and write them directly and then call resize().
class DSPageGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    DSPageGraphicsItem();
    ~DSPageGraphicsItem() override;

    double widthMM = 0;
    double heightMM = 0;
    double widthDPI = 0;
    double heightDPI = 0;
    double pageScale = 0;
    QString pageVersion;
    QString pageName;
    QString pageUUID;
    double widthPixel = 0;
    double heightPixel = 0;
    QColor backgroundColor = QColor(Qt::white);
    QImage backgroundImage;
    // The PNG the background was read from, written back while the background is unchanged.
    DSKeptPng backgroundPng;
    DSContentVariableInterfaceManager variableInterfaceManager;
    QMap<QString, QString> pageProperties;
    // Counts the label's changes: every change its scene repaints (noted when control returns to
    // the event loop), and what draws nothing (variables, printer settings), which the code that
    // changes it notes with noteChanged(). What derives costly output from the label compares the
    // count with the one it last saw.
    quint64 changeCount = 0;

    // Recomputes the pixel size from size, resolution and zoom and emits onResized.
    void resize();
    // Sets both resolutions and pushes them to the rectangular content items.
    void setPageDPI(double x, double y);
    // Sets the zoom and pushes it to the rectangular content items.
    void setPageScale(double s);
    void noteChanged() { ++changeCount; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void onResized(const double &w, const double &h);
    void onMousePressed(const QPointF &pos);
    void onMouseReleased(const QPointF &pos);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    bool sceneEvent(QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif
