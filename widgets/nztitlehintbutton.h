#ifndef NZTITLEHINTBUTTON_H
#define NZTITLEHINTBUTTON_H

#include "widgets/nzpaintutils.h"

#include <QPushButton>

// A painted push button with a title above a smaller hint, both left-aligned. Clicks are Qt's own.
class NZTitleHintButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NZTitleHintButton(QWidget *parent = nullptr);

    NZStateColors backgroundColors() const { return m_backgroundColors; }
    NZStateColors textColors() const { return m_textColors; }
    QString title() const { return m_title; }
    QString hint() const { return m_hint; }
    int charsPerWidth() const { return m_charsPerWidth; }
    bool isPressed() const { return m_pressed; }
    void setBackgroundColors(const NZStateColors &colors);
    void setTextColors(const NZStateColors &colors);
    void setTitle(const QString &title);
    void setHint(const QString &hint);
    // Held at 1 or more: it divides the width.
    void setCharsPerWidth(int chars);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    NZStateColors m_backgroundColors;
    NZStateColors m_textColors;
    QString m_title;
    QString m_hint;
    int m_charsPerWidth = 8;
    bool m_pressed = false;
};

#endif // NZTITLEHINTBUTTON_H
