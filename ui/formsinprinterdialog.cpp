/*
 * Sends requests to the printer through the work controller's signals and fills its widgets when
 * the worker's signals bring the replies. A request disables the dialog and the matching
 * "finished" signal enables it again, so the user cannot start a second one or close the window in
 * between. Why a form's content was asked for is kept in a dynamic property, set before the
 * request and read when the content arrives. Content for editing is stored in two members, and the
 * dialog then closes itself.
 */
#include "ui/formsinprinterdialog.h"

#include "ui/appglobals.h"
#include "ui/storedformutils.h"

#include "app/userinteraction.h"
#include "app/workcontroller.h"
#include "document/dsfilewriteutils.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Name of the dynamic property that holds "Edit" or "Save" while a form's content is on its way.
const char kQueryFormContentFor[] = "QueryFormContentFor";

// The button belongs to `parent`; the row only places it.
QPushButton *addButton(QHBoxLayout *row, QWidget *parent, const char *objectName, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    row->addWidget(button);
    return button;
}

} // namespace

// The widgets are built in code, and `ui` is merely a struct of pointers to them.
FormsInPrinterDialog::FormsInPrinterDialog(QWidget *parent) : QDialog(parent), ui(new Widgets)
{
    auto *layout = new QVBoxLayout(this);
    ui->listWidget = new QListWidget(this);
    ui->listWidget->setObjectName(QStringLiteral("listWidget"));
    layout->addWidget(ui->listWidget);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    ui->btnCancel = addButton(row, this, "btnCancel", tr("Cancel"));
    ui->btnRefresh = addButton(row, this, "btnRefresh", tr("Refresh"));
    ui->btnSave = addButton(row, this, "btnSave", tr("Save"));
    ui->btnDelete = addButton(row, this, "btnDelete", tr("Delete"));
    ui->btnOK = addButton(row, this, "btnOK", tr("Edit"));
    // Push buttons in a dialog are auto-default, so Enter would press "Delete" while it has the
    // focus, and deleting asks for no confirmation. With this off, Enter goes to the default
    // button, "Edit".
    ui->btnDelete->setAutoDefault(false);
    ui->btnDelete->setDefault(false);
    ui->btnOK->setDefault(true);
    ui->labelMemoryInfo = new QLabel(this);
    ui->labelMemoryInfo->setObjectName(QStringLiteral("labelMemoryInfo"));
    layout->addWidget(ui->labelMemoryInfo);
    setWindowTitle(tr("Forms In Printer"));
    resize(338, 410);

    // The slot names and object names also fit Qt's automatic on_..._clicked pairing. Calling
    // QMetaObject::connectSlotsByName as well would run these slots twice for each click.
    connect(ui->btnOK, &QPushButton::clicked, this, &FormsInPrinterDialog::on_btnOK_clicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &FormsInPrinterDialog::on_btnCancel_clicked);
    connect(ui->btnSave, &QPushButton::clicked, this, &FormsInPrinterDialog::on_btnSave_clicked);
    connect(ui->btnDelete, &QPushButton::clicked, this, &FormsInPrinterDialog::on_btnDelete_clicked);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &FormsInPrinterDialog::on_btnRefresh_clicked);
    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this,
            &FormsInPrinterDialog::on_listWidget_itemDoubleClicked);

    // Without a controller there are no replies to wait for; the dialog still opens, and the
    // request methods return before disabling it.
    if (pWorkController && pWorkController->worker) {
        Worker *worker = pWorkController->worker;
        connect(worker, &Worker::onQueryFormInformationSucceed, this,
                &FormsInPrinterDialog::onQueryFormInformationSucceed);
        connect(worker, &Worker::onQueryMemoryInformationSucceed, this,
                &FormsInPrinterDialog::onQueryMemoryInformationSucceed);
        connect(worker, &Worker::onMultiQuery_MemoryInformation_FormInformation_Finished, this,
                &FormsInPrinterDialog::onMultiQuery_MemoryInformation_FormInformation_Finished);
        connect(worker, &Worker::onQueryFormContentSucceed, this, &FormsInPrinterDialog::onQueryFormContentSucceed);
        connect(worker, &Worker::onQueryFormContentFinished, this, &FormsInPrinterDialog::onQueryFormContentFinished);
    }
}

FormsInPrinterDialog::~FormsInPrinterDialog()
{
    // Frees only the struct. The widgets are children of the dialog and go with its base class.
    delete ui;
}

void FormsInPrinterDialog::doQueryFormInformation()
{
    if (!pWorkController)
        return;
    // Disabled before the request goes out: the other way round, a finish signal that came back at
    // once would be overridden and the dialog would stay disabled.
    setEnabled(false);
    emit pWorkController->doMultiQuery_MemoryInformation_FormInformation(nzioPort);
}

void FormsInPrinterDialog::doQueryFormContent(const QString &formName)
{
    if (!pWorkController)
        return;
    // Enabled again by onQueryFormContentFinished.
    setEnabled(false);
    emit pWorkController->doQueryFormContent(nzioPort, formName);
}

