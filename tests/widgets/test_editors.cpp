// The font-fitting editors, their keys and signals, and the two proxy styles. Pixel sizes that
// depend on the installed fonts are checked through the fitting rule, not by value.

#include "widgets/nzcombobox.h"
#include "widgets/nzcomboboxstyle.h"
#include "widgets/nzfontfitutils.h"
#include "widgets/nzlineedit.h"
#include "widgets/nzlineeditstyle.h"
#include "widgets/nzplaintextedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kComboSample = QStringLiteral("WE\u4e2d\u56fd");

// With flags of 0 a line break in the sample starts a new line, so texts of several lines are
// measured at their full height.
QSize sampleSize(const QFont &font, int pixelSize, const QString &sample)
{
    return QFontMetrics(NZFontFitUtils_FontWithPixelSize(font, pixelSize)).size(0, sample);
}

// The fitting rule seen from outside: the start size stays on a plain fit; otherwise the size
// reached is the first one, going down, at which the sample is strictly lower (and narrower).
void expectFitted(const QFont &font, const QString &sample, int start, int h, int w)
{
    // pixelSize is -1 for a font set in points, so the check against 1 also catches a font that
    // was never fitted. A failed ASSERT leaves only this helper, and the calling test goes on.
    const int s = font.pixelSize();
    ASSERT_GE(s, 1);
    ASSERT_LE(s, start);
    const QSize at = sampleSize(font, s, sample);
    // At the start size an exact match with the limit is good enough. A negative width means that
    // only the height counts.
    if (s == start) {
        EXPECT_LE(at.height(), h);
        EXPECT_TRUE(w < 0 || at.width() <= w);
        return;
    }
    // One pixel is the floor. The search ends there even if the sample is still too large, so no
    // fit is demanded.
    if (s > 1) {
        EXPECT_LT(at.height(), h);
        EXPECT_TRUE(w < 0 || at.width() < w);
    }
    // The next larger size must have failed the strict test. With a limit of 30, a sample exactly
    // 30 high is passed over on the way down, although it would have been accepted at the start
    // size.
    const QSize above = sampleSize(font, s + 1, sample);
    EXPECT_TRUE(s + 1 == start || above.height() >= h || (w >= 0 && above.width() >= w))
        << "the search stops at the first size that fits";
}

// Messages written to the debug log while alive.
struct LogCapture {
    // The list is static because a message handler is a plain function pointer: the lambda cannot
    // capture anything and so cannot reach the object. Two captures alive at once would share this
    // list.
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    QtMessageHandler previous;
    LogCapture()
    {
        // Emptied first, so lines from an earlier capture do not count.
        lines().clear();
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { lines().append(m); });
    }
    // The earlier handler must come back, or messages from later tests would go on filling the
    // list.
    ~LogCapture() { qInstallMessageHandler(previous); }
};

class FocusWindow : public QWidget
{
public:
    FocusWindow()
    {
        resize(300, 200);
        show();
        // Keyboard focus is given only within the active window. Without this, setFocus would
        // merely be remembered and hasFocus would stay false.
        QApplication::setActiveWindow(this);
    }
};

} // namespace

TEST(Editors, comboBoxFitsItsFontToItsHeightAndSharesIt)
{
    NZComboBox combo;
    combo.setEditable(true);
    combo.resize(200, 30);
    combo.show();
    // The search starts at two thirds of the height, 20 for 30, and the width is not limited.
    expectFitted(combo.font(), kComboSample, 20, 30, -1);
    EXPECT_EQ(combo.lineEdit()->font().pixelSize(), combo.font().pixelSize());
    EXPECT_EQ(combo.listWidget()->font().pixelSize(), combo.font().pixelSize());
    EXPECT_EQ(static_cast<QWidget *>(combo.view()), combo.listWidget());
    const int fitted = combo.font().pixelSize();
    // Going one pixel wider and back forces two more resizes. The result must depend on the size
    // alone and not creep down from the font fitted before.
    combo.resize(201, 30);
    combo.resize(200, 30);
    EXPECT_EQ(combo.font().pixelSize(), fitted) << "stable on repeat";
    EXPECT_TRUE(NZComboBox::defaultStyleSheet.isEmpty());
}

TEST(Editors, comboBoxSlotWithNothingToFitChangesNothing)
{
    NZComboBox combo;
    combo.setEditable(true);
    combo.resize(200, 30);
    combo.show();
    const int before = combo.font().pixelSize();
    // The first pair has no text to measure and the second no height to fit it into. Either one
    // has to leave all three fonts alone.
    for (const auto &[text, height] :
         {std::pair<QString, int>(QString(), 10), std::pair<QString, int>(QStringLiteral("x"), 0)}) {
        // Called by name through the meta-object, so renaming the slot or changing its parameter
        // types breaks this at run time and not at compile time.
        QMetaObject::invokeMethod(&combo, "autoSetFontSize", Q_ARG(QString, text), Q_ARG(int, height));
        EXPECT_EQ(combo.font().pixelSize(), before);
        EXPECT_EQ(combo.lineEdit()->font().pixelSize(), before);
        EXPECT_EQ(combo.listWidget()->font().pixelSize(), before);
    }
    // The height comes from the argument and not from the box, which is still 30 high, so the
    // search starts at 60.
    QMetaObject::invokeMethod(&combo, "autoSetFontSize", Q_ARG(QString, kComboSample), Q_ARG(int, 90));
    expectFitted(combo.font(), kComboSample, 60, 90, -1);
    EXPECT_EQ(combo.listWidget()->font().pixelSize(), combo.font().pixelSize());
}

