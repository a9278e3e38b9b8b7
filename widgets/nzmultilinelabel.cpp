/*
 * Wraps its text and derives the font from the label's size alone, by fitting one sample character
 * into a grid cell. The text's length plays no part, and new grid counts wait for the next resize.
 */
#include "widgets/nzmultilinelabel.h"

#include "widgets/nzfontfitutils.h"
#include "widgets/nzpaintutils.h"

#include <QFontMetrics>

#include <algorithm>

NZMultiLineLabel::NZMultiLineLabel(QWidget *parent) : NZMultiLineLabel(QString(), parent) {}

NZMultiLineLabel::NZMultiLineLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

void NZMultiLineLabel::setCharsPerLine(int chars)
{
    m_charsPerLine = NZPaintUtils_AtLeastOne(chars);
}

void NZMultiLineLabel::setLineCount(int lines)
{
    m_lineCount = NZPaintUtils_AtLeastOne(lines);
}

void NZMultiLineLabel::resizeEvent(QResizeEvent *)
{
    const int W = width();
    const int H = height();
    if (W < 1 || H < 1)
        return;
    // A wide CJK ideograph: the cell must hold the widest character a line may carry.
    const QString sample = QString::fromUcs4(U"\U000056FD", 1);
    const int cw = W / m_charsPerLine;
    const int ch = H / m_lineCount;
    // A cell under one pixel keeps the font as it was.
    if (cw < 1 || ch < 1)
        return;
    // 205 by 100 with the default grid gives a cell of 20 by 33, so the search starts at min(22,
    // 20) = 20.
    NZFontFitUtils_Fit(std::min((2 * ch) / 3, cw), QSize(cw, ch), true, [&](int s) {
        setFont(NZFontFitUtils_FontWithPixelSize(font(), s));
        return QFontMetrics(font()).size(0, sample);
    });
}
