#ifndef EDITBOXDIALOG_H
#define EDITBOXDIALOG_H

#include <QColor>
#include <QDialog>

namespace Ui {
class EditBoxDialog;
}

// Position, size and frame thickness of a box item. A box is always drawn black: the colour
// given is ignored and black comes back. The getter is read only when `accepted`.
class EditBoxDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditBoxDialog(QWidget *parent = nullptr);
    ~EditBoxDialog() override;

    bool accepted = false;

    void setBoxProperties(double left, double top, double width, double height, double thicknessMM, QColor color);
    void getBoxProperties(double *left, double *top, double *width, double *height, double *thicknessMM,
                          QColor *color) const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::EditBoxDialog *ui;
};

#endif
