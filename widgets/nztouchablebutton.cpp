/*
 * Hands press and release to the touch helpers instead of QPushButton's handlers, and keeps the
 * state they work on.
 */
#include "widgets/nztouchablebutton.h"

#include "widgets/nztouchutils.h"

#include <QMouseEvent>

NZTouchableButton::NZTouchableButton(QWidget *parent) : QPushButton(parent) {}

NZTouchableButton::NZTouchableButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

bool NZTouchableButton::event(QEvent *e)
{
    // Returning false tells Qt the event was not handled, so it can go on to the parent.
    if (NZTouchUtils_PassToParent(this, e))
        return false;
    return QPushButton::event(e);
}

void NZTouchableButton::mousePressEvent(QMouseEvent *e)
{
    NZTouchUtils_Press(this, e, m_pressed, m_pressGlobalPos);
}

void NZTouchableButton::mouseReleaseEvent(QMouseEvent *e)
{
    NZTouchUtils_Release(this, e, m_pressed, m_pressGlobalPos, m_releaseGlobalPos);
}
