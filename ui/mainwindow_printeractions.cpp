// Printing, printer and print record actions, and the worker's results they wait for.

#include "ui/mainwindow.h"

#include "ui/appglobals.h"
#include "ui/definevariablesdialog.h"
#include "ui/labelsetupdialog.h"
#include "ui/mainwindow_canvas.h"
#include "ui/selectportdialog.h"
#include "ui/settingsdialog.h"

#include "app/settingsutils.h"
#include "app/userinteraction.h"
#include "app/workcontroller.h"
#include "app/workermessages.h"
#include "document/dscaps.h"
#include "document/dsfilewriteutils.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagewidget.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QStatusBar>
#include <QTextCodec>
#include <QTranslator>

namespace {

// Runs the printer side of the main window: it turns labels into command text, passes requests to
// pWorkController by signal and takes the results in the on... slots. Record queries, record
// clearing and multi-stores disable the window when they start, and their Finished slots enable it
// again. multiStorePending, multiStoreStored and multiStoreSucceeded carry a multi-store from
// storeMultiLabels through onMessage to the summary in onStoreMultiFormsFinished. Label setup,
// variables and port choice go through dialogs whose values are taken over only when accepted.
// Without a pWorkController nothing is sent.
CheckBeforeWrite labelSizeCheck(const DSPageGraphicsItem *page)
{
    CheckBeforeWrite check;
    check.check = true;
    check.labelWidthMM = page->widthMM;
    check.labelHeightMM = page->heightMM;
    check.dpiX = page->widthDPI;
    check.dpiY = page->heightDPI;
    return check;
}

// Names listed the way the interface language lists them ("a, b and c", "a, b und c", "a、b、c").
QString listOfNames(const QStringList &names)
{
    // Without a translator, or with one that names no language, English is used, so the list still
    // gets a proper separator and the word "and".
    const QString language = pTranslator ? pTranslator->language() : QString();
    return QLocale(language.isEmpty() ? QStringLiteral("en") : language).createSeparatedList(names);
}

void showInformation(QWidget *parent, const QString &title, const QString &text)
{
    UserInteraction::instance()->message(parent, QMessageBox::Information, title, text);
}

// The switch packet: 1F 28 4C, the count 3 (little endian), 45, the switch, 45 XOR the switch.
QByteArray printRecordSwitch(bool on)
{
    const char value = on ? 1 : 0;
    // The length 6 is needed because the literal holds a zero byte, at which the array would
    // otherwise end. Switching on gives 1F 28 4C 03 00 45 01 44, since 45 XOR 01 is 44; switching
    // off ends in 45 00 45. The count 3 covers these last three bytes.
    return QByteArray("\x1F\x28\x4C\x03\x00\x45", 6) + value + char(0x45 ^ value);
}

// A page property read as a decimal integer; missing or not a number gives 0.
int pagePropertyNumber(const DSPageGraphicsItem *page, const char *key)
{
    return page->pageProperties.value(QLatin1String(key)).toInt();
}

// A label size typed in the setup dialog: a size that is no positive number keeps the page's
// size (a label of no width cannot be printed or drawn), a larger one than any label is held to
// the cap.
double labelSizeFromSetup(double typed, double current)
{
    // Written as "not greater than zero" and not as "zero or less", because NaN fails every
    // comparison and is caught this way too.
    if (!(typed > 0))
        return current;
    return DSCaps::clampFinite(typed, 0.0, DSCaps::kMaxSizeMM, current);
}

} // namespace

QString MainWindow::testPrintText(DSPageGraphicsItem *page, bool *ok, QString *errorMessage)
{
    return DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLTestPrintText(page, ok, errorMessage);
}

