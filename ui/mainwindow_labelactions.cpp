// File, edit, zoom, layout, drawing, language and debug-window actions of the main window.

#include "ui/mainwindow.h"

#include "ui/appglobals.h"
#include "ui/mainwindow_canvas.h"
#include "ui/showcmddialog.h"

#include "app/settingsutils.h"
#include "app/userinteraction.h"
#include "document/dsfilewriteutils.h"
#include "document/dscontentbasegraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsitemutils_xmltree.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagewidget.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGraphicsScene>
#include <QPixmap>

#include <cmath>

namespace {

// Carries out the main window's actions on the open label: starting, opening and saving it,
// editing and arranging its items, zooming, choosing a language and showing its printer commands.
// The register methods bind actions to lambdas, which work on the current pageWidget(). Edits run
// through runEdit, and mouse drags between press and release, are judged by comparing geometry
// fingerprints, and a difference sets the window's modified flag. maybeSaveLabel reads that flag
// and has to be asked before the label is dropped, as newLabel, openLabel and closeEvent do.
// setLabelUnmodified ends a new, opened or fully saved label by storing its file name and clearing
// the flag.
const char kFormName[] = "01";

// The page's size in printer dots as it lies on screen: width and height swap when the page
// and the view together turn it sideways.
QSizeF pageDotsOnScreen(const DSPageWidget *page)
{
    const DSPageGraphicsItem *item = page->pageItem;
    // Millimetres become dots through inches: 50.8 mm at 200 dpi is 50.8 / 25.4 * 200 = 400 dots.
    // Width and height use their own resolution, so the two may differ.
    const double w = item->widthMM / 25.4 * item->widthDPI;
    const double h = item->heightMM / 25.4 * item->heightDPI;
    // The angles of page and view add up before the test: 90 + 90 gives 180 and is not sideways,
    // 90 + 0 is. The remainder keeps the sign of the sum in C++, so -180 has to be tested beside
    // 180, while 360 and -360 both give 0.
    const int turned = int(std::trunc(item->rotation() + page->pageView->viewRotation)) % 360;
    const bool sideways = turned != 0 && turned != 180 && turned != -180;
    return sideways ? QSizeF(h, w) : QSizeF(w, h);
}

void showInformation(QWidget *parent, const QString &title, const QString &text)
{
    UserInteraction::instance()->message(parent, QMessageBox::Information, title, text);
}

} // namespace

// Strips one ".xml" in any letter case so that saveLabel can add its own endings: "Box.XML" gives
// "Box", then "Box.xml" and "Box.txt". Any other ending is kept, so "Box.v2" leads to
// "Box.v2.xml".
QString MainWindow::labelBaseNameForSave(const QString &chosenName)
{
    if (chosenName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        return chosenName.left(chosenName.size() - 4);
    return chosenName;
}

// The body is made first but the variable declarations are put in front of it, so that the printer
// knows the variables before the form uses them. When ok comes back false the returned text must
// not be used; saveLabel and storeMultiLabels both test it before going on.
QString MainWindow::labelCommandText(DSPageGraphicsItem *page, bool *ok, QString *errorMessage, QStringList *leftOut)
{
    const QString body = DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page, ok, errorMessage, leftOut);
    return DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(page) + body;
}

