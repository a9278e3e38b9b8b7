// Label file blocks of the item kinds, their copy operations, and round trips of a page that
// holds every kind.

#include "everykind.h"
#include "labelfiletestutil.h"

#include "document/dscaps.h"

#include "document/dscontentbarcodegraphicsitem.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentcontrollerboxgraphicsitem.h"
#include "document/dscontentcontrollerlinegraphicsitem.h"
#include "document/dscontentcontrollerpointgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentmultilinebitmaptextgraphicsitem.h"
#include "document/dscontentmultilineqpaintertextgraphicsitem.h"
#include "document/dscontentmultilinetruetypetextgraphicsitem.h"
#include "document/dscontentqrcodegraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dscontentsinglelinebitmaptextgraphicsitem.h"
#include "document/dspagegraphicsitemutils_items.h"
#include "document/nzlogtimeutils.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The check on the text does not stop the test: a failed save reports the writer's own error and
// hands back a null string, which the caller then compares or parses like any other.
QString saveString(DSPageGraphicsItem *page)
{
    QString error;
    const QString text = DSPageGraphicsItemUtils_SavePageItemToXmlString(page, &error);
    EXPECT_FALSE(text.isNull()) << error.toStdString();
    return text;
}

// The file is opened without the text flag, so Qt changes no line ends and comparisons see the
// bytes as they are on disk. A file that can't be opened records a failure and yields an empty
// array.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A page file with one item element of the given type and body.
QString itemFile(int type, const QString &body)
{
    // The type replaces %1 first and the body goes in last, so a percent sign inside the body is
    // never taken for a place marker.
    return QStringLiteral("<DSPageGraphicsItem><childItems><Item><itemType>%1</itemType>%2</Item></childItems>"
                          "</DSPageGraphicsItem>")
        .arg(type)
        .arg(body);
}

// Loads a page holding one item into the caller's page and returns that item, which the page owns.
// The checks are non-fatal because the fatal kind can't be used in a function that returns a
// value; callers therefore assert the pointer, which is null when no child is a T. T may be a
// shared base class, as for the four text kinds.
template <typename T>
T *loadSingle(DSPageGraphicsItem *page, int type, const QString &body)
{
    EXPECT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page, itemFile(type, body)));
    const QList<T *> items = childrenOfType<T>(page);
    EXPECT_EQ(items.size(), 1);
    return items.isEmpty() ? nullptr : items.first();
}

// Saves a page, loads it and saves it again. Equal files alone would not show a value that both
// the writer and the reader drop, so the items are then compared pair by pair with those first
// added.
TEST(LabelFileItems, EveryKindRoundTripsByteIdenticalThroughFiles)
{
    auto page = makeDefaultPage();
    const QList<QGraphicsItem *> items = EveryKind_AddItems(page.get());
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), first));
    // This page is built bare, without makeDefaultPage, so the default page's settings can reach
    // the second file only through the first one.
    DSPageGraphicsItem loaded;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&loaded, first));
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(&loaded, second));
    EXPECT_EQ(readFile(first), readFile(second));

    // Items are paired by index, so this also needs the reader to keep the order in which they
    // were added. The size check must come first and be fatal, or the loop could index past the
    // end.
    const QList<QGraphicsItem *> back = loaded.childItems();
    ASSERT_EQ(back.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto *a = dynamic_cast<DSContentRectGraphicsItem *>(items[i]);
        auto *b = dynamic_cast<DSContentRectGraphicsItem *>(back[i]);
        ASSERT_TRUE(a && b);
        SCOPED_TRACE(a->metaObject()->className());
        // The class names come from the running objects' meta objects, so a kind rebuilt as a mere
        // base class fails here even if the shared values agree.
        EXPECT_STREQ(b->metaObject()->className(), a->metaObject()->className());
        EXPECT_EQ(b->itemUUID, a->itemUUID);
        EXPECT_EQ(b->itemProperties, a->itemProperties);
        EXPECT_EQ(b->itemPosMM, a->itemPosMM);
        EXPECT_EQ(b->rotation(), a->rotation());
        EXPECT_EQ(b->rectColor, a->rectColor);
        EXPECT_EQ(b->itemToImage(), a->itemToImage());
    }
    // value(0) gives a null pointer for an empty list, which the assertion turns into a failure
    // instead of a crash.
    auto *box = childrenOfType<DSContentBoxGraphicsItem>(&loaded).value(0);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->borderThickness, 0.75);
    auto *picture = childrenOfType<DSContentImageGraphicsItem>(&loaded).value(0);
    ASSERT_TRUE(picture);
    // One opaque black pixel and one fully transparent pixel show that both colour and alpha
    // survive being stored in the file.
    EXPECT_EQ(picture->image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(picture->image.pixel(3, 4), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(picture->image.pixel(5, 5)), 0);
}

// Four quarter turns bring the label back: every kind, at fractional angles (as label files and
// the canvas make them), whatever the resolution across and down and the zoom.
TEST(LabelFileItems, FourQuarterTurnsGiveBackTheSavedFile)
{
    // The unequal resolutions come in both orders because a quarter turn moves a length from
    // across to down, or back. A conversion that uses the wrong one of the two shows up only when
    // they differ.
    const struct {
        double dpiAcross, dpiDown, zoom;
    } cases[] = {
        {203, 203, 1.0}, {300, 300, 1.0}, {203, 300, 0.5}, {300, 203, 2.5}, {203, 203, 0.37},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpiAcross << " x " << c.dpiDown << " dpi, zoom " << c.zoom);
        auto page = makeDefaultPage();
        // Resolution and zoom are set before the items are added, so the items join a page that
        // already has the settings it is turned with.
        page->setPageDPI(c.dpiAcross, c.dpiDown);
        page->setPageScale(c.zoom);
        const QList<QGraphicsItem *> items = EveryKind_AddItems(page.get());
        // Each item gets its own angle: 53.13, 90.90, 128.67 and so on. fmod keeps them below a
        // full circle, so a tenth item would get 393.06 - 360 = 33.06.
        double angle = 53.13;
        for (QGraphicsItem *item : items) {
            item->setRotation(angle);
            angle = std::fmod(angle + 37.77, 360.0);
        }
        // The reference text is taken after the angles are set and before the first turn, so it
        // holds the fractional angles that the four turns must bring back.
        const QString saved = saveString(page.get());
        // The first turn adds exactly a quarter to an item that turns with the label.
        auto *line = childrenOfType<DSContentLineGraphicsItem>(page.get()).value(0);
        ASSERT_TRUE(line);
        const double lineBefore = line->rotation();
        DSPageGraphicsItemUtils_ClockwiseRotatePageItem(page.get());
        // The tolerance allows for rounding when 90 is added to a fractional angle. Without this
        // check, a turn that did nothing at all would still pass the comparison after four turns.
        EXPECT_NEAR(line->rotation(), lineBefore + 90.0, 1e-9);
        // Counting starts at 1 because one turn is already done; the three here make four.
        for (int turn = 1; turn < 4; ++turn)
            DSPageGraphicsItemUtils_ClockwiseRotatePageItem(page.get());
        EXPECT_EQ(saveString(page.get()), saved);
    }
}

