#ifndef DSPAGEGRAPHICSITEMUTILS_H
#define DSPAGEGRAPHICSITEMUTILS_H

// Page-wide operations on a label: the XML label file, the editing commands of the designer
// (turn, nudge, duplicate, align, lay out, distribute) and the page utilities (images at printer
// resolution, gray flattening, printer text codec, default item names). They keep no state;
// list arguments may hold any graphics item, entries of the wrong kind are skipped.

#include "document/dscontentbasegraphicsitem.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class DSPageGraphicsItem;
class DSPageGraphicsItemUtils_XmlTree;
class QGraphicsItem;

// ---- XML label file ------------------------------------------------------------------------

// The whole document. A page that cannot be written so that it reads back (a property key that
// is no XML name) gives a null string and, when asked, the reason.
QString DSPageGraphicsItemUtils_SavePageItemToXmlString(DSPageGraphicsItem *page, QString *errorMessage = nullptr);
// False when the text is not well-formed, holds a document type declaration, or its root is not
// named as the page's class; the page is then untouched. Missing elements take their defaults.
// The file's items are added after the page's own.
bool DSPageGraphicsItemUtils_LoadPageItemFromXmlString(DSPageGraphicsItem *page, const QString &xml);
// The two halves of the above, for a caller that empties the page only once the file is known
// to load: every check, leaving the page untouched (true: the parsed file is in *tree); then the
// page takes the parsed file, which cannot fail. Taking it uses the tree up: each item's texts
// are released once the item is built. A file past a cap on outside input (items, variables,
// pictures, element names, attributes; see DSCaps) is refused, and sets *reason (when given) to a
// short message naming the limit; other failures leave it as it was.
bool DSPageGraphicsItemUtils_ParsePageItemXmlString(const DSPageGraphicsItem *page, const QString &xml,
                                                    DSPageGraphicsItemUtils_XmlTree *tree, QString *reason = nullptr);
// The same checks on a file, read straight from its bytes; false also when it cannot be read or
// holds no text. A path that names no regular file, or a file past DSCaps::kMaxLabelFileBytes, is
// refused before it is read, with *reason naming the file and the limit.
bool DSPageGraphicsItemUtils_ParsePageItemXmlFile(const DSPageGraphicsItem *page, const QString &filePath,
                                                  DSPageGraphicsItemUtils_XmlTree *tree, QString *reason = nullptr);
void DSPageGraphicsItemUtils_LoadPageItemFromXmlDocument(DSPageGraphicsItem *page,
                                                         DSPageGraphicsItemUtils_XmlTree &tree);
// Writes through a temporary file that replaces the old one only when every byte is written:
// a failed save leaves the previous file as it was. A label that its reader would refuse (see
// DSPageGraphicsItemUtils_CheckPageWithinReadLimits; and a file past DSCaps::kMaxLabelFileBytes)
// or that cannot be written so that it reads back is refused before anything is written:
// *refused (when given) then turns true, while a failure to write leaves it false.
bool DSPageGraphicsItemUtils_SavePageItemToXmlFile(DSPageGraphicsItem *page, const QString &filePath,
                                                   QString *errorMessage = nullptr, bool *refused = nullptr);
// The pixels of the label's pictures as its reader counts them: the page's background and the
// image of every picture item.
qint64 DSPageGraphicsItemUtils_PicturePixels(const DSPageGraphicsItem *page);
// True when a picture of this size may be one of the page's pictures, in place of pictures of
// replacedPixels pixels (0 for a new one): within the caps on one picture and on all pictures of
// a label. Otherwise *errorMessage (when given) names the picture by its size and the limit.
bool DSPageGraphicsItemUtils_CheckPictureFits(const DSPageGraphicsItem *page, const QSize &size, qint64 replacedPixels,
                                              QString *errorMessage = nullptr);
// True when the page's label file would be opened again: its items, variables and counters, and
// pictures within every limit that the reader enforces. Otherwise *errorMessage (when given) is
// the message the reader would give.
bool DSPageGraphicsItemUtils_CheckPageWithinReadLimits(const DSPageGraphicsItem *page, QString *errorMessage = nullptr);
// The file decoded as UTF-8 without its byte-order mark; empty when it cannot be read or is
// refused as above.
QString DSPageGraphicsItemUtils_ReadPageItemXmlFile(const QString &filePath);
// Both halves at once; *reason as above.
bool DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(DSPageGraphicsItem *page, const QString &filePath,
                                                     QString *reason = nullptr);
// Copies source into target through the file text; the target's items are kept.
void DSPageGraphicsItemUtils_LoadPageItemFromPageItem(DSPageGraphicsItem *source, DSPageGraphicsItem *target);

// Gives a page the program's defaults: 48.0 x 30.0 mm at 203 x 203 dpi, zoom 1, the EPL
// variable dialect and the printer settings "PrintSpeed" 4, "PrintDensity" 6, "upsideDown" 0.
// The one place these defaults live: the main window, tests and benchmarks all call it.
void DSPageGraphicsItemUtils_SetDefaultPage(DSPageGraphicsItem *page);

// ---- Editing operations ---------------------------------------------------------------------

