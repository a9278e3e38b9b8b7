// The main window as built: menus, actions, toolbars, the start page and the language menu.

#include "ui/appglobals.h"
#include "ui/mainwindow.h"

#include "app/settingsutils.h"

#include "document/dspagegraphicsitem.h"
#include "document/dspagewidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QStyle>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// The texts of a menu's entries, with "|" for a separator.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Uses the same "|" mark as menuTexts, so expected lists for menus and tool bars are written
// alike.
QStringList toolBarTexts(const QToolBar *bar)
{
    QStringList texts;
    for (const QAction *action : bar->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Gives each test a fresh gTranslationUtils. It is a global that tests overwrite, so without the
// reset one test's languages would show up in the menu of the next. Tests that need certain
// languages set availableTranslations after SetUp and before they build the window, because the
// language actions are made along with it.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gTranslationUtils = TranslationUtils();
        gTranslationUtils.RefreshTranslationInfoList();
    }
    void TearDown() override { gTranslationUtils = TranslationUtils(); }
};

TEST_F(MainWindowTest, MenuBarHoldsNineMenusInOrder)
{
    MainWindow window;
    // A menu bar holds one action per menu, and the text of that action is the menu's title, so
    // this compares both the titles and their order from left to right.
    QStringList titles;
    for (const QAction *action : window.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles,
              QStringList({"File", "Edit", "View", "Draw", "Layout", "Print", "Settings", "Record", "Language"}));
    // Tools, Debug and Help exist and are titled, but are not on the menu bar.
    EXPECT_EQ(window.menuTools->title(), "Tools");
    EXPECT_EQ(window.menuDebug->title(), "Debug");
    EXPECT_EQ(window.menuHelp->title(), "Help");
    // These two have no entries at all, whereas the Debug menu holds one, which the next test
    // checks.
    EXPECT_TRUE(window.menuTools->actions().isEmpty());
    EXPECT_TRUE(window.menuHelp->actions().isEmpty());
}

TEST_F(MainWindowTest, MenusListTheirActionsWithSeparators)
{
    MainWindow window;
    // Each row pairs a menu with its full contents, so an added, dropped or moved entry fails, and
    // so does a misplaced separator. The Language row expects just the fixed entry, which holds as
    // long as the refresh in SetUp finds no translations.
    const struct {
        QMenu *menu;
        QStringList texts;
    } cases[] = {
        {window.menuFile,
         {"New Label", "Open Label", "Save as Label", "|", "Retrieve Forms in Printer",
          "Store Current Label To Printer", "Store Multi Label From Files To Printer", "|", "Exit"}},
        {window.menuEdit,
         {"Select All", "Unselect All", "|", "Copy", "Delete", "|", "Move to Top", "Move to Bottom", "|", "Properties",
          "|", "Rotate Label Clockwise"}},
        {window.menuView, {"Zoom In", "Zoom Out", "Zoom To Width", "Zoom To Height", "Zoom To Rect", "Zoom To Origin"}},
        {window.menuDraw, {"Text", "Barcode", "QRCode", "Rectangle", "Line", "Box", "Picture"}},
        {window.menuLayout,
         {"Align Left", "Align Horizontal Center", "Align Right", "Align Top", "Align Vertical Center", "Align Bottom",
          "|", "Layout Horizontal Center", "Layout Vertical Center", "|", "Distribute Horizontal Spacing",
          "Distribute Vertical Spacing"}},
        {window.menuPrint, {"Test Print", "Form Print"}},
        {window.menuSettings, {"Label Setup", "Define Variables", "|", "Port Settings", "Other Settings"}},
        {window.menuRecord,
         {"Enable Print Record Save", "Disable Print Record Save", "|", "Read Printer Print Record",
          "Clear Printer Print Record"}},
        {window.menuLanguage, {"Follow System Language"}},
        {window.menuDebug, {"Show Debug Window"}},
    };
    // The menu title is added to the failure message, since this one line does the check for all
    // the rows.
    for (const auto &c : cases)
        EXPECT_EQ(menuTexts(c.menu), c.texts) << c.menu->title().toStdString();
}

