/*
 * Applies dialog values to canvas items and fits pictures to the page. The steps that make an item
 * lay out, translate or update itself first compare with the current state and return early, so
 * repeating them costs nothing. Text items run through one fixed sequence that ends with the page
 * link and the layout; pictures are narrowed first and reduced to one bit afterwards.
 */
#include "canvasitemsetup.h"

#include "app/userinteraction.h"
#include "document/dscontenttextgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"

#include <QCoreApplication>

#include <QtMath>

#include <cmath>
#include <limits>

int CanvasItemSetup_WholeDegrees(double rotation)
{
    if (!std::isfinite(rotation))
        return 0;
    // Converting a double outside the int range is undefined, so the value is bounded before the
    // cast. -45.7 gives -45.
    const double limit = std::numeric_limits<int>::max();
    return int(std::trunc(qBound(-limit, rotation, limit)));
}

void CanvasItemSetup_TakePageScaleAndDPI(DSContentBaseRectGraphicsItem *item, const DSPageGraphicsItem *page)
{
    item->setItemScale(page->pageScale, page->pageScale);
    item->setItemDPI(page->widthDPI, page->heightDPI);
}

void CanvasItemSetup_SetContentLayout(DSContentBaseRectGraphicsItem *item, int flags)
{
    if (item->contentLayoutToItemFlag == flags)
        return;
    item->contentLayoutToItemFlag = flags;
    item->checkContentLayoutToItem();
}

void CanvasItemSetup_EnableUpdates(DSContentBaseRectGraphicsItem *item)
{
    if (item->itemUpdateEnabled)
        return;
    // The flag goes up first, so that updateItem runs with updates already on.
    item->itemUpdateEnabled = true;
    item->updateItem();
}

void CanvasItemSetup_LinkToPageVariables(DSContentTextInterface *text, DSPageGraphicsItem *page)
{
    // The item holds the address of a member of the page, so an item that moves to another page
    // needs linking again.
    if (text->pVariableInterfaceManager == &page->variableInterfaceManager)
        return;
    text->pVariableInterfaceManager = &page->variableInterfaceManager;
    text->onTranslatedTextChanged();
    text->onTextImageChanged();
}

void CanvasItemSetup_ApplyTextValues(DSContentTextGraphicsItem *item, const TextDialogValues &values,
                                     const DSContentTextDrawOptions &drawBase, DSPageGraphicsItem *page)
{
    item->setItemPosMM(QPointF(values.x, values.y));
    item->fontOptions.fontName = values.fontName;
    item->fontOptions.fontSize = values.fontSize;
    item->onTextImageChanged();
    // Starting from drawBase keeps the draw options that the dialog has no field for.
    DSContentTextDrawOptions draw = drawBase;
    draw.scaleWidth = values.scaleWidth;
    draw.scaleHeight = values.scaleHeight;
    draw.textAlignment = values.textAlignment;
    draw.bold = values.bold;
    draw.inverse = values.inverse;
    draw.underline = values.underline;
    item->drawOptions = draw;
    item->onTextImageChanged();
    item->setRotation(values.rotation);
    item->setText(values.text);
    CanvasItemSetup_LinkToPageVariables(item, page);
    CanvasItemSetup_SetContentLayout(item, values.contentLayout);
}

QImage CanvasItemSetup_PictureForPage(const QImage &picture, const DSPageGraphicsItem *page)
{
    QImage image = picture;
    // A page without width (or resolution) has no printer width to fit to; scaling to 0 would
    // throw the picture away.
    const double dots = page->widthMM / 25.4 * page->widthDPI;
    // 100 mm at 203 dpi is 799.2 dots, so wider pictures shrink to 799. The upper bound keeps the
    // cast to int defined.
    if (std::isfinite(dots) && dots >= 1 && dots < std::numeric_limits<int>::max()) {
        const int maxWidth = int(std::trunc(dots));
        if (image.width() > maxWidth)
            image = image.scaledToWidth(maxWidth, Qt::FastTransformation);
    }
    image = image.convertToFormat(QImage::Format_Mono);
    // The colour value 0x13 with alpha 0: the non-black pixels let the page show through.
    const QRgb transparent = 0x00000013u;
    const QRgb opaqueBlack = 0xFF000000u;
    // Which index means black varies, so both are tested. The comparison includes alpha; a table
    // without opaque black stays as it is.
    if (image.colorCount() == 2) {
        if (image.color(0) == opaqueBlack)
            image.setColor(1, transparent);
        else if (image.color(1) == opaqueBlack)
            image.setColor(0, transparent);
    }
    return image;
}

double CanvasItemSetup_DotsToMM(int dots, double dpi)
{
    // A zero resolution would divide by zero. 203 dots at 203 dpi give 25.4 mm.
    return dpi == 0 ? 0.0 : dots / dpi * 25.4;
}

bool CanvasItemSetup_PictureFitsPage(QWidget *parent, const QImage &picture, const DSPageGraphicsItem *page,
                                     qint64 replacedPixels)
{
    QString message;
    if (DSPageGraphicsItemUtils_CheckPictureFits(page, picture.size(), replacedPixels, &message))
        return true;
    UserInteraction::instance()->message(parent, QMessageBox::Warning,
                                         QCoreApplication::translate("SelectImageUtils", "Select Image"), message);
    return false;
}