void MainWindow::registerLabelActions()
{
    setActionHandler(actionNewLabel, [this](bool) { newLabel(); });
    setActionHandler(actionOpenLabel, [this](bool) { openLabel(); });
    setActionHandler(actionSaveAsLabel, [this](bool) { saveLabel(); });
    setActionHandler(actionExit, [this](bool) { close(); });

    setActionHandler(actionSelectAll, [this](bool) { selectAllItems(true); });
    setActionHandler(actionUnselectAll, [this](bool) { selectAllItems(false); });
    // Actions that can change the label go through runEdit, which marks it modified if they did.
    // Selecting and unselecting are called directly, because a selection is not part of the
    // label's saved state.
    setActionHandler(actionCopy, [this](bool) { runEdit([this] { copySelectedItems(); }); });
    setActionHandler(actionDelete, [this](bool) { runEdit([this] { deleteSelectedItems(); }); });
    setActionHandler(actionMoveToTop, [this](bool) { runEdit([this] { moveSelectedItemsToTop(); }); });
    setActionHandler(actionMoveToBottom, [this](bool) { runEdit([this] { moveSelectedItemsToBottom(); }); });
    setActionHandler(actionRotateLabelClockwise, [this](bool) {
        runEdit([this] { DSPageGraphicsItemUtils_ClockwiseRotatePageItem(pageWidget()->pageItem); });
    });

    registerZoomActions();
    registerLayoutActions();

    for (QAction *action : drawActionGroup->actions())
        setActionHandler(action, [this, action](bool) { toggleDrawAction(action); });

    setActionHandler(actionFollowSystemLanguage, [](bool) { chooseLanguage(QString()); });
    for (QAction *action : languageActions) {
        // The name is read here and captured by value, so the handler does not depend on the loop
        // variable, which is gone by the time the action is triggered.
        const QString name = action->property("translationShortName").toString();
        setActionHandler(action, [name](bool) { chooseLanguage(name); });
    }

    setActionHandler(actionShowDebugWindow, [this](bool) {
        // The window is placed at the main window's right edge, then shown, then refreshed. The
        // refresh has to come last, because refreshShowCmdDialog does nothing while the dialog is
        // hidden.
        showCmdDialog->move(x() + width(), y());
        showCmdDialog->setVisible(actionShowDebugWindow->isChecked());
        refreshShowCmdDialog();
    });
}

void MainWindow::registerZoomActions()
{
    // Both steps multiply the present scale, so they are not exact opposites: from 1.0, zooming in
    // gives 1.2 and zooming out again gives 1.2 * 0.8 = 0.96. actionZoomToOrigin sets 1.0 exactly.
    const auto zoomBy = [this](double factor) {
        DSPageGraphicsItem *page = pageWidget()->pageItem;
        page->setPageScale(page->pageScale * factor);
    };
    setActionHandler(actionZoomIn, [zoomBy](bool) { zoomBy(1.2); });
    setActionHandler(actionZoomOut, [zoomBy](bool) { zoomBy(0.8); });
    setActionHandler(actionZoomToOrigin, [this](bool) { pageWidget()->pageItem->setPageScale(1.0); });
    setActionHandler(actionZoomToWidth, [this](bool) {
        DSPageWidget *page = pageWidget();
        const QSizeF dots = pageDotsOnScreen(page);
        // A page without width would make the division below meaningless, so the scale is then
        // left as it is.
        if (dots.width() != 0)
            page->pageItem->setPageScale(page->pageView->viewport()->width() / dots.width());
    });
    setActionHandler(actionZoomToHeight, [this](bool) {
        DSPageWidget *page = pageWidget();
        const QSizeF dots = pageDotsOnScreen(page);
        if (dots.height() != 0)
            page->pageItem->setPageScale(page->pageView->viewport()->height() / dots.height());
    });
    setActionHandler(actionZoomToRect, [this](bool) {
        DSPageWidget *page = pageWidget();
        const QSizeF dots = pageDotsOnScreen(page);
        const double vw = page->pageView->viewport()->width();
        const double vh = page->pageView->viewport()->height();
        if (dots.width() == 0 || dots.height() == 0 || vw == 0 || vh == 0)
            return;
        // The tighter side decides, so that the whole page fits. A page of 800 x 400 dots (ratio
        // 2) in a 1000 x 1000 viewport (ratio 1) is limited by its width: the scale is 1000 / 800
        // = 1.25, and the height takes 500.
        page->pageItem->setPageScale(dots.width() / dots.height() > vw / vh ? vw / dots.width() : vh / dots.height());
    });
}

