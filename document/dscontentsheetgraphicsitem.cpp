#include "document/dscontentsheetgraphicsitem.h"

#include "document/dscaps.h"
#include "document/dscontentcontrollerboxgraphicsitem.h"
#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dsgeometryutils.h"
#include "document/dssheetgridutils.h"
#include "document/dszeroedimageutils.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <charconv>

namespace {

constexpr int kMaxLinesEachWay = DSCaps::kMaxGridLines;
// Glyph kinds of the rules' move handle: vertical and horizontal double arrows.
constexpr int kHorizontalRuleHandleKind = 7;
constexpr int kVerticalRuleHandleKind = 6;
// A row or column is raised to its minimum only when it falls short by more than this (mm):
// heights read back from line positions carry rounding noise, and a row that already fits must
// not be laid out again on every pass.
constexpr double kSizeTolerance = 1e-9;

QList<double> raisedTo(const QList<double> &sizes, const QList<double> &minima, bool *raised)
{
    QList<double> result = sizes;
    *raised = false;
    for (int i = 0; i < result.size() && i < minima.size(); ++i) {
        if (result.at(i) < minima.at(i) - kSizeTolerance) {
            result[i] = minima.at(i);
            *raised = true;
        }
    }
    return result;
}

} // namespace

DSContentSheetGraphicsItem::DSContentSheetGraphicsItem(QGraphicsItem *parent) : DSContentBoxGraphicsItem(nullptr)
{
    itemType = ItemTypeSheet;
    setParentItem(parent);
}

DSContentSheetGraphicsItem::~DSContentSheetGraphicsItem() = default;

QString DSContentSheetGraphicsItem::cellKey(int row, int column)
{
    // Sizing and composing a table look up every cell, a table at the grid-line limit has 66,049
    // of them, and formatting through asprintf cost more than the rest of the lookup.
    char text[2 * 11 + 1];
    char *end = std::to_chars(text, text + 11, row).ptr;
    *end++ = ',';
    end = std::to_chars(end, text + sizeof text, column).ptr;
    return QString::fromLatin1(text, int(end - text));
}

DSContentTextInterface DSContentSheetGraphicsItem::defaultCellTextInterface()
{
    DSContentTextInterface part;
    part.fontKind = DSContentTextInterface::FontKindBitmap;
    part.fontOptions.fontSize = 24;
    part.drawOptions.paddingLeft = 4;
    part.drawOptions.paddingTop = 4;
    part.drawOptions.paddingRight = 4;
    part.drawOptions.paddingBottom = 4;
    part.drawOptions.textAlignment = DSContentTextAlignment::HCenter | DSContentTextAlignment::VCenter;
    return part;
}

// ---- Grid lines ------------------------------------------------------------------------------

QList<double> DSContentSheetGraphicsItem::horizontalLines() const
{
    const double t = borderThicknessMM();
    QList<double> lines;
    lines.reserve(horizontalLineItems.size());
    for (const DSContentRectGraphicsItem *item : horizontalLineItems)
        lines.append(item->itemPosMM.y() + t / 2);
    return lines;
}

QList<double> DSContentSheetGraphicsItem::verticalLines() const
{
    const double t = borderThicknessMM();
    QList<double> lines;
    lines.reserve(verticalLineItems.size());
    for (const DSContentRectGraphicsItem *item : verticalLineItems)
        lines.append(item->itemPosMM.x() + t / 2);
    return lines;
}

void DSContentSheetGraphicsItem::removeSurplusLineItems(QList<DSContentRectGraphicsItem *> &items, int count)
{
    while (items.size() > count) {
        DSContentRectGraphicsItem *item = items.takeLast();
        disconnect(item, nullptr, this, nullptr);
        // The item may be the one whose release led here, so it goes through the event loop.
        // Until then it is a hidden top-level item of the scene, which still owns it.
        item->setParentItem(nullptr);
        item->setVisible(false);
        item->deleteLater();
    }
}

void DSContentSheetGraphicsItem::setHorizontalLines(QList<double> lines)
{
    if (lines.size() > kMaxLinesEachWay)
        lines.erase(lines.begin() + kMaxLinesEachWay, lines.end());
    while (horizontalLineItems.size() < lines.size())
        addRow(0);
    removeSurplusLineItems(horizontalLineItems, lines.size());
    const double t = borderThicknessMM();
    for (int i = 0; i < lines.size(); ++i)
        horizontalLineItems.at(i)->setItemPosMM(QPointF(0, lines.at(i) - t / 2));
}

