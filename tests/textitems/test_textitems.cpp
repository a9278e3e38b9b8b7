// The four text item kinds: what each is made with, their text images per kind and option,
// "??" for a text that renders to nothing, translation with the page's variables, growing to
// the content, the item image and painting, and the rotation snap on release.

#include "textitem_fixture.h"
#include "textitem_helpers.h"

#include "document/dscontentmultilinebitmaptextgraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"

#include <QPainter>

#include <cmath>
#include <memory>

namespace {

using O = DSContentTextDrawOptions;
using TextItemTest::bitmapSize;
using TextItemTest::opts;
using TextItemTest::qtFontSize;

constexpr double kDotsPerMM = 203 / 25.4;

class TextItems : public TextItemTest::PageFixture
{
};

template <class T>
std::unique_ptr<DSContentTextGraphicsItem> make()
{
    return std::make_unique<T>(nullptr);
}

QImage toArgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool allTransparent(const QImage &image)
{
    const QImage argb = toArgb(image);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (argb.pixel(x, y) != 0u)
                return false;
    return true;
}

} // namespace

TEST_F(TextItems, EachKindStartsWithItsTypeRendererAndSizes)
{
    const struct Row {
        std::function<std::unique_ptr<DSContentTextGraphicsItem>()> create;
        const char *className;
        int type;
        int fontKind;
        QList<int> sizes;
    } rows[] = {
        {make<DSContentSingleLineBitmapTextGraphicsItem>,
         "DSContentSingleLineBitmapTextGraphicsItem",
         8,
         1,
         {16, 20, 24, 28, 32}},
        {make<DSContentMultiLineTrueTypeTextGraphicsItem>,
         "DSContentMultiLineTrueTypeTextGraphicsItem",
         11,
         2,
         {16, 20, 22, 24, 26, 28, 30, 32, 36, 40, 48, 56, 64, 72, 80, 88, 96}},
        {make<DSContentMultiLineQPainterTextGraphicsItem>,
         "DSContentMultiLineQPainterTextGraphicsItem",
         12,
         3,
         {16, 18, 20, 22, 24, 26, 28, 30, 32, 36, 40, 48, 56, 64, 72, 80, 88, 96}},
        {make<DSContentMultiLineBitmapTextGraphicsItem>,
         "DSContentMultiLineBitmapTextGraphicsItem",
         13,
         1,
         {16, 20, 24, 28, 32}},
    };
    for (const Row &row : rows) {
        const std::unique_ptr<DSContentTextGraphicsItem> item = row.create();
        EXPECT_EQ(item->itemType, row.type);
        EXPECT_EQ(item->fontKind, row.fontKind);
        EXPECT_EQ(item->fontSizeList, row.sizes);
        EXPECT_EQ(item->fontOptions.fontSize, 24);
        EXPECT_EQ(item->itemControllerMode, 0);
        EXPECT_DOUBLE_EQ(item->scaleWidthMin, 1.0);
        EXPECT_DOUBLE_EQ(item->scaleWidthMax, 7.0);
        EXPECT_DOUBLE_EQ(item->scaleHeightMin, 1.0);
        EXPECT_DOUBLE_EQ(item->scaleHeightMax, 7.0);
        EXPECT_TRUE(item->textImage.isNull());
        EXPECT_FALSE(item->itemUpdateEnabled);
        EXPECT_EQ(item->pVariableInterfaceManager, nullptr);
        EXPECT_STREQ(item->metaObject()->className(), row.className);
        // Cast by name: the text item and its text part, then the rectangle item.
        EXPECT_EQ(item->qt_metacast("DSContentTextGraphicsItem"), static_cast<void *>(item.get()));
        EXPECT_EQ(item->qt_metacast("DSContentTextInterface"),
                  static_cast<void *>(static_cast<DSContentTextInterface *>(item.get())));
        EXPECT_NE(item->qt_metacast("DSContentRectGraphicsItem"), nullptr);
    }
    // The text base on its own is type 2.
    DSContentTextGraphicsItem base;
    EXPECT_EQ(base.itemType, 2);
}

