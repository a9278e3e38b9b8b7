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

} // namespace

// Converts text, barcode and QR code items to elements and back, with font and draw options as two
// nested records that table cells use as well. Reading goes through helpers that supply a default
// for a missing element and, for most measures, a permitted range. The barcode and QR code readers
// fetch all their values before they call the first setter, then switch on the item's updates if
// they were off. A text item is read through its text interface, which leaves that last step to a
// separate finishing call. Writer and reader must agree on the element names and on whether the
// full set of draw options is used.
void DSPageGraphicsItemUtils_WriteTextOptions(DSPageGraphicsItemUtils_XmlWriter &out,
                                              const DSContentTextFontOptions &font,
                                              const DSContentTextDrawOptions &draw, bool allDrawOptions)
{
    out.startElement(QLatin1String("fontOptions"));
    out.value(QLatin1String("fontName"), font.fontName);
    out.intValue(QLatin1String("fontSize"), font.fontSize);
    out.endElement();

    out.startElement(QLatin1String("drawOptions"));
    out.intValue(QLatin1String("sizeWidth"), draw.sizeWidth);
    out.intValue(QLatin1String("sizeHeight"), draw.sizeHeight);
    out.intValue(QLatin1String("paddingLeft"), draw.paddingLeft);
    out.intValue(QLatin1String("paddingTop"), draw.paddingTop);
    out.intValue(QLatin1String("paddingRight"), draw.paddingRight);
    out.intValue(QLatin1String("paddingBottom"), draw.paddingBottom);
    out.intValue(QLatin1String("charSpacing"), draw.charSpacing);
    out.intValue(QLatin1String("lineSpacing"), draw.lineSpacing);
    out.intValue(QLatin1String("scaleWidth"), draw.scaleWidth);
    out.intValue(QLatin1String("scaleHeight"), draw.scaleHeight);
    out.intValue(QLatin1String("textAlignment"), draw.textAlignment);
    out.intValue(QLatin1String("bold"), draw.bold ? 1 : 0);
    out.intValue(QLatin1String("inverse"), draw.inverse ? 1 : 0);
    // Table cells pass false and leave these four out; text items pass true. A reader has to pass
    // the same flag, or it ignores values that were written or looks for ones that were not.
    if (allDrawOptions) {
        out.intValue(QLatin1String("underline"), draw.underline);
        out.intValue(QLatin1String("deleteline"), draw.deleteline);
        out.intValue(QLatin1String("lineWrapMode"), draw.lineWrapMode);
        out.intValue(QLatin1String("lineWrapWidth"), draw.lineWrapWidth);
    }
    out.endElement();
}

DSContentTextFontOptions DSPageGraphicsItemUtils_ReadFontOptions(const DSPageGraphicsItemUtils_ElementKeys &owner)
{
    const DSPageGraphicsItemUtils_ElementKeys f(owner.element(QStringLiteral("fontOptions")));
    DSContentTextFontOptions font;
    font.fontName = DSPageGraphicsItemUtils_GetElementValue(f, QStringLiteral("fontName"), QString());
    // A missing size becomes 24, and one outside kMinFontSize to kMaxFontSize is brought to the
    // nearer bound.
    font.fontSize =
        DSPageGraphicsItemUtils_GetElementIntClamped(f, QStringLiteral("fontSize"), 24, kMinFontSize, kMaxFontSize);
    return font;
}

DSContentTextDrawOptions DSPageGraphicsItemUtils_ReadDrawOptions(const DSPageGraphicsItemUtils_ElementKeys &owner,
                                                                 int alignmentDefault, bool allDrawOptions)
{
    const DSPageGraphicsItemUtils_ElementKeys d(owner.element(QStringLiteral("drawOptions")));
    // The helpers below all read from the drawOptions record and differ in default and range. This
    // one is for lengths that cannot be negative: -5 becomes 0, and a missing value is 0 as well.
    auto size = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementIntClamped(d, QLatin1String(key), 0, 0, kMaxImageSide);
    };
    // Paddings and the two spacings share one range, whose lower bound is kMinSpacing and not a
    // fixed 0.
    auto spacing = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementIntClamped(d, QLatin1String(key), 0, kMinSpacing, kMaxSpacing);
    };
    // The default is 1 and not 0, so a record without scales leaves the text at its plain size.
    auto scale = [&](const char *key) {
        return DSPageGraphicsItemUtils_GetElementIntClamped(d, QLatin1String(key), 1, kMinScale, kMaxScale);
    };
    // No range is applied here; the caller chooses the default and, where one is needed, adds the
    // range itself, as underline does.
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
    // The default depends on the owner: table cells pass 17, text items 0. It counts only when the
    // file has no alignment.
    draw.textAlignment = integer("textAlignment", alignmentDefault);
    draw.bold = DSPageGraphicsItemUtils_GetElementBool(d, QStringLiteral("bold"), false);
    draw.inverse = DSPageGraphicsItemUtils_GetElementBool(d, QStringLiteral("inverse"), false);
    // Without the flag these fields keep what a new DSContentTextDrawOptions holds, even if the
    // file has elements of these names.
    if (allDrawOptions) {
        // Underline may be negative, so it cannot go through size(), which would turn -3 into 0;
        // its range reaches equally far on both sides of zero.
        draw.underline = DSCaps::clamp(integer("underline", 0), -kMaxImageSide, kMaxImageSide);
        draw.deleteline = integer("deleteline", 0);
        draw.lineWrapMode = integer("lineWrapMode", 0);
        draw.lineWrapWidth = size("lineWrapWidth");
    }
    return draw;
}

