/*
 * Paints a separator line over a filled background. The setters store a value and schedule a
 * repaint, and painting reads the stored values afresh each time.
 */
#include "widgets/nzhorizontallinewidget.h"

#include "widgets/nzpaintutils.h"

#include <QPainter>

NZHorizontalLineWidget::NZHorizontalLineWidget(QWidget *parent)
    : QWidget(parent),
      m_backgroundColor(Qt::white),
      m_lineColor(QColor(0xc0, 0xc0, 0xc0))
{
}

void NZHorizontalLineWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void NZHorizontalLineWidget::setLineColor(const QColor &color)
{
    m_lineColor = color;
    update();
}

void NZHorizontalLineWidget::setLineWidth(int width)
{
    // paintEvent both subtracts this value from the height and uses it as the pen width, so it
    // must not be negative.
    m_lineWidth = NZPaintUtils_NotNegative(width);
    update();
}

void NZHorizontalLineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), m_backgroundColor);
    painter.setPen(QPen(QBrush(m_lineColor), m_lineWidth));
    // Integer division rounds down: a height of 12 with a width of 1 gives y 5.
    const int y = (height() - m_lineWidth) / 2;
    painter.drawLine(0, y, width(), y);
}