// Pins every byte the writer puts out for every kind, so that a change to how the kinds are
// written (not just to how they read back) shows. Identifiers are new on each run and are masked.
TEST(LabelFileItems, EveryKindWritesTheGoldenFile)
{
    auto page = makeDefaultPage();
    EveryKind_AddItems(page.get());
    QString text = saveString(page.get());
    // A pair of braces around 36 lower-case hex digits or hyphens is a UUID: 32 digits and 4
    // hyphens. All of them become the same text, so this comparison does not tell whether the
    // identifiers differ from each other.
    text.replace(QRegularExpression(QStringLiteral("\\{[0-9a-f-]{36}\\}")), QStringLiteral("{uuid}"));
    const QByteArray golden = readFile(QStringLiteral(VORNIDEX_TEST_DATA_DIR "/everykind.xml"));
    // Compared by hand and not with EXPECT_EQ, so a mismatch doesn't print two whole files. The
    // actual text goes to the build directory, where it can be diffed with the golden file; the
    // failure is recorded even if that file can't be written.
    if (text.toUtf8() != golden) {
        QFile actual(QStringLiteral(VORNIDEX_BINARY_DIR "/everykind.actual.xml"));
        if (actual.open(QIODevice::WriteOnly))
            actual.write(text.toUtf8());
        ADD_FAILURE() << "written file differs from tests/labelfile/data/everykind.xml; see "
                      << actual.fileName().toStdString();
    }

    // And the reader takes every value of it back: the file reloads and saves unchanged.
    DSPageGraphicsItem loaded;
    // The golden file holds the masked identifier for every item. The new save is not masked, so
    // the reader must keep identifiers as plain text, even repeated ones that are not real UUIDs.
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&loaded, QString::fromUtf8(golden)));
    EXPECT_EQ(saveString(&loaded).toUtf8(), golden);
}

// Every kind holding values of every sort: markup characters, a carriage return, control
// characters (written encoded, with the mark), an unpaired surrogate, characters beyond the basic
// plane, empty and whitespace-only values, reals that sit exactly between two printed ones.
void fillWithValuesOfEverySort(DSPageGraphicsItem *page)
{
    // Other lines pick from this list by index, so a change in its order changes the golden file.
    // The control characters are split into several literals because a hex escape takes in every
    // hex digit that follows: joined up, the "01" would become part of the first character. The
    // markup entry holds "]]>", which ends a CDATA section and may not stand bare in XML text.
    const QStringList values = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("a\r\nb\rc\td"),
        QStringLiteral("<x a=\"1\" b='2'>&amp;]]>]>]]]]>"),
        QString::fromUtf16(u"\x001d"
                           u"01"
                           u"\x0004"),
        QString(QChar(0xD800)) + QStringLiteral("z"),
        QString(QChar(0xFFFE)),
        QStringLiteral("\u00e9\u20ac\u6807\u7b7e \U0001F3F7\U0001F600\uFFFD"),
    };
    page->pageName = values.at(2);
    page->pageVersion = values.at(0);
    // Fixed identifiers here and on the items make the saved file the same on each run, so it can
    // be compared without masking.
    page->pageUUID = QStringLiteral("{page}");
    for (int i = 0; i < values.size(); ++i)
        page->pageProperties.insert(QStringLiteral("k%1").arg(i), values.at(i));
    auto &epl = page->variableInterfaceManager.eplVariableInterface;
    // The shifts of 0, 1 and 3, taken modulo 8, put each value into each of the three fields
    // exactly once over the eight variables. Variable 0 gets the null string, the space and the
    // markup; variable 7 gets values 7, 0 and 2.
    for (int i = 0; i < values.size(); ++i) {
        DSContentEPLVariable v;
        v.variableNumber = i;
        v.fieldFillChar = values.at(i);
        v.variablePrompt = values.at((i + 1) % values.size());
        v.variableValue = values.at((i + 3) % values.size());
        epl.variables.insert(i, v);
    }
    DSContentEPLCounter counter;
    counter.counterPrompt = values.at(3);
    epl.counters.insert(0, counter);
    epl.dateVariableValueFormat = values.at(1);

    const QList<QGraphicsItem *> items = EveryKind_AddItems(page);
    for (int i = 0; i < items.size(); ++i) {
        auto *item = dynamic_cast<DSContentBaseRectGraphicsItem *>(items.at(i));
        // A fatal check in a helper leaves only the helper; the calling test goes on with a partly
        // filled page and fails at its comparison as well.
        ASSERT_NE(item, nullptr);
        // Name, version, property, text and font name use different shifts, so one item holds
        // different sorts of value side by side. Item 0, for instance, has a null name and the
        // control characters as its version.
        item->itemName = values.at(i % values.size());
        item->itemVersion = values.at((i + 4) % values.size());
        item->itemUUID = QStringLiteral("{item %1}").arg(i);
        // Whatever properties the item came with are dropped, and only odd items get a new one, so
        // the file shows both an empty and a filled property list.
        item->itemProperties.clear();
        if (i % 2)
            item->itemProperties.insert(QStringLiteral("p"), values.at((i + 5) % values.size()));
        // The text part is a separate base class, so this cast goes sideways and gives null for
        // kinds without text. The values are assigned straight to the fields, bypassing setText.
        if (auto *text = dynamic_cast<DSContentTextInterface *>(item)) {
            text->text = values.at((i + 2) % values.size());
            text->fontOptions.fontName = values.at((i + 3) % values.size());
        }
    }
    // 1/128 and 3/256 lie halfway between two six-place decimals; the others are signs and ends.
    auto *rect = dynamic_cast<DSContentBaseRectGraphicsItem *>(items.at(0));
    // 0.0078125 lies exactly between 0.007812 and 0.007813 and is exact in binary, so the golden
    // file fixes which way the writer rounds a tie.
    rect->itemPosMM = QPointF(0.0078125, -0.01171875);
    // Negative zero equals zero in a comparison but can still be printed with a minus sign, so
    // only the bytes of the file show how it is written.
    rect->itemSizeMM = QSizeF(-0.0, 10000.0);
    // The first value is too small for six decimals, leaving only zeros and perhaps a sign; the
    // second has nine digits before the point as well as a long fraction.
    rect->itemAlignToParentPosMM = QPointF(-0.0000004, 123456789.987654321);
    // 1e-7 vanishes at six decimals, while 1e22 written out in full has 23 digits before the
    // point.
    rect->contentPosMM = QPointF(1e-7, -1e22);
    // Neither value is exact in binary; 2/3 must be rounded up to end in 7 at the sixth decimal.
    rect->contentSizeMM = QSizeF(0.1, 2.0 / 3.0);
    rect->setRotation(-1e300);
    // This relies on EveryKind_AddItems putting the table last; the assertion below catches a
    // change in that order.
    auto *table = dynamic_cast<DSContentSheetGraphicsItem *>(items.last());
    ASSERT_NE(table, nullptr);
    // Eight values go into a grid of three rows and two columns. Values 0 to 5 each hit a
    // different cell, then value 6 lands on 0,0 and value 7 on 1,1, replacing values 0 and 1. The
    // cells end up with values 2 to 7.
    for (int i = 0; i < values.size(); ++i) {
        DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
        part.text = values.at(i);
        table->cells.insert(DSContentSheetGraphicsItem::cellKey(i % 3, i % 2), part);
    }
}

