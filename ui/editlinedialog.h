#ifndef EDITLINEDIALOG_H
#define EDITLINEDIALOG_H

#include <QColor>
#include <QDialog>

namespace Ui {
class EditLineDialog;
}

// End points, thickness and colour (black or white) of a line item. Values go in and out through
// the setter and the getter; the getter is read only when `accepted`.
class EditLineDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EditLineDialog(QWidget *parent = nullptr);
    ~EditLineDialog() override;

    bool accepted = false;

    // Any colour but opaque black shows as "white".
    void setLineProperties(double startX, double startY, double endX, double endY, double thicknessMM, QColor color);
    void getLineProperties(double *startX, double *startY, double *endX, double *endY, double *thicknessMM,
                           QColor *color) const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::EditLineDialog *ui;
};

#endif
