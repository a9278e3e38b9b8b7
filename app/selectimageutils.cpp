#include "app/selectimageutils.h"

#include "app/userinteraction.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {

// The texts are translated in their own context; lupdate finds them because each call names it.
void tellUser(QWidget *parent, const QString &text)
{
    UserInteraction::instance()->message(parent, QMessageBox::Warning,
                                         QCoreApplication::translate("SelectImageUtils", "Select Image"), text);
}

// True (and the user told) when a side exceeds the cap.
bool refuseTooLarge(QWidget *parent, const QString &path, const QSize &size)
{
    if (size.width() <= kSelectImageMaxSide && size.height() <= kSelectImageMaxSide)
        return false;
    tellUser(parent, QCoreApplication::translate(
                         "SelectImageUtils",
                         "The picture \"%1\" is %2 x %3 pixels; a picture may have at most %4 pixels a side.")
                         .arg(path)
                         .arg(size.width())
                         .arg(size.height())
                         .arg(kSelectImageMaxSide));
    return true;
}

} // namespace

QImage Utils_SelectImage(QWidget *parent)
{
    const QString path = UserInteraction::instance()->getOpenFileName(parent, QStringLiteral("Select Image"), QString(),
                                                                      QStringLiteral("Image File(*.bmp *.png *.jpg)"));
    if (path.isEmpty())
        return QImage();

    // The size is read from the header first, so that a huge picture is refused before any
    // pixel memory is spent on it.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && refuseTooLarge(parent, path, size))
        return QImage();
    QImage image = reader.read();
    if (image.isNull()) {
        tellUser(parent, QCoreApplication::translate("SelectImageUtils", "The picture \"%1\" cannot be read: %2.")
                             .arg(path, reader.errorString()));
        return QImage();
    }
    if (refuseTooLarge(parent, path, image.size()))
        return QImage();
    return image;
}
