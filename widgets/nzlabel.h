#ifndef NZLABEL_H
#define NZLABEL_H

#include <QColor>
#include <QLabel>

// A label that paints its plain text itself at the largest size that fits, placed by the
// label's alignment. Pixmaps, rich text, margins, frames and word wrapping are not drawn.
class NZLabel : public QLabel
{
    Q_OBJECT
public:
    explicit NZLabel(QWidget *parent = nullptr);
    explicit NZLabel(const QString &text, QWidget *parent = nullptr);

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
    int m_charsPerWidth = 1;
};

#endif // NZLABEL_H
