#ifndef LABELSETUPDIALOG_H
#define LABELSETUPDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class LabelSetupDialog;
}

// The label as a whole: size, print speed and density, upside-down printing and the formats of
// the date and time tokens. Values go in and out through the setter and the getter; the getter
// is read only when `accepted`.
class LabelSetupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LabelSetupDialog(QWidget *parent = nullptr);
    ~LabelSetupDialog() override;

    bool accepted = false;

    // printSpeed: 0 printer default, 1..6 for 25..150 mm/s. printDensity: -1 printer default,
    // 0..15 (shown as 1..16). upsideDown: 0 or 1. A value outside its list selects no row and
    // reads back as one below the list's first value; a format not in its list keeps the row.
    void setProperties(double widthMM, double heightMM, int printSpeed, int printDensity, int upsideDown,
                       QString dateFormat, QString timeFormat);
    void getProperties(double *widthMM, double *heightMM, int *printSpeed, int *printDensity, int *upsideDown,
                       QString *dateFormat, QString *timeFormat) const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::LabelSetupDialog *ui;
};

#endif
