// Picture dialog: the size cap on arrival, the size warning, scaling, quarter turns, the mean
// threshold and dithering, and the preview fitting.

#include "dialoglanguage.h"
#include "editimagedialog.h"
#include "scripteduserinteraction.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The color is stored as a raw pixel value. For RGB32 that is the color itself, but for a one-bit
// format only the lowest bit counts and it is an index into the color table, so callers pass 0 or
// 1 there.
QImage filled(int w, int h, QRgb color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(color);
    return image;
}

// Gives null for an unknown name, and callers use the result directly, so the names must match the
// dialog's object names.
QLineEdit *edit(EditImageDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(name);
}

QComboBox *combo(EditImageDialog &dialog, const char *name)
{
    return dialog.findChild<QComboBox *>(name);
}

TEST(ImageDialogTest, APictureTooLargeIsReducedOnArrival)
{
    // The longer side is brought to 1000 and the other follows in proportion, rounded: 3000 x 2000
    // gives 2000 / 3 = 666.7, so 667. A picture exactly at the cap is left alone, and a small one
    // is not enlarged.
    const struct {
        QSize given;
        QSize kept;
    } cases[] = {
        {{2000, 500}, {1000, 250}},   {{500, 2000}, {250, 1000}}, {{3000, 2000}, {1000, 667}},
        {{1000, 1000}, {1000, 1000}}, {{40, 30}, {40, 30}},
    };
    for (const auto &c : cases) {
        EditImageDialog dialog;
        dialog.setOriginalImage(filled(c.given.width(), c.given.height(), qRgb(200, 200, 200)));
        EXPECT_EQ(dialog.originalImage.size(), c.kept);
        EXPECT_EQ(edit(dialog, "lineEditWidth")->text(), QString::number(c.kept.width()));
        EXPECT_EQ(edit(dialog, "lineEditHeight")->text(), QString::number(c.kept.height()));
        // Setting the picture also converts it; no button or further call is needed before the
        // result can be read.
        EXPECT_EQ(dialog.convertedImage.size(), c.kept);
        EXPECT_EQ(dialog.convertedImage.format(), QImage::Format_Mono);
    }
}

TEST(ImageDialogTest, ASizeAboveTheCapWarnsOnEveryChangeAndKeepsThePreviousResult)
{
    ScriptedUserInteraction user;
    EditImageDialog dialog;
    dialog.setOriginalImage(filled(100, 50, qRgb(10, 10, 10)));
    ASSERT_EQ(dialog.convertedImage.size(), QSize(100, 50));
    // Changing the text converts at once, as typing would. 1001 is the first width past the cap.
    edit(dialog, "lineEditWidth")->setText("1001");
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0].title, "warning");
    EXPECT_EQ(user.messages[0].text, "Image size can't exceed 1000x1000");
    EXPECT_EQ(dialog.convertedImage.size(), QSize(100, 50));
    // The text has to differ from the previous one, since an edit field reports no change when it
    // is given the same text again.
    edit(dialog, "lineEditWidth")->setText("10010");
    EXPECT_EQ(user.messages.size(), 2);
    // Empty, zero, negative and letters: silently nothing.
    for (const char *text : {"", "0", "-5", "abc"})
        edit(dialog, "lineEditWidth")->setText(text);
    EXPECT_EQ(user.messages.size(), 2);
    EXPECT_EQ(dialog.convertedImage.size(), QSize(100, 50));
    // Width and height are independent: the height stays 50 instead of following the picture's
    // shape. This also shows that the dialog recovers once the size is valid again.
    edit(dialog, "lineEditWidth")->setText("20");
    EXPECT_EQ(dialog.convertedImage.size(), QSize(20, 50));
}

