#ifndef NZOKCANCELDIALOG_H
#define NZOKCANCELDIALOG_H

#include "widgets/nzokcancelutils.h"

#include <QDialog>

// A content widget above Cancel and OK buttons, laid out in shares of the dialog's height. The
// content may refuse to close through NZOkCancelInterface; okClicked tells the caller how the
// dialog was left.
class NZOkCancelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NZOkCancelDialog(QWidget *parent = nullptr);

    NZTopSpacerWidget *topSpacer() const { return m_parts.topSpacer; }
    QWidget *content() const { return m_content; }
    // Takes the widget as the dialog's child; nullptr leaves the dialog without content.
    void setContent(QWidget *content);
    NZTitleButton *rightButton() const { return m_parts.rightButton; }
    NZTitleButton *leftButton() const { return m_parts.leftButton; }
    double buttonHeightRatio() const { return m_buttonHeightRatio; }
    // Kept within 0 to 1; takes effect at the next resize.
    void setButtonHeightRatio(double ratio);
    bool okClicked() const { return m_okClicked; }

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private slots:
    void onBtnOkClicked();
    void onBtnCancelClicked();

private:
    NZOkCancelParts m_parts;
    QWidget *m_content = nullptr;
    double m_buttonHeightRatio = 0.125;
    bool m_okClicked = false;
};

#endif // NZOKCANCELDIALOG_H
