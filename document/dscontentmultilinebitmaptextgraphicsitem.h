#ifndef DSCONTENTMULTILINEBITMAPTEXTGRAPHICSITEM_H
#define DSCONTENTMULTILINEBITMAPTEXTGRAPHICSITEM_H

#include "document/dscontenttextgraphicsitem.h"

// A text of several lines in the printer's built-in bitmap fonts (type 13). It behaves as the
// single-line kind; only the label file and the printer commands tell them apart.
class DSContentMultiLineBitmapTextGraphicsItem : public DSContentTextGraphicsItem
{
    Q_OBJECT

public:
    explicit DSContentMultiLineBitmapTextGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentMultiLineBitmapTextGraphicsItem() override;
};

#endif
