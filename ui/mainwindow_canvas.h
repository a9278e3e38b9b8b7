#ifndef MAINWINDOW_CANVAS_H
#define MAINWINDOW_CANVAS_H

// Page and item helpers that the window's actions share.

#include <QByteArray>
#include <QGraphicsItem>
#include <QList>

class DSPageGraphicsItem;
class DSPageGraphicsScene;
class MainWindow;

// The settings of a content item that joins the page (handles, snapping, the window's item
// slots); other items and null are ignored.
void SetPageChildItemVariousDefault(QGraphicsItem *item, MainWindow *window);
void SetPageChildItemsVariousDefault(const QList<QGraphicsItem *> &items, MainWindow *window);
// Selected content items of the page in child order; empty for a null page.
QList<QGraphicsItem *> GetSelectedPageChildItems(DSPageGraphicsItem *page);
// Deletes every content item, empties the page properties and the EPL variables and counters,
// and sets the EPL dialect. Size, resolution, zoom, rotation and date and time formats stay.
// After at least kClearPageItemTrimItems items, the freed heap is handed back to the system.
void ClearPageItem(DSPageGraphicsItem *page, DSPageGraphicsScene *scene);
constexpr int kClearPageItemTrimItems = 1000;
// "PrintSpeed" 4, "PrintDensity" 6, "upsideDown" 0; other keys stay.
void SetPagePropertiesVariousDefault(DSPageGraphicsItem *page);
// What a drag or an editing action can change on the page, as bytes to compare: the page's size
// and resolution, and every content item in stacking order with its kind, position, size,
// rotation and table lines. Equal bytes mean the drag or action changed nothing.
QByteArray PageGeometryFingerprint(DSPageGraphicsItem *page);
// Re-translates a text-showing item through the page's variables and lays it out anew.
void UpdatePageChildItemTextInterface(QGraphicsItem *item);
void UpdatePageChildItemsTextInterface(const QList<QGraphicsItem *> &items);
// Whether the "Properties" action has a row for items of the type code (a row may open no dialog).
bool MainWindow_HasItemEditRow(int type);

#endif
