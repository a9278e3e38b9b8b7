#ifndef BENCHPAGE_H
#define BENCHPAGE_H

// The label page the canvas benchmarks work on: 200 x 200 mm at 203 dpi and zoom 1.

#include "document/dspagegraphicsitem.h"

#include <QGraphicsScene>

// A new page in the scene (which owns it), set up as above.
inline DSPageGraphicsItem *BenchPage_AddDefaultPage(QGraphicsScene *scene)
{
    auto *page = new DSPageGraphicsItem();
    scene->addItem(page);
    page->widthMM = 200;
    page->heightMM = 200;
    page->widthDPI = 203;
    page->heightDPI = 203;
    page->resize();
    page->setPageScale(1.0);
    return page;
}

#endif
