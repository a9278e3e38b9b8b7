#ifndef NZHORIZONTALLINEWIDGET_H
#define NZHORIZONTALLINEWIDGET_H

#include <QColor>
#include <QWidget>

// A horizontal separator: one line across the full width, centred in the height.
class NZHorizontalLineWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NZHorizontalLineWidget(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    QColor lineColor() const { return m_lineColor; }
    int lineWidth() const { return m_lineWidth; }
    void setBackgroundColor(const QColor &color);
    void setLineColor(const QColor &color);
    // Not negative; 0 draws Qt's one-pixel cosmetic line.
    void setLineWidth(int width);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_backgroundColor;
    QColor m_lineColor;
    int m_lineWidth = 1;
};

#endif // NZHORIZONTALLINEWIDGET_H
