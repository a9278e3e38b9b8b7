#ifndef CANVASITEMSETUP_H
#define CANVASITEMSETUP_H

// Steps that creating an item on the canvas and editing it through "Properties" share, so that
// a new item and an edited one end up set alike.

#include <QImage>
#include <QString>

#include "document/dscontenttextoptions.h"

class DSContentBaseRectGraphicsItem;
class DSContentTextInterface;
class DSContentTextGraphicsItem;
class DSPageGraphicsItem;
class QWidget;

// The fourteen values the text dialog exchanges.
struct TextDialogValues {
    double x = 0;
    double y = 0;
    int scaleWidth = 1;
    int scaleHeight = 1;
    int fontKind = 0; // 0 printer font, 1 system font
    QString fontName;
    int fontSize = 24;
    int textAlignment = 0;
    int contentLayout = 0x11;
    bool bold = false;
    bool inverse = false;
    int underline = 0;
    int rotation = 0;
    QString text;
};

// An item's rotation in whole degrees, truncated toward zero (0 when it is not finite).
int CanvasItemSetup_WholeDegrees(double rotation);

// Zoom and resolution of the page; every item gets them before its geometry.
void CanvasItemSetup_TakePageScaleAndDPI(DSContentBaseRectGraphicsItem *item, const DSPageGraphicsItem *page);

// Stores changed content layout flags and re-places the content.
void CanvasItemSetup_SetContentLayout(DSContentBaseRectGraphicsItem *item, int flags);

// Switches item updates on (running one update) when they are off.
void CanvasItemSetup_EnableUpdates(DSContentBaseRectGraphicsItem *item);

// Links a text part to the page's variables, translating it again when it was not linked.
void CanvasItemSetup_LinkToPageVariables(DSContentTextInterface *text, DSPageGraphicsItem *page);

// Position, font, draw options (the dialog's fields over `drawBase`), rotation, text, page
// variables and content layout of a text item, in the order the item re-renders least.
void CanvasItemSetup_ApplyTextValues(DSContentTextGraphicsItem *item, const TextDialogValues &values,
                                     const DSContentTextDrawOptions &drawBase, DSPageGraphicsItem *page);

// A picture as a picture item holds it: at most as wide as the page in printer dots (a page of
// no width leaves it as it is), one bit deep, and its non-black colour transparent when the
// colour table holds opaque black.
QImage CanvasItemSetup_PictureForPage(const QImage &picture, const DSPageGraphicsItem *page);

// True when the picture may go into the page in place of replacedPixels pixels (0 for a new
// picture) and the label still opens again; otherwise the user is told which picture and which
// limit, and the page stays as it is.
bool CanvasItemSetup_PictureFitsPage(QWidget *parent, const QImage &picture, const DSPageGraphicsItem *page,
                                     qint64 replacedPixels);

// Size in mm of a picture at the page's resolution (0 for a resolution of 0).
double CanvasItemSetup_DotsToMM(int dots, double dpi);

#endif
