#ifndef NZTOPSPACERWIDGET_H
#define NZTOPSPACERWIDGET_H

#include "widgets/nzspacerwidget.h"

// The band along the top edge of the kit's dialogs, at one height for the whole program (for
// instance the height of a status bar the system draws over the window). Zero unless the
// program using the kit sets it.
class NZTopSpacerWidget : public NZSpacerWidget
{
    Q_OBJECT
public:
    using NZSpacerWidget::NZSpacerWidget;

    static int topSpacerHeightPX;

    // Spans the parent's width at the shared height; without a parent, an empty rectangle.
    void autoSetGeometry();
};

#endif // NZTOPSPACERWIDGET_H
