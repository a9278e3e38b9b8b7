/*
 * Holds fixed Qt style sheet texts, which take effect only once a caller sets them on a widget or
 * the application.
 */
#include "ui/style.h"

QString style_mainwindow_menu()
{
    return QStringLiteral("QMenu { background-color: #f6f6f6; border: 1px solid #000080; }"
                          "QMenu::item { background-color: transparent; height:32px; padding-left:48px; "
                          "padding-right:15px; margin:1px; border: 1px solid transparent; }"
                          "QMenu::item:selected { background-color: #ffeec2; border: 1px solid #000080; }");
}

QString AppStyle_QAbstractItemView_item()
{
    // The em unit makes the row height follow the font size.
    return QStringLiteral(" QAbstractItemView::item { min-height: 3em; } ");
}
