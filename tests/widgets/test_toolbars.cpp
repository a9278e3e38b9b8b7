// Tool bars and button lists: their children's geometry after a resize, and the one-checked
// rules of the menu bar driven by real taps.

#include "widgetprobe.h"

#include "widgets/nzimagetitlebutton.h"
#include "widgets/nztoolbar.h"
#include "widgets/nztouchablebutton.h"
#include "widgets/nztouchablescrollarea.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Press and release share one point, so the offset between them is zero and the tap counts as a
// click even when the tolerance is 0 pixels.
void tap(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
}

// Keeps the order of the input list, so a whole row of widgets can be compared with one expected
// list. The rectangles are relative to each widget's parent.
QList<QRect> geometries(const QList<QWidget *> &widgets)
{
    QList<QRect> rects;
    for (const QWidget *w : widgets)
        rects.append(w->geometry());
    return rects;
}

// Indices 0 to 3 of the sub-menu list belong to the first main button, 4 to the second and 5 to
// the third. The tests rely on this order when they pick a button from a visible or a hidden
// sub-menu. No button is checked at the start.
struct MenuBarFixture {
    NZMenuToolBar bar;
    QList<NZImageTitleButton *> mains;
    QList<NZImageTitleButton *> subs; // four under the first main button, one under each other

    MenuBarFixture()
    {
        for (const char *title : {"File", "Edit", "View"})
            mains.append(bar.addMainButton(QString::fromLatin1(title)));
        for (int i = 0; i < 4; ++i)
            subs.append(bar.addSubMenuButton(mains[0], QStringLiteral("S%1").arg(i)));
        subs.append(bar.addSubMenuButton(mains[1], QStringLiteral("E")));
        subs.append(bar.addSubMenuButton(mains[2], QStringLiteral("V")));
        // 300 by 100 divides evenly: three main buttons of 100 pixels and two rows of 50, so the
        // expected rectangles need no rounding.
        bar.resize(300, 100);
        bar.show();
    }
};

} // namespace

TEST(ToolBars, menuBarLaysOutMainButtonsBelowAndSubMenusAbove)
{
    MenuBarFixture f;
    // The main buttons share the width, 300 / 3 = 100 each, and fill the lower half from y 50.
    EXPECT_EQ(f.mains[0]->geometry(), QRect(0, 50, 100, 50));
    EXPECT_EQ(f.mains[1]->geometry(), QRect(100, 50, 100, 50));
    EXPECT_EQ(f.mains[2]->geometry(), QRect(200, 50, 100, 50));
    for (NZImageTitleButton *main : f.mains) {
        NZTouchableScrollArea *area = f.bar.subMenu(main);
        EXPECT_EQ(area->geometry(), QRect(0, 0, 300, 50));
        // The arrow size is half the height of the sub-menu row, 50 / 2 = 25.
        EXPECT_EQ(area->arrowSize(), 25);
        // The bar is already shown, so a false result here means the area itself is hidden.
        EXPECT_FALSE(area->isVisibleTo(&f.bar)) << "no main button is checked yet";
    }
    // The content is as wide as its square buttons need, 4 * 50 = 200, and is not stretched to the
    // 300 pixels of the area.
    EXPECT_EQ(f.bar.subMenu(f.mains[0])->widget()->size(), QSize(200, 50));
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(f.subs[j]->geometry(), QRect(j * 50, 0, 50, 50));
    // A sub-menu button needs a main button to hang under; with null the call returns null instead
    // of a button.
    EXPECT_EQ(f.bar.addSubMenuButton(nullptr, QStringLiteral("x")), nullptr);
}

TEST(ToolBars, menuBarOfOddHeightOverlapsByOneRow)
{
    MenuBarFixture f;
    // Half of 101 is 50 when rounded down and 51 when rounded up. The main row takes 50 and starts
    // at y 50, the sub-menu takes 51 and covers rows 0 to 50, so row 50 belongs to both.
    f.bar.resize(300, 101);
    EXPECT_EQ(f.mains[0]->geometry(), QRect(0, 50, 100, 50));
    EXPECT_EQ(f.bar.subMenu(f.mains[0])->geometry(), QRect(0, 0, 300, 51));
}

TEST(ToolBars, tappingMainButtonsKeepsExactlyOneCheckedAndShowsItsSubMenu)
{
    ScopedTouchDpi dpi(96.0);
    MenuBarFixture f;
    tap(f.mains[1]);
    EXPECT_TRUE(f.mains[1]->isChecked());
    EXPECT_TRUE(f.bar.subMenu(f.mains[1])->isVisible());
    // A lone checkable button would be switched off by a second tap. The bar must keep it checked,
    // or no sub-menu would be left on show.
    tap(f.mains[1]);
    EXPECT_TRUE(f.mains[1]->isChecked()) << "tapping the checked main button keeps it checked";
    EXPECT_TRUE(f.bar.subMenu(f.mains[1])->isVisible());

    tap(f.mains[0]);
    EXPECT_TRUE(f.mains[0]->isChecked());
    EXPECT_FALSE(f.mains[1]->isChecked());
    EXPECT_TRUE(f.bar.subMenu(f.mains[0])->isVisible());
    EXPECT_FALSE(f.bar.subMenu(f.mains[1])->isVisible());
}

