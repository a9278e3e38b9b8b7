#ifndef LABELFILETESTUTIL_H
#define LABELFILETESTUTIL_H

// Pages, items and debug-log capture shared by the label file tests.

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"

#include <QGraphicsItem>
#include <QList>
#include <QStringList>

#include <memory>

// A page with the main window's defaults: 48 x 30 mm, 203 dpi, zoom 1.0, EPL variables and the
// three printer settings.
inline std::unique_ptr<DSPageGraphicsItem> makeDefaultPage()
{
    auto page = std::make_unique<DSPageGraphicsItem>();
    DSPageGraphicsItemUtils_SetDefaultPage(page.get());
    return page;
}

// A rectangle item placed the way the drawing mode does it.
inline DSContentRectGraphicsItem *addRect(DSPageGraphicsItem *page, double x, double y, double w, double h,
                                          double rotation = 0.0)
{
    auto *item = new DSContentRectGraphicsItem(page);
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    item->setItemPosMM(QPointF(x, y));
    item->setItemSizeMM(QSizeF(w, h));
    item->setRotation(rotation);
    item->setRectColor(QColor(Qt::black));
    item->itemUpdateEnabled = true;
    item->updateItem();
    return item;
}

template <typename T>
QList<T *> childrenOfType(DSPageGraphicsItem *page)
{
    QList<T *> out;
    for (QGraphicsItem *child : page->childItems()) {
        if (auto *item = dynamic_cast<T *>(child))
            out.append(item);
    }
    return out;
}

// A well-formed PNG (8-bit RGBA) that states width x height pixels but holds a single one: what a
// file looks like that asks the decoder for a huge image.
QByteArray pngStatingSize(quint32 width, quint32 height);

// Collects the debug lines written while it lives.
class DebugLogCapture
{
public:
    DebugLogCapture();
    ~DebugLogCapture();
    QStringList lines() const;
};

#endif
