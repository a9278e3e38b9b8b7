/*
 * Edits a private working set of variables and counters, which setVariableInterface fills and
 * getVariableInterface copies out. The radio buttons choose which of the two maps the list shows,
 * and the number in a row's text, such as V12, is the key into that map. Data runs both ways:
 * showRecord puts a record into the fields with the change slots disconnected, and
 * onVariableChanged stores the fields into the working set at every edit. OK differs from Cancel
 * only by setting accepted before closing.
 */
#include "definevariablesdialog.h"
#include "ui_definevariablesdialog.h"

#include "appglobals.h"

#include "app/workcontroller.h"
#include "document/dscaps.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"

#include <QCloseEvent>
#include <QListWidgetItem>
#include <QStringList>

namespace {

// The highest numbers, counted from 0: on_btnNew_clicked hands out 100 variable numbers and 10
// counter numbers.
constexpr int kLastVariableNumber = 99;
constexpr int kLastCounterNumber = 9;
constexpr int kNewFieldLength = 8;

// Takes the untranslated name kept as item data. Anything but the three known names, "None"
// included, becomes N.
QString justificationLetter(const QString &shown)
{
    if (shown == QLatin1String("Left"))
        return QStringLiteral("L");
    if (shown == QLatin1String("Center"))
        return QStringLiteral("C");
    if (shown == QLatin1String("Right"))
        return QStringLiteral("R");
    return QStringLiteral("N");
}

// Row of cbxJustify: 0 None, 1 Left, 2 Center, 3 Right.
int justificationRow(const QString &letter)
{
    // These rows follow the order in which the constructor adds the items, so the two must change
    // together. N and unknown letters land on row 0.
    if (letter == QLatin1String("L"))
        return 1;
    if (letter == QLatin1String("C"))
        return 2;
    if (letter == QLatin1String("R"))
        return 3;
    return 0;
}

// The field length as typed: at least 1, and no more than any reader of the label accepts, so
// that the declaration sent to the printer matches what the page shows.
int typedFieldLength(const QString &text)
{
    // toInt gives 0 for empty or non-numeric text, which the clamp turns into 1.
    return DSCaps::clamp(text.toInt(), 1, DSCaps::kMaxFieldLength);
}

// The printer pads with a single byte, so the fill must be a Latin-1 character; anything else
// becomes a blank, as the label's own text model stores it, never a NUL byte in the form.
QString typedFillChar(const QString &text)
{
    if (text.isEmpty() || text.at(0).unicode() >= 256)
        return QStringLiteral(" ");
    return QString(text.at(0));
}

QString digitsOnly(const QString &text)
{
    QString digits;
    // Compares with 0 to 9 rather than calling isDigit, which also accepts digits of other
    // scripts. Signs and points drop out: "-12.5" becomes "125".
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return digits;
}

} // namespace

DefineVariablesDialog::DefineVariablesDialog(QWidget *parent) : QDialog(parent), ui(new Ui::DefineVariablesDialog)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a widget or such a
    // slot breaks the link.
    ui->setupUi(this);
    // The shown names are compared with these English texts when an edit is stored; the
    // translation only changes what the list displays.
    ui->cbxJustify->addItem(tr("None"), QStringLiteral("None"));
    ui->cbxJustify->addItem(tr("Left"), QStringLiteral("Left"));
    ui->cbxJustify->addItem(tr("Center"), QStringLiteral("Center"));
    ui->cbxJustify->addItem(tr("Right"), QStringLiteral("Right"));
    // Connected after the combo box is filled, because adding its first row already changes the
    // current text.
    connectVariableChangedSlots(true);
    // Without a controller or worker the dialog still edits; it just receives no printer replies.
    if (pWorkController && pWorkController->worker) {
        connect(pWorkController->worker, &Worker::onQueryVariablesSucceed, this,
                &DefineVariablesDialog::onQueryVariablesSucceed);
        connect(pWorkController->worker, &Worker::onQueryVariablesFinished, this,
                &DefineVariablesDialog::onQueryVariablesFinished);
    }
    refreshUI();
}

