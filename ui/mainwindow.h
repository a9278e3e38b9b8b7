#ifndef MAINWINDOW_H
#define MAINWINDOW_H

// The program's only top-level window: menus, actions, toolbars and status bar around the label
// page.
//
// How the window is split across files, so that each part can grow without touching the others:
//   mainwindow.cpp                 construction, the action table, translation, the dispatcher
//   mainwindow_canvas.cpp          clicks, keys and item defaults on the canvas
//   mainwindow_itemproperties.cpp  the "Properties" action
//   mainwindow_labelactions.cpp    file, edit, zoom, layout, drawing, language and debug actions
//   mainwindow_printeractions.cpp  printing, printer settings and print record actions
//   mainwindow_formactions.cpp     storing the label as a form, forms in the printer, form print
// Every action's triggered(bool) goes to onActionTrigged(), which looks the action up in a table
// (action -> handler). Each part file defines one register...Actions() function that the
// constructor calls once the actions exist; it fills the table with setActionHandler(). An action
// without a handler does nothing.

#include "ui/custommenustyle.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <functional>

class DSPageGraphicsItem;
class DSPageGraphicsScene;
class DSPageGraphicsView;
class DSPageWidget;
class QAction;
class QCloseEvent;
class QActionGroup;
class QGraphicsItem;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class ShowCmdDialog;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    using ActionHandler = std::function<void(bool checked)>;
    // Replaces the handler of an action; the dispatcher runs it when the action fires.
    void setActionHandler(QAction *action, ActionHandler handler);
    bool hasActionHandler(QAction *action) const;

    // The page widget and its parts, or null when the central widget is not a complete page
    // widget.
    DSPageWidget *pageWidget() const;

    // The label's modified mark is the window's own (shown as "[*]" in the title): set by every
    // change of the page, cleared by "New Label", a successful open and a successful save. New,
    // Open and closing the window ask Save / Discard / Cancel while it is set.
    void markLabelModified();
    bool isLabelModified() const;
    // The file last opened or saved, shown in the title; empty for a new label.
    QString labelFileName() const;

    // The name chosen in the save dialog without a trailing ".xml" (any letter case); the label
    // file and its command text are this plus ".xml" and ".txt".
    static QString labelBaseNameForSave(const QString &chosenName);
    // The command text saved beside a label file: declarations, then the form body.
    static QString labelCommandText(DSPageGraphicsItem *page, bool *ok = nullptr, QString *errorMessage = nullptr,
                                    QStringList *leftOut = nullptr);
    // What "Test Print" sends: clear, declarations, values, form body, print one.
    static QString testPrintText(DSPageGraphicsItem *page, bool *ok = nullptr, QString *errorMessage = nullptr);

    // Menus, in this order; the first nine are on the menu bar.
    QMenu *menuFile = nullptr;
    QMenu *menuEdit = nullptr;
    QMenu *menuView = nullptr;
    QMenu *menuDraw = nullptr;
    QMenu *menuLayout = nullptr;
    QMenu *menuPrint = nullptr;
    QMenu *menuSettings = nullptr;
    QMenu *menuRecord = nullptr;
    QMenu *menuLanguage = nullptr;
    QMenu *menuTools = nullptr;
    QMenu *menuDebug = nullptr;
    QMenu *menuHelp = nullptr;

    QAction *actionNewLabel = nullptr;
    QAction *actionOpenLabel = nullptr;
    QAction *actionSaveAsLabel = nullptr;
    QAction *actionRetrieveFormsInPrinter = nullptr;
    QAction *actionStoreCurrentLabelToPrinter = nullptr;
    QAction *actionStoreMultiLabelFromFilesToPrinter = nullptr;
    QAction *actionExit = nullptr;
    QAction *actionSelectAll = nullptr;
    QAction *actionUnselectAll = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionDelete = nullptr;
    QAction *actionMoveToTop = nullptr;
    QAction *actionMoveToBottom = nullptr;
    QAction *actionProperties = nullptr;
    QAction *actionRotateLabelClockwise = nullptr;
    QAction *actionZoomIn = nullptr;
    QAction *actionZoomOut = nullptr;
    QAction *actionZoomToWidth = nullptr;
    QAction *actionZoomToHeight = nullptr;
    QAction *actionZoomToRect = nullptr;
    QAction *actionZoomToOrigin = nullptr;
    QAction *actionText = nullptr;
    QAction *actionBarcode = nullptr;
    QAction *actionQRCode = nullptr;
    QAction *actionRectangle = nullptr;
    QAction *actionLine = nullptr;
    QAction *actionBox = nullptr;
    QAction *actionPicture = nullptr;
    QAction *actionAlignLeft = nullptr;
    QAction *actionAlignHorizontalCenter = nullptr;
    QAction *actionAlignRight = nullptr;
    QAction *actionAlignTop = nullptr;
    QAction *actionAlignVerticalCenter = nullptr;
    QAction *actionAlignBottom = nullptr;
    QAction *actionLayoutHorizontalCenter = nullptr;
    QAction *actionLayoutVerticalCenter = nullptr;
    QAction *actionDistributeHorizontalSpacing = nullptr;
    QAction *actionDistributeVerticalSpacing = nullptr;
    QAction *actionTestPrint = nullptr;
    QAction *actionFormPrint = nullptr;
    QAction *actionLabelSetup = nullptr;
    QAction *actionDefineVariables = nullptr;
    QAction *actionPortSettings = nullptr;
    QAction *actionOtherSettings = nullptr;
    QAction *actionEnablePrintRecordSave = nullptr;
    QAction *actionDisablePrintRecordSave = nullptr;
    QAction *actionReadPrinterPrintRecord = nullptr;
    QAction *actionClearPrinterPrintRecord = nullptr;
    QAction *actionFollowSystemLanguage = nullptr;
    QAction *actionShowDebugWindow = nullptr;

    QActionGroup *drawActionGroup = nullptr;
    QList<QAction *> languageActions;

    QToolBar *toolBar1 = nullptr;
    QToolBar *toolBar2 = nullptr;
    QToolBar *toolBar3 = nullptr;

    QAction *activeDrawAction = nullptr;
    bool zoomFromResize = false;
    bool userZoomed = false;

    ShowCmdDialog *showCmdDialog = nullptr;
    QTimer *refreshTimer = nullptr;
    // The page's change count when the command window's form text was made; the form text of a
    // large label costs much more than the one-second refresh should while nothing changes.
    quint64 showCmdFormChangeCount = 0;
    bool showCmdFormMade = false;

