#ifndef NZTITLEBUTTON_H
#define NZTITLEBUTTON_H

#include "widgets/nzpaintutils.h"

#include <QPushButton>

// A painted push button showing its text centred, as large as fits. Clicks are Qt's own.
class NZTitleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NZTitleButton(QWidget *parent = nullptr);
    explicit NZTitleButton(const QString &text, QWidget *parent = nullptr);

    NZStateColors backgroundColors() const { return m_backgroundColors; }
    NZStateColors textColors() const { return m_textColors; }
    int charsPerWidth() const { return m_charsPerWidth; }
    bool isPressed() const { return m_pressed; }
    void setBackgroundColors(const NZStateColors &colors);
    void setTextColors(const NZStateColors &colors);
    // Held at 1 or more: it divides the width.
    void setCharsPerWidth(int chars);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    NZStateColors m_backgroundColors;
    NZStateColors m_textColors;
    int m_charsPerWidth = 4;
    bool m_pressed = false;
};

#endif // NZTITLEBUTTON_H
