#ifndef NZCOMBOBOX_H
#define NZCOMBOBOX_H

#include <QComboBox>

// A combo box whose font fits its height at every resize; its line edit (when editable) and its
// drop-down list get the same font.
class NZComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit NZComboBox(QWidget *parent = nullptr);

    // The drop-down list.
    QWidget *listWidget() const { return m_listWidget; }

    static QString defaultStyleSheet;

protected:
    void resizeEvent(QResizeEvent *e) override;

private slots:
    void autoSetFontSize(const QString &str, int textAreaHeight);

private:
    QWidget *m_listWidget;
};

#endif // NZCOMBOBOX_H
