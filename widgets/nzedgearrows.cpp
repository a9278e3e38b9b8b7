/*
 * Makes four overlay arrows for a scroll area and works out when and where they show. They are
 * children of the area itself, not of its viewport, so they stay put while the content scrolls.
 * They start hidden; refreshing sets only visibility and placing sets only geometry, so the two
 * can run in either order.
 */
#include "widgets/nzedgearrows.h"

#include "widgets/nzarrowbutton.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>

NZEdgeArrows NZEdgeArrows_Create(QAbstractScrollArea *area)
{
    auto make = [area](int direction) {
        auto *arrow = new NZArrowButton(direction, area);
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->hide();
        return arrow;
    };
    NZEdgeArrows arrows;
    arrows.leftArrow = make(NZArrowButton::Left);
    arrows.rightArrow = make(NZArrowButton::Right);
    arrows.upArrow = make(NZArrowButton::Up);
    arrows.downArrow = make(NZArrowButton::Down);
    return arrows;
}

void NZEdgeArrows_Refresh(const NZEdgeArrows &arrows, const QAbstractScrollArea *area)
{
    const QScrollBar *h = area->horizontalScrollBar();
    const QScrollBar *v = area->verticalScrollBar();
    // A bar with the range 0 to 0 sits at both ends at once, so both its arrows hide.
    arrows.leftArrow->setVisible(h->value() != 0);
    arrows.rightArrow->setVisible(h->value() != h->maximum());
    arrows.upArrow->setVisible(v->value() != 0);
    arrows.downArrow->setVisible(v->value() != v->maximum());
}

void NZEdgeArrows_Place(const NZEdgeArrows &arrows, int W, int H, int arrowSize)
{
    // The cap keeps an arrow no longer than the edge it lies on. With W 200, H 100 and arrowSize
    // 40, the right arrow lands at (180, 30), 20 wide and 40 high.
    const int a = std::min(arrowSize, H);
    const int b = std::min(arrowSize, W);
    arrows.leftArrow->setGeometry(0, (H - a) / 2, a / 2, a);
    arrows.rightArrow->setGeometry(W - a / 2, (H - a) / 2, a / 2, a);
    arrows.upArrow->setGeometry((W - b) / 2, 0, b, b / 2);
    arrows.downArrow->setGeometry((W - b) / 2, H - b / 2, b, b / 2);
}
