#ifndef NZEDGEARROWS_H
#define NZEDGEARROWS_H

#include <QPointF>

class QAbstractScrollArea;
class QWidget;
class NZArrowButton;

// The four arrows a touch-scrolled widget shows at the edges beyond which there is more
// content. They let mouse events through, so that a drag that starts on one still scrolls.
struct NZEdgeArrows {
    NZArrowButton *leftArrow = nullptr;
    NZArrowButton *rightArrow = nullptr;
    NZArrowButton *upArrow = nullptr;
    NZArrowButton *downArrow = nullptr;
};

// Creates the arrows as children of area (over its content) and keeps them refreshed from the
// scroll bars' values and ranges.
NZEdgeArrows NZEdgeArrows_Create(QAbstractScrollArea *area);

// Shows each arrow exactly when its scroll bar is away from that end.
void NZEdgeArrows_Refresh(const NZEdgeArrows &arrows, const QAbstractScrollArea *area);

// Places the arrows along the edges of a widget of W by H for an arrow length of arrowSize.
void NZEdgeArrows_Place(const NZEdgeArrows &arrows, int W, int H, int arrowSize);

#endif // NZEDGEARROWS_H