TEST_F(MainWindowTest, ToolBarsInTwoRows)
{
    MainWindow window;
    EXPECT_EQ(toolBarTexts(window.toolBar1),
              QStringList({"New Label", "Open Label", "Save as Label", "Retrieve Forms in Printer",
                           "Store Current Label To Printer", "Label Setup", "Properties", "Zoom In", "Zoom Out",
                           "Zoom To Rect", "Zoom To Origin"}));
    EXPECT_EQ(toolBarTexts(window.toolBar3),
              QStringList({"Align Left", "Align Horizontal Center", "Align Right", "Align Top", "Align Vertical Center",
                           "Align Bottom", "|", "Layout Horizontal Center", "Layout Vertical Center", "|",
                           "Distribute Horizontal Spacing", "Distribute Vertical Spacing"}));
    EXPECT_EQ(toolBarTexts(window.toolBar2),
              QStringList({"Text", "Barcode", "QRCode", "Rectangle", "Line", "Box", "Picture", "Test Print",
                           "Form Print", "Define Variables", "Other Settings"}));
    EXPECT_EQ(window.toolBar1->windowTitle(), "ToolBar1");
    // toolBarBreak tells whether a tool bar starts a new row. The first and third bars have no
    // break before them and share the top row; the second has one and opens the row below.
    EXPECT_FALSE(window.toolBarBreak(window.toolBar1));
    EXPECT_FALSE(window.toolBarBreak(window.toolBar3));
    EXPECT_TRUE(window.toolBarBreak(window.toolBar2));
}

TEST_F(MainWindowTest, IconsShortcutsAndCheckableActions)
{
    MainWindow window;
    // Icons come from the resources; actions without one in the table have none.
    for (QAction *action : {window.actionNewLabel, window.actionZoomToWidth, window.actionAlignLeft,
                            window.actionBarcode, window.actionOtherSettings, window.actionExit})
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    for (QAction *action : {window.actionStoreMultiLabelFromFilesToPrinter, window.actionSelectAll,
                            window.actionPortSettings, window.actionShowDebugWindow})
        EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();

    // Standard keys differ between platforms, so the expected sequences are asked of Qt instead of
    // being spelled out. "New Label" is compared with the whole list of bindings, the actions
    // below with the primary one.
    EXPECT_EQ(window.actionNewLabel->shortcuts(), QKeySequence::keyBindings(QKeySequence::New));
    EXPECT_EQ(window.actionSelectAll->shortcut(), QKeySequence(QKeySequence::SelectAll));
    // Where a platform has no binding for a standard key, the sequence is empty on both sides and
    // the comparison still holds.
    EXPECT_EQ(window.actionUnselectAll->shortcut(), QKeySequence(QKeySequence::Deselect));
    EXPECT_EQ(window.actionCopy->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(window.actionDelete->shortcut(), QKeySequence(QKeySequence::Delete));
    EXPECT_EQ(window.actionNewLabel->statusTip(), "Create a new file");

    const QList<QAction *> drawing = {window.actionText,      window.actionBarcode, window.actionQRCode,
                                      window.actionRectangle, window.actionLine,    window.actionBox,
                                      window.actionPicture};
    // The group lists its actions in the order they were added, so this checks the order as well
    // as the members.
    EXPECT_EQ(window.drawActionGroup->actions(), drawing);
    EXPECT_TRUE(window.drawActionGroup->isExclusive());
    // The language actions aside (their group checks the one in use), seven drawing actions and
    // "Show Debug Window" are checkable, none checked.
    int checkable = 0;
    // Looks at direct children only, which leaves out actions owned by other widgets, such as the
    // one a tool bar makes for showing and hiding itself.
    for (QAction *action : window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The first half of the condition keeps an action without a group from matching by null
        // equal to null, which would skip it if the language actions had no group either.
        if (action->actionGroup() && action->actionGroup() == window.actionFollowSystemLanguage->actionGroup())
            continue;
        if (action->isCheckable())
            ++checkable;
        EXPECT_FALSE(action->isChecked()) << action->text().toStdString();
    }
    // Seven drawing actions plus "Show Debug Window" make eight. A new checkable action outside
    // the language group changes this number.
    EXPECT_EQ(checkable, 8);

    // Menus draw the style's small icons, which fit their rows; tool bars keep their large ones.
    const int small = window.style()->pixelMetric(QStyle::PM_SmallIconSize);
    // Makes the next check mean something: the menus are compared with this size, so it must
    // itself be smaller than a large icon.
    EXPECT_LT(small, 32);
    // The menu is passed along with the query because a style may give different sizes to
    // different widgets. Asking without it could miss a size that applies to menus alone.
    for (QMenu *menu : {window.menuFile, window.menuEdit, window.menuDraw, window.menuLayout})
        EXPECT_EQ(menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu), small);
    EXPECT_EQ(window.toolBar1->iconSize(), QSize(40, 40));
}

