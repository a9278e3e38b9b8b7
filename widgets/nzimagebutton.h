#ifndef NZIMAGEBUTTON_H
#define NZIMAGEBUTTON_H

#include "widgets/nzpaintutils.h"

#include <QImage>
#include <QPushButton>

// A painted push button showing only its image, centred and fitted; its text is not drawn.
// Clicks are Qt's own.
class NZImageButton : public QPushButton
{
    Q_OBJECT
public:
    explicit NZImageButton(QWidget *parent = nullptr);

    QImage image() const { return m_image; }
    NZStateColors backgroundColors() const { return m_backgroundColors; }
    bool isPressed() const { return m_pressed; }
    void setImage(const QImage &image);
    void setBackgroundColors(const NZStateColors &colors);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QImage m_image;
    NZStateColors m_backgroundColors;
    bool m_pressed = false;
};

#endif // NZIMAGEBUTTON_H