void MainWindow::registerLayoutActions()
{
    // Alignments need two items, distributions three; the page layouts run with any number.
    const struct {
        QAction *action;
        Qt::Alignment alignment;
    } aligns[] = {
        {actionAlignLeft, Qt::Alignment(0x01)},
        {actionAlignRight, Qt::Alignment(0x02)},
        {actionAlignHorizontalCenter, Qt::Alignment(0x04)},
        {actionAlignTop, Qt::Alignment(0x20)},
        {actionAlignBottom, Qt::Alignment(0x40)},
        {actionAlignVerticalCenter, Qt::Alignment(0x80)},
    };
    for (const auto &row : aligns) {
        // The handler outlives this table, so the alignment is copied and captured by value. The
        // inner lambda given to runEdit may capture by reference, because runEdit calls it before
        // returning.
        const Qt::Alignment alignment = row.alignment;
        setActionHandler(row.action, [this, alignment](bool) {
            const QList<QGraphicsItem *> selected = GetSelectedPageChildItems(pageWidget()->pageItem);
            if (selected.size() >= 2)
                runEdit([&] { DSPageGraphicsItemUtils_AlignItemsAuto(selected, alignment); });
        });
    }
    const struct {
        QAction *action;
        Qt::Alignment alignment;
    } layouts[] = {
        {actionLayoutHorizontalCenter, Qt::Alignment(0x04)},
        {actionLayoutVerticalCenter, Qt::Alignment(0x80)},
    };
    for (const auto &row : layouts) {
        const Qt::Alignment alignment = row.alignment;
        setActionHandler(row.action, [this, alignment](bool) {
            DSPageGraphicsItem *page = pageWidget()->pageItem;
            // There is no test on the number of selected items here. With none selected the
            // utility gets an empty list, and the label is marked modified only if the page's
            // fingerprint changes.
            runEdit([&] {
                DSPageGraphicsItemUtils_LayoutPageChildItems(page, GetSelectedPageChildItems(page), alignment);
            });
        });
    }
    const struct {
        QAction *action;
        DistributeFlag flag;
    } distributions[] = {
        {actionDistributeHorizontalSpacing, DistributeHSpacing},
        {actionDistributeVerticalSpacing, DistributeVSpacing},
    };
    for (const auto &row : distributions) {
        const DistributeFlag flag = row.flag;
        setActionHandler(row.action, [this, flag](bool) {
            const QList<QGraphicsItem *> selected = GetSelectedPageChildItems(pageWidget()->pageItem);
            if (selected.size() >= 3)
                runEdit([&] { DSPageGraphicsItemUtils_DistributeItemsAuto(selected, flag); });
        });
    }
}

// The present label is emptied only after maybeSaveLabel allows it. Clearing the modified flag
// comes last, so that nothing done while setting the defaults leaves the new label marked as
// edited.
void MainWindow::newLabel()
{
    if (!maybeSaveLabel())
        return;
    DSPageWidget *page = pageWidget();
    ClearPageItem(page->pageItem, page->pageScene);
    SetPagePropertiesVariousDefault(page->pageItem);
    setLabelUnmodified(QString());
}

void MainWindow::openLabel()
{
    // Asked before the file dialog: a label kept by "Cancel" is not worth choosing a file for.
    if (!maybeSaveLabel())
        return;
    const QString path =
        UserInteraction::instance()->getOpenFileName(this, QString(), QString(), QStringLiteral("*.xml"));
    if (path.isEmpty())
        return;
    DSPageWidget *page = pageWidget();
    DSPageGraphicsItem *item = page->pageItem;
    // Read, parsed and checked once, before the page is emptied: a file that cannot be opened
    // leaves the current label as it is.
    DSPageGraphicsItemUtils_XmlTree tree;
    // An empty reason means the parser gave no detail, and the message is then just the fixed
    // text; otherwise the path and the reason follow on lines of their own.
    QString reason;
    if (!DSPageGraphicsItemUtils_ParsePageItemXmlFile(item, path, &tree, &reason)) {
        // The fixed text first; a limit the file passed is named after it, with the file.
        showInformation(this, QStringLiteral("information"),
                        reason.isEmpty() ? QStringLiteral("Open Failed")
                                         : QStringLiteral("Open Failed\n") + path + QLatin1Char('\n') + reason);
        return;
    }
    ClearPageItem(item, page->pageScene);
    DSPageGraphicsItemUtils_LoadPageItemFromXmlDocument(item, tree);
    item->noteChanged();
    // The rest of this window works with variable interface type 1. A file with another type is
    // switched to it after loading, and its items' texts are refreshed to match before the user is
    // told.
    if (item->variableInterfaceManager.variableInterfaceType != 1) {
        item->variableInterfaceManager.variableInterfaceType = 1;
        UpdatePageChildItemsTextInterface(item->childItems());
        showInformation(this, tr("information"), tr("Incompatible format. The variable has been ignored."));
    }
    SetPageChildItemsVariousDefault(item->childItems(), this);
    // Loading may have changed the page size, so the page is fitted to the view again, unless
    // userZoomed is set.
    onPageViewResized();
    setLabelUnmodified(path);
}

