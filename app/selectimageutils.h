#ifndef SELECTIMAGEUTILS_H
#define SELECTIMAGEUTILS_H

#include <QImage>

class QWidget;

// Asks for a picture file (.bmp, .png, .jpg) and returns it decoded. Null when the dialog was
// cancelled, and also when the file is not a regular file, is larger than
// DSCaps::kMaxPictureFileBytes, is no picture of a format a label file takes, or its header states
// more than DSCaps::kMaxImageSide a side or more than DSCaps::kMaxPicturePixels pixels: then the
// user is told why in a message box.
QImage Utils_SelectImage(QWidget *parent);

#endif
