#ifndef DSCONTENTRENDEREDCODEGRAPHICSITEM_H
#define DSCONTENTRENDEREDCODEGRAPHICSITEM_H

#include "document/dscontenttextrectgraphicsitem.h"

#include <QImage>
#include <QString>

// What the barcode and QR code items share: the translated text encoded into one image at printer
// resolution (renderedImage()), which the item is as large as, which the screen shows and the
// printer gets, at quarter turns only. Each kind keeps its own fields, encoder and handle drags.
class DSContentRenderedCodeGraphicsItem : public DSContentTextRectGraphicsItem
{
    Q_OBJECT

public:
    ~DSContentRenderedCodeGraphicsItem() override;

    // Re-renders the symbol and grows the item to it; nothing while itemUpdateEnabled is off.
    virtual void updateImage() = 0;
    // Fits the content rectangle to the symbol and grows the item around it; never shrinks it.
    // Nothing while itemUpdateEnabled is off or a resolution is 0.
    void resizeMMByContent();

    // The symbol as it is drawn, on the screen and in the print image.
    QImage contentToImage() override;
    // The item at printer resolution on a transparent ground, the symbol at the content
    // position; the zoom plays no part.
    QImage itemToImage() override;
    void updateItem() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void onTranslatedTextChanged() override;

protected:
    // Text defaults of a code's human-readable line; the kind sets its type code and attaches
    // itself to its parent last, so that the page never sees the item half made.
    DSContentRenderedCodeGraphicsItem();

    // The symbol as last rendered, in whatever format the kind keeps it.
    virtual const QImage &renderedImage() const = 0;

    void onItemDPIChanged() override;
    void onItemControllerReleased(DSContentControllerPointID id) override;
};

#endif
