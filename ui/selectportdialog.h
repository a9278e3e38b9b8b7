#ifndef SELECTPORTDIALOG_H
#define SELECTPORTDIALOG_H

#include "app/workthreadtypes.h"

#include <QDialog>

namespace Ui {
class SelectPortDialog;
}

// Chooses how the program reaches the printer: "Auto Select" among the known USB printer models,
// or one USB printer device present now. The list is read again each time it is opened.
class SelectPortDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectPortDialog(QWidget *parent = nullptr);
    ~SelectPortDialog() override;

    // Fills the list and shows the configured choice ("Auto Select" when the device is gone).
    void setPort(const sNZIOPortConfiguration &port);
    // Writes the shown choice (kind and device path); other fields stay.
    void getPort(sNZIOPortConfiguration &port) const;
    void EnumUsb();

    bool eventFilter(QObject *watched, QEvent *event) override;

    bool accepted = false;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::SelectPortDialog *ui;
};

#endif
