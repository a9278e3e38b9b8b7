#ifndef TEXTITEM_HELPERS_H
#define TEXTITEM_HELPERS_H

// Expected text image sizes worked out from the rules of each renderer, independently of the
// renderers' own code: the bitmap fonts by their cell widths, Qt fonts by QFontMetrics.

#include "document/dscontentqpainterfontinterface.h"
#include "document/dscontenttextoptions.h"
#include "textdrawoptions_helpers.h"

#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace TextItemTest {

using TextDrawOptionsTest::IntOption;
using TextDrawOptionsTest::opts;

inline QStringList lines(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

// Bitmap font size of a text of ASCII and CJK ideographs: ASCII is half width (fs / 2), an
// ideograph full width (fs).
inline QSize bitmapSize(const QString &text, int fs, const DSContentTextDrawOptions &o)
{
    const QStringList ls = lines(text);
    const int n = ls.size();
    int width = o.paddingLeft + o.paddingRight;
    for (const QString &line : ls) {
        if (line.isEmpty())
            continue;
        int full = 0;
        int half = 0;
        for (QChar c : line)
            (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF ? full : half)++;
        const int w = (full * fs + half * (fs / 2) + (full + half - 1) * o.charSpacing) * o.scaleWidth + o.paddingLeft
                      + o.paddingRight;
        width = std::max(width, w);
    }
    const int height = o.paddingTop + o.paddingBottom + ((n - 1) * o.lineSpacing + n * fs) * o.scaleHeight;
    return QSize(std::max(o.sizeWidth, width), std::max(o.sizeHeight, height));
}

// Qt font size: each line measured as a single line by QFontMetrics of the renderer's font.
inline QSize qtFontSize(const QString &text, const DSContentTextFontOptions &f, const DSContentTextDrawOptions &o)
{
    const QFontMetrics m(DSContentQPainterFontInterface::textFont(f, o));
    const QStringList ls = lines(text);
    int widest = 0;
    int heights = 0;
    for (const QString &line : ls) {
        const QSize s = m.size(0, line);
        widest = std::max(widest, s.width());
        heights += s.height();
    }
    const int n = ls.size();
    const int w = o.paddingLeft + o.paddingRight + widest * o.scaleWidth;
    const int h = o.paddingTop + o.paddingBottom + (heights + (n - 1) * o.lineSpacing) * o.scaleHeight;
    return QSize(std::max(o.sizeWidth, w), std::max(o.sizeHeight, h));
}

} // namespace TextItemTest

#endif
