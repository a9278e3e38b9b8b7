#ifndef DSPAGEGRAPHICSITEMUTILS_ITEMS_H
#define DSPAGEGRAPHICSITEMUTILS_ITEMS_H

// The table of item kinds: what the label file, the copy operations, the default names, the
// label's turn and the canvas set-up need to know of each kind, one row a kind. Adding a kind
// means its own classes and block functions and one row in dspagegraphicsitemutils_items.cpp; the
// printer-command writers in eplcmd/ and the dialogs and canvas set-up in ui/ keep their own
// tables of the same shape (dsitemkindtable.h), keyed by the same type codes (CONTRIBUTING.md
// lists them).
//
// Every item has the shared parts by what it is, not by its kind: geometry (a rectangle item),
// colour (a DSContentRectGraphicsItem) and text (a DSContentTextInterface). A row names only what
// the kind carries beyond them.

#include "document/dspagegraphicsitemutils_xmldom.h"

#include <QList>

class DSContentBarcodeGraphicsItem;
class DSContentBaseGraphicsItem;
class DSContentBoxGraphicsItem;
class DSContentImageGraphicsItem;
class DSContentQRCodeGraphicsItem;
class DSContentSheetGraphicsItem;
class DSPageGraphicsItem;
class DSPageGraphicsItemUtils_XmlWriter;
class NZLogTimeUtils;

// What the editing operations need to know of a kind beyond its blocks; a row holds a set of them.
enum DSPageGraphicsItemUtils_KindTrait : unsigned {
    // Turning the label a quarter clockwise carries the item's position point along and turns the
    // item with it.
    DSPageGraphicsItemUtils_TurnsWithLabel = 1u << 0,
    // Turning the label carries the item along and swaps its width and height: the kind is drawn
    // parallel to the label's edges and never turned.
    DSPageGraphicsItemUtils_ReshapesWithLabel = 1u << 1,
    // Resized on the canvas by the handles of its frame, at least 1 mm a side.
    DSPageGraphicsItemUtils_FrameHandles = 1u << 2,
    // Resized on the canvas by the handles at its two ends, at least 1 mm long and a dot thick.
    DSPageGraphicsItemUtils_EndHandles = 1u << 3,
    // A text kind: its handles set the font size.
    DSPageGraphicsItemUtils_FontSizeHandles = 1u << 4,
    // Its size is worked out from its text, so it is set again whenever the text changes.
    DSPageGraphicsItemUtils_SizedByText = 1u << 5,
};

struct DSPageGraphicsItemUtils_ItemKind {
    // The item's type code, as kept in "itemType".
    int type;
    // The word of the kind's default item names, translated in the context "QObject".
    const char *defaultNameWord;
    // A new item of the kind as a graphics child of page, in its constructor's state; null for a
    // code that names no item of its own (the text and shape bases).
    DSContentBaseGraphicsItem *(*create)(DSPageGraphicsItem *page);
    // Appends the kind's own blocks after the shared ones, in file order (null: none).
    void (*writeBlocks)(DSPageGraphicsItemUtils_XmlWriter &out, DSContentBaseGraphicsItem *item);
    // Reads and applies the kind's own blocks after the shared ones, framing each in the timing log
    // (null: none).
    void (*readBlocks)(const DSPageGraphicsItemUtils_ElementKeys &itemElement, DSContentBaseGraphicsItem *item,
                       DSPageGraphicsItem *page, NZLogTimeUtils &log);
    // Copies the kind's own values after the shared ones; the copy lands on target (null: none).
    void (*copy)(const DSContentBaseGraphicsItem *from, DSContentBaseGraphicsItem *to, DSPageGraphicsItem *target);
    // DSPageGraphicsItemUtils_KindTrait values, or-ed.
    unsigned traits;
};

// The row of the type code; null for a code that names no kind.
const DSPageGraphicsItemUtils_ItemKind *DSPageGraphicsItemUtils_FindItemKind(int type);

// The type codes of every row, in table order.
QList<int> DSPageGraphicsItemUtils_ItemKindTypes();

// Whether the kind of the type code has the trait; a code that names no kind has none.
bool DSPageGraphicsItemUtils_KindHasTrait(int type, DSPageGraphicsItemUtils_KindTrait trait);

// A new item of the class that the type code names, as a graphics child of page, in its
// constructor's state; null for a code that names no item kind on a page.
DSContentBaseGraphicsItem *DSPageGraphicsItemUtils_CreateItemOfType(int type, DSPageGraphicsItem *page);

// The kinds' own copy steps, named by the table (dspagegraphicsitemutils_copy.cpp).
void DSPageGraphicsItemUtils_CopyBarcodeValues(const DSContentBarcodeGraphicsItem *from,
                                               DSContentBarcodeGraphicsItem *to, DSPageGraphicsItem *target);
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
