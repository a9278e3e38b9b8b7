/*
 * Declares a blank coloured area: the setter stores the colour and requests a repaint, and the
 * paint handler reads it back to fill the rectangle.
 */
#ifndef NZSPACERWIDGET_H
#define NZSPACERWIDGET_H

#include <QColor>
#include <QWidget>

// A widget filled with one colour.
class NZSpacerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NZSpacerWidget(QWidget *parent = nullptr);

    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_fillColor;
};

#endif // NZSPACERWIDGET_H