TEST_F(MainWindowTest, StartState)
{
    MainWindow window;
    // The window is never shown here, so this is the size it gives itself while being built.
    EXPECT_EQ(window.size(), QSize(1080, 600));
    // The placeholder of the modified mark; no file yet.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vornidex ") + QStringLiteral(VORNIDEX_VERSION_TEXT) + "[*]");
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_FALSE(window.actionProperties->isEnabled());
    // Goes with the drawing actions all starting unchecked: no drawing tool is active until one is
    // chosen.
    EXPECT_EQ(window.activeDrawAction, nullptr);
    EXPECT_FALSE(window.userZoomed);
    // Stops the test here if there is no page, since the lines below go through the pointer.
    ASSERT_NE(window.pageWidget(), nullptr);
    const DSPageGraphicsItem *page = window.pageWidget()->pageItem;
    EXPECT_DOUBLE_EQ(page->widthMM, 48.0);
    EXPECT_DOUBLE_EQ(page->heightMM, 30.0);
    EXPECT_DOUBLE_EQ(page->widthDPI, 203.0);
    EXPECT_DOUBLE_EQ(page->heightDPI, 203.0);
    // These are the codes that the label setup dialog shows as "100", "7" and "No". The page keeps
    // codes, not the texts of the rows.
    EXPECT_EQ(page->pageProperties.value("PrintSpeed"), "4");
    EXPECT_EQ(page->pageProperties.value("PrintDensity"), "6");
    EXPECT_EQ(page->pageProperties.value("upsideDown"), "0");
}

TEST_F(MainWindowTest, LanguageMenuPutsEnglishAndChineseFirst)
{
    // The names are given in alphabetical order, so the expected order can come only from sorting
    // done by the window: both Chinese entries have to pass "de", while "de" and "xx" keep their
    // places. "xx" stands for a language that the table does not know.
    gTranslationUtils.availableTranslations = QStringList({"de", "en", "xx", "zh_CN", "zh_TW"});
    MainWindow window;
    QStringList names;
    // Actions are told apart by this property, because their visible text is a language name and
    // not the short code.
    for (const QAction *action : window.languageActions)
        names << action->property("translationShortName").toString();
    EXPECT_EQ(names, QStringList({"en", "zh_CN", "zh_TW", "de", "xx"}));
    // Native name, then the table's display name in brackets, each isolated for bidirectional
    // text (U+2068 ... U+2069); an unknown name ends in an empty isolate in brackets.
    EXPECT_EQ(window.languageActions[0]->text(),
              QString::fromUtf8("\u2068American English\u2069(\u2068English\u2069)"));
    // Index 3 is "de", the first entry after English and the two Chinese ones.
    EXPECT_EQ(window.languageActions[3]->text(), QString::fromUtf8("\u2068Deutsch\u2069(\u2068German\u2069)"));
    // Checks the end alone, so the test does not settle what stands in front of the brackets for
    // an unknown language.
    EXPECT_TRUE(window.languageActions[4]->text().endsWith(QString::fromUtf8("(\u2068\u2069)")));
    // Takes the first two entries, enough to show that the fixed entry stays on top and English
    // comes next.
    EXPECT_EQ(menuTexts(window.menuLanguage).mid(0, 2),
              QStringList({"Follow System Language", window.languageActions[0]->text()}));
}

