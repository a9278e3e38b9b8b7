/*
 * Offers the USB devices found now behind a fixed first entry, "Auto Select". Index 0 therefore
 * means automatic choice and higher indexes mean a device path, a rule that EnumUsb(), setPort()
 * and getPort() share. The caller sets the port, runs the dialog and, if accepted is true, reads
 * the port back.
 */
#include "ui/selectportdialog.h"

#include "ui_selectportdialog.h"

#include "app/settingsutils.h"
#include "printerlibs/printerlibs_basic.h"

#include <QEvent>
#include <QListView>

#include <cstring>
#include <vector>

SelectPortDialog::SelectPortDialog(QWidget *parent) : QDialog(parent), ui(new Ui::SelectPortDialog)
{
    ui->setupUi(this);
    // Popup rows tall enough to hit with a finger.
    ui->cbxUsbPort->setView(new QListView(ui->cbxUsbPort));
    ui->cbxUsbPort->setStyleSheet(QStringLiteral(" QAbstractItemView::item { min-height: 3em; } "));
    ui->cbxUsbPort->installEventFilter(this);
}

SelectPortDialog::~SelectPortDialog()
{
    delete ui;
}

void SelectPortDialog::EnumUsb()
{
    // Rebuilding the list puts the choice back to "Auto Select", which is why setPort() selects
    // its device only after this call.
    ui->cbxUsbPort->clear();
    ui->cbxUsbPort->addItem(tr("Auto Select"));
    std::vector<char> buffer(4096, '\0');
    if (Pos_EnumUsbA(buffer.data(), unsigned(buffer.size()), nullptr) == 0)
        return;
    // Paths one after another, each ended by a zero, the list by an empty one. The buffer's last
    // byte stays zero, so a listing cut short cannot run past it.
    buffer.back() = '\0';
    // Each step skips a path and its zero. For "ab", zero, "cd", zero, zero the starts are 0, 3
    // and 6, and the empty text at 6 ends the loop.
    for (const char *path = buffer.data(); *path && path < buffer.data() + buffer.size(); path += std::strlen(path) + 1)
        ui->cbxUsbPort->addItem(QString::fromLatin1(path));
}

void SelectPortDialog::setPort(const sNZIOPortConfiguration &port)
{
    EnumUsb();
    if (port.nPortType != NZIOPortType_Usb)
        return;
    // The length is bounded by the array, so a path that fills it without a closing zero is still
    // read correctly.
    const QString device = QString::fromLatin1(port.szUsbPort, int(qstrnlen(port.szUsbPort, sizeof(port.szUsbPort))));
    const int index = ui->cbxUsbPort->findText(device, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A missing device gives -1 and leaves "Auto Select" shown.
    if (index > 0)
        ui->cbxUsbPort->setCurrentIndex(index);
}

void SelectPortDialog::getPort(sNZIOPortConfiguration &port) const
{
    // Also covers -1, no current entry. The stored device path is left unchanged.
    if (ui->cbxUsbPort->currentIndex() <= 0) {
        port.nPortType = NZIOPortType_UsbAutoSelect;
        return;
    }
    port.nPortType = NZIOPortType_Usb;
    SettingsUtils::Utils_SaveQStringToLocal8BitCharArray(ui->cbxUsbPort->currentText(), port.szUsbPort,
                                                         sizeof(port.szUsbPort));
}

bool SelectPortDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The list is renewed before the combo box handles the press; passing the event on afterwards
    // lets the popup open with the new entries.
    if (watched == ui->cbxUsbPort && event->type() == QEvent::MouseButtonPress)
        EnumUsb();
    return QDialog::eventFilter(watched, event);
}

void SelectPortDialog::on_btnOK_clicked()
{
    accepted = true;
    close();
}

void SelectPortDialog::on_btnCancel_clicked()
{
    close();
}
