// Label file block of the table item: its grid lines and every cell of the grid.

#include "document/dspagegraphicsitemutils_xmlblocks.h"

#include "document/dscaps.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/nzlogtimeutils.h"

namespace {

using namespace DSCaps;

// Stores a table as two lists of grid line positions followed by one record for each cell, and
// rebuilds it in the same order. The order matters on reading: the line counts fix how many rows
// and columns exist, and cells are accepted or skipped by those counts. Cells share their font and
// draw option records with the text items, in the shorter form without underline, strike and wrap
// settings. Once lines and cells are in place, the reader switches the item's updates on if they
// were off.
void writeLines(DSPageGraphicsItemUtils_XmlWriter &out, const char *listName, const char *lineName, const char *key,
                const QList<double> &lines)
{
    out.startElement(QLatin1String(listName));
    for (double v : lines) {
        out.startElement(QLatin1String(lineName));
        out.realValue(QLatin1String(key), v);
        out.endElement();
    }
    out.endElement();
}

// Every child element counts as a line, whatever its name; a table has at most kMaxGridLines
// each way, so reading stops there.
QList<double> readLines(const DSPageGraphicsItemUtils_ElementKeys &e, const char *listName, const char *key)
{
    QList<double> lines;
    const DSPageGraphicsItemUtils_XmlElement list = e.element(QLatin1String(listName));
    // The limit is tested before a line is read, so surplus lines are never parsed. Positions keep
    // the order of the file; a line without its key counts as 0.0.
    for (DSPageGraphicsItemUtils_XmlElement line = list.firstChildElement();
         !line.isNull() && lines.size() < kMaxGridLines; line = line.nextSiblingElement())
        lines.append(DSPageGraphicsItemUtils_GetElementReal(DSPageGraphicsItemUtils_ElementKeys(line),
                                                            QLatin1String(key), 0.0, kMinPosMM, kMaxPosMM));
    return lines;
}

// Only the cells of the grid read above are kept: the table never shows or saves another, and a
// file can list a million of them.
void readCells(const DSPageGraphicsItemUtils_ElementKeys &e, DSContentSheetGraphicsItem *table)
{
    // Lines divide the table, so there is one more row than horizontal lines: 2 lines give rows 0
    // to 2. The counts come from the table itself, so both line setters must have run before this.
    const int rows = table->horizontalLines().size() + 1;
    const int columns = table->verticalLines().size() + 1;
    const DSPageGraphicsItemUtils_XmlElement list = e.element(QStringLiteral("cells"));
    for (auto element = list.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        const DSPageGraphicsItemUtils_ElementKeys cell(element);
        // A missing index reads as 0, so a cell with neither row nor column belongs to the top
        // left corner.
        const int row = DSPageGraphicsItemUtils_GetElementInt(cell, QStringLiteral("row"), 0);
        const int column = DSPageGraphicsItemUtils_GetElementInt(cell, QStringLiteral("column"), 0);
        // Tested before the text and options are read, so a cell outside the grid costs only its
        // two indexes.
        if (row < 0 || row >= rows || column < 0 || column >= columns)
            continue;
        DSContentTextInterface part;
        part.fontKind = DSContentTextInterface::FontKindBitmap;
        part.pVariableInterfaceManager = nullptr;
        part.text = DSPageGraphicsItemUtils_GetElementValue(cell, QStringLiteral("text"), QString());
        part.fontOptions = DSPageGraphicsItemUtils_ReadFontOptions(cell);
        // Alignment falls back on 17 here, where text items use 0. The false matches the writer's:
        // the underline, deleteline and wrap fields are not looked for and keep the values of a
        // new DSContentTextDrawOptions.
        part.drawOptions = DSPageGraphicsItemUtils_ReadDrawOptions(cell, 17, false);
        table->cells.insert(DSContentSheetGraphicsItem::cellKey(row, column), part);
    }
}

} // namespace

void DSPageGraphicsItemUtils_WriteTableBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                             const DSContentSheetGraphicsItem *table)
{
    const QList<double> horizontal = table->horizontalLines();
    const QList<double> vertical = table->verticalLines();
    writeLines(out, "horizontalLines", "horizontalLine", "yPos", horizontal);
    writeLines(out, "verticalLines", "verticalLine", "xPos", vertical);
    out.startElement(QLatin1String("cells"));
    // Both loops run up to and including the line count, to cover the last row and column. With 2
    // horizontal lines and 1 vertical line that is 3 by 2, so 6 cells; a table without lines still
    // has one.
    for (int row = 0; row <= horizontal.size(); ++row) {
        for (int column = 0; column <= vertical.size(); ++column) {
            const DSContentTextInterface part = table->cellTextInterface(row, column);
            out.startElement(QLatin1String("cell"));
            out.intValue(QLatin1String("row"), row);
            out.intValue(QLatin1String("column"), column);
            out.value(QLatin1String("text"), part.text);
            DSPageGraphicsItemUtils_WriteTextOptions(out, part.fontOptions, part.drawOptions, false);
            out.endElement();
        }
    }
    out.endElement();
}

void DSPageGraphicsItemUtils_ReadTableBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                            DSContentSheetGraphicsItem *table, NZLogTimeUtils &log)
{
    // className() comes through the object's metaObject(), so the log labels begin with the item's
    // actual class. Each label is built once because the begin and end calls must name the same
    // entry.
    const QString prefix = QString::asprintf("%s.DSContentSheetGraphicsItem.", table->metaObject()->className());
    const QString horizontal = prefix + QStringLiteral("horizontalLines");
    const QString vertical = prefix + QStringLiteral("verticalLines");
    const QString cells = prefix + QStringLiteral("cells");

    log.addBeginTime(horizontal);
    table->setHorizontalLines(readLines(e, "horizontalLines", "yPos"));
    log.addEndTime(horizontal);

    log.addBeginTime(vertical);
    table->setVerticalLines(readLines(e, "verticalLines", "xPos"));
    log.addEndTime(vertical);

    log.addBeginTime(cells);
    // Has to come after both line setters: with the old line counts, cells of the new grid could
    // be skipped or cells outside it kept.
    readCells(e, table);
    log.addEndTime(cells);

    // Updates are enabled only now, so a table loaded with them off is renewed once, with its
    // lines and cells complete, and not from a half-read state.
    if (!table->itemUpdateEnabled) {
        table->itemUpdateEnabled = true;
        table->updateItem();
    }
}