DefineVariablesDialog::~DefineVariablesDialog()
{
    delete ui;
}

void DefineVariablesDialog::setVariableInterface(DSContentVariableInterfaceEPL *source)
{
    // Emptied even when source is null, so a null source leaves an empty dialog rather than the
    // former records.
    working.variables.clear();
    working.counters.clear();
    if (source) {
        working.defineVariables(source->variables.values());
        working.defineCounters(source->counters.values());
    }
    refreshUI();
}

void DefineVariablesDialog::getVariableInterface(DSContentVariableInterfaceEPL *target) const
{
    if (!target)
        return;
    // Cleared first so that records deleted in the dialog disappear from the target too.
    target->variables.clear();
    target->counters.clear();
    target->defineVariables(working.variables.values());
    target->defineCounters(working.counters.values());
}

bool DefineVariablesDialog::showsVariables() const
{
    return !ui->rbCounters->isChecked();
}

// Inverse of rowText for the kind now shown: "V12" loses its V and gives 12. No item gives -1.
int DefineVariablesDialog::rowNumber(const QListWidgetItem *item) const
{
    if (!item)
        return -1;
    QString text = item->text();
    text.remove(showsVariables() ? QLatin1Char('V') : QLatin1Char('C'));
    return text.toInt();
}

QString DefineVariablesDialog::rowText(int number) const
{
    return (showsVariables() ? QStringLiteral("V") : QStringLiteral("C")) + QString::number(number);
}

void DefineVariablesDialog::refreshUI()
{
    ui->listWidget->clear();
    const bool variables = showsVariables();
    ui->labelIncrement->setVisible(!variables);
    ui->lineEditIncrement->setVisible(!variables);
    const QList<int> numbers = variables ? working.variables.keys() : working.counters.keys();
    for (int number : numbers)
        ui->listWidget->addItem(rowText(number));
    // Selecting a row fires currentItemChanged, and that fills the fields through showRecord.
    if (!ui->listWidget->currentItem() && ui->listWidget->count() > 0)
        ui->listWidget->setCurrentRow(0);
    // An empty list has no current row to report a change for: show the empty record itself.
    if (ui->listWidget->count() == 0)
        showRecord(nullptr);
}

void DefineVariablesDialog::on_listWidget_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(previous)
    showRecord(current);
}

void DefineVariablesDialog::showRecord(QListWidgetItem *current)
{
    if (!current) {
        // The change handlers stay connected: without a current row they store nothing.
        ui->lineEditLength->clear();
        ui->lineEditFillChar->clear();
        ui->lineEditIncrement->clear();
        ui->lineEditPrompt->clear();
        ui->lineEditValue->clear();
        ui->cbxJustify->setCurrentIndex(0);
        return;
    }
    // setText and setCurrentIndex fire the change signals. If the slots stayed connected, the
    // first field set would make onVariableChanged store the other fields, still showing the
    // former record, into the newly selected one.
    connectVariableChangedSlots(false);
    const int number = rowNumber(current);
    if (showsVariables()) {
        if (working.variables.contains(number)) {
            const DSContentEPLVariable v = working.variables.value(number);
            ui->lineEditLength->setText(QString::number(v.fieldMaximumLength));
            ui->cbxJustify->setCurrentIndex(justificationRow(v.fieldJustification));
            ui->lineEditFillChar->setText(v.fieldFillChar);
            ui->lineEditPrompt->setText(v.variablePrompt);
            ui->lineEditValue->setText(v.variableValue);
        }
    } else if (working.counters.contains(number)) {
        const DSContentEPLCounter c = working.counters.value(number);
        ui->lineEditLength->setText(QString::number(c.fieldMaximumLength));
        ui->cbxJustify->setCurrentIndex(justificationRow(c.fieldJustification));
        ui->lineEditFillChar->setText(c.fieldFillChar);
        ui->lineEditIncrement->setText(QString::number(c.counterIncrement));
        ui->lineEditPrompt->setText(c.counterPrompt);
        ui->lineEditValue->setText(c.counterValue);
    }
    connectVariableChangedSlots(true);
}

