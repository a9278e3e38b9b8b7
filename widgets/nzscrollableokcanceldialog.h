#ifndef NZSCROLLABLEOKCANCELDIALOG_H
#define NZSCROLLABLEOKCANCELDIALOG_H

#include "widgets/nzokcanceldialogbase.h"

class NZTouchableScrollArea;

// An OK/Cancel dialog whose content scrolls by dragging. The content is the scroll area's widget.
class NZScrollableOkCancelDialog : public NZOkCancelDialogBase
{
    Q_OBJECT
public:
    explicit NZScrollableOkCancelDialog(QWidget *parent = nullptr);

    NZTouchableScrollArea *scrollArea() const { return m_scrollArea; }
    // The scroll area's widget; the area owns it.
    void setContent(QWidget *content);

protected:
    QWidget *closingContent() const override;
    void layoutContent(const QRect &rect) override;

private:
    NZTouchableScrollArea *m_scrollArea;
};

// An OK/Cancel dialog whose content scrolls vertically at the dialog's width. An auto-height
// input form as content gets its row height from the dialog's height.
class NZVerticalScrollableOkCancelDialog : public NZScrollableOkCancelDialog
{
    Q_OBJECT
public:
    explicit NZVerticalScrollableOkCancelDialog(QWidget *parent = nullptr);

    double rowHeightRatio() const { return m_rowHeightRatio; }
    // Kept within 0 to 1; takes effect at the next resize.
    void setRowHeightRatio(double ratio);

protected:
    void layoutContent(const QRect &rect) override;

private:
    double m_rowHeightRatio = 0.1;
};

#endif // NZSCROLLABLEOKCANCELDIALOG_H
