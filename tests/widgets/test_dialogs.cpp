// Message boxes and OK/Cancel dialogs offscreen: their bands, their buttons and their keys.

#include "widgets/nzhorizontallinewidget.h"
#include "widgets/nzinputwidget.h"
#include "widgets/nzmessagebox.h"
#include "widgets/nzmultilinelabel.h"
#include "widgets/nzokcanceldialog.h"
#include "widgets/nzokcancelinterface.h"
#include "widgets/nzrowgroups.h"
#include "widgets/nzscrollableokcanceldialog.h"
#include "widgets/nzsyncdialog.h"
#include "widgets/nztitlebutton.h"
#include "widgets/nztitlelabel.h"
#include "widgets/nztopspacerwidget.h"
#include "widgets/nztouchablescrollarea.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Content that may refuse to close.
class Refusing : public QWidget, public NZOkCancelInterface
{
    Q_OBJECT
    Q_INTERFACES(NZOkCancelInterface)
public:
    // Asked afresh at each OK, so a test can flip it between two clicks on the same dialog.
    bool okAllowed = false;
    bool acceptOk() override { return okAllowed; }
};

// Refuses both ways out until okAllowed is set, after which only OK closes the dialog.
class RefusingCancel : public Refusing
{
    Q_OBJECT
public:
    bool acceptCancel() override { return false; }
};

// The event is delivered before this returns, so a test can check the result of the click on its
// next line.
void click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// The spacer height is static and shared by the dialogs, so it is set for one scope only. The
// destructor puts back 0 and not the earlier value, so these guards must not be nested. Declare it
// before the dialog that depends on it.
struct TopSpacerHeight {
    explicit TopSpacerHeight(int h) { NZTopSpacerWidget::topSpacerHeightPX = h; }
    ~TopSpacerHeight() { NZTopSpacerWidget::topSpacerHeightPX = 0; }
};

} // namespace

TEST(MessageBox, bandsFollowTheHeight)
{
    struct Case {
        int height;
        int title, line, info, bar;
    };
    // m = 1 - 0.4 - 0.04 is a hair below 0.56: 400 gives a 223-pixel message band.
    const Case cases[] = {{410, 82, 8, 229, 83}, {400, 80, 8, 223, 81}};
    // Title and line take 0.2 and 0.02 of the height, rounded down, and the bar gets what is left
    // over. For 410 that is 82 + 8 + 229 + 8 = 327, which leaves 83 for the bar.
    for (const Case &c : cases) {
        NZMessageBox box;
        box.resize(300, c.height);
        box.show();
        EXPECT_EQ(box.titleWidget()->geometry(), QRect(0, 0, 300, c.title)) << c.height;
        EXPECT_EQ(box.line1()->geometry(), QRect(0, c.title, 300, c.line)) << c.height;
        EXPECT_EQ(box.infoLabel()->geometry(), QRect(0, c.title + c.line, 300, c.info)) << c.height;
        EXPECT_EQ(box.line2()->geometry(), QRect(0, c.title + c.line + c.info, 300, c.line));
        EXPECT_EQ(box.buttonBar()->geometry(), QRect(0, c.height - c.bar, 300, c.bar)) << c.height;
    }
}

TEST(MessageBox, buttonThatClosesTheBoxIsRecorded)
{
    NZMessageDialog box;
    box.setButtonText(1, QStringLiteral("No"));
    box.setButtonText(2, QStringLiteral("Yes"));
    box.resize(300, 200);
    box.show();
    // Before the first click the index is -1, which sets it apart from button 0.
    EXPECT_EQ(box.clickedIndex(), -1);
    click(box.btn2());
    EXPECT_EQ(box.clickedIndex(), 2);
    EXPECT_FALSE(box.isVisible());

    box.show();
    box.close();
    EXPECT_EQ(box.clickedIndex(), 2) << "a close by other means leaves the answer";
    box.show();
    // Escape closes the box without counting as an answer, so the 2 from the earlier click
    // remains.
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.clickedIndex(), 2);
    box.show();
    click(box.btn0());
    EXPECT_EQ(box.clickedIndex(), 0);
}

TEST(MessageBox, buttonsWithoutTextTakeNoRoom)
{
    NZMessageBox box;
    // Only button 1 gets a text here. Button 0 is visible without one being set, and button 2
    // stays hidden.
    box.setButtonText(1, QStringLiteral("Cancel"));
    box.resize(300, 200);
    box.show();
    EXPECT_TRUE(box.btn0()->isVisible());
    EXPECT_TRUE(box.btn1()->isVisible());
    EXPECT_FALSE(box.btn2()->isVisible());
    EXPECT_LT(box.btn0()->geometry().right(), box.btn1()->x());
    // Three equal shares of 300 pixels would be at most 100 each, so a width above 120 shows that
    // the hidden button takes no space.
    EXPECT_GT(box.btn1()->width(), 120) << "two buttons share the bar";
}

TEST(SyncDialog, placementOverTheParentOrCentredOnTheScreen)
{
    // Over a parent the dialog gets half its size and the same centre: 500 by 400, at 100 + 250
    // and 50 + 200.
    EXPECT_EQ(NZSyncDialog::placement(QRect(100, 50, 1000, 800), true, QSize(), QSize(1920, 1080)),
              QRect(350, 250, 500, 400));
    // Without a parent the given size is halved and centred on the screen: (1920 - 400) / 2 = 760
    // and (1080 - 300) / 2 = 390.
    EXPECT_EQ(NZSyncDialog::placement(QRect(), false, QSize(800, 600), QSize(1920, 1080)), QRect(760, 390, 400, 300));
    EXPECT_EQ(NZSyncDialog::placement(QRect(), false, QSize(1000, 700), QSize(1920, 1080)), QRect(710, 365, 500, 350));
    // The width is limited to the screen before it is halved: 3000 becomes 1920 and then 960. Half
    // of 3000 would be 1500, which would still fit.
    EXPECT_EQ(NZSyncDialog::placement(QRect(), false, QSize(3000, 700), QSize(1920, 1080)), QRect(480, 365, 960, 350))
        << "never more than the screen";
}

