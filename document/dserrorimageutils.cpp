#include "document/dserrorimageutils.h"

#include "document/dscaps.h"

#include <QPainter>
#include <QPen>

QImage DSErrorImageUtils::DSErrorImageUtils_GetErrorImage(int width, int height)
{
    if (width < 1 || height < 1)
        return QImage();
    const int w = width > DSCaps::kMaxImageSide ? DSCaps::kMaxImageSide : width;
    const int h = height > DSCaps::kMaxImageSide ? DSCaps::kMaxImageSide : height;

    QImage image(w, h, QImage::Format_Mono);
    if (image.isNull())
        return QImage();
    // Drawn with an opaque white and black table, so that the painter's colour match is plain;
    // white becomes transparent afterwards.
    const uint white = 0;
    image.setColorCount(2);
    image.setColor(white, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(0, 0, w, h);
        painter.drawLine(0, h, w, 0);
    }
    image.setColor(white, qRgba(0, 0, 0, 0));
    return image;
}