TEST(Editors, lineEditFitsHeightAndOneCharacterCell)
{
    // 100 wide for 4 characters and 40 high: the start is the smaller of 26 and 25.
    NZLineEdit edit;
    edit.setCharCount(4);
    edit.resize(100, 40);
    edit.show();
    // Both limits apply: the character must fit the height of 40 and its cell of 100 / 4 = 25.
    expectFitted(edit.font(), QStringLiteral("\u56fd"), 25, 40, 25);
    // The width is shared out among the characters, so a count of 0 is raised to 1.
    edit.setCharCount(0);
    EXPECT_EQ(edit.charCount(), 1);
}

TEST(Editors, tinyAreasNeverGoBelowOnePixel)
{
    NZLineEdit edit;
    edit.setCharCount(1);
    // Two thirds of one pixel rounds down to 0, which QFont does not accept as a pixel size, so 1
    // is the least that may be set.
    edit.resize(50, 1);
    edit.show();
    EXPECT_EQ(edit.font().pixelSize(), 1);
    NZPlainTextEdit text;
    text.setLineCount(1);
    text.resize(100, 2);
    text.show();
    EXPECT_EQ(text.font().pixelSize(), 1);
}

TEST(Editors, plainTextEditWithNoLineHeightKeepsItsFont)
{
    NZPlainTextEdit edit;
    QFont font = edit.font();
    // An odd size that the fitting would not reach here, so finding it again means the font was
    // not touched.
    font.setPixelSize(31);
    edit.setFont(font);
    edit.setLineCount(10);
    edit.resize(100, 9); // 9 / 10 = 0
    edit.show();
    EXPECT_EQ(edit.font().pixelSize(), 31);
    edit.setLineCount(3);
    // 90 pixels for three lines make 30 per line, and fitting sets in again from 20.
    edit.resize(100, 90);
    expectFitted(edit.font(), kComboSample, 20, 30, -1);
}

TEST(Editors, escapeAndReturnOnlyTakeTheFocusFromALineEdit)
{
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Back}) {
        FocusWindow window;
        auto *edit = new NZLineEdit(&window);
        edit->resize(200, 40);
        edit->show();
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        QSignalSpy returned(edit, &QLineEdit::returnPressed);
        // Press and release are sent separately because they do different things: focus may go
        // only at the release.
        QTest::keyPress(edit, key);
        EXPECT_TRUE(edit->hasFocus()) << key << ": the press is swallowed";
        QTest::keyRelease(edit, key);
        EXPECT_FALSE(edit->hasFocus()) << key << ": the release takes the focus";
        // The swallowed press never reaches the base class, so even Return does not report
        // returnPressed.
        EXPECT_EQ(returned.count(), 0);
    }
}

TEST(Editors, plainTextEditorsKeepReturnAndSwallowEscape)
{
    FocusWindow window;
    auto *edit = new NZPlainTextEdit(&window);
    edit->resize(200, 90);
    edit->show();
    edit->setFocus();
    // The base class has a textChanged without arguments, so the overload that carries the text
    // has to be picked explicitly.
    QSignalSpy changed(edit, qOverload<const QString &>(&NZPlainTextEdit::textChanged));
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("c"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("ab\nc"));
    // last() must not be called on an empty list, so the test stops here if nothing was emitted.
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last()[0].toString(), QStringLiteral("ab\nc")) << "the whole text";
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(edit->hasFocus());
    // Setting the text from code is reported just like typing.
    edit->setText(QStringLiteral("set"));
    EXPECT_EQ(changed.last()[0].toString(), QStringLiteral("set"));

    auto *grows = new NZRecommendablePlainTextEdit(&window);
    grows->show();
    grows->setFocus();
    QTest::keyClick(grows, Qt::Key_Return);
    EXPECT_EQ(grows->toPlainText(), QStringLiteral("\n"));
    QTest::keyClick(grows, Qt::Key_Back);
    EXPECT_FALSE(grows->hasFocus());
}

