#ifndef DSPAGEGRAPHICSITEMUTILS_XMLBLOCKS_H
#define DSPAGEGRAPHICSITEMUTILS_XMLBLOCKS_H

// The blocks of an item element after its identity: geometry and colour, which every content
// item has, then the blocks of the kinds that carry more.

#include <QDomDocument>
#include <QDomElement>

class DSContentBaseGraphicsItem;
class DSPageGraphicsItem;
class NZLogTimeUtils;

// Appends every block that applies to the item, in file order.
void DSPageGraphicsItemUtils_WriteItemBlocks(QDomDocument &doc, QDomElement &itemElement,
                                             DSContentBaseGraphicsItem *item);
// Reads and applies every block that applies to the item, framing each in the timing log.
void DSPageGraphicsItemUtils_ReadItemBlocks(const QDomElement &itemElement, DSContentBaseGraphicsItem *item,
                                            DSPageGraphicsItem *page, NZLogTimeUtils &log);

#endif
