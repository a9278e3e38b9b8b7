// The kit's labels and spacers: text placement probed on their grab, the font a multi-line
// label gives itself, and the spacers' geometry and lines.

#include "widgetprobe.h"

#include "widgets/nzfontfitutils.h"
#include "widgets/nzhorizontallinewidget.h"
#include "widgets/nzlabel.h"
#include "widgets/nzmultilinelabel.h"
#include "widgets/nzspacerwidget.h"
#include "widgets/nztitlelabel.h"
#include "widgets/nztopspacerwidget.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

// Bounding box of the pixels darker than a grey value of 160, a limit that also takes in the
// darker part of antialiased glyph edges. The background must be light: pure red has a grey value
// of 87 and would count as ink. Without ink the box stays empty.
QRect darkInk(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(Labels, labelPlacesItsTextByItsAlignment)
{
    NZLabel label(QStringLiteral("Ab"));
    label.setBackgroundColor(kWhite);
    label.setTextColor(kBlack);
    label.resize(300, 40);
    struct Case {
        Qt::Alignment alignment;
        const char *what;
    };
    const Case cases[] = {
        {Qt::AlignRight | Qt::AlignBottom, "right bottom"},
        {Qt::AlignCenter, "centre"},
        {Qt::AlignLeft | Qt::AlignTop, "left top"},
        {Qt::AlignHCenter | Qt::AlignRight, "centre wins over right"},
    };
    for (const Case &c : cases) {
        label.setAlignment(c.alignment);
        const QRect ink = darkInk(grabImage(&label));
        // An empty QRect has left 0 and right -1, so a label that painted nothing would pass the
        // left-aligned check. This stops the test first.
        ASSERT_FALSE(ink.isEmpty()) << c.what;
        const int leftGap = ink.left();
        // QRect::right() is the last column inside the box, so the widget's last column is width -
        // 1 = 299, and a gap of 0 means ink touching the edge.
        const int rightGap = label.width() - 1 - ink.right();
        // The centre flag is tested first because the last case carries both flags and must be
        // judged as centred. The few pixels of tolerance cover the side bearings of the glyphs.
        if (c.alignment & Qt::AlignHCenter)
            EXPECT_LE(std::abs(leftGap - rightGap), 6) << c.what;
        else if (c.alignment & Qt::AlignRight)
            EXPECT_LE(rightGap, 4) << c.what;
        else
            EXPECT_LE(leftGap, 4) << c.what;
    }
}

TEST(Labels, labelWithoutTextPaintsOnlyItsBackground)
{
    NZLabel label;
    label.setBackgroundColor(kRed);
    label.resize(100, 30);
    EXPECT_EQ(countPixelsNot(grabImage(&label), label.rect(), kRed), 0);
}

TEST(Labels, titleLabelIsCentredAtTheSmallerOfTwoThirdsOfTheHeightAndOneCell)
{
    // 120 by 30 with 10 characters per width: the smaller of 20 and 12.
    NZTitleLabel label(QStringLiteral("H"));
    label.setBackgroundColor(kWhite);
    label.setTextColor(kBlack);
    label.setCharsPerWidth(10);
    // Set on purpose to something other than the centre, so that the last check shows that the
    // title label ignores it.
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.resize(120, 30);
    const QRect ink = darkInk(grabImage(&label));
    ASSERT_FALSE(ink.isEmpty());
    const QFontMetrics at12(NZFontFitUtils_FontWithPixelSize(label.font(), 12));
    const QFontMetrics at20(NZFontFitUtils_FontWithPixelSize(label.font(), 20));
    // The size used for painting can't be read back, so it is inferred from the ink's height. A
    // difference of one pixel from the metrics at 12 is allowed for antialiasing, and the next
    // check rules out 20.
    EXPECT_LE(std::abs(ink.height() - at12.tightBoundingRect("H").height()), 1);
    EXPECT_LT(ink.height(), at20.tightBoundingRect("H").height() - 2);
    EXPECT_LE(std::abs(ink.left() - (119 - ink.right())), 3) << "centred whatever the alignment";
}

TEST(Labels, multiLineLabelFitsItsFontToTheCharacterGrid)
{
    // 200 by 100, 10 characters by 4 lines: cells of 20 by 25, start size 16.
    NZMultiLineLabel label;
    label.setCharsPerLine(10);
    label.setLineCount(4);
    label.resize(200, 100);
    label.show();
    const int size = label.font().pixelSize();
    EXPECT_GE(size, 1);
    // The start size is the smaller of 2 * 25 / 3 = 16 and the cell width 20. The search only goes
    // down from there, so the result depends on the installed font but never exceeds 16.
    EXPECT_LE(size, 16);
    const QSize sample = QFontMetrics(label.font()).size(0, QString::fromUcs4(U"\U000056FD", 1));
    // The strict limits hold only after a reduction. At the start size a sample exactly as large
    // as the cell is accepted, so nothing stricter can be asked of 16.
    if (size < 16) {
        EXPECT_LT(sample.width(), 20);
        EXPECT_LT(sample.height(), 25);
    }
    // Stable on repeat: resizing to the same grid again lands on the same size.
    label.resize(201, 100);
    label.resize(200, 100);
    EXPECT_EQ(label.font().pixelSize(), size);
}

TEST(Labels, multiLineLabelNarrowerThanItsLineKeepsItsFont)
{
    NZMultiLineLabel label;
    QFont font = label.font();
    font.setPixelSize(33);
    label.setFont(font);
    label.setCharsPerLine(10);
    // Ten characters in 9 pixels leave a cell of 9 / 10 = 0 whole pixels, for which no font size
    // can be found, so the label must keep the 33 set above.
    label.resize(9, 100);
    label.show();
    EXPECT_EQ(label.font().pixelSize(), 33);
}

TEST(Labels, countsFromSettersStayAtLeastOne)
{
    NZMultiLineLabel multi;
    multi.setCharsPerLine(0);
    multi.setLineCount(-4);
    EXPECT_EQ(multi.charsPerLine(), 1);
    EXPECT_EQ(multi.lineCount(), 1);
    multi.resize(50, 50);
    multi.show(); // would divide by zero without the floor
    NZLabel label(QStringLiteral("x"));
    label.setCharsPerWidth(0);
    EXPECT_EQ(label.charsPerWidth(), 1);
    label.resize(50, 20);
    // Painting is part of the test: the title size depends on the width divided by the count,
    // which has to work with the corrected count of 1.
    grabImage(&label);
}

TEST(Spacers, topSpacerSpansItsParentAtTheSharedHeight)
{
    QWidget dialog;
    dialog.resize(320, 200);
    auto *spacer = new NZTopSpacerWidget(&dialog);
    spacer->autoSetGeometry();
    EXPECT_EQ(spacer->geometry(), QRect(0, 0, 320, 0)) << "height 0 until the program sets one";
    NZTopSpacerWidget::topSpacerHeightPX = 24;
    spacer->autoSetGeometry();
    EXPECT_EQ(spacer->geometry(), QRect(0, 0, 320, 24));
    // The height is static and shared by all top spacers in the process. Without this reset, a
    // later test or a repeated run would start with 24, and the first check above expects 0.
    NZTopSpacerWidget::topSpacerHeightPX = 0;

    NZTopSpacerWidget orphan;
    // Starts from a geometry that is not empty, so that the reset done for a spacer without a
    // parent can be seen.
    orphan.setGeometry(5, 5, 50, 50);
    orphan.autoSetGeometry();
    EXPECT_EQ(orphan.geometry(), QRect());
}

TEST(Spacers, spacerFillsItsColourAndLineSitsInTheMiddle)
{
    NZSpacerWidget spacer;
    spacer.setFillColor(kRed);
    spacer.resize(30, 10);
    EXPECT_EQ(countPixelsNot(grabImage(&spacer), spacer.rect(), kRed), 0);

    // 10 high with a 2-pixel line: the line's centre is at y = 4, across the full width.
    NZHorizontalLineWidget line;
    line.setBackgroundColor(kWhite);
    line.setLineColor(kBlack);
    line.setLineWidth(2);
    line.resize(50, 10);
    const QImage image = grabImage(&line);
    // A 2-pixel line centred at y 4 covers the rows 3 and 4. The bounds begin at x 0 and are 50
    // wide, so the line has no margin at either end.
    EXPECT_EQ(colorBounds(image, kBlack), QRect(0, 3, 50, 2));
    line.setLineWidth(-3);
    EXPECT_EQ(line.lineWidth(), 0);
}
