/*
 * Builds scene mouse events by hand and delivers them synchronously to the scene, so neither a
 * view nor a real pointer is needed. Every public call ends in send(), and drag() and click() are
 * sequences of the others. Two values carry over between calls: last_, the previous position, and
 * held_, the buttons still down. A press must therefore be followed by its release, or later
 * events go on reporting the button as held.
 */
#include "scenemouse.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

SceneMouse::SceneMouse(QGraphicsScene *scene) : scene_(scene) {}

bool SceneMouse::send(int type, const QPointF &scenePos, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers)
{
    QGraphicsSceneMouseEvent event{QEvent::Type(type)};
    event.setScenePos(scenePos);
    event.setScreenPos(scenePos.toPoint());
    event.setLastScenePos(last_);
    event.setLastScreenPos(last_.toPoint());
    event.setButton(button);
    event.setButtons(buttons);
    event.setModifiers(modifiers);
    if (button != Qt::NoButton
        && (type == QEvent::GraphicsSceneMousePress || type == QEvent::GraphicsSceneMouseDoubleClick)) {
        event.setButtonDownScenePos(button, scenePos);
        event.setButtonDownScreenPos(button, scenePos.toPoint());
    }
    // Qt creates events accepted, so without this reset an event that no item took would still be
    // returned as accepted.
    event.setAccepted(false);
    QCoreApplication::sendEvent(scene_, &event);
    last_ = scenePos;
    return event.isAccepted();
}

bool SceneMouse::press(const QPointF &scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A press counts as its own previous position, so the event reports no movement from wherever
    // the pointer was before.
    last_ = scenePos;
    held_ |= button;
    return send(QEvent::GraphicsSceneMousePress, scenePos, button, held_, modifiers);
}

bool SceneMouse::move(const QPointF &scenePos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The buttons come from the caller, not from held_, so a hover needs Qt::NoButton passed
    // explicitly.
    return send(QEvent::GraphicsSceneMouseMove, scenePos, Qt::NoButton, buttons, modifiers);
}

bool SceneMouse::release(const QPointF &scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Cleared before sending: as in Qt's own events, a release names its button but no longer
    // lists it among those held.
    held_ &= ~Qt::MouseButtons(button);
    return send(QEvent::GraphicsSceneMouseRelease, scenePos, button, held_, modifiers);
}

bool SceneMouse::doubleClick(const QPointF &scenePos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    last_ = scenePos;
    held_ |= button;
    return send(QEvent::GraphicsSceneMouseDoubleClick, scenePos, button, held_, modifiers);
}

void SceneMouse::drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers)
{
    press(from, Qt::LeftButton, modifiers);
    move(to, Qt::LeftButton, modifiers);
    release(to, Qt::LeftButton, modifiers);
}

void SceneMouse::click(const QPointF &at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    press(at, button, modifiers);
    release(at, button, modifiers);
}