void DSContentSheetGraphicsItem::setVerticalLines(QList<double> lines)
{
    if (lines.size() > kMaxLinesEachWay)
        lines.erase(lines.begin() + kMaxLinesEachWay, lines.end());
    while (verticalLineItems.size() < lines.size())
        addColumn(0);
    removeSurplusLineItems(verticalLineItems, lines.size());
    const double t = borderThicknessMM();
    for (int i = 0; i < lines.size(); ++i)
        verticalLineItems.at(i)->setItemPosMM(QPointF(lines.at(i) - t / 2, 0));
}

DSContentRectGraphicsItem *DSContentSheetGraphicsItem::makeLineItem(bool horizontal, double centre)
{
    const double t = borderThicknessMM();
    const double W = itemSizeMM.width();
    const double H = itemSizeMM.height();
    auto *item = new DSContentRectGraphicsItem(this);
    item->setItemScale(itemScale.x, itemScale.y);
    item->setItemDPI(itemDPI.x, itemDPI.y);
    if (horizontal)
        item->setRectProperties(0, centre - t / 2, W, t, rectColor);
    else
        item->setRectProperties(centre - t / 2, 0, t, H, rectColor);

    item->setItemRotateControllerVisible(false);
    item->setItemResizeControllerVisible(false, false, false, false, false, false, false, false);
    item->setContentResizeControllerVisible(false, false, false, false, false, false, false, false);
    item->setContentMoveControllerVisible(false);
    item->setItemMoveControllerVisible(true);
    item->setControllerKind(ControllerItemMove, horizontal ? kHorizontalRuleHandleKind : kVerticalRuleHandleKind);

    // A horizontal rule keeps x at the left edge of a zero-wide range and its whole bar within
    // the height; a vertical one the other way round.
    if (horizontal) {
        item->itemAlignToParentRangeMM = QRectF(0, 0, 0, H);
        item->itemAlignToParentFlag = AlignRangeHeight | AlignRangeLeft;
    } else {
        item->itemAlignToParentRangeMM = QRectF(0, 0, W, 0);
        item->itemAlignToParentFlag = AlignRangeTop | AlignRangeWidth;
    }
    item->checkItemAlignToParent();

    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setAcceptHoverEvents(false);
    connect(item, &DSContentRectGraphicsItem::itemControllerReleased, this,
            &DSContentSheetGraphicsItem::checkMinimumSizeAndAutoResize);
    return item;
}

void DSContentSheetGraphicsItem::addRow(double y)
{
    if (horizontalLineItems.size() >= kMaxLinesEachWay)
        return;
    horizontalLineItems.append(makeLineItem(true, y));
    updateLineControllerVisibility();
}

void DSContentSheetGraphicsItem::addColumn(double x)
{
    if (verticalLineItems.size() >= kMaxLinesEachWay)
        return;
    verticalLineItems.append(makeLineItem(false, x));
    updateLineControllerVisibility();
}

void DSContentSheetGraphicsItem::sortLines(QList<double> &lines)
{
    DSSheetGridUtils_SortLines(lines);
}

QList<double> DSContentSheetGraphicsItem::rowHeights() const
{
    return DSSheetGridUtils_BandSizes(horizontalLines(), itemSizeMM.height(), borderThicknessMM());
}

QList<double> DSContentSheetGraphicsItem::columnWidths() const
{
    return DSSheetGridUtils_BandSizes(verticalLines(), itemSizeMM.width(), borderThicknessMM());
}

void DSContentSheetGraphicsItem::setRowHeights(QList<double> heights)
{
    if (heights.isEmpty())
        return;
    if (heights.size() > kMaxLinesEachWay + 1)
        heights.erase(heights.begin() + kMaxLinesEachWay + 1, heights.end());
    const double t = borderThicknessMM();
    const double extent = DSSheetGridUtils_ExtentForBandSizes(heights, t);
    // Never past the size cap: at an absurd resolution a cell's text is metres long, and a table
    // grown to it could not be written so that it reads back. Such a table keeps its bands.
    if (!(extent <= DSCaps::kMaxSizeMM))
        return;
    setItemSizeMM(QSizeF(itemSizeMM.width(), extent));
    setHorizontalLines(DSSheetGridUtils_PositionsForBandSizes(heights, t));
    // The sizing pass sets rows and columns in turn and composes once, after both.
    if (!sheetImageHeld)
        updateSheetTextImage();
}

