#ifndef TABLEFIXTURE_H
#define TABLEFIXTURE_H

// A 203 dpi page in a scene, zoomed so that one millimetre is ten scene pixels, and tables made
// on it in the order every creator keeps: page as parent, zoom and resolution, geometry, grid
// lines, cells and the page's variables, then the update switch and updateItem().

#include "document/dscontentcontrollerboxgraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "pagescenetest.h"
#include "scenemouse.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

namespace TableFixture {

// Dots of a length in mm at 203 dpi, typed from the units rule trunc(mm / 25.4 * dpi + 0.5).
constexpr double kDpi = 203;
constexpr double kPixelsPerMM = 10;

} // namespace TableFixture

class TableTest : public PageSceneTest
{
protected:
    void setUpPage() override
    {
        page->widthMM = 200;
        page->heightMM = 200;
        page->setPageDPI(TableFixture::kDpi, TableFixture::kDpi);
        // pageScale is scene pixels per printer dot.
        page->setPageScale(TableFixture::kPixelsPerMM * 25.4 / TableFixture::kDpi);
        page->variableInterfaceManager.variableInterfaceType = 1;
    }

    void TearDown() override
    {
        // Surplus grid lines go through the event loop; let them go before the scene does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PageSceneTest::TearDown();
    }

    // A table at (x, y) mm of the given size and grid, finished unless `finish` is false.
    DSContentSheetGraphicsItem *makeTable(double x, double y, double w, double h, const QList<double> &rows = {},
                                          const QList<double> &columns = {}, bool finish = true)
    {
        auto *table = new DSContentSheetGraphicsItem(page);
        table->setItemScale(page->pageScale, page->pageScale);
        table->setItemDPI(page->widthDPI, page->heightDPI);
        table->setRectProperties(x, y, w, h, QColor(Qt::black));
        table->setHorizontalLines(rows);
        table->setVerticalLines(columns);
        table->pVariableInterfaceManager = &page->variableInterfaceManager;
        if (finish) {
            table->itemUpdateEnabled = true;
            table->updateItem();
        }
        return table;
    }

    // Scene position of a point given in mm of the table (unrotated tables only).
    static QPointF scenePointMM(const DSContentSheetGraphicsItem *table, double xMM, double yMM)
    {
        return table->mapToScene(QPointF(xMM, yMM) * TableFixture::kPixelsPerMM);
    }

    static bool lineHandleShown(const DSContentRectGraphicsItem *line)
    {
        return line->controllerBox && line->controllerBox->isVisible()
               && line->controllerPoints[ControllerItemMove]->isVisible()
               && line->controllerBox->state == DSContentControllerBoxGraphicsItem::StateSelected;
    }
};

#endif
