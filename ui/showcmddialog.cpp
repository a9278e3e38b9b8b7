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

// The editor is refreshed only while it still shows the text generated last: once the user has
// edited it, the edit stays (with its cursor and scroll position) until the user brings it back
// to that text. An unchanged label leaves the editor alone as well.
void ShowCmdDialog::refreshEditor(QPlainTextEdit *editor, QString *lastGenerated, const QString &text)
{
    if (normalizeLineEnds(editor->toPlainText()) != normalizeLineEnds(*lastGenerated))
        return;
    if (text == *lastGenerated)
        return;
    editor->setPlainText(text);
    *lastGenerated = text;
}

void ShowCmdDialog::setDownloadLabelCmd(const QString &text)
{
    refreshEditor(ui->editDownloadLabelCmd, &lastDownloadLabelCmd, text);
}

void ShowCmdDialog::setPrintLabelCmd(const QString &text)
{
    refreshEditor(ui->editPrintLabelCmd, &lastPrintLabelCmd, text);
}

QString ShowCmdDialog::downloadLabelCmd() const
{
    return normalizeLineEnds(ui->editDownloadLabelCmd->toPlainText());
}

QString ShowCmdDialog::printLabelCmd() const
{
    return normalizeLineEnds(ui->editPrintLabelCmd->toPlainText());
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
