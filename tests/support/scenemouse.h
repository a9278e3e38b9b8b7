#ifndef SCENEMOUSE_H
#define SCENEMOUSE_H

// Sends mouse events through a graphics scene as a view would: the scene finds the item under
// the pointer, grabs it on press and routes moves and the release to the grabber, passing scene
// event filters on the way.

#include <QPointF>
#include <Qt>

class QGraphicsScene;

class SceneMouse
{
public:
    explicit SceneMouse(QGraphicsScene *scene);

    // Each returns whether the scene accepted the event.
    bool press(const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool move(const QPointF &scenePos, Qt::MouseButtons buttons = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool release(const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool doubleClick(const QPointF &scenePos, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Press, move in one step and release.
    void drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Press and release at one point.
    void click(const QPointF &at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    bool send(int type, const QPointF &scenePos, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers);

    QGraphicsScene *scene_;
    QPointF last_;
    Qt::MouseButtons held_ = Qt::NoButton;
};

#endif
