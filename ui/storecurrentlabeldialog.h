#ifndef STORECURRENTLABELDIALOG_H
#define STORECURRENTLABELDIALOG_H

#include "app/workthreadtypes.h"

#include <QDialog>
#include <QString>

class QListWidgetItem;

namespace Ui {
class StoreCurrentLabelDialog;
}

// Stores the label being designed in the printer under a name. It shows the forms already there
// and the printer's memory, and stays open so that several names can be stored in a row.
class StoreCurrentLabelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit StoreCurrentLabelDialog(QWidget *parent = nullptr);
    ~StoreCurrentLabelDialog() override;

    // The label's declarations and form body, and the size check the printer applies before
    // storing it.
    void setFormContent(const QString &text) { formContent = text; }
    QString getFormContent() const { return formContent; }
    void setCheckBeforeWrite(const CheckBeforeWrite &check) { checkBeforeWrite = check; }
    CheckBeforeWrite getCheckBeforeWrite() const { return checkBeforeWrite; }

    // Checks the connection, then reads the memory line and the form list; disabled until done.
    void doMultiQuery_MemoryInformation_FormInformation();
    void doStoreForm(const QString &name);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnRefresh_clicked();
    void on_listWidget_itemClicked(QListWidgetItem *item);
    void onQueryMemoryInformationSucceed(const QString &memoryInformation);
    void onQueryFormInformationSucceed(const QString &formInformation);
    void onMultiQuery_MemoryInformation_FormInformation_Finished();
    void onStoreFormFinished(bool result);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui::StoreCurrentLabelDialog *ui;
    QString formContent;
    CheckBeforeWrite checkBeforeWrite;
};

#endif