// The sibling library's variables of every type.
void fillWithLibraryVariables(DSPageGraphicsItem *page)
{
    page->pageUUID = QStringLiteral("{page}");
    // The type number chooses which dialect the page uses; here it is the one whose variables are
    // filled in below, and emptyEverything uses 0 for none.
    page->variableInterfaceManager.variableInterfaceType = 2;
    auto &variables = page->variableInterfaceManager.tamselLibVariableInterface.variables;
    // The type is stored as the character code of a letter. Each variable gets values in all four
    // sub-records whatever its letter, so the golden file also pins how the parts that don't match
    // the type are treated.
    const int types[] = {'V', 'C', 'D', 'T', 'X'};
    for (int i = 0; i < 5; ++i) {
        DSContentTamselLibVariable v;
        v.variableNumber = i;
        v.variableType = types[i];
        // The prompt mixes markup characters, which need escaping, with a carriage return, which
        // an XML parser would turn into a line feed if it were written bare.
        v.variablePrompt = QStringLiteral("<%1 & \r>").arg(i);
        v.normalVariable.fieldInitValue = QStringLiteral("\x01");
        v.counterVariable.fieldInitValue = QStringLiteral("7");
        v.counterVariable.degreeValue = -2;
        v.dateVariable.dateFormat = QString();
        v.timeVariable.timeFormat = QStringLiteral(" ");
        variables.insert(i, v);
    }
}

// An empty page with no variable dialect and nothing in its values.
void emptyEverything(DSPageGraphicsItem *page)
{
    page->pageName.clear();
    page->pageVersion.clear();
    page->pageUUID.clear();
    page->pageProperties.clear();
    page->variableInterfaceManager.variableInterfaceType = 0;
}

// Pins every byte of the files the writer puts out, the byte-order mark included, for values of
// every sort and both variable dialects.
TEST(LabelFileItems, SavedFilesKeepTheirBytesForValuesOfEverySort)
{
    // Each golden file is paired with the function that fills a fresh default page for it, so a
    // new set of values needs only a row here and a data file of that name.
    const struct {
        const char *golden;
        void (*fill)(DSPageGraphicsItem *);
    } cases[] = {
        {"valuesofeverysort.xml", fillWithValuesOfEverySort},
        {"libraryvariables.xml", fillWithLibraryVariables},
        {"emptyvalues.xml", emptyEverything},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        auto page = makeDefaultPage();
        c.fill(page.get());
        const QString path = dir.filePath(QLatin1String(c.golden));
        // The save goes through a real file and not through saveString, because the check covers
        // the bytes on disk.
        ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), path));
        const QByteArray written = readFile(path);
        const QByteArray golden = readFile(QStringLiteral(VORNIDEX_TEST_DATA_DIR "/") + QLatin1String(c.golden));
        if (written != golden) {
            QFile actual(QStringLiteral(VORNIDEX_BINARY_DIR "/") + QLatin1String(c.golden) + QStringLiteral(".actual"));
            if (actual.open(QIODevice::WriteOnly))
                actual.write(written);
            ADD_FAILURE() << "written file differs from tests/labelfile/data/" << c.golden << "; see "
                          << actual.fileName().toStdString();
        }
    }
}

// The reader builds no handles; built afterwards, they stand where handles placed anew from the
// item's final geometry stand.
TEST(LabelFileItems, LoadedItemsHaveTheirHandlesInPlace)
{
    // The golden file serves as input here because it already holds an item of every kind.
    const QByteArray golden = readFile(QStringLiteral(VORNIDEX_TEST_DATA_DIR "/everykind.xml"));
    DSPageGraphicsItem loaded;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&loaded, QString::fromUtf8(golden)));
    const QList<DSContentRectGraphicsItem *> items = childrenOfType<DSContentRectGraphicsItem>(&loaded);
    ASSERT_FALSE(items.isEmpty());
    // Builds the handles if need be, then lists the place and size of the box, the line and each
    // point in a fixed order, so that two readings of one item can be compared as lists.
    const auto handleGeometry = [](DSContentRectGraphicsItem *item) {
        item->ensureControl();
        QVector<QRectF> out;
        out.append(QRectF(item->controllerBox->pos(), item->controllerBox->boundingRect().size()));
        out.append(QRectF(item->controllerLine->pos(), item->controllerLine->boundingRect().size()));
        for (const DSContentControllerPointGraphicsItem *point : item->controllerPoints)
            out.append(QRectF(point->pos(), point->boundingRect().size()));
        return out;
    };
    for (DSContentRectGraphicsItem *item : items) {
        SCOPED_TRACE(item->itemType);
        // This has to come before the first call of handleGeometry, which builds the handles and
        // would make the check meaningless.
        EXPECT_EQ(item->controllerBox, nullptr);
        const QVector<QRectF> asLoaded = handleGeometry(item);
        // A changed margin places every handle anew from the item's geometry.
        const int margin = item->controllerBoxMargin;
        // Going one step away and back makes the margin really change, yet ends at the value the
        // item had when loaded, so both readings describe the same geometry.
        item->setControllerBoxMargin(margin + 1);
        item->setControllerBoxMargin(margin);
        // QRectF compares with a small tolerance, so rounding noise from the new placement does
        // not fail the test.
        EXPECT_EQ(asLoaded, handleGeometry(item));
    }
}

// The table of kinds and the classes agree: each row that makes items makes one of its own code,
// and an item that claims another kind's code saves, loads and copies with its shared parts only.
TEST(LabelFileItems, KindTableRowsMakeItemsOfTheirOwnCode)
{
    auto page = makeDefaultPage();
    // The range runs past the codes used in these tests at both ends. A code without a row, or a
    // row that can't create an item, is skipped and not counted as a failure.
    for (int type = -1; type <= 15; ++type) {
        SCOPED_TRACE(type);
        const DSPageGraphicsItemUtils_ItemKind *kind = DSPageGraphicsItemUtils_FindItemKind(type);
        if (!kind || !kind->create)
            continue;
        // The new item is a child of the page, which deletes it, so the test keeps no ownership.
        DSContentBaseGraphicsItem *item = kind->create(page.get());
        ASSERT_TRUE(item);
        EXPECT_EQ(item->itemType, type);
        EXPECT_EQ(item->parentItem(), page.get());
    }

    // A plain rectangle item that carries the table's code. It makes the code and the class
    // disagree, which no regular kind does in this test.
    class Impostor : public DSContentRectGraphicsItem
    {
    public:
        explicit Impostor(DSPageGraphicsItem *page) : DSContentRectGraphicsItem(page) { itemType = ItemTypeSheet; }
    };
    auto source = makeDefaultPage();
    auto *impostor = new Impostor(source.get());
    impostor->setRectColor(QColor(Qt::blue));
    const QString text = saveString(source.get());
    // The text lacks a border thickness although the code says table: what is written follows what
    // the object really is, not only the code it claims.
    EXPECT_FALSE(text.contains(QLatin1String("borderThickness")));
    // The page already holds the items made in the loop above, so the checks look only at the
    // returned list of new copies.
    const QList<QGraphicsItem *> copies =
        DSPageGraphicsItemUtils_CopyPageChildItems(page.get(), source->childItems(), QPointF(0.0, 0.0));
    ASSERT_EQ(copies.size(), 1);
    // The copy is a real table because it is created from the code. The impostor has no table
    // values to give it, so just the shared parts, such as the colour, are carried over.
    auto *copy = dynamic_cast<DSContentSheetGraphicsItem *>(copies.first());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->rectColor, QColor(Qt::blue));
}

