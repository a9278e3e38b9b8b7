#ifndef STYLE_H
#define STYLE_H

#include <QString>

// Style sheet of every menu of the main window.
QString style_mainwindow_menu();
// Popup rows tall enough to hit with a finger.
QString AppStyle_QAbstractItemView_item();

#endif
