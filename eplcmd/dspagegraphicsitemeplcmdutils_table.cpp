/*
 * Writes a table as form text: the outer frame first, then the inner lines as filled rectangles,
 * then a text command for each cell that has room. Cell and line positions are worked out in dots
 * for the unturned table, relative to its corner, and turned about that corner only when a command
 * is written. The edges gathered while the lines are drawn decide where the cells' texts start.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"

#include "document/dscontentsheetgraphicsitem.h"

#include <QColor>
#include <QSize>

#include <algorithm>

namespace {

// The table's frame turned about its corner (X0, Y0) by a quarter turn, or unturned.
QString Frame(int x0, int y0, int width, int height, int thickness, int degrees)
{
    // The smaller coordinates stay in the first corner whichever way the table turns. With the
    // corner at (300, 300), width 200 and height 80, 90 degrees gives (220, 300) to (300, 500) and
    // 270 degrees gives (300, 100) to (380, 300).
    int x1 = x0, y1 = y0, x2 = x0 + width, y2 = y0 + height;
    switch (degrees) {
    case 90:
        x1 = x0 - height;
        x2 = x0;
        y2 = y0 + width;
        break;
    case 180:
        x1 = x0 - width;
        y1 = y0 - height;
        x2 = x0;
        y2 = y0;
        break;
    case 270:
        y1 = y0 - width;
        x2 = x0 + height;
        y2 = y0;
        break;
    default:
        break;
    }
    return QStringLiteral("X%1,%2,%3,%4,%5\r\n").arg(x1).arg(y1).arg(thickness).arg(x2).arg(y2);
}

// Where a cell's text area goes on the label once the table is turned, and its angle.
QPoint CellOrigin(int x0, int y0, int cx, int cy, int degrees)
{
    // Must turn the same way as Frame, or texts would leave their cells. An offset of (30, 10)
    // from (300, 300) lands at (290, 330) for 90 degrees. Only the starting point moves; the
    // caller passes width and height unswapped along with the angle.
    switch (degrees) {
    case 90:
        return QPoint(x0 - cy, y0 + cx);
    case 180:
        return QPoint(x0 - cx, y0 - cy);
    case 270:
        return QPoint(x0 + cy, y0 - cx);
    default:
        return QPoint(x0 + cx, y0 + cy);
    }
}

} // namespace

QString EPLLabel_WriteTable(DSContentSheetGraphicsItem *table, EPLLabel_WriteContext *context)
{
    const double H = table->itemDPI.x, V = table->itemDPI.y;
    const int x0 = EPLLabel_Dots(table->itemPosMM.x(), H);
    const int y0 = EPLLabel_Dots(table->itemPosMM.y(), H);
    const int width = EPLLabel_Dots(table->itemSizeMM.width(), H);
    const int height = EPLLabel_Dots(table->itemSizeMM.height(), H);
    const double t = table->borderThicknessMM();
    const int T = EPLLabel_Dots(t, H);
    const int degrees = EPLLabel_RoundedSignedDegrees(table->rotation());
    const bool black = table->rectColor != QColor(Qt::white);

    QString text = Frame(x0, y0, width, height, T, degrees);

    // The first row starts below the top border, and each inner line adds the row that starts at
    // its lower edge. A line with its top at 98 and a thickness of 4 starts a row at 102. N lines
    // thus give N + 1 rows; the columns work alike.
    QList<int> rowTops{T};
    for (double v : table->horizontalLines()) {
        const int yr = EPLLabel_RoundDots(v - t / 2, V);
        text += EPLLabel_DrawRectWithRotation(0, yr, width, T, black, x0, y0, degrees);
        rowTops.append(yr + T);
    }
    QList<int> columnLefts{T};
    for (double u : table->verticalLines()) {
        const int xr = EPLLabel_RoundDots(u - t / 2, H);
        text += EPLLabel_DrawRectWithRotation(xr, 0, T, height, black, x0, y0, degrees);
        columnLefts.append(xr + T);
    }
    // Cells are looked up by row and column index, so the edges must ascend; the loops above
    // append them in whatever order the table lists its lines.
    std::sort(rowTops.begin(), rowTops.end());
    std::sort(columnLefts.begin(), columnLefts.end());

    const QList<double> rowHeights = table->rowHeights();
    const QList<double> columnWidths = table->columnWidths();
    for (int row = 0; row < rowTops.size(); ++row) {
        for (int column = 0; column < columnLefts.size(); ++column) {
            const DSContentTextInterface cell = table->cellTextInterface(row, column);
            // An index beyond the list counts as size 0 instead of reading out of range.
            const int boxWidth = EPLLabel_Dots(columnWidths.value(column, 0.0), H);
            const int boxHeight = EPLLabel_Dots(rowHeights.value(row, 0.0), V);
            DSContentTextDrawOptions draw = cell.drawOptions;
            draw.sizeWidth = boxWidth;
            draw.sizeHeight = boxHeight;
            // The rendering is at least the cell box; only its size is needed here.
            QSize rendered = cell.getTextSize(cell.translatedText(), cell.fontOptions, draw);
            if (rendered.width() < 1 || rendered.height() < 1)
                rendered = QSize(boxWidth, boxHeight);
            // Padding shrinks the area here and shifts its start below: a rendering 120 dots wide
            // with 5 dots of padding on either side leaves 110, starting 5 dots in.
            const int w = rendered.width() - draw.paddingLeft - draw.paddingRight;
            const int h = rendered.height() - draw.paddingTop - draw.paddingBottom;
            // A text area without room prints nothing; the printer must not get negative sizes.
            if (w < 1 || h < 1)
                continue;
            const QPoint at = CellOrigin(x0, y0, columnLefts.at(column) + draw.paddingLeft,
                                         rowTops.at(row) + draw.paddingTop, degrees);
            text += EPLLabel_DrawTextUseCmdAT(at.x(), at.y(), w, h, degrees, cell.fontOptions, draw,
                                              EPLLabel_DataExpression(*context, cell.text));
        }
    }
    return text;
}
