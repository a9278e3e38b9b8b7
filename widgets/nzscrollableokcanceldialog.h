#ifndef NZSCROLLABLEOKCANCELDIALOG_H
#define NZSCROLLABLEOKCANCELDIALOG_H

#include "widgets/nzokcancelutils.h"

#include <QDialog>

class NZTouchableScrollArea;

// An OK/Cancel dialog whose content scrolls by dragging. The content is the scroll area's widget.
class NZScrollableOkCancelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NZScrollableOkCancelDialog(QWidget *parent = nullptr);

    NZTopSpacerWidget *topSpacer() const { return m_parts.topSpacer; }
    NZTouchableScrollArea *scrollArea() const { return m_scrollArea; }
    // The scroll area's widget; the area owns it.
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
    NZTouchableScrollArea *m_scrollArea;
    double m_buttonHeightRatio = 0.125;
    bool m_okClicked = false;
};

// An OK/Cancel dialog whose content scrolls vertically at the dialog's width. An auto-height
// input form as content gets its row height from the dialog's height.
class NZVerticalScrollableOkCancelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NZVerticalScrollableOkCancelDialog(QWidget *parent = nullptr);

    NZTopSpacerWidget *topSpacer() const { return m_parts.topSpacer; }
    NZTouchableScrollArea *scrollArea() const { return m_scrollArea; }
    // The scroll area's widget; the area owns it.
    void setContent(QWidget *content);
    NZTitleButton *rightButton() const { return m_parts.rightButton; }
    NZTitleButton *leftButton() const { return m_parts.leftButton; }
    double buttonHeightRatio() const { return m_buttonHeightRatio; }
    double rowHeightRatio() const { return m_rowHeightRatio; }
    // Both kept within 0 to 1; they take effect at the next resize.
    void setButtonHeightRatio(double ratio);
    void setRowHeightRatio(double ratio);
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
    NZTouchableScrollArea *m_scrollArea;
    double m_buttonHeightRatio = 0.125;
    double m_rowHeightRatio = 0.1;
    bool m_okClicked = false;
};

#endif // NZSCROLLABLEOKCANCELDIALOG_H