TEST_F(TextItems, ConstructorMakesThePageTheParent)
{
    auto *item = new DSContentMultiLineTrueTypeTextGraphicsItem(page);
    EXPECT_EQ(item->parentItem(), page);
    EXPECT_EQ(item->scene(), &scene);
}

TEST_F(TextItems, RendersOnceEnabledAndGrowsToTheText)
{
    auto *item = new DSContentSingleLineBitmapTextGraphicsItem(page);
    item->setItemScale(1, 1);
    item->setItemDPI(203, 203);
    item->setItemPosMM(QPointF(2, 3));
    item->pVariableInterfaceManager = &page->variableInterfaceManager;
    item->setText(QStringLiteral("\"ABCD\""));
    // Neither rendered nor fitted while the update switch is off: an item being built or read
    // renders once, with its final data.
    EXPECT_TRUE(item->textImage.isNull());
    EXPECT_EQ(item->itemSizeMM, QSizeF(0, 0));
    EXPECT_EQ(item->contentSizeMM, QSizeF(0, 0));

    item->itemUpdateEnabled = true;
    item->updateItem();
    EXPECT_EQ(item->textImage.size(), QSize(48, 24));
    EXPECT_NEAR(item->contentSizeMM.width(), 48 / kDotsPerMM, 1e-9);
    EXPECT_NEAR(item->contentSizeMM.height(), 24 / kDotsPerMM, 1e-9);
    EXPECT_NEAR(item->itemSizeMM.width(), 48 / kDotsPerMM, 1e-9);
    EXPECT_NEAR(item->itemSizeMM.height(), 24 / kDotsPerMM, 1e-9);
    EXPECT_NEAR(item->itemSizePixel.width(), 48, 1e-9);
    EXPECT_EQ(item->contentToImage(), item->textImage);
}

TEST_F(TextItems, TextImageSizesPerKindAndOption)
{
    const O options[] = {
        O(),
        opts({{&O::charSpacing, 2}, {&O::scaleWidth, 2}}),
        opts({{&O::paddingLeft, 3}, {&O::paddingTop, 4}, {&O::paddingRight, 5}, {&O::paddingBottom, 6}}),
        opts({{&O::lineSpacing, 5}, {&O::scaleHeight, 3}}),
        opts({{&O::sizeWidth, 150}, {&O::sizeHeight, 90}, {&O::textAlignment, 0x44}}),
    };
    const QString text = QStringLiteral("\"AB\nCDE\"");
    const QString shown = QStringLiteral("AB\nCDE");
    for (const O &o : options) {
        for (int fs : {16, 32}) {
            const auto setup = [&](DSContentTextGraphicsItem *item) {
                item->fontOptions.fontSize = fs;
                item->drawOptions = o;
            };
            auto *bitmap = addText<DSContentMultiLineBitmapTextGraphicsItem>(text, setup);
            EXPECT_EQ(bitmap->textImage.size(), bitmapSize(shown, fs, o)) << fs;
            auto *single = addText<DSContentSingleLineBitmapTextGraphicsItem>(text, setup);
            EXPECT_EQ(single->textImage.size(), bitmapSize(shown, fs, o)) << fs;
            auto *qt = addText<DSContentMultiLineQPainterTextGraphicsItem>(text, setup);
            EXPECT_EQ(qt->textImage.size(), qtFontSize(shown, qt->fontOptions, o)) << fs;
            EXPECT_EQ(qt->textImage.format(), QImage::Format_Grayscale8);
            auto *trueType = addText<DSContentMultiLineTrueTypeTextGraphicsItem>(text, setup);
            DSContentTrueTypeFontInterface renderer;
            EXPECT_EQ(trueType->textImage.size(),
                      renderer.getTextSize(shown, trueType->fontOptions, trueType->drawOptions))
                << fs;
            for (DSContentTextGraphicsItem *item :
                 {static_cast<DSContentTextGraphicsItem *>(bitmap), static_cast<DSContentTextGraphicsItem *>(qt),
                  static_cast<DSContentTextGraphicsItem *>(trueType)}) {
                // The content is exactly the image, the item at least as large.
                EXPECT_NEAR(item->contentSizeMM.width(), item->textImage.width() / kDotsPerMM, 1e-9);
                EXPECT_NEAR(item->contentSizeMM.height(), item->textImage.height() / kDotsPerMM, 1e-9);
                EXPECT_GE(item->itemSizeMM.width() + 1e-9, item->contentSizeMM.width());
                EXPECT_GE(item->itemSizeMM.height() + 1e-9, item->contentSizeMM.height());
            }
        }
    }
}