void DSContentSheetGraphicsItem::setColumnWidths(QList<double> widths)
{
    if (widths.isEmpty())
        return;
    if (widths.size() > kMaxLinesEachWay + 1)
        widths.erase(widths.begin() + kMaxLinesEachWay + 1, widths.end());
    const double t = borderThicknessMM();
    const double extent = DSSheetGridUtils_ExtentForBandSizes(widths, t);
    // Never past the size cap: at an absurd resolution a cell's text is metres long, and a table
    // grown to it could not be written so that it reads back. Such a table keeps its bands.
    if (!(extent <= DSCaps::kMaxSizeMM))
        return;
    setItemSizeMM(QSizeF(extent, itemSizeMM.height()));
    setVerticalLines(DSSheetGridUtils_PositionsForBandSizes(widths, t));
    // The sizing pass sets rows and columns in turn and composes once, after both.
    if (!sheetImageHeld)
        updateSheetTextImage();
}

void DSContentSheetGraphicsItem::updateLineControllerVisibility()
{
    const int wanted = isSelected() && lineControllerEnabled ? DSContentControllerBoxGraphicsItem::StateSelected
                                                             : DSContentControllerBoxGraphicsItem::StateHidden;
    const auto apply = [wanted](const QList<DSContentRectGraphicsItem *> &items) {
        for (DSContentRectGraphicsItem *item : items) {
            if (item->controllerBoxState() != wanted)
                item->setControllerBoxState(wanted);
        }
    };
    apply(horizontalLineItems);
    apply(verticalLineItems);
}

// ---- Cells -----------------------------------------------------------------------------------

DSContentTextInterface DSContentSheetGraphicsItem::cellTextInterface(int row, int column) const
{
    const auto it = cells.isEmpty() ? cells.constEnd() : cells.constFind(cellKey(row, column));
    DSContentTextInterface part = it != cells.constEnd() ? it.value() : defaultCellTextInterface();
    part.pVariableInterfaceManager = pVariableInterfaceManager;
    return part;
}

void DSContentSheetGraphicsItem::setCellText(int row, int column, QString text)
{
    DSContentTextInterface part = cellTextInterface(row, column);
    part.text = text;
    cells.insert(cellKey(row, column), part);
    checkMinimumSizeAndAutoResize();
}

void DSContentSheetGraphicsItem::setCurrentCellText(const QString &text)
{
    setCellText(currentRow, currentColumn, text);
}

QPair<int, int> DSContentSheetGraphicsItem::getCellIndexFromPos(const QPointF &pos) const
{
    const auto toMM = [](double px, double scale, double dpi) {
        return scale == 0 || dpi == 0 ? 0.0 : px / scale / dpi * 25.4;
    };
    const double y = toMM(pos.y(), itemScale.y, itemDPI.y);
    const double x = toMM(pos.x(), itemScale.x, itemDPI.x);
    return qMakePair(DSSheetGridUtils_BandIndexAt(horizontalLines(), y),
                     DSSheetGridUtils_BandIndexAt(verticalLines(), x));
}

void DSContentSheetGraphicsItem::selectCell(const QPointF &pos)
{
    const QPair<int, int> cell = getCellIndexFromPos(pos);
    if (cell.first == currentRow && cell.second == currentColumn)
        return;
    const int previousRow = currentRow;
    const int previousColumn = currentColumn;
    currentRow = cell.first;
    currentColumn = cell.second;
    emit currentCellChanged(previousRow, previousColumn, currentRow, currentColumn);
}

void DSContentSheetGraphicsItem::onMouseLeftButtonClicked(const QPointF &pos)
{
    selectCell(pos);
    emit cellClicked(currentRow, currentColumn);
}

void DSContentSheetGraphicsItem::onMouseLeftButtonDoubleClicked(const QPointF &pos)
{
    selectCell(pos);
    emit cellDoubleClicked(currentRow, currentColumn);
}

// ---- Sizing ----------------------------------------------------------------------------------

