/*
 * Paints a button as two thick strokes that meet at a tip, in place of the normal push button
 * look. The setters store a value and ask for a repaint; paintEvent derives all geometry from the
 * current size, so a resize needs no extra work.
 */
#include "widgets/nzarrowbutton.h"

#include "widgets/nzpaintutils.h"

#include <QLine>
#include <QPainter>

NZArrowButton::NZArrowButton(int direction, QWidget *parent) : QPushButton(parent), m_direction(direction) {}

void NZArrowButton::setDirection(int direction)
{
    m_direction = direction;
    update();
}

void NZArrowButton::setThicknessRatio(double ratio)
{
    m_thicknessRatio = NZPaintUtils_Share(ratio);
    update();
}

void NZArrowButton::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    // Neither the constructor nor the setter checks the direction, so this test guards the index
    // into lines.
    const bool known = m_direction >= Left && m_direction <= Down;
    const int side = (m_direction == Up || m_direction == Down) ? H : W;
    int t = int(side * m_thicknessRatio);
    // Half the stroke plus one pixel, as room at the edges: a width of 100 at ratio 0.1 gives t =
    // 10 and p = 6.
    int p = t / 2 + 1;
    if (t <= 2) {
        t = 3;
        p = 2;
    }
    // The two strokes of each direction, from the open ends to the tip.
    const QLine lines[4][2] = {
        {QLine(W - p, p, p, H / 2), QLine(W - p, H - p, p, H / 2)},
        {QLine(p, p, W - p, H / 2), QLine(p, H - p, W - p, H / 2)},
        {QLine(p, H - p, W / 2, p), QLine(W - p, H - p, W / 2, p)},
        {QLine(p, p, W / 2, H - p), QLine(W - p, p, W / 2, H - p)},
    };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(
        QPen(QBrush(Qt::lightGray, Qt::SolidPattern), known ? t : 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (!known) {
        painter.drawLine(QLine());
        painter.drawLine(QLine());
        return;
    }
    // The rows of lines follow the order of the Direction values, so both have to change together.
    painter.drawLines(lines[m_direction], 2);
}
