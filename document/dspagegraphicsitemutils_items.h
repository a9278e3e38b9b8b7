#ifndef DSPAGEGRAPHICSITEMUTILS_ITEMS_H
#define DSPAGEGRAPHICSITEMUTILS_ITEMS_H

// The table of item kinds: what the label file, the copy operations and the default names need to
// know of each kind, one row a kind. Adding a kind means its own classes and block functions and
// one row in dspagegraphicsitemutils_items.cpp; the printer-command writers in eplcmd/ keep their
// own tables, keyed by the same type codes (CONTRIBUTING.md lists them).
//
// Every item has the shared parts by what it is, not by its kind: geometry (a rectangle item),
// colour (a DSContentRectGraphicsItem) and text (a DSContentTextInterface). A row names only what
// the kind carries beyond them.

#include "document/dspagegraphicsitemutils_xmldom.h"

#include <QDomDocument>
#include <QDomElement>

class DSContentBarcodeGraphicsItem;
class DSContentBaseGraphicsItem;
class DSContentBoxGraphicsItem;
class DSContentImageGraphicsItem;
class DSContentQRCodeGraphicsItem;
class DSContentSheetGraphicsItem;
class DSPageGraphicsItem;
class NZLogTimeUtils;

struct DSPageGraphicsItemUtils_ItemKind
{
    // The item's type code, as kept in "itemType".
    int type;
    // The word of the kind's default item names, translated in the context "QObject".
    const char *defaultNameWord;
    // A new item of the kind as a graphics child of page, in its constructor's state; null for a
    // code that names no item of its own (the text and shape bases).
    DSContentBaseGraphicsItem *(*create)(DSPageGraphicsItem *page);
    // Appends the kind's own blocks after the shared ones, in file order.
    void (*writeBlocks)(QDomDocument &doc, QDomElement &itemElement, DSContentBaseGraphicsItem *item);
    // Reads and applies the kind's own blocks after the shared ones, framing each in the timing log.
    void (*readBlocks)(const DSPageGraphicsItemUtils_ElementKeys &itemElement, DSContentBaseGraphicsItem *item,
                       DSPageGraphicsItem *page, NZLogTimeUtils &log);
    // Copies the kind's own values after the shared ones; the copy lands on target.
    void (*copy)(const DSContentBaseGraphicsItem *from, DSContentBaseGraphicsItem *to, DSPageGraphicsItem *target);
};

// The row of the type code; null for a code that names no kind.
const DSPageGraphicsItemUtils_ItemKind *DSPageGraphicsItemUtils_FindItemKind(int type);

// A new item of the class that the type code names, as a graphics child of page, in its
// constructor's state; null for a code that names no item kind on a page.
DSContentBaseGraphicsItem *DSPageGraphicsItemUtils_CreateItemOfType(int type, DSPageGraphicsItem *page);

// The kinds' own copy steps, named by the table (dspagegraphicsitemutils_copy.cpp).
void DSPageGraphicsItemUtils_CopyBarcodeValues(const DSContentBarcodeGraphicsItem *from, DSContentBarcodeGraphicsItem *to,
                                               DSPageGraphicsItem *target);
void DSPageGraphicsItemUtils_CopyQRCodeValues(const DSContentQRCodeGraphicsItem *from, DSContentQRCodeGraphicsItem *to,
                                              DSPageGraphicsItem *target);
void DSPageGraphicsItemUtils_CopyBoxValues(const DSContentBoxGraphicsItem *from, DSContentBoxGraphicsItem *to,
                                           DSPageGraphicsItem *target);
// The cells translate with the variables of the page they land on.
void DSPageGraphicsItemUtils_CopyTableValues(const DSContentSheetGraphicsItem *from, DSContentSheetGraphicsItem *to,
                                             DSPageGraphicsItem *target);
void DSPageGraphicsItemUtils_CopyPictureValues(const DSContentImageGraphicsItem *from, DSContentImageGraphicsItem *to,
                                               DSPageGraphicsItem *target);

#endif