enum DistributeFlag {
    DistributeLeft = 0x01,
    DistributeRight = 0x02,
    DistributeHCenter = 0x04,
    DistributeHSpacing = 0x08,
    DistributeTop = 0x10,
    DistributeBottom = 0x20,
    DistributeVCenter = 0x40,
    DistributeVSpacing = 0x80
};

// Axis-aligned bounds of the rectangle (x, y, width, height) turned by angle (radians,
// clockwise on screen) about (x, y).
QRectF DSPageGraphicsItemUtils_CaculateBoundingRectByPosSizeAngle(double x, double y, double width, double height,
                                                                  double angle);
// Union of the rectangular items' turned bounds; (0, 0, 0, 0) for none.
QRectF DSPageGraphicsItemUtils_GetItemsBoundingRect(const QList<QGraphicsItem *> &items);
void DSPageGraphicsItemUtils_MoveItemsInMM(const QList<QGraphicsItem *> &items, double dx, double dy);
void DSPageGraphicsItemUtils_MoveItemsInPrintDot(const QList<QGraphicsItem *> &items, double dx, double dy);
// Snaps to the step's grid and moves one step on: x = step * (round(x / step) + 1).
void DSPageGraphicsItemUtils_MoveItemsXInMMUnit(const QList<QGraphicsItem *> &items, double step);
void DSPageGraphicsItemUtils_MoveItemsYInMMUnit(const QList<QGraphicsItem *> &items, double step);
void DSPageGraphicsItemUtils_ClockwiseRotatePageItem(DSPageGraphicsItem *page);
QList<QGraphicsItem *> DSPageGraphicsItemUtils_CopyPageChildItems(DSPageGraphicsItem *target,
                                                                  const QList<QGraphicsItem *> &sources,
                                                                  const QPointF &offset);
QList<QGraphicsItem *> DSPageGraphicsItemUtils_CopyPageChildItemsAndMove3MM(DSPageGraphicsItem *target,
                                                                            const QList<QGraphicsItem *> &sources);
QList<QGraphicsItem *> DSPageGraphicsItemUtils_CopyPageToRect(DSPageGraphicsItem *source, DSPageGraphicsItem *target,
                                                              const QRectF &rect);
void DSPageGraphicsItemUtils_LayoutPageChildItems(DSPageGraphicsItem *page, const QList<QGraphicsItem *> &items,
                                                  Qt::Alignment alignment);
void DSPageGraphicsItemUtils_AlignItemsToItem(const QList<QGraphicsItem *> &items, QGraphicsItem *reference,
                                              Qt::Alignment alignment);
void DSPageGraphicsItemUtils_AlignItemsAuto(const QList<QGraphicsItem *> &items, Qt::Alignment alignment);
void DSPageGraphicsItemUtils_DistributeItemsAuto(const QList<QGraphicsItem *> &items, DistributeFlag flag);

// ---- Page utilities -------------------------------------------------------------------------

// The picture scaled to width x height with transparency flattened onto white, as 8-bit gray;
// null for a size of 0 or less or beyond the image cap.
QImage DSPageGraphicsItemUtils_ConvertToGrayImage(const QImage &source, int width, int height);
QByteArray DSPageGraphicsItemUtils_StringToPrinterBytes(const QString &text, QString codecName);
QString DSPageGraphicsItemUtils_PrinterBytesToString(const QByteArray &bytes, QString codecName);
// UCS-4 code points in machine order, zero-filled to (length + 1) * 4 bytes.
QByteArray DSPageGraphicsItemUtils_QStringToWCharArray(QString text);
QImage DSPageGraphicsItemUtils_SavePageItemChildsToImageSpecifyBackground(DSPageGraphicsItem *page,
                                                                          QList<QGraphicsItem *> items,
                                                                          QColor background, QImage backgroundImage);
QImage DSPageGraphicsItemUtils_SavePageItemToImageSpecifyBackground(DSPageGraphicsItem *page, QColor background,
                                                                    QImage backgroundImage);
QImage DSPageGraphicsItemUtils_SavePageItemToImage(DSPageGraphicsItem *page);
bool DSPageGraphicsItemUtils_PageContainsItemName(DSPageGraphicsItem *page, QString name);
// The type's word followed by the first free number 01 to 99 ("Barcode02").
QString DSPageGraphicsItemUtils_GetDefaultItemName(DSPageGraphicsItem *page, DSContentBaseGraphicsItem::ItemType type);
// The images side by side, each centred vertically, on a transparent ground.
QImage DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImage(const QList<QImage> &images);
// Image i at the horizontal advance of the rectangles before it and at rectangle i's top. Lists of
// unequal length are combined as far as the shorter one goes.
QImage DSPageGraphicsItemUtils_CombinTextImageListToSingleTextImageWithRects(const QColor &background,
                                                                             const QList<QImage> &images,
                                                                             const QList<QRect> &rects);

// itemUUID to itemName of every item with a text part (texts, barcodes, QR codes, tables).
QMap<QString, QString> DSPageGraphicsItemUtils_GetPageTextItemUUIDNameMap(DSPageGraphicsItem *page);

#endif