void DSPageGraphicsItemUtils_WriteTextInterfaceBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                                     const DSContentTextInterface *text)
{
    out.value(QLatin1String("text"), text->text);
    DSPageGraphicsItemUtils_WriteTextOptions(out, text->fontOptions, text->drawOptions, true);
}

void DSPageGraphicsItemUtils_ReadTextInterfaceBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                                    DSContentTextInterface *text, DSPageGraphicsItem *page)
{
    // The options are assigned as plain fields, so the text has to be told after each assignment
    // that its image is out of date.
    text->fontOptions = DSPageGraphicsItemUtils_ReadFontOptions(e);
    text->onTextImageChanged();
    text->drawOptions = DSPageGraphicsItemUtils_ReadDrawOptions(e, 0, true);
    text->onTextImageChanged();
    // The text keeps a pointer to a member of the page, so the page must outlive it or the pointer
    // must be replaced. A change of manager can change what variables in the text stand for, hence
    // the translated text is renewed before the image made from it.
    if (text->pVariableInterfaceManager != &page->variableInterfaceManager) {
        text->pVariableInterfaceManager = &page->variableInterfaceManager;
        text->onTranslatedTextChanged();
        text->onTextImageChanged();
    }
    // The text comes last, so that setText already works with the new options and this page's
    // variables.
    text->setText(DSPageGraphicsItemUtils_GetElementValue(e, QStringLiteral("text"), QString()));
}

void DSPageGraphicsItemUtils_WriteBarcodeBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                               const DSContentBarcodeGraphicsItem *barcode)
{
    out.realValue(QLatin1String("barcodeHeightMM"), barcode->barcodeHeightMM);
    out.intValue(QLatin1String("barcodeType"), barcode->barcodeType);
    out.intValue(QLatin1String("barcodeNarrowBarDots"), barcode->barcodeNarrowBarDots);
    out.intValue(QLatin1String("barcodeWideBarDots"), barcode->barcodeWideBarDots);
    out.intValue(QLatin1String("barcodeBottomHRTextPrintable"), barcode->barcodeBottomHRTextPrintable);
}

void DSPageGraphicsItemUtils_ReadBarcodeBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                              DSContentBarcodeGraphicsItem *barcode)
{
    // All five values are fetched into locals first; a missing height becomes 8.0.
    const double height =
        DSPageGraphicsItemUtils_GetElementReal(e, QStringLiteral("barcodeHeightMM"), 8.0, 0.0, kMaxSizeMM);
    const int type = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("barcodeType"), 0);
    const int narrow = DSPageGraphicsItemUtils_GetElementIntClamped(e, QStringLiteral("barcodeNarrowBarDots"), 2,
                                                                    kMinBarWidth, kMaxBarWidth);
    const int wide = DSPageGraphicsItemUtils_GetElementIntClamped(e, QStringLiteral("barcodeWideBarDots"), 3,
                                                                  kMinBarWidth, kMaxBarWidth);
    // Kept as an integer and not reduced to a bool, so the value written from the item comes back
    // as the same number.
    const int printable = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("barcodeBottomHRTextPrintable"), 0);
    // Each setter stores only a value that differs and then renews the image.
    barcode->setBarcodeHeightMM(height);
    barcode->setBarcodeType(type);
    barcode->setBarcodeNarrowBarDots(narrow);
    barcode->setBarcodeWideBarDots(wide);
    barcode->setBarcodeBottomHRTextPrintable(printable);
    // Comes after the last setter, so an item loaded with updates off is renewed once with all
    // five values in place. An item whose updates were already on needs no extra call, since its
    // setters have done the renewing.
    if (!barcode->itemUpdateEnabled) {
        barcode->itemUpdateEnabled = true;
        barcode->updateItem();
    }
}

void DSPageGraphicsItemUtils_WriteQRCodeBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                              const DSContentQRCodeGraphicsItem *qrcode)
{
    out.intValue(QLatin1String("unitWidth"), qrcode->unitWidth);
    out.intValue(QLatin1String("errorCorrectionLevel"), qrcode->errorCorrectionLevel);
    out.intValue(QLatin1String("qrcodeVersion"), qrcode->qrcodeVersion);
}

void DSPageGraphicsItemUtils_ReadQRCodeBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                             DSContentQRCodeGraphicsItem *qrcode)
{
    // The unit width shares its bounds with the bar widths of the barcode; a missing one becomes
    // 3.
    const int unit =
        DSPageGraphicsItemUtils_GetElementIntClamped(e, QStringLiteral("unitWidth"), 3, kMinBarWidth, kMaxBarWidth);
    // Level and version default to 0 and are handed to the setters as read, with no range applied
    // here.
    const int level = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("errorCorrectionLevel"), 0);
    const int version = DSPageGraphicsItemUtils_GetElementInt(e, QStringLiteral("qrcodeVersion"), 0);
    qrcode->setUnitWidth(unit);
    qrcode->setErrorCorrectionLevel(level);
    qrcode->setQRCodeVersion(version);
    // As with the barcode, updates are switched on only when unit, level and version are all set,
    // so the first renewal sees the three together.
    if (!qrcode->itemUpdateEnabled) {
        qrcode->itemUpdateEnabled = true;
        qrcode->updateItem();
    }
}

// Call this after DSPageGraphicsItemUtils_ReadTextInterfaceBlock, which sets the text and its
// options but does not switch updates on. An item whose updates are already on is left alone, so a
// second call does nothing.
void DSPageGraphicsItemUtils_FinishTextItem(DSContentTextGraphicsItem *item)
{
    if (!item->itemUpdateEnabled) {
        item->itemUpdateEnabled = true;
        item->updateItem();
    }
}
