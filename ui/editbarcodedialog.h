#ifndef EDITBARCODEDIALOG_H
#define EDITBARCODEDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class EditBarcodeDialog;
}

// Position, bar height, bar widths, symbology, human-readable line, rotation and data of a 1D
// barcode item. Choosing a symbology proposes its sample data. OK accepts only a valid data
// expression. Values go in and out through the setter and the getter; the getter is read only
// when `accepted`.
class EditBarcodeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditBarcodeDialog(QWidget *parent = nullptr);
    ~EditBarcodeDialog() override;

    bool accepted = false;

    void setBarcodeProperties(double x, double y, double heightMM, int contentLayout, int narrowBarDots,
                              int wideBarDots, int barcodeType, int hrText, int rotation, QString data);
    // contentLayout always comes back as left and top (0x11).
    void getBarcodeProperties(double *x, double *y, double *heightMM, int *contentLayout, int *narrowBarDots,
                              int *wideBarDots, int *barcodeType, int *hrText, int *rotation, QString *data) const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_comboBoxBarcodeType_currentIndexChanged(int index);

private:
    Ui::EditBarcodeDialog *ui;
};

#endif
