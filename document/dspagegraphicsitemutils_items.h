#ifndef DSPAGEGRAPHICSITEMUTILS_ITEMS_H
#define DSPAGEGRAPHICSITEMUTILS_ITEMS_H

// Item kinds by type code, shared by the label file reader and the copy operations so that both
// create exactly the same classes.

class DSContentBaseGraphicsItem;
class DSPageGraphicsItem;

// A new item of the class that the type code names, as a graphics child of page, in its
// constructor's state; null for a code that names no item kind on a page.
DSContentBaseGraphicsItem *DSPageGraphicsItemUtils_CreateItemOfType(int type, DSPageGraphicsItem *page);

#endif