TEST_F(TextItems, EmptyRenderingShowsQuestionMarks)
{
    const struct Row {
        std::function<DSContentTextGraphicsItem *()> create;
    } rows[] = {
        {[this] { return addText<DSContentSingleLineBitmapTextGraphicsItem>(QString()); }},
        {[this] { return addText<DSContentMultiLineTrueTypeTextGraphicsItem>(QString()); }},
        {[this] { return addText<DSContentMultiLineQPainterTextGraphicsItem>(QString()); }},
        {[this] { return addText<DSContentMultiLineBitmapTextGraphicsItem>(QStringLiteral("\"\"")); }},
    };
    for (const Row &row : rows) {
        DSContentTextGraphicsItem *item = row.create();
        ASSERT_FALSE(item->textImage.isNull());
        EXPECT_EQ(item->textImage, item->getTextImage(QStringLiteral("??"), item->fontOptions, item->drawOptions))
            << item->itemType;
    }
    // A variable of field length 0 translates to nothing and shows "??" as well.
    DSContentEPLVariable empty;
    empty.variableNumber = 4;
    empty.fieldMaximumLength = 0;
    page->variableInterfaceManager.eplVariableInterface.defineVariables({empty});
    auto *variable = addText<DSContentSingleLineBitmapTextGraphicsItem>(QStringLiteral("V4"));
    EXPECT_EQ(variable->textImage.size(), QSize(24, 24));

    // A least width gives a blank image of that size instead.
    auto *blank = addText<DSContentMultiLineBitmapTextGraphicsItem>(
        QString(), [](DSContentTextGraphicsItem *item) { item->drawOptions.sizeWidth = 50; });
    EXPECT_EQ(blank->textImage.size(), QSize(50, 24));
    EXPECT_EQ(toArgb(blank->textImage).pixel(25, 12), 0u);

    // No renderer at all: no image, and the item keeps its size.
    auto *none = addText<DSContentMultiLineBitmapTextGraphicsItem>(
        QStringLiteral("\"A\""), [](DSContentTextGraphicsItem *item) { item->fontKind = 7; });
    EXPECT_TRUE(none->textImage.isNull());
    EXPECT_EQ(none->contentSizeMM, QSizeF(0, 0));
}

TEST_F(TextItems, SetTextSignalsOnceAndAnEqualTextRendersNothing)
{
    auto *item = addText<DSContentMultiLineBitmapTextGraphicsItem>(QStringLiteral("\"AB\""));
    QStringList emitted;
    QObject::connect(item, &DSContentTextGraphicsItem::textChanged, [&emitted](const QString &t) { emitted << t; });
    const qint64 before = item->textImage.cacheKey();
    item->setText(QStringLiteral("\"AB\""));
    item->onSetText(QStringLiteral("\"AB\""));
    EXPECT_TRUE(emitted.isEmpty());
    EXPECT_EQ(item->textImage.cacheKey(), before);

    item->onSetText(QStringLiteral("\"ABC\""));
    EXPECT_EQ(emitted, QStringList{QStringLiteral("\"ABC\"")});
    EXPECT_EQ(item->textImage.size(), QSize(36, 24));
    item->setText(QStringLiteral("\"ABCD\""));
    EXPECT_EQ(emitted.size(), 2);
    EXPECT_EQ(item->textImage.size(), QSize(48, 24));
}