QSize DSContentSheetGraphicsItem::measureCell(int row, int column)
{
    const DSContentTextInterface part = cellTextInterface(row, column);
    return renderCache.measure(row, column, part, part.translatedText(), part.drawOptions);
}

DSContentSheetCellRenderCache::Rendering DSContentSheetGraphicsItem::fitCell(int row, int column, int w, int h)
{
    const DSContentTextInterface part = cellTextInterface(row, column);
    DSContentTextDrawOptions options = part.drawOptions;
    options.sizeWidth = w;
    options.sizeHeight = h;
    return renderCache.renderFit(row, column, part, part.translatedText(), options);
}

void DSContentSheetGraphicsItem::minimumRowHeightsAndColumnWidths(QList<double> &rowHeights,
                                                                  QList<double> &columnWidths)
{
    rowHeights.clear();
    columnWidths.clear();
    const int rows = horizontalLineItems.size() + 1;
    const int columns = verticalLineItems.size() + 1;
    for (int r = 0; r < rows; ++r)
        rowHeights.append(minimumRowHeight);
    for (int c = 0; c < columns; ++c)
        columnWidths.append(minimumColumnWidth);
    renderCache.prune(rows, columns);

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QSize size = measureCell(r, c);
            const double h = itemDPI.y == 0 ? 0.0 : size.height() / itemDPI.y * 25.4;
            const double w = itemDPI.x == 0 ? 0.0 : size.width() / itemDPI.x * 25.4;
            if (h > rowHeights.at(r))
                rowHeights[r] = h;
            if (w > columnWidths.at(c))
                columnWidths[c] = w;
        }
    }
}

void DSContentSheetGraphicsItem::checkMinimumSizeAndAutoResize()
{
    if (!itemUpdateEnabled)
        return;
    QList<double> minimumHeights;
    QList<double> minimumWidths;
    minimumRowHeightsAndColumnWidths(minimumHeights, minimumWidths);

    bool raised = false;
    sheetImageHeld = true;
    const QList<double> heights = raisedTo(rowHeights(), minimumHeights, &raised);
    if (raised)
        setRowHeights(heights);
    const QList<double> widths = raisedTo(columnWidths(), minimumWidths, &raised);
    if (raised)
        setColumnWidths(widths);
    sheetImageHeld = false;
    updateSheetTextImage();
}

void DSContentSheetGraphicsItem::updateItem()
{
    checkMinimumSizeAndAutoResize();
}

// ---- Drawing ---------------------------------------------------------------------------------

QVector<DSContentSheetGraphicsItem::CellBox> DSContentSheetGraphicsItem::cellBoxes()
{
    const double t = borderThicknessMM();
    const QList<double> hLines = horizontalLines();
    const QList<double> vLines = verticalLines();
    const QList<double> tops = DSSheetGridUtils_BandStarts(hLines, t);
    const QList<double> lefts = DSSheetGridUtils_BandStarts(vLines, t);
    const QList<double> heights = DSSheetGridUtils_BandSizes(hLines, itemSizeMM.height(), t);
    const QList<double> widths = DSSheetGridUtils_BandSizes(vLines, itemSizeMM.width(), t);
    renderCache.prune(heights.size(), widths.size());

    QVector<CellBox> boxes;
    boxes.reserve(heights.size() * widths.size());
    for (int r = 0; r < heights.size(); ++r) {
        const int y = DSCaps::mmToDots(tops.at(r), itemDPI.y);
        const int h = DSCaps::mmToDots(heights.at(r), itemDPI.y);
        for (int c = 0; c < widths.size(); ++c) {
            boxes.append(
                {r, c, DSCaps::mmToDots(lefts.at(c), itemDPI.x), y, DSCaps::mmToDots(widths.at(c), itemDPI.x), h});
        }
    }
    return boxes;
}

DSContentSheetGraphicsItem::ComposedCell
DSContentSheetGraphicsItem::composedCellOf(const CellBox &box, const Rendering &text, bool withBackgrounds) const
{
    ComposedCell cell;
    cell.pos = QPoint(box.x, box.y);
    // A text larger than its cell is cut at the cell's bounds: drawn whole, a cell of a large
    // font would cover the whole table, and every cell would draw over every other.
    cell.size = text.isNull() ? QSize(0, 0) : text.size.boundedTo(QSize(std::max(box.w, 0), std::max(box.h, 0)));
    cell.renderingId = text.id;
    cell.background = withBackgrounds && !cellBackgroundColors.isEmpty()
                          ? cellBackgroundColors.value(cellKey(box.row, box.column), QColor(Qt::transparent))
                          : QColor(Qt::transparent);
    return cell;
}

