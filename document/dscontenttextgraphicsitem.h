#ifndef DSCONTENTTEXTGRAPHICSITEM_H
#define DSCONTENTTEXTGRAPHICSITEM_H

#include "document/dscontenttextrectgraphicsitem.h"

#include <QImage>
#include <QList>
#include <QString>

// Base of the four text item kinds: a rectangle item that renders its translated text into an
// image at printer resolution, shows and prints that image, grows to hold it, and turns handle
// drags into a change of the text's scale or font size (by itemControllerMode). The text part is
// a virtual base so that a kind can never end up with two of them.
//
// Its creator follows the page's order: zoom and resolution, geometry, options, text and the
// page's variable manager, then itemUpdateEnabled = true and updateItem(). Later changes of the
// options are written to the fields and followed by onTextImageChanged().
class DSContentTextGraphicsItem : public DSContentTextRectGraphicsItem
{
    Q_OBJECT

public:
    // What a drag of an outer handle (1 to 8) does.
    enum ItemControllerMode {
        ControllerModeNone = 0,     // nothing: the item keeps its geometry
        ControllerModeResize = 1,   // resize like any rectangle item
        ControllerModeScale = 2,    // step scaleWidth and scaleHeight
        ControllerModeFontSize = 3, // step the font size through fontSizeList
        ControllerModeFree = 4      // take the dragged position and size as they are
    };

    explicit DSContentTextGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentTextGraphicsItem() override;

    QImage textImage;           // last rendering of the translated text ("??" when empty)
    double scaleWidthMin = 1.0; // limits of the scales a handle drag may set
    double scaleWidthMax = 7.0;
    double scaleHeightMin = 1.0;
    double scaleHeightMax = 7.0;
    int itemControllerMode = ControllerModeNone;
    QList<int> fontSizeList{24}; // offered font sizes, ascending

    QImage contentToImage() override;
    QImage itemToImage() override;
    void updateItem() override;

    // Fits the content rectangle to textImage and grows the item around it; never shrinks the
    // item. Nothing while itemUpdateEnabled is off or a resolution is 0.
    void resizeMMByContent();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Handle drags, in the parent's scene pixels.
    void onNewItemGeometryByItemController(QPointF pos, QSizeF size, DSContentControllerPointID id) override;
    virtual void changeFontSizeOnNewItemGeometryByItemController(QPointF pos, QSizeF size,
                                                                 DSContentControllerPointID id);
    void onNewContentGeometryByContentController(QPointF pos, QSizeF size, DSContentControllerPointID id) override;

    void onTranslatedTextChanged() override;
    // Renders textImage (or "??" when the text renders to nothing) and refits the item; while
    // itemUpdateEnabled is off, only notes that updateItem must render.
    void onTextImageChanged() override;

protected:
    void onItemSizeMMChanged() override;
    void onItemDPIChanged() override;
    void onItemControllerReleased(DSContentControllerPointID id) override;

private:
    void changeScaleOnNewItemGeometryByItemController(QSizeF size, DSContentControllerPointID id);
    // The next font size of fontSizeList whose rendering the dragged height crosses, from the
    // current height `current` toward `dragged` (both rounded scene pixels); false when the
    // size stays. W and H are the candidate's size in dots.
    bool pickFontSize(long long dragged, long long current, int *best, int *W, int *H) const;

    bool textImageOutdated = false; // a rendering was asked for while updates were off
};

#endif