// The expected pieces include the exact line breaks and indentation, so they pin the order and
// nesting of the elements as well as their values. The barcode has two rows because its block is
// long: one pins its head and the other its tail. Of the picture, only the start of its data is
// pinned.
TEST(LabelFileItems, BlocksAreWrittenAfterTheColourInFileOrder)
{
    auto page = makeDefaultPage();
    EveryKind_AddItems(page.get());
    const QString text = saveString(page.get());
    struct Case {
        const char *element;
        const char *expected;
    };
    const Case cases[] = {
        {"DSContentBoxGraphicsItem",
         "<rectColor>0xFF000000</rectColor>\n   <borderThickness>0.750000</borderThickness>\n  </DSContentBoxGraphicsItem>"},
        {"DSContentLineGraphicsItem",
         "<rectColor>0xFFFF0000</rectColor>\n   <lineColor>0xFFFF0000</lineColor>\n  </DSContentLineGraphicsItem>"},
        {"DSContentImageGraphicsItem", "<rectColor>0xFF000000</rectColor>\n   <image>iVBORw0KGgo"},
        {"DSContentBarcodeGraphicsItem",
         "<rectColor>0xFF000000</rectColor>\n   <text>\"ABC-123\"</text>\n   <fontOptions>\n    <fontName></fontName>\n    <fontSize>24</fontSize>\n   </fontOptions>\n   <drawOptions>\n    <sizeWidth>"},
        {"DSContentBarcodeGraphicsItem",
         "<lineWrapWidth>0</lineWrapWidth>\n   </drawOptions>\n   <barcodeHeightMM>6.500000</barcodeHeightMM>\n   <barcodeType>4</barcodeType>\n   <barcodeNarrowBarDots>3</barcodeNarrowBarDots>\n   <barcodeWideBarDots>5</barcodeWideBarDots>\n   <barcodeBottomHRTextPrintable>1</barcodeBottomHRTextPrintable>\n  </DSContentBarcodeGraphicsItem>"},
        {"DSContentQRCodeGraphicsItem",
         "</drawOptions>\n   <unitWidth>4</unitWidth>\n   <errorCorrectionLevel>2</errorCorrectionLevel>\n   <qrcodeVersion>3</qrcodeVersion>\n  </DSContentQRCodeGraphicsItem>"},
        {"DSContentMultiLineBitmapTextGraphicsItem",
         "<paddingLeft>1</paddingLeft>\n    <paddingTop>0</paddingTop>\n    <paddingRight>0</paddingRight>\n    <paddingBottom>0</paddingBottom>\n    <charSpacing>2</charSpacing>\n    <lineSpacing>0</lineSpacing>\n    <scaleWidth>1</scaleWidth>\n    <scaleHeight>2</scaleHeight>\n    <textAlignment>68</textAlignment>\n    <bold>0</bold>\n    <inverse>0</inverse>\n    <underline>1</underline>\n    <deleteline>0</deleteline>\n    <lineWrapMode>0</lineWrapMode>\n    <lineWrapWidth>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_TRUE(text.contains(QLatin1String(c.expected)));
        // Counting the opening tag shows that the block occurs once, which a search for its
        // contents alone would not.
        EXPECT_EQ(text.count(QStringLiteral("<%1>").arg(QLatin1String(c.element))), 1);
    }
}

TEST(LabelFileItems, ShapeBlockDefaultsAndRules)
{
    {
        DSPageGraphicsItem page;
        // An empty body leaves every value to its default, which is how a file that lacks the
        // element loads.
        auto *box = loadSingle<DSContentBoxGraphicsItem>(&page, 7, QString());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->borderThickness, 0.5);
    }
    {
        DSPageGraphicsItem page;
        auto *box =
            loadSingle<DSContentBoxGraphicsItem>(&page, 7, QStringLiteral("<borderThickness>inf</borderThickness>"));
        ASSERT_TRUE(box);
        // A value that isn't finite falls back to the default of 0.5 and is not clamped. The
        // finite 1e7 below is too large and is cut to 10000 instead.
        EXPECT_EQ(box->borderThickness, 0.5);
        DSPageGraphicsItem other;
        auto *big =
            loadSingle<DSContentBoxGraphicsItem>(&other, 7, QStringLiteral("<borderThickness>1e7</borderThickness>"));
        ASSERT_TRUE(big);
        EXPECT_EQ(big->borderThickness, 10000.0);
    }
    {
        DSPageGraphicsItem page;
        auto *line = loadSingle<DSContentLineGraphicsItem>(
            &page, 5, QStringLiteral("<rectColor>0xFF0000FF</rectColor><lineColor>0xFFFF0000</lineColor>"));
        ASSERT_TRUE(line);
        // The file gives blue as the shared colour and red as the line's own colour; the line's
        // own colour wins.
        EXPECT_EQ(line->rectColor, QColor(Qt::red));
    }
    {
        // The JPEG is made at run time from an opaque image with unequal sides, so swapped width
        // and height would show. It has no alpha channel, yet the loaded picture must be in the
        // premultiplied format used for the others.
        QImage jpegSource(16, 8, QImage::Format_RGB32);
        jpegSource.fill(Qt::white);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(jpegSource.save(&buffer, "JPEG"));
        DSPageGraphicsItem page;
        auto *picture = loadSingle<DSContentImageGraphicsItem>(
            &page, 1, QStringLiteral("<image>%1</image>").arg(QString::fromLatin1(jpeg.toBase64())));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->image.size(), QSize(16, 8));
        EXPECT_EQ(picture->image.format(), QImage::Format_ARGB32_Premultiplied);
        DSPageGraphicsItem other;
        // Text that yields no picture leaves a null image and does not fail the load: loadSingle
        // still expects success and one item.
        auto *none = loadSingle<DSContentImageGraphicsItem>(&other, 1, QStringLiteral("<image>no picture</image>"));
        ASSERT_TRUE(none);
        EXPECT_TRUE(none->image.isNull());
    }
}

