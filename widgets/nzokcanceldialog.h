#ifndef NZOKCANCELDIALOG_H
#define NZOKCANCELDIALOG_H

#include "widgets/nzokcanceldialogbase.h"

// A content widget above Cancel and OK buttons, laid out in shares of the dialog's height. The
// content may refuse to close through NZOkCancelInterface; okClicked tells the caller how the
// dialog was left.
class NZOkCancelDialog : public NZOkCancelDialogBase
{
    Q_OBJECT
public:
    explicit NZOkCancelDialog(QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    // Takes the widget as the dialog's child; nullptr leaves the dialog without content.
    void setContent(QWidget *content);

protected:
    QWidget *closingContent() const override { return m_content; }
    void layoutContent(const QRect &rect) override;

private:
    QWidget *m_content = nullptr;
};

#endif // NZOKCANCELDIALOG_H
