/*
 * Gives text editors a font sized to their area and a filter for the keys that end editing. Both
 * work directly on the widget passed in: one leaves the fitted font set on it, the other may clear
 * its focus.
 */
#include "widgets/nzeditorutils.h"

#include "widgets/nzfontfitutils.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

int NZEditorUtils_FitFont(QWidget *widget, const QString &sample, int h, int w)
{
    const bool checkWidth = w >= 0;
    if (sample.isEmpty() || h <= 0 || (checkWidth && w <= 0))
        return 0;
    int start = (2 * h) / 3;
    if (checkWidth)
        start = std::min(start, w);
    // An area of one or two pixels still gets a one-pixel font rather than whatever the
    // widget had before.
    start = std::max(1, start);
    // Each trial sets the font on the widget itself, so the last size tried is already in force
    // when the search ends. With h 30 the first trial is 20 pixels, or 12 if w is 12.
    NZFontFitUtils_Fit(start, QSize(w, h), checkWidth, [&](int s) {
        widget->setFont(NZFontFitUtils_FontWithPixelSize(widget->font(), s));
        return QFontMetrics(widget->font()).size(0, sample);
    });
    return widget->font().pixelSize();
}

bool NZEditorUtils_SwallowKey(QWidget *widget, QEvent *event, bool withReturn)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    // The keypad's Enter has its own code, Key_Enter, so it is passed over even with withReturn.
    const bool handled = key == Qt::Key_Escape || key == Qt::Key_Back || (withReturn && key == Qt::Key_Return);
    if (!handled)
        return false;
    // Focus goes only on release, so that the press and its release both reach this widget.
    if (event->type() == QEvent::KeyRelease && widget->hasFocus())
        widget->clearFocus();
    event->accept();
    return true;
}