TEST(LabelFileItems, CopiesCarryTheKindsOwnValues)
{
    auto source = makeDefaultPage();
    const QList<QGraphicsItem *> items = EveryKind_AddItems(source.get());
    auto target = makeDefaultPage();
    // Unlike the default page's settings, this resolution is set explicitly, so the copies can be
    // checked for having taken it from the target page.
    target->setPageDPI(300, 300);
    const QList<QGraphicsItem *> copies =
        DSPageGraphicsItemUtils_CopyPageChildItems(target.get(), items, QPointF(1, 2));
    ASSERT_EQ(copies.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto *a = dynamic_cast<DSContentRectGraphicsItem *>(items[i]);
        auto *b = dynamic_cast<DSContentRectGraphicsItem *>(copies[i]);
        ASSERT_TRUE(a && b);
        SCOPED_TRACE(a->metaObject()->className());
        EXPECT_STREQ(b->metaObject()->className(), a->metaObject()->className());
        EXPECT_EQ(b->parentItem(), target.get());
        // The offset is in millimetres and differs between the axes, so swapped axes would be
        // noticed; it must hold whatever the target's resolution.
        EXPECT_EQ(b->itemPosMM, a->itemPosMM + QPointF(1, 2));
        EXPECT_EQ(b->itemDPI.x, 300.0);
        EXPECT_EQ(b->rectColor, a->rectColor);
        EXPECT_EQ(b->rotation(), a->rotation());
    }
    EXPECT_EQ(childrenOfType<DSContentBoxGraphicsItem>(target.get()).value(0)->borderThickness, 0.75);
    EXPECT_EQ(childrenOfType<DSContentImageGraphicsItem>(target.get()).value(0)->image,
              childrenOfType<DSContentImageGraphicsItem>(source.get()).value(0)->image);
}

TEST(LabelFileItems, TextBlockDefaults)
{
    // The four text kinds share one block layout and one base class, so they are loaded through
    // that base and must have the same defaults. Comparing the code shows that the intended kind
    // was made.
    const int textTypes[] = {8, 11, 12, 13};
    for (int type : textTypes) {
        SCOPED_TRACE(type);
        DSPageGraphicsItem page;
        auto *text = loadSingle<DSContentTextGraphicsItem>(&page, type, QString());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->itemType, type);
        EXPECT_TRUE(text->text.isEmpty());
        EXPECT_TRUE(text->fontOptions.fontName.isEmpty());
        EXPECT_EQ(text->fontOptions.fontSize, 24);
        EXPECT_EQ(text->drawOptions.scaleWidth, 1);
        EXPECT_EQ(text->drawOptions.scaleHeight, 1);
        EXPECT_EQ(text->drawOptions.textAlignment, 0);
        EXPECT_EQ(text->drawOptions.paddingLeft, 0);
        EXPECT_FALSE(text->drawOptions.bold);
        EXPECT_TRUE(text->itemUpdateEnabled);
        // The item points at the variable manager inside the loading page and has no copy of its
        // own, so it must not be used after that page is gone.
        EXPECT_EQ(text->pVariableInterfaceManager, &page.variableInterfaceManager);
    }
    {
        DSPageGraphicsItem page;
        auto *barcode = loadSingle<DSContentBarcodeGraphicsItem>(&page, 3, QString());
        ASSERT_TRUE(barcode);
        // The narrow and wide bars default to 2 and 3 dots. These are also the fallbacks when an
        // element is missing from a file, so changing them changes how such files look.
        EXPECT_EQ(barcode->barcodeHeightMM, 8.0);
        EXPECT_EQ(barcode->barcodeType, 0);
        EXPECT_EQ(barcode->barcodeNarrowBarDots, 2);
        EXPECT_EQ(barcode->barcodeWideBarDots, 3);
        EXPECT_EQ(barcode->barcodeBottomHRTextPrintable, 0);
        EXPECT_TRUE(barcode->itemUpdateEnabled);
    }
    {
        DSPageGraphicsItem page;
        auto *qrcode = loadSingle<DSContentQRCodeGraphicsItem>(&page, 9, QString());
        ASSERT_TRUE(qrcode);
        EXPECT_EQ(qrcode->unitWidth, 3);
        EXPECT_EQ(qrcode->errorCorrectionLevel, 0);
        EXPECT_EQ(qrcode->qrcodeVersion, 0);
        EXPECT_TRUE(qrcode->itemUpdateEnabled);
    }
}

TEST(LabelFileItems, TextBlockRecordsAndCaps)
{
    // A repeated record gives all its defaults; values beyond the caps are clamped.
    DSPageGraphicsItem page;
    auto *text = loadSingle<DSContentTextGraphicsItem>(
        &page, 13,
        QStringLiteral("<text>\"A\"</text><fontOptions><fontName>x</fontName><fontSize>5000</fontSize></fontOptions>"
                       "<drawOptions><scaleWidth>99</scaleWidth><paddingLeft>-5000</paddingLeft><bold>7</bold>"
                       "<sizeWidth>99999999</sizeWidth><textAlignment>68</textAlignment></drawOptions>"
                       "<drawOptions><scaleWidth>2</scaleWidth></drawOptions>"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->fontOptions.fontName, QStringLiteral("x"));
    EXPECT_EQ(text->fontOptions.fontSize, 1000);
    // Two draw option records cancel each other: the scale is neither 10, the clamped 99 of the
    // first, nor 2 from the second, but the default 1. The font record occurs once and is still
    // read, with 5000 cut to 1000.
    EXPECT_EQ(text->drawOptions.scaleWidth, 1);
    EXPECT_EQ(text->drawOptions.textAlignment, 0);

    DSPageGraphicsItem other;
    // The same first record on its own is read. Numbers out of range go to the nearest limit: 99
    // becomes 10, -5000 becomes -1000 and 99999999 becomes 16384. The 7 counts as true, and 68 is
    // within range and stays.
    auto *capped = loadSingle<DSContentTextGraphicsItem>(
        &other, 13,
        QStringLiteral("<drawOptions><scaleWidth>99</scaleWidth><paddingLeft>-5000</paddingLeft><bold>7</bold>"
                       "<sizeWidth>99999999</sizeWidth><textAlignment>68</textAlignment></drawOptions>"));
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->drawOptions.scaleWidth, 10);
    EXPECT_EQ(capped->drawOptions.paddingLeft, -1000);
    EXPECT_TRUE(capped->drawOptions.bold);
    EXPECT_EQ(capped->drawOptions.sizeWidth, 16384);
    EXPECT_EQ(capped->drawOptions.textAlignment, 68);

    DSPageGraphicsItem codes;
    auto *barcode = loadSingle<DSContentBarcodeGraphicsItem>(
        &codes, 3,
        QStringLiteral("<barcodeHeightMM>nan</barcodeHeightMM><barcodeNarrowBarDots>0</barcodeNarrowBarDots>"
                       "<barcodeWideBarDots>1000</barcodeWideBarDots>"));
    ASSERT_TRUE(barcode);
    // Not-a-number has no nearest limit, so the height takes its default of 8. The bar widths do
    // have one: 0 rises to 1, not to the default 2, and 1000 drops to 64.
    EXPECT_EQ(barcode->barcodeHeightMM, 8.0);
    EXPECT_EQ(barcode->barcodeNarrowBarDots, 1);
    EXPECT_EQ(barcode->barcodeWideBarDots, 64);
}

