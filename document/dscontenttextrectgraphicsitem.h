#ifndef DSCONTENTTEXTRECTGRAPHICSITEM_H
#define DSCONTENTTEXTRECTGRAPHICSITEM_H

#include "document/dscontentrectgraphicsitem.h"
#include "document/dscontenttextinterface.h"

#include <QString>

// A rectangle item that shows a text (the text items, the barcode and QR code items): what they
// share of the text's signals, so that an editor can follow and set any of them alike. The text
// part is a virtual base so that a kind can never end up with two of them.
class DSContentTextRectGraphicsItem : public DSContentRectGraphicsItem, public virtual DSContentTextInterface
{
    Q_OBJECT

public:
    ~DSContentTextRectGraphicsItem() override;

    // Emits textChanged.
    void onTextChanged(const QString &newText) override;

signals:
    // The text as typed changed (not only its translation).
    void textChanged(const QString &text);

public slots:
    void onSetText(const QString &text);

protected:
    DSContentTextRectGraphicsItem();
};

#endif
