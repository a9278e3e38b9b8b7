#ifndef NZANDROIDSCANBARCODEDIALOG_H
#define NZANDROIDSCANBARCODEDIALOG_H

#include <QDialog>
#include <QString>

// The phone build shows the system's scanner over this frameless dialog and closes it
// when the program becomes active again. The desktop never constructs it.
class NZAndroidScanBarcodeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NZAndroidScanBarcodeDialog(QWidget *parent = nullptr);
    ~NZAndroidScanBarcodeDialog() override;

private slots:
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    QString text;
    QMetaObject::Connection stateConnection;
};

#endif
