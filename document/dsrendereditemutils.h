#ifndef DSRENDEREDITEMUTILS_H
#define DSRENDEREDITEMUTILS_H

// The parts that the items showing one image rendered at printer resolution (text, barcode and
// QR code) have in common, kept in one place so that their sizing, painting and handle drags
// cannot drift apart. Each item stays its own class; these only act on the item they are given.

#include "document/dscontentrectgraphicsitem.h"

#include <QImage>

class QGraphicsItem;
class QPainter;

// A dot count taken from a computed double: truncated, and kept within 0 and the image cap so
// that a size or resolution from a label file can never ask for a giant image.
int DSRenderedItemUtils_CappedDots(double v);

// Fits the item's content rectangle to the image (one pixel a dot) and grows the item around it;
// never shrinks it. Nothing while itemUpdateEnabled is off or a resolution is 0, so that the
// content size the creator set stays until the image is rendered.
void DSRenderedItemUtils_FitContentToImage(DSContentBaseRectGraphicsItem *item, const QImage &image);

// Draws the image stretched over the item's content rectangle; nothing for a null image.
void DSRenderedItemUtils_PaintContentImage(QPainter *painter, const DSContentBaseRectGraphicsItem &item,
                                           const QImage &image);

// After a drag of outer handle id has changed the item's size by dx, dy scene pixels, moves the
// item so that the edges opposite the handle stay where they were (in the item's own rotated
// frame). Nothing when the handle moves neither the left nor the top edge.
void DSRenderedItemUtils_KeepOppositeEdges(DSContentBaseRectGraphicsItem *item, double dx, double dy,
                                           DSContentControllerPointID id);

// A module width in dots asked for by a drag: within the item's own limits first, then within
// the encoders' range, so that a misconfigured limit never stores a width no encoder draws.
int DSRenderedItemUtils_LimitedModuleDots(double wanted, int minimum, int maximum);

// On the release of the rotation handle, turns the item to the nearest quarter turn: a printer
// draws barcodes and QR codes only in quarter turns. Nothing for any other handle.
void DSRenderedItemUtils_SnapToQuarterTurnOnRelease(QGraphicsItem *item, DSContentControllerPointID id);

#endif