TEST(SyncDialog, askingOnTheGuiThreadRefusesInsteadOfWaitingForItself)
{
    NZSyncDialog dialog;
    // Waiting here would block the very thread that has to deliver the click, so the call returns
    // at once with NoAnswer.
    EXPECT_EQ(dialog.ask(QStringLiteral("Cancel"), QStringLiteral("Continue"), QStringLiteral("?")),
              NZSyncDialog::NoAnswer);
    EXPECT_FALSE(dialog.isVisible());
    // isVisibleTo ignores that the dialog itself is hidden, so this shows that the refused
    // question did not reveal the button either.
    EXPECT_FALSE(dialog.btn0()->isVisibleTo(&dialog));
}

TEST(OkCancelDialog, buttonsAtTheBottomAndContentBetween)
{
    // 401 by 600, buttons 0.125 high and a 40-pixel top band: buttons 75 high at y 525.
    TopSpacerHeight top(40);
    NZOkCancelDialog dialog;
    auto *content = new QWidget;
    dialog.setContent(content);
    dialog.setButtonHeightRatio(0.125);
    dialog.resize(401, 600);
    dialog.show();
    EXPECT_EQ(dialog.topSpacer()->geometry(), QRect(0, 0, 401, 40));
    // Half of 401 is rounded down to 200 for both buttons, so the last pixel column stays
    // uncovered.
    EXPECT_EQ(dialog.leftButton()->geometry(), QRect(0, 525, 200, 75));
    EXPECT_EQ(dialog.rightButton()->geometry(), QRect(200, 525, 200, 75));
    // The content gets the full width and the height that remains: 600 - 40 - 75 = 485.
    EXPECT_EQ(content->geometry(), QRect(0, 40, 401, 485));

    // No button ratio is set on this one, so the same band of 485 has to come from its default.
    NZScrollableOkCancelDialog scrollable;
    scrollable.resize(401, 600);
    scrollable.show();
    EXPECT_EQ(scrollable.scrollArea()->geometry(), QRect(0, 40, 401, 485));
}

TEST(OkCancelDialog, contentMayRefuseOkButNotTheDefaultCancel)
{
    NZOkCancelDialog dialog;
    auto *content = new Refusing;
    dialog.setContent(content);
    dialog.resize(300, 400);
    dialog.show();
    click(dialog.rightButton());
    EXPECT_TRUE(dialog.isVisible()) << "OK refused";
    // okClicked tells which button was pressed last, not whether the dialog accepted, so it is
    // true even after a refusal.
    EXPECT_TRUE(dialog.okClicked());
    // Refusing does not override acceptCancel, so the interface's default lets the dialog close,
    // and the earlier OK is taken back.
    click(dialog.leftButton());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.okClicked());

    dialog.show();
    content->okAllowed = true;
    click(dialog.rightButton());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.okClicked());
}

TEST(OkCancelDialog, withoutADecidingContentEveryCloseSucceeds)
{
    NZOkCancelDialog dialog;
    dialog.resize(300, 400);
    dialog.show();
    click(dialog.rightButton());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.okClicked());
}

TEST(OkCancelDialog, escapeAndBackLeaveWithoutOk)
{
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
        NZScrollableOkCancelDialog dialog;
        auto *content = new Refusing;
        dialog.setContent(content);
        dialog.resize(300, 400);
        dialog.show();
        // The refused OK leaves the dialog open with okClicked set. Without that the check after
        // the key would pass even if the key cleared nothing.
        click(dialog.rightButton());
        ASSERT_TRUE(dialog.okClicked());
        QTest::keyClick(&dialog, key);
        EXPECT_FALSE(dialog.okClicked()) << key;
    }
}

TEST(OkCancelDialog, refusedCancelKeepsTheDialogOpen)
{
    NZVerticalScrollableOkCancelDialog dialog;
    auto *content = new RefusingCancel;
    dialog.setContent(content);
    dialog.resize(300, 400);
    dialog.show();
    click(dialog.leftButton());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.okClicked());
    content->okAllowed = true;
    // OK is decided by acceptOk alone: the content still refuses to cancel, and the dialog closes.
    click(dialog.rightButton());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(OkCancelDialog, verticalDialogGivesAnAutoHeightFormItsWidthAndRowHeight)
{
    NZVerticalScrollableOkCancelDialog dialog;
    dialog.setRowHeightRatio(0.1);
    auto *form = new NZAutoSetHeightInputWidget;
    // With no spacing the form's height is exactly the rows added up.
    form->setSpacingRatio(0.0);
    // The form owns these children, and each of them counts as one row.
    for (int i = 0; i < 3; ++i)
        new QWidget(form);
    // A size far from the final one, so the checks below show that the dialog resized the form.
    form->resize(10, 10);
    dialog.setContent(form);
    dialog.resize(320, 480);
    dialog.show();
    // The row height is a share of the dialog's height, 0.1 of 480. After the resize to 600 it
    // becomes 60, and three rows make 180.
    EXPECT_EQ(form->rowHeight(), 48);
    EXPECT_EQ(form->size(), QSize(320, 144)) << "three rows of 48, laid out at once";
    dialog.resize(320, 600);
    EXPECT_EQ(form->rowHeight(), 60);
    EXPECT_EQ(form->height(), 180);
}

#include "test_dialogs.moc"
