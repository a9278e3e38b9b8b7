#ifndef TEXTRASTERUTILS_H
#define TEXTRASTERUTILS_H

// Line layout shared by the bitmap and TrueType text renderers: image size, line tops by the
// vertical alignment code, start and step of each line by the horizontal code, the character
// loop, underlines and the final ARGB32 premultiplied image (opaque black where the 8-bit work
// buffer holds 0, transparent elsewhere). Sizes are computed in 64 bits and capped to the shared
// image cap; every drawing is clipped to the image.

#include "document/dscontenttextoptions.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <functional>

// One line of text and its glyph width G (dots, unscaled, without character spacing).
struct TextRasterLine {
    QString text;
    qint64 glyphWidth = 0;
};

// Draws one code unit with its cell's top-left corner at (x, y) into the 8-bit buffer and
// reports the drawn (scaled) cell size. A null buffer asks for the cell size only.
using TextRasterDrawChar = std::function<void(ushort unit, int x, int y, uchar ink, uchar *buffer, int bytesPerLine,
                                              int imageHeight, int *cellWidth, int *cellHeight)>;

// Draw options with every value held to the shared caps: scales 1 to 10, spacings and paddings
// -1,000 to 1,000, least sizes 0 to the image cap. Values inside the caps are unchanged.
DSContentTextDrawOptions TextRasterUtils_ClampDrawOptions(const DSContentTextDrawOptions &options);

// Font size held to 1 .. 1,000.
int TextRasterUtils_ClampFontSize(int fontSize);

// "\r\n" becomes "\n", then the text is split at "\n" keeping empty parts: at least one line.
QStringList TextRasterUtils_SplitLines(const QString &text);

// Size of the image of these lines at a line height; the options must be clamped.
QSize TextRasterUtils_GetImageSize(const QVector<TextRasterLine> &lines, int lineHeight,
                                   const DSContentTextDrawOptions &options);

// Renders the lines; appends one position per code unit (cell sizes only when reportCellSize,
// else -1). Null image when memory runs out; null image and no positions, without any layout,
// when a side is 0 or the image is past the text area cap. Without a list for the positions,
// a line's characters past the image's right edge are not laid out. The options must be clamped.
QImage TextRasterUtils_RenderLines(const QVector<TextRasterLine> &lines, int lineHeight,
                                   const DSContentTextDrawOptions &options, bool reportCellSize,
                                   const TextRasterDrawChar &drawChar, QList<DSContentPosTextPair> *positions);

#endif
