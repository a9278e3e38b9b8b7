#ifndef DSCONTENTBASEGRAPHICSITEM_H
#define DSCONTENTBASEGRAPHICSITEM_H

#include <QGraphicsObject>
#include <QMap>
#include <QString>

class QGraphicsSceneMouseEvent;

// Common base of every content item: identity, free properties and the pointer handling of the
// item body (selection with the Ctrl rules of a drawing program, group drags, clicks and the
// item's own double-click window).
class DSContentBaseGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    enum ItemType {
        ItemTypeBase = 0,
        ItemTypeImage = 1,
        ItemTypeText = 2,
        ItemTypeBarcode = 3,
        ItemTypeShape = 4,
        ItemTypeLine = 5,
        ItemTypeRect = 6,
        ItemTypeBox = 7,
        ItemTypeSingleLineBitmapText = 8,
        ItemTypeQRCode = 9,
        ItemTypeSheet = 10,
        ItemTypeMultiLineTrueTypeText = 11,
        ItemTypeMultiLineQPainterText = 12,
        ItemTypeMultiLineBitmapText = 13
    };

    // Milliseconds of a monotonic clock; only differences are used.
    using ClickClock = qint64 (*)();

    DSContentBaseGraphicsItem();
    ~DSContentBaseGraphicsItem() override;

    int itemType = ItemTypeBase;
    QString itemName;
    QString itemVersion;
    QString itemUUID;
    QMap<QString, QString> itemProperties;

    bool leftButtonPressed = false;
    bool leftButtonMoved = false;
    qint64 leftButtonClickMSecs = 0; // clock time of the last first click; 0: none pending
    bool rightButtonPressed = false;
    bool rightButtonMoved = false;
    qint64 rightButtonClickMSecs = 0;
    qint64 doubleClickIntervalMSecs = 300;
    bool selectedAtPress = false;

    // Test seam: the clock behind the double click. nullptr restores the monotonic clock.
    static void setClickClock(ClickClock clock);
    static qint64 clickClockMSecs();

signals:
    void mouseLeftButtonPressed();
    void mouseLeftButtonReleased();
    void mouseLeftButtonClicked();
    void mouseLeftButtonDoubleClicked();
    void mouseRightButtonPressed();
    void mouseRightButtonReleased();
    void mouseRightButtonClicked();
    void mouseRightButtonDoubleClicked();

protected:
    bool sceneEvent(QEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    virtual void onMouseLeftButtonClicked(const QPointF &pos);
    virtual void onMouseLeftButtonDoubleClicked(const QPointF &pos);

    // Deselects every selected item of the scene but this one.
    void deselectOtherItems();

private:
    // True when a click at `now` is the first of a possible pair (none pending, or the window
    // has passed).
    bool isFirstClick(qint64 lastClickMSecs, qint64 now) const;
};

#endif
