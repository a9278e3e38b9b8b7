#ifndef DSCONTENTQRCODEGRAPHICSITEM_H
#define DSCONTENTQRCODEGRAPHICSITEM_H

#include "document/dscontentrenderedcodegraphicsitem.h"

#include <QImage>
#include <QString>

// A QR code (type 9): the translated text as UTF-8 bytes in one 8-bit segment, at the chosen
// version and error correction level, one module unitWidth x unitWidth printer dots, with no
// quiet zone. The item is as large as its symbol; handle drags choose the module size. Data that
// doesn't fit, an empty text and settings outside the encoder's range show and print a square
// error cross one centimetre a side.
//
// Its creator follows the page's order: zoom and resolution, geometry, the QR fields, text and
// the page's variable manager, then itemUpdateEnabled = true and updateItem(), so that the
// symbol is encoded once with its final data.
class DSContentQRCodeGraphicsItem : public DSContentRenderedCodeGraphicsItem
{
    Q_OBJECT

public:
    // What a drag of an outer handle (1 to 8) does.
    enum ItemControllerMode {
        ControllerModeNone = 0,     // nothing: the item keeps its geometry
        ControllerModeResize = 1,   // resize like any rectangle item, never below the content
        ControllerModeUnitWidth = 2 // the dragged side picks the module size
    };

    explicit DSContentQRCodeGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentQRCodeGraphicsItem() override;

    QImage qrcodeImage;           // 1 bit a pixel: dark modules black, light ones transparent
    int unitWidth = 3;            // module size in dots (the encoder takes 1 .. 64)
    int errorCorrectionLevel = 0; // 0 L, 1 M, 2 Q, 3 H; anything else shows the error cross
    int qrcodeVersion = 0;        // 1 .. 40, or 0 for the smallest that holds the data
    int unitWidthMinimum = 1;     // module size range of handle drags
    int unitWidthMaximum = 8;
    int itemControllerMode = ControllerModeNone;

    // Setters of the saved fields: each stores a value that differs and re-renders. The unit
    // width is clamped to 1 .. 64 dots; level and version are stored as given and checked when
    // the symbol is encoded.
    void setUnitWidth(int dots);
    void setErrorCorrectionLevel(int level);
    void setQRCodeVersion(int version);

    // Re-encodes qrcodeImage and grows the item to it; nothing while itemUpdateEnabled is off.
    void updateImage() override;

protected:
    const QImage &renderedImage() const override { return qrcodeImage; }
    void onNewItemGeometryByItemController(QPointF pos, QSizeF size, DSContentControllerPointID id) override;
    void onNewContentGeometryByContentController(QPointF pos, QSizeF size, DSContentControllerPointID id) override;

private:
    // The module size a drag of handle id (1 to 8) to `size` asks for, compared with `current`
    // (both scene pixels); false when the drag leaves the module size as it is.
    bool draggedUnitWidth(QSizeF size, QSizeF current, DSContentControllerPointID id, int *unit) const;
};

#endif
