/*
 * Lays a band along its parent's top edge whenever autoSetGeometry() is called.
 */
#include "widgets/nztopspacerwidget.h"

int NZTopSpacerWidget::topSpacerHeightPX = 0;

void NZTopSpacerWidget::autoSetGeometry()
{
    const QWidget *parent = parentWidget();
    setGeometry(parent ? QRect(0, 0, parent->width(), topSpacerHeightPX) : QRect());
}
