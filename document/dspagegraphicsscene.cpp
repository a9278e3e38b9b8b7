/*
 * Adds Ctrl to mouse clicks while multiSelectionEnabled is on, before QGraphicsScene handles them.
 */
#include "document/dspagegraphicsscene.h"

#include <QGraphicsSceneMouseEvent>

DSPageGraphicsScene::DSPageGraphicsScene(QObject *parent) : QGraphicsScene(parent)
{
    // Without an index, item lookups go through all items, but moving them costs no index upkeep.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

DSPageGraphicsScene::~DSPageGraphicsScene() = default;

bool DSPageGraphicsScene::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::GraphicsSceneMouseRelease:
    case QEvent::GraphicsSceneMouseDoubleClick:
        if (multiSelectionEnabled) {
            // Changed in place, keeping modifiers already held.
            auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
            mouse->setModifiers(mouse->modifiers() | Qt::ControlModifier);
        }
        break;
    default:
        break;
    }
    return QGraphicsScene::event(event);
}
