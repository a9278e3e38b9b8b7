#ifndef NZIOSSCANBARCODEDIALOG_H
#define NZIOSSCANBARCODEDIALOG_H

#include <QDialog>

// The phone build presents the system's scanner when this dialog is shown. The desktop
// never constructs it.
class NZIosScanBarcodeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NZIosScanBarcodeDialog(QWidget *parent = nullptr);
    ~NZIosScanBarcodeDialog() override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
