#ifndef EVERYKIND_H
#define EVERYKIND_H

// A page holding one item of every kind this build has, with values away from the defaults, for
// the round trips and the copy operations.

#include "document/dspagegraphicsitem.h"

#include <QList>

class QGraphicsItem;

// Adds one item of every kind to the page and returns them in page order.
QList<QGraphicsItem *> EveryKind_AddItems(DSPageGraphicsItem *page);

#endif
