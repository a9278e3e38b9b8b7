/*
 * Turns two known pixel positions into a millimetre range for the whole ruler and paints ticks,
 * labels and an optional marker over it. setTickMMAtomatic stores the range and schedules a
 * repaint; paintEvent then has computeTicks place the ticks, both taking their spacing from
 * tickStepMM. The range is worked out from the widget's length at the time of the call, so it has
 * to be set again after a resize.
 */
#include "document/dspagerulerwidget.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>
#include <limits>

namespace {

// Beyond this a millimetre value can no longer be stepped through whole numbers in a double.
constexpr double kMaxRulerMM = 1e15;

// NaN, infinite, empty and reversed ranges all fail here, before a loop or a conversion to qint64
// relies on them.
bool isDrawableRange(double start, double end)
{
    return std::isfinite(start) && std::isfinite(end) && end > start && std::fabs(start) <= kMaxRulerMM
           && std::fabs(end) <= kMaxRulerMM;
}

} // namespace

DSPageRulerWidget::DSPageRulerWidget(int orientation_, QWidget *parent)
    : QWidget(parent),
      orientation(orientation_),
      markerMM(std::numeric_limits<double>::quiet_NaN())
{
}

DSPageRulerWidget::~DSPageRulerWidget() = default;

void DSPageRulerWidget::setTickMMAtomatic(double p0, double mm0, double p1, double mm1)
{
    // Two equal pixels give no scale; the previous range stays in place.
    if (p1 - p0 == 0)
        return;
    const double g = (mm1 - mm0) / (p1 - p0);
    double length = 0;
    if (orientation == Vertical)
        length = height();
    else if (orientation == Horizontal)
        length = width();
    else
        return;
    // Extends the line through both points to the ruler's ends: with pixel 30 at 0 mm and pixel
    // 430 at 100 mm, g is 0.25, so an 800 pixel ruler runs from -7.5 to 192.5.
    startMM = mm0 - p0 * g;
    endMM = startMM + g * length;
    update();
}

double DSPageRulerWidget::tickStepMM(double start, double end)
{
    if (!isDrawableRange(start, end))
        return 1;
    double step = 1;
    // A range of 0 to 50000 would need 50000 ticks at step 1, so the step becomes 10 and 5000
    // remain.
    while ((end - std::trunc(start / step) * step) / step > kMaxTicks)
        step *= 10;
    return step;
}

QVector<DSPageRulerTick> DSPageRulerWidget::computeTicks(double start, double end, double length)
{
    QVector<DSPageRulerTick> ticks;
    if (!isDrawableRange(start, end) || !(length > 0))
        return ticks;
    const double ppm = length / (end - start);
    const double step = tickStepMM(start, end);
    const double majorStep = step * 10;
    // Truncation goes towards zero: a start of 7.5 gives a first tick at 7, just before the ruler,
    // while -7.5 gives -7, just inside it.
    const double first = std::trunc(start / step) * step;
    for (qint64 k = 0; k <= kMaxTicks; ++k) {
        const double i = first + double(k) * step;
        if (!(i < end))
            break;
        const bool major = std::fmod(i, majorStep) == 0;
        ticks.append({(i - start) * ppm, qint64(i), major});
    }
    return ticks;
}

void DSPageRulerWidget::paintEvent(QPaintEvent *)
{
    if (!(endMM > startMM))
        return;
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setFont(font());

    const bool horizontal = orientation == Horizontal;
    const double L = horizontal ? width() : height();
    const double T = horizontal ? height() : width();
    const double ppm = L / (endMM - startMM);
    // Pixels between two labelled ticks, which bounds the label's width.
    const double s = std::trunc(ppm * 10 * tickStepMM(startMM, endMM));
    const double shortEnd = std::trunc(T * 0.75);

    const QVector<DSPageRulerTick> ticks = computeTicks(startMM, endMM, L);
    for (const DSPageRulerTick &tick : ticks) {
        const double q = tick.pos;
        const double line = std::trunc(q);
        if (tick.major) {
            const QString text = QString::number(tick.mm);
            if (horizontal) {
                painter.drawLine(QLineF(line, T, line, 0));
                painter.drawText(QRectF(q + 2, T * 0.125, s - 4, T * 0.5), text, QTextOption());
            } else {
                painter.drawLine(QLineF(T, line, 0, line));
                painter.save();
                // After the quarter turn, text runs downwards and its y axis points left, so 0.375
                // T lands in the same band as the horizontal labels. Without the restore, the
                // turns would add up from label to label.
                QTransform transform;
                transform.translate(T, q);
                transform.rotate(90, Qt::ZAxis);
                painter.setTransform(transform, true);
                painter.drawText(QRectF(2, T * 0.375, s - 4, T * 0.5), text, QTextOption());
                painter.restore();
            }
        } else if (horizontal) {
            painter.drawLine(QLineF(line, T, line, shortEnd));
        } else {
            painter.drawLine(QLineF(T, line, shortEnd, line));
        }
    }

    if (startMM < markerMM && markerMM < endMM) {
        const double x = std::trunc((markerMM - startMM) * ppm);
        if (horizontal)
            painter.drawLine(QLineF(x, T, x, 0));
        else
            painter.drawLine(QLineF(T, x, 0, x));
    }
}
