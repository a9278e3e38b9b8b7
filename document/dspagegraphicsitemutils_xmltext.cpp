// Label file blocks of the text interface, the barcode and the QR code items, and the option
// records that the table's cells share with them.

#include "document/dspagegraphicsitemutils_xmlblocks.h"

#include "document/dscaps.h"
#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontenttextgraphicsitem.h"
#include "document/dscontenttextinterface.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils_xmldom.h"

namespace {

using namespace DSCaps;

void appendInt(QDomDocument &doc, QDomElement &e, const char *key, int value)
{
    DSPageGraphicsItemUtils_AppendKeyValueElement(doc, e, QLatin1String(key), DSPageGraphicsItemUtils_IntToText(value));
}

} // namespace

void DSPageGraphicsItemUtils_WriteTextOptions(QDomDocument &doc, QDomElement &parent,
                                              const DSContentTextFontOptions &font,
                                              const DSContentTextDrawOptions &draw, bool allDrawOptions)
{
    QDomElement f = doc.createElement(QStringLiteral("fontOptions"));
    DSPageGraphicsItemUtils_AppendKeyValueElement(doc, f, QStringLiteral("fontName"), font.fontName);
    appendInt(doc, f, "fontSize", font.fontSize);
    parent.appendChild(f);

    QDomElement d = doc.createElement(QStringLiteral("drawOptions"));
    appendInt(doc, d, "sizeWidth", draw.sizeWidth);
    appendInt(doc, d, "sizeHeight", draw.sizeHeight);
    appendInt(doc, d, "paddingLeft", draw.paddingLeft);
    appendInt(doc, d, "paddingTop", draw.paddingTop);
    appendInt(doc, d, "paddingRight", draw.paddingRight);
    appendInt(doc, d, "paddingBottom", draw.paddingBottom);
    appendInt(doc, d, "charSpacing", draw.charSpacing);
    appendInt(doc, d, "lineSpacing", draw.lineSpacing);
    appendInt(doc, d, "scaleWidth", draw.scaleWidth);
    appendInt(doc, d, "scaleHeight", draw.scaleHeight);
    appendInt(doc, d, "textAlignment", draw.textAlignment);
    appendInt(doc, d, "bold", draw.bold ? 1 : 0);
    appendInt(doc, d, "inverse", draw.inverse ? 1 : 0);
    if (allDrawOptions) {
        appendInt(doc, d, "underline", draw.underline);
        appendInt(doc, d, "deleteline", draw.deleteline);
        appendInt(doc, d, "lineWrapMode", draw.lineWrapMode);
        appendInt(doc, d, "lineWrapWidth", draw.lineWrapWidth);
    }
    parent.appendChild(d);
}

DSContentTextFontOptions DSPageGraphicsItemUtils_ReadFontOptions(const DSPageGraphicsItemUtils_ElementKeys &owner)
{
    const DSPageGraphicsItemUtils_ElementKeys f(owner.element(QStringLiteral("fontOptions")));
    DSContentTextFontOptions font;
    font.fontName = DSPageGraphicsItemUtils_GetElementValue(f, QStringLiteral("fontName"), QString());
    font.fontSize =
        DSPageGraphicsItemUtils_GetElementIntClamped(f, QStringLiteral("fontSize"), 24, kMinFontSize, kMaxFontSize);
    return font;
}

DSContentTextDrawOptions DSPageGraphicsItemUtils_ReadDrawOptions(const DSPageGraphicsItemUtils_ElementKeys &owner,
                                                                 int alignmentDefault, bool allDrawOptions)
{
    const DSPageGraphicsItemUtils_ElementKeys d(owner.element(QStringLiteral("drawOptions")));
    auto size = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementIntClamped(d, QLatin1String(key), 0, 0, kMaxImageSide);
    };
    auto spacing = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementIntClamped(d, QLatin1String(key), 0, kMinSpacing, kMaxSpacing);
    };
    auto scale = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementIntClamped(d, QLatin1String(key), 1, kMinScale, kMaxScale);
    };
    auto integer = [&](const char *key, int def) {
        return DSPageGraphicsItemUtils_GetElementInt(d, QLatin1String(key), def);
    };
    DSContentTextDrawOptions draw;
    draw.sizeWidth = size("sizeWidth");
    draw.sizeHeight = size("sizeHeight");
    draw.paddingLeft = spacing("paddingLeft");
    draw.paddingTop = spacing("paddingTop");
    draw.paddingRight = spacing("paddingRight");
    draw.paddingBottom = spacing("paddingBottom");
    draw.charSpacing = spacing("charSpacing");
    draw.lineSpacing = spacing("lineSpacing");
    draw.scaleWidth = scale("scaleWidth");
    draw.scaleHeight = scale("scaleHeight");
    draw.textAlignment = integer("textAlignment", alignmentDefault);
    draw.bold = DSPageGraphicsItemUtils_GetElementBool(d, QStringLiteral("bold"), false);
    draw.inverse = DSPageGraphicsItemUtils_GetElementBool(d, QStringLiteral("inverse"), false);
    if (allDrawOptions) {
        draw.underline = DSCaps::clamp(integer("underline", 0), -kMaxImageSide, kMaxImageSide);
        draw.deleteline = integer("deleteline", 0);
        draw.lineWrapMode = integer("lineWrapMode", 0);
        draw.lineWrapWidth = size("lineWrapWidth");
    }
    return draw;
}

