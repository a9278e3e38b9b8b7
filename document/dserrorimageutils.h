#ifndef DSERRORIMAGEUTILS_H
#define DSERRORIMAGEUTILS_H

#include <QImage>

// The placeholder a barcode or QR code item shows (and prints) when its data can't be encoded.
class DSErrorImageUtils
{
public:
    // A 1-bit image of width x height dots, transparent, with a black cross from corner to
    // corner (pen 5 dots wide). A side below 1 gives a null image; a side above the image cap
    // is clamped to it.
    static QImage DSErrorImageUtils_GetErrorImage(int width, int height);
};

#endif
