#include "app/selectimageutils.h"

#include "app/userinteraction.h"
#include "document/dscaps.h"
#include "document/dsfilereadutils.h"
#include "document/dspicturebytesutils.h"

#include <QCoreApplication>

namespace {

// The texts are translated in their own context; lupdate finds them because each call names it.
void tellUser(QWidget *parent, const QString &text)
{
    UserInteraction::instance()->message(parent, QMessageBox::Warning,
                                         QCoreApplication::translate("SelectImageUtils", "Select Image"), text);
}

// True (and the user told) when a side exceeds the cap or the picture has more pixels than one
// picture may have. The decoder would refuse it too, but the user is told the limit it passed.
bool refuseOutsideCaps(QWidget *parent, const QString &path, const QSize &size)
{
    if (size.width() > DSCaps::kMaxImageSide || size.height() > DSCaps::kMaxImageSide) {
        tellUser(parent, QCoreApplication::translate(
                             "SelectImageUtils",
                             "The picture \"%1\" is %2 x %3 pixels; a picture may have at most %4 pixels a side.")
                             .arg(path)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(DSCaps::kMaxImageSide));
        return true;
    }
    if (DSCaps::pictureAreaOk(size.width(), size.height()))
        return false;
    tellUser(parent,
             QCoreApplication::translate("SelectImageUtils",
                                         "The picture \"%1\" is %2 x %3 pixels; a picture may have at most %4 pixels.")
                 .arg(path)
                 .arg(size.width())
                 .arg(size.height())
                 .arg(DSCaps::kMaxPicturePixels));
    return true;
}

} // namespace

QImage Utils_SelectImage(QWidget *parent)
{
    const QString path = UserInteraction::instance()->getOpenFileName(parent, QStringLiteral("Select Image"), QString(),
                                                                      QStringLiteral("Image File(*.bmp *.png *.jpg)"));
    if (path.isEmpty())
        return QImage();

    // Read as a regular file of bounded size (a pipe or a device is refused at once), then judged
    // from its header, the same way as a picture in a label file, so that a huge picture is
    // refused before any pixel memory is spent on it.
    QByteArray bytes;
    QString message;
    if (!DSFileReadUtils_ReadRegularFile(path, DSCaps::kMaxPictureFileBytes, &bytes, &message)) {
        tellUser(parent, message);
        return QImage();
    }
    const DSPictureBytes picture = DSPictureBytesUtils_Open(bytes);
    if (picture.verdict == DSPictureBytes::Picture && refuseOutsideCaps(parent, path, picture.size))
        return QImage();
    QString error;
    const QImage image = DSPictureBytesUtils_Decode(picture, &error);
    if (image.isNull()) {
        tellUser(
            parent,
            QCoreApplication::translate("SelectImageUtils", "The picture \"%1\" cannot be read: %2.").arg(path, error));
        return QImage();
    }
    return image;
}
