/*
 * Builds the main window from constant tables of menus, actions and tool bars, places the label
 * page in its centre and connects the page, the worker and the command window to the window's
 * slots. Triggered actions arrive at one slot, which finds out which action it was and calls the
 * handler stored for it in a map. Actions and menus are created without text; retranslateUi gives
 * them their text at the end of construction and again after each language change. The
 * constructor's order matters: actions come before the tool bars and connections that use them,
 * and the page before the handlers that work on it. The destructor takes the page down first,
 * while the window's slots can still be reached.
 */
#include "ui/mainwindow.h"

#include "ui/appglobals.h"
#include "ui/showcmddialog.h"
#include "ui/style.h"
#include "ui_mainwindow.h"

#include "app/settingsutils.h"
#include "app/translationutils.h"
#include "app/workcontroller.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagewidget.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#ifndef VORNIDEX_VERSION
// Used when the build does not define a version; it appears in the window title.
#define VORNIDEX_VERSION "0.0.0"
#endif

namespace {

// Tags for the table below. applyShortcut turns them into the platform's standard keys at run
// time.
enum class Shortcut { None, AllNew, SelectAll, Deselect, Copy, Delete };

// The window's fixed actions in menu order: member, English text (the translation source), icon
// resource, menu, separator before it in the menu, shortcut.
struct ActionRow {
    // A pointer to member, so the table can be constant and be walked before the actions exist:
    // creation, translation and signal connection each loop over the same rows.
    QAction *MainWindow::*action;
    // Only marked for translation here. The lookup happens in retranslateUi through tr(), so the
    // context has to stay "MainWindow".
    const char *text;
    // Base name of the picture: "file_new" becomes ":/icons/file_new.png". Null gives an action
    // without an icon.
    const char *icon;
    QMenu *MainWindow::*menu;
    bool separatorBefore;
    Shortcut shortcut;
};

// Within each menu, actions appear in the order of their rows. A new action needs a row here for
// its creation, text and connection, and a handler set with setActionHandler; without the handler,
// triggering it does nothing. The row of actionFollowSystemLanguage also marks the place where the
// language actions are inserted.
const ActionRow kActions[] = {
    {&MainWindow::actionNewLabel, QT_TRANSLATE_NOOP("MainWindow", "New Label"), "file_new", &MainWindow::menuFile,
     false, Shortcut::AllNew},
    {&MainWindow::actionOpenLabel, QT_TRANSLATE_NOOP("MainWindow", "Open Label"), "file_open", &MainWindow::menuFile,
     false, Shortcut::None},
    {&MainWindow::actionSaveAsLabel, QT_TRANSLATE_NOOP("MainWindow", "Save as Label"), "file_saveas",
     &MainWindow::menuFile, false, Shortcut::None},
    {&MainWindow::actionRetrieveFormsInPrinter, QT_TRANSLATE_NOOP("MainWindow", "Retrieve Forms in Printer"),
     "file_formsinprinter", &MainWindow::menuFile, true, Shortcut::None},
    {&MainWindow::actionStoreCurrentLabelToPrinter, QT_TRANSLATE_NOOP("MainWindow", "Store Current Label To Printer"),
     "file_storecurrentlabel", &MainWindow::menuFile, false, Shortcut::None},
    {&MainWindow::actionStoreMultiLabelFromFilesToPrinter,
     QT_TRANSLATE_NOOP("MainWindow", "Store Multi Label From Files To Printer"), nullptr, &MainWindow::menuFile, false,
     Shortcut::None},
    {&MainWindow::actionExit, QT_TRANSLATE_NOOP("MainWindow", "Exit"), "file_close", &MainWindow::menuFile, true,
     Shortcut::None},
    {&MainWindow::actionSelectAll, QT_TRANSLATE_NOOP("MainWindow", "Select All"), nullptr, &MainWindow::menuEdit, false,
     Shortcut::SelectAll},
    {&MainWindow::actionUnselectAll, QT_TRANSLATE_NOOP("MainWindow", "Unselect All"), nullptr, &MainWindow::menuEdit,
     false, Shortcut::Deselect},
    {&MainWindow::actionCopy, QT_TRANSLATE_NOOP("MainWindow", "Copy"), "edit_copy", &MainWindow::menuEdit, true,
     Shortcut::Copy},
    {&MainWindow::actionDelete, QT_TRANSLATE_NOOP("MainWindow", "Delete"), "edit_delete", &MainWindow::menuEdit, false,
     Shortcut::Delete},
    {&MainWindow::actionMoveToTop, QT_TRANSLATE_NOOP("MainWindow", "Move to Top"), nullptr, &MainWindow::menuEdit, true,
     Shortcut::None},
    {&MainWindow::actionMoveToBottom, QT_TRANSLATE_NOOP("MainWindow", "Move to Bottom"), nullptr, &MainWindow::menuEdit,
     false, Shortcut::None},
    {&MainWindow::actionProperties, QT_TRANSLATE_NOOP("MainWindow", "Properties"), "edit_properties",
     &MainWindow::menuEdit, true, Shortcut::None},
    {&MainWindow::actionRotateLabelClockwise, QT_TRANSLATE_NOOP("MainWindow", "Rotate Label Clockwise"),
     "view_rotateright", &MainWindow::menuEdit, true, Shortcut::None},
    {&MainWindow::actionZoomIn, QT_TRANSLATE_NOOP("MainWindow", "Zoom In"), "view_zoomin", &MainWindow::menuView, false,
     Shortcut::None},
    {&MainWindow::actionZoomOut, QT_TRANSLATE_NOOP("MainWindow", "Zoom Out"), "view_zoomout", &MainWindow::menuView,
     false, Shortcut::None},
    {&MainWindow::actionZoomToWidth, QT_TRANSLATE_NOOP("MainWindow", "Zoom To Width"), "view_zoomtowidth",
     &MainWindow::menuView, false, Shortcut::None},
    {&MainWindow::actionZoomToHeight, QT_TRANSLATE_NOOP("MainWindow", "Zoom To Height"), "view_zoomtoheight",
     &MainWindow::menuView, false, Shortcut::None},
    {&MainWindow::actionZoomToRect, QT_TRANSLATE_NOOP("MainWindow", "Zoom To Rect"), "view_zoomtorect",
     &MainWindow::menuView, false, Shortcut::None},
    {&MainWindow::actionZoomToOrigin, QT_TRANSLATE_NOOP("MainWindow", "Zoom To Origin"), "view_zoomtoorigin",
     &MainWindow::menuView, false, Shortcut::None},
    {&MainWindow::actionText, QT_TRANSLATE_NOOP("MainWindow", "Text"), "create_text", &MainWindow::menuDraw, false,
     Shortcut::None},
    {&MainWindow::actionBarcode, QT_TRANSLATE_NOOP("MainWindow", "Barcode"), "create_barcode", &MainWindow::menuDraw,
     false, Shortcut::None},
    {&MainWindow::actionQRCode, QT_TRANSLATE_NOOP("MainWindow", "QRCode"), "create_qrcode", &MainWindow::menuDraw,
     false, Shortcut::None},
    {&MainWindow::actionRectangle, QT_TRANSLATE_NOOP("MainWindow", "Rectangle"), "create_rectangle",
     &MainWindow::menuDraw, false, Shortcut::None},
    {&MainWindow::actionLine, QT_TRANSLATE_NOOP("MainWindow", "Line"), "create_line", &MainWindow::menuDraw, false,
     Shortcut::None},
    {&MainWindow::actionBox, QT_TRANSLATE_NOOP("MainWindow", "Box"), "create_box", &MainWindow::menuDraw, false,
     Shortcut::None},
    {&MainWindow::actionPicture, QT_TRANSLATE_NOOP("MainWindow", "Picture"), "create_bitmap", &MainWindow::menuDraw,
     false, Shortcut::None},
    {&MainWindow::actionAlignLeft, QT_TRANSLATE_NOOP("MainWindow", "Align Left"), "align_left", &MainWindow::menuLayout,
     false, Shortcut::None},
    {&MainWindow::actionAlignHorizontalCenter, QT_TRANSLATE_NOOP("MainWindow", "Align Horizontal Center"),
     "align_hcenter", &MainWindow::menuLayout, false, Shortcut::None},
    {&MainWindow::actionAlignRight, QT_TRANSLATE_NOOP("MainWindow", "Align Right"), "align_right",
     &MainWindow::menuLayout, false, Shortcut::None},
    {&MainWindow::actionAlignTop, QT_TRANSLATE_NOOP("MainWindow", "Align Top"), "align_top", &MainWindow::menuLayout,
     false, Shortcut::None},
    {&MainWindow::actionAlignVerticalCenter, QT_TRANSLATE_NOOP("MainWindow", "Align Vertical Center"), "align_vcenter",
     &MainWindow::menuLayout, false, Shortcut::None},
    {&MainWindow::actionAlignBottom, QT_TRANSLATE_NOOP("MainWindow", "Align Bottom"), "align_bottom",
     &MainWindow::menuLayout, false, Shortcut::None},
    {&MainWindow::actionLayoutHorizontalCenter, QT_TRANSLATE_NOOP("MainWindow", "Layout Horizontal Center"),
     "layout_hcenter", &MainWindow::menuLayout, true, Shortcut::None},
    {&MainWindow::actionLayoutVerticalCenter, QT_TRANSLATE_NOOP("MainWindow", "Layout Vertical Center"),
     "layout_vcenter", &MainWindow::menuLayout, false, Shortcut::None},
    {&MainWindow::actionDistributeHorizontalSpacing, QT_TRANSLATE_NOOP("MainWindow", "Distribute Horizontal Spacing"),
     "distribute_hspacing", &MainWindow::menuLayout, true, Shortcut::None},
    {&MainWindow::actionDistributeVerticalSpacing, QT_TRANSLATE_NOOP("MainWindow", "Distribute Vertical Spacing"),
     "distribute_vspacing", &MainWindow::menuLayout, false, Shortcut::None},
    {&MainWindow::actionTestPrint, QT_TRANSLATE_NOOP("MainWindow", "Test Print"), "file_testprint",
     &MainWindow::menuPrint, false, Shortcut::None},
    {&MainWindow::actionFormPrint, QT_TRANSLATE_NOOP("MainWindow", "Form Print"), "file_print", &MainWindow::menuPrint,
     false, Shortcut::None},
    {&MainWindow::actionLabelSetup, QT_TRANSLATE_NOOP("MainWindow", "Label Setup"), "file_labelsetup",
     &MainWindow::menuSettings, false, Shortcut::None},
    {&MainWindow::actionDefineVariables, QT_TRANSLATE_NOOP("MainWindow", "Define Variables"), "print_definevariable",
     &MainWindow::menuSettings, false, Shortcut::None},
    {&MainWindow::actionPortSettings, QT_TRANSLATE_NOOP("MainWindow", "Port Settings"), nullptr,
     &MainWindow::menuSettings, true, Shortcut::None},
    {&MainWindow::actionOtherSettings, QT_TRANSLATE_NOOP("MainWindow", "Other Settings"), "print_settings",
     &MainWindow::menuSettings, false, Shortcut::None},
    {&MainWindow::actionEnablePrintRecordSave, QT_TRANSLATE_NOOP("MainWindow", "Enable Print Record Save"), nullptr,
     &MainWindow::menuRecord, false, Shortcut::None},
    {&MainWindow::actionDisablePrintRecordSave, QT_TRANSLATE_NOOP("MainWindow", "Disable Print Record Save"), nullptr,
     &MainWindow::menuRecord, false, Shortcut::None},
    {&MainWindow::actionReadPrinterPrintRecord, QT_TRANSLATE_NOOP("MainWindow", "Read Printer Print Record"), nullptr,
     &MainWindow::menuRecord, true, Shortcut::None},
    {&MainWindow::actionClearPrinterPrintRecord, QT_TRANSLATE_NOOP("MainWindow", "Clear Printer Print Record"), nullptr,
     &MainWindow::menuRecord, false, Shortcut::None},
    {&MainWindow::actionFollowSystemLanguage, QT_TRANSLATE_NOOP("MainWindow", "Follow System Language"), nullptr,
     &MainWindow::menuLanguage, false, Shortcut::None},
    {&MainWindow::actionShowDebugWindow, QT_TRANSLATE_NOOP("MainWindow", "Show Debug Window"), nullptr,
     &MainWindow::menuDebug, false, Shortcut::None},
};

// Menus in creation order with their titles; the first nine go on the menu bar.
struct MenuRow {
    QMenu *MainWindow::*menu;
    const char *title;
};

// The order counts twice: it is the order on the menu bar, and it decides which menus are left off
// it. Tools, Debug and Help, in rows 9 to 11, are created and filled like the others but not added
// to the bar.
const MenuRow kMenus[] = {
    {&MainWindow::menuFile, QT_TRANSLATE_NOOP("MainWindow", "File")},
    {&MainWindow::menuEdit, QT_TRANSLATE_NOOP("MainWindow", "Edit")},
    {&MainWindow::menuView, QT_TRANSLATE_NOOP("MainWindow", "View")},
    {&MainWindow::menuDraw, QT_TRANSLATE_NOOP("MainWindow", "Draw")},
    {&MainWindow::menuLayout, QT_TRANSLATE_NOOP("MainWindow", "Layout")},
    {&MainWindow::menuPrint, QT_TRANSLATE_NOOP("MainWindow", "Print")},
    {&MainWindow::menuSettings, QT_TRANSLATE_NOOP("MainWindow", "Settings")},
    {&MainWindow::menuRecord, QT_TRANSLATE_NOOP("MainWindow", "Record")},
    {&MainWindow::menuLanguage, QT_TRANSLATE_NOOP("MainWindow", "Language")},
    {&MainWindow::menuTools, QT_TRANSLATE_NOOP("MainWindow", "Tools")},
    {&MainWindow::menuDebug, QT_TRANSLATE_NOOP("MainWindow", "Debug")},
    {&MainWindow::menuHelp, QT_TRANSLATE_NOOP("MainWindow", "Help")},
};
// Counts rows from the start of kMenus, File to Language. It has to change when a menu is inserted
// among them, and must not exceed the number of rows, since the loop indexes the table directly.
constexpr int kMenusOnMenuBar = 9;

// Toolbars: title (not translated) and contents; null marks a separator.
using ActionMember = QAction *MainWindow::*;
// Tool bars hold the same QAction objects as the menus, so text, check mark and enabled state are
// shared between the two places.
const ActionMember kToolBar1[] = {
    &MainWindow::actionNewLabel,
    &MainWindow::actionOpenLabel,
    &MainWindow::actionSaveAsLabel,
    &MainWindow::actionRetrieveFormsInPrinter,
    &MainWindow::actionStoreCurrentLabelToPrinter,
    &MainWindow::actionLabelSetup,
    &MainWindow::actionProperties,
    &MainWindow::actionZoomIn,
    &MainWindow::actionZoomOut,
    &MainWindow::actionZoomToRect,
    &MainWindow::actionZoomToOrigin,
};
// The null entries split the bar into aligning, centring and distributing.
const ActionMember kToolBar3[] = {
    &MainWindow::actionAlignLeft,
    &MainWindow::actionAlignHorizontalCenter,
    &MainWindow::actionAlignRight,
    &MainWindow::actionAlignTop,
    &MainWindow::actionAlignVerticalCenter,
    &MainWindow::actionAlignBottom,
    nullptr,
    &MainWindow::actionLayoutHorizontalCenter,
    &MainWindow::actionLayoutVerticalCenter,
    nullptr,
    &MainWindow::actionDistributeHorizontalSpacing,
    &MainWindow::actionDistributeVerticalSpacing,
};
const ActionMember kToolBar2[] = {
    &MainWindow::actionText,          &MainWindow::actionBarcode,
    &MainWindow::actionQRCode,        &MainWindow::actionRectangle,
    &MainWindow::actionLine,          &MainWindow::actionBox,
    &MainWindow::actionPicture,       &MainWindow::actionTestPrint,
    &MainWindow::actionFormPrint,     &MainWindow::actionDefineVariables,
    &MainWindow::actionOtherSettings,
};
// The drawing tools, of which at most one is checked at a time. They are also the first seven
// entries of kToolBar2.
const ActionMember kDrawActions[] = {
    &MainWindow::actionText, &MainWindow::actionBarcode, &MainWindow::actionQRCode,  &MainWindow::actionRectangle,
    &MainWindow::actionLine, &MainWindow::actionBox,     &MainWindow::actionPicture,
};

// The array is taken by reference so that its length N is deduced. The actions have to exist
// already, because the bar is given the pointers the window holds at this moment.
template <size_t N>
QToolBar *makeToolBar(MainWindow *window, const char *title, const ActionMember (&members)[N])
{
    QToolBar *bar = window->addToolBar(QString::fromLatin1(title));
    // QMainWindow recognises tool bars by object name when it saves and restores its layout, so
    // the names should be unique and stay the same.
    bar->setObjectName(QString::fromLatin1(title));
    for (ActionMember member : members) {
        // Tests the table entry, not the action it leads to: a null entry is a separator.
        if (member)
            bar->addAction(window->*member);
        else
            bar->addSeparator();
    }
    return bar;
}

void applyShortcut(QAction *action, Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::None:
        break;
    case Shortcut::AllNew:
        // Takes all the platform's key bindings for "New"; the cases below take only the primary
        // one.
        action->setShortcuts(QKeySequence::New);
        break;
    case Shortcut::SelectAll:
        action->setShortcut(QKeySequence(QKeySequence::SelectAll));
        break;
    case Shortcut::Deselect:
        // Where the platform has no standard key for this, the sequence is empty and the action
        // simply has no shortcut.
        action->setShortcut(QKeySequence(QKeySequence::Deselect));
        break;
    case Shortcut::Copy:
        action->setShortcut(QKeySequence(QKeySequence::Copy));
        break;
    case Shortcut::Delete:
        action->setShortcut(QKeySequence(QKeySequence::Delete));
        break;
    }
}

