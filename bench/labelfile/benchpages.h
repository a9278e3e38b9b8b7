#ifndef BENCHPAGES_H
#define BENCHPAGES_H

#include "document/dspagegraphicsitem.h"

#include <QString>

#include <memory>

// 100 x 150 mm at 203 dpi with EPL variables, 200 content items of the kinds taken in turn, and
// a table of 30 rows by 10 columns with a text in every cell.
std::unique_ptr<DSPageGraphicsItem> BenchPages_Make200ItemPage();
// The same page size with one 2000 x 1500 pixel picture and nothing else.
std::unique_ptr<DSPageGraphicsItem> BenchPages_MakePicturePage();
// The text of a label file of `count` content items of the ten kinds taken in turn (rectangle,
// line, box, picture, four texts, barcode, QR code), or of rectangles only. Made by repeating the
// item elements of a saved ten-item page, so that a large file costs no large page to write.
QString BenchPages_MixedLabelFileText(int count);
QString BenchPages_RectangleLabelFileText(int count);
// A label file of `count` items of one kind: the kind's number in the turn above (0 rectangle to
// 9 QR code), and its name.
QString BenchPages_KindLabelFileText(int kind, int count);
const char *BenchPages_KindName(int kind);
// A label file of `count` Code 128 barcodes that all differ: the text of each is its number in ten
// digits ("0000000042"), every item 5 x 3 mm at the same place on a 48 x 30 mm page at 203 dpi.
QString BenchPages_DifferentBarcodesLabelFileText(int count);
// A label file of one table of `rows` rows by 10 columns, a short text in every cell.
QString BenchPages_TableLabelFileText(int rows);
// A label file of one table at the grid-line limit (256 lines each way, 1 mm apart): the lines
// alone, or with every cell holding a short text.
QString BenchPages_GridLimitTableLabelFileText(bool textInEveryCell);
// The same table with `cellText` in every cell ("%1" there becomes a digit) at `fontSize` dots.
QString BenchPages_GridLimitTableCellsLabelFileText(const QString &cellText, int fontSize);
// A small table whose file lists `count` cells below its grid.
QString BenchPages_CellsOutsideGridLabelFileText(int count);
// A label file with `count` EPL variables and no item.
QString BenchPages_VariablesLabelFileText(int count);
// A label file of `count` rectangles that give only their kind (every other value its default).
QString BenchPages_MinimalRectanglesLabelFileText(int count);

#endif