// The modified state is kept in Qt's own windowModified property and in no second flag, so
// isLabelModified and the mark in the title bar cannot disagree.
void MainWindow::markLabelModified()
{
    setWindowModified(true);
}

bool MainWindow::isLabelModified() const
{
    return isWindowModified();
}

QString MainWindow::labelFileName() const
{
    return currentLabelFile;
}

void MainWindow::setLabelUnmodified(const QString &fileName)
{
    currentLabelFile = fileName;
    updateWindowTitle();
    setWindowModified(false);
}

// Returns true when the caller may drop the label: it has no changes, it was saved, or the user
// chose to discard it. A save that fails or is cancelled in its file dialog returns false just
// like "Cancel", so the label stays open.
bool MainWindow::maybeSaveLabel()
{
    if (!isLabelModified())
        return true;
    const QMessageBox::StandardButton answer = UserInteraction::instance()->message(
        this, QMessageBox::Question, tr("Vornidex"), tr("Save changes to the label?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return saveLabel();
    return answer == QMessageBox::Discard;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSaveLabel())
        event->accept();
    else
        event->ignore();
}

// Compares the page's fingerprint before and after the edit instead of trusting that the edit did
// something. An edit that ends where it began, such as a copy that is taken back, leaves the flag
// alone. The edit runs at once and must not replace the page item, because the same pointer is
// read again afterwards.
void MainWindow::runEdit(const std::function<void()> &edit)
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    const QByteArray before = PageGeometryFingerprint(page);
    edit();
    if (PageGeometryFingerprint(page) != before)
        markLabelModified();
}

// Keeps the geometry from the moment of the press, for onPageViewMouseReleased to compare with. A
// plain click leaves both equal; a drag that moves or resizes an item makes them differ and marks
// the label modified.
void MainWindow::onPageViewMousePressed()
{
    DSPageWidget *page = pageWidget();
    geometryAtPress = page ? PageGeometryFingerprint(page->pageItem) : QByteArray();
}

void MainWindow::onPageViewMouseReleased()
{
    DSPageWidget *page = pageWidget();
    if (page && PageGeometryFingerprint(page->pageItem) != geometryAtPress)
        markLabelModified();
}

// Writes the label as two files, the XML that can be opened again and the printer text beside it.
// Returns true only if both were written, and only then is the label marked unmodified. Questions
// about replacing files come before the first write, so a refusal there leaves both files
// untouched.
bool MainWindow::saveLabel()
{
    const QString chosen =
        UserInteraction::instance()->getSaveFileName(this, QString(), QString(), QStringLiteral("*.xml"));
    if (chosen.isEmpty())
        return false;
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    const QString base = labelBaseNameForSave(chosen);
    const QString xmlPath = base + QStringLiteral(".xml");
    const QString txtPath = base + QStringLiteral(".txt");

    // The file dialog asked before replacing the name it was given; a file of the other name is
    // asked for here, a symbolic link too (it is replaced, never written through).
    for (const QString &path : {xmlPath, txtPath}) {
        // Choosing "Box.xml" skips that name here and asks only about "Box.txt". Choosing "Box"
        // matches neither path, so both are looked at.
        if (path != chosen && DSFileWriteUtils_Occupied(path)
            && !UserInteraction::instance()->confirmReplacing(this, path))
            return false;
    }

    // Each file is written whole through a temporary; a failure names the file that was not
    // written and why, and the other file is still written. A label that would not open again
    // is refused whole: neither file is written, and the label stays as it is in the window.
    bool saved = true;
    QString error;
    bool refused = false;
    if (!DSPageGraphicsItemUtils_SavePageItemToXmlFile(page, xmlPath, &error, &refused)) {
        saved = false;
        UserInteraction::instance()->message(this, QMessageBox::Information, QStringLiteral("warning"),
                                             QStringLiteral("Save xml failed") + QLatin1Char('\n') + xmlPath
                                                 + QLatin1Char('\n') + error);
        if (refused)
            return false;
    }

    // An item too large for the form text is left out of it and named; the label file keeps it.
    bool ok = true;
    // Emptied so that the reason of a failed XML save does not turn up again in the message about
    // the text file.
    error.clear();
    QStringList leftOut;
    const QString text = labelCommandText(page, &ok, &error, &leftOut);
    // The file is written only if ok is true, because the right side of || is not evaluated
    // otherwise. Either failure leaves its reason in error, so one message serves both.
    if (!ok
        || !DSFileWriteUtils_WriteWholeFile(
            txtPath, DSPageGraphicsItemUtils_StringToPrinterBytes(text, QStringLiteral("GBK")), &error)) {
        saved = false;
        UserInteraction::instance()->message(this, QMessageBox::Information, QStringLiteral("warning"),
                                             QStringLiteral("Save txt failed") + QLatin1Char('\n') + txtPath
                                                 + QLatin1Char('\n') + error);
    } else if (!leftOut.isEmpty()) {
        // Items left out are a warning and not a failure: saved stays as it was, and the label can
        // still count as saved.
        UserInteraction::instance()->message(this, QMessageBox::Information, QStringLiteral("warning"),
                                             tr("Left out of \"%1\":").arg(txtPath) + QLatin1Char('\n')
                                                 + leftOut.join(QLatin1Char('\n')));
    }
    if (saved)
        setLabelUnmodified(xmlPath);
    return saved;
}