// Dynamic property on each language action with the translation's short name, such as "zh_CN". It
// links the action to the saved setting and to the translation list.
const char kLanguageProperty[] = "translationShortName";

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    // Comes first because the steps below use the actions and languageActions.
    createMenusActionsAndToolBars();

    auto *page = new DSPageWidget();
    // The window takes ownership of the page, and pageWidget() finds it again as the central
    // widget.
    setCentralWidget(page);
    DSPageGraphicsItemUtils_SetDefaultPage(page->pageItem);
    page->pageView->setDragMode(QGraphicsView::RubberBandDrag);
    // Any change repaints the whole view instead of only the changed rectangles.
    page->pageView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    page->pageScene->setBackgroundBrush(QColor(0, 128, 128, 255));

    connect(page->pageView, &DSPageGraphicsView::onMousePressed, this, &MainWindow::onPageViewMousePressed);
    // Qt runs the slots of one signal in the order in which they were connected, so this
    // connection and the next one must not be swapped.
    connect(page->pageView, &DSPageGraphicsView::onMouseReleased, this, &MainWindow::onPageViewMouseClicked);
    // After the click above, so that an item it created is seen as a change too.
    connect(page->pageView, &DSPageGraphicsView::onMouseReleased, this, &MainWindow::onPageViewMouseReleased);
    connect(page->pageView, &DSPageGraphicsView::onResized, this, &MainWindow::onPageViewResized);
    connect(page->pageScene, &QGraphicsScene::selectionChanged, this, &MainWindow::onPageSceneSelectionChanged);
    // Sends the view's events through this window's eventFilter first; the destructor removes the
    // filter again.
    page->pageView->installEventFilter(this);

    showCmdDialog = new ShowCmdDialog(this);
    connect(showCmdDialog, &QDialog::finished, this, &MainWindow::onShowCmdDialogClosed);
    refreshTimer = new QTimer(this);
    connect(refreshTimer, &QTimer::timeout, this, &MainWindow::refreshShowCmdDialog);
    // Fires once a second for the whole life of the window, whether or not the command window is
    // open.
    refreshTimer->start(1000);

    // `this` as the context object ends the connection together with the window. The controller is
    // checked at each send because the window also works without one.
    connect(showCmdDialog, &ShowCmdDialog::sendRequested, this, [](const QString &text) {
        if (pWorkController)
            emit pWorkController->doWriteString(nzioPort, text);
    });

    // Gathers the table's actions and the language actions, which are not in the table because
    // their number depends on the translations available.
    QList<QAction *> all;
    for (const ActionRow &row : kActions)
        all.append(this->*row.action);
    all.append(languageActions);
    // The slot has two overloads; qOverload picks the one that receives the check state.
    for (QAction *action : all)
        connect(action, &QAction::triggered, this, qOverload<bool>(&MainWindow::onActionTrigged));

    // Results come back queued from the work thread. Without a controller (a window made on its
    // own) there is nothing to connect.
    if (pWorkController && pWorkController->worker) {
        Worker *worker = pWorkController->worker;
        connect(worker, &Worker::onMessage, this, &MainWindow::onMessage);
        connect(worker, &Worker::onQueryVariablesSucceed, this, &MainWindow::onQueryVariablesSucceed);
        connect(worker, &Worker::onQueryFormVariablesFinished, this, &MainWindow::onQueryFormVariablesFinished);
        connect(worker, &Worker::onStoreMultiFormsSucceed, this, &MainWindow::onStoreMultiFormsSucceeded);
        connect(worker, &Worker::onStoreMultiFormsFinished, this, &MainWindow::onStoreMultiFormsFinished);
        connect(worker, &Worker::onQueryPrintRecordFinished, this, &MainWindow::onQueryPrintRecordFinished);
        connect(worker, &Worker::onClearPrintRecordFinished, this, &MainWindow::onClearPrintRecordFinished);
    }

    // By now the actions, the page and the command window exist, so these steps can refer to them.
    registerCanvasActions();
    registerItemPropertiesActions();
    registerLabelActions();
    registerPrinterActions();
    registerFormActions();

    // The first time that menus and actions get any text; until here they are blank.
    retranslateUi();
    // Sent by hand so that onPageSceneSelectionChanged runs once for the starting selection. It
    // comes last because the slot should find the window complete.
    emit page->pageScene->selectionChanged();
}