void MainWindow::registerPrinterActions()
{
    setActionHandler(actionTestPrint, [this](bool) { testPrint(); });
    setActionHandler(actionStoreMultiLabelFromFilesToPrinter, [this](bool) { storeMultiLabels(); });
    setActionHandler(actionLabelSetup, [this](bool) { setUpLabel(); });
    setActionHandler(actionDefineVariables, [this](bool) { defineVariables(); });
    setActionHandler(actionPortSettings, [this](bool) { choosePort(); });
    setActionHandler(actionOtherSettings, [this](bool) {
        SettingsDialog dialog(this);
        dialog.exec();
    });
    // The two switch actions do not disable the window, as no slot here waits for a result from
    // them.
    setActionHandler(actionEnablePrintRecordSave, [](bool) {
        if (pWorkController)
            emit pWorkController->doWriteBytes(nzioPort, printRecordSwitch(true));
    });
    setActionHandler(actionDisablePrintRecordSave, [](bool) {
        if (pWorkController)
            emit pWorkController->doWriteBytes(nzioPort, printRecordSwitch(false));
    });
    setActionHandler(actionReadPrinterPrintRecord, [this](bool) {
        // Tested before the window is disabled: with no worker no result would arrive, and nothing
        // would enable the window again.
        if (!pWorkController)
            return;
        // Disabled before the request goes out, so that the enabling in onQueryPrintRecordFinished
        // cannot come first.
        setEnabled(false);
        emit pWorkController->doQueryPrintRecord(nzioPort);
    });
    setActionHandler(actionClearPrinterPrintRecord, [this](bool) {
        if (!pWorkController)
            return;
        setEnabled(false);
        emit pWorkController->doClearPrintRecord(nzioPort);
    });
}

void MainWindow::testPrint()
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    bool ok = true;
    QString error;
    const QString text = testPrintText(page, &ok, &error);
    // A label whose form cannot be made is not sent at all: half a label wastes one.
    if (!ok) {
        onMessage(tr("Test Print Failed") + QStringLiteral(": ") + error);
        showInformation(this, tr("information"), tr("Test Print Failed") + QLatin1Char('\n') + error);
        return;
    }
    // The page's size and resolution go along with the text, so the request carries the size the
    // text was made for.
    if (pWorkController)
        emit pWorkController->doWriteString(nzioPort, text, labelSizeCheck(page));
}

// Loads and converts each chosen file before anything is sent. The first name that is too long,
// unreadable file or form that cannot be made ends the whole request, so the printer is not left
// with part of a selection because of a bad file.
void MainWindow::storeMultiLabels()
{
    const QStringList paths = UserInteraction::instance()->getOpenFileNames(this, QStringLiteral("Open"), QString(),
                                                                            QStringLiteral("Label File(*.xml)"));
    if (paths.isEmpty())
        return;
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    QMap<QString, QString> forms;
    QMap<QString, CheckBeforeWrite> checks;
    for (const QString &path : paths) {
        // The form's name is the file name up to its first dot, so "box.v2.xml" is stored as
        // "box".
        const QString name = QFileInfo(path).baseName();
        // The limit is in bytes, not characters: in GBK a Chinese character takes two bytes and a
        // digit one, so a name of two such characters and a digit counts 5. Without the codec the
        // system's local encoding is measured instead.
        const int bytes = codec ? codec->fromUnicode(name).size() : name.toLocal8Bit().size();
        if (bytes > nFormStoreNameMaxBytesLength) {
            UserInteraction::instance()->message(
                this, QMessageBox::Warning, QStringLiteral("warning"),
                QString::asprintf("Form store name maximum length is %d bytes, current is %d bytes. ",
                                  nFormStoreNameMaxBytesLength, bytes)
                    + QStringLiteral("\r\nFile: \r\n") + path);
            return;
        }
        // A page of its own for each file, made on the stack and freed at the end of the round, so
        // the label open in the window is not touched.
        DSPageGraphicsItem label;
        QString reason;
        if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&label, path, &reason)) {
            UserInteraction::instance()->message(this, QMessageBox::Warning, QStringLiteral("warning"),
                                                 QStringLiteral("Failed to load ") + path
                                                     + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
            return;
        }
        // A label whose form cannot be made would be stored empty: refuse it like an unreadable file.
        bool ok = true;
        QString error;
        const QString text = labelCommandText(&label, &ok, &error);
        if (!ok) {
            UserInteraction::instance()->message(this, QMessageBox::Warning, QStringLiteral("warning"),
                                                 QStringLiteral("Failed to load ") + path + QLatin1Char('\n') + error);
            return;
        }
        forms.insert(name, text);
        checks.insert(name, labelSizeCheck(&label));
    }
    if (!pWorkController)
        return;
    // The state of an earlier multi-store is reset before the request is emitted, because
    // onMessage starts to fill multiStoreStored as soon as the worker reports.
    multiStorePending = forms.keys();
    multiStoreStored.clear();
    multiStoreSucceeded = false;
    setEnabled(false);
    emit pWorkController->doStoreMultiForms(nzioPort, forms, checks);
}

