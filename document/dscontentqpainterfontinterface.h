#ifndef DSCONTENTQPAINTERFONTINTERFACE_H
#define DSCONTENTQPAINTERFONTINTERFACE_H

// Text renderer of the fonts installed for Qt, chosen by family name: Grayscale8 images at
// printer resolution, black text on white (white on black when inverse). Never wraps.

#include "document/dscontenttextoptions.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class DSContentQPainterFontInterface
{
public:
    virtual ~DSContentQPainterFontInterface();

    QImage getTextImage(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions) const;

    // The size of the image getTextImage gives for the same arguments.
    QSize getTextSize(QString text, DSContentTextFontOptions fontOptions, DSContentTextDrawOptions drawOptions) const;

    // The font the renderer draws with: family (if not empty), pixel size, absolute letter
    // spacing, bold and underline from the options.
    static QFont textFont(const DSContentTextFontOptions &fontOptions, const DSContentTextDrawOptions &drawOptions);
};

#endif
