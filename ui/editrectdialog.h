#ifndef EDITRECTDIALOG_H
#define EDITRECTDIALOG_H

#include <QColor>
#include <QDialog>

namespace Ui {
class EditRectDialog;
}

// Position, size and colour (black or white) of a rectangle item. Values go in and out through
// the setter and the getter; the getter is read only when `accepted`.
class EditRectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditRectDialog(QWidget *parent = nullptr);
    ~EditRectDialog() override;

    bool accepted = false;

    // Any colour but opaque black shows as "white".
    void setRectProperties(double left, double top, double width, double height, QColor color);
    void getRectProperties(double *left, double *top, double *width, double *height, QColor *color) const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::EditRectDialog *ui;
};

#endif
