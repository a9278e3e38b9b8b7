/*
 * Paints the common part of a mark button in a fixed order, background, text, then mark pen, and
 * leaves the painter ready for the caller to draw the mark. The button supplies size, text, font
 * and state; the look supplies colours and text scale.
 */
#include "widgets/nzmarkbuttonpainter.h"

#include "widgets/nzfontfitutils.h"
#include "widgets/nzpaintutils.h"

#include <QAbstractButton>
#include <QPainter>

NZMarkButtonLook NZMarkButtonPainter_DefaultLook()
{
    NZMarkButtonLook look;
    look.normalBackgroundColor = Qt::white;
    look.activeBackgroundColor = QColor(0xdd, 0xee, 0xff);
    look.disabledBackgroundColor = Qt::lightGray;
    look.markColor = QColor(0x20, 0x78, 0xd0);
    look.charsPerWidth = 8;
    return look;
}

bool NZMarkButtonPainter_PaintBase(QPainter &painter, const QAbstractButton *button, bool pressed,
                                   const NZMarkButtonLook &look, int *penWidth)
{
    const int W = button->width();
    const int H = button->height();
    // On this path penWidth is not written, so a caller must test the result before using it.
    if (W < 1 || H < 1)
        return false;
    NZPaintUtils_Fill(painter, button->rect(),
                      NZPaintUtils_StateColor(button, pressed, look.normalBackgroundColor, look.activeBackgroundColor,
                                              look.disabledBackgroundColor));
    const QString text = button->text();
    if (!text.isEmpty()) {
        const int s = NZFontFitUtils_StartPixelSize(W, H, look.charsPerWidth);
        painter.setPen(Qt::black);
        const QSize size = NZFontFitUtils_ApplyStartSize(painter, button->font(), s, text);
        // The left inset is a quarter of the height: H 40 with text 20 high puts it at 10, 10.
        NZPaintUtils_DrawTextBox(painter, H / 4, (H - size.height()) / 2, size, text);
    }
    int p = int(H / 20.0);
    if (p < 3)
        p = 3;
    // Set after the text, because the fill and the text use pens of their own.
    painter.setPen(QPen(QBrush(look.markColor, Qt::SolidPattern), p, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    *penWidth = p;
    return true;
}
