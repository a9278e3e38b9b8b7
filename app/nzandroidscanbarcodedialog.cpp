/*
 * Ties the dialog to the application's state and closes it at the first change to active.
 */
#include "app/nzandroidscanbarcodedialog.h"

#include <QDebug>
#include <QGuiApplication>

NZAndroidScanBarcodeDialog::NZAndroidScanBarcodeDialog(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    // Only changes are signalled, so creating the dialog while the program is already active does
    // not close it.
    stateConnection = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                              &NZAndroidScanBarcodeDialog::onApplicationStateChanged);
}

NZAndroidScanBarcodeDialog::~NZAndroidScanBarcodeDialog() = default;

void NZAndroidScanBarcodeDialog::onApplicationStateChanged(Qt::ApplicationState state)
{
    qDebug("ApplicationState: %d", static_cast<int>(state));
    if (state == Qt::ApplicationActive) {
        // Disconnected before closing, so that later activations no longer reach this dialog.
        disconnect(stateConnection);
        close();
    }
}