MainWindow::~MainWindow()
{
    // The page widget would otherwise go with the other children after this class's part of
    // the window is gone, and its scene and items signal selection changes while they are torn
    // down: cut those connections and delete it while the window is still whole.
    if (DSPageWidget *page = pageWidget()) {
        if (page->pageView) {
            // Otherwise the view's events during its own destruction would still pass through this
            // window's eventFilter.
            page->pageView->removeEventFilter(this);
            QObject::disconnect(page->pageView, nullptr, this, nullptr);
        }
        if (page->pageScene)
            QObject::disconnect(page->pageScene, nullptr, this, nullptr);
        if (page->pageItem) {
            // Items can have their own connections to this window. Only those that are
            // QGraphicsObjects can send signals; for the others toGraphicsObject() returns null.
            for (QGraphicsItem *child : page->pageItem->childItems()) {
                if (QGraphicsObject *object = child->toGraphicsObject())
                    QObject::disconnect(object, nullptr, this, nullptr);
            }
        }
        // Deleting the page also takes it off the window's list of children, so the base class
        // does not delete it a second time.
        delete page;
    }
    delete ui;
}

// Works in a fixed order: menus, then the actions that are added to them, then the tool bars and
// groups that need the actions.
void MainWindow::createMenusActionsAndToolBars()
{
    for (const MenuRow &row : kMenus) {
        QMenu *menu = new QMenu(this);
        menu->setStyleSheet(style_mainwindow_menu());
        // Stores the menu in the member that the row names; the action loop below reads it back
        // through the action's own row.
        this->*row.menu = menu;
    }
    for (int i = 0; i < kMenusOnMenuBar; ++i)
        ui->menubar->addMenu(this->*kMenus[i].menu);

    // Tool bars show large icons; menus the style's small ones, which fit their rows.
    setIconSize(QSize(40, 40));
    menuStyle.SetSmallIconSize(style()->pixelMetric(QStyle::PM_SmallIconSize));
    // setStyle does not take ownership: one menuStyle member serves all the menus and has to live
    // as long as they use it.
    for (const MenuRow &row : kMenus)
        (this->*row.menu)->setStyle(&menuStyle);

    for (const ActionRow &row : kActions) {
        // The text is left empty here and set by retranslateUi.
        QAction *action = row.icon ? new QAction(QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(row.icon))),
                                                 QString(), this)
                                   : new QAction(this);
        applyShortcut(action, row.shortcut);
        // Has to be stored before createLanguageActions is called below, because that method uses
        // actionFollowSystemLanguage.
        this->*row.action = action;
        QMenu *menu = this->*row.menu;
        if (row.separatorBefore)
            menu->addSeparator();
        menu->addAction(action);
        // Called in the middle of the loop so that the languages land in the menu directly after
        // "Follow System Language".
        if (row.action == &MainWindow::actionFollowSystemLanguage)
            createLanguageActions();
    }
    actionNewLabel->setStatusTip(QStringLiteral("Create a new file"));
    statusTipLabel = new QLabel(statusBar());
    statusTipLabel->setObjectName(QStringLiteral("statusTipLabel"));
    // A permanent widget is not covered by temporary status bar messages, so the tip and the
    // printer's message can be seen together.
    statusBar()->addPermanentWidget(statusTipLabel);

    // Bars 1 and 3 share the upper row. The break starts a new row, which bar 2 then opens.
    toolBar1 = makeToolBar(this, "ToolBar1", kToolBar1);
    toolBar3 = makeToolBar(this, "ToolBar3", kToolBar3);
    addToolBarBreak(Qt::TopToolBarArea);
    toolBar2 = makeToolBar(this, "ToolBar2", kToolBar2);

    // An action group is exclusive by default: checking one drawing tool unchecks the previous
    // one, and clicking the checked tool again does not uncheck it.
    drawActionGroup = new QActionGroup(this);
    for (ActionMember member : kDrawActions) {
        (this->*member)->setCheckable(true);
        drawActionGroup->addAction(this->*member);
    }
    actionShowDebugWindow->setCheckable(true);
}

