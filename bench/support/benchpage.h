#ifndef BENCHPAGE_H
#define BENCHPAGE_H

// The label pages the benchmarks work on: the program's default page
// (DSPageGraphicsItemUtils_SetDefaultPage: 203 dpi, zoom 1, EPL variables, the three printer
// settings) at the size a benchmark needs.

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"

#include <QGraphicsScene>

#include <memory>

// A page of its own, the defaults at widthMM x heightMM.
inline std::unique_ptr<DSPageGraphicsItem> BenchPage_MakeDefaultPage(double widthMM, double heightMM)
{
    auto page = std::make_unique<DSPageGraphicsItem>();
    DSPageGraphicsItemUtils_SetDefaultPage(page.get());
    page->widthMM = widthMM;
    page->heightMM = heightMM;
    page->resize();
    return page;
}

// A new page in the scene (which owns it), the defaults at widthMM x heightMM.
inline DSPageGraphicsItem *BenchPage_AddDefaultPage(QGraphicsScene *scene, double widthMM = 200.0,
                                                    double heightMM = 200.0)
{
    DSPageGraphicsItem *page = BenchPage_MakeDefaultPage(widthMM, heightMM).release();
    scene->addItem(page);
    return page;
}

// `count` black 8 x 3 mm rectangles on the page, twenty a row, ready to draw.
inline void BenchPage_AddRectangles(DSPageGraphicsItem *page, int count)
{
    for (int i = 0; i < count; ++i) {
        auto *item = new DSContentRectGraphicsItem(page);
        item->setItemScale(page->pageScale, page->pageScale);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        item->setRectProperties((i % 20) * 9.0, (i / 20) * 4.0, 8, 3, QColor(Qt::black));
        item->itemUpdateEnabled = true;
    }
}

#endif
