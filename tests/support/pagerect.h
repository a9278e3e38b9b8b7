#ifndef PAGERECT_H
#define PAGERECT_H

// A black rectangle item of x, y, w, h millimetres on a page, made at the page's zoom and
// resolution and drawn, as the window tests put simple content on a label.

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"

#include <QColor>

inline DSContentRectGraphicsItem *TestPage_AddRect(DSPageGraphicsItem *page, double x, double y, double w, double h)
{
    auto *item = new DSContentRectGraphicsItem(page);
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setRectProperties(x, y, w, h, QColor(Qt::black));
    item->itemUpdateEnabled = true;
    item->updateItem();
    return item;
}

#endif
