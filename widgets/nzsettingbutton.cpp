/*
 * A push button that replaces Qt's own drawing with a settings row. Painting works inwards from
 * both ends: x marks where the left content stops and right where the free space ends, and icon,
 * chevron, title and value each use or move these bounds in turn. The setters store a value and
 * request a repaint, and the mouse handlers keep a separate pressed flag that selects the
 * background colour.
 */
#include "widgets/nzsettingbutton.h"

#include "widgets/nzfontfitutils.h"

#include <QPainter>

#include <algorithm>

NZSettingButton::NZSettingButton(QWidget *parent)
    : QPushButton(parent),
      m_backgroundColors({Qt::white, QColor(0xe4, 0xe4, 0xe4), QColor(0xc8, 0xc8, 0xc8)}),
      m_arrowColor(QColor(0xa0, 0xa0, 0xa0)),
      m_titleColor(Qt::black),
      m_valueColor(QColor(0x70, 0x70, 0x70))
{
}

void NZSettingButton::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void NZSettingButton::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void NZSettingButton::setValue(const QString &value)
{
    m_value = value;
    update();
}

void NZSettingButton::setShowArrow(bool show)
{
    m_showArrow = show;
    update();
}

void NZSettingButton::setBackgroundColors(const NZStateColors &colors)
{
    m_backgroundColors = colors;
    update();
}

void NZSettingButton::setArrowColor(const QColor &color)
{
    m_arrowColor = color;
    update();
}

void NZSettingButton::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void NZSettingButton::setValueColor(const QColor &color)
{
    m_valueColor = color;
    update();
}

void NZSettingButton::setCharsPerWidth(int chars)
{
    m_charsPerWidth = NZPaintUtils_AtLeastOne(chars);
    update();
}

void NZSettingButton::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    QPainter painter(this);
    NZPaintUtils_Fill(painter, rect(), NZPaintUtils_StateColor(this, m_pressed, m_backgroundColors));
    int x = 0;
    int right = W;
    const QImage fitted = NZPaintUtils_FitImage(m_image, W, H);
    // Without an icon x stays 0 and the title starts at the left edge.
    if (!fitted.isNull()) {
        painter.drawImage(0, 0, fitted);
        x = fitted.width();
    }
    if (m_showArrow) {
        right = W - H;
        // The pen is a twentieth of the height but at least 3 pixels, which applies below a height
        // of 60.
        int p = int(H / 20.0);
        if (p <= 2)
            p = 3;
        painter.setPen(QPen(QBrush(m_arrowColor, Qt::SolidPattern), p, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // The chevron sits in a square of side H at the right edge. At 300 by 60, right is 240,
        // the tip is (280, 30) and the strokes start at (270, 20) and (270, 40).
        const QPoint tip(int(right + 2.0 * H / 3.0), int(H / 2.0));
        painter.drawLine(QPoint(int(right + H / 2.0), int(H / 3.0)), tip);
        painter.drawLine(QPoint(int(right + H / 2.0), int(2.0 * H / 3.0)), tip);
    }
    const int cells = W / m_charsPerWidth;
    if (!m_title.isEmpty()) {
        painter.setPen(m_titleColor);
        // The start size is capped by both height and width: at 300 by 60 with 10 characters it is
        // 30 for the title, from the width, and 20 for the value, from the height.
        const QSize size = NZFontFitUtils_ApplyStartSize(painter, font(), std::min((2 * H) / 3, cells), m_title);
        NZPaintUtils_DrawTextBox(painter, x, (H - size.height()) / 2, size, m_title);
        x += size.width();
    }
    if (!m_value.isEmpty()) {
        painter.setPen(m_valueColor);
        const QSize size = NZFontFitUtils_ApplyStartSize(painter, font(), std::min(H / 3, cells), m_value);
        right -= size.width();
        // Touching the title is allowed; overlapping it is not. This is why the title must be
        // measured before the value.
        if (x <= right)
            NZPaintUtils_DrawTextBox(painter, right, (H - size.height()) / 2, size, m_value);
    }
}

void NZSettingButton::mousePressEvent(QMouseEvent *e)
{
    QPushButton::mousePressEvent(e);
    m_pressed = true;
    update();
}

void NZSettingButton::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt emits clicked inside this call, so a directly connected slot still sees isPressed() as
    // true.
    QPushButton::mouseReleaseEvent(e);
    m_pressed = false;
    update();
}
