#ifndef NZTITLELABEL_H
#define NZTITLELABEL_H

#include <QColor>
#include <QLabel>

// A label that paints its plain text centred, sized from its height and width (not shrunk),
// whatever the label's alignment.
class NZTitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit NZTitleLabel(QWidget *parent = nullptr);
    explicit NZTitleLabel(const QString &text, QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    QColor textColor() const { return m_textColor; }
    int charsPerWidth() const { return m_charsPerWidth; }
    void setBackgroundColor(const QColor &color);
    void setTextColor(const QColor &color);
    // Held at 1 or more: it divides the width.
    void setCharsPerWidth(int chars);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_backgroundColor;
    QColor m_textColor;
    int m_charsPerWidth = 8;
};

#endif // NZTITLELABEL_H
