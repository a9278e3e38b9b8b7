#ifndef SELECTACTIVEFORMDIALOG_H
#define SELECTACTIVEFORMDIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// Lists the printer's forms so that another one can be made the active form.
class SelectActiveFormDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectActiveFormDialog(QWidget *parent = nullptr);

    void setForms(const QStringList &forms);
    // Valid when accepted.
    QString getForm() const { return form; }

    bool accepted = false;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_listWidget_itemDoubleClicked(QListWidgetItem *item);

private:
    QListWidget *listWidget;
    QPushButton *btnCancel;
    QPushButton *btnOK;
    QString form;
};

#endif
