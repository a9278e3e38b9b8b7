#ifndef DSCONTENTMULTILINETRUETYPETEXTGRAPHICSITEM_H
#define DSCONTENTMULTILINETRUETYPETEXTGRAPHICSITEM_H

#include "document/dscontenttextgraphicsitem.h"

// A text of several lines in the built-in TrueType font, wrapped at the item width when
// line wrapping is on (type 11).
class DSContentMultiLineTrueTypeTextGraphicsItem : public DSContentTextGraphicsItem
{
    Q_OBJECT

public:
    explicit DSContentMultiLineTrueTypeTextGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentMultiLineTrueTypeTextGraphicsItem() override;
};

#endif
