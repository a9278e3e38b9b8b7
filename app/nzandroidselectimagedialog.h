#ifndef NZANDROIDSELECTIMAGEDIALOG_H
#define NZANDROIDSELECTIMAGEDIALOG_H

#include <QDialog>
#include <QImage>

// The phone build shows the system's picture picker over this frameless dialog and closes it
// when the program becomes active again. The desktop never constructs it.
class NZAndroidSelectImageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NZAndroidSelectImageDialog(QWidget *parent = nullptr);
    ~NZAndroidSelectImageDialog() override;

private slots:
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    QImage image;
    QMetaObject::Connection stateConnection;
};

#endif