TEST(LabelFileItems, TextsKeepWhitespaceAndControlCharactersAndFollowTheLoadingPage)
{
    // A lone space could be dropped by a reader that skips blank text, control characters are not
    // allowed bare in XML 1.0, and parsers turn a bare CR LF into LF. Each value must come back
    // unchanged all the same. The double quotes are part of the text itself.
    const QStringList values = {QStringLiteral(" "),
                                QStringLiteral("\"\x1d"
                                               "01\x04\""),
                                QStringLiteral("\"a\r\nb\"")};
    for (const QString &value : values) {
        // The value is shown in hex because control characters would be unreadable in the test
        // log.
        SCOPED_TRACE(value.toUtf8().toHex().toStdString());
        auto page = makeDefaultPage();
        auto *barcode = new DSContentBarcodeGraphicsItem(page.get());
        auto *text = new DSContentMultiLineQPainterTextGraphicsItem(page.get());
        barcode->setBarcodeType(8);
        // Both pointers are cast to the shared base because a braced list needs a single element
        // type.
        for (DSContentRectGraphicsItem *item :
             {static_cast<DSContentRectGraphicsItem *>(barcode), static_cast<DSContentRectGraphicsItem *>(text)}) {
            item->setItemScale(1, 1);
            item->setItemDPI(203, 203);
            item->setRectColor(Qt::black);
            auto *part = dynamic_cast<DSContentTextInterface *>(item);
            // The variable manager is set before the text so that the text can be translated
            // against this page. Updating is switched on after the values are in, and updateItem
            // then works from the complete set.
            part->pVariableInterfaceManager = &page->variableInterfaceManager;
            part->setText(value);
            item->itemUpdateEnabled = true;
            item->updateItem();
        }
        const QString saved = saveString(page.get());

        DSPageGraphicsItem loaded;
        ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&loaded, saved));
        auto *b = childrenOfType<DSContentBarcodeGraphicsItem>(&loaded).value(0);
        auto *t = childrenOfType<DSContentMultiLineQPainterTextGraphicsItem>(&loaded).value(0);
        ASSERT_TRUE(b && t);
        EXPECT_EQ(b->text, value);
        EXPECT_EQ(t->text, value);
        // The pointer can't come from the file: the reader has to set it to the page being loaded,
        // not the one that was saved.
        EXPECT_EQ(b->pVariableInterfaceManager, &loaded.variableInterfaceManager);
        EXPECT_EQ(saveString(&loaded), saved);
    }
}