void MainWindow::setUpLabel()
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    // The dialog edits the date and time formats of the EPL interface, so a page with another
    // interface type has nothing to show here.
    if (page->variableInterfaceManager.variableInterfaceType != 1)
        return;
    // A reference, so that the formats assigned after the dialog go into the page itself and not
    // into a copy.
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    LabelSetupDialog dialog(this);
    dialog.setProperties(page->widthMM, page->heightMM, pagePropertyNumber(page, "PrintSpeed"),
                         pagePropertyNumber(page, "PrintDensity"), pagePropertyNumber(page, "upsideDown"),
                         epl.dateVariableValueFormat, epl.timeVariableValueFormat);
    dialog.exec();
    if (!dialog.accepted)
        return;
    double widthMM = 0;
    double heightMM = 0;
    int printSpeed = 0;
    int printDensity = 0;
    int upsideDown = 0;
    QString dateFormat;
    QString timeFormat;
    dialog.getProperties(&widthMM, &heightMM, &printSpeed, &printDensity, &upsideDown, &dateFormat, &timeFormat);
    // The page's own width is both the fallback and the target: on a page 50 mm wide, typing 0 or
    // -3 leaves 50. resize() follows each assignment, so the item takes up the new size.
    page->widthMM = labelSizeFromSetup(widthMM, page->widthMM);
    page->resize();
    page->heightMM = labelSizeFromSetup(heightMM, page->heightMM);
    page->resize();
    // Page properties are kept as text; pagePropertyNumber turns them back into numbers the next
    // time the dialog opens.
    page->pageProperties.insert(QStringLiteral("PrintSpeed"), QString::number(printSpeed));
    page->pageProperties.insert(QStringLiteral("PrintDensity"), QString::number(printDensity));
    page->pageProperties.insert(QStringLiteral("upsideDown"), QString::number(upsideDown));
    epl.dateVariableValueFormat = dateFormat;
    epl.timeVariableValueFormat = timeFormat;
    page->noteChanged();
    UpdatePageChildItemsTextInterface(page->childItems());
    // This change does not run through runEdit, so the flag is set directly. Accepting the dialog
    // counts as an edit even if each value stayed the same.
    markLabelModified();
}

void MainWindow::defineVariables()
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    if (page->variableInterfaceManager.variableInterfaceType != 1)
        return;
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    DefineVariablesDialog dialog(this);
    dialog.setVariableInterface(&epl);
    dialog.exec();
    if (!dialog.accepted)
        return;
    // The dialog writes into the page's own interface. The item texts are refreshed afterwards,
    // since they may show values of the variables just changed.
    dialog.getVariableInterface(&epl);
    page->noteChanged();
    UpdatePageChildItemsTextInterface(page->childItems());
    markLabelModified();
}

void MainWindow::choosePort()
{
    SelectPortDialog dialog(this);
    dialog.setPort(nzioPort);
    dialog.exec();
    if (!dialog.accepted)
        return;
    // nzioPort is changed before it is saved, so a failed save only warns: the chosen port is
    // still used until the program ends.
    dialog.getPort(nzioPort);
    QString error;
    if (pAppSettings && !SettingsUtils::Utils_SaveNZIOPortConfigurationToSettings(pAppSettings, &nzioPort, &error))
        UserInteraction::instance()->message(this, QMessageBox::Warning, tr("warning"), error);
    // The next request opens the chosen port.
    if (pWorkController)
        emit pWorkController->doClosePort();
}