QString FormsInPrinterDialog::currentSendableForm()
{
    // Only a form the user chose: a list that takes the keyboard focus makes its first row current
    // without selecting it, and "Delete" asks nothing before the form is gone.
    QListWidgetItem *item = ui->listWidget->currentItem();
    // The current item is null in an empty list, or when no row has become current.
    if (!item || !item->isSelected())
        return QString();
    // The names come from the printer's reply: one holding a quote or a line break would turn
    // the rest of it into a command of its own.
    if (!StoredFormUtils_CheckNameOrWarn(this, item->text()))
        return QString();
    return item->text();
}

void FormsInPrinterDialog::queryContentFor(const char *purpose)
{
    const QString name = currentSendableForm();
    if (name.isEmpty())
        return;
    // Set only once a usable name is known and before the request, because the reply handler reads
    // it. The value stays until the next request overwrites it.
    setProperty(kQueryFormContentFor, QString::fromLatin1(purpose));
    doQueryFormContent(name);
}

void FormsInPrinterDialog::on_btnOK_clicked()
{
    queryContentFor("Edit");
}

void FormsInPrinterDialog::on_btnCancel_clicked()
{
    close();
}

void FormsInPrinterDialog::on_btnSave_clicked()
{
    queryContentFor("Save");
}

void FormsInPrinterDialog::on_btnDelete_clicked()
{
    const QString name = currentSendableForm();
    if (name.isEmpty() || !pWorkController)
        return;
    // The delete command is sent before the list is asked for, so that the new list can reflect
    // it. The row is not removed here; the list changes only when the printer's reply arrives.
    emit pWorkController->doWriteString(nzioPort, StoredFormUtils_DeleteFormCommand(name));
    doQueryFormInformation();
}

void FormsInPrinterDialog::on_btnRefresh_clicked()
{
    doQueryFormInformation();
}

void FormsInPrinterDialog::on_listWidget_itemDoubleClicked(QListWidgetItem *)
{
    // The item passed in is not used: the form is taken from the list's current selection, with
    // the same checks as for the button.
    on_btnOK_clicked();
}

void FormsInPrinterDialog::onQueryFormInformationSucceed(const QString &formInformation)
{
    // The old list stays until a new one has arrived. Replacing it also drops the selection, so
    // the user has to choose again before "Edit", "Save" or "Delete" does anything.
    ui->listWidget->clear();
    ui->listWidget->addItems(StoredFormUtils_ParseFormList(formInformation));
}

void FormsInPrinterDialog::onQueryMemoryInformationSucceed(const QString &memoryInformation)
{
    QString text;
    // When the reply yields no text, the previous memory line stays.
    if (StoredFormUtils_MemoryInfoText(memoryInformation, &text))
        ui->labelMemoryInfo->setText(text);
}

void FormsInPrinterDialog::onMultiQuery_MemoryInformation_FormInformation_Finished()
{
    // Enabling is tied to the end of the whole query, not to either of the two success handlers,
    // so it does not depend on which of them ran.
    setEnabled(true);
}

void FormsInPrinterDialog::onQueryFormContentSucceed(const QString &formName, const QString &formContent)
{
    // Anything but "Save" counts as an edit, including an unset property when doQueryFormContent
    // is called directly. The dialog cannot close yet, since it is still disabled;
    // onQueryFormContentFinished does that.
    if (property(kQueryFormContentFor).toString() != QLatin1String("Save")) {
        editFormName = formName;
        editFormContent = formContent;
        return;
    }
    const QString path = UserInteraction::instance()->getSaveFileNameWithSuffix(
        this, QStringLiteral("Save"), QStringLiteral("Label Printer Form(*.txt)"), QStringLiteral(".txt"));
    // An empty path means that the user cancelled the file dialog.
    if (path.isEmpty())
        return;
    // UTF-8 with a byte-order mark, written whole or not at all: a failed save keeps the old file.
    QString reason;
    if (!DSFileWriteUtils_WriteWholeFile(path, QByteArray("\xEF\xBB\xBF") + formContent.toUtf8(), &reason))
        UserInteraction::instance()->message(this, QMessageBox::Information, QStringLiteral("warning"),
                                             QStringLiteral("Save Failed") + QLatin1Char('\n') + path
                                                 + QLatin1Char('\n') + reason);
}

void FormsInPrinterDialog::onQueryFormContentFinished()
{
    // Has to come before close(), because closeEvent refuses while the dialog is disabled. After a
    // "Save" both members are normally still empty and the dialog stays open; an edit whose
    // content came back empty leaves it open too.
    setEnabled(true);
    if (!editFormName.isEmpty() && !editFormContent.isEmpty())
        close();
}

void FormsInPrinterDialog::closeEvent(QCloseEvent *event)
{
    // While a reply is pending, this refuses the window's close button as well as close() calls in
    // code.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