TEST(LabelFileItems, CopiedTextsTranslateWithTheTargetPagesVariables)
{
    auto source = makeDefaultPage();
    DSContentEPLVariable v;
    v.variableNumber = 0;
    // The maximum length of 3 leaves room for the whole three-letter value, here and on the target
    // page.
    v.fieldMaximumLength = 3;
    v.variableValue = QStringLiteral("SRC");
    source->variableInterfaceManager.eplVariableInterface.variables.insert(0, v);
    auto *text = new DSContentMultiLineBitmapTextGraphicsItem(source.get());
    text->setItemDPI(203, 203);
    text->pVariableInterfaceManager = &source->variableInterfaceManager;
    text->setText(QStringLiteral("V00"));
    text->itemUpdateEnabled = true;
    text->updateItem();
    // Checked before copying: it shows that V00 stands for variable 0 of the item's own page,
    // without which the checks on the copy would prove nothing.
    ASSERT_EQ(text->translatedText(), QStringLiteral("SRC"));

    auto target = makeDefaultPage();
    // The target has the same variable number with a different value, so the translated text tells
    // which page the copy reads from.
    v.variableValue = QStringLiteral("TGT");
    target->variableInterfaceManager.eplVariableInterface.variables.insert(0, v);
    const QList<QGraphicsItem *> copies = DSPageGraphicsItemUtils_CopyPageChildItems(target.get(), {text}, QPointF());
    ASSERT_EQ(copies.size(), 1);
    auto *copy = dynamic_cast<DSContentMultiLineBitmapTextGraphicsItem *>(copies[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pVariableInterfaceManager, &target->variableInterfaceManager);
    EXPECT_EQ(copy->translatedText(), QStringLiteral("TGT"));
    source.reset(); // the copy must not reach into the page it came from
    EXPECT_EQ(copy->translatedText(), QStringLiteral("TGT"));
    // Drawing, too, has to work without the source page. The original text item was deleted along
    // with that page and must not be used from here on.
    EXPECT_FALSE(copy->itemToImage().isNull());
}

TEST(LabelFileItems, CopiesOfCodesCarryTheirSymbolSettings)
{
    auto source = makeDefaultPage();
    EveryKind_AddItems(source.get());
    auto *barcode = childrenOfType<DSContentBarcodeGraphicsItem>(source.get()).value(0);
    auto *qrcode = childrenOfType<DSContentQRCodeGraphicsItem>(source.get()).value(0);
    // The copies go onto the page they came from, so the resolution is the same and the images can
    // be compared pixel for pixel. The result follows the order of the list passed in: barcode
    // first, then QR code.
    const QList<QGraphicsItem *> copies =
        DSPageGraphicsItemUtils_CopyPageChildItemsAndMove3MM(source.get(), {barcode, qrcode});
    ASSERT_EQ(copies.size(), 2);
    auto *b = dynamic_cast<DSContentBarcodeGraphicsItem *>(copies[0]);
    auto *q = dynamic_cast<DSContentQRCodeGraphicsItem *>(copies[1]);
    ASSERT_TRUE(b && q);
    EXPECT_EQ(b->barcodeType, 4);
    EXPECT_EQ(b->barcodeHeightMM, 6.5);
    EXPECT_EQ(b->barcodeNarrowBarDots, 3);
    EXPECT_EQ(b->barcodeWideBarDots, 5);
    EXPECT_EQ(b->barcodeBottomHRTextPrintable, 1);
    EXPECT_EQ(b->text, barcode->text);
    EXPECT_EQ(b->itemToImage(), barcode->itemToImage());
    EXPECT_EQ(q->unitWidth, 4);
    EXPECT_EQ(q->errorCorrectionLevel, 2);
    EXPECT_EQ(q->qrcodeVersion, 3);
    EXPECT_EQ(q->itemToImage(), qrcode->itemToImage());
    // The copy is shifted by 3 mm both ways, so it does not cover its original.
    EXPECT_EQ(q->itemPosMM, qrcode->itemPosMM + QPointF(3, 3));
}

// The page is walked separately to find which children have a text part, and the map must agree
// with that count and with each name.
TEST(LabelFileItems, TextItemNamesByIdentity)
{
    auto page = makeDefaultPage();
    EveryKind_AddItems(page.get());
    const QMap<QString, QString> map = DSPageGraphicsItemUtils_GetPageTextItemUUIDNameMap(page.get());
    int expected = 0;
    for (QGraphicsItem *child : page->childItems()) {
        auto *item = dynamic_cast<DSContentBaseGraphicsItem *>(child);
        if (dynamic_cast<DSContentTextInterface *>(item)) {
            ++expected;
            EXPECT_EQ(map.value(item->itemUUID), item->itemName);
        }
    }
    // The seven are the four plain text kinds, the barcode, the QR code and the table, which has a
    // text part of its own. A new kind with text changes this number.
    EXPECT_EQ(expected, 7);
    // A missing key reads as an empty name, which would match an item without a name. The equal
    // size rules that out, and also shows that no other item got in and that no two share an
    // identifier.
    EXPECT_EQ(map.size(), expected);
}

TEST(LabelFileItems, TableBlockWritesEveryGridPositionInRowOrder)
{
    auto page = makeDefaultPage();
    EveryKind_AddItems(page.get());
    const QString text = saveString(page.get());
    const int start = text.indexOf(QStringLiteral("<DSContentSheetGraphicsItem>"));
    const int end = text.indexOf(QStringLiteral("</DSContentSheetGraphicsItem>"));
    ASSERT_GT(start, 0);
    // The search is limited to the table's block because other items on the page write elements
    // with the same names.
    const QString table = text.mid(start, end - start);
    EXPECT_EQ(table.count(QStringLiteral("<horizontalLine>")), 2);
    EXPECT_EQ(table.count(QStringLiteral("<verticalLine>")), 1);
    // Two horizontal lines make three rows and one vertical line makes two columns, so six cells
    // are written, whether or not each has an entry.
    EXPECT_EQ(table.count(QStringLiteral("<cell>")), 6);
    EXPECT_TRUE(
        table.contains(QStringLiteral("<horizontalLines>\n    <horizontalLine>\n     <yPos>5.000000</yPos>\n"
                                      "    </horizontalLine>\n    <horizontalLine>\n     <yPos>10.000000</yPos>")));
    EXPECT_TRUE(table.contains(QStringLiteral("<verticalLine>\n     <xPos>12.000000</xPos>")));
    // Each search starts at the previous find, so the pairs must appear row by row, with the
    // columns in order within each row.
    int at = 0;
    for (const char *pair : {"0</row>\n     <column>0", "0</row>\n     <column>1", "1</row>\n     <column>0",
                             "1</row>\n     <column>1", "2</row>\n     <column>0", "2</row>\n     <column>1"}) {
        const int next = table.indexOf(QLatin1String(pair), at);
        EXPECT_GT(next, at) << pair;
        at = next;
    }
    // A cell without an entry is written with the table's default cell part; cells carry only
    // the first thirteen draw options.
    EXPECT_TRUE(table.contains(QStringLiteral("<column>1</column>\n     <text></text>\n     <fontOptions>\n"
                                              "      <fontName></fontName>\n      <fontSize>24</fontSize>")));
    EXPECT_EQ(table.count(QStringLiteral("<underline>")), 1); // the table's own text part only
    EXPECT_TRUE(table.contains(QStringLiteral("<borderThickness>0.250000</borderThickness>\n   <horizontalLines>")));
}

TEST(LabelFileItems, TableBlockRules)
{
    // The input covers several rules at once: a line under an unexpected element name, an option
    // that cells don't take, two entries for one cell, a blank text and a cell far outside the
    // grid.
    const QString cells = QStringLiteral(
        "<horizontalLines><horizontalLine><yPos>4</yPos></horizontalLine><other><yPos>8</yPos></other></horizontalLines>"
        "<cells>"
        "<cell><row>0</row><column>0</column><text>\"a\"</text><drawOptions><underline>1</underline>"
        "<paddingLeft>2</paddingLeft></drawOptions></cell>"
        "<cell><row>1</row><column>0</column><text>\"first\"</text></cell>"
        "<cell><row>1</row><column>0</column><text>\"second\"</text></cell>"
        "<cell><row>2</row><column>0</column><text> </text></cell>"
        "<cell><row>7</row><column>9</column><text>\"outside\"</text></cell>"
        "</cells>");
    DSPageGraphicsItem page;
    auto *table = loadSingle<DSContentSheetGraphicsItem>(&page, 10, cells);
    ASSERT_TRUE(table);
    // The line inside the element named "other" counts as well: position in the list matters, not
    // the element's name.
    EXPECT_EQ(table->horizontalLines().size(), 2);
    EXPECT_TRUE(table->verticalLines().isEmpty());
    EXPECT_TRUE(table->itemUpdateEnabled);
    EXPECT_EQ(table->borderThickness, 0.5);
    // Cells are stored under a text key made of row, comma and column.
    const DSContentTextInterface a = table->cells.value(QStringLiteral("0,0"));
    EXPECT_EQ(a.text, QStringLiteral("\"a\""));
    EXPECT_EQ(a.fontKind, 1);
    EXPECT_EQ(a.fontOptions.fontSize, 24);
    // A cell's missing options come from the table's default cell part and not from the plain text
    // defaults, so alignment is 17 here where a text item has 0. The given padding is read over
    // that default, while the underline set in the file is ignored.
    EXPECT_EQ(a.drawOptions.textAlignment, 17);
    EXPECT_EQ(a.drawOptions.paddingLeft, 2);
    EXPECT_EQ(a.drawOptions.underline, 0);
    // The stored cell has no variable manager after loading, although the table itself points at
    // the page's.
    EXPECT_EQ(a.pVariableInterfaceManager, nullptr);
    // When two entries name the same cell, the later one replaces the earlier.
    EXPECT_EQ(table->cells.value(QStringLiteral("1,0")).text, QStringLiteral("\"second\""));
    EXPECT_EQ(table->cells.value(QStringLiteral("2,0")).text, QStringLiteral(" "));
    // A cell outside the grid (three rows, one column) is not kept.
    EXPECT_FALSE(table->cells.contains(QStringLiteral("7,9")));
    EXPECT_EQ(table->pVariableInterfaceManager, &page.variableInterfaceManager);

    // Grid lines beyond the cap are not read.
    QString many = QStringLiteral("<verticalLines>");
    // The 300 lines stand 0.1 mm apart; the first 256 are kept and the other 44 dropped, without
    // failing the load.
    for (int i = 0; i < 300; ++i)
        many += QStringLiteral("<verticalLine><xPos>%1</xPos></verticalLine>").arg(i * 0.1);
    many += QStringLiteral("</verticalLines>");
    DSPageGraphicsItem capped;
    auto *wide = loadSingle<DSContentSheetGraphicsItem>(&capped, 10, many);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->verticalLines().size(), 256);
}

// A table's own text part (which nothing shows) has the same key names as each cell's; it is read
// from outside the cells, so that it survives saving once the table has cells.
// Found by fuzzing: at one dot per inch a line of text is metres wide, and fitting the columns to
// it made the table wider than a label file can hold, so it read back narrower than it was saved.
TEST(LabelFileItems, TableTextsNeverWidenItPastTheSizeCap)
{
    // At one dot per inch a dot is 25.4 mm. If a character took only 10 dots, these forty would
    // need 10160 mm, far beyond the 100 mm the table is given.
    const QString file = QStringLiteral(
        "<DSPageGraphicsItem><widthDPI>1</widthDPI><heightDPI>1</heightDPI><childItems><Item>"
        "<itemType>10</itemType><itemSizeMMwidth>100</itemSizeMMwidth><itemSizeMMheight>100</itemSizeMMheight>"
        "<verticalLines><verticalLine><xPos>50</xPos></verticalLine></verticalLines>"
        "<horizontalLines><horizontalLine><yPos>50</yPos></horizontalLine></horizontalLines>"
        "<cells><cell><row>0</row><column>0</column>"
        "<text>\"0123456789012345678901234567890123456789\"</text></cell></cells>"
        "</Item></childItems></DSPageGraphicsItem>");
    DSPageGraphicsItem page;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&page, file));
    auto *table = childrenOfType<DSContentSheetGraphicsItem>(&page).value(0);
    ASSERT_TRUE(table);
    EXPECT_LE(table->itemSizeMM.width(), DSCaps::kMaxSizeMM);
    EXPECT_LE(table->itemSizeMM.height(), DSCaps::kMaxSizeMM);
    const QString first = saveString(&page);
    DSPageGraphicsItem again;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&again, first));
    // Had the size been left above the cap, the first file would hold a value that the second load
    // cuts, and the two texts would differ.
    EXPECT_EQ(saveString(&again), first);
}

