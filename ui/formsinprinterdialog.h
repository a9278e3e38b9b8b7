#ifndef FORMSINPRINTERDIALOG_H
#define FORMSINPRINTERDIALOG_H

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Lists the forms stored in the printer with its memory use; deletes a form, saves a form's
// command text to a file, or reads a form back for editing. After an "Edit" whose form text
// arrived it closes itself, and the caller takes the name and text.
class FormsInPrinterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FormsInPrinterDialog(QWidget *parent = nullptr);
    ~FormsInPrinterDialog() override;

    // Reads the memory line and the form list; disabled until done.
    void doQueryFormInformation();
    void doQueryFormContent(const QString &formName);

    // Set only by an "Edit" whose form text arrived.
    QString getEditFormName() const { return editFormName; }
    QString getEditFormContent() const { return editFormContent; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnSave_clicked();
    void on_btnDelete_clicked();
    void on_btnRefresh_clicked();
    void on_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void onQueryFormInformationSucceed(const QString &formInformation);
    void onQueryMemoryInformationSucceed(const QString &memoryInformation);
    void onMultiQuery_MemoryInformation_FormInformation_Finished();
    void onQueryFormContentSucceed(const QString &formName, const QString &formContent);
    void onQueryFormContentFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Widgets {
        QListWidget *listWidget = nullptr;
        QPushButton *btnCancel = nullptr;
        QPushButton *btnRefresh = nullptr;
        QPushButton *btnSave = nullptr;
        QPushButton *btnDelete = nullptr;
        QPushButton *btnOK = nullptr;
        QLabel *labelMemoryInfo = nullptr;
    };

    // The selected form, after checking that its name can go into a form command; empty when
    // there is none or it cannot.
    QString currentSendableForm();
    void queryContentFor(const char *purpose);

    Widgets *ui;
    QString editFormName;
    QString editFormContent;
};

#endif
