#ifndef DSCONTENTBITMAPFONTINTERFACE_H
#define DSCONTENTBITMAPFONTINTERFACE_H

// Text renderer of the printer's built-in bitmap fonts (16, 20, 24, 28 and 32 dots): images at
// printer resolution, ARGB32 premultiplied, opaque black ink on a transparent ground. Never wraps.

#include "document/dscontenttextoptions.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class DSContentBitmapFontInterface
{
public:
    virtual ~DSContentBitmapFontInterface();

    // Renders the text; appends one position per UTF-16 code unit of every line (blank cells
    // included, width and height -1) to `positions`, which is not cleared first.
    QImage getTextImage(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions,
                        QList<DSContentPosTextPair> &positions) const;
    // The same image without positions: characters that start past the image's right edge are
    // not laid out at all.
    QImage getTextImage(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions) const;

    // The size of the image getTextImage gives for the same arguments.
    QSize getTextSize(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions) const;

private:
    QImage render(const QString &text, const DSContentTextFontOptions &fontOptions,
                  const DSContentTextDrawOptions &drawOptions, QList<DSContentPosTextPair> *positions) const;
};

#endif
