/*
 * Lays out and draws text with a FreeType face of the built-in font. Size and image requests take
 * the same path: options and font size are clamped, a BuiltinFace is opened for that one call,
 * measureLines wraps the text and sums the advances, and the shared raster helpers turn the lines
 * into a size or an image. Keeping those steps identical is what makes the reported size match the
 * drawn image. getTextRect stands apart: it looks a font up by name and asks for string metrics,
 * with no wrapping or draw options.
 */
#include "document/dscontenttruetypefontinterface.h"

#include "document/raster/freetypeutils.h"
#include "document/raster/textrasterutils.h"
#include "document/raster/truetypefontutils.h"

#include <QVector>

#include <string>

namespace {

// The built-in font opened at a pixel size; one face serves a whole text. The font's bytes are
// built into the program, so its faces share the glyph cache.
class BuiltinFace
{
public:
    explicit BuiltinFace(int pixelSize)
        : font(TrueTypeFontUtils_GetFontByName(QString(), &fontBytes)),
          face(FTUtils_OpenSharedFace(font, fontBytes, pixelSize, pixelSize))
    {
    }

    FTUtilsFace *get() const { return face.get(); }

    int advance(uint code) const
    {
        // Starts at 0 so that a character for which the call stores nothing takes no width.
        int a = 0;
        FTUtils_GetFaceCharAdvance(face.get(), code, &a);
        return a;
    }

private:
    // The order of these members matters: initializing font fills fontBytes, and face needs both.
    // Declared after font, fontBytes would be reset to 0 by its own initializer.
    long fontBytes = 0;
    const unsigned char *font;
    FTUtilsFaceHolder face;
};

// Greedy wrapping by UTF-16 unit, with no preference for spaces. With no padding, scale 1, wrap
// width 50, advances of 20 and charSpacing 5, two units end at 45 and fit; the third would end at
// 70 and starts a new line. The spacing after a unit is not part of its own test.
QString wrapLines(const QString &text, const DSContentTextDrawOptions &o, const BuiltinFace &face)
{
    if (o.lineWrapMode == 0)
        return text;
    // Both paddings count against the wrap width, so it limits the whole line and not just the
    // ink. The sums are 64-bit to keep large options from overflowing.
    const qint64 margins = qint64(o.paddingLeft) + o.paddingRight;
    const qint64 wrapWidth = o.lineWrapWidth;
    QStringList out;
    for (const QString &line : TextRasterUtils_SplitLines(text)) {
        // An empty line has no unit to trigger an append below, so it is kept here to preserve
        // blank lines.
        if (line.isEmpty()) {
            out.append(line);
            continue;
        }
        QString piece;
        qint64 x = margins;
        int i = 0;
        while (i < line.size()) {
            const QChar unit = line.at(i);
            const qint64 w = face.advance(unit.unicode());
            if (wrapWidth < x + w * o.scaleWidth) {
                if (!piece.isEmpty()) {
                    // Break before this unit and try it again on the new line.
                    out.append(piece);
                    piece.clear();
                    x = margins;
                    // The index stays where it is. With piece now empty, the next pass either
                    // places the unit or gives it its own line, so this branch cannot repeat for
                    // it.
                    continue;
                }
                // Too wide even alone: it makes a line of its own.
                out.append(QString(unit));
                x = margins;
                ++i;
                continue;
            }
            piece.append(unit);
            x += (w + o.charSpacing) * o.scaleWidth;
            // The last piece of a line has no later break to flush it.
            if (i == line.size() - 1)
                out.append(piece);
            ++i;
        }
    }
    return out.join(QStringLiteral("\r\n"));
}

// Lines after wrapping, each with the sum of the advances of its code points.
QVector<TextRasterLine> measureLines(const QString &text, const DSContentTextDrawOptions &o, const BuiltinFace &face)
{
    const QStringList parts = TextRasterUtils_SplitLines(wrapLines(text, o, face));
    QVector<TextRasterLine> lines;
    lines.reserve(parts.size());
    for (const QString &part : parts) {
        // Neither charSpacing nor scaleWidth is included; the raster helpers receive them with the
        // options.
        qint64 width = 0;
        for (uint code : part.toUcs4())
            width += face.advance(code);
        lines.append({part, width});
    }
    return lines;
}

} // namespace

