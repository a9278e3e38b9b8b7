#ifndef NZOKCANCELDIALOGBASE_H
#define NZOKCANCELDIALOGBASE_H

#include <QDialog>

class NZTitleButton;
class NZTopSpacerWidget;

// What the OK/Cancel dialogs share: a top spacer, Cancel at the bottom left and OK at the
// bottom right, each half the width and a share of the dialog's height, and the content
// between them. The caller tells OK from Cancel by okClicked, never by the dialog's result
// code. A content that implements NZOkCancelInterface may refuse to close.
class NZOkCancelDialogBase : public QDialog
{
    Q_OBJECT
public:
    NZTopSpacerWidget *topSpacer() const { return m_topSpacer; }
    NZTitleButton *rightButton() const { return m_rightButton; }
    NZTitleButton *leftButton() const { return m_leftButton; }
    double buttonHeightRatio() const { return m_buttonHeightRatio; }
    // Kept within 0 to 1; takes effect at the next resize.
    void setButtonHeightRatio(double ratio);
    bool okClicked() const { return m_okClicked; }

protected:
    explicit NZOkCancelDialogBase(QWidget *parent);

    // The widget asked whether the dialog may close; nullptr lets it close.
    virtual QWidget *closingContent() const = 0;
    // Gives the content the rectangle between the top spacer and the buttons.
    virtual void layoutContent(const QRect &rect) = 0;

    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private slots:
    void onBtnOkClicked();
    void onBtnCancelClicked();

private:
    NZTopSpacerWidget *m_topSpacer;
    NZTitleButton *m_rightButton;
    NZTitleButton *m_leftButton;
    double m_buttonHeightRatio = 0.125;
    bool m_okClicked = false;
};

#endif // NZOKCANCELDIALOGBASE_H