// Must be called with true again after each call with false, or edits are no longer stored.
// Qt::UniqueConnection keeps a repeated connect from storing every edit twice; it needs a member
// function pointer and does not work with a lambda.
void DefineVariablesDialog::connectVariableChangedSlots(bool bConnectSlot)
{
    QLineEdit *const edits[] = {ui->lineEditLength, ui->lineEditFillChar, ui->lineEditIncrement, ui->lineEditPrompt,
                                ui->lineEditValue};
    for (QLineEdit *edit : edits) {
        if (bConnectSlot)
            connect(edit, &QLineEdit::textChanged, this, &DefineVariablesDialog::onVariableChanged,
                    Qt::UniqueConnection);
        else
            disconnect(edit, &QLineEdit::textChanged, this, &DefineVariablesDialog::onVariableChanged);
    }
    if (bConnectSlot)
        connect(ui->cbxJustify, &QComboBox::currentTextChanged, this, &DefineVariablesDialog::onVariableChanged,
                Qt::UniqueConnection);
    else
        disconnect(ui->cbxJustify, &QComboBox::currentTextChanged, this, &DefineVariablesDialog::onVariableChanged);
}

// Stores all fields again on each change, whichever one fired. The limits apply to the stored
// record only and the widgets keep the typed text, so a value cut while the length is being
// retyped comes back in full once the length is long enough, provided the row stays selected.
void DefineVariablesDialog::onVariableChanged(const QString &text)
{
    Q_UNUSED(text)
    if (!ui->listWidget->currentItem())
        return;
    const int number = rowNumber(ui->listWidget->currentItem());
    const int length = typedFieldLength(ui->lineEditLength->text());
    const QString justification = justificationLetter(ui->cbxJustify->currentData().toString());
    const QString fill = typedFillChar(ui->lineEditFillChar->text());
    if (showsVariables()) {
        if (!working.variables.contains(number))
            return;
        // value() returns a copy, so the fields the dialog does not show survive and the insert
        // below is what saves the edit.
        DSContentEPLVariable v = working.variables.value(number);
        v.fieldMaximumLength = length;
        v.fieldJustification = justification;
        v.fieldFillChar = fill;
        v.variablePrompt = ui->lineEditPrompt->text();
        v.variableValue = ui->lineEditValue->text();
        // An empty value is stored as one blank, the same value a new variable starts with.
        if (v.variableValue.isEmpty())
            v.variableValue = QStringLiteral(" ");
        // With length 3, "ABCDE" is stored as "ABC".
        v.variableValue = v.variableValue.left(length);
        working.variables.insert(number, v);
    } else {
        if (!working.counters.contains(number))
            return;
        DSContentEPLCounter c = working.counters.value(number);
        c.fieldMaximumLength = length;
        c.fieldJustification = justification;
        c.fieldFillChar = fill;
        c.counterPrompt = ui->lineEditPrompt->text();
        // Counters hold digits only, and an empty result becomes "0". The filter runs before the
        // cut, so "A1234" with length 3 gives "123".
        c.counterValue = digitsOnly(ui->lineEditValue->text());
        if (c.counterValue.isEmpty())
            c.counterValue = QStringLiteral("0");
        c.counterValue = c.counterValue.left(length);
        // Text that is not a whole number gives an increment of 0.
        c.counterIncrement = ui->lineEditIncrement->text().toInt();
        working.counters.insert(number, c);
    }
}