void MainWindow::createLanguageActions()
{
    // The two Chinese scripts and English lead the menu; the others follow as enumerated.
    QStringList names = gTranslationUtils.availableTranslations;
    // Each name found is moved to the front, so the last one handled ends up first: de, en, zh_CN,
    // zh_TW becomes en, zh_CN, zh_TW, de. A language that is not available is skipped, since
    // removeOne then returns false.
    for (const char *first : {"zh_TW", "zh_CN", "en"}) {
        if (names.removeOne(QLatin1String(first)))
            names.prepend(QLatin1String(first));
    }
    for (const QString &name : names) {
        auto *action = new QAction(this);
        action->setProperty(kLanguageProperty, name);
        menuLanguage->addAction(action);
        // The constructor connects these actions later, and retranslateUi names them.
        languageActions.append(action);
    }

    // The language in use carries the check mark: the saved one, or following the system.
    auto *group = new QActionGroup(this);
    const QString saved = pAppSettings ? SettingsUtils::Utils_GetLanguageFromSettings(pAppSettings) : QString();
    actionFollowSystemLanguage->setCheckable(true);
    group->addAction(actionFollowSystemLanguage);
    // The starting choice. A saved language that matches takes the mark over, as the group allows
    // only one; with nothing saved, or a saved language that is no longer available, the mark
    // stays here.
    actionFollowSystemLanguage->setChecked(true);
    for (QAction *action : languageActions) {
        action->setCheckable(true);
        // Joined to the group before it is checked, so that checking it clears the mark on "Follow
        // System Language".
        group->addAction(action);
        if (!saved.isEmpty() && action->property(kLanguageProperty).toString() == saved)
            action->setChecked(true);
    }
}

