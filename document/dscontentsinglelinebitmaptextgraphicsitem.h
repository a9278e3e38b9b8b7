#ifndef DSCONTENTSINGLELINEBITMAPTEXTGRAPHICSITEM_H
#define DSCONTENTSINGLELINEBITMAPTEXTGRAPHICSITEM_H

#include "document/dscontenttextgraphicsitem.h"

// A text in the printer's built-in bitmap fonts, printed as one text line per line of the
// label command (type 8).
class DSContentSingleLineBitmapTextGraphicsItem : public DSContentTextGraphicsItem
{
    Q_OBJECT

public:
    explicit DSContentSingleLineBitmapTextGraphicsItem(QGraphicsItem *parent = nullptr);
    ~DSContentSingleLineBitmapTextGraphicsItem() override;
};

#endif
