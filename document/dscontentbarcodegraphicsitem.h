#ifndef DSCONTENTBARCODEGRAPHICSITEM_H
#define DSCONTENTBARCODEGRAPHICSITEM_H

#include "document/dscontentrenderedcodegraphicsitem.h"

#include <QImage>
#include <QString>

// A 1D barcode (type 3): the translated text encoded by the symbology of barcodeType, drawn at
// printer resolution with no quiet zone, optionally with the human-readable line below the bars.
// The item is as large as its image: the height follows barcodeHeightMM, the width the data and
// the narrow bar width, and handle drags choose those two instead of stretching the bars. Data
// the symbology refuses (or an unknown type code) shows and prints the error cross.
//
// Its creator follows the page's order: zoom and resolution, geometry, the barcode fields, text
// and the page's variable manager, then itemUpdateEnabled = true and updateItem(), so that the
// symbol is encoded once with its final data.
class DSContentBarcodeGraphicsItem : public DSContentRenderedCodeGraphicsItem
{
    Q_OBJECT

public:
    // What a drag of an outer handle (1 to 8) does.
    enum ItemControllerMode {
        ControllerModeNone = 0,   // nothing: the item keeps its geometry
        ControllerModeResize = 1, // resize like any rectangle item, never below the content
        ControllerModeBarSize = 2 // the width picks the narrow bar width, the height the bar height
    };

    explicit DSContentBarcodeGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentBarcodeGraphicsItem() override;

    // Bars and human-readable line, one pixel per dot, kept in as few colours as they have: the
    // bars (white spaces, black bars) or the error cross (black on clear) one bit a dot, with the
    // line (black on clear) below them one byte a dot. contentToImage() gives it in full colour.
    QImage barcodeImage;
    int barcodeType = 0;                  // 0 UPC-A .. 10 MSI; anything else shows the error cross
    double barcodeHeightMM = 10.0;        // bar height
    int barcodeNarrowBarDots = 2;         // module width in dots (the encoder takes 1 .. 64)
    int barcodeWideBarDots = 3;           // saved with the label; wide elements are 3 modules
    int barcodeBottomHRTextPrintable = 0; // non-zero: the text is drawn below the bars
    double barcodeHeightMMMinimum = 1.0;  // least bar height a handle drag sets
    int barcodeNarrowBarDotsMinimum = 1;  // narrow bar range of item-handle drags
    int barcodeNarrowBarDotsMaximum = 6;
    int itemControllerMode = ControllerModeNone;

    // Setters of the saved fields: each stores a value that differs and re-renders. Widths are
    // clamped to 1 .. 64 dots, the height to 0 .. 10,000 mm (a non-finite height is ignored).
    // The type code is stored as given.
    void setBarcodeType(int type);
    void setBarcodeHeightMM(double mm);
    void setBarcodeNarrowBarDots(int dots);
    void setBarcodeWideBarDots(int dots);
    void setBarcodeBottomHRTextPrintable(int printable);

    // The bars of the translated text, bar height trunc(barcodeHeightMM / 25.4 * y dpi) dots;
    // the error cross (one centimetre wide for an empty text, as wide as the text otherwise)
    // when the data can't be encoded. One bit a dot.
    QImage getBarcodeImage();
    // The text in the built-in 24-dot bitmap font, at least width x height dots, placed by the
    // alignment code (DSContentTextAlignment).
    QImage getAlignedTextImage(QString text, int width, int height, int alignment);

    void updateImage() override;
    // barcodeImage in full colour, made for the one who draws it and not kept.
    QImage contentToImage() override;
    void onTextImageChanged() override;

protected:
    const QImage &renderedImage() const override { return barcodeImage; }
    void onNewItemGeometryByItemController(QPointF pos, QSizeF size, DSContentControllerPointID id) override;
    void onNewContentGeometryByContentController(QPointF pos, QSizeF size, DSContentControllerPointID id) override;

public:
    // Everything the image is made from. Items that look the same share one image.
    struct Look {
        int type = 0;
        int narrowDots = 0;
        int rows = 0;
        bool withText = false;
        double dpiX = 0;
        QString text;
        bool operator==(const Look &o) const
        {
            return type == o.type && narrowDots == o.narrowDots && rows == o.rows && withText == o.withText
                   && dpiX == o.dpiX && text == o.text;
        }
    };

private:
    Look shownLook;
    bool holdsSharedImage = false;
    // The bars and the human-readable line of the item as it is now.
    QImage composeImage();
    // Bar height in dots, in 64 bits and capped to the image side.
    int barHeightDots() const;
    // A bar height after a drag of dPixels scene pixels, or the current one when the drag does
    // not change it.
    double draggedBarHeightMM(double dPixels) const;
    void changeBarsOnNewItemGeometryByItemController(QSizeF size, DSContentControllerPointID id);
};

uint qHash(const DSContentBarcodeGraphicsItem::Look &look, uint seed = 0);

#endif
