// The "Properties" action: edits the selected item in its dialog.

#include "ui/mainwindow.h"

void MainWindow::registerItemPropertiesActions() {}
