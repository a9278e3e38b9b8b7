#ifndef NZINPUTWIDGET_H
#define NZINPUTWIDGET_H

#include <QWidget>

// Input forms: the visible child widgets stacked as full-width rows, laid out again at every
// resize. Separator lines take the spacing only; the labels of all label groups share one
// column, as wide as the widest label needs but at most 0.3 of the form's width.

// Divides its own height among its rows, as if there were at least minimumRowCount of them.
class NZInputWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NZInputWidget(QWidget *parent = nullptr);

    int minimumRowCount() const { return m_minimumRowCount; }
    double spacingRatio() const { return m_spacingRatio; }
    bool lastRowFillsRest() const { return m_lastRowFillsRest; }
    // Held at 1 or more.
    void setMinimumRowCount(int count);
    // Share of a row's height between it and the next one, within 0 to 1.
    void setSpacingRatio(double ratio);
    void setLastRowFillsRest(bool fills);

    virtual void relayout();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    int m_minimumRowCount = 5;
    double m_spacingRatio = 0.1;
    bool m_lastRowFillsRest = false;
};

class NZInputTextWidget : public NZInputWidget
{
    Q_OBJECT
public:
    using NZInputWidget::NZInputWidget;
};

// Gives every row rowHeight (a row that recommends a size may ask for more) and then takes the
// height its rows need, so that it can sit in a vertical scroll area.
class NZAutoSetHeightInputWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NZAutoSetHeightInputWidget(QWidget *parent = nullptr);

    int rowHeight() const { return m_rowHeight; }
    double spacingRatio() const { return m_spacingRatio; }
    // Not negative; takes effect at the next layout.
    void setRowHeight(int height);
    // Share of rowHeight between two rows, within 0 to 1.
    void setSpacingRatio(double ratio);

protected slots:
    virtual void relayout();

private:
    // The dialog that holds such a form sets its row height from the dialog's own and lays it
    // out at once.
    friend class NZVerticalScrollableOkCancelDialog;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    int m_rowHeight = 48;
    double m_spacingRatio = 0.1;
};

#endif // NZINPUTWIDGET_H