public slots:
    void retranslateUi();
    void onPageViewResized();
    void onPageSceneSelectionChanged();
    void onPageViewMouseClicked(const QPoint &clickedPosOnPageView);
    void onActionTrigged(bool checked);
    void onActionTrigged();
    void onMouseLeftButtonPressedOnItem();
    void onMouseRightButtonPressedOnItem();
    void onMessage(const QString &msg);
    void onQueryVariablesSucceed(const QString &variables);
    void onQueryFormVariablesFinished();
    void onStoreMultiFormsFinished();
    void onQueryPrintRecordFinished(bool result, const QString &recordString);
    void onClearPrintRecordFinished(bool result);
    void refreshShowCmdDialog();
    void onShowCmdDialogClosed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenusActionsAndToolBars();
    void createLanguageActions();

    // One per part file (see the top of this header).
    void registerCanvasActions();
    void registerItemPropertiesActions();
    void registerLabelActions();
    void registerPrinterActions();
    void registerFormActions();

    // Label and editing actions.
    void registerZoomActions();
    void registerLayoutActions();
    void newLabel();
    void openLabel();
    // True when both files were written; false when the file dialog was cancelled, a file was
    // not to be replaced or a write failed.
    bool saveLabel();
    // Asks whether to save a modified label before it is thrown away; true when the caller may
    // go on (nothing was modified, the label was saved, or the user discarded it).
    bool maybeSaveLabel();
    void setLabelUnmodified(const QString &fileName);
    void updateWindowTitle();
    // Runs an editing step and sets the modified mark when it changed the page's geometry.
    void runEdit(const std::function<void()> &edit);
    void onPageViewMousePressed();
    void onPageViewMouseReleased();
    void selectAllItems(bool selected);
    void copySelectedItems();
    void deleteSelectedItems();
    void moveSelectedItemsToTop();
    void moveSelectedItemsToBottom();
    void toggleDrawAction(QAction *action);
    static void chooseLanguage(const QString &shortName);

    // Printer actions.
    void testPrint();
    void storeMultiLabels();
    void setUpLabel();
    void defineVariables();
    void choosePort();
    void onStoreMultiFormsSucceeded();

    // Stored form actions.
    void storeCurrentLabel();
    void retrieveFormsInPrinter();
    void printStoredForm();

public:
    // Replaces the page by a form read back from the printer, then asks the printer for that
    // form's variables (the window stays disabled until they came).
    void loadFormForEditing(const QString &formName, const QString &formText);

private:
    // Forms of the running multi-store, and those the worker reported stored.
    QStringList multiStorePending;
    QStringList multiStoreStored;
    bool multiStoreSucceeded = false;

    // Status tips of menus and tool bars are shown here, beside the printer's message, never in
    // its place.
    QLabel *statusTipLabel = nullptr;
    // The status bar shows the outcome of an action (sent, stored, failed, lost): the follow-up
    // queries' progress and success texts do not replace it.
    bool outcomeShown = false;

    QString currentLabelFile;
    // The page's geometry when the mouse went down on the canvas, compared when it comes up.
    QByteArray geometryAtPress;

    Ui::MainWindow *ui = nullptr;
    CustomMenuStyle menuStyle;
    QHash<QAction *, ActionHandler> actionHandlers;
};

#endif