TEST_F(TextItems, TranslatesWithThePageVariables)
{
    DSContentEPLVariable v;
    v.variableNumber = 1;
    v.fieldMaximumLength = 5;
    v.fieldJustification = QStringLiteral("N");
    v.variableValue = QStringLiteral("ab");
    DSContentEPLCounter c;
    c.counterNumber = 2;
    c.fieldMaximumLength = 3;
    c.fieldJustification = QStringLiteral("R");
    c.fieldFillChar = QStringLiteral("0");
    c.counterValue = QStringLiteral("7");
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    epl.defineVariables({v});
    epl.defineCounters({c});

    auto *item = addText<DSContentSingleLineBitmapTextGraphicsItem>(QStringLiteral("\"N:\"V1\"-\"C2"));
    EXPECT_EQ(item->translatedText(), QStringLiteral("N:ab-007"));
    EXPECT_EQ(item->textImage.size(), QSize(8 * 12, 24));

    // Values change without notification; the item shows them when told to translate again.
    epl.variables[1].variableValue = QStringLiteral("abcdefg");
    item->onTranslatedTextChanged();
    EXPECT_EQ(item->translatedText(), QStringLiteral("N:abcde-007"));
    EXPECT_EQ(item->textImage.size(), QSize(11 * 12, 24));

    // The Qt-font kind shows the same translated text.
    auto *qt = addText<DSContentMultiLineQPainterTextGraphicsItem>(QStringLiteral("\"N:\"V1"));
    EXPECT_EQ(qt->textImage.size(), qtFontSize(QStringLiteral("N:abcde"), qt->fontOptions, qt->drawOptions));

    // Without a manager the expression is shown as typed.
    item->pVariableInterfaceManager = nullptr;
    item->onTranslatedTextChanged();
    EXPECT_EQ(item->textImage.width(), item->text.size() * 12);
}

TEST_F(TextItems, GrowsToTheContentButNeverShrinks)
{
    auto *item = addText<DSContentMultiLineBitmapTextGraphicsItem>(QStringLiteral("\"ABCD\""));
    const QSizeF grown = item->itemSizeMM;
    EXPECT_NEAR(grown.width(), 48 / kDotsPerMM, 1e-9);

    item->setText(QStringLiteral("\"A\""));
    EXPECT_NEAR(item->contentSizeMM.width(), 12 / kDotsPerMM, 1e-9);
    EXPECT_EQ(item->itemSizeMM, grown);

    item->setText(QStringLiteral("\"A\nB\""));
    EXPECT_NEAR(item->itemSizeMM.width(), grown.width(), 1e-9);
    EXPECT_NEAR(item->itemSizeMM.height(), 48 / kDotsPerMM, 1e-9);

    // A bigger font through the fields, then the image notification.
    item->fontOptions.fontSize = 32;
    item->onTextImageChanged();
    EXPECT_NEAR(item->itemSizeMM.height(), 64 / kDotsPerMM, 1e-9);

    // A finer resolution makes the same dots fewer millimetres; the item keeps its size.
    const QSizeF before = item->itemSizeMM;
    page->setPageDPI(406, 406);
    EXPECT_NEAR(item->contentSizeMM.height(), 64 / (406 / 25.4), 1e-9);
    EXPECT_NEAR(item->itemSizeMM.height(), before.height(), 1e-9);
    // A coarser one grows it.
    page->setPageDPI(101.5, 101.5);
    EXPECT_NEAR(item->itemSizeMM.height(), 64 / (101.5 / 25.4), 1e-9);

    // Resolution 0 leaves the content size alone.
    const QSizeF content = item->contentSizeMM;
    item->setItemDPI(0, 0);
    item->setText(QStringLiteral("\"ABCDEFGH\""));
    EXPECT_EQ(item->contentSizeMM, content);
}

