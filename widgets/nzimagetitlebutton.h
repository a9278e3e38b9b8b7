#ifndef NZIMAGETITLEBUTTON_H
#define NZIMAGETITLEBUTTON_H

#include "widgets/nzimagetitlelook.h"

#include <QPoint>
#include <QPushButton>

// A touch button with an image above its title; the title shrinks until it fits its band.
// Presses follow the touch rules (see NZTouchableButton).
class NZImageTitleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NZImageTitleButton(QWidget *parent = nullptr);
    explicit NZImageTitleButton(const QString &text, QWidget *parent = nullptr);

    const NZImageTitleLook &look() const { return m_look; }
    void setLook(const NZImageTitleLook &look);
    void setImage(const QImage &image);
    bool isPressed() const { return m_pressed; }
    QPoint pressGlobalPos() const { return m_pressGlobalPos; }
    QPoint releaseGlobalPos() const { return m_releaseGlobalPos; }

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    NZImageTitleLook m_look;
    bool m_pressed = false;
    QPoint m_pressGlobalPos;
    QPoint m_releaseGlobalPos;
};

#endif // NZIMAGETITLEBUTTON_H
