#ifndef PRINTFORMDIALOG_H
#define PRINTFORMDIALOG_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QTimer;
class SpreadsheetReadJob;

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
    // True while the named spreadsheet is read (on a thread of its own, with a progress bar and
    // a Cancel button); its rows fill the table when the read is done.
    bool isReadingSpreadsheet() const { return sheetRead != nullptr; }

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
    // Starts reading the named file into the spreadsheet table, cancelling a read still running;
    // with `warn`, a file that gives no rows is explained in a message box.
    void loadExcel(bool warn);
    void onSpreadsheetRead();
    void cancelSpreadsheetRead();
    void fillExcel(const QList<QStringList> &table);
    QList<QStringList> inputValueSets() const;
    QList<QStringList> excelValueSets() const;

    Ui::PrintFormDialog *ui;
    int requestsFinished = 0;
    int requestsIssued = 0;
    QString activeFormName;
    QStringList prompts;
    // The field length of each prompt: a spreadsheet cell is cut to it.
    QList<int> promptFieldLengths;
    std::unique_ptr<SpreadsheetReadJob> sheetRead;
    bool warnSheetError = false;
    QTimer *sheetProgressTimer = nullptr;
};

#endif