TEST(ImageDialogTest, QuarterTurnsAreClockwise)
{
    // Left half black, right half white: a clockwise quarter turn puts the black half on top.
    QImage picture = filled(100, 50, qRgb(255, 255, 255));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    // The sample points lie well inside each half, away from the border. For row 1 a clockwise
    // turn sends (x, y) to (49 - y, x), so black at (10, 25) lands next to (25, 10).
    const struct {
        int row;
        QSize size;
        QPoint blackAt;
        QPoint whiteAt;
    } cases[] = {
        {0, {100, 50}, {10, 25}, {90, 25}},
        {1, {50, 100}, {25, 10}, {25, 90}},
        {2, {100, 50}, {90, 25}, {10, 25}},
        {3, {50, 100}, {25, 90}, {25, 10}},
    };
    for (const auto &c : cases) {
        EditImageDialog dialog;
        dialog.setOriginalImage(picture);
        combo(dialog, "comboBoxRotation")->setCurrentIndex(c.row);
        const QImage &out = dialog.convertedImage;
        ASSERT_EQ(out.size(), c.size) << c.row;
        // Reads the stored bit rather than the color: 0 is black and 1 is white.
        EXPECT_EQ(out.pixelIndex(c.blackAt), 0) << c.row;
        EXPECT_EQ(out.pixelIndex(c.whiteAt), 1) << c.row;
    }
}

TEST(ImageDialogTest, ThresholdIsAboveTheTruncatedMean)
{
    // Grays 0, 100, 200, 255: mean 555 / 4 = 138; only values above it become 1 (white).
    QImage row(4, 1, QImage::Format_Grayscale8);
    const uchar grays[] = {0, 100, 200, 255};
    std::copy(grays, grays + 4, row.scanLine(0));
    const QImage mono = thresholdImage(row);
    ASSERT_EQ(mono.format(), QImage::Format_Mono);
    // Bits run from the high end: 0 and 100 give 0, 200 and 255 give 1, so the byte is 0011
    // followed by four unused zero bits, or 0x30.
    EXPECT_EQ(mono.constScanLine(0)[0], 0x30);
    EXPECT_EQ(mono.color(0), qRgb(0, 0, 0));
    EXPECT_EQ(mono.color(1), qRgb(255, 255, 255));

    // A uniform picture: nothing is above the mean, all bits 0, shown all black.
    const QImage gray = thresholdImage(filled(13, 3, qRgb(128, 128, 128)));
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(gray.constScanLine(y)[0], 0);
        EXPECT_EQ(gray.constScanLine(y)[1] & 0xF8, 0);
    }
    EXPECT_TRUE(thresholdImage(QImage()).isNull());
}

TEST(ImageDialogTest, DitheringSpreadsGrayOverBlackAndWhite)
{
    EditImageDialog dialog;
    EXPECT_EQ(combo(dialog, "comboBoxBinaryzation")->currentText(), "Thresholding");
    dialog.setOriginalImage(filled(64, 64, qRgb(128, 128, 128)));
    // The dialog starts on thresholding, so choosing row 0 is a real change and converts again.
    // Thresholding this uniform gray would give no white at all, which the lower bound below rules
    // out.
    combo(dialog, "comboBoxBinaryzation")->setCurrentIndex(0);
    const QImage &out = dialog.convertedImage;
    ASSERT_EQ(out.format(), QImage::Format_Mono);
    int white = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            white += qGray(out.pixel(x, y)) > 128 ? 1 : 0;
    // Of 4096 pixels, between 1024 and 3072 must be white. The wide range accepts any reasonable
    // dithering pattern without fixing an exact one.
    EXPECT_GT(white, 64 * 64 / 4);
    EXPECT_LT(white, 64 * 64 * 3 / 4);
}