// Only content items are touched; other children of the page keep their selection state.
void MainWindow::selectAllItems(bool selected)
{
    for (QGraphicsItem *child : pageWidget()->pageItem->childItems()) {
        if (dynamic_cast<DSContentBaseGraphicsItem *>(child))
            child->setSelected(selected);
    }
}

void MainWindow::copySelectedItems()
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    const QList<QGraphicsItem *> selected = GetSelectedPageChildItems(page);
    const QList<QGraphicsItem *> copies = DSPageGraphicsItemUtils_CopyPageChildItemsAndMove3MM(page, selected);
    // Copies that would take the label past what its file may hold (items, pictures) are taken
    // back at once: the label could no longer be saved, and the user would learn it only then.
    QString reason;
    // The copies are already on the page at this point, so the check counts them together with
    // everything else.
    if (!DSPageGraphicsItemUtils_CheckPageWithinReadLimits(page, &reason)) {
        for (QGraphicsItem *copy : copies) {
            // removeItem hands ownership back to the caller, so the copy has to be deleted here as
            // well.
            pageWidget()->pageScene->removeItem(copy);
            delete copy;
        }
        UserInteraction::instance()->message(this, QMessageBox::Warning, tr("warning"),
                                             tr("The items were not copied. %1").arg(reason));
        return;
    }
    SetPageChildItemsVariousDefault(copies, this);
    // The selection passes from the originals to the copies, so copying again starts from the
    // newest copies and not from the originals.
    for (QGraphicsItem *item : selected)
        item->setSelected(false);
    for (QGraphicsItem *item : copies)
        item->setSelected(true);
}

void MainWindow::deleteSelectedItems()
{
    DSPageWidget *page = pageWidget();
    // childItems() returns a list by value, so items can be removed and deleted while the loop
    // runs over it.
    for (QGraphicsItem *child : page->pageItem->childItems()) {
        auto *content = dynamic_cast<DSContentBaseGraphicsItem *>(child);
        if (!content || !content->isSelected())
            continue;
        page->pageScene->removeItem(content);
        delete content;
    }
}

void MainWindow::moveSelectedItemsToTop()
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    for (QGraphicsItem *item : GetSelectedPageChildItems(page)) {
        // Read again for each selected item, because the move before it changed the stacking
        // order.
        const QList<QGraphicsItem *> children = page->childItems();
        if (children.size() < 2)
            return;
        // Each sibling above the item is put just below it, which keeps the siblings' own order.
        // With A, X, B, C and X selected, the steps give A, B, X, C and then A, B, C, X. An item
        // that is not in the list has index -1 and skips the loop.
        for (int i = children.indexOf(item); i >= 0 && i < children.size(); ++i)
            children[i]->stackBefore(item);
    }
}