// Runs at the end of the constructor and on each language change. It follows the member pointers
// of both tables without checking them, so it must not run before createMenusActionsAndToolBars.
void MainWindow::retranslateUi()
{
    updateWindowTitle();
    for (const MenuRow &row : kMenus)
        (this->*row.menu)->setTitle(tr(row.title));
    for (const ActionRow &row : kActions)
        (this->*row.action)->setText(tr(row.text));

    // Refreshed before the loop reads translationInfoList. A language without an entry there gets
    // an empty display name, and so empty brackets.
    gTranslationUtils.RefreshTranslationInfoList();
    for (QAction *action : languageActions) {
        const QString name = action->property(kLanguageProperty).toString();
        QString displayName;
        for (const TranslationInfo &info : gTranslationUtils.translationInfoList) {
            if (info.shortName == name) {
                displayName = info.displayName;
                break;
            }
        }
        // Each name isolated, so that a name in one writing direction does not reorder the
        // other and the brackets in a menu of the other direction.
        const QChar isolate(0x2068); // FIRST STRONG ISOLATE
        const QChar pop(0x2069);     // POP DIRECTIONAL ISOLATE
        // The language's own name comes first, then the display name in brackets: for "de" with
        // the display name "German" the menu shows "Deutsch(German)". The isolate marks themselves
        // are invisible.
        action->setText(isolate + QLocale(name).nativeLanguageName() + pop + QLatin1Char('(') + isolate + displayName
                        + pop + QLatin1Char(')'));
    }
}

