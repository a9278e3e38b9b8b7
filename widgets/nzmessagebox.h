#ifndef NZMESSAGEBOX_H
#define NZMESSAGEBOX_H

#include <QDialog>

class NZHorizontalLineWidget;
class NZHorizontalStretchWidgetGroup;
class NZMultiLineLabel;
class NZTitleButton;
class NZTitleLabel;
class QAbstractButton;

// A message box laid out in bands of its own height: title, line, message, line and a bar of up
// to three answer buttons. It records which button closed it in clickedIndex (-1 until a button
// was clicked); a close by other means leaves clickedIndex as it was.
class NZMessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit NZMessageBox(QWidget *parent = nullptr);

    NZTitleLabel *titleWidget() const { return m_titleWidget; }
    NZMultiLineLabel *infoLabel() const { return m_infoLabel; }
    NZTitleButton *btn0() const { return m_btn0; }
    NZTitleButton *btn1() const { return m_btn1; }
    NZTitleButton *btn2() const { return m_btn2; }
    NZHorizontalStretchWidgetGroup *buttonBar() const { return m_buttonBar; }
    NZHorizontalLineWidget *line1() const { return m_line1; }
    NZHorizontalLineWidget *line2() const { return m_line2; }
    int clickedIndex() const { return m_clickedIndex; }

    // Sets the text of button 0, 1 or 2; a button without text is hidden and takes no room.
    void setButtonText(int index, const QString &text);

protected:
    void resizeEvent(QResizeEvent *e) override;
    // For the synchronous dialog, which runs the box for another thread.
    void setClickedIndex(int index) { m_clickedIndex = index; }

private slots:
    void onBtnClicked();

private:
    NZTitleLabel *m_titleWidget;
    NZMultiLineLabel *m_infoLabel;
    NZTitleButton *m_btn0;
    NZTitleButton *m_btn1;
    NZTitleButton *m_btn2;
    NZHorizontalStretchWidgetGroup *m_buttonBar;
    NZHorizontalLineWidget *m_line1;
    NZHorizontalLineWidget *m_line2;
    int m_clickedIndex = -1;
};

class NZMessageDialog : public NZMessageBox
{
    Q_OBJECT
public:
    using NZMessageBox::NZMessageBox;
};

#endif // NZMESSAGEBOX_H
