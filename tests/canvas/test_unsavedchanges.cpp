// The label's modified mark and the question Save / Discard / Cancel before a changed label is
// thrown away by "New Label", "Open Label", "Exit" or the window's close button.

#include "canvaswindowtest.h"

#include "ui/definevariablesdialog.h"
#include "ui/editrectdialog.h"
#include "ui/labelsetupdialog.h"

#include "document/dspagegraphicsitemutils.h"

#include <QFile>
#include <QMouseEvent>

#include <functional>

namespace {

// Drives a whole main window through edits, then through actions that would throw the label away,
// and checks the modified mark, the question asked and the files written. The helpers turn item
// positions into viewport points and send mouse events there. Answers and file paths are queued in
// the fixture's user before an action is triggered, because the action runs its dialogs before it
// returns; user.messages then holds what was shown. One test walks a table with a new window per
// row, the other follows one window's title and file name.
class UnsavedChangesTest : public CanvasWindowTest
{
protected:
    // Centre of an item in viewport pixels.
    QPoint centreOf(DSContentRectGraphicsItem *item) const
    {
        // 203 dots per inch over 25.4 is about 7.99 dots per millimetre; at a page scale of 2 that
        // makes some 15.98 scene pixels.
        const double dotsPerMM = 203 / 25.4 * page->pageScale;
        const QPointF mm = item->itemPosMM + QPointF(item->itemSizeMM.width(), item->itemSizeMM.height()) / 2;
        return viewPos(mm * dotsPerMM);
    }

    void press(QPoint at) { QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at); }
    void moveHeld(QPoint to)
    {
        // A move names no button as changed, but Left has to be among the held ones, or it would
        // count as hovering and not as a drag.
        QMouseEvent move(QEvent::MouseMove, to, view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    }

    // The window's question, as the scripted user saw it.
    int questionsAsked() const
    {
        int n = 0;
        for (const auto &shown : user.messages)
            n += shown.text == QLatin1String("Save changes to the label?");
        return n;
    }
};

enum class Action { New, Open, Exit, CloseButton };
enum class Answer { None, Save, SaveCancelled, SaveFails, Discard, Cancel };

TEST_F(UnsavedChangesTest, AChangedLabelIsThrownAwayOnlyAsTheUserSays)
{
    // Windows are closed here one after another; the application must not end its event loops.
    QApplication::setQuitOnLastWindowClosed(false);
    // A label of another file to open.
    const QString other = dir.filePath("other.xml");
    {
        DSPageGraphicsItem otherPage;
        DSPageGraphicsItemUtils_SetDefaultPage(&otherPage);
        ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(&otherPage, other));
    }

    // Each change goes through the program's own path; some leave the label as it was.
    DSContentRectGraphicsItem *first = nullptr;
    // These functions are built once, before the loop, and capture by reference: first is null
    // until the loop sets it, and a call sees the current row's item.
    const std::function<void()> nothing = [] {};
    const std::function<void()> clickWithoutMoving = [&] {
        press(centreOf(first));
        release(centreOf(first));
    };
    const std::function<void()> drag = [&] {
        const QPointF before = first->itemPosMM;
        press(centreOf(first));
        moveHeld(centreOf(first) + QPoint(20, 10));
        release(centreOf(first));
        // A failed ASSERT returns only from this lambda; the row itself goes on to the check of
        // the mark.
        ASSERT_NE(first->itemPosMM, before) << "the drag did not move the item";
    };
    const std::function<void()> draw = [&] {
        startDrawing(window->actionRectangle);
        // Arranged before the click, as a modal dialog would keep the click from returning.
        acceptNextDialog<EditRectDialog>();
        clickPage(QPointF(200, 150));
    };
    const std::function<void()> arrowKey = [&] {
        first->setSelected(true);
        QTest::keyClick(view, Qt::Key_Right);
    };
    // Copy counts as a change to the label here: its rows expect the question, unlike a copy that
    // only fills the clipboard.
    const std::function<void()> copy = [&] {
        first->setSelected(true);
        window->actionCopy->trigger();
    };
    const std::function<void()> remove = [&] {
        first->setSelected(true);
        window->actionDelete->trigger();
    };
    const std::function<void()> turnLabel = [&] { window->actionRotateLabelClockwise->trigger(); };
    // One item alone has nothing to line up with, so its row expects no mark and no question.
    const std::function<void()> alignOneItem = [&] {
        first->setSelected(true);
        window->actionAlignLeft->trigger();
    };
    const std::function<void()> propertiesAccepted = [&] {
        first->setSelected(true);
        acceptNextDialog<EditRectDialog>();
        window->actionProperties->trigger();
    };
    const std::function<void()> propertiesCancelled = [&] {
        first->setSelected(true);
        cancelNextDialog<EditRectDialog>();
        window->actionProperties->trigger();
    };
    const std::function<void()> labelSetup = [&] {
        acceptNextDialog<LabelSetupDialog>();
        window->actionLabelSetup->trigger();
    };
    const std::function<void()> variables = [&] {
        acceptNextDialog<DefineVariablesDialog>();
        window->actionDefineVariables->trigger();
    };
    // A form in EPL: a label 384 dots wide with one black box of 80 x 40 dots at (16, 24). It
    // counts as unsaved as soon as it is loaded.
    const std::function<void()> formReadBack = [&] {
        window->loadFormForEditing("F1", "N\r\nq384\r\nLO16,24,80,40\r\n");
    };

