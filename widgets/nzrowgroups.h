#ifndef NZROWGROUPS_H
#define NZROWGROUPS_H

#include <QColor>
#include <QList>
#include <QWidget>

class NZImageButton;
class NZImageTitleButton;
class NZLabel;
class NZLineEdit;
class NZPlainTextEdit;
class NZTitleButton;

// Row groups that place three to six members in one row from their own size at every resize.
// The members are created with the group; ratios from setters are kept within 0 to 1.

// Two buttons with a gap of gapRatio of the width between them.
class NZButtonButtonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZButtonButtonGroup(QWidget *parent = nullptr);

    NZTitleButton *button1() const { return m_button1; }
    NZTitleButton *button2() const { return m_button2; }
    double gapRatio() const { return m_gapRatio; }
    void setGapRatio(double ratio);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZTitleButton *m_button1;
    NZTitleButton *m_button2;
    double m_gapRatio = 0.1;
};

// A label, then in the rest an image and two buttons in the shares 0.4, 0.3 and 0.3.
class NZLabelImageButtonButtonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZLabelImageButtonButtonGroup(QWidget *parent = nullptr);

    NZLabel *label() const { return m_label; }
    NZImageButton *imageWidget() const { return m_imageWidget; }
    NZTitleButton *button1() const { return m_button1; }
    NZTitleButton *button2() const { return m_button2; }
    double splitRatio() const { return m_splitRatio; }
    // Lays the group out at once.
    void setSplitRatio(double ratio);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void layoutGroup();

    NZLabel *m_label;
    NZImageButton *m_imageWidget;
    NZTitleButton *m_button1;
    NZTitleButton *m_button2;
    double m_splitRatio = 0.3;
};

// Three stacked labels, then a square widget and two square buttons at the right edge, on a
// background that shows whether the group is enabled.
class NZLabel3Button2Group : public QWidget
{
    Q_OBJECT
public:
    explicit NZLabel3Button2Group(QWidget *parent = nullptr);

    NZLabel *label1() const { return m_label1; }
    NZLabel *label2() const { return m_label2; }
    NZLabel *label3() const { return m_label3; }
    NZTitleButton *button1() const { return m_button1; }
    NZTitleButton *button2() const { return m_button2; }
    NZImageButton *squareWidget() const { return m_squareWidget; }
    QColor enabledColor() const { return m_enabledColor; }
    QColor disabledColor() const { return m_disabledColor; }
    void setEnabledColor(const QColor &color);
    void setDisabledColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    NZLabel *m_label1;
    NZLabel *m_label2;
    NZLabel *m_label3;
    NZTitleButton *m_button1;
    NZTitleButton *m_button2;
    NZImageButton *m_squareWidget;
    QColor m_enabledColor;
    QColor m_disabledColor;
};

// A line edit with a square image-title button at the right edge.
class NZLineEditImageTitleButtonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZLineEditImageTitleButtonGroup(QWidget *parent = nullptr);

    NZLineEdit *lineEdit() const { return m_lineEdit; }
    NZImageTitleButton *button() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZLineEdit *m_lineEdit;
    NZImageTitleButton *m_button;
};

// A plain-text edit with a square image-title button at the right edge.
class NZPlainTextEditImageTitleButtonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZPlainTextEditImageTitleButtonGroup(QWidget *parent = nullptr);

    NZPlainTextEdit *plainTextEdit() const { return m_plainTextEdit; }
    NZImageTitleButton *button() const { return m_button; }

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZPlainTextEdit *m_plainTextEdit;
    NZImageTitleButton *m_button;
};

// Widgets of equal width sharing the row, with gaps of gapRatio of one widget's width; hidden
// widgets take no room.
class NZHorizontalStretchWidgetGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZHorizontalStretchWidgetGroup(QWidget *parent = nullptr);

    void addWidget(QWidget *widget);
    QList<QWidget *> widgets() const { return m_widgets; }
    double gapRatio() const { return m_gapRatio; }
    // Not negative (the shares would divide by zero); takes effect at the next layout.
    void setGapRatio(double ratio);
    // Lays the row out again, for instance after a member was shown or hidden.
    void relayout();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QList<QWidget *> m_widgets;
    double m_gapRatio = 0.05;
};

#endif // NZROWGROUPS_H