TEST_F(TextItems, WidthSetsTheWrapWidthAndRerenders)
{
    auto *item = addText<DSContentMultiLineTrueTypeTextGraphicsItem>(QStringLiteral("\"AB\""));
    item->setItemSizeMM(QSizeF(10, item->itemSizeMM.height()));
    EXPECT_EQ(item->drawOptions.lineWrapWidth, 80); // 10 / 25.4 * 203 = 79.92
    EXPECT_EQ(item->itemToImage().width(), 80);

    // Without wrapping a wider item shows the same rendering.
    const QImage unwrapped = item->textImage;
    item->setItemSizeMM(QSizeF(20, item->itemSizeMM.height()));
    EXPECT_EQ(item->drawOptions.lineWrapWidth, 160);
    EXPECT_EQ(item->textImage, unwrapped);

    // With wrapping on, a long text breaks at the item width and joins again when it widens.
    const QString sentence = QStringLiteral("\"wrap this text at the width of the item\"");
    auto *wrapping = addText<DSContentMultiLineTrueTypeTextGraphicsItem>(
        sentence, [](DSContentTextGraphicsItem *i) { i->drawOptions.lineWrapMode = 1; });
    // Before its first fit the wrap width was 0, so every character took a line of its own and
    // the item grew to that column; now it is made wider step by step.
    wrapping->setItemSizeMM(QSizeF(8, wrapping->itemSizeMM.height()));
    const int narrowWidth = wrapping->drawOptions.lineWrapWidth;
    const int narrowHeight = wrapping->textImage.height();
    wrapping->setItemSizeMM(QSizeF(60, wrapping->itemSizeMM.height()));
    EXPECT_GT(wrapping->drawOptions.lineWrapWidth, narrowWidth);
    EXPECT_LT(wrapping->textImage.height(), narrowHeight);
    EXPECT_LE(wrapping->textImage.width(), wrapping->drawOptions.lineWrapWidth);
}

TEST_F(TextItems, WrapWidthSetWhileUpdatesAreOffTakesEffectWhenSwitchedOn)
{
    // As the label file reader builds an item: geometry first, then the text, then the switch.
    const QString sentence = QStringLiteral("\"wrap this text at the width of the item\"");
    const auto build = [&](bool updatesFirst) {
        auto *item = new DSContentMultiLineTrueTypeTextGraphicsItem(page);
        item->setItemScale(1, 1);
        item->setItemDPI(203, 203);
        item->drawOptions.lineWrapMode = 1;
        item->pVariableInterfaceManager = &page->variableInterfaceManager;
        if (updatesFirst)
            item->itemUpdateEnabled = true;
        item->setItemSizeMM(QSizeF(20, 5));
        item->setText(sentence);
        item->itemUpdateEnabled = true;
        item->updateItem();
        return item;
    };
    const DSContentTextGraphicsItem *deferred = build(false);
    const DSContentTextGraphicsItem *immediate = build(true);
    EXPECT_EQ(deferred->drawOptions.lineWrapWidth, 160); // 20 / 25.4 * 203 = 159.84
    EXPECT_LE(deferred->textImage.width(), 160);
    EXPECT_GT(deferred->textImage.height(), 40); // broken into several lines of 24 dots
    EXPECT_EQ(deferred->textImage, immediate->textImage);
    EXPECT_EQ(deferred->itemSizeMM, immediate->itemSizeMM);
}

TEST_F(TextItems, ItemImageIsAtPrinterResolutionWithTheContentInPlace)
{
    page->setPageDPI(254, 254); // 10 dots per millimetre
    page->setPageScale(3.0);    // the zoom plays no part
    auto *item = addText<DSContentSingleLineBitmapTextGraphicsItem>(QStringLiteral("\"AB\""));
    item->setItemSizeMM(QSizeF(10, 5));
    item->setContentPosMM(QPointF(1.0, 0.5));
    const QImage image = item->itemToImage();
    EXPECT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.format(), QImage::Format_RGBA8888_Premultiplied);
    const QImage argb = toArgb(image);
    EXPECT_EQ(argb.copy(10, 5, 24, 24), item->textImage);
    // Transparent around the content.
    EXPECT_TRUE(allTransparent(argb.copy(0, 0, 10, 50)));
    EXPECT_TRUE(allTransparent(argb.copy(34, 0, 66, 50)));
    EXPECT_TRUE(allTransparent(argb.copy(0, 29, 100, 21)));

    // A size from outside never asks for an image beyond the shared cap.
    item->setItemSizeMM(QSizeF(10000, 1));
    EXPECT_EQ(item->itemToImage().size(), QSize(16384, 24)); // not lower than its content
}