    // asked stands for both the mark after the change and the question; kept means the same window
    // with the same items; written means the label's files exist. The "draw" row gives true,
    // false, true: the question came, the new label replaced the old one, and the old one was
    // saved.
    const struct {
        const char *change;
        const std::function<void()> *make;
        Action action;
        Answer answer;
        bool asked, kept, written;
    } rows[] = {
        {"nothing", &nothing, Action::New, Answer::None, false, false, false},
        {"nothing", &nothing, Action::Exit, Answer::None, false, false, false},
        {"click without moving", &clickWithoutMoving, Action::CloseButton, Answer::None, false, false, false},
        {"align one item", &alignOneItem, Action::Open, Answer::None, false, false, false},
        {"properties cancelled", &propertiesCancelled, Action::New, Answer::None, false, false, false},
        {"drag", &drag, Action::New, Answer::Cancel, true, true, false},
        {"drag", &drag, Action::New, Answer::Discard, true, false, false},
        {"draw", &draw, Action::New, Answer::Save, true, false, true},
        {"arrow key", &arrowKey, Action::Open, Answer::Cancel, true, true, false},
        {"copy", &copy, Action::Open, Answer::Discard, true, false, false},
        {"delete", &remove, Action::Open, Answer::Save, true, false, true},
        {"turn the label", &turnLabel, Action::Exit, Answer::Cancel, true, true, false},
        {"properties", &propertiesAccepted, Action::Exit, Answer::Discard, true, false, false},
        {"label setup", &labelSetup, Action::Exit, Answer::Save, true, false, true},
        {"variables", &variables, Action::CloseButton, Answer::Cancel, true, true, false},
        {"form read back", &formReadBack, Action::CloseButton, Answer::Discard, true, false, false},
        {"copy", &copy, Action::Exit, Answer::SaveCancelled, true, true, false},
        {"delete", &remove, Action::New, Answer::SaveFails, true, true, false},
        {"drag", &drag, Action::Open, Answer::SaveFails, true, true, false},
    };
    int n = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.change << ", action " << int(row.action) << ", answer "
                                        << int(row.answer));
        openWindow();
        // Leftovers of the previous row would answer this row's question or be counted among its
        // messages.
        user.messages.clear();
        user.messageAnswers.clear();
        first = addRect(5, 5);
        addRect(20, 10);
        // addRect must not mark the label by itself, or the mark checked below would prove nothing
        // about the change.
        EXPECT_FALSE(window->isLabelModified());
        (*row.make)();
        for (QGraphicsItem *item : page->scene()->selectedItems())
            item->setSelected(false);
        // Stops the whole test: with a wrong mark the answers scripted below would not fit the
        // questions.
        ASSERT_EQ(window->isLabelModified(), row.asked);

        const QList<DSContentBaseGraphicsItem *> itemsBefore = contentItems();
        // A name per row keeps a file saved earlier from passing as this row's; the eighth row,
        // for example, uses saved8.xml.
        const QString saveTo = dir.filePath(QStringLiteral("saved%1.xml").arg(++n));
        switch (row.answer) {
        case Answer::None:
            break;
        case Answer::Save:
            user.messageAnswers << QMessageBox::Save;
            user.savePaths << saveTo;
            break;
        case Answer::SaveCancelled:
            // No path is queued, so the user presses Save but picks no file; the action must then
            // be dropped as after Cancel.
            user.messageAnswers << QMessageBox::Save;
            break;
        case Answer::SaveFails:
            user.messageAnswers << QMessageBox::Save;
            // The folder "missing" is never created, so the write fails.
            user.savePaths << dir.filePath(QStringLiteral("missing/saved.xml"));
            break;
        case Answer::Discard:
            user.messageAnswers << QMessageBox::Discard;
            break;
        case Answer::Cancel:
            user.messageAnswers << QMessageBox::Cancel;
            break;
        }
        user.openPaths = QStringList{other};
        switch (row.action) {
        case Action::New:
            window->actionNewLabel->trigger();
            break;
        case Action::Open:
            window->actionOpenLabel->trigger();
            break;
        case Action::Exit:
            window->actionExit->trigger();
            break;
        case Action::CloseButton:
            window->close();
            break;
        }

        EXPECT_EQ(questionsAsked(), row.asked ? 1 : 0) << user.shownTexts().join(';').toStdString();
        if (row.asked) {
            const auto &question = user.messages.first();
            EXPECT_EQ(question.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            EXPECT_EQ(question.defaultButton, QMessageBox::Save);
        }
        const bool windowOpen = window->isVisible();
        // The items are compared as pointers and not touched, since the action may have deleted
        // them. A closed window isn't asked for its items.
        const bool kept = windowOpen && contentItems() == itemsBefore;
        EXPECT_EQ(kept, row.kept);
        EXPECT_EQ(QFile::exists(saveTo), row.written);
        if (row.answer == Answer::SaveFails) {
            EXPECT_TRUE(user.shownTexts().last().startsWith("warning|Save txt failed\n"))
                << user.shownTexts().join(';').toStdString();
        }
        // What was kept is still marked; what is left after a save, a new label or an opened file
        // is not.
        if (windowOpen) {
            EXPECT_EQ(window->isLabelModified(), row.kept);
        }
        // Saving writes a text file beside the XML, and both must appear together or not at all.
        EXPECT_EQ(QFile::exists(dir.filePath(QStringLiteral("saved%1.txt").arg(n))), row.written);
    }
}