void DSPageGraphicsItemUtils_WriteTextInterfaceBlock(QDomDocument &doc, QDomElement &e,
                                                     const DSContentTextInterface *text)
{
    DSPageGraphicsItemUtils_AppendKeyValueElement(doc, e, QStringLiteral("text"), text->text);
    DSPageGraphicsItemUtils_WriteTextOptions(doc, e, text->fontOptions, text->drawOptions, true);
}

void DSPageGraphicsItemUtils_ReadTextInterfaceBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                                    DSContentTextInterface *text, DSPageGraphicsItem *page)
{
    text->fontOptions = DSPageGraphicsItemUtils_ReadFontOptions(e);
    text->onTextImageChanged();
    text->drawOptions = DSPageGraphicsItemUtils_ReadDrawOptions(e, 0, true);
    text->onTextImageChanged();
    if (text->pVariableInterfaceManager != &page->variableInterfaceManager) {
        text->pVariableInterfaceManager = &page->variableInterfaceManager;
        text->onTranslatedTextChanged();
        text->onTextImageChanged();
    }
    text->setText(DSPageGraphicsItemUtils_GetElementValue(e, QStringLiteral("text"), QString()));
}

void DSPageGraphicsItemUtils_WriteBarcodeBlock(QDomDocument &doc, QDomElement &e,
                                               const DSContentBarcodeGraphicsItem *barcode)
{
    DSPageGraphicsItemUtils_AppendKeyValueElement(doc, e, QStringLiteral("barcodeHeightMM"),
                                                  DSPageGraphicsItemUtils_RealToText(barcode->barcodeHeightMM));
    appendInt(doc, e, "barcodeType", barcode->barcodeType);
    appendInt(doc, e, "barcodeNarrowBarDots", barcode->barcodeNarrowBarDots);
    appendInt(doc, e, "barcodeWideBarDots", barcode->barcodeWideBarDots);
    appendInt(doc, e, "barcodeBottomHRTextPrintable", barcode->barcodeBottomHRTextPrintable);
}

void DSPageGraphicsItemUtils_ReadBarcodeBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                              DSContentBarcodeGraphicsItem *barcode)
{
    const double height =
        DSPageGraphicsItemUtils_GetElementReal(e, QStringLiteral("barcodeHeightMM"), 8.0, 0.0, kMaxSizeMM);
    const int type = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("barcodeType"), 0);
    const int narrow = DSPageGraphicsItemUtils_GetElementIntClamped(e, QStringLiteral("barcodeNarrowBarDots"), 2,
                                                                    kMinBarWidth, kMaxBarWidth);
    const int wide = DSPageGraphicsItemUtils_GetElementIntClamped(e, QStringLiteral("barcodeWideBarDots"), 3,
                                                                  kMinBarWidth, kMaxBarWidth);
    const int printable = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("barcodeBottomHRTextPrintable"), 0);
    // Each setter stores only a value that differs and then renews the image.
    barcode->setBarcodeHeightMM(height);
    barcode->setBarcodeType(type);
    barcode->setBarcodeNarrowBarDots(narrow);
    barcode->setBarcodeWideBarDots(wide);
    barcode->setBarcodeBottomHRTextPrintable(printable);
    if (!barcode->itemUpdateEnabled) {
        barcode->itemUpdateEnabled = true;
        barcode->updateItem();
    }
}

void DSPageGraphicsItemUtils_WriteQRCodeBlock(QDomDocument &doc, QDomElement &e,
                                              const DSContentQRCodeGraphicsItem *qrcode)
{
    appendInt(doc, e, "unitWidth", qrcode->unitWidth);
    appendInt(doc, e, "errorCorrectionLevel", qrcode->errorCorrectionLevel);
    appendInt(doc, e, "qrcodeVersion", qrcode->qrcodeVersion);
}

void DSPageGraphicsItemUtils_ReadQRCodeBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                             DSContentQRCodeGraphicsItem *qrcode)
{
    const int unit =
        DSPageGraphicsItemUtils_GetElementIntClamped(e, QStringLiteral("unitWidth"), 3, kMinBarWidth, kMaxBarWidth);
    const int level = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("errorCorrectionLevel"), 0);
    const int version = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("qrcodeVersion"), 0);
    qrcode->setUnitWidth(unit);
    qrcode->setErrorCorrectionLevel(level);
    qrcode->setQRCodeVersion(version);
    if (!qrcode->itemUpdateEnabled) {
        qrcode->itemUpdateEnabled = true;
        qrcode->updateItem();
    }
}

void DSPageGraphicsItemUtils_FinishTextItem(DSContentTextGraphicsItem *item)
{
    if (!item->itemUpdateEnabled) {
        item->itemUpdateEnabled = true;
        item->updateItem();
    }
}
