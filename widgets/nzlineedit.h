#ifndef NZLINEEDIT_H
#define NZLINEEDIT_H

#include <QLineEdit>

// A line edit whose font fits its height and a width of charCount characters. Escape, Back and
// Return only take the focus away.
class NZLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit NZLineEdit(QWidget *parent = nullptr);

    int charCount() const { return m_charCount; }
    // Held at 1 or more: it divides the width. Takes effect at the next fitting.
    void setCharCount(int count);

    static QString defaultStyleSheet;

protected:
    bool event(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private slots:
    void autoSetFontSize();

private:
    int m_charCount = 10;
};

#endif // NZLINEEDIT_H
