#ifndef DSCONTENTTEXTINTERFACE_H
#define DSCONTENTTEXTINTERFACE_H

// The text part of every item that shows text (text items, barcode, QR code, table cells): the
// text as typed (an EPL data expression), its font and draw options, the renderer it goes
// through and the link to the page's variables. It is a plain copyable value: a table keeps one
// per cell, and copying one copies the (non-owning) link to the variable manager with it.
//
// Typical use by an item that derives from it:
//   - place it on a page: pVariableInterfaceManager = &page->variableInterfaceManager, then
//     onTranslatedTextChanged() and onTextImageChanged();
//   - change options: write fontOptions / drawOptions, then onTextImageChanged();
//   - change the text: setText(), which notifies text, translation and image in that order.

#include "document/dscontentbitmapfontinterface.h"
#include "document/dscontentqpainterfontinterface.h"
#include "document/dscontenttextoptions.h"
#include "document/dscontenttruetypefontinterface.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class DSContentVariableInterfaceManager;

class DSContentTextInterface
{
public:
    // Values of fontKind. Any other value renders nothing (null image, size (-1, -1)).
    enum FontKind {
        FontKindNone = 0,
        FontKindBitmap = 1,   // the printer's built-in bitmap fonts
        FontKindTrueType = 2, // the built-in TrueType font
        FontKindQPainter = 3  // fonts installed for Qt, chosen by fontOptions.fontName
    };

    DSContentTextInterface() = default;
    DSContentTextInterface(const DSContentTextInterface &) = default;
    DSContentTextInterface &operator=(const DSContentTextInterface &) = default;
    virtual ~DSContentTextInterface();

    QString text; // as typed: an EPL data expression
    DSContentTextFontOptions fontOptions;
    DSContentTextDrawOptions drawOptions;
    int fontKind = FontKindNone;
    DSContentBitmapFontInterface bitmapFontInterface;
    DSContentTrueTypeFontInterface trueTypeFontInterface;
    DSContentQPainterFontInterface qpainterFontInterface;
    // The page's variable manager; not owned. Null: texts are shown untranslated.
    DSContentVariableInterfaceManager *pVariableInterfaceManager = nullptr;

    // Stores a text that differs (case-sensitively) from the current one and then calls
    // onTextChanged, onTranslatedTextChanged and onTextImageChanged in that order. An equal
    // text changes nothing and notifies nobody.
    void setText(const QString &newText);

    // The text with variables, counters, date and time substituted by the manager's current
    // dialect; the text unchanged without a manager.
    QString translatedText() const;

    // Renders the given text (not the part's own) through the back end of fontKind; the
    // character positions of the bitmap and TrueType back ends are dropped. Null image for a
    // fontKind other than 1, 2, 3, and for a text that renders to nothing.
    QImage getTextImage(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions) const;

    // Renders translatedText() with the part's own options and returns where each character
    // went: from the bitmap (fontKind 1) or TrueType (2) back end; empty for any other kind.
    QList<DSContentPosTextPair> getContentPosTextPairs() const;

    // Width and height in dots of the image getTextImage gives for the same arguments
    // (TrueType: after wrapping); (-1, -1) for a fontKind other than 1, 2, 3.
    QSize getTextSize(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions) const;

    // Notifications: empty here; items override them to re-render and refit themselves.
    virtual void onTextChanged(const QString &newText);
    virtual void onTranslatedTextChanged();
    virtual void onTextImageChanged();
};

#endif
