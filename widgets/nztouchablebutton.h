#ifndef NZTOUCHABLEBUTTON_H
#define NZTOUCHABLEBUTTON_H

#include <QPoint>
#include <QPushButton>

// A push button for fingers: its click survives small movements, and drags pass through to a
// scrolling parent. It never enters Qt's own down state, so pressed() and released() are never
// emitted.
class NZTouchableButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NZTouchableButton(QWidget *parent = nullptr);
    explicit NZTouchableButton(const QString &text, QWidget *parent = nullptr);

    bool isPressed() const { return m_pressed; }
    QPoint pressGlobalPos() const { return m_pressGlobalPos; }
    QPoint releaseGlobalPos() const { return m_releaseGlobalPos; }

protected:
    bool event(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool m_pressed = false;
    QPoint m_pressGlobalPos;
    QPoint m_releaseGlobalPos;
};

#endif // NZTOUCHABLEBUTTON_H
