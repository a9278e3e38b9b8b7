// Painting of the kit's buttons, probed at the pixels their geometry fixes.

#include "widgetprobe.h"

#include "widgets/nzarrowbutton.h"
#include "widgets/nzbigimagetitlebutton.h"
#include "widgets/nzcheckbutton.h"
#include "widgets/nzimagebutton.h"
#include "widgets/nzimagetitlebutton.h"
#include "widgets/nzimagetitlehintbutton.h"
#include "widgets/nzradiobutton.h"
#include "widgets/nzsettingbutton.h"
#include "widgets/nztitlehintbutton.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kGrey(128, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kLightGray(192, 192, 192);

// The same white, green and grey that setMarkColors() gives to the mark buttons, so a probed
// background colour means the same state in both groups of tests.
const NZStateColors kBackgrounds{kWhite, kGreen, kGrey};
// Black in each state keeps the text dark enough for textInk() whatever state the button is in.
const NZStateColors kBlackText{kBlack, kBlack, kBlack};

// A new QImage has undefined pixels until it is filled. The format has no alpha, so the colour
// reaches the grab unblended and can be searched for exactly.
QImage solidImage(int w, int h, const QColor &color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A template because it needs only the setters and not a common base class. The size belongs to
// the setup: the pixel positions in the mark button tests hold only for 200 by 40.
template <class Button>
void setMarkColors(Button &button)
{
    button.setNormalBackgroundColor(kWhite);
    button.setActiveBackgroundColor(kGreen);
    button.setDisabledBackgroundColor(kGrey);
    button.setMarkColor(kRed);
    button.resize(200, 40);
}

// Any pixel of the area dark enough to be text ink.
QRect textInk(const QImage &image, const QRect &area)
{
    QRect box;
    // The area is clipped to the image because QImage::pixel() must not be called outside it.
    // Choose areas without marks, images or state colours: red has a grey value of 87, green 127
    // and the disabled grey 128, so each of them would count as ink.
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(PaintedButtons, checkButtonBackgroundFollowsTheState)
{
    NZCheckButton button;
    setMarkColors(button);
    EXPECT_TRUE(sameColor(grabImage(&button), 5, 5, kWhite));
    button.setChecked(true);
    EXPECT_TRUE(sameColor(grabImage(&button), 5, 5, kGreen));
    // The button is still checked here, so both the active and the disabled colour could apply;
    // grey shows which one wins.
    button.setEnabled(false);
    EXPECT_TRUE(sameColor(grabImage(&button), 5, 5, kGrey)) << "disabled is tested first";
    // Enabled again because a disabled widget doesn't react to the mouse, and unchecked so that
    // green can come only from the press.
    button.setEnabled(true);
    button.setChecked(false);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(sameColor(grabImage(&button), 5, 5, kGreen)) << "pressed looks active";
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

TEST(PaintedButtons, checkButtonBoxAndMark)
{
    // 200 by 40: the box stands at (170, 10) with side 20 and a 3-pixel pen.
    NZCheckButton button;
    setMarkColors(button);
    QImage image = grabImage(&button);
    // The pen is centred on the outline at x 170 and so also covers 169 and 171, while 166 lies
    // clear of it. The box ends 10 pixels before the right edge, which puts its centre at (180,
    // 20).
    EXPECT_TRUE(sameColor(image, 169, 20, kRed));
    EXPECT_TRUE(sameColor(image, 170, 20, kRed));
    EXPECT_TRUE(sameColor(image, 189, 20, kRed));
    EXPECT_TRUE(sameColor(image, 180, 10, kRed));
    EXPECT_TRUE(sameColor(image, 180, 29, kRed));
    EXPECT_TRUE(sameColor(image, 180, 20, kWhite)) << "no mark while unchecked";
    EXPECT_TRUE(sameColor(image, 166, 20, kWhite));
    button.setChecked(true);
    image = grabImage(&button);
    // The long stroke runs from (176, 24) to (184, 16) through (180, 20).
    EXPECT_TRUE(sameColor(image, 180, 20, kRed));
    // This pixel lies inside the box but above the mark, so it shows that the box is not filled
    // and that the active background shines through.
    EXPECT_TRUE(sameColor(image, 176, 12, kGreen));
}

TEST(PaintedButtons, radioButtonRingAndDisc)
{
    NZRadioButton button;
    setMarkColors(button);
    QImage image = grabImage(&button);
    EXPECT_TRUE(sameColor(image, 170, 20, kRed));
    // The centre of the ring stays background until the button is checked; then the disc covers
    // it.
    EXPECT_TRUE(sameColor(image, 180, 20, kWhite));
    button.setChecked(true);
    image = grabImage(&button);
    EXPECT_TRUE(sameColor(image, 180, 20, kRed));
    EXPECT_TRUE(sameColor(image, 5, 5, kGreen));
}

TEST(PaintedButtons, markButtonTextStartsAtAQuarterOfTheHeight)
{
    NZCheckButton button(QStringLiteral("Ab"));
    setMarkColors(button);
    // The area ends at x 160, before the box and its pen, since the red of the mark is dark enough
    // to be taken for text.
    const QRect ink = textInk(grabImage(&button), QRect(0, 0, 160, 40));
    ASSERT_FALSE(ink.isEmpty());
    // The text starts at 40 / 4 = 10, and up to 4 pixels are allowed for the first glyph's side
    // bearing. The height limit of 26 is the start size, 2 * 40 / 3.
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.left(), 14);
    EXPECT_LE(ink.height(), 26);

    NZRadioButton empty;
    setMarkColors(empty);
    EXPECT_EQ(countPixelsNot(grabImage(&empty), QRect(0, 0, 165, 40), kWhite), 0)
        << "an empty text draws only the background left of the mark";
}

TEST(PaintedButtons, imageTitleButtonsPlaceTheImageInItsBand)
{
    // 100 by 100, insets of 5, image share 0.5: a square image is drawn 45 square at (27, 5).
    NZImageTitleLook look;
    look.image = solidImage(10, 10, kRed);
    look.backgroundColors = kBackgrounds;
    look.imageHeightRatio = 0.5;
    look.leftInset = look.rightInset = look.topInset = look.bottomInset = 5;
    NZImageTitleButton button;
    button.setLook(look);
    button.resize(100, 100);
    // The image band runs from the top inset 5 to 50, half the height, so it is 45 high and 90
    // wide. The square grows to 45 and is centred: 5 + (90 - 45) / 2 = 27.5, cut to 27.
    EXPECT_EQ(colorBounds(grabImage(&button), kRed), QRect(27, 5, 45, 45));

    NZBigImageTitleButton big;
    big.setLook(look);
    big.resize(100, 100);
    EXPECT_EQ(colorBounds(grabImage(&big), kRed), QRect(27, 5, 45, 45));
    EXPECT_EQ(big.cachedImage().size(), QSize(45, 45));
    EXPECT_EQ(big.cachedImage().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(big.isCacheDirty());
    // Shown so that the resize below reaches the button at once; a hidden widget would get its
    // resize event only later. The grab then brings the cache up to date for the shown widget.
    big.show();
    grabImage(&big);
    // If the cache were dirty already, the check after the resize would prove nothing, so the test
    // stops here in that case.
    ASSERT_FALSE(big.isCacheDirty());
    big.resize(60, 100);
    EXPECT_TRUE(big.isCacheDirty());
}

TEST(PaintedButtons, imageTitleButtonFitsItsTitleIntoTheTitleBand)
{
    NZImageTitleLook look;
    look.backgroundColors = kBackgrounds;
    look.textColors = kBlackText;
    look.imageHeightRatio = 0.5;
    look.leftInset = look.rightInset = look.topInset = look.bottomInset = 5;
    // One character per width allows a start size as large as the band is wide, so only the height
    // limits it. The long title is then too wide at the start and the search has to shrink it.
    look.charsPerWidth = 1;
    NZImageTitleButton button(QStringLiteral("A rather long title"));
    button.setLook(look);
    button.resize(100, 100);
    const QRect ink = textInk(grabImage(&button), button.rect());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(5, 50, 90, 45).contains(ink)) << "title band from y 50, 45 high, 90 wide";
}

TEST(PaintedButtons, bigImageTitleButtonKeepsTheWidgetFontWhenTheTitleNeverFits)
{
    NZImageTitleLook look;
    look.imageHeightRatio = 0.5;
    NZBigImageTitleButton big(QString(400, QLatin1Char('W')));
    big.setLook(look);
    big.resize(60, 40);
    grabImage(&big);
    // 400 wide letters don't fit into 60 pixels even at size 1, so the search runs out and returns
    // 0 or less. NZFontFitUtils_FontWithPixelSize() leaves a font unchanged for such a size, which
    // is how the widget's own font stays in use.
    EXPECT_LE(big.cachedPixelSize(), 0);
}

TEST(PaintedButtons, hintButtonsStartTheirTextsAfterTheImage)
{
    NZTitleHintButton hint;
    hint.setBackgroundColors(kBackgrounds);
    hint.setTextColors(kBlackText);
    hint.setTitle(QStringLiteral("Title"));
    hint.setHint(QStringLiteral("hint"));
    hint.resize(300, 48);
    QRect ink = textInk(grabImage(&hint), hint.rect());
    ASSERT_FALSE(ink.isEmpty());
    // Without an image the texts start at a quarter of the height, 48 / 4 = 12; the 4 pixels above
    // that leave room for the side bearing.
    EXPECT_GE(ink.left(), 12);
    EXPECT_LE(ink.left(), 16);

    NZImageTitleHintButton imageHint;
    imageHint.setBackgroundColors(kBackgrounds);
    imageHint.setTextColors(kBlackText);
    imageHint.setTitle(QStringLiteral("Title"));
    imageHint.resize(300, 60);
    ink = textInk(grabImage(&imageHint), imageHint.rect());
    EXPECT_GE(ink.left(), 15) << "without an image the texts start at H / 4";
    EXPECT_LE(ink.left(), 19);

    imageHint.setImage(solidImage(8, 8, kRed));
    const QImage image = grabImage(&imageHint);
    EXPECT_EQ(colorBounds(image, kRed), QRect(0, 0, 60, 60));
    // The search starts at x 60, right of the image, whose red would otherwise count as ink. The
    // texts then begin at 60 + 60 / 4 = 75.
    ink = textInk(image, QRect(60, 0, 240, 60));
    EXPECT_GE(ink.left(), 75) << "the texts start at H + H / 4";
    EXPECT_LE(ink.left(), 79);
}

TEST(PaintedButtons, imageButtonCentresItsImageOrShowsOnlyTheBackground)
{
    NZImageButton button;
    button.setBackgroundColors(kBackgrounds);
    button.resize(100, 100);
    EXPECT_EQ(countPixelsNot(grabImage(&button), button.rect(), kWhite), 0);
    button.setImage(solidImage(10, 20, kRed));
    // The image keeps its proportions: 10 by 20 grows to 50 by 100, limited by the height, and is
    // centred at (100 - 50) / 2 = 25.
    EXPECT_EQ(colorBounds(grabImage(&button), kRed), QRect(25, 0, 50, 100));
}

TEST(PaintedButtons, settingButtonChevronValueAndIcon)
{
    NZSettingButton button;
    button.setBackgroundColors(kBackgrounds);
    button.setArrowColor(kRed);
    button.setTitleColor(kBlack);
    button.setValueColor(kBlack);
    button.setTitle(QStringLiteral("Ti"));
    button.setValue(QStringLiteral("42"));
    button.resize(300, 60);
    QImage image = grabImage(&button);
    // The chevron runs from (270, 20) and (270, 40) to the tip (280, 30), 3 pixels wide.
    EXPECT_TRUE(sameColor(image, 275, 25, kRed));
    EXPECT_TRUE(sameColor(image, 275, 35, kRed));
    EXPECT_TRUE(sameColor(image, 280, 30, kRed));
    EXPECT_TRUE(sameColor(image, 285, 30, kWhite));
    // The area ends at x 267, just before the chevron, whose red would be taken for text. The
    // value is right-aligned to 300 - 60 = 240, so its last possible column is 239.
    const QRect valueInk = textInk(image, QRect(150, 0, 118, 60));
    ASSERT_FALSE(valueInk.isEmpty());
    EXPECT_LE(valueInk.right(), 239) << "the value ends at x 240";
    EXPECT_GE(valueInk.right(), 225);

    // Far wider than the room beside the title. The value is dropped as a whole, neither cut off
    // nor drawn over the title.
    button.setValue(QString(60, QLatin1Char('x')));
    image = grabImage(&button);
    EXPECT_TRUE(textInk(image, QRect(100, 0, 165, 60)).isEmpty()) << "a value too long is left out";
    EXPECT_FALSE(textInk(image, QRect(0, 0, 100, 60)).isEmpty()) << "the title always shows";

    button.setValue(QString());
    // A darker green than the active background, so the bounds can only come from the icon. It is
    // dark enough to count as ink too, which is why the title is searched from x 60 on.
    button.setImage(solidImage(5, 5, kGreen.darker(150)));
    image = grabImage(&button);
    EXPECT_EQ(colorBounds(image, kGreen.darker(150)), QRect(0, 0, 60, 60));
    const QRect titleInk = textInk(image, QRect(60, 0, 200, 60));
    EXPECT_GE(titleInk.left(), 60);
    // With an icon the title starts directly at its right edge, x 60, without a further gap. This
    // upper limit is the real check, as the area itself begins at 60.
    EXPECT_LE(titleInk.left(), 64);
}

TEST(PaintedButtons, arrowButtonDrawsItsHeadTowardsItsDirection)
{
    struct Case {
        int direction;
        double thicknessRatio;
        QPoint onStroke; // a pixel that both the stroke's width and antialiasing cover fully
        QPoint offStroke;
    };
    // 40 by 40. Ratio 0.1: stroke 4, inset 3. Ratio 0: stroke 3, inset 2.
    const Case cases[] = {
        {NZArrowButton::Right, 0.1, QPoint(20, 11), QPoint(10, 20)}, // (3, 3) to (37, 20)
        {NZArrowButton::Right, 0.1, QPoint(36, 20), QPoint(30, 8)},  // the tip
        {NZArrowButton::Left, 0.1, QPoint(19, 11), QPoint(30, 20)},  // (37, 3) to (3, 20)
        {NZArrowButton::Up, 0.1, QPoint(11, 19), QPoint(20, 30)},    // (3, 37) to (20, 3)
        {NZArrowButton::Down, 0.1, QPoint(11, 20), QPoint(20, 10)},  // (3, 3) to (20, 37)
        {NZArrowButton::Right, 0.0, QPoint(20, 11), QPoint(10, 20)}, // (2, 2) to (38, 20)
    };
    for (const Case &c : cases) {
        // No colour is set, so the light grey looked for below is the button's default.
        NZArrowButton arrow(c.direction);
        arrow.setThicknessRatio(c.thicknessRatio);
        arrow.resize(40, 40);
        const QImage image = grabImage(&arrow);
        EXPECT_TRUE(sameColor(image, c.onStroke.x(), c.onStroke.y(), kLightGray))
            << c.direction << " " << c.thicknessRatio;
        // Except for the pixel beside the tip, these points lie inside the head, between its two
        // strokes. A filled triangle would fail here, and so would a head pointing the opposite
        // way at the stroke check.
        EXPECT_FALSE(sameColor(image, c.offStroke.x(), c.offStroke.y(), kLightGray))
            << c.direction << " " << c.thicknessRatio;
    }
}
