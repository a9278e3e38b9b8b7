#ifndef DSPAGEGRAPHICSITEMUTILS_XMLBLOCKS_H
#define DSPAGEGRAPHICSITEMUTILS_XMLBLOCKS_H

// The blocks of an item element after its identity: geometry and colour, which every content
// item has, then the blocks of the kinds that carry more.

#include <QDomDocument>
#include <QDomElement>

class DSContentBaseGraphicsItem;
class DSContentBoxGraphicsItem;
class DSContentImageGraphicsItem;
class DSContentLineGraphicsItem;
class DSPageGraphicsItem;
class NZLogTimeUtils;

// Appends every block that applies to the item, in file order.
void DSPageGraphicsItemUtils_WriteItemBlocks(QDomDocument &doc, QDomElement &itemElement,
                                             DSContentBaseGraphicsItem *item);
// Reads and applies every block that applies to the item, framing each in the timing log.
void DSPageGraphicsItemUtils_ReadItemBlocks(const QDomElement &itemElement, DSContentBaseGraphicsItem *item,
                                            DSPageGraphicsItem *page, NZLogTimeUtils &log);

// The blocks of single kinds, each written from and applied to the item's current values.
void DSPageGraphicsItemUtils_WriteBoxBlock(QDomDocument &doc, QDomElement &e, const DSContentBoxGraphicsItem *box);
void DSPageGraphicsItemUtils_ReadBoxBlock(const QDomElement &e, DSContentBoxGraphicsItem *box);
void DSPageGraphicsItemUtils_WriteLineBlock(QDomDocument &doc, QDomElement &e, const DSContentLineGraphicsItem *line);
void DSPageGraphicsItemUtils_ReadLineBlock(const QDomElement &e, DSContentLineGraphicsItem *line);
void DSPageGraphicsItemUtils_WritePictureBlock(QDomDocument &doc, QDomElement &e,
                                               const DSContentImageGraphicsItem *picture);
void DSPageGraphicsItemUtils_ReadPictureBlock(const QDomElement &e, DSContentImageGraphicsItem *picture);

#endif
