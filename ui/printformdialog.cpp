/*
 * Prints a stored form by a chain of requests to the work thread. The active form's name arrives
 * first, its handler asks for the form's variables, and that reply rebuilds both value tables and
 * reads the named spreadsheet again. Requests leave as signals of pWorkController and answers
 * return as Worker signals, while two counters keep the dialog disabled in between. The
 * spreadsheet read runs beside this, uncounted, so the dialog stays usable during it. OK turns the
 * visible tab's table into value sets and sends them as one job.
 */
#include "ui/printformdialog.h"

#include "ui_printformdialog.h"

#include "ui/appglobals.h"
#include "ui/selectactiveformdialog.h"
#include "ui/spreadsheetreadjob.h"
#include "ui/storedformutils.h"

#include "app/userinteraction.h"
#include "app/workcontroller.h"
#include "app/xlsutils.h"

#include <QCloseEvent>
#include <QHash>
#include <QHeaderView>
#include <QTimer>

namespace {

void warn(QWidget *parent, const QString &text)
{
    UserInteraction::instance()->message(parent, QMessageBox::Warning, QStringLiteral("warning"), text);
}

// A cell that was never given an item has a null item and reads as empty text.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

PrintFormDialog::PrintFormDialog(QWidget *parent) : QDialog(parent), ui(new Ui::PrintFormDialog)
{
    ui->setupUi(this);
    ui->lineEditActiveForm->setFocusPolicy(Qt::NoFocus);
    ui->progressBarExcel->hide();
    ui->btnCancelExcel->hide();
    connect(ui->btnCancelExcel, &QPushButton::clicked, this, &PrintFormDialog::cancelSpreadsheetRead);
    // The read's progress is polled ten times a second while a read runs; loadExcel() starts the
    // timer and cancelSpreadsheetRead() stops it.
    sheetProgressTimer = new QTimer(this);
    sheetProgressTimer->setInterval(100);
    connect(sheetProgressTimer, &QTimer::timeout, this, [this] {
        if (sheetRead)
            ui->progressBarExcel->setValue(sheetRead->permille());
    });
    // Without a worker nothing is connected, and the dialog opens but gets no answers.
    if (pWorkController && pWorkController->worker) {
        Worker *worker = pWorkController->worker;
        connect(worker, &Worker::onQueryActiveFormSucceed, this, &PrintFormDialog::onQueryActiveFormSucceed);
        connect(worker, &Worker::onQueryActiveFormFinished, this, &PrintFormDialog::onQueryActiveFormFinished);
        connect(worker, &Worker::onQueryVariablesSucceed, this, &PrintFormDialog::onQueryVariablesSucceed);
        connect(worker, &Worker::onQueryVariablesFinished, this, &PrintFormDialog::onQueryVariablesFinished);
        connect(worker, &Worker::onQueryFormInformationSucceed, this, &PrintFormDialog::onQueryFormInformationSucceed);
        connect(worker, &Worker::onQueryFormInformationFinished, this,
                &PrintFormDialog::onQueryFormInformationFinished);
    }
}

PrintFormDialog::~PrintFormDialog()
{
    // The job goes before the widgets, because its finished signal leads to onSpreadsheetRead(),
    // which uses them.
    sheetRead.reset();
    delete ui;
}

// Counts a request and disables the dialog until the finished count catches up. Example: the
// active form query makes issued 1. If its success handler issues the variables query before the
// finish arrives, issued is 2, the first finish gives 1 of 2 and the dialog stays disabled, and
// the second gives 2 of 2 and enables it.
void PrintFormDialog::issueRequest()
{
    ++requestsIssued;
    setEnabled(requestsFinished >= requestsIssued);
}

void PrintFormDialog::finishRequest()
{
    ++requestsFinished;
    setEnabled(requestsFinished >= requestsIssued);
}

void PrintFormDialog::doQueryActiveForm()
{
    // Leave before counting: a request that is never sent would never finish, and the dialog would
    // stay disabled.
    if (!pWorkController)
        return;
    issueRequest();
    emit pWorkController->doQueryActiveForm(nzioPort);
}

void PrintFormDialog::doQueryVariables()
{
    if (!pWorkController)
        return;
    issueRequest();
    emit pWorkController->doQueryVariables(nzioPort);
}

// This write is not counted, so it does not disable the dialog itself. The caller follows it with
// doQueryActiveForm(), which does.
void PrintFormDialog::doSelectActiveForm(const QString &name)
{
    if (pWorkController)
        emit pWorkController->doWriteString(nzioPort, StoredFormUtils_SelectFormCommand(name));
}

void PrintFormDialog::on_btnCancel_clicked()
{
    close();
}

void PrintFormDialog::on_btnSelectForm_clicked()
{
    if (!pWorkController)
        return;
    issueRequest();
    emit pWorkController->doQueryFormInformation(nzioPort);
}

// Removes every line end from the reply, not just the last one. An empty name is kept as it is,
// and on_btnOK_clicked() then refuses to print.
void PrintFormDialog::onQueryActiveFormSucceed(const QString &activeForm)
{
    activeFormName = activeForm;
    activeFormName.remove(QStringLiteral("\r\n"));
    setWindowTitle(QStringLiteral("Print - ") + activeFormName);
    ui->lineEditActiveForm->setText(activeFormName);
    doQueryVariables();
}

void PrintFormDialog::onQueryActiveFormFinished()
{
    finishRequest();
}

void PrintFormDialog::onQueryVariablesSucceed(const QString &variables)
{
    // A reply "A\r\nB\r\n" splits into "A", "B" and an empty tail, and only that tail is dropped.
    // Other lines are left to the parser to accept or reject.
    QStringList lines = variables.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    QTableWidget *input = ui->tableWidgetInput;
    // clear() removes the items but keeps the table's dimensions, so the row count is set to zero
    // as well.
    input->clear();
    input->setColumnCount(2);
    input->setRowCount(0);
    input->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    input->horizontalHeader()->hide();
    input->verticalHeader()->hide();
    prompts.clear();
    promptFieldLengths.clear();
    for (const QString &line : qAsConst(lines)) {
        QString prompt, value;
        int fieldLength = 0;
        if (!StoredFormUtils_ParsePromptLine(line, &prompt, &value, &fieldLength))
            continue;
        // The prompt, its length and its table row are added together, so one index means the same
        // prompt in both lists, in the input rows and in the spreadsheet columns. A skipped line
        // must add to none of them.
        prompts.append(prompt);
        // The lower bound of 1 matters to fillExcel(), which looks at the character at length - 1:
        // a field length of 0 becomes 1 and the index stays at 0 or above.
        promptFieldLengths.append(qBound(1, fieldLength, kXlsUtilsMaxCellChars));
        const int row = input->rowCount();
        input->insertRow(row);
        auto *promptItem = new QTableWidgetItem(prompt);
        // Enabled alone makes the prompt neither editable nor selectable; the value cell beside it
        // keeps the default flags and can be edited.
        promptItem->setFlags(Qt::ItemIsEnabled);
        input->setItem(row, 0, promptItem);
        input->setItem(row, 1, new QTableWidgetItem(value));
    }

    QTableWidget *excel = ui->tableWidgetExcel;
    excel->clear();
    excel->setRowCount(0);
    excel->setColumnCount(prompts.size());
    // These labels are also the keys by which fillExcel() finds each prompt's column in the file.
    excel->setHorizontalHeaderLabels(prompts);
    excel->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    excel->verticalHeader()->hide();
    // The columns may now belong to another form, so the file named earlier is matched again, this
    // time without a message box on failure.
    loadTableWidgetExcelFromFile();
}

void PrintFormDialog::onQueryVariablesFinished()
{
    finishRequest();
}

void PrintFormDialog::onQueryFormInformationSucceed(const QString &formInformation)
{
    SelectActiveFormDialog dialog(this);
    dialog.setForms(StoredFormUtils_ParseFormList(formInformation));
    dialog.exec();
    if (!dialog.accepted)
        return;
    // The names come from the printer: one that would end the command early is not sent.
    if (!StoredFormUtils_CheckNameOrWarn(this, dialog.getForm()))
        return;
    // The selection is sent before the query, so that the name and prompts shown next are those
    // the printer reports and not an assumption that the selection worked.
    doSelectActiveForm(dialog.getForm());
    doQueryActiveForm();
}

void PrintFormDialog::onQueryFormInformationFinished()
{
    finishRequest();
}

void PrintFormDialog::on_btnSelectExcelFile_clicked()
{
    const QString path = UserInteraction::instance()->getOpenFileName(this, QString(), QString(),
                                                                      QStringLiteral("Excel Files (*.xls *.csv)"));
    if (path.isEmpty())
        return;
    ui->lineEditExcelFile->setText(path);
    loadExcel(true);
}

void PrintFormDialog::loadTableWidgetExcelFromFile()
{
    loadExcel(false);
}

// Takes the path from the line edit, so a new choice of file and a change of form share this code.
// The parameter hides the warn() function here; the flag is stored for onSpreadsheetRead(), which
// shows the message.
void PrintFormDialog::loadExcel(bool warn)
{
    cancelSpreadsheetRead();
    // The old rows go at once, even for an empty path. While the read runs the table is empty, so
    // OK on the spreadsheet tab sends nothing.
    ui->tableWidgetExcel->setRowCount(0);
    const QString path = ui->lineEditExcelFile->text();
    if (path.isEmpty())
        return;
    warnSheetError = warn;
    sheetRead = std::make_unique<SpreadsheetReadJob>(path);
    connect(sheetRead.get(), &SpreadsheetReadJob::finished, this, &PrintFormDialog::onSpreadsheetRead);
    ui->progressBarExcel->setValue(0);
    ui->progressBarExcel->show();
    ui->btnCancelExcel->show();
    sheetProgressTimer->start();
}

// Also works with no read running, which lets loadExcel() and onSpreadsheetRead() use it to put
// the progress widgets away. The table is not touched.
void PrintFormDialog::cancelSpreadsheetRead()
{
    sheetRead.reset();
    sheetProgressTimer->stop();
    ui->progressBarExcel->hide();
    ui->btnCancelExcel->hide();
}

void PrintFormDialog::onSpreadsheetRead()
{
    // The rows and the error are taken while sheetRead still owns the job; the pointer is given up
    // just below.
    const QList<QStringList> table = sheetRead->takeTable();
    const QString error = sheetRead->error();
    // The job is still emitting the signal that brought us here: it goes once that is over.
    sheetRead.release()->deleteLater();
    // sheetRead is already null here, so this only stops the timer and hides the progress widgets.
    cancelSpreadsheetRead();
    fillExcel(table);
    if (warnSheetError && !error.isEmpty())
        warn(this, error);
}

// The first row holds headers, so fewer than two rows leave the table empty. Columns are matched
// by exact header text, not by position. With prompts Name, Qty and a file header Qty, Name, Qty,
// Name reads column 1 and Qty reads column 2.
void PrintFormDialog::fillExcel(const QList<QStringList> &table)
{
    if (table.size() < 2)
        return;
    // Header text -> its column; a later column of the same header wins.
    QHash<QString, int> columnOf;
    const QStringList &header = table.first();
    for (int column = 0; column < header.size(); ++column)
        columnOf.insert(header.at(column), column);

    // The cells' texts are shared with the table, not copied, and the view is laid out once.
    QTableWidget *excel = ui->tableWidgetExcel;
    const int dataRows = table.size() - 1;
    excel->setUpdatesEnabled(false);
    excel->setRowCount(dataRows);
    for (int column = 0; column < excel->columnCount(); ++column) {
        const QTableWidgetItem *headerItem = excel->horizontalHeaderItem(column);
        const int source = columnOf.value(headerItem ? headerItem->text() : QString(), -1);
        const int length = promptFieldLengths.value(column, kXlsUtilsMaxCellChars);
        for (int row = 0; row < dataRows; ++row) {
            // value() gives empty text for an index out of range, which covers both a prompt
            // without a column (source -1) and a row shorter than the header.
            QString text = table.at(row + 1).value(source);
            // The cut must not split a surrogate pair. With length 5 and a high surrogate at index
            // 4, the text is cut to 4.
            if (text.size() > length)
                text.truncate(text.at(length - 1).isHighSurrogate() ? length - 1 : length);
            excel->setItem(row, column, new QTableWidgetItem(text));
        }
    }
    excel->setUpdatesEnabled(true);
}

// Returns exactly one set, even for a form without prompts, where the set is empty; such a form
// can therefore still be printed.
QList<QStringList> PrintFormDialog::inputValueSets() const
{
    QStringList values;
    for (int row = 0; row < ui->tableWidgetInput->rowCount(); ++row)
        values.append(cellText(ui->tableWidgetInput, row, 1));
    return {values};
}

// One set per row, with values in prompt order because the columns are. A row of blank cells still
// counts as a set.
QList<QStringList> PrintFormDialog::excelValueSets() const
{
    const QTableWidget *excel = ui->tableWidgetExcel;
    QList<QStringList> sets;
    sets.reserve(excel->rowCount());
    for (int row = 0; row < excel->rowCount(); ++row) {
        QStringList values;
        for (int column = 0; column < excel->columnCount(); ++column)
            values.append(cellText(excel, row, column));
        sets.append(values);
    }
    return sets;
}

void PrintFormDialog::on_btnOK_clicked()
{
    if (activeFormName.isEmpty()) {
        warn(this, QStringLiteral("Please Select Form"));
        return;
    }
    // The name came from the printer's reply; it goes into the job between double quotes.
    if (!StoredFormUtils_CheckNameOrWarn(this, activeFormName))
        return;
    const int sets = ui->lineEditSets->text().toInt();
    const int copies = ui->lineEditCopies->text().toInt();
    QList<QStringList> valueSets;
    // Only the visible tab supplies values; what the other one holds is ignored.
    const QWidget *tab = ui->tabWidgetDataSource->currentWidget();
    if (tab == ui->tabInput) {
        valueSets = inputValueSets();
    } else if (tab == ui->tabExcel) {
        valueSets = excelValueSets();
        if (valueSets.isEmpty())
            return;
    } else {
        return;
    }
    if (!pWorkController)
        return;
    // Printing is not counted, so it does not disable the dialog. Three spreadsheet rows give
    // three value sets, and that number goes into the timeout along with sets and copies.
    emit pWorkController->doPrintForm(nzioPort, StoredFormUtils_PrintJobText(activeFormName, valueSets, sets, copies),
                                      StoredFormUtils_PrintTimeoutMs(valueSets.size(), sets, copies));
    // The printer's values after printing (counters advanced); typed values only.
    if (tab == ui->tabInput)
        doQueryVariables();
}

void PrintFormDialog::closeEvent(QCloseEvent *event)
{
    // Cancel comes through here too, since it calls close(). While a counted request is
    // outstanding the dialog refuses to close; a spreadsheet read does not hold it open.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
