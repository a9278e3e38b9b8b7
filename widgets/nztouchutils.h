#ifndef NZTOUCHUTILS_H
#define NZTOUCHUTILS_H

#include <QPoint>

class QAbstractButton;
class QEvent;
class QMouseEvent;
class QWidget;

// Touch press handling of the kit's buttons: a click survives a finger that moves by up to two
// millimetres, and every press, move and release also reaches the parent, so that a touch
// scroll area under a button can scroll.

// Test seam: the screen's physical resolution behind the click tolerance. nullptr restores the
// primary screen's physical resolution (96 dpi when there is no screen).
using NZTouchDpiSource = double (*)();
void NZTouchUtils_SetScreenDpiSource(NZTouchDpiSource source);

// Two millimetres in screen pixels, truncated.
int NZTouchUtils_ClickTolerance();

// Press: remembers the global position, leaves the event unaccepted and shows the pressed look.
void NZTouchUtils_Press(QWidget *widget, QMouseEvent *event, bool &pressed, QPoint &pressGlobalPos);

// Release: remembers the position, leaves the event unaccepted, clears the pressed look, and
// when the finger stayed within the tolerance on each axis toggles a checkable button and emits
// clicked(false).
void NZTouchUtils_Release(QAbstractButton *button, QMouseEvent *event, bool &pressed, const QPoint &pressGlobalPos,
                          QPoint &releaseGlobalPos);

// True for a press, move or release on a disabled widget: the widget's event() then returns
// false so that the parent gets the event.
bool NZTouchUtils_PassToParent(const QWidget *widget, const QEvent *event);

#endif // NZTOUCHUTILS_H