TEST_F(MainWindowTest, TheLanguageInUseCarriesTheCheckMark)
{
    gTranslationUtils.availableTranslations = QStringList({"de", "en", "fr"});
    // The settings live in a file inside a temporary folder that is removed with the object, so
    // the test neither reads nor changes the settings of the person running it.
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    // The window gets no settings through its constructor, so the global has to point at them
    // before the first window is built.
    pAppSettings = &settings;
    const struct {
        const char *saved;
        const char *checked; // short name, or "" for "Follow System Language"
    } cases[] = {{"", ""}, {"de", "de"}, {"fr", "fr"}};
    // Each pass builds a new window, because the mark under test is the one set while the window
    // is being built.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saved);
        // Must come before the window. It also replaces whatever the triggers at the end of the
        // previous pass may have left in the settings.
        SettingsUtils::Utils_SaveLanguageToSettings(&settings, c.saved);
        MainWindow window;
        QActionGroup *group = window.actionFollowSystemLanguage->actionGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isExclusive());
        QList<QAction *> members = {window.actionFollowSystemLanguage};
        members += window.languageActions;
        // Language actions must be in the same group as "Follow System Language", or choosing one
        // would leave the old mark standing. The fixed action is expected first.
        EXPECT_EQ(group->actions(), members);
        ASSERT_NE(group->checkedAction(), nullptr);
        EXPECT_EQ(group->checkedAction()->property("translationShortName").toString(), QString(c.checked));

        // Choosing another moves the mark there.
        QAction *english = window.languageActions[0];
        // English is at index 0 although "de" comes first in the list. None of the cases saves
        // "en", so this trigger is a real change each time.
        english->trigger();
        EXPECT_EQ(group->checkedAction(), english);
        // Goes back the other way, so the fixed entry is shown to take the mark from a language as
        // well.
        window.actionFollowSystemLanguage->trigger();
        EXPECT_EQ(group->checkedAction(), window.actionFollowSystemLanguage);
    }
    // The settings object is local to this test, and TearDown does not touch this pointer. Left
    // set, it would point at a destroyed object in later tests.
    pAppSettings = nullptr;
}

TEST_F(MainWindowTest, OnlyEnglishGivesOneLanguageAction)
{
    gTranslationUtils.availableTranslations = QStringList({"en"});
    MainWindow window;
    ASSERT_EQ(window.languageActions.size(), 1);
    // "Follow System Language" and the English entry; the menu has no separator between them.
    EXPECT_EQ(menuTexts(window.menuLanguage).size(), 2);
}

TEST_F(MainWindowTest, EveryActionGoesToTheDispatcherOnly)
{
    // Two languages are set so that the actions made from the list are checked along with the
    // fixed ones.
    gTranslationUtils.availableTranslations = QStringList({"en", "zh_CN"});
    MainWindow window;
    int actions = 0;
    for (QAction *action : window.findChildren<QAction *>()) {
        // The search goes through all levels, so this keeps just the actions owned by the window
        // itself. Separators and actions that open a menu are skipped, as choosing them runs no
        // command.
        if (action->isSeparator() || action->menu() || action->parent() != &window)
            continue;
        ++actions;
        // disconnect returns true only if it removed a connection, so it serves as a test that the
        // action was connected to the dispatcher. The template argument picks one overload by its
        // bool parameter. The connection is gone afterwards, so this window can no longer be used
        // to try out the actions.
        EXPECT_TRUE(
            QObject::disconnect(action, &QAction::triggered, &window, qOverload<bool>(&MainWindow::onActionTrigged)))
            << action->text().toStdString();
        // A second connection to the dispatcher would survive the first disconnect.
        EXPECT_FALSE(
            QObject::disconnect(action, &QAction::triggered, &window, qOverload<bool>(&MainWindow::onActionTrigged)))
            << action->text().toStdString();
    }
    // The 50 are the entries of the menus without separators: File 7, Edit 8, View 6, Draw 7,
    // Layout 10, Print 2, Settings 4, Record 4, Language 1 and Debug 1. The 2 are the languages
    // set above. A new fixed action raises the first number.
    EXPECT_EQ(actions, 50 + 2);
}

} // namespace
