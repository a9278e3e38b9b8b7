/*
 * Turns millimetres, angles and text options into the whole numbers, letters and finished command
 * lines of an EPL form. Distances pass through ClampDots and angles through FiniteDegrees, so a
 * non-finite value has become 0 before anything is cast to int. The line builders take positions
 * already in dots and angles in whole degrees. They escape a text and append it as the last field,
 * so a reader can find it behind a fixed number of commas. Results depend on the arguments alone;
 * no state is kept between calls.
 */
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"

#include <cmath>
#include <cstdint>

namespace {

// Far beyond any label (10,000 mm at 2,400 dpi is under a million dots), far below INT_MAX.
constexpr double kMaxAbsDots = 1 << 28;

// The finite test has to come first: NaN fails both comparisons below and would reach the cast to
// int, which is undefined for it. The bound is 2^28 = 268,435,456, so sums of three such values,
// as in EPLLabel_DrawRectWithRotation, stay inside int.
double ClampDots(double dots)
{
    if (!std::isfinite(dots))
        return 0.0;
    if (dots > kMaxAbsDots)
        return kMaxAbsDots;
    if (dots < -kMaxAbsDots)
        return -kMaxAbsDots;
    return dots;
}

// fmod of an infinity gives NaN, so the angle is made finite before the remainder is taken, not
// after it.
double FiniteDegrees(double degrees)
{
    return std::isfinite(degrees) ? degrees : 0.0;
}

QChar HorizontalAlignmentLetter(int textAlignment)
{
    switch (textAlignment & DSContentTextAlignment::HorizontalMask) {
    case DSContentTextAlignment::Left:
        return QLatin1Char('L');
    case DSContentTextAlignment::Right:
        return QLatin1Char('R');
    // Centre is also the answer when no horizontal bit is set, or more than one.
    default:
        return QLatin1Char('C');
    }
}

QChar VerticalAlignmentLetter(int textAlignment)
{
    switch (textAlignment & DSContentTextAlignment::VerticalMask) {
    case DSContentTextAlignment::Top:
        return QLatin1Char('U');
    case DSContentTextAlignment::Bottom:
        return QLatin1Char('D');
    default:
        return QLatin1Char('C');
    }
}

} // namespace

int EPLLabel_Dots(double mm, double dpi)
{
    // The half is added before the cut toward zero, so the two signs differ: 10 mm at 203 dpi is
    // 79.92, giving 80, while -10 mm gives -79.42 and so -79. EPLLabel_RoundDots gives -80 there.
    const double dots = ClampDots(mm / 25.4 * dpi + 0.5);
    return int(std::int64_t(std::trunc(dots)));
}

int EPLLabel_RoundDots(double mm, double dpi)
{
    return int(std::int64_t(std::round(ClampDots(mm / 25.4 * dpi))));
}

int EPLLabel_RoundedSignedDegrees(double degrees)
{
    // std::round takes halves away from zero; fmod keeps the sign of the angle.
    return int(std::fmod(std::round(FiniteDegrees(degrees)), 360.0));
}

int EPLLabel_PictureQuarterTurns(double degrees)
{
    int whole = EPLLabel_RoundedSignedDegrees(degrees);
    // Brings -359..-1 into 1..359 before the division: -90 becomes 270 and gives 3 turns, where
    // -90 / 90 would give -1.
    if (whole < 0)
        whole += 360;
    return (whole % 360) / 90;
}

int EPLLabel_BarcodeQuarterTurns(double degrees)
{
    // Cutting instead of rounding keeps 89.9 at 0 turns, where the picture rule rounds it to 90
    // and gives 1. A full turn drops out first: -450 leaves -90, so -1.
    return int(std::fmod(std::trunc(FiniteDegrees(degrees)), 360.0)) / 90;
}

QChar EPLLabel_StyleLetter(bool bold, bool inverse)
{
    if (bold && inverse)
        return QLatin1Char('W');
    if (bold)
        return QLatin1Char('B');
    if (inverse)
        return QLatin1Char('R');
    return QLatin1Char('N');
}

