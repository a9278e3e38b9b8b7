// Canvas interaction of the main window: clicks on the page, key moves, item defaults.

#include "ui/mainwindow.h"

void MainWindow::registerCanvasActions() {}

void MainWindow::onPageViewMouseClicked(const QPoint &clickedPosOnPageView)
{
    Q_UNUSED(clickedPosOnPageView);
}

void MainWindow::onMouseRightButtonPressedOnItem() {}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}
