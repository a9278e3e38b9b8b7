/*
 * Fills its whole rectangle with one colour, white until setFillColor changes it, and paints
 * nothing while either side is below one pixel.
 */
#include "widgets/nzspacerwidget.h"

#include "widgets/nzpaintutils.h"

#include <QPainter>

NZSpacerWidget::NZSpacerWidget(QWidget *parent) : QWidget(parent), m_fillColor(Qt::white) {}

void NZSpacerWidget::setFillColor(const QColor &color)
{
    m_fillColor = color;
    update();
}

void NZSpacerWidget::paintEvent(QPaintEvent *)
{
    if (width() < 1 || height() < 1)
        return;
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), m_fillColor);
}
