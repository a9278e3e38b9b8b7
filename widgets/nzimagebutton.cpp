/*
 * Paints a button as a state-coloured background with a fitted image on top, in place of Qt's own
 * button look. The mouse handlers keep a separate pressed flag for choosing the colour and leave
 * click handling to QPushButton.
 */
#include "widgets/nzimagebutton.h"

#include <QPainter>

NZImageButton::NZImageButton(QWidget *parent)
    : QPushButton(parent),
      m_backgroundColors(NZPaintUtils_DefaultBackgroundColors())
{
}

void NZImageButton::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void NZImageButton::setBackgroundColors(const NZStateColors &colors)
{
    m_backgroundColors = colors;
    update();
}

void NZImageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), NZPaintUtils_StateColor(this, m_pressed, m_backgroundColors));
    const QImage fitted = NZPaintUtils_FitImage(m_image, width(), height());
    // With no image to draw, only the background shows.
    if (!fitted.isNull())
        painter.drawImage((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted);
}

void NZImageButton::mousePressEvent(QMouseEvent *e)
{
    QPushButton::mousePressEvent(e);
    m_pressed = true;
    update();
}

void NZImageButton::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt emits clicked() inside this call, before the flag is cleared, so isPressed() is still
    // true in a directly connected slot.
    QPushButton::mouseReleaseEvent(e);
    m_pressed = false;
    update();
}
