#ifndef DSPAGERULERWIDGET_H
#define DSPAGERULERWIDGET_H

#include <QVector>
#include <QWidget>

// One tick of a ruler: where it lies along the ruler (pixels from the first pixel), the
// millimetre value it marks and whether it is a long, labelled tick.
struct DSPageRulerTick {
    double pos;
    qint64 mm;
    bool major;
};

// A millimetre ruler beside the page view: orientation 1 runs downwards, 2 to the right; any
// other orientation keeps no range and draws nothing.
class DSPageRulerWidget : public QWidget
{
    Q_OBJECT

public:
    enum Orientation { Vertical = 1, Horizontal = 2 };

    // The most ticks a ruler draws. Past it the tick step grows tenfold at a time, so that a
    // huge page or a tiny zoom cannot stall the GUI with millions of lines.
    static constexpr int kMaxTicks = 20000;

    DSPageRulerWidget(int orientation, QWidget *parent = nullptr);
    ~DSPageRulerWidget() override;

    int orientation;
    double startMM = 0;
    double endMM = 0;
    double markerMM; // no marker until set: NaN lies inside no range

    // Makes pixel p0 of the ruler show mm0 and pixel p1 show mm1.
    void setTickMMAtomatic(double p0, double mm0, double p1, double mm1);

    // The ticks of the range start..end over a ruler of the given length in pixels: one per
    // whole millimetre from trunc(start), long ones at multiples of ten; the step grows tenfold
    // while there would be more than kMaxTicks.
    static QVector<DSPageRulerTick> computeTicks(double start, double end, double length);
    // The millimetres between two neighbouring ticks for that range (1, 10, 100, ...).
    static double tickStepMM(double start, double end);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif
