/*
 * Forwards the text part's change notification as a Qt signal and routes text from a slot into
 * setText, which ignores an equal text.
 */
#include "document/dscontenttextrectgraphicsitem.h"

DSContentTextRectGraphicsItem::DSContentTextRectGraphicsItem() : DSContentRectGraphicsItem(nullptr) {}

DSContentTextRectGraphicsItem::~DSContentTextRectGraphicsItem() = default;

void DSContentTextRectGraphicsItem::onTextChanged(const QString &newText)
{
    emit textChanged(newText);
}

void DSContentTextRectGraphicsItem::onSetText(const QString &text)
{
    setText(text);
}
