#ifndef NZMARKBUTTONPAINTER_H
#define NZMARKBUTTONPAINTER_H

#include <QColor>
#include <QPen>

class QAbstractButton;
class QPainter;

// What the check and the radio button share: the background by state, the text at the left and
// the pen of the mark that sits in the right-hand square.
struct NZMarkButtonLook {
    QColor normalBackgroundColor;
    QColor activeBackgroundColor;
    QColor disabledBackgroundColor;
    QColor markColor;
    int charsPerWidth = 1;
};

// The kit's default look: white, light blue while checked or pressed, grey when disabled.
NZMarkButtonLook NZMarkButtonPainter_DefaultLook();

// Paints background and text and sets up the mark pen (no brush, antialiased) on the painter.
// Returns false, painting nothing, for a button less than one pixel wide or high.
bool NZMarkButtonPainter_PaintBase(QPainter &painter, const QAbstractButton *button, bool pressed,
                                   const NZMarkButtonLook &look, int *penWidth);

#endif // NZMARKBUTTONPAINTER_H