void MainWindow::moveSelectedItemsToBottom()
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    for (QGraphicsItem *item : GetSelectedPageChildItems(page)) {
        const QList<QGraphicsItem *> children = page->childItems();
        // The first child is the lowest in the stack, so going before it puts the item under all
        // its siblings.
        if (children.size() >= 2)
            item->stackBefore(children.first());
    }
}

// activeDrawAction holds the drawing tool in use, or null. Triggering that same tool again
// switches it off and restores the cursor; triggering another one replaces it directly, without an
// off step in between.
void MainWindow::toggleDrawAction(QAction *action)
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    if (action == activeDrawAction) {
        activeDrawAction = nullptr;
        page->unsetCursor();
        action->setChecked(false);
        return;
    }
    activeDrawAction = action;
    page->setCursor(QCursor(QPixmap(QStringLiteral(":/icons/cursor_drawitem.png")), 0, 0));
    action->setChecked(true);
}

void MainWindow::chooseLanguage(const QString &shortName)
{
    QString error;
    // A failed save only brings a warning: the language is still loaded below, but the settings do
    // not keep it for the next start.
    if (pAppSettings && !SettingsUtils::Utils_SaveLanguageToSettings(pAppSettings, shortName, &error))
        UserInteraction::instance()->message(pMainWindow, QMessageBox::Warning, tr("warning"), error);
    gTranslationUtils.LoadTranslation(shortName, QStringLiteral("en"));
}

void MainWindow::onPageViewResized()
{
    if (userZoomed)
        return;
    // The fit reuses the zoom-to-rect action by emitting its signal. zoomFromResize is set just
    // around the emit, so that code reacting to the signal can tell this fit from one the user
    // asked for.
    zoomFromResize = true;
    emit actionZoomToRect->triggered(false);
    zoomFromResize = false;
}

void MainWindow::onPageSceneSelectionChanged()
{
    // sender() is null when this is called directly and not through a signal; the cast then gives
    // null and the action keeps its state.
    auto *scene = qobject_cast<DSPageGraphicsScene *>(sender());
    if (scene)
        actionProperties->setEnabled(!scene->selectedItems().isEmpty());
}

void MainWindow::onMouseLeftButtonPressedOnItem()
{
    UpdatePageChildItemTextInterface(dynamic_cast<QGraphicsItem *>(sender()));
}

// Fills the debug window with two command texts, one that stores the form and one that prints it.
// While the window is hidden nothing is made or recorded, so a change made in that time is noticed
// at the next refresh by its change count.
void MainWindow::refreshShowCmdDialog()
{
    DSPageWidget *page = pageWidget();
    if (!showCmdDialog->isVisible() || !page)
        return;
    const QString form = QLatin1String(kFormName);
    // The form text only when the label changed since it was made; the values are cheap and may
    // hold today's date or the time, so they are made every time.
    if (!showCmdFormMade || showCmdFormChangeCount != page->pageItem->changeCount) {
        showCmdFormMade = true;
        showCmdFormChangeCount = page->pageItem->changeCount;
        const QString body = DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page->pageItem);
        const QString declarations =
            DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(page->pageItem);
        // The order matters to the printer: FK deletes an old form of this name, FS starts
        // storing, the declarations and the body follow, and FE ends the form. Everything between
        // FS and FE is stored, not printed.
        showCmdDialog->setDownloadLabelCmd(QStringLiteral("N\r\nFK\"") + form + QStringLiteral("\"\r\nFS\"") + form
                                           + QStringLiteral("\"\r\n") + declarations + body + QStringLiteral("FE\r\n"));
    }
    const QString values =
        DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDownloadVariableCmd(page->pageItem);
    // FR calls up the stored form, the values fill its variables in turn, and P prints. It must
    // therefore name the same form as the text above.
    showCmdDialog->setPrintLabelCmd(QStringLiteral("UN\r\nFR\"") + form + QStringLiteral("\"\r\n") + values
                                    + QStringLiteral("P1,1\r\n"));
}

// Unchecks the action when the window was closed by other means than the action itself. setChecked
// does not emit triggered, so the action's handler is not run again by this.
void MainWindow::onShowCmdDialogClosed()
{
    if (actionShowDebugWindow->isChecked())
        actionShowDebugWindow->setChecked(false);
}
