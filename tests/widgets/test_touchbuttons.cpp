// Touch press handling of the kit's buttons, through real mouse events: the two-millimetre tap
// tolerance at a set screen resolution, toggling, and the way presses reach the parent.

#include "widgetprobe.h"

#include "widgets/nzbigimagetitlebutton.h"
#include "widgets/nzcheckbutton.h"
#include "widgets/nzimagetitlebutton.h"
#include "widgets/nzimagetitlehintbutton.h"
#include "widgets/nztitlebutton.h"
#include "widgets/nztouchablebutton.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A parent that records which mouse events reach it.
class RecordingParent : public QWidget
{
public:
    // In order of arrival, so a test can check the sequence as well as the kinds of events.
    QList<QEvent::Type> received;

protected:
    void mousePressEvent(QMouseEvent *) override { received.append(QEvent::MouseButtonPress); }
    void mouseMoveEvent(QMouseEvent *) override { received.append(QEvent::MouseMove); }
    void mouseReleaseEvent(QMouseEvent *) override { received.append(QEvent::MouseButtonRelease); }
    // Needed as its own override: QWidget's default handler for a double click calls the press
    // handler, which would record it as a press.
    void mouseDoubleClickEvent(QMouseEvent *) override { received.append(QEvent::MouseButtonDblClick); }
};

// Press at a point, release at an offset from it.
void tap(QWidget *button, QPoint at, QPoint offset)
{
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
    // The release goes to the same button wherever the point lies, and no move event is sent in
    // between.
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, at + offset);
}

// The button has no parent and is its own window. At 200 by 60, the points used with it stay
// inside even with the largest offset of 8 pixels, so a refused click comes from the tolerance and
// not from leaving the button.
template <class Button>
std::unique_ptr<Button> shownButton()
{
    auto button = std::make_unique<Button>();
    button->resize(200, 60);
    button->show();
    return button;
}

} // namespace

TEST(TouchButtons, clickToleranceIsTwoMillimetresOfTheScreen)
{
    struct Case {
        double dpi;
        int tolerance;
    };
    // Two millimetres are dpi * 2 / 25.4 pixels, truncated: 96 gives 7.56 and so 7, 300 gives 23.6
    // and so 23. The pair 12.6 and 12.8 gives 0.99 and 1.01, the two sides of the first whole
    // pixel. Zero and negative resolutions give 0.
    const Case cases[] = {{96.0, 7}, {12.6, 0}, {12.8, 1}, {300.0, 23}, {0.0, 0}, {-5.0, 0}};
    for (const Case &c : cases) {
        // Lives for one pass of the loop, so each case sets its own resolution and the source is
        // reset before the next.
        ScopedTouchDpi dpi(c.dpi);
        EXPECT_EQ(NZTouchUtils_ClickTolerance(), c.tolerance) << c.dpi;
    }
}

TEST(TouchButtons, releaseWithinTheToleranceOnEachAxisClicks)
{
    ScopedTouchDpi dpi(96.0); // tolerance 7 pixels
    // The axes are judged separately, not by distance: (7, 7) is almost 10 pixels away and still
    // clicks, while (8, 0) does not. One axis out of range is enough to refuse, as in (7, -8).
    struct Case {
        QPoint offset;
        bool clicks;
    };
    const Case cases[] = {
        {QPoint(0, 0), true},  {QPoint(7, 7), true},   {QPoint(-7, -7), true}, {QPoint(8, 0), false},
        {QPoint(0, 8), false}, {QPoint(-8, 3), false}, {QPoint(7, -8), false},
    };
    auto button = shownButton<NZTouchableButton>();
    for (const Case &c : cases) {
        // New spies for each case, because the button is shared and the counts must start from
        // zero.
        QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
        QSignalSpy pressed(button.get(), &QAbstractButton::pressed);
        tap(button.get(), QPoint(100, 30), c.offset);
        EXPECT_EQ(clicked.count(), c.clicks ? 1 : 0) << c.offset.x() << "," << c.offset.y();
        EXPECT_EQ(pressed.count(), 0) << "Qt's own down state is never entered";
        // The pressed look ends with the release even when the release was too far away to click.
        EXPECT_FALSE(button->isPressed());
        // Both positions are kept in global coordinates, and the release is recorded for refused
        // clicks too.
        EXPECT_EQ(button->pressGlobalPos(), button->mapToGlobal(QPoint(100, 30)));
        EXPECT_EQ(button->releaseGlobalPos(), button->mapToGlobal(QPoint(100, 30) + c.offset));
    }
}

