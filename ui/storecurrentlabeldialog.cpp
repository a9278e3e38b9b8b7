/*
 * Runs a dialog that works with the printer through the worker's signals: a request disables the
 * whole dialog and the matching finished signal enables it again. A refresh asks for a connection
 * check and then the combined query, whose replies fill the memory label and the form list. OK
 * checks the typed name and then asks for the store, using the form content and size check set
 * beforehand. A store that succeeds starts another refresh, so the list shows the new form.
 */
#include "ui/storecurrentlabeldialog.h"

#include "ui_storecurrentlabeldialog.h"

#include "ui/appglobals.h"
#include "ui/storedformutils.h"

#include "app/userinteraction.h"
#include "app/workcontroller.h"

#include <QCloseEvent>
#include <QEvent>

namespace {

// In milliseconds, so 30 seconds; passed along with the connection check that goes ahead of the
// query.
constexpr int kConnectionCheckMs = 30000;

void warn(QWidget *parent, const QString &text)
{
    UserInteraction::instance()->message(parent, QMessageBox::Warning, QStringLiteral("warning"), text);
}

} // namespace

StoreCurrentLabelDialog::StoreCurrentLabelDialog(QWidget *parent) : QDialog(parent), ui(new Ui::StoreCurrentLabelDialog)
{
    ui->setupUi(this);
    if (pWorkController && pWorkController->worker) {
        Worker *worker = pWorkController->worker;
        connect(worker, &Worker::onQueryMemoryInformationSucceed, this,
                &StoreCurrentLabelDialog::onQueryMemoryInformationSucceed);
        connect(worker, &Worker::onQueryFormInformationSucceed, this,
                &StoreCurrentLabelDialog::onQueryFormInformationSucceed);
        connect(worker, &Worker::onMultiQuery_MemoryInformation_FormInformation_Finished, this,
                &StoreCurrentLabelDialog::onMultiQuery_MemoryInformation_FormInformation_Finished);
        connect(worker, &Worker::onStoreFormFinished, this, &StoreCurrentLabelDialog::onStoreFormFinished);
    }
}

StoreCurrentLabelDialog::~StoreCurrentLabelDialog()
{
    delete ui;
}

void StoreCurrentLabelDialog::doMultiQuery_MemoryInformation_FormInformation()
{
    // Leaves before disabling: without a controller no finished signal would come to enable the
    // dialog again.
    if (!pWorkController)
        return;
    // Disabled before the signals go out, so that even a reply that comes at once finds the state
    // it has to undo.
    setEnabled(false);
    emit pWorkController->doCheckConnection(nzioPort, kConnectionCheckMs);
    emit pWorkController->doMultiQuery_MemoryInformation_FormInformation(nzioPort);
}

void StoreCurrentLabelDialog::doStoreForm(const QString &name)
{
    if (!pWorkController)
        return;
    setEnabled(false);
    // The name goes out as given. Its checks are in on_btnOK_clicked, so any other caller has to
    // make them first.
    emit pWorkController->doStoreForm(nzioPort, name, formContent, checkBeforeWrite);
}

void StoreCurrentLabelDialog::on_btnOK_clicked()
{
    const QString name = ui->lineEditStoreAs->text().trimmed();
    if (name.isEmpty()) {
        warn(this, QStringLiteral("Empty Form Store Name"));
        return;
    }
    // A quote or a line break would end the name early and make the rest a printer command.
    if (!StoredFormUtils_CheckNameOrWarn(this, name))
        return;
    const int bytes = StoredFormUtils_NameBytes(name);
    // Tested before the length limit, because -1 would pass that comparison.
    if (bytes < 0) {
        warn(this, QStringLiteral("The form name holds a character the printer cannot store."));
        return;
    }
    // The limit counts encoded bytes, not characters: four Chinese characters take eight bytes in
    // GBK.
    if (bytes > nFormStoreNameMaxBytesLength) {
        warn(this, QString::asprintf("Form store name maximum length is %d bytes, current is %d bytes",
                                     nFormStoreNameMaxBytesLength, bytes));
        return;
    }
    doStoreForm(name);
}

void StoreCurrentLabelDialog::on_btnCancel_clicked()
{
    close();
}

void StoreCurrentLabelDialog::on_btnRefresh_clicked()
{
    doMultiQuery_MemoryInformation_FormInformation();
}

void StoreCurrentLabelDialog::on_listWidget_itemClicked(QListWidgetItem *item)
{
    if (item)
        ui->lineEditStoreAs->setText(item->text());
}

void StoreCurrentLabelDialog::onQueryMemoryInformationSucceed(const QString &memoryInformation)
{
    QString text;
    // A reply with too few fields leaves the previous text in the label.
    if (StoredFormUtils_MemoryInfoText(memoryInformation, &text))
        ui->labelMemoryInfo->setText(text);
}

void StoreCurrentLabelDialog::onQueryFormInformationSucceed(const QString &formInformation)
{
    // addItems appends, so without the clear each refresh would list the forms again.
    ui->listWidget->clear();
    ui->listWidget->addItems(StoredFormUtils_ParseFormList(formInformation));
}

void StoreCurrentLabelDialog::onMultiQuery_MemoryInformation_FormInformation_Finished()
{
    setEnabled(true);
}

void StoreCurrentLabelDialog::onStoreFormFinished(bool result)
{
    // Has to come before the refresh, which disables the dialog again; the other way round it
    // would be usable while the query runs.
    setEnabled(true);
    if (result)
        doMultiQuery_MemoryInformation_FormInformation();
}

void StoreCurrentLabelDialog::closeEvent(QCloseEvent *event)
{
    // Disabled means that a request is still running, so the close event is refused until its
    // finished signal arrives.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void StoreCurrentLabelDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Disabling the dialog while the printer works takes the keyboard focus from its widgets, and
    // nothing gives it back: a name typed as soon as the dialog was usable again went nowhere, and
    // Enter then stored an empty name. A dialog shown while disabled never had the focus at all.
    if (event->type() == QEvent::EnabledChange && isEnabled() && !focusWidget())
        ui->lineEditStoreAs->setFocus();
}
