/*
 * Ties the dialog to the application's state and closes it at the first change to active.
 */
#include "app/nzandroidselectimagedialog.h"

#include <QDebug>
#include <QGuiApplication>

// A program that is already active sends no signal here; it must leave that state and return.
NZAndroidSelectImageDialog::NZAndroidSelectImageDialog(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    stateConnection = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                              &NZAndroidSelectImageDialog::onApplicationStateChanged);
}

NZAndroidSelectImageDialog::~NZAndroidSelectImageDialog() = default;

void NZAndroidSelectImageDialog::onApplicationStateChanged(Qt::ApplicationState state)
{
    qDebug("ApplicationState: %d", static_cast<int>(state));
    if (state == Qt::ApplicationActive) {
        // Disconnected before closing, so that later activations no longer reach this dialog.
        disconnect(stateConnection);
        close();
    }
}
