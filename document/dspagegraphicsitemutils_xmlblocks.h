#ifndef DSPAGEGRAPHICSITEMUTILS_XMLBLOCKS_H
#define DSPAGEGRAPHICSITEMUTILS_XMLBLOCKS_H

// The blocks of an item element after its identity: geometry and colour, which every content
// item has, then the blocks of the kinds that carry more.

#include <functional>

#include "document/dscontenttextoptions.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/dspagegraphicsitemutils_xmlwriter.h"

class DSContentBarcodeGraphicsItem;
class DSContentBaseGraphicsItem;
class DSContentQRCodeGraphicsItem;
class DSContentSheetGraphicsItem;
class DSContentTextGraphicsItem;
class DSContentTextInterface;
class DSContentBoxGraphicsItem;
class DSContentImageGraphicsItem;
class DSContentLineGraphicsItem;
class DSPageGraphicsItem;
class NZLogTimeUtils;

// Appends every block that applies to the item, in file order: the shared ones (geometry, colour,
// text), then the kind's own from the table of kinds.
void DSPageGraphicsItemUtils_WriteItemBlocks(DSPageGraphicsItemUtils_XmlWriter &out, DSContentBaseGraphicsItem *item);
// Reads and applies every block that applies to the item, framing each in the timing log.
void DSPageGraphicsItemUtils_ReadItemBlocks(const DSPageGraphicsItemUtils_ElementKeys &itemElement,
                                            DSContentBaseGraphicsItem *item, DSPageGraphicsItem *page,
                                            NZLogTimeUtils &log);

// Runs read framed in the timing log as the block of blockClass in the item ("<item class>.<blockClass>").
void DSPageGraphicsItemUtils_ReadFramedBlock(DSContentBaseGraphicsItem *item, const char *blockClass,
                                             NZLogTimeUtils &log, const std::function<void()> &read);

// The blocks of single kinds, each written from and applied to the item's current values.

// "fontOptions" and "drawOptions" records; a table cell has only the first thirteen draw options.
void DSPageGraphicsItemUtils_WriteTextOptions(DSPageGraphicsItemUtils_XmlWriter &out,
                                              const DSContentTextFontOptions &font,
                                              const DSContentTextDrawOptions &draw, bool allDrawOptions);
DSContentTextFontOptions DSPageGraphicsItemUtils_ReadFontOptions(const DSPageGraphicsItemUtils_ElementKeys &owner);
DSContentTextDrawOptions DSPageGraphicsItemUtils_ReadDrawOptions(const DSPageGraphicsItemUtils_ElementKeys &owner,
                                                                 int alignmentDefault, bool allDrawOptions);
void DSPageGraphicsItemUtils_WriteTextInterfaceBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                                     const DSContentTextInterface *text);
// Ties the text to the page's variable manager.
void DSPageGraphicsItemUtils_ReadTextInterfaceBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                                    DSContentTextInterface *text, DSPageGraphicsItem *page);
// Switches a loaded text item's updates on, so that it renders and fits once.
void DSPageGraphicsItemUtils_FinishTextItem(DSContentTextGraphicsItem *item);
void DSPageGraphicsItemUtils_WriteBarcodeBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                               const DSContentBarcodeGraphicsItem *barcode);
void DSPageGraphicsItemUtils_ReadBarcodeBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                              DSContentBarcodeGraphicsItem *barcode);
void DSPageGraphicsItemUtils_WriteQRCodeBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                              const DSContentQRCodeGraphicsItem *qrcode);
void DSPageGraphicsItemUtils_ReadQRCodeBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                             DSContentQRCodeGraphicsItem *qrcode);
void DSPageGraphicsItemUtils_WriteBoxBlock(DSPageGraphicsItemUtils_XmlWriter &out, const DSContentBoxGraphicsItem *box);
void DSPageGraphicsItemUtils_ReadBoxBlock(const DSPageGraphicsItemUtils_ElementKeys &e, DSContentBoxGraphicsItem *box);
void DSPageGraphicsItemUtils_WriteTableBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                             const DSContentSheetGraphicsItem *table);
// Marks its three parts in the timing log itself; switches the table's updates on at the end.
void DSPageGraphicsItemUtils_ReadTableBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                            DSContentSheetGraphicsItem *table, NZLogTimeUtils &log);
void DSPageGraphicsItemUtils_WriteLineBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                            const DSContentLineGraphicsItem *line);
void DSPageGraphicsItemUtils_ReadLineBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                           DSContentLineGraphicsItem *line);
void DSPageGraphicsItemUtils_WritePictureBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                               const DSContentImageGraphicsItem *picture);
void DSPageGraphicsItemUtils_ReadPictureBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                              DSContentImageGraphicsItem *picture);

#endif
