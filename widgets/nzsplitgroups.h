#ifndef NZSPLITGROUPS_H
#define NZSPLITGROUPS_H

#include "widgets/nzrecommendableinterface.h"

#include <QWidget>

class NZComboBox;
class NZFastLabel;
class NZLabel;
class NZLineEdit;
class NZPlainTextEdit;
class NZRecommendablePlainTextEdit;
class NZTitleButton;

// Row groups of a leading and a trailing widget: the leading one takes splitRatio of the width,
// the trailing one the rest. The input forms set the ratio of the label groups so that all
// labels of a form share one column. The members are created with the group; setSplitRatio
// keeps the ratio within 0 to 1 and lays the group out at once.

// Places a leading and a trailing widget side by side in a row of W by H.
void NZSplitGroups_Layout(QWidget *leading, QWidget *trailing, double splitRatio, int W, int H);

class NZLabelEditGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZLabelEditGroup(QWidget *parent = nullptr);

    NZLabel *label() const { return m_label; }
    NZLineEdit *lineEdit() const { return m_lineEdit; }
    double splitRatio() const { return m_splitRatio; }
    void setSplitRatio(double ratio);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZLabel *m_label;
    NZLineEdit *m_lineEdit;
    double m_splitRatio = 0.3;
};

class NZLabelComboGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZLabelComboGroup(QWidget *parent = nullptr);

    NZLabel *label() const { return m_label; }
    NZComboBox *comboBox() const { return m_comboBox; }
    double splitRatio() const { return m_splitRatio; }
    void setSplitRatio(double ratio);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZLabel *m_label;
    NZComboBox *m_comboBox;
    double m_splitRatio = 0.3;
};

class NZLabelEditInput : public QWidget
{
    Q_OBJECT
public:
    explicit NZLabelEditInput(QWidget *parent = nullptr);

    NZLabel *label() const { return m_label; }
    NZLineEdit *input() const { return m_input; }
    double splitRatio() const { return m_splitRatio; }
    void setSplitRatio(double ratio);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZLabel *m_label;
    NZLineEdit *m_input;
    double m_splitRatio = 0.3;
};

class NZLabelPlainTextEditGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZLabelPlainTextEditGroup(QWidget *parent = nullptr);

    NZLabel *label() const { return m_label; }
    NZPlainTextEdit *plainTextEdit() const { return m_plainTextEdit; }
    double splitRatio() const { return m_splitRatio; }
    void setSplitRatio(double ratio);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZLabel *m_label;
    NZPlainTextEdit *m_plainTextEdit;
    double m_splitRatio = 0.3;
};

class NZButtonEditGroup : public QWidget
{
    Q_OBJECT
public:
    explicit NZButtonEditGroup(QWidget *parent = nullptr);

    NZTitleButton *button() const { return m_button; }
    NZLineEdit *lineEdit() const { return m_lineEdit; }
    double splitRatio() const { return m_splitRatio; }
    void setSplitRatio(double ratio);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    NZTitleButton *m_button;
    NZLineEdit *m_lineEdit;
    double m_splitRatio = 0.3;
};

// A label beside an editor that grows with its text: the group asks an auto-height form for the
// height of the text plus one line, and says so whenever the text changes.
class NZFastLabelRecommendablePlainTextEditGroup : public QWidget, public NZRecommendableInterface
{
    Q_OBJECT
    Q_INTERFACES(NZRecommendableInterface)
public:
    explicit NZFastLabelRecommendablePlainTextEditGroup(QWidget *parent = nullptr);

    NZFastLabel *label() const { return m_label; }
    NZRecommendablePlainTextEdit *plainTextEdit() const { return m_plainTextEdit; }
    double splitRatio() const { return m_splitRatio; }
    void setSplitRatio(double ratio);
    QSize recommendSize() override;

signals:
    void recommendSizeMayChanged();

protected:
    void resizeEvent(QResizeEvent *e) override;

private slots:
    void onRecommendSizeMayChanged();

private:
    NZFastLabel *m_label;
    NZRecommendablePlainTextEdit *m_plainTextEdit;
    double m_splitRatio = 0.3;
};

#endif // NZSPLITGROUPS_H