TEST(ImageDialogTest, AOneBitPictureIsOnlyScaledAndTurned)
{
    EditImageDialog dialog;
    // Shown first, because a child of a hidden window counts as invisible and the two checks on
    // the binarization row would pass for the wrong reason.
    dialog.show();
    // The value 1 sets every bit, and the color table on the next line makes index 1 white.
    QImage mono = filled(30, 10, 1, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    dialog.setOriginalImage(mono);
    EXPECT_FALSE(combo(dialog, "comboBoxBinaryzation")->isVisible());
    EXPECT_FALSE(dialog.findChild<QLabel *>("labelBinaryzation")->isVisible());
    combo(dialog, "comboBoxRotation")->setCurrentIndex(1);
    EXPECT_EQ(dialog.convertedImage.size(), QSize(10, 30));
    // White proves that no threshold was applied: a uniform picture has nothing above its own mean
    // and would have turned black.
    EXPECT_EQ(qGray(dialog.convertedImage.pixel(5, 5)), 255);
}

TEST(ImageDialogTest, OkWithoutAConversionGivesANullPicture)
{
    EditImageDialog dialog;
    // OK is accepted even though no picture was ever set, so whoever reads the result must be
    // ready for a null image.
    dialog.findChild<QPushButton *>("btnOK")->click();
    EXPECT_TRUE(dialog.accepted);
    EXPECT_TRUE(dialog.convertedImage.isNull());
    EditImageDialog cancelled;
    cancelled.setOriginalImage(filled(5, 5, qRgb(0, 0, 0)));
    cancelled.findChild<QPushButton *>("btnCancel")->click();
    EXPECT_FALSE(cancelled.accepted);
}

TEST(ImageDialogTest, PreviewFitsInsideItsLabel)
{
    // Pictures that fit are not enlarged; larger ones shrink by the tighter side. For 1000 x 1400
    // in 300 x 400, fitting the width would need a height of 420, so the height decides: 1000 *
    // 400 / 1400 = 285.7, shown as 286.
    const struct {
        QSize label;
        QSize image;
        QSize shown;
    } cases[] = {
        {{300, 200}, {100, 50}, {100, 50}},
        {{300, 200}, {600, 100}, {300, 50}},
        {{300, 200}, {100, 400}, {50, 200}},
        {{300, 200}, {900, 300}, {300, 100}},
        {{300, 200}, {300, 900}, {67, 200}},
        // Nearly the label's shape but taller: must fit the height, not overflow it.
        {{300, 400}, {1000, 1400}, {286, 400}},
    };
    for (const auto &c : cases) {
        QLabel label;
        label.resize(c.label);
        setLabelImage(&label, filled(c.image.width(), c.image.height(), qRgb(0, 0, 0)));
        ASSERT_FALSE(label.pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), c.shown);
    }
    // A label without any area gets no pixmap at all.
    QLabel empty;
    empty.resize(0, 0);
    setLabelImage(&empty, filled(5, 5, qRgb(0, 0, 0)));
    EXPECT_TRUE(empty.pixmap(Qt::ReturnByValue).isNull());
}

// The previews take the dialog's free room, keep the picture's shape and grow with the dialog.
TEST(ImageDialogTest, PreviewsTakeTheFreeRoom)
{
    ProgramLanguage german(QStringLiteral("de"));
    ASSERT_TRUE(german.isLoaded());
    EditImageDialog dialog;
    dialog.setOriginalImage(filled(900, 900, qRgb(0, 0, 0)));
    dialog.show();
    // The layout gives the labels their real sizes only once the window is up, so sizes measured
    // earlier would mean little.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.size(), QSize(640, 480));
    EXPECT_FALSE(SaveScreenshot(&dialog, QStringLiteral("editimagedialog_de")).isEmpty());

    QList<int> heights;
    for (const char *name : {"labelOriginalImage", "labelConvertedImage"}) {
        SCOPED_TRACE(name);
        auto *label = dialog.findChild<QLabel *>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->height(), 200);
        const QSize shown = label->pixmap(Qt::ReturnByValue).size();
        EXPECT_GE(shown.height(), 200);
        // The source is square, so equal sides show that its shape was kept.
        EXPECT_EQ(shown.width(), shown.height());
        heights << shown.height();
    }

    dialog.resize(1000, 800);
    // Lets the pending resize and layout events run, so that the previews are measured at their
    // new size.
    QCoreApplication::processEvents();
    for (const char *name : {"labelOriginalImage", "labelConvertedImage"}) {
        SCOPED_TRACE(name);
        const QSize shown = dialog.findChild<QLabel *>(name)->pixmap(Qt::ReturnByValue).size();
        // Both previews are compared with the first label's earlier height. The window grew by 320
        // in height, and more than 100 of that must reach the picture.
        EXPECT_GT(shown.height(), heights.value(0) + 100);
        EXPECT_EQ(shown.width(), shown.height());
    }
}

} // namespace
