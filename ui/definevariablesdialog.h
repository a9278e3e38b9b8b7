#ifndef DEFINEVARIABLESDIALOG_H
#define DEFINEVARIABLESDIALOG_H

#include "document/dscontentvariableinterfaceepl.h"

#include <QDialog>
#include <QString>

class QCloseEvent;
class QListWidgetItem;

namespace Ui {
class DefineVariablesDialog;
}

// The label's printer variables (V0..V99) and counters (C0..C9), edited on a working copy that
// reaches the page only through getVariableInterface() after OK. "From Printer" replaces the
// copy with the printer's own listing, queried through the work thread.
class DefineVariablesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DefineVariablesDialog(QWidget *parent = nullptr);
    ~DefineVariablesDialog() override;

    bool accepted = false;

    void setVariableInterface(DSContentVariableInterfaceEPL *source);
    // Replaces the target's variables and counters; its date and time formats stay.
    void getVariableInterface(DSContentVariableInterfaceEPL *target) const;

public slots:
    void refreshUI();
    void onVariableChanged(const QString &text);
    void connectVariableChangedSlots(bool bConnectSlot);
    void onQueryVariablesSucceed(const QString &variables);
    void onQueryVariablesFinished();

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnNew_clicked();
    void on_btnFromPrinter_clicked();
    void on_btnDelete_clicked();
    void on_btnDeleteAll_clicked();
    void on_rbVariables_toggled(bool checked);
    void on_rbCounters_toggled(bool checked);
    void on_listWidget_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool showsVariables() const;
    // Number of a list row ("V12" -> 12); -1 without a row.
    int rowNumber(const QListWidgetItem *item) const;
    QString rowText(int number) const;
    void showRecord(QListWidgetItem *current);

    Ui::DefineVariablesDialog *ui;
    DSContentVariableInterfaceEPL working;
};

#endif
