/*
 * Turns a picture into a one-bit image and previews it beside the source. Each change of size,
 * rotation or method runs updateConvertedImage(), which starts again from originalImage, so losses
 * from earlier tries don't add up. A try that can't be finished leaves convertedImage at the last
 * good result, and that is what the caller finds after OK. The previews depend on the label sizes
 * and are therefore redrawn when the dialog is shown or resized.
 */
#include "editimagedialog.h"
#include "ui_editimagedialog.h"

#include "app/userinteraction.h"
#include "dialogvalueutils.h"

#include <QLabel>
#include <QPixmap>
#include <QTransform>

namespace {

// Judged by format alone: an 8-bit picture holding just black and white doesn't count and still
// goes through the conversion.
bool isOneBit(const QImage &image)
{
    return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
}

} // namespace

EditImageDialog::EditImageDialog(QWidget *parent) : QDialog(parent), ui(new Ui::EditImageDialog)
{
    ui->setupUi(this);
    DialogValueUtils_FillRotations(ui->comboBoxRotation);
    ui->comboBoxBinaryzation->addItems({tr("Dithering"), tr("Thresholding")});
    ui->comboBoxBinaryzation->setCurrentIndex(1);
    connect(ui->lineEditWidth, &QLineEdit::textChanged, this, &EditImageDialog::updateConvertedImage);
    connect(ui->lineEditHeight, &QLineEdit::textChanged, this, &EditImageDialog::updateConvertedImage);
    // QOverload picks the int version, as Qt 5 also has a currentIndexChanged that takes a string.
    connect(ui->comboBoxRotation, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditImageDialog::updateConvertedImage);
    connect(ui->comboBoxBinaryzation, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EditImageDialog::updateConvertedImage);
}

EditImageDialog::~EditImageDialog()
{
    delete ui;
}

void EditImageDialog::setOriginalImage(QImage image)
{
    // Width first, then the height that results: 3000 x 6000 becomes 1000 x 2000 and then 500 x
    // 1000.
    if (image.width() > kMaxSide)
        image = image.scaledToWidth(kMaxSide, Qt::FastTransformation);
    if (image.height() > kMaxSide)
        image = image.scaledToHeight(kMaxSide, Qt::FastTransformation);
    // Setting these texts fires updateConvertedImage(). With a first picture originalImage is
    // still null and the slot returns at once, so no conversion runs with only one of the sizes
    // filled in.
    ui->lineEditWidth->setText(QString::number(image.width()));
    ui->lineEditHeight->setText(QString::number(image.height()));
    if (isOneBit(image))
        DialogValueUtils_HideRow(ui->labelBinaryzation, ui->comboBoxBinaryzation);
    originalImage = image;
    updateOriginalLabel();
    // Called explicitly because the signals came before originalImage was assigned, and don't come
    // at all when the size texts are unchanged.
    updateConvertedImage();
}

void EditImageDialog::updateConvertedImage()
{
    if (originalImage.isNull())
        return;
    const int w = ui->lineEditWidth->text().toInt();
    const int h = ui->lineEditHeight->text().toInt();
    // A field that is empty or not a whole number gives 0, which is normal while the user is
    // typing, so no message appears.
    if (w <= 0 || h <= 0)
        return;
    if (w > kMaxSide || h > kMaxSide) {
        UserInteraction::instance()->message(this, QMessageBox::Warning, tr("warning"),
                                             tr("Image size can't exceed %1x%2").arg(kMaxSide).arg(kMaxSide));
        return;
    }
    // Width and height apply before the turn: 300 x 200 with a turn of 90 degrees gives a result
    // of 200 x 300.
    QImage image = originalImage.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int quarterTurns = ui->comboBoxRotation->currentIndex();
    if (!image.isNull() && quarterTurns > 0)
        image = image.transformed(QTransform().rotate(quarterTurns * 90.0), Qt::FastTransformation);
    if (!isOneBit(image)) {
        const bool dithering = ui->comboBoxBinaryzation->currentIndex() == 0;
        // Converting to Format_Mono with the default flags makes Qt diffuse the error, which is
        // the dithering offered in the list.
        image = dithering ? image.convertToFormat(QImage::Format_Mono) : thresholdImage(image);
    }
    if (image.isNull())
        return;
    convertedImage = image;
    updateConvertedLabel();
}

void EditImageDialog::updateOriginalLabel()
{
    setLabelImage(ui->labelOriginalImage, originalImage);
}

void EditImageDialog::updateConvertedLabel()
{
    setLabelImage(ui->labelConvertedImage, convertedImage);
}

void EditImageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Before the first show the layout may not have given the labels their final size, so previews
    // drawn earlier may not fit.
    updateOriginalLabel();
    updateConvertedLabel();
}

void EditImageDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (isVisible()) {
        updateOriginalLabel();
        updateConvertedLabel();
    }
}

void EditImageDialog::on_btnOK_clicked()
{
    accepted = true;
    close();
}

void EditImageDialog::on_btnCancel_clicked()
{
    close();
}

QImage thresholdImage(const QImage &image)
{
    if (image.isNull())
        return QImage();
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int width = gray.width();
    const int height = gray.height();
    quint64 sum = 0;
    for (int y = 0; y < height; ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < width; ++x)
            sum += line[x];
    }
    // Dividing twice gives the same whole number as dividing by the pixel count. For a 2 x 2
    // picture with grays 10, 20, 30 and 200 the sum is 260, the mean 65, and only the 200 turns
    // white.
    const quint64 mean = sum / quint64(width) / quint64(height);

    QImage mono(width, height, QImage::Format_Mono);
    if (mono.isNull())
        return QImage();
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // A new QImage has undefined contents and the loop only sets bits, so the dark pixels rely on
    // this clearing.
    mono.fill(0);
    for (int y = 0; y < height; ++y) {
        const uchar *in = gray.constScanLine(y);
        uchar *out = mono.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Format_Mono keeps the leftmost pixel in the highest bit: x = 10 is byte 1, mask 0x80
            // >> 2 = 0x20.
            if (in[x] > mean)
                out[x >> 3] |= uchar(0x80 >> (x & 7));
        }
    }
    return mono;
}

void setLabelImage(QLabel *label, const QImage &image)
{
    const int lw = label->width();
    const int lh = label->height();
    if (lw <= 0 || lh <= 0 || image.isNull())
        return;
    const int iw = image.width();
    const int ih = image.height();
    QImage shown = image;
    if (iw > lw && ih <= lh) {
        shown = image.scaledToWidth(lw);
    } else if (ih > lh && iw <= lw) {
        shown = image.scaledToHeight(lh);
    } else if (iw > lw && ih > lh) {
        // The exact aspect comparison: whole-number quotients would pick the wrong side for
        // pictures and labels of nearly the same shape, and the preview would overflow.
        const bool tallerThanLabel = qint64(iw) * lh < qint64(lw) * ih;
        // A 600 x 500 picture in a 300 x 200 label compares 120000 < 150000 and is scaled by
        // height to 240 x 200; by width it would be 300 x 250 and too tall.
        shown = tallerThanLabel ? image.scaledToHeight(lh) : image.scaledToWidth(lw);
    }
    label->setPixmap(QPixmap::fromImage(shown));
}
