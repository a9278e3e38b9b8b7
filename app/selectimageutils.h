#ifndef SELECTIMAGEUTILS_H
#define SELECTIMAGEUTILS_H

#include <QImage>

class QWidget;

// Largest picture side, in pixels, that the program takes from a file: beyond it no printer
// label could hold the picture, and decoding it would only cost memory.
constexpr int kSelectImageMaxSide = 16384;

// Asks for a picture file (.bmp, .png, .jpg) and returns it decoded. Null when the dialog was
// cancelled, and also when the file is not a regular file, is larger than
// DSCaps::kMaxPictureFileBytes, is no picture of a format a label file takes, or its header states
// more than kSelectImageMaxSide a side or more than DSCaps::kMaxPicturePixels pixels: then the
// user is told why in a message box.
QImage Utils_SelectImage(QWidget *parent);

#endif