bool DSContentSheetGraphicsItem::drawCell(QImage *image, QPainter *painter, const ComposedCell &cell,
                                          const Rendering &text, bool withBackgrounds)
{
    if (text.isNull())
        return true;
    // Most cells have neither a background nor grey levels: their ink is written straight into
    // the dots, and the painter is begun only for a cell that needs it.
    const auto begun = [image, painter] {
        if (painter->isActive() || painter->begin(image))
            return true;
        qDebug() << "DSContentSheetGraphicsItem.drawCell painter begin failed";
        return false;
    };
    // A transparent background drawn over anything changes nothing. fillRect with a solid brush
    // is what drawRect without a pen draws, on a faster path.
    if (withBackgrounds && cell.background.alpha() != 0) {
        if (!begun())
            return false;
        painter->fillRect(QRect(cell.pos, cell.size), QBrush(cell.background, Qt::SolidPattern));
    }
    // A rendering without ink is transparent throughout: drawing it over anything changes nothing.
    if (!text.drawsAnything() || cell.size.isEmpty() || text.drawInk(image, cell.pos, cell.size))
        return true;
    if (!begun())
        return false;
    painter->drawImage(cell.pos, text.toImage(), QRect(QPoint(0, 0), cell.size));
    return true;
}

bool DSContentSheetGraphicsItem::textLayerSizeOk(int W, int H)
{
    // The texts of a table are held as one image of the whole table, four bytes a dot: a table
    // whose columns grew to texts of hundreds of dots each would take gigabytes. Past the area
    // one text may have its texts are shown and printed empty, as such a text is.
    return DSCaps::imageSizeOk(W, H) && DSCaps::textImageAreaOk(W, H);
}

QImage DSContentSheetGraphicsItem::composeCells(int W, int H, bool withBackgrounds, QVector<ComposedCell> *composed)
{
    QImage image = DSZeroedImageUtils_TransparentImage(W, H);
    if (image.isNull())
        return image;
    QPainter painter;
    // One cell at a time: a large table never holds all its renderings at once.
    const QVector<CellBox> boxes = cellBoxes();
    for (const CellBox &box : boxes) {
        const Rendering text = fitCell(box.row, box.column, box.w, box.h);
        const ComposedCell cell = composedCellOf(box, text, withBackgrounds);
        if (!drawCell(&image, &painter, cell, text, withBackgrounds))
            break;
        if (composed)
            composed->append(cell);
    }
    if (painter.isActive())
        painter.end();
    return image;
}

QImage DSContentSheetGraphicsItem::getSheetTextImage(bool drawBackgrounds)
{
    // mmToDots works in 64 bits and caps each side, so no size can ask for a giant image.
    const int W = DSCaps::mmToDots(itemSizeMM.width(), itemDPI.x);
    const int H = DSCaps::mmToDots(itemSizeMM.height(), itemDPI.y);
    if (!textLayerSizeOk(W, H))
        return QImage();
    return composeCells(W, H, drawBackgrounds, nullptr);
}

void DSContentSheetGraphicsItem::updateSheetTextImage()
{
    const int W = DSCaps::mmToDots(itemSizeMM.width(), itemDPI.x);
    const int H = DSCaps::mmToDots(itemSizeMM.height(), itemDPI.y);
    if (!textLayerSizeOk(W, H)) {
        sheetTextImage = QImage();
        composedCells.clear();
        composedKey = 0;
        update();
        return;
    }
    const bool composed =
        !sheetTextImage.isNull() && sheetTextImage.cacheKey() == composedKey && sheetTextImage.size() == QSize(W, H);
    // Typing into one cell changes one rendering: the image there is redrawn in place instead of
    // composing every cell again.
    if (!composed || !redrawChangedCells()) {
        QVector<ComposedCell> cells;
        sheetTextImage = composeCells(W, H, true, &cells);
        composedCells = cells;
    }
    composedKey = sheetTextImage.cacheKey();
    update();
}

