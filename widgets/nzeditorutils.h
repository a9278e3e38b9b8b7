#ifndef NZEDITORUTILS_H
#define NZEDITORUTILS_H

#include <QSize>
#include <QString>

class QEvent;
class QWidget;

// What the kit's text editors share: fitting their font to the space they are given, and the
// keys that only take the focus away (so that a finger screen's Back and Escape never edit).

// Fits the widget's font so that sample is no taller than h (and, with a width limit w >= 0,
// no wider than w): the start size 2h/3 (or w when smaller) is kept on a plain fit, else the
// size goes down one pixel at a time to the first strict fit, never below 1 pixel. An empty
// sample or a zero size changes nothing. Returns the pixel size in force afterwards, or 0 when
// nothing changed.
int NZEditorUtils_FitFont(QWidget *widget, const QString &sample, int h, int w = -1);

// True when event is a press or release of one of the editor's handled keys and has been dealt
// with: a release also takes the focus away. withReturn adds Return to Escape and Back.
bool NZEditorUtils_SwallowKey(QWidget *widget, QEvent *event, bool withReturn);

#endif // NZEDITORUTILS_H
