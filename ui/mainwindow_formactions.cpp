// Stored form actions: storing the current label, the forms in the printer (read back for
// editing) and printing a stored form.

#include "ui/mainwindow.h"

#include "ui/appglobals.h"
#include "ui/formsinprinterdialog.h"
#include "ui/mainwindow_canvas.h"
#include "ui/printformdialog.h"
#include "ui/storecurrentlabeldialog.h"

#include "app/userinteraction.h"
#include "app/workcontroller.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagewidget.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

void MainWindow::registerFormActions()
{
    setActionHandler(actionStoreCurrentLabelToPrinter, [this](bool) { storeCurrentLabel(); });
    setActionHandler(actionRetrieveFormsInPrinter, [this](bool) { retrieveFormsInPrinter(); });
    setActionHandler(actionFormPrint, [this](bool) { printStoredForm(); });
}

void MainWindow::printStoredForm()
{
    PrintFormDialog dialog(this);
    dialog.doQueryActiveForm();
    dialog.exec();
}

void MainWindow::storeCurrentLabel()
{
    DSPageGraphicsItem *page = pageWidget()->pageItem;
    bool ok = true;
    QString error;
    const QString text = labelCommandText(page, &ok, &error);
    // A label whose form cannot be made would be stored empty or cut short.
    if (!ok) {
        UserInteraction::instance()->message(this, QMessageBox::Warning, QStringLiteral("warning"), error);
        return;
    }
    CheckBeforeWrite check;
    check.check = true;
    check.labelWidthMM = page->widthMM;
    check.labelHeightMM = page->heightMM;
    check.dpiX = page->widthDPI;
    check.dpiY = page->heightDPI;

    StoreCurrentLabelDialog dialog(this);
    dialog.setFormContent(text);
    dialog.setCheckBeforeWrite(check);
    dialog.doMultiQuery_MemoryInformation_FormInformation();
    dialog.exec();
}

void MainWindow::retrieveFormsInPrinter()
{
    FormsInPrinterDialog dialog(this);
    dialog.doQueryFormInformation();
    dialog.exec();
    loadFormForEditing(dialog.getEditFormName(), dialog.getEditFormContent());
}

void MainWindow::loadFormForEditing(const QString &formName, const QString &formText)
{
    if (formName.isEmpty() || formText.isEmpty())
        return;
    // The form takes the label's place: a changed label is not thrown away unasked.
    if (!maybeSaveLabel())
        return;
    DSPageWidget *widget = pageWidget();
    DSPageGraphicsItem *page = widget->pageItem;
    ClearPageItem(page, widget->pageScene);
    QStringList skipped;
    const bool complete = DSPageGraphicsItemEPLCmdUtils_LoadPageItemFromEPLPrinterForm(page, formText, &skipped);
    SetPageChildItemsVariousDefault(page->childItems(), this);
    onPageViewResized();
    // Not saved anywhere yet: the form lives only in the printer, so the title names no file (the
    // one open before holds none of this) and the label counts as changed.
    setLabelUnmodified(QString());
    markLabelModified();
    // Form text comes from the printer: keep what could be read and say what could not, or
    // storing the page back would lose those lines without a word.
    if (!complete) {
        const QString said = tr("Some lines of form %1 could not be read").arg(formName);
        onMessage(said);
        UserInteraction::instance()->message(this, QMessageBox::Warning, tr("warning"),
                                             said + QStringLiteral(":\n") + skipped.join(QLatin1Char('\n')));
    }
    if (!pWorkController)
        return;
    setEnabled(false);
    emit pWorkController->doQueryFormVariables(nzioPort, formName);
}
