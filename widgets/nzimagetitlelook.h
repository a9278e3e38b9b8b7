#ifndef NZIMAGETITLELOOK_H
#define NZIMAGETITLELOOK_H

#include "widgets/nzpaintutils.h"

#include <QImage>

// What an image-above-title button shows, and where its image and title bands lie.
struct NZImageTitleLook {
    QImage image;
    NZStateColors backgroundColors = NZPaintUtils_DefaultBackgroundColors();
    NZStateColors textColors = NZPaintUtils_DefaultTextColors();
    double imageHeightRatio = 0.6; // share of the height inside the insets for the image
    int charsPerWidth = 4;
    int leftInset = 4;
    int rightInset = 4;
    int topInset = 4;
    int bottomInset = 4;
};

// Keeps a look's numbers meaningful: share within 0 to 1, divisor 1 or more, insets not negative.
NZImageTitleLook NZImageTitleLook_Sanitized(NZImageTitleLook look);

struct NZImageTitleBands {
    int contentWidth; // width between the side insets
    int imageHeight;  // image band, below the top inset
    int titleTop;
    int titleHeight;
};

NZImageTitleBands NZImageTitleLook_Bands(const NZImageTitleLook &look, int W, int H);

#endif // NZIMAGETITLELOOK_H