TEST_F(UnsavedChangesTest, TheTitleNamesTheFileAndShowsTheMark)
{
    addRect(5, 5);
    // [*] is Qt's place for the modified mark; windowTitle returns it as written, whether or not
    // the mark is shown.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vornidex %1[*]").arg(QStringLiteral(VORNIDEX_VERSION_TEXT)));
    window->actionRotateLabelClockwise->trigger();
    EXPECT_TRUE(window->isWindowModified());

    user.savePaths << dir.filePath("shelf.xml");
    window->actionSaveAsLabel->trigger();
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->labelFileName(), dir.filePath("shelf.xml"));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("shelf.xml[*] - Vornidex %1").arg(QStringLiteral(VORNIDEX_VERSION_TEXT)));

    // A save that fails keeps the mark and the name of the last file that was saved.
    window->actionRotateLabelClockwise->trigger();
    user.savePaths << dir.filePath("missing/other.xml");
    window->actionSaveAsLabel->trigger();
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->labelFileName(), dir.filePath("shelf.xml"));

    // The failed save left the label modified, so opening asks first and needs an answer.
    user.messageAnswers << QMessageBox::Discard;
    user.openPaths << dir.filePath("shelf.xml");
    window->actionOpenLabel->trigger();
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->labelFileName(), dir.filePath("shelf.xml"));

    // A label just opened is unmodified, so no answer is scripted here.
    window->actionNewLabel->trigger();
    EXPECT_TRUE(window->labelFileName().isEmpty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vornidex %1[*]").arg(QStringLiteral(VORNIDEX_VERSION_TEXT)));
}

} // namespace