TEST(ToolBars, tappingASubMenuButtonUnchecksAllOthersOfTheBar)
{
    ScopedTouchDpi dpi(96.0);
    MenuBarFixture f;
    tap(f.mains[0]);
    // Checked by code rather than by a tap, so that the tap below finds one checked button in
    // another sub-menu and one in its own. Both have to be cleared.
    f.subs[4]->setChecked(true); // in the hidden sub-menu of "Edit"
    f.subs[1]->setChecked(true);
    tap(f.subs[2]);
    EXPECT_TRUE(f.subs[2]->isChecked());
    // Every index except 2, the tapped one; 4 and 5 lie in the sub-menus of the other main
    // buttons.
    for (int i : {0, 1, 3, 4, 5})
        EXPECT_FALSE(f.subs[i]->isChecked()) << i;

    // A main tap unchecks the sub-menu buttons of every other main button.
    tap(f.mains[2]);
    // This button hangs under the first main button, so a tap on the third one clears it.
    EXPECT_FALSE(f.subs[2]->isChecked());
}

TEST(ToolBars, menuBarIgnoresSendersThatAreNotCheckableImageTitleButtons)
{
    ScopedTouchDpi dpi(96.0);
    MenuBarFixture f;
    tap(f.mains[0]);
    // The tap below still reaches the button, but the bar must not treat it as a choice: the first
    // button stays checked and its sub-menu stays open.
    f.mains[1]->setCheckable(false);
    tap(f.mains[1]);
    EXPECT_TRUE(f.mains[0]->isChecked());
    EXPECT_TRUE(f.bar.subMenu(f.mains[0])->isVisible());
}

TEST(ToolBars, editToolBarSquaresAtTheLeftAndStretchAtTheRight)
{
    NZEditToolBar bar;
    auto *a = new QWidget;
    auto *b = new QWidget;
    auto *right = new QWidget;
    bar.addLeftWidget(a);
    bar.addLeftWidget(b);
    bar.addRightWidget(right);
    bar.resize(400, 40);
    bar.show();
    // Each left widget is a square of the bar's height, at x 0 and 40. The right one starts at 80
    // and takes the rest, 400 - 80 = 320.
    EXPECT_EQ(geometries({a, b, right}),
              (QList<QRect>{QRect(0, 0, 40, 40), QRect(40, 0, 40, 40), QRect(80, 0, 320, 40)}));
    // The two squares use up all 80 pixels. The right widget then keeps its earlier rectangle,
    // beyond the bar's edge, instead of getting a width of zero.
    bar.resize(80, 40);
    EXPECT_EQ(right->geometry(), QRect(80, 0, 320, 40)) << "no room: the right widget stays";
}

TEST(ToolBars, rightButtonListAlignsSquaresRightOrSharesTheWidth)
{
    // Four squares of 40 would need 160 of the 100 pixels, so the buttons share the width at 100 /
    // 4 = 25 each. Two squares need 80 and fit, so they keep side 40 and start at 100 - 80 = 20.
    // The height is 40 in both cases.
    struct Case {
        int buttons;
        QList<int> lefts;
        int side;
    };
    // 100 by 40.
    const Case cases[] = {{4, {0, 25, 50, 75}, 25}, {2, {20, 60}, 40}};
    for (const Case &c : cases) {
        NZHorizontalRightButtonList list;
        QList<QWidget *> buttons;
        for (int i = 0; i < c.buttons; ++i) {
            buttons.append(new NZTouchableButton);
            list.addButton(buttons.last());
        }
        list.resize(100, 40);
        list.show();
        for (int i = 0; i < c.buttons; ++i)
            EXPECT_EQ(buttons[i]->geometry(), QRect(c.lefts[i], 0, c.side, 40)) << c.buttons;
    }
}

TEST(ToolBars, rightButtonListPaintsItsBackgroundByState)
{
    NZHorizontalRightButtonList list;
    list.setBackgroundColor(QColor(255, 0, 0));
    list.setDisabledBackgroundColor(QColor(0, 0, 255));
    list.resize(50, 20);
    // The list holds no buttons, so the probed pixel can only show the background.
    EXPECT_TRUE(sameColor(grabImage(&list), 10, 10, QColor(255, 0, 0)));
    list.setEnabled(false);
    EXPECT_TRUE(sameColor(grabImage(&list), 10, 10, QColor(0, 0, 255)));
}

TEST(ToolBars, horizontalButtonListGivesHiddenButtonsNoSlot)
{
    NZHorizontalButtonList list;
    QList<QWidget *> buttons;
    for (int i = 0; i < 3; ++i) {
        buttons.append(new NZTouchableButton);
        list.addButton(buttons.last());
    }
    // Hidden explicitly before the list is shown; in Qt, showing the parent does not bring such a
    // child back.
    buttons[1]->hide();
    list.resize(300, 40);
    list.show();
    EXPECT_EQ(list.scrollArea()->size(), QSize(300, 40));
    EXPECT_EQ(list.scrollArea()->arrowSize(), 20);
    // Only the two visible buttons count, 2 * 40 = 80. A slot kept for the hidden one would make
    // it 120.
    EXPECT_EQ(list.scrollArea()->widget()->size(), QSize(80, 40));
    EXPECT_EQ(buttons[0]->geometry(), QRect(0, 0, 40, 40));
    // The third button moves up into the second slot.
    EXPECT_EQ(buttons[2]->geometry(), QRect(40, 0, 40, 40));
}
