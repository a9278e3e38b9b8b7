#ifndef NZIOSSELECTIMAGEDIALOG_H
#define NZIOSSELECTIMAGEDIALOG_H

#include <QDialog>

// The phone build presents the system's picture picker when this dialog is shown. The desktop
// never constructs it.
class NZIosSelectImageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NZIosSelectImageDialog(QWidget *parent = nullptr);
    ~NZIosSelectImageDialog() override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