// Has to run again whenever currentLabelFile changes, because the title is composed only here.
void MainWindow::updateWindowTitle()
{
    const QString program = tr("Vornidex") + QLatin1Char(' ') + QStringLiteral(VORNIDEX_VERSION);
    // Qt replaces "[*]" with an asterisk while the window is marked as modified, and with nothing
    // otherwise. For a file /tmp/a.txt the title is "a.txt[*] - " followed by program name and
    // version; without a file the mark follows the version.
    if (currentLabelFile.isEmpty())
        setWindowTitle(program + QStringLiteral("[*]"));
    else
        setWindowTitle(QFileInfo(currentLabelFile).fileName() + QStringLiteral("[*] - ") + program);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so a new language takes
    // effect without a restart.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

bool MainWindow::event(QEvent *event)
{
    // The printer's message stays until the next one: a status tip (a menu item pointed at, a
    // tool bar button) goes to its own place beside it instead of replacing it, and the empty
    // tip that follows clears only that place.
    if (event->type() == QEvent::StatusTip) {
        if (statusTipLabel)
            statusTipLabel->setText(static_cast<QStatusTipEvent *>(event)->tip());
        // Ends the handling here: QMainWindow would otherwise show the tip as a temporary message
        // over the one in the status bar.
        return true;
    }
    return QMainWindow::event(event);
}

// An action has one handler; setting a second one replaces the first.
void MainWindow::setActionHandler(QAction *action, ActionHandler handler)
{
    actionHandlers.insert(action, std::move(handler));
}

bool MainWindow::hasActionHandler(QAction *action) const
{
    return actionHandlers.contains(action);
}

// Returns the page only when its view, item and scene are all there, so a caller that gets a
// non-null result can use the three without further checks.
DSPageWidget *MainWindow::pageWidget() const
{
    auto *page = qobject_cast<DSPageWidget *>(centralWidget());
    if (!page || !page->pageView || !page->pageItem || !page->pageScene)
        return nullptr;
    return page;
}

// For signals that carry no check state. It is a direct call, so sender() in the other overload
// still finds the action that started this slot.
void MainWindow::onActionTrigged()
{
    onActionTrigged(false);
}

void MainWindow::onActionTrigged(bool checked)
{
    // The action is known only through sender(), so calling this outside a signal has no effect.
    auto *action = qobject_cast<QAction *>(sender());
    // Without a complete page no handler runs at all, so a handler can count on pageWidget() being
    // non-null when it starts.
    if (!action || !pageWidget())
        return;

    // A user's zoom stops the page from following the view's size; a user's "Zoom To Rect"
    // turns that back on. The fit that a resize runs itself changes nothing.
    const bool isZoom = action == actionZoomIn || action == actionZoomOut || action == actionZoomToWidth
                        || action == actionZoomToHeight || action == actionZoomToRect || action == actionZoomToOrigin;
    // zoomFromResize tells the window's own fitting from a user's zoom. A user's "Zoom In" leaves
    // userZoomed true; a user's "Zoom To Rect" sets it here and clears it again just below.
    if (isZoom && !zoomFromResize)
        userZoomed = true;
    if (action == actionZoomToRect)
        userZoomed = false;

    // Looked up after the zoom flags are updated, so a handler already sees their new values. An
    // action without a handler is silently ignored.
    const auto handler = actionHandlers.constFind(action);
    if (handler != actionHandlers.constEnd())
        (*handler)(checked);
}
