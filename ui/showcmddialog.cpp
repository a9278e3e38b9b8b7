#include "ui/showcmddialog.h"

#include "ui_showcmddialog.h"

ShowCmdDialog::ShowCmdDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ShowCmdDialog)
{
    ui->setupUi(this);
}

ShowCmdDialog::~ShowCmdDialog()
{
    delete ui;
}

QString ShowCmdDialog::normalizeLineEnds(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return result;
}

void ShowCmdDialog::setDownloadLabelCmd(const QString &text)
{
    if (normalizeLineEnds(ui->editDownloadLabelCmd->toPlainText()) != text)
        ui->editDownloadLabelCmd->setPlainText(text);
}

void ShowCmdDialog::setPrintLabelCmd(const QString &text)
{
    if (normalizeLineEnds(ui->editPrintLabelCmd->toPlainText()) != text)
        ui->editPrintLabelCmd->setPlainText(text);
}

QString ShowCmdDialog::downloadLabelCmd() const
{
    return ui->editDownloadLabelCmd->toPlainText();
}

QString ShowCmdDialog::printLabelCmd() const
{
    return ui->editPrintLabelCmd->toPlainText();
}

void ShowCmdDialog::on_btnDownloadLabel_clicked()
{
    const QString text = normalizeLineEnds(ui->editDownloadLabelCmd->toPlainText());
    if (!text.isEmpty())
        emit sendRequested(text);
}

void ShowCmdDialog::on_btnPrintLabel_clicked()
{
    const QString text = normalizeLineEnds(ui->editPrintLabelCmd->toPlainText());
    if (!text.isEmpty())
        emit sendRequested(text);
}
