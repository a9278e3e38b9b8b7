#ifndef NZSETTINGBUTTON_H
#define NZSETTINGBUTTON_H

#include "widgets/nzpaintutils.h"

#include <QImage>
#include <QPushButton>

// A settings entry: icon at the left, title after it, value at the right and an optional
// chevron at the right edge. A value that would run into the title is left out. Clicks are Qt's.
class NZSettingButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NZSettingButton(QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    QString title() const { return m_title; }
    QString value() const { return m_value; }
    bool showArrow() const { return m_showArrow; }
    NZStateColors backgroundColors() const { return m_backgroundColors; }
    QColor arrowColor() const { return m_arrowColor; }
    QColor titleColor() const { return m_titleColor; }
    QColor valueColor() const { return m_valueColor; }
    bool isPressed() const { return m_pressed; }
    int charsPerWidth() const { return m_charsPerWidth; }
    void setImage(const QImage &image);
    void setTitle(const QString &title);
    void setValue(const QString &value);
    void setShowArrow(bool show);
    void setBackgroundColors(const NZStateColors &colors);
    void setArrowColor(const QColor &color);
    void setTitleColor(const QColor &color);
    void setValueColor(const QColor &color);
    // Held at 1 or more: it divides the width.
    void setCharsPerWidth(int chars);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_image;
    QString m_title;
    QString m_value;
    bool m_showArrow = true;
    NZStateColors m_backgroundColors;
    QColor m_arrowColor;
    QColor m_titleColor;
    QColor m_valueColor;
    bool m_pressed = false;
    int m_charsPerWidth = 10;
};

#endif // NZSETTINGBUTTON_H
