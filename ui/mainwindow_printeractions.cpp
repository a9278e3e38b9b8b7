// Printing, printer and print record actions, and the worker's results they wait for.

#include "ui/mainwindow.h"

#include <QStatusBar>

void MainWindow::registerPrinterActions() {}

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
