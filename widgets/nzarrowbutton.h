#ifndef NZARROWBUTTON_H
#define NZARROWBUTTON_H

#include <QPushButton>

// A push button that draws only an open arrow head pointing one way, on no background.
class NZArrowButton : public QPushButton
{
    Q_OBJECT
public:
    enum Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

    explicit NZArrowButton(int direction = Right, QWidget *parent = nullptr);

    int direction() const { return m_direction; }
    double thicknessRatio() const { return m_thicknessRatio; }
    void setDirection(int direction);
    // Share of the width (left, right) or height (up, down) for the stroke, kept within 0 to 1.
    void setThicknessRatio(double ratio);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int m_direction;
    double m_thicknessRatio = 0.1;
};

#endif // NZARROWBUTTON_H
