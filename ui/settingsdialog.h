#ifndef SETTINGSDIALOG_H
#define SETTINGSDIALOG_H

#include <QDateTime>
#include <QDialog>
#include <QString>

namespace Ui {
class SettingsDialog;
}

// The printer maintenance commands: clock, diagnostic print, forms list, reset and firmware
// update. Each button sends one request to the work thread; the dialog keeps no settings.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // The text "Set Clock" sends for the given local time.
    static QString clockSetCommand(const QDateTime &now);

    bool accepted = false;

public slots:
    void onQueryTimeInformationSucceed(const QString &timeInformation);
    void onQueryTimeInformationFinished();
    void onUpdatePrinterFirmwareFinished(bool result);

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnClockSet_clicked();
    void on_btnClockGet_clicked();
    void on_btnPrintDiagnosticInformation_clicked();
    void on_btnPrintFormsList_clicked();
    void on_btnResetPrinter_clicked();
    void on_btnUpdateFirmware_clicked();

private:
    // The worker's last status text during a firmware update, shown with "Update Failed" so the
    // user learns why (an empty, unreadable or too large file, or the chunk it stopped at).
    void rememberWorkerMessage(const QString &message);
    void sendText(const QString &text);

    Ui::SettingsDialog *ui;
    bool firmwareUpdating = false;
    QString firmwareMessage;
};

#endif
