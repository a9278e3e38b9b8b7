/*
 * Cleans up a look's numbers and divides a button's area into an image band and a title band.
 * Sanitizing works on a copy and returns it; it does not compare the insets with any button size,
 * so the bands can still come out negative in a small button.
 */
#include "widgets/nzimagetitlelook.h"

NZImageTitleLook NZImageTitleLook_Sanitized(NZImageTitleLook look)
{
    look.imageHeightRatio = NZPaintUtils_Share(look.imageHeightRatio);
    look.charsPerWidth = NZPaintUtils_AtLeastOne(look.charsPerWidth);
    look.leftInset = NZPaintUtils_NotNegative(look.leftInset);
    look.rightInset = NZPaintUtils_NotNegative(look.rightInset);
    look.topInset = NZPaintUtils_NotNegative(look.topInset);
    look.bottomInset = NZPaintUtils_NotNegative(look.bottomInset);
    return look;
}

NZImageTitleBands NZImageTitleLook_Bands(const NZImageTitleLook &look, int W, int H)
{
    NZImageTitleBands bands;
    bands.contentWidth = W - look.leftInset - look.rightInset;
    // The fraction is dropped and the title band takes the remainder, so the two bands fill the
    // inside height exactly. At H 100 with the defaults: int(92 * 0.6) = 55, titleTop 59,
    // titleHeight 37.
    bands.imageHeight = int((H - look.topInset - look.bottomInset) * look.imageHeightRatio);
    bands.titleTop = look.topInset + bands.imageHeight;
    bands.titleHeight = H - bands.titleTop - look.bottomInset;
    return bands;
}
