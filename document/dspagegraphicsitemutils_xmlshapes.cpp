// Label file blocks of the box, line and picture items.

#include "document/dspagegraphicsitemutils_xmlblocks.h"

#include "document/dscaps.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dspagegraphicsitemutils_xmldom.h"

// Each item kind has a writer that puts its own properties out as elements and a reader that
// fetches them by the same names, so a name changed on one side has to change on the other. The
// box and line readers give a default for a missing element and compare before they store, which
// leaves an unchanged item alone. The picture reader has no default and stores only an image that
// could be read.
void DSPageGraphicsItemUtils_WriteBoxBlock(DSPageGraphicsItemUtils_XmlWriter &out, const DSContentBoxGraphicsItem *box)
{
    out.realValue(QLatin1String("borderThickness"), box->borderThickness);
}

void DSPageGraphicsItemUtils_ReadBoxBlock(const DSPageGraphicsItemUtils_ElementKeys &e, DSContentBoxGraphicsItem *box)
{
    const double thickness =
        DSPageGraphicsItemUtils_GetElementReal(e, QStringLiteral("borderThickness"), 0.5, 0.0, DSCaps::kMaxSizeMM);
    // The field is assigned directly, with no setter to ask for a repaint, so update() has to
    // follow the assignment.
    if (thickness != box->borderThickness) {
        box->borderThickness = thickness;
        box->update();
    }
}

void DSPageGraphicsItemUtils_WriteLineBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                            const DSContentLineGraphicsItem *line)
{
    // The item holds this colour as rectColor; the file knows it as lineColor, the key the reader
    // asks for.
    out.colorValue(QLatin1String("lineColor"), line->rectColor);
}

void DSPageGraphicsItemUtils_ReadLineBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                           DSContentLineGraphicsItem *line)
{
    const QColor colour =
        DSPageGraphicsItemUtils_GetElementColor(e, QStringLiteral("lineColor"), QStringLiteral("0xFF000000"));
    if (colour != line->rectColor)
        line->setRectColor(colour);
}

void DSPageGraphicsItemUtils_WritePictureBlock(DSPageGraphicsItemUtils_XmlWriter &out,
                                               const DSContentImageGraphicsItem *picture)
{
    out.imageValue(QLatin1String("image"), picture->image, picture->readPng());
}

void DSPageGraphicsItemUtils_ReadPictureBlock(const DSPageGraphicsItemUtils_ElementKeys &e,
                                              DSContentImageGraphicsItem *picture)
{
    QByteArray png;
    const QImage image = DSPageGraphicsItemUtils_GetElementImage(e, QStringLiteral("image"), &png);
    // A null image leaves the item with the picture it had; otherwise the image goes in together
    // with the PNG bytes it was read with.
    if (!image.isNull())
        picture->setImageFromPng(image, png);
}