DSContentTrueTypeFontInterface::~DSContentTrueTypeFontInterface() = default;

QString DSContentTrueTypeFontInterface::PrivateUtils_GetLineWrappedString(QString text,
                                                                          DSContentTextFontOptions fontOptions,
                                                                          DSContentTextDrawOptions drawOptions) const
{
    const DSContentTextDrawOptions o = TextRasterUtils_ClampDrawOptions(drawOptions);
    // wrapLines would return the same text; leaving here avoids opening a face for nothing.
    if (o.lineWrapMode == 0)
        return text;
    const BuiltinFace face(TextRasterUtils_ClampFontSize(fontOptions.fontSize));
    return wrapLines(text, o, face);
}

QSize DSContentTrueTypeFontInterface::getTextSize(QString text, DSContentTextFontOptions fontOptions,
                                                  DSContentTextDrawOptions drawOptions) const
{
    const DSContentTextDrawOptions o = TextRasterUtils_ClampDrawOptions(drawOptions);
    const BuiltinFace face(TextRasterUtils_ClampFontSize(fontOptions.fontSize));
    return TextRasterUtils_GetImageSize(measureLines(text, o, face), FTUtils_GetFaceLineHeight(face.get()), o);
}

QImage DSContentTrueTypeFontInterface::getTextImage(QString text, DSContentTextFontOptions fontOptions,
                                                    DSContentTextDrawOptions drawOptions,
                                                    QList<DSContentPosTextPair> &positions) const
{
    return render(text, fontOptions, drawOptions, &positions);
}

QImage DSContentTrueTypeFontInterface::getTextImage(QString text, DSContentTextFontOptions fontOptions,
                                                    DSContentTextDrawOptions drawOptions) const
{
    return render(text, fontOptions, drawOptions, nullptr);
}

QImage DSContentTrueTypeFontInterface::render(const QString &text, const DSContentTextFontOptions &fontOptions,
                                              const DSContentTextDrawOptions &drawOptions,
                                              QList<DSContentPosTextPair> *positions) const
{
    const DSContentTextDrawOptions o = TextRasterUtils_ClampDrawOptions(drawOptions);
    const BuiltinFace face(TextRasterUtils_ClampFontSize(fontOptions.fontSize));
    FTUtilsFace *f = face.get();
    // Called back by the line renderer for the characters it draws. It holds o by reference and
    // the face as a bare pointer, which works because both locals outlive the RenderLines call.
    const auto draw = [f, &o](ushort unit, int x, int y, uchar ink, uchar *buffer, int bytesPerLine, int imageHeight,
                              int *cellWidth, int *cellHeight) {
        FTUtils_DrawFaceCharToGrayImage(f, unit, o.bold, o.scaleWidth, o.scaleHeight, ink, buffer, bytesPerLine,
                                        imageHeight, x, y, cellWidth, cellHeight);
    };
    return TextRasterUtils_RenderLines(measureLines(text, o, face), FTUtils_GetFaceLineHeight(f), o, true, draw,
                                       positions);
}

QRect DSContentTrueTypeFontInterface::getTextRect(QString text, QString fontName, int pixelSize) const
{
    long fontBytes = 0;
    const unsigned char *font = TrueTypeFontUtils_GetFontByName(fontName, &fontBytes);
    const std::wstring wide = text.toStdWString();
    const int size = TextRasterUtils_ClampFontSize(pixelSize);
    int width = 0;
    int ascender = 0;
    int descender = 0;
    if (!FTUtils_GetStringMetricsPixel(font, fontBytes, size, size, wide.c_str(), &width, &ascender, &descender))
        return QRect();
    // QRect corners are inclusive, so read right() and bottom(), not width() and height(): advance
    // 100, ascender 20 and descender -5 give right() 100 but width() 101, and height() -24.
    return QRect(QPoint(0, ascender), QPoint(width, descender));
}