TEST_F(TextItems, PaintStretchesTheImageOverTheContentRectangle)
{
    page->setPageScale(2.0);
    auto *item = addText<DSContentSingleLineBitmapTextGraphicsItem>(QStringLiteral("\"AB\""));
    item->setItemSizeMM(QSizeF(item->itemSizeMM.width() * 2, item->itemSizeMM.height()));
    item->setContentPosMM(QPointF(24 / kDotsPerMM, 0)); // 24 dots, 48 scene pixels
    EXPECT_NEAR(item->contentSizePixel.width(), 48, 1e-9);
    EXPECT_NEAR(item->contentPosPixel.x(), 48, 1e-9);

    QImage canvas(96, 48, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    item->paint(&painter, nullptr, nullptr);
    painter.end();
    // Nothing but the text: the left half stays empty, the right half is the image at 2x.
    EXPECT_TRUE(allTransparent(canvas.copy(0, 0, 48, 48)));
    EXPECT_EQ(canvas.copy(48, 0, 48, 48), item->textImage.scaled(48, 48));

    // No image, nothing drawn.
    DSContentSingleLineBitmapTextGraphicsItem bare;
    QImage empty(10, 10, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QPainter p2(&empty);
    bare.paint(&p2, nullptr, nullptr);
    p2.end();
    EXPECT_TRUE(allTransparent(empty));
}

TEST_F(TextItems, RotationSnapsToAQuarterTurnOnReleaseOfTheRotationHandle)
{
    const struct {
        double before;
        double after;
    } rows[] = {
        {0, 0},     {44, 0},    {45, 0},    {45.5, 90},  {46, 90},        {90, 90},   {135, 90},
        {136, 180}, {225, 180}, {226, 270}, {315, 270},  {316, 0},        {359.4, 0}, {-100, 270},
        {-44, 0},   {-46, 270}, {-0.5, 0},  {-180, 180}, {720 + 100, 90},
    };
    auto *item =
        addText<DSContentMultiLineTrueTypeTextGraphicsItem>(QStringLiteral("\"Rotate me\""), nullptr, QPointF(20, 15));
    onlyHandle(item, ControllerRotate);
    item->setSelected(true);
    for (const auto &row : rows) {
        item->setRotation(row.before);
        const QPointF at = handleCentre(item, ControllerRotate);
        mouse.press(at);
        mouse.release(at);
        EXPECT_DOUBLE_EQ(item->rotation(), row.after) << row.before;
    }

    // A real turn of the handle: the rotation follows the pointer, then snaps on release.
    item->setRotation(0);
    const QPointF origin = item->mapToScene(QPointF(0, 0));
    const QPointF from = handleCentre(item, ControllerRotate);
    const QPointF arm = from - origin;
    const double turn = 60 * 3.141592653589793 / 180;
    const QPointF to = origin
                       + QPointF(arm.x() * std::cos(turn) - arm.y() * std::sin(turn),
                                 arm.x() * std::sin(turn) + arm.y() * std::cos(turn));
    mouse.press(from);
    mouse.move(to);
    EXPECT_NEAR(item->rotation(), 60, 1e-6);
    mouse.release(to);
    EXPECT_DOUBLE_EQ(item->rotation(), 90);

    // Releasing the move handle leaves the rotation alone.
    item->setRotation(30);
    onlyHandle(item, ControllerItemMove);
    const QPointF grip = handleCentre(item, ControllerItemMove);
    mouse.press(grip);
    mouse.release(grip);
    EXPECT_DOUBLE_EQ(item->rotation(), 30);
}