bool DSContentSheetGraphicsItem::redrawChangedCells()
{
    // Beyond a few cells a full composition costs no more, and holding the changed renderings
    // until they are drawn would cost memory.
    constexpr int kMaxChangedCells = 16;
    const QVector<CellBox> boxes = cellBoxes();
    if (boxes.size() != composedCells.size())
        return false;
    struct Change {
        int index;
        ComposedCell cell;
        Rendering text;
    };
    QVector<Change> changes;
    for (int i = 0; i < boxes.size(); ++i) {
        const CellBox &box = boxes.at(i);
        const ComposedCell &old = composedCells.at(i);
        if (old.pos != QPoint(box.x, box.y))
            return false;
        const Rendering text = fitCell(box.row, box.column, box.w, box.h);
        const ComposedCell cell = composedCellOf(box, text, true);
        if (cell.renderingId == old.renderingId && cell.size == old.size && cell.background == old.background)
            continue;
        if (changes.size() == kMaxChangedCells)
            return false;
        changes.append({i, cell, text});
    }
    // Only where no other cell reaches is the result that of a full composition: a text larger
    // than its box overlaps its neighbours, and then the order of drawing counts.
    for (const Change &change : qAsConst(changes)) {
        const QRect area = change.cell.rect().united(composedCells.at(change.index).rect());
        for (int j = 0; j < composedCells.size(); ++j) {
            if (j == change.index)
                continue;
            if (area.intersects(composedCells.at(j).rect()))
                return false;
            for (const Change &other : qAsConst(changes)) {
                if (other.index == j && area.intersects(other.cell.rect()))
                    return false;
            }
        }
    }
    if (changes.isEmpty())
        return true;
    QPainter painter;
    if (!painter.begin(&sheetTextImage))
        return false;
    bool drawn = true;
    for (const Change &change : qAsConst(changes)) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(composedCells.at(change.index).rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawn = drawn && drawCell(&sheetTextImage, &painter, change.cell, change.text, true);
        composedCells[change.index] = change.cell;
    }
    painter.end();
    return drawn;
}

QImage DSContentSheetGraphicsItem::cellImage(int row, int column)
{
    const double t = borderThicknessMM();
    const QList<double> heights = DSSheetGridUtils_BandSizes(horizontalLines(), itemSizeMM.height(), t);
    const QList<double> widths = DSSheetGridUtils_BandSizes(verticalLines(), itemSizeMM.width(), t);
    if (row < 0 || column < 0 || row >= heights.size() || column >= widths.size())
        return QImage();
    return fitCell(row, column, DSCaps::mmToDots(widths.at(column), itemDPI.x),
                   DSCaps::mmToDots(heights.at(row), itemDPI.y))
        .toImage();
}

QImage DSContentSheetGraphicsItem::itemToImage()
{
    const int W = DSCaps::mmToDots(itemSizeMM.width(), itemDPI.x);
    const int H = DSCaps::mmToDots(itemSizeMM.height(), itemDPI.y);
    if (!DSCaps::imageSizeOk(W, H))
        return QImage();
    QImage image = DSZeroedImageUtils_TransparentImage(W, H);
    if (image.isNull())
        return image;
    QPainter painter;
    if (!painter.begin(&image)) {
        qDebug() << "DSContentSheetGraphicsItem.toImage painter begin failed";
        return image;
    }
    const int T = DSCaps::mmToDots(borderThicknessMM(), itemDPI.x);
    // Bands of a solid brush without a pen; fillRect draws them so on its fast path.
    const QBrush brush(rectColor, Qt::SolidPattern);
    if (T > 0) {
        painter.fillRect(QRect(0, 0, W, T), brush);
        painter.fillRect(QRect(0, H - T, W, T), brush);
        // With a border of half the height or more the top and bottom bands cover everything.
        if (H - 2 * T > 0) {
            painter.fillRect(QRect(0, T, T, H - 2 * T), brush);
            painter.fillRect(QRect(W - T, T, T, H - 2 * T), brush);
        }
        for (const DSContentRectGraphicsItem *line : qAsConst(horizontalLineItems))
            painter.fillRect(QRect(0, DSCaps::mmToDots(line->itemPosMM.y(), line->itemDPI.y), W, T), brush);
        for (const DSContentRectGraphicsItem *line : qAsConst(verticalLineItems))
            painter.fillRect(QRect(DSCaps::mmToDots(line->itemPosMM.x(), line->itemDPI.x), 0, T, H), brush);
    }
    const QImage texts = getSheetTextImage(false);
    if (!texts.isNull())
        painter.drawImage(0, 0, texts);
    painter.end();
    return image;
}

void DSContentSheetGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    DSContentBoxGraphicsItem::paint(painter, option, widget);
    if (sheetTextImage.isNull())
        return;
    const QRect target(0, 0, DSGeometryUtils_TruncToInt(itemSizePixel.width()),
                       DSGeometryUtils_TruncToInt(itemSizePixel.height()));
    painter->drawImage(target, sheetTextImage, sheetTextImage.rect());
}

// ---- Notifications ---------------------------------------------------------------------------

void DSContentSheetGraphicsItem::onItemSizeMMChanged()
{
    DSContentBoxGraphicsItem::onItemSizeMMChanged();
    const double t = borderThicknessMM();
    const double W = itemSizeMM.width();
    const double H = itemSizeMM.height();
    const auto fit = [](DSContentRectGraphicsItem *line, const QSizeF &size, const QRectF &range) {
        line->setItemSizeMM(size);
        if (line->itemAlignToParentRangeMM != range) {
            line->itemAlignToParentRangeMM = range;
            line->checkItemAlignToParent();
        }
    };
    for (DSContentRectGraphicsItem *line : qAsConst(horizontalLineItems))
        fit(line, QSizeF(W, t), QRectF(0, 0, 0, H));
    for (DSContentRectGraphicsItem *line : qAsConst(verticalLineItems))
        fit(line, QSizeF(t, H), QRectF(0, 0, W, 0));
}

void DSContentSheetGraphicsItem::onItemDPIChanged()
{
    DSContentBoxGraphicsItem::onItemDPIChanged();
    // The page places only its own children anew; the rules are placed here.
    for (DSContentRectGraphicsItem *line : qAsConst(horizontalLineItems)) {
        line->setItemDPI(itemDPI.x, itemDPI.y);
        line->setItemPosPixelUseMM();
    }
    for (DSContentRectGraphicsItem *line : qAsConst(verticalLineItems)) {
        line->setItemDPI(itemDPI.x, itemDPI.y);
        line->setItemPosPixelUseMM();
    }
}

void DSContentSheetGraphicsItem::onItemScaleChanged()
{
    DSContentBoxGraphicsItem::onItemScaleChanged();
    for (DSContentRectGraphicsItem *line : qAsConst(horizontalLineItems)) {
        line->setItemScale(itemScale.x, itemScale.y);
        line->setItemPosPixelUseMM();
    }
    for (DSContentRectGraphicsItem *line : qAsConst(verticalLineItems)) {
        line->setItemScale(itemScale.x, itemScale.y);
        line->setItemPosPixelUseMM();
    }
}

void DSContentSheetGraphicsItem::onItemSelectChanged()
{
    DSContentBoxGraphicsItem::onItemSelectChanged();
    updateLineControllerVisibility();
    if (currentRow == -1 && currentColumn == -1)
        return;
    const int previousRow = currentRow;
    const int previousColumn = currentColumn;
    currentRow = -1;
    currentColumn = -1;
    emit currentCellChanged(previousRow, previousColumn, -1, -1);
}

void DSContentSheetGraphicsItem::onNewItemGeometryByItemController(QPointF pos, QSizeF size,
                                                                   DSContentControllerPointID id)
{
    const double oldW = itemSizeMM.width();
    const double oldH = itemSizeMM.height();
    QList<double> hLines = horizontalLines();
    QList<double> vLines = verticalLines();
    DSContentBoxGraphicsItem::onNewItemGeometryByItemController(pos, size, id);
    const double newW = itemSizeMM.width();
    const double newH = itemSizeMM.height();
    if (oldW != 0 && newW != 0 && oldW != newW) {
        for (double &x : vLines)
            x = x / oldW * newW;
    }
    if (oldH != 0 && newH != 0 && oldH != newH) {
        for (double &y : hLines)
            y = y / oldH * newH;
    }
    setHorizontalLines(hLines);
    setVerticalLines(vLines);
    checkMinimumSizeAndAutoResize();
}
