/*
 * Turns a touch press and release into a button click, while the caller keeps the pressed flag and
 * both positions. Press has to run first, because release measures the finger's travel from the
 * position it stored. The tolerance is worked out afresh at each release from one replaceable DPI
 * source.
 */
#include "widgets/nztouchutils.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kFallbackScreenDpi = 96.0;
// Two millimetres per inch.
constexpr double kTwoMillimetresInInches = 0.07874015748031496;

double primaryScreenPhysicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen (none yet, or the last one unplugged) taps keep a usable tolerance.
    return screen ? screen->physicalDotsPerInch() : kFallbackScreenDpi;
}

// Never null, since the setter swaps nullptr for the default, so it is called unchecked.
NZTouchDpiSource gDpiSource = &primaryScreenPhysicalDpi;

} // namespace

void NZTouchUtils_SetScreenDpiSource(NZTouchDpiSource source)
{
    gDpiSource = source ? source : &primaryScreenPhysicalDpi;
}

int NZTouchUtils_ClickTolerance()
{
    const double dpi = gDpiSource();
    // With tolerance 0, only a release on the very pixel of the press clicks.
    if (!std::isfinite(dpi) || dpi <= 0)
        return 0;
    // At 96 dpi, 7.56 becomes 7: a move of 7 pixels still clicks, 8 does not.
    return int(dpi * kTwoMillimetresInInches);
}

void NZTouchUtils_Press(QWidget *widget, QMouseEvent *event, bool &pressed, QPoint &pressGlobalPos)
{
    pressGlobalPos = event->screenPos().toPoint();
    event->ignore();
    pressed = true;
    widget->update();
}

void NZTouchUtils_Release(QAbstractButton *button, QMouseEvent *event, bool &pressed, const QPoint &pressGlobalPos,
                          QPoint &releaseGlobalPos)
{
    releaseGlobalPos = event->screenPos().toPoint();
    event->ignore();
    pressed = false;
    button->update();
    const int tolerance = NZTouchUtils_ClickTolerance();
    if (std::abs(releaseGlobalPos.x() - pressGlobalPos.x()) > tolerance
        || std::abs(releaseGlobalPos.y() - pressGlobalPos.y()) > tolerance)
        return;
    if (button->isCheckable())
        button->toggle();
    // Slots run after the pressed flag and check state have changed; the argument is false even
    // for a checked button, so read isChecked() instead.
    emit button->clicked(false);
}

bool NZTouchUtils_PassToParent(const QWidget *widget, const QEvent *event)
{
    if (!widget->testAttribute(Qt::WA_Disabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}
