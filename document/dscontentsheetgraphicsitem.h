#ifndef DSCONTENTSHEETGRAPHICSITEM_H
#define DSCONTENTSHEETGRAPHICSITEM_H

#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentsheetcellrendercache.h"
#include "document/dscontenttextinterface.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// A table: a box whose inside is divided by horizontal and vertical grid lines into cells, each
// with its own text part. The grid lines are child rectangle items that the user drags by their
// move handle while the table is selected. Rows and columns grow by themselves so that every
// cell text fits; the cell texts are rendered at printer resolution into one image that the
// screen shows over the frame, and the print image is frame, rules and texts.
//
// Rows and columns are counted in the sorted order of the line positions (row 0 is always the
// top band), whatever the order of the line items. A table holds at most 256 grid lines each
// way; further lines are not made.
//
// The table's own text part shows nothing: only its link to the page's variable manager is
// used, and every cell is translated through it.
//
// Creation follows the page's order: zoom and resolution, geometry, grid lines, cells and the
// page's variable manager, then itemUpdateEnabled = true and updateItem(), which sizes the grid
// to its texts and renders them once.
class DSContentSheetGraphicsItem : public DSContentBoxGraphicsItem, public DSContentTextInterface
{
    Q_OBJECT

public:
    explicit DSContentSheetGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentSheetGraphicsItem() override;

    QList<DSContentRectGraphicsItem *> horizontalLineItems; // children, in creation order
    QList<DSContentRectGraphicsItem *> verticalLineItems;
    double minimumRowHeight = 1.0;   // mm, lower bound of every row
    double minimumColumnWidth = 1.0; // mm, lower bound of every column
    bool lineControllerEnabled = true;
    // Stored cell texts under the key "row,column" (see cellKey). A cell without an entry has the
    // default cell text part. Writers other than setCellText call checkMinimumSizeAndAutoResize.
    QMap<QString, DSContentTextInterface> cells;
    QMap<QString, QColor> cellBackgroundColors; // fill behind a cell's text on screen only
    QImage sheetTextImage;                      // all cell texts at printer resolution, as the screen shows them
    int currentRow = -1;                        // -1: no current cell
    int currentColumn = -1;

    // "row,column", the key of a cell in cells and cellBackgroundColors.
    static QString cellKey(int row, int column);
    // The text part of a cell without an entry: bitmap fonts of 24 dots, paddings of 4 dots,
    // centred both ways, empty text.
    static DSContentTextInterface defaultCellTextInterface();

    // ---- Grid lines (positions are line centres in mm, table coordinates) ----

    // In the order of the line items, not sorted.
    QList<double> horizontalLines() const;
    QList<double> verticalLines() const;
    // Makes as many line items as values (up to 256; surplus items are detached and deleted
    // through the event loop) and places item i at value i. No sorting and no resizing.
    void setHorizontalLines(QList<double> lines);
    void setVerticalLines(QList<double> lines);
    // One more grid line centred at y (or x); nothing when the table already has 256.
    void addRow(double y);
    void addColumn(double x);
    // Ascending by exchanging neighbours; equal values keep their order.
    static void sortLines(QList<double> &lines);

    // Interior sizes (mm) of the rows top to bottom and of the columns left to right.
    QList<double> rowHeights() const;
    QList<double> columnWidths() const;
    // Gives the rows exactly these heights: the table height and the horizontal lines follow
    // (one height removes every line), then the text image is rendered. An empty list does
    // nothing; at most 257 heights are taken. Likewise for the columns.
    void setRowHeights(QList<double> heights);
    void setColumnWidths(QList<double> widths);

    // Shows the grid lines' move handles while the table is selected and lineControllerEnabled.
    void updateLineControllerVisibility();

    // ---- Cells ----

    // The cell's stored text part, or the default one, linked to the table's variable manager.
    DSContentTextInterface cellTextInterface(int row, int column) const;
    // Stores the text for the cell (any indices; cells outside the grid are kept, never drawn),
    // then checkMinimumSizeAndAutoResize().
    void setCellText(int row, int column, QString text);
    // (row, column) of a point in item pixel coordinates; the frame is not tested, so a point
    // before the first line (or outside the item) is in row or column 0.
    QPair<int, int> getCellIndexFromPos(const QPointF &pos) const;

    // ---- Sizing and drawing ----

