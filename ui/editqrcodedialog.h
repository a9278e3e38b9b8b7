#ifndef EDITQRCODEDIALOG_H
#define EDITQRCODEDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class EditQRCodeDialog;
}

// Position, module size, error correction level and data of a QR code item. OK accepts only a
// valid data expression. Values go in and out through the setter and the getter; the getter is
// read only when `accepted`.
class EditQRCodeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditQRCodeDialog(QWidget *parent = nullptr);
    ~EditQRCodeDialog() override;

    bool accepted = false;

    void setQRCodeProperties(double x, double y, int contentLayout, int unitWidth, int errorCorrectionLevel,
                             QString data);
    // contentLayout always comes back as left and top (0x11).
    void getQRCodeProperties(double *x, double *y, int *contentLayout, int *unitWidth, int *errorCorrectionLevel,
                             QString *data) const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::EditQRCodeDialog *ui;
};

#endif