void MainWindow::onMessage(const QString &msg)
{
    // Which forms of a multi-store reached the printer, for the summary at its end.
    for (const QString &name : qAsConst(multiStorePending)) {
        // The worker's text is matched word for word, so rewording or translating it there would
        // make the summary list stored forms as not stored. The contains test keeps a repeated
        // message from listing a name twice.
        if (msg == QStringLiteral("Send Form ") + name + QStringLiteral(" Success") && !multiStoreStored.contains(name))
            multiStoreStored.append(name);
    }
    // The outcome of what the user started stays in view: the queries that follow it (the
    // values after a form print, the list after a store) do not replace it with their progress
    // and success texts. Their failures, and every other text, are shown.
    const WorkerMessageKind kind = WorkerMessages_Kind(msg);
    // After an outcome such as a finished print, query progress returns here and leaves
    // outcomeShown true, so further progress is held back too. A failed query passes, is shown and
    // sets the flag to false, after which progress texts appear again.
    if (kind == WorkerMessageKind::QueryProgressOrSuccess && outcomeShown)
        return;
    outcomeShown = kind == WorkerMessageKind::Outcome;
    if (statusBar())
        statusBar()->showMessage(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                 + QStringLiteral("  ") + msg);
}

// Takes over the variables the printer reported, merging them into the page's EPL interface and
// refreshing the items. The label is not marked modified by this.
void MainWindow::onQueryVariablesSucceed(const QString &variables)
{
    DSPageGraphicsItem *page = pageWidget() ? pageWidget()->pageItem : nullptr;
    if (!page)
        return;
    page->variableInterfaceManager.variableInterfaceType = 1;
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    DSPageGraphicsItemEPLCmdUtils_MergeEPLVariablesFromPrinterReply(variables, &epl);
    page->noteChanged();
    UpdatePageChildItemsTextInterface(page->childItems());
}

void MainWindow::onQueryFormVariablesFinished()
{
    setEnabled(true);
}

// Only records the success; it has to arrive before onStoreMultiFormsFinished, which reads the
// flag and otherwise reports a stop.
void MainWindow::onStoreMultiFormsSucceeded()
{
    multiStoreSucceeded = true;
}

void MainWindow::onStoreMultiFormsFinished()
{
    setEnabled(true);
    // Copied and cleared before any message box opens, so later worker messages no longer count
    // towards this store.
    const QStringList pending = multiStorePending;
    multiStorePending.clear();
    if (multiStoreSucceeded || pending.isEmpty())
        return;
    // The printer stopped taking forms part way: say which are in it and which are not.
    QStringList missing;
    // What was asked for minus what was confirmed: with A, B and C pending and only A stored, the
    // message names A as stored and B and C as not stored.
    for (const QString &name : pending) {
        if (!multiStoreStored.contains(name))
            missing.append(name);
    }
    UserInteraction::instance()->message(this, QMessageBox::Warning, tr("warning"),
                                         tr("Storing the forms stopped at the first failure.") + QLatin1Char('\n')
                                             + tr("Stored: %1").arg(listOfNames(multiStoreStored)) + QLatin1Char('\n')
                                             + tr("Not stored: %1").arg(listOfNames(missing)));
}

// Enables the window first, then handles three cases: a failed query, a printer with no records,
// and records to be saved. The text is not kept here, so leaving the file dialog without a name
// drops it and the printer has to be queried again.
void MainWindow::onQueryPrintRecordFinished(bool result, const QString &recordString)
{
    setEnabled(true);
    if (!result) {
        showInformation(this, tr("information"), tr("Query Record Failed"));
        return;
    }
    if (recordString.isEmpty()) {
        showInformation(this, tr("information"), tr("No Record"));
        return;
    }
    const QString path = UserInteraction::instance()->getSaveFileNameWithSuffix(
        this, QString(), QStringLiteral("*.csv"), QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    // UTF-8 with a byte-order mark, written whole or not at all.
    QString reason;
    // The three bytes in front are the UTF-8 mark by which spreadsheet programs recognise the
    // encoding; without them text outside ASCII may be shown wrongly.
    if (!DSFileWriteUtils_WriteWholeFile(path, QByteArray("\xEF\xBB\xBF") + recordString.toUtf8(), &reason))
        showInformation(this, tr("information"),
                        tr("Save Failed") + QLatin1Char('\n') + path + QLatin1Char('\n') + reason);
}

void MainWindow::onClearPrintRecordFinished(bool result)
{
    setEnabled(true);
    showInformation(this, tr("information"), result ? tr("Clear Record Succeed") : tr("Clear Record Failed"));
}