TEST(TouchButtons, lowScreenResolutionClicksOnlyInPlace)
{
    // 12 * 2 / 25.4 is 0.94, truncated to a tolerance of 0, so a shift of one pixel already
    // refuses the click.
    ScopedTouchDpi dpi(12.0);
    auto button = shownButton<NZTouchableButton>();
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    tap(button.get(), QPoint(50, 30), QPoint(1, 0));
    EXPECT_EQ(clicked.count(), 0);
    tap(button.get(), QPoint(50, 30), QPoint(0, 0));
    // The spy counts over both taps, so the 1 comes from the second tap alone.
    EXPECT_EQ(clicked.count(), 1);
}

TEST(TouchButtons, checkableButtonTogglesAndEmitsClickedWithFalse)
{
    ScopedTouchDpi dpi(96.0);
    auto button = shownButton<NZTouchableButton>();
    button->setCheckable(true);
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    QSignalSpy toggled(button.get(), &QAbstractButton::toggled);
    tap(button.get(), QPoint(10, 10), QPoint());
    EXPECT_TRUE(button->isChecked());
    tap(button.get(), QPoint(10, 10), QPoint());
    EXPECT_FALSE(button->isChecked());
    ASSERT_EQ(clicked.count(), 2);
    // The first tap has just checked the button, yet the signal carries false. A receiver that
    // needs the state must ask isChecked() or listen to toggled.
    EXPECT_FALSE(clicked[0][0].toBool());
    EXPECT_FALSE(clicked[1][0].toBool());
    EXPECT_EQ(toggled.count(), 2);
}

TEST(TouchButtons, pressShowsThePressedLookUntilRelease)
{
    auto button = shownButton<NZCheckButton>();
    QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(button->isPressed());
    // The kit's pressed state is separate from Qt's down state, which stays false while the mouse
    // button is held.
    EXPECT_FALSE(button->isDown());
    QTest::mouseRelease(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(button->isPressed());
}

TEST(TouchButtons, pressesMovesAndReleasesAlsoReachTheParent)
{
    ScopedTouchDpi dpi(96.0);
    RecordingParent parent;
    parent.resize(300, 100);
    // Owned by the parent, which deletes it at the end of the test.
    auto *button = new NZTouchableButton(&parent);
    button->setGeometry(10, 10, 200, 60);
    parent.show();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // A move has no button that caused it, hence NoButton, while LeftButton in the next argument
    // says that the left one is still held.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 20), button->mapToGlobal(QPoint(40, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    // This is 20 pixels from the press, well beyond the tolerance of 7. The parent must get the
    // release even though it makes no click.
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    // Compares the whole list, so an event that arrives twice or out of order fails as well.
    EXPECT_EQ(parent.received,
              (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}));
}

// A disabled button never clicks, but most kinds let the press and release through to the parent.
// The hint button keeps them, so the parent sees nothing.
TEST(TouchButtons, disabledButtonsPassMouseEventsOnExceptTheHintButton)
{
    struct Case {
        const char *what;
        // Builds the button as a child of the given parent, which then owns it.
        std::function<QAbstractButton *(QWidget *)> make;
        bool passes;
    };
    const Case cases[] = {
        {"touchable", [](QWidget *p) { return new NZTouchableButton(p); }, true},
        {"image title", [](QWidget *p) { return new NZImageTitleButton(p); }, true},
        {"big image title", [](QWidget *p) { return new NZBigImageTitleButton(p); }, true},
        {"image title hint", [](QWidget *p) { return new NZImageTitleHintButton(p); }, false},
    };
    for (const Case &c : cases) {
        RecordingParent parent;
        parent.resize(300, 100);
        QAbstractButton *button = c.make(&parent);
        button->setGeometry(10, 10, 200, 60);
        button->setEnabled(false);
        parent.show();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        tap(button, QPoint(20, 20), QPoint());
        EXPECT_EQ(clicked.count(), 0) << c.what;
        const QList<QEvent::Type> passed{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
        EXPECT_EQ(parent.received, c.passes ? passed : QList<QEvent::Type>()) << c.what;
        // Drops the events of the single tap, so the check below sees only what the double click
        // causes.
        parent.received.clear();
        QTest::mouseDClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // Checks only for the double-click event, because the simulated double click also contains
        // ordinary presses and releases, which may reach the parent.
        EXPECT_FALSE(parent.received.contains(QEvent::MouseButtonDblClick))
            << c.what << ": a double click is still consumed by the button";
    }
}

// The counterpart to the touch buttons: Qt's pressed signal is emitted here, once, next to the
// kit's own pressed look.
TEST(TouchButtons, plainButtonsKeepQtClicksAndThePressedLook)
{
    ScopedTouchDpi dpi(96.0);
    auto button = shownButton<NZTitleButton>();
    QSignalSpy pressed(button.get(), &QAbstractButton::pressed);
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(button->isPressed());
    QTest::mouseRelease(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
}
