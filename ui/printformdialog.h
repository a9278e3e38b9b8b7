#ifndef PRINTFORMDIALOG_H
#define PRINTFORMDIALOG_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

namespace Ui {
class PrintFormDialog;
}

// Prints a form stored in the printer: asks which form is active and what it prompts for, takes
// one value per prompt typed in or one row of values per spreadsheet row, and sends the job.
// It keeps open after printing, and can make another stored form the active one.
class PrintFormDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PrintFormDialog(QWidget *parent = nullptr);
    ~PrintFormDialog() override;

    // Counted requests: the dialog is disabled until each has finished.
    void doQueryActiveForm();
    void doQueryVariables();
    void doSelectActiveForm(const QString &name);

    QString getActiveFormName() const { return activeFormName; }
    // The prompts of the active form, in form order.
    QStringList getPrompts() const { return prompts; }

    bool accepted = false;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnSelectForm_clicked();
    void on_btnSelectExcelFile_clicked();
    void loadTableWidgetExcelFromFile();
    void onQueryActiveFormSucceed(const QString &activeForm);
    void onQueryActiveFormFinished();
    void onQueryVariablesSucceed(const QString &variables);
    void onQueryVariablesFinished();
    void onQueryFormInformationSucceed(const QString &formInformation);
    void onQueryFormInformationFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void issueRequest();
    void finishRequest();
    // Fills the spreadsheet table from the named file; `error` (when given) receives why a
    // named file gave no rows.
    void loadExcel(QString *error);
    QList<QStringList> inputValueSets() const;
    QList<QStringList> excelValueSets() const;

    Ui::PrintFormDialog *ui;
    int requestsFinished = 0;
    int requestsIssued = 0;
    QString activeFormName;
    QStringList prompts;
};

#endif