TEST(Editors, recommendingEditorAsksForItsTextPlusOneLine)
{
    NZRecommendablePlainTextEdit edit;
    const QFontMetrics metrics = edit.fontMetrics();
    // An empty editor already asks for room: a line break and a sample line with an ascender, a
    // descender and a CJK character are measured after the text.
    EXPECT_EQ(edit.recommendSize(), metrics.size(0, QStringLiteral("\r\nfg\u56fd")));
    edit.setText(QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(edit.recommendSize().height(), metrics.size(0, QStringLiteral("one\ntwo\nthree\r\nfg\u56fd")).height());
    EXPECT_GT(edit.recommendSize().height(), metrics.size(0, QStringLiteral("x\ny")).height());

    QObject *asObject = &edit;
    // The cast goes through QObject, and it finds the interface only because the class declares it
    // to the meta-object system. A plain QWidget gives null.
    EXPECT_NE(qobject_cast<NZRecommendableInterface *>(asObject), nullptr);
    QWidget plain;
    EXPECT_EQ(qobject_cast<NZRecommendableInterface *>(&plain), nullptr);
    // Overrides nothing, so it shows the default answer: an invalid size, meaning no wish.
    struct NoWish : NZRecommendableInterface {
    };
    NoWish none;
    EXPECT_EQ(none.recommendSize(), QSize(-1, -1));
}

TEST(Editors, lineEditStyleDrawsAFlatPanelInAPlainFrame)
{
    NZLineEditStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QLineEdit edit;
    edit.resize(40, 20);
    QStyleOptionFrame option;
    // initFrom overwrites the rectangle and the palette, so the line width and the colours have to
    // be set after it.
    option.initFrom(&edit);
    option.lineWidth = 2;
    option.palette.setColor(QPalette::Base, Qt::red);
    option.palette.setColor(QPalette::WindowText, Qt::blue);
    // The contents rectangle is moved by the line width of 2 and keeps its size of 40 by 20.
    EXPECT_EQ(style.subElementRect(QStyle::SE_LineEditContents, &option, &edit), QRect(2, 2, 40, 20));

    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
    }
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::blue));
    // The frame is 2 pixels wide: column 1 still belongs to it, and column 2 is the first with the
    // base colour.
    EXPECT_EQ(QColor(image.pixel(1, 10)), QColor(Qt::blue));
    EXPECT_EQ(QColor(image.pixel(2, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(20, 10)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(39, 19)), QColor(Qt::blue));

    // Wiped first, because the red from the drawing above would hide whether the next call paints.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, nullptr);
    }
    EXPECT_EQ(QColor(image.pixel(20, 10)), QColor(Qt::white)) << "no widget: nothing drawn";
}

TEST(Editors, comboBoxStyleLogsEveryCallAndForwardsIt)
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // Asked of the plain style before it is wrapped, which gives the value that forwarding has to
    // return.
    const int expectedHint = fusion->styleHint(QStyle::SH_ComboBox_Popup);
    NZComboBoxStyle style(fusion);
    // Started after the style is built, so only the three calls below can add lines.
    LogCapture log;
    EXPECT_EQ(style.styleHint(QStyle::SH_ComboBox_Popup), expectedHint);
    style.pixelMetric(QStyle::PM_ButtonMargin);
    QStyleOptionComboBox option;
    option.rect = QRect(0, 0, 100, 30);
    const QRect arrow = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, nullptr);
    // Exactly one line per call. The test stops here otherwise, since the lines are read by index
    // below.
    ASSERT_EQ(LogCapture::lines().size(), 3);
    EXPECT_EQ(LogCapture::lines()[0], QStringLiteral("styleHint %1").arg(int(QStyle::SH_ComboBox_Popup)));
    EXPECT_EQ(LogCapture::lines()[1], QStringLiteral("pixelMetric"));
    EXPECT_EQ(LogCapture::lines()[2], QStringLiteral("subControlRect %1 %2 rect %3 %4 %5 %6")
                                          .arg(int(QStyle::SC_ComboBoxArrow))
                                          .arg(int(QStyle::CC_ComboBox))
                                          .arg(arrow.x())
                                          .arg(arrow.y())
                                          .arg(arrow.width())
                                          .arg(arrow.height()));
}

TEST(Editors, resizingStillLaysOutTheBaseWidgets)
{
    // The fitted font must not cost the base classes their own resize work: the editable combo
    // box's edit field follows the box, and the text editor wraps at its new width.
    NZComboBox combo;
    combo.setEditable(true);
    combo.resize(120, 30);
    combo.show();
    const int narrowEdit = combo.lineEdit()->width();
    combo.resize(320, 30);
    // The box grows by 200 pixels, and the edit field has to take more than 150 of them. The rest
    // is leeway for the style's frame and arrow.
    EXPECT_GT(combo.lineEdit()->width(), narrowEdit + 150);

    NZPlainTextEdit edit;
    edit.setLineCount(6);
    // Turns 60 letters into 30 single ones, each followed by a space, so the text can wrap
    // anywhere. It has no line break, so it is one block and its line count is the number of
    // wrapped lines.
    edit.setText(QString(60, QLatin1Char('w')).replace(QLatin1String("ww"), QLatin1String("w ")));
    edit.resize(120, 120);
    edit.show();
    const int narrowLines = edit.document()->firstBlock().layout()->lineCount();
    // Only the width changes. The height per line stays at 120 / 6 = 20, so fewer lines mean a new
    // wrap width and not a smaller font.
    edit.resize(1200, 120);
    EXPECT_LT(edit.document()->firstBlock().layout()->lineCount(), narrowLines);
}
