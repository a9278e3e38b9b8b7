#ifndef EDITIMAGEDIALOG_H
#define EDITIMAGEDIALOG_H

#include <QDialog>
#include <QImage>

class QLabel;

namespace Ui {
class EditImageDialog;
}

// Prepares a picture for a picture item: scaled to a size in pixels (at most 1000 x 1000),
// turned by quarter turns and made one bit deep by dithering or by a threshold at the mean
// gray, with the picture received and the result side by side. After `accepted` the caller
// takes convertedImage, which is null when no conversion succeeded.
class EditImageDialog : public QDialog
{
    Q_OBJECT

public:
    // The largest side, in pixels, the dialog scales to.
    static constexpr int kMaxSide = 1000;

    explicit EditImageDialog(QWidget *parent = nullptr);
    ~EditImageDialog() override;

    bool accepted = false;
    QImage originalImage;
    QImage convertedImage;

    // Takes the picture, reduced to kMaxSide a side (aspect kept), shows its size and converts it.
    void setOriginalImage(QImage image);

public slots:
    void updateConvertedImage();
    void updateOriginalLabel();
    void updateConvertedLabel();

protected:
    void showEvent(QShowEvent *event) override;
    // The previews take the dialog's free room: they are drawn again at every new size.
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::EditImageDialog *ui;
};

// One bit a pixel: 1 (white) where the gray value is above the mean gray of the whole picture,
// 0 (black) elsewhere, so a uniform picture is all black. Null when the picture is null or the
// memory cannot be had.
QImage thresholdImage(const QImage &image);

// Shows the picture in the label, scaled down (aspect kept) only when it does not fit.
void setLabelImage(QLabel *label, const QImage &image);

#endif