// The values of the table's own text part differ from the cell's, for example font size 20 against
// 30 and left padding 1 against 3, so a mix-up in either direction shows.
TEST(LabelFileItems, TableOwnTextPartIsReadBesideItsCells)
{
    const QString body = QStringLiteral(
        "<text>\"own\"</text>"
        "<fontOptions><fontName>Own</fontName><fontSize>20</fontSize></fontOptions>"
        "<drawOptions><paddingLeft>1</paddingLeft><charSpacing>2</charSpacing><scaleHeight>2</scaleHeight>"
        "<textAlignment>68</textAlignment><bold>1</bold><underline>1</underline><lineWrapWidth>47</lineWrapWidth>"
        "</drawOptions>"
        "<verticalLines><verticalLine><xPos>5</xPos></verticalLine></verticalLines>"
        "<cells><cell><row>0</row><column>1</column><text>\"cell\"</text>"
        "<fontOptions><fontName>Cell</fontName><fontSize>30</fontSize></fontOptions>"
        "<drawOptions><paddingLeft>3</paddingLeft></drawOptions></cell></cells>");
    DSPageGraphicsItem page;
    auto *table = loadSingle<DSContentSheetGraphicsItem>(&page, 10, body);
    ASSERT_TRUE(table);
    const QString first = saveString(&page);
    DSPageGraphicsItem again;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&again, first));
    EXPECT_EQ(saveString(&again), first);

    auto *reloaded = childrenOfType<DSContentSheetGraphicsItem>(&again).value(0);
    ASSERT_TRUE(reloaded);
    // The table is checked as first read and again after a save and reload, so an error can be
    // traced to the reader or to the writer.
    for (const DSContentSheetGraphicsItem *t : {table, reloaded}) {
        EXPECT_EQ(t->text, QStringLiteral("\"own\""));
        EXPECT_EQ(t->fontOptions.fontName, QStringLiteral("Own"));
        EXPECT_EQ(t->fontOptions.fontSize, 20);
        EXPECT_EQ(t->drawOptions.paddingLeft, 1);
        EXPECT_EQ(t->drawOptions.charSpacing, 2);
        EXPECT_EQ(t->drawOptions.scaleHeight, 2);
        EXPECT_EQ(t->drawOptions.textAlignment, 68);
        EXPECT_TRUE(t->drawOptions.bold);
        EXPECT_EQ(t->drawOptions.underline, 1);
        EXPECT_EQ(t->drawOptions.lineWrapWidth, 47);
        // One vertical line and no horizontal line make one row with two columns, so row 0, column
        // 1 is inside the grid and its entry is kept.
        const DSContentTextInterface cell = t->cellTextInterface(0, 1);
        EXPECT_EQ(cell.text, QStringLiteral("\"cell\""));
        EXPECT_EQ(cell.fontOptions.fontName, QStringLiteral("Cell"));
        EXPECT_EQ(cell.fontOptions.fontSize, 30);
        EXPECT_EQ(cell.drawOptions.paddingLeft, 3);
    }
}

qint64 gTick = 0;
// A clock that moves on by 11 at each reading. A span timed with one reading at its start and the
// next at its end therefore always lasts 11 ms, and its log line can be compared as exact text.
// The starting value does not matter, as only differences are logged.
qint64 elevenMillisecondsPerRead()
{
    gTick += 11;
    return gTick;
}

TEST(LabelFileItems, TablePartsAreTimedUnderTheirOwnLabels)
{
    NZLogTimeUtils::setClock(&elevenMillisecondsPerRead);
    DebugLogCapture capture;
    DSPageGraphicsItem page;
    // The result is held in a variable and asserted only after the clock is reset. A fatal check
    // here would leave the test early and keep the false clock in place for the tests that follow.
    const bool ok = DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&page, itemFile(10, QString()));
    NZLogTimeUtils::setClock(nullptr);
    ASSERT_TRUE(ok);
    const QString prefix = QStringLiteral("DSContentSheetGraphicsItem.");
    // The lines are expected in alphabetical order of their labels. Each shows exactly 11 ms, so
    // no timed part may read the clock while another is running. The item's body is empty, yet the
    // cells and both sets of lines are still reported.
    EXPECT_EQ(capture.lines(),
              QStringList({prefix + QStringLiteral("DSContentBaseRectGraphicsItem used 11 ms"),
                           prefix + QStringLiteral("DSContentBoxGraphicsItem used 11 ms"),
                           prefix + QStringLiteral("DSContentRectGraphicsItem used 11 ms"),
                           prefix + QStringLiteral("DSContentSheetGraphicsItem.cells used 11 ms"),
                           prefix + QStringLiteral("DSContentSheetGraphicsItem.horizontalLines used 11 ms"),
                           prefix + QStringLiteral("DSContentSheetGraphicsItem.verticalLines used 11 ms"),
                           prefix + QStringLiteral("DSContentTextInterface used 11 ms")}));
}

// Copies just the table to another page and then deletes the source page, so anything the copy
// still shared with it would be noticed.
TEST(LabelFileItems, TableCopiesTakeTheGridAndCellsToTheTargetPage)
{
    auto source = makeDefaultPage();
    EveryKind_AddItems(source.get());
    auto *table = childrenOfType<DSContentSheetGraphicsItem>(source.get()).value(0);
    ASSERT_TRUE(table);
    auto target = makeDefaultPage();
    DSContentEPLVariable v;
    v.variableNumber = 0;
    v.fieldMaximumLength = 3;
    v.variableValue = QStringLiteral("TGT");
    target->variableInterfaceManager.eplVariableInterface.variables.insert(0, v);
    const QList<QGraphicsItem *> copies = DSPageGraphicsItemUtils_CopyPageChildItems(target.get(), {table}, QPointF());
    ASSERT_EQ(copies.size(), 1);
    auto *copy = dynamic_cast<DSContentSheetGraphicsItem *>(copies[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->borderThickness, 0.25);
    EXPECT_EQ(copy->horizontalLines(), table->horizontalLines());
    EXPECT_EQ(copy->verticalLines(), table->verticalLines());
    EXPECT_EQ(copy->cells.keys(), table->cells.keys());
    EXPECT_EQ(copy->pVariableInterfaceManager, &target->variableInterfaceManager);
    // Each cell has its own pointer to a variable manager, so the copy has to redirect the cells
    // as well as the table's own text part.
    for (const DSContentTextInterface &cell : copy->cells)
        EXPECT_EQ(cell.pVariableInterfaceManager, &target->variableInterfaceManager);
    source.reset();
    // The source page is gone by now, so the cell's variable must be filled in from the target
    // page, while its fixed text "00" is carried over.
    EXPECT_EQ(copy->cellTextInterface(0, 0).translatedText(), QStringLiteral("00 TGT"));
    EXPECT_FALSE(copy->itemToImage().isNull());
}

} // namespace
