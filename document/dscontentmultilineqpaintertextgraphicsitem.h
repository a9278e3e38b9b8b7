#ifndef DSCONTENTMULTILINEQPAINTERTEXTGRAPHICSITEM_H
#define DSCONTENTMULTILINEQPAINTERTEXTGRAPHICSITEM_H

#include "document/dscontenttextgraphicsitem.h"

// A text of several lines in a font installed for Qt; the printer gets it as a picture
// (type 12).
class DSContentMultiLineQPainterTextGraphicsItem : public DSContentTextGraphicsItem
{
    Q_OBJECT

public:
    explicit DSContentMultiLineQPainterTextGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentMultiLineQPainterTextGraphicsItem() override;
};

#endif
