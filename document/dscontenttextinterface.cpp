/*
 * Turns a stored text into an image, a size or a list of positions through the font back end that
 * fontKind selects. A change enters through setText, which stores the text and then calls three
 * hooks that derived items use to render again. Variables are replaced only on reading, by
 * translatedText, so the stored text keeps its original form.
 */
#include "document/dscontenttextinterface.h"

#include "document/dscontentvariableinterfacemanager.h"

DSContentTextInterface::~DSContentTextInterface() = default;

void DSContentTextInterface::setText(const QString &newText)
{
    // An equal text calls no hook, so setting it again can't force a new rendering.
    if (newText == text)
        return;
    text = newText;
    // Pass the stored copy: newText may be a reference into something a notification changes.
    onTextChanged(text);
    onTranslatedTextChanged();
    onTextImageChanged();
}

QString DSContentTextInterface::translatedText() const
{
    if (!pVariableInterfaceManager)
        return text;
    return pVariableInterfaceManager->translate(text);
}

// The parameters hide the fields of the same name, so a caller can try other options without
// changing the item, as pickFontSize does with getTextSize. The text is drawn as passed; callers
// translate it first.
QImage DSContentTextInterface::getTextImage(QString text, DSContentTextFontOptions fontOptions,
                                            DSContentTextDrawOptions drawOptions) const
{
    switch (fontKind) {
    case FontKindBitmap:
        return bitmapFontInterface.getTextImage(text, fontOptions, drawOptions);
    case FontKindTrueType:
        return trueTypeFontInterface.getTextImage(text, fontOptions, drawOptions);
    case FontKindQPainter:
        return qpainterFontInterface.getTextImage(text, fontOptions, drawOptions);
    default:
        return QImage();
    }
}

QList<DSContentPosTextPair> DSContentTextInterface::getContentPosTextPairs() const
{
    QList<DSContentPosTextPair> positions;
    switch (fontKind) {
    case FontKindBitmap:
        // The returned image is dropped; the call is made for the positions it fills in.
        bitmapFontInterface.getTextImage(translatedText(), fontOptions, drawOptions, positions);
        break;
    case FontKindTrueType:
        trueTypeFontInterface.getTextImage(translatedText(), fontOptions, drawOptions, positions);
        break;
    // FontKindQPainter ends here too, with an empty list.
    default:
        break;
    }
    return positions;
}

QSize DSContentTextInterface::getTextSize(QString text, DSContentTextFontOptions fontOptions,
                                          DSContentTextDrawOptions drawOptions) const
{
    switch (fontKind) {
    case FontKindBitmap:
        return bitmapFontInterface.getTextSize(text, fontOptions, drawOptions);
    case FontKindTrueType:
        return trueTypeFontInterface.getTextSize(text, fontOptions, drawOptions);
    case FontKindQPainter:
        return qpainterFontInterface.getTextSize(text, fontOptions, drawOptions);
    default:
        return QSize(-1, -1);
    }
}

// Empty defaults let a plain text part, such as a table cell's, exist without an item to refresh.
void DSContentTextInterface::onTextChanged(const QString &) {}

void DSContentTextInterface::onTranslatedTextChanged() {}

void DSContentTextInterface::onTextImageChanged() {}
