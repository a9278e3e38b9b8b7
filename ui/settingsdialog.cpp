/*
 * Sends maintenance commands to the printer through the work thread. Clock setting, the two prints
 * and the reset are plain texts written without waiting for a reply. Reading the clock and
 * updating the firmware disable the dialog until the worker's matching Finished signal enables it
 * again. Commands go out when their button is pressed, so OK and Cancel apply or undo nothing.
 */
#include "ui/settingsdialog.h"

#include "ui_settingsdialog.h"

#include "app/userinteraction.h"
#include "app/workcontroller.h"
#include "ui/appglobals.h"

SettingsDialog::SettingsDialog(QWidget *parent) : QDialog(parent), ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    if (pWorkController && pWorkController->worker) {
        Worker *worker = pWorkController->worker;
        connect(worker, &Worker::onQueryTimeInformationSucceed, this, &SettingsDialog::onQueryTimeInformationSucceed);
        connect(worker, &Worker::onQueryTimeInformationFinished, this, &SettingsDialog::onQueryTimeInformationFinished);
        connect(worker, &Worker::onUpdatePrinterFirmwareFinished, this,
                &SettingsDialog::onUpdatePrinterFirmwareFinished);
        // This signal is not limited to firmware updates; rememberWorkerMessage() filters by
        // firmwareUpdating.
        connect(worker, &Worker::onMessage, this, &SettingsDialog::rememberWorkerMessage);
    }
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

// Month comes first, the year has two digits and hours run from 00 to 23. Fields are padded with
// zeros, so seven minutes past two in the afternoon ends in 14,07 and the seconds.
QString SettingsDialog::clockSetCommand(const QDateTime &now)
{
    return QStringLiteral("\r\nTS") + now.toString(QStringLiteral("MM,dd,yy,HH,mm,ss")) + QStringLiteral("\r\n");
}

void SettingsDialog::sendText(const QString &text)
{
    if (pWorkController)
        emit pWorkController->doWriteString(nzioPort, text);
}

void SettingsDialog::on_btnOK_clicked()
{
    accepted = true;
    close();
}

void SettingsDialog::on_btnCancel_clicked()
{
    close();
}

void SettingsDialog::on_btnClockSet_clicked()
{
    sendText(clockSetCommand(QDateTime::currentDateTime()));
}

void SettingsDialog::on_btnClockGet_clicked()
{
    // Checked before disabling, because without a controller no Finished signal would come to
    // enable the dialog again.
    if (!pWorkController)
        return;
    setEnabled(false);
    emit pWorkController->doQueryTimeInformation(nzioPort);
}

void SettingsDialog::on_btnPrintDiagnosticInformation_clicked()
{
    sendText(QStringLiteral("\r\nU\r\n"));
}

void SettingsDialog::on_btnPrintFormsList_clicked()
{
    sendText(QStringLiteral("\r\nFI\r\n"));
}

void SettingsDialog::on_btnResetPrinter_clicked()
{
    // Enter keeps the printer's data: only a deliberate OK erases it.
    const QMessageBox::StandardButton answer =
        UserInteraction::instance()->message(this, QMessageBox::Warning, QStringLiteral("Warning"),
                                             QStringLiteral("All information in printer will be erased !"),
                                             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    // Any other answer, including closing the box, sends nothing.
    if (answer == QMessageBox::Ok)
        sendText(QStringLiteral("\r\n\nM\r\nN\r\n"));
}

void SettingsDialog::on_btnUpdateFirmware_clicked()
{
    const QString file =
        UserInteraction::instance()->getOpenFileName(this, QString(), QString(), QStringLiteral("*.bin"));
    if (file.isEmpty() || !pWorkController)
        return;
    setEnabled(false);
    // The flag is set and the old text cleared before the request goes out, so that messages of
    // this update are kept and none from an earlier one is shown.
    firmwareUpdating = true;
    firmwareMessage.clear();
    emit pWorkController->doUpdatePrinterFirmware(nzioPort, file);
}

void SettingsDialog::onQueryTimeInformationSucceed(const QString &timeInformation)
{
    UserInteraction::instance()->message(this, QMessageBox::Information, tr("Information"), timeInformation,
                                         QMessageBox::Ok);
}

void SettingsDialog::onQueryTimeInformationFinished()
{
    setEnabled(true);
}

void SettingsDialog::rememberWorkerMessage(const QString &message)
{
    // Each message replaces the one before, leaving the last at the end.
    if (firmwareUpdating)
        firmwareMessage = message;
}

void SettingsDialog::onUpdatePrinterFirmwareFinished(bool result)
{
    setEnabled(true);
    // The update's state is reset before the message box opens, since the box runs its own event
    // loop and later worker messages could arrive during it. A failure with the remembered text
    // "X" shows "Update Failed" and "X" on the next line; after a success that text is dropped.
    firmwareUpdating = false;
    QString text = result ? tr("Update Success") : tr("Update Failed");
    if (!result && !firmwareMessage.isEmpty())
        text += QLatin1Char('\n') + firmwareMessage;
    firmwareMessage.clear();
    UserInteraction::instance()->message(this, QMessageBox::Information, tr("Information"), text, QMessageBox::Ok);
}
