#ifndef DSZEROEDIMAGEUTILS_H
#define DSZEROEDIMAGEUTILS_H

// Large transparent images that are cheap to make and to draw sparse ink into.

#include <QImage>

// A transparent W x H image (QImage::Format_ARGB32_Premultiplied) on memory handed out zeroed:
// clearing it would touch every page before the first dot is drawn, while memory fresh from the
// system costs nothing until it is written. Images of several megabytes (a long table at printer
// resolution runs to tens) are mapped in huge pages where the system offers them, so that writing
// ink all over costs a few hundred page faults instead of ten thousand. Null for an empty size or
// when the memory cannot be had.
QImage DSZeroedImageUtils_TransparentImage(int W, int H);

#endif