void DefineVariablesDialog::on_btnNew_clicked()
{
    const bool variables = showsVariables();
    const int last = variables ? kLastVariableNumber : kLastCounterNumber;
    int number = 0;
    // Finds the lowest free number: with 0, 1 and 3 taken it stops at 2. The last number is not
    // tested, so when all are taken it is chosen and its record is replaced by a fresh one.
    while (number < last && (variables ? working.variables.contains(number) : working.counters.contains(number)))
        ++number;
    if (variables) {
        DSContentEPLVariable v;
        v.variableNumber = number;
        v.fieldMaximumLength = kNewFieldLength;
        v.fieldJustification = QStringLiteral("N");
        v.fieldFillChar = QStringLiteral(" ");
        v.variablePrompt = QString::asprintf("Variable %d", number);
        v.variableValue = QStringLiteral(" ");
        working.variables.insert(number, v);
    } else {
        DSContentEPLCounter c;
        c.counterNumber = number;
        c.fieldMaximumLength = kNewFieldLength;
        c.fieldJustification = QStringLiteral("N");
        c.fieldFillChar = QStringLiteral(" ");
        c.counterPrompt = QString::asprintf("Counter %d", number);
        c.counterValue = QStringLiteral("0");
        c.counterIncrement = 0;
        working.counters.insert(number, c);
    }
    const QString text = rowText(number);
    // A row with this text exists already when a full set had its last record replaced; adding
    // another would show one record twice.
    const QList<QListWidgetItem *> existing = ui->listWidget->findItems(text, Qt::MatchExactly);
    QListWidgetItem *row = existing.isEmpty() ? nullptr : existing.first();
    if (!row) {
        // The row goes to the end even when its number fills a gap.
        ui->listWidget->addItem(text);
        row = ui->listWidget->item(ui->listWidget->count() - 1);
    }
    // Selecting the row that is already current fires no signal, so the fields must be refreshed
    // directly.
    if (ui->listWidget->currentItem() == row)
        showRecord(row); // the record was replaced under the same row
    else
        ui->listWidget->setCurrentItem(row);
}

void DefineVariablesDialog::on_btnFromPrinter_clicked()
{
    if (!pWorkController)
        return;
    // Disabled before the request goes out, so that onQueryVariablesFinished, which enables the
    // dialog again, cannot come first. closeEvent relies on this state too.
    setEnabled(false);
    emit pWorkController->doQueryVariables(nzioPort);
}

void DefineVariablesDialog::on_btnDelete_clicked()
{
    QListWidgetItem *current = ui->listWidget->currentItem();
    if (!current)
        return;
    // Read before the row is deleted, since the number exists only in the row's text. The record
    // goes before the row, so the neighbour's record is shown from an up-to-date set.
    const int number = rowNumber(current);
    if (showsVariables())
        working.variables.remove(number);
    else
        working.counters.remove(number);
    // Taking the row moves the current row to its neighbour (the next one, or the one before
    // when it was the last), and that shows the neighbour's record.
    delete ui->listWidget->takeItem(ui->listWidget->row(current));
    if (ui->listWidget->count() == 0)
        showRecord(nullptr);
}

void DefineVariablesDialog::on_btnDeleteAll_clicked()
{
    // Clears both kinds, not just the one the list shows.
    working.variables.clear();
    working.counters.clear();
    refreshUI();
}

// The argument is not needed, because refreshUI reads the buttons itself. If both buttons report
// one switch, the second run rebuilds the same list.
void DefineVariablesDialog::on_rbVariables_toggled(bool checked)
{
    Q_UNUSED(checked)
    refreshUI();
}

void DefineVariablesDialog::on_rbCounters_toggled(bool checked)
{
    Q_UNUSED(checked)
    refreshUI();
}

void DefineVariablesDialog::onQueryVariablesSucceed(const QString &variables)
{
    // The reply replaces the whole working set, edits made in the dialog included, instead of
    // adding to it.
    working.variables.clear();
    working.counters.clear();
    DSPageGraphicsItemEPLCmdUtils_MergeEPLVariablesFromPrinterReply(variables, &working);
    refreshUI();
}

void DefineVariablesDialog::onQueryVariablesFinished()
{
    // Ends the lock set by on_btnFromPrinter_clicked; until then the dialog takes no input and
    // refuses to close.
    setEnabled(true);
}

void DefineVariablesDialog::on_btnOK_clicked()
{
    accepted = true;
    close();
}

void DefineVariablesDialog::on_btnCancel_clicked()
{
    close();
}

void DefineVariablesDialog::closeEvent(QCloseEvent *event)
{
    // A printer query is running: its reply must find the dialog it was asked for.
    if (!isEnabled()) {
        // Disabling stops the buttons, but a close request from the window frame can still arrive
        // here; ignoring it keeps the dialog open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
