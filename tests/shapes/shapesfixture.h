#ifndef SHAPESFIXTURE_H
#define SHAPESFIXTURE_H

// A page in a scene, and items made on it in the order every creator keeps: page as parent,
// zoom and resolution, geometry, the kind's own properties, then the update switch.

#include "document/dscontentrectgraphicsitem.h"
#include "pagescenetest.h"
#include "scenemouse.h"

#include <gtest/gtest.h>

class ShapesTest : public PageSceneTest
{
protected:
    void setUpPage() override
    {
        page->widthMM = 200;
        page->heightMM = 200;
        page->setPageDPI(25.4, 25.4); // one millimetre is one printer dot ...
        page->setPageScale(1.0);      // ... and one scene pixel
    }

    // Minimum sizes under a handle drag: the right-edge handle of a selected 100 x 60 mm item
    // dragged far past the left edge. One row per minimum switch; gives the resulting width in
    // mm (one mm is one scene pixel here).
    struct MinimumRow {
        bool mmEnabled;
        double mm;
        bool dotsEnabled;
        double dots;
        double width;
    };
    static const MinimumRow *minimumRows(int *count)
    {
        static const MinimumRow rows[] = {
            {false, 1, false, 1, 1}, // the one-pixel floor of every handle drag
            {true, 5, false, 1, 5},
            {false, 1, true, 8, 8}, // 8 dots at 25.4 dpi are 8 mm
            {true, 5, true, 8, 8},
        };
        *count = int(sizeof(rows) / sizeof(rows[0]));
        return rows;
    }
    double widthAfterDragPastLeftEdge(DSContentRectGraphicsItem *item, const MinimumRow &row)
    {
        item->setItemPosMM(QPointF(20, 20));
        item->setItemSizeMM(QSizeF(100, 60));
        item->itemMinimumSizeMMEnabled = row.mmEnabled;
        item->itemMinimumSizeMM = QSizeF(row.mm, row.mm);
        item->itemMinimumSizeDotsEnabled = row.dotsEnabled;
        item->itemMinimumSizeDots = QSizeF(row.dots, row.dots);
        finish(item);
        item->setSelected(true);
        SceneMouse mouse(&scene);
        const QPointF at = handleCentre(item, ControllerItemRight);
        mouse.drag(at, at - QPointF(300, 0));
        return item->itemSizeMM.width();
    }
};

#endif
