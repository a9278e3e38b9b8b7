#ifndef MAINWINDOWCANVAS_H
#define MAINWINDOWCANVAS_H

// Page functions of the main window's canvas, used by its click, key and action handlers.

#include <QList>

class DSPageGraphicsItem;
class DSPageGraphicsScene;
class MainWindow;
class QGraphicsItem;

// What every content item gets once when it joins the page: movable, its handles, its least
// size, how its handles resize it, and the window's slots for right clicks, double clicks and
// presses. Call it once per item: every call connects again. Null and non-rectangle items are
// ignored.
void SetPageChildItemVariousDefault(QGraphicsItem *item, MainWindow *window);
void SetPageChildItemsVariousDefault(const QList<QGraphicsItem *> &items, MainWindow *window);

// The selected content items of the page, in the page's child order; empty for a null page.
QList<QGraphicsItem *> GetSelectedPageChildItems(DSPageGraphicsItem *page);

// Removes and deletes every content item, empties the page properties and the variables and
// counters, and sets the EPL dialect. Size, resolution, zoom and formats stay.
void ClearPageItem(DSPageGraphicsItem *page, DSPageGraphicsScene *scene);

// Sets "PrintSpeed" 4, "PrintDensity" 6 and "upsideDown" 0; other properties stay.
void SetPagePropertiesVariousDefault(DSPageGraphicsItem *page);

// Translates an item's text again through the page's variables and lays it out anew.
void UpdatePageChildItemTextInterface(QGraphicsItem *item);
void UpdatePageChildItemsTextInterface(const QList<QGraphicsItem *> &items);

#endif