QString DSPageGraphicsItemEPLCmdUtils_MultiLineTextToEPLCmdSingleLineText(const QString &text)
{
    QString line = text;
    // Backslashes are doubled first. Done later, this step would also double the ones that the
    // last replacement puts in, and EPLRead_UnescapeText could no longer tell a line break from
    // typed characters.
    line.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    line.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    line.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    return line;
}

QString EPLLabel_DrawTextUseCmdA(int x, int y, int degrees, const DSContentTextFontOptions &fontOptions,
                                 const DSContentTextDrawOptions &drawOptions, const QString &text)
{
    // The text is filled in by the last arg call, so a "%1" inside it is not replaced. It is the
    // eighth field, behind seven commas, and an empty text still leaves its comma.
    return QStringLiteral("A%1,%2,%3,%4,%5,%6,%7,%8\r\n")
        .arg(x)
        .arg(y)
        .arg(degrees / 90)
        .arg(fontOptions.fontSize)
        .arg(drawOptions.scaleWidth)
        .arg(drawOptions.scaleHeight)
        .arg(EPLLabel_StyleLetter(drawOptions.bold, drawOptions.inverse))
        .arg(DSPageGraphicsItemEPLCmdUtils_MultiLineTextToEPLCmdSingleLineText(text));
}

QString EPLLabel_DrawTextUseCmdAT(int x, int y, int width, int height, int degrees,
                                  const DSContentTextFontOptions &fontOptions,
                                  const DSContentTextDrawOptions &drawOptions, const QString &text)
{
    // One bit for each style, so they add up: bold and underline give 5. EPLRead_BoxedText tests
    // the same bits.
    const int style = (drawOptions.bold ? 1 : 0) | (drawOptions.inverse ? 2 : 0) | (drawOptions.underline ? 4 : 0);
    // Eleven numbers are more than QString::arg chains read well; the text is appended last so
    // that nothing in it is ever taken for a place marker.
    const int numbers[] = {x,
                           y,
                           width,
                           height,
                           drawOptions.charSpacing,
                           drawOptions.lineSpacing,
                           fontOptions.fontSize,
                           style,
                           drawOptions.scaleWidth,
                           drawOptions.scaleHeight,
                           degrees};
    QString line = QStringLiteral("AT");
    for (int i = 0; i < int(sizeof numbers / sizeof numbers[0]); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += QString::number(numbers[i]);
    }
    line += QLatin1Char(',');
    line += HorizontalAlignmentLetter(drawOptions.textAlignment);
    line += QLatin1Char(',');
    line += VerticalAlignmentLetter(drawOptions.textAlignment);
    line += QLatin1Char(',');
    line += DSPageGraphicsItemEPLCmdUtils_MultiLineTextToEPLCmdSingleLineText(text);
    line += QLatin1String("\r\n");
    return line;
}

QString EPLLabel_DrawRectWithRotation(int x, int y, int width, int height, bool black, int originX, int originY,
                                      int degrees)
{
    int left = originX + x, top = originY + y, w = width, h = height;
    // With y pointing down, a quarter turn takes (x, y) to (-y, x), so another corner becomes the
    // upper left one and the sides swap. For origin (100, 100) and the rectangle (10, 5, 30, 20),
    // 90 gives left 100 - 5 - 20 = 75, top 110, width 20, height 30; 270 gives left 105, top 60.
    switch (degrees) {
    case 90:
        left = originX - y - height;
        top = originY + x;
        w = height;
        h = width;
        break;
    case 180:
        left = originX - x - width;
        top = originY - y - height;
        break;
    case 270:
        left = originX + y;
        top = originY - x - width;
        w = height;
        h = width;
        break;
    default:
        break;
    }
    return QStringLiteral("%1%2,%3,%4,%5\r\n")
        .arg(black ? QLatin1String("LO") : QLatin1String("LW"))
        .arg(left)
        .arg(top)
        .arg(w)
        .arg(h);
}