    // Least height (mm) of every row and width of every column: minimumRowHeight and
    // minimumColumnWidth, raised to the largest rendered cell text of the row or column.
    void minimumRowHeightsAndColumnWidths(QList<double> &rowHeights, QList<double> &columnWidths);
    // All cell texts, each rendered into its interior, on a transparent table-sized image
    // (QImage::Format_ARGB32_Premultiplied); cell backgrounds drawn when asked. Null for a zero
    // size or resolution.
    QImage getSheetTextImage(bool drawBackgrounds);
    // sheetTextImage = getSheetTextImage(true), then a repaint.
    void updateSheetTextImage();
    // One cell's text rendered into its interior; null for a cell outside the grid.
    QImage cellImage(int row, int column);
    // Frame, grid lines (in the table's colour) and cell texts at printer resolution,
    // QImage::Format_ARGB32_Premultiplied, unrotated.
    QImage itemToImage() override;
    // checkMinimumSizeAndAutoResize().
    void updateItem() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Cell renderings and measurements made through the text back ends so far (reused ones not
    // counted).
    quint64 cellRenderCount() const { return renderCache.renderCount(); }

signals:
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    void currentCellChanged(int previousRow, int previousColumn, int newRow, int newColumn);

public slots:
    // setCellText on the current cell.
    void setCurrentCellText(const QString &text);
    // Grows every row and column smaller than its texts need, then renders the text image.
    // Nothing while itemUpdateEnabled is off. Rows and columns never shrink here.
    void checkMinimumSizeAndAutoResize();

protected:
    void onMouseLeftButtonClicked(const QPointF &pos) override;
    void onMouseLeftButtonDoubleClicked(const QPointF &pos) override;
    void onItemSizeMMChanged() override;
    void onItemDPIChanged() override;
    void onItemScaleChanged() override;
    void onItemSelectChanged() override;
    // The grid stretches with the table, then rows and columns grow back to their texts.
    void onNewItemGeometryByItemController(QPointF pos, QSizeF size, DSContentControllerPointID id) override;

private:
    // The interior of a cell in printer dots.
    struct CellBox {
        int row;
        int column;
        int x;
        int y;
        int w;
        int h;
    };
    using Rendering = DSContentSheetCellRenderCache::Rendering;
    // What was drawn for a cell in sheetTextImage.
    struct ComposedCell {
        QPoint pos;
        QSize size; // of the rendering as drawn, cut at the cell's box; 0 x 0 for a null one
        quint64 renderingId = 0;
        QColor background;
        QRect rect() const { return QRect(pos, size); }
    };

    DSContentRectGraphicsItem *makeLineItem(bool horizontal, double centre);
    void removeSurplusLineItems(QList<DSContentRectGraphicsItem *> &items, int count);
    void selectCell(const QPointF &pos);
    // The size of the cell text of (row, column) rendered with its own options, or the text
    // rendered into a w x h dot box.
    QSize measureCell(int row, int column);
    Rendering fitCell(int row, int column, int w, int h);
    // Every cell's interior, rows top to bottom, and in each row the columns left to right.
    QVector<CellBox> cellBoxes();
    ComposedCell composedCellOf(const CellBox &box, const Rendering &text, bool withBackgrounds) const;
    // Draws a cell's background and text onto `image`, through `painter` (begun on `image` when
    // first needed) where the text is not ink; false when the painter could not begin.
    static bool drawCell(QImage *image, QPainter *painter, const ComposedCell &cell, const Rendering &text,
                         bool withBackgrounds);
    // Whether the texts of a W x H dot table are drawn at all.
    static bool textLayerSizeOk(int W, int H);
    // All cell texts on a transparent W x H image; what was drawn is appended to `composed`.
    QImage composeCells(int W, int H, bool withBackgrounds, QVector<ComposedCell> *composed);
    // Redraws in sheetTextImage the cells whose rendering or background changed since
    // composedCells; false (nothing drawn) when a full composition is needed.
    bool redrawChangedCells();

    DSContentSheetCellRenderCache renderCache;
    // What sheetTextImage was last composed from, so that only what changed is drawn again;
    // composedKey tells whether sheetTextImage still holds that composition.
    QVector<ComposedCell> composedCells;
    qint64 composedKey = 0;
    bool sheetImageHeld = false; // set while the sizing pass changes rows and columns
};

#endif
