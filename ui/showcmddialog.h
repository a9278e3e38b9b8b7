#ifndef SHOWCMDDIALOG_H
#define SHOWCMDDIALOG_H

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace Ui {
class ShowCmdDialog;
}

// Shows the command texts that store the current label as a form and print it, and sends them,
// as edited, to the printer.
class ShowCmdDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShowCmdDialog(QWidget *parent = nullptr);
    ~ShowCmdDialog() override;

    void setDownloadLabelCmd(const QString &text);
    void setPrintLabelCmd(const QString &text);
    // What the editors show now, with CR LF line ends (as a click would send it).
    QString downloadLabelCmd() const;
    QString printLabelCmd() const;

    // Every CR LF becomes LF, then every LF becomes CR LF.
    static QString normalizeLineEnds(const QString &text);

signals:
    // An edited text to send to the printer as it is.
    void sendRequested(const QString &text);

private slots:
    void on_btnDownloadLabel_clicked();
    void on_btnPrintLabel_clicked();

private:
    static void refreshEditor(QPlainTextEdit *editor, QString *lastGenerated, const QString &text);

    Ui::ShowCmdDialog *ui;
    QString lastDownloadLabelCmd;
    QString lastPrintLabelCmd;
};

#endif
