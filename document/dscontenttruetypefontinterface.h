#ifndef DSCONTENTTRUETYPEFONTINTERFACE_H
#define DSCONTENTTRUETYPEFONTINTERFACE_H

// Text renderer of the built-in TrueType font: glyphs rendered monochrome through FreeType at a
// pixel size equal to the font size, laid out like the bitmap fonts, with optional wrapping.
// Images are ARGB32 premultiplied, opaque black ink on a transparent ground.

#include "document/dscontenttextoptions.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class DSContentTrueTypeFontInterface
{
public:
    virtual ~DSContentTrueTypeFontInterface();

    // The text with "\r\n" breaks inserted where a line would pass lineWrapWidth; the text
    // unchanged when lineWrapMode is 0.
    QString PrivateUtils_GetLineWrappedString(QString text, DSContentTextFontOptions fontOptions,
                                              DSContentTextDrawOptions drawOptions) const;

    // The size of the image getTextImage gives for the same arguments (wrapping included).
    QSize getTextSize(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions) const;

    // Renders the text; appends one position per UTF-16 code unit of every line, carrying the
    // drawn cell size, to `positions`, which is not cleared first.
    QImage getTextImage(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions,
                        QList<DSContentPosTextPair> &positions) const;
    // The same image without positions: characters that start past the image's right edge are
    // not laid out at all.
    QImage getTextImage(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions) const;

    // left 0, top the ascender, right the text's total advance, bottom the descender (in the
    // font's upward sense, so not a drawable rectangle); a null QRect when no character loads.
    QRect getTextRect(QString text, QString fontName, int pixelSize) const;

private:
    QImage render(const QString &text, const DSContentTextFontOptions &fontOptions,
                  const DSContentTextDrawOptions &drawOptions, QList<DSContentPosTextPair> *positions) const;
};

#endif
