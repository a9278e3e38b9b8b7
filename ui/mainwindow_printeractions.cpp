// Printing, printer and print record actions, and the worker's results they wait for.

#include "ui/mainwindow.h"

#include "ui/appglobals.h"
#include "ui/selectportdialog.h"

#include "app/settingsutils.h"
#include "app/workcontroller.h"

#include <QStatusBar>

void MainWindow::registerPrinterActions()
{
    setActionHandler(actionPortSettings, [this](bool) { choosePort(); });
}

void MainWindow::choosePort()
{
    SelectPortDialog dialog(this);
    dialog.setPort(nzioPort);
    dialog.exec();
    if (!dialog.accepted)
        return;
    dialog.getPort(nzioPort);
    if (pAppSettings)
        SettingsUtils::Utils_SaveNZIOPortConfigurationToSettings(pAppSettings, &nzioPort);
    // The next request opens the chosen port.
    if (pWorkController)
        emit pWorkController->doClosePort();
}

void MainWindow::onMessage(const QString &msg)
{
    statusBar()->showMessage(msg);
}

void MainWindow::onQueryVariablesSucceed(const QString &variables)
{
    Q_UNUSED(variables);
}

void MainWindow::onQueryFormVariablesFinished() {}

void MainWindow::onStoreMultiFormsFinished() {}

void MainWindow::onQueryPrintRecordFinished(bool result, const QString &recordString)
{
    Q_UNUSED(result);
    Q_UNUSED(recordString);
}

void MainWindow::onClearPrintRecordFinished(bool result)
{
    Q_UNUSED(result);
}
