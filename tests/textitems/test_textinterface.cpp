// The text part on its own: notifications of setText, translation through the page's variable
// manager, the back end chosen by fontKind, text sizes per renderer and option, character
// positions and the alignment placements.

#include "textitem_helpers.h"

#include "document/dscontenttextinterface.h"
#include "document/dscontentvariableinterfacemanager.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using O = DSContentTextDrawOptions;
using TextItemTest::bitmapSize;
using TextItemTest::opts;
using TextItemTest::qtFontSize;

// Overrides the three notification hooks of the text part and does nothing in them but log the
// call, so a test sees exactly what setText triggers without any rendering or item behind it.
class RecordingTextInterface : public DSContentTextInterface
{
public:
    // One list is shared by the three hooks, so a single comparison checks which notifications
    // came, how often and in what order. Only the text entry carries its argument, after "text:".
    // Tests clear the list between steps, otherwise earlier calls would count as new ones.
    QStringList calls;
    void onTextChanged(const QString &t) override { calls << QStringLiteral("text:") + t; }
    void onTranslatedTextChanged() override { calls << QStringLiteral("translated"); }
    void onTextImageChanged() override { calls << QStringLiteral("image"); }
};

// The name defaults to an empty string, the same font name a new part starts with, so most tests
// vary nothing but the size.
DSContentTextFontOptions fontOf(int size, const QString &name = QString())
{
    DSContentTextFontOptions f;
    f.fontSize = size;
    f.fontName = name;
    return f;
}

// The kind is stored unchecked, which lets tests build parts with numbers that match no back end,
// such as -1 or 99. The part has no variable manager and an empty text until the caller sets them.
DSContentTextInterface partOfKind(int kind)
{
    DSContentTextInterface part;
    part.fontKind = kind;
    return part;
}

// The length is the width of the field, not of the value: number 1, length 5, "R", "*" and "ab"
// make V1 translate to "***ab".
DSContentEPLVariable eplVariable(int number, int length, const QString &just, const QString &fill, const QString &value)
{
    DSContentEPLVariable v;
    v.variableNumber = number;
    v.fieldMaximumLength = length;
    v.fieldJustification = just;
    v.fieldFillChar = fill;
    v.variableValue = value;
    return v;
}

} // namespace

// Later tests pass default options as their neutral baseline, so these values matter beyond this
// test: scales of 1 and everything else 0 or false mean no padding, spacing, wrapping or minimum
// size.
TEST(TextInterface, DefaultsOfANewPart)
{
    const DSContentTextInterface part;
    EXPECT_TRUE(part.text.isEmpty());
    EXPECT_TRUE(part.fontOptions.fontName.isEmpty());
    EXPECT_EQ(part.fontOptions.fontSize, 24);
    EXPECT_EQ(part.fontKind, 0);
    EXPECT_EQ(part.pVariableInterfaceManager, nullptr);
    const O &o = part.drawOptions;
    EXPECT_EQ(o.scaleWidth, 1);
    EXPECT_EQ(o.scaleHeight, 1);
    // Pointers to members let one loop check the int options that start at 0. The list is kept by
    // hand, so a new int option is only covered once it is added here. The two scales are left out
    // because they start at 1.
    for (int O::*field : {&O::sizeWidth, &O::sizeHeight, &O::paddingLeft, &O::paddingTop, &O::paddingRight,
                          &O::paddingBottom, &O::charSpacing, &O::lineSpacing, &O::textAlignment, &O::underline,
                          &O::deleteline, &O::lineWrapMode, &O::lineWrapWidth})
        EXPECT_EQ(o.*field, 0);
    EXPECT_FALSE(o.bold);
    EXPECT_FALSE(o.inverse);
}

TEST(TextInterface, SetTextNotifiesTextTranslationImageInOrderOnlyOnChange)
{
    RecordingTextInterface part;
    // The quotes belong to the expression. The part stores it as typed, and the text notification
    // below receives that raw form, not the translated one.
    part.setText(QStringLiteral("\"A\""));
    EXPECT_EQ(part.text, QStringLiteral("\"A\""));
    EXPECT_EQ(part.calls, (QStringList{"text:\"A\"", "translated", "image"}));

    // Empties the log so that the next check sees only the calls made by setting an equal text,
    // which must be none.
    part.calls.clear();
    part.setText(QStringLiteral("\"A\""));
    EXPECT_TRUE(part.calls.isEmpty());

    // The comparison is case-sensitive.
    part.setText(QStringLiteral("\"a\""));
    EXPECT_EQ(part.calls.size(), 3);
    part.calls.clear();
    // A null string still differs from the stored "a" in quotes, so clearing a text notifies in
    // full, with nothing after "text:".
    part.setText(QString());
    EXPECT_EQ(part.calls, (QStringList{"text:", "translated", "image"}));
}

// The same expression is translated under four dialect numbers. It mixes tokens of two dialects,
// so each row also shows that a dialect leaves the other's token alone.
TEST(TextInterface, TranslationGoesThroughTheCurrentDialectOfTheManager)
{
    DSContentVariableInterfaceManager manager;
    // Right-justified in a field of 5 with "*" as fill, "ab" gets three fill characters in front:
    // "***ab".
    manager.eplVariableInterface.defineVariables({eplVariable(1, 5, "R", "*", "ab")});
    DSContentTamselLibVariable tamsel;
    // The number is set in the variable and used again as the key of the insert below; keep the
    // two equal. Left-justified in a field of 4 with "-" as fill, "x" becomes "x---".
    tamsel.variableNumber = 2;
    tamsel.normalVariable.fieldMaximumLength = 4;
    tamsel.normalVariable.fieldJustification = 'L';
    tamsel.normalVariable.fieldFillChar = '-';
    tamsel.normalVariable.fieldInitValue = QStringLiteral("x");
    manager.tamselLibVariableInterface.variables.insert(2, tamsel);

    DSContentTextInterface part;
    part.text = QStringLiteral("\"N:\"V1&02");
    EXPECT_EQ(part.translatedText(), part.text); // no manager: as typed

    // The part holds a plain pointer to the manager. The manager is declared first and so outlives
    // the part, which the translations below depend on.
    part.pVariableInterfaceManager = &manager;
    const struct {
        int type;
        const char *expected;
    } rows[] = {
        {0, "\"N:\"V1&02"},
        {1, "N:***ab&02"},
        {2, "\"N:\"V1x---"},
        {3, "\"N:\"V1&02"},
    };
    for (const auto &row : rows) {
        // Only the manager changes between rows, and the part is not told. The new result
        // therefore shows that the dialect is looked up at each call and not remembered by the
        // part. Type 1 also drops the quotes around "N:", while type 2 keeps them and replaces
        // just &02.
        manager.variableInterfaceType = row.type;
        EXPECT_EQ(part.translatedText(), QString::fromUtf8(row.expected)) << "type " << row.type;
    }

    // A copy keeps the link to the same manager.
    const DSContentTextInterface copy = part;
    // The copy shares the manager instead of getting its own, so the manager has to outlive copies
    // of a part as well.
    EXPECT_EQ(copy.pVariableInterfaceManager, &manager);
}

TEST(TextInterface, FieldLengthsFromAFileStayBoundedInTheRendering)
{
    // Field lengths come from label files: a huge one is capped, a negative one reads as 0.
    QDomDocument doc;
    // Asserted, because the remaining checks mean nothing if the XML fails to parse. V1 asks for
    // two billion characters, V2 for -7.
    ASSERT_TRUE(doc.setContent(
        QStringLiteral("<page><variableInterface><variableInterfaceType>1</variableInterfaceType>"
                       "<variables>"
                       "<v><variableNumber>1</variableNumber><fieldMaximumLength>2000000000</fieldMaximumLength>"
                       "<fieldJustification>L</fieldJustification><fieldFillChar>x</fieldFillChar>"
                       "<variableValue>a</variableValue></v>"
                       "<v><variableNumber>2</variableNumber><fieldMaximumLength>-7</fieldMaximumLength>"
                       "<fieldJustification>L</fieldJustification><variableValue>abc</variableValue></v>"
                       "</variables></variableInterface></page>")));
    DSContentVariableInterfaceManager manager;
    manager.loadFromDomElement(doc.documentElement());
    ASSERT_EQ(manager.variableInterfaceType, 1);

    DSContentTextInterface part = partOfKind(DSContentTextInterface::FontKindBitmap);
    part.pVariableInterfaceManager = &manager;
    part.text = QStringLiteral("V1");
    const QString longField = part.translatedText();
    // More than one character shows that "a" was still padded, so the cap shortens the field
    // rather than dropping the padding. The limit on the next line is only an upper bound, not the
    // exact cap.
    EXPECT_GT(longField.size(), 1);
    EXPECT_LE(longField.size(), 100000);
    // Half-width characters take 12 dots at the default size 24, so about 1365 of them already
    // fill 16384 dots. A longer field relies on the image cap in addition to the cap on the field
    // length.
    const QImage image = part.getTextImage(longField, part.fontOptions, part.drawOptions);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.width(), 16384); // the shared image cap

    part.text = QStringLiteral("V2");
    // A field of length 0 cuts the value "abc" down to nothing, so the result is an empty text and
    // not the unpadded value.
    EXPECT_EQ(part.translatedText(), QString());
}

TEST(TextInterface, BackEndChosenByFontKind)
{
    const QString text = QStringLiteral("AB");
    // Kinds without a back end answer each query with an empty result instead of failing: a null
    // image, the invalid size (-1, -1) and no character positions. Callers can tell this size from
    // a real one, which is not negative.
    for (int kind : {-1, 0, 4, 99}) {
        const DSContentTextInterface part = partOfKind(kind);
        EXPECT_TRUE(part.getTextImage(text, fontOf(24), O()).isNull()) << kind;
        EXPECT_EQ(part.getTextSize(text, fontOf(24), O()), QSize(-1, -1)) << kind;
        EXPECT_TRUE(part.getContentPosTextPairs().isEmpty()) << kind;
    }
    const struct {
        int kind;
        QImage::Format format;
    } rows[] = {
        {DSContentTextInterface::FontKindBitmap, QImage::Format_ARGB32_Premultiplied},
        {DSContentTextInterface::FontKindTrueType, QImage::Format_ARGB32_Premultiplied},
        {DSContentTextInterface::FontKindQPainter, QImage::Format_Grayscale8},
    };
    for (const auto &row : rows) {
        const DSContentTextInterface part = partOfKind(row.kind);
        const QImage image = part.getTextImage(text, fontOf(24), O());
        ASSERT_FALSE(image.isNull()) << row.kind;
        // The Qt-font back end returns 8-bit greyscale while the other two return premultiplied
        // ARGB, so code that compares or copies pixels across kinds has to convert first.
        EXPECT_EQ(image.format(), row.format) << row.kind;
        EXPECT_EQ(image.size(), part.getTextSize(text, fontOf(24), O())) << row.kind;
    }
    // The given text is rendered, not the part's own.
    DSContentTextInterface bitmap = partOfKind(DSContentTextInterface::FontKindBitmap);
    // The part's own eight characters would be 8 * 12 = 96 dots wide. The width of 24 checked
    // below can only come from the two characters passed in.
    bitmap.text = QStringLiteral("ABCDEFGH");
    EXPECT_EQ(bitmap.getTextImage(text, fontOf(24), O()).width(), 24);
    // An empty text renders to nothing (width 0).
    EXPECT_TRUE(bitmap.getTextImage(QString(), fontOf(24), O()).isNull());
}

TEST(TextInterface, BitmapTextSizesByOption)
{
    const struct Row {
        const char *text;
        int fontSize;
        O options;
    } rows[] = {
        {"AB", 24, O()},
        {"AB", 24, opts({{&O::charSpacing, 2}, {&O::scaleWidth, 2}})},
        {"AB", 20, O()},
        {"A\xe4\xb8\xad", 24, O()}, // one half, one full width
        {"AB\nC", 16,
         opts({{&O::lineSpacing, 3},
               {&O::scaleHeight, 2},
               {&O::paddingTop, 1},
               {&O::paddingBottom, 2},
               {&O::paddingLeft, 4},
               {&O::paddingRight, 5}})},
        {"A\r\n\r\nB", 16, O()}, // the empty middle line counts
        {"A", 24, opts({{&O::sizeWidth, 100}, {&O::sizeHeight, 50}})},
        {"ABC", 32, opts({{&O::charSpacing, -3}, {&O::scaleWidth, 3}, {&O::scaleHeight, 4}})},
        {"", 24, opts({{&O::paddingLeft, 3}, {&O::paddingRight, 4}})},
    };
    const DSContentTextInterface part = partOfKind(DSContentTextInterface::FontKindBitmap);
    for (const Row &row : rows) {
        const QString text = QString::fromUtf8(row.text);
        // The expected size comes from the helper and is held against both the measured size and
        // the rendered image, so measuring and drawing cannot drift apart unnoticed.
        const QSize expected = bitmapSize(text, row.fontSize, row.options);
        EXPECT_EQ(part.getTextSize(text, fontOf(row.fontSize), row.options), expected) << row.text;
        const QImage image = part.getTextImage(text, fontOf(row.fontSize), row.options);
        EXPECT_EQ(image.size(), expected) << row.text;
    }
    // The two sizes the bitmap rules give for "AB".
    EXPECT_EQ(part.getTextSize("AB", fontOf(24), O()), QSize(24, 24));
    // Two cells of 12 dots at double width give 48, and the character spacing adds 4, which makes
    // 52. The height stays 24 because neither option acts vertically.
    EXPECT_EQ(part.getTextSize("AB", fontOf(24), opts({{&O::charSpacing, 2}, {&O::scaleWidth, 2}})), QSize(52, 24));
}

TEST(TextInterface, QtFontTextSizesFollowQFontMetrics)
{
    const DSContentTextInterface part = partOfKind(DSContentTextInterface::FontKindQPainter);
    const struct Row {
        const char *text;
        int fontSize;
        O options;
        bool bold;
    } rows[] = {
        {"Label 42", 24, O(), false},
        {"Label 42", 40, O(), true},
        {"two\nlines", 18, opts({{&O::lineSpacing, 4}, {&O::paddingLeft, 2}, {&O::paddingBottom, 3}}), false},
        {"wide", 24, opts({{&O::scaleWidth, 3}, {&O::scaleHeight, 2}, {&O::charSpacing, 2}}), false},
        {"u", 24, opts({{&O::underline, 1}, {&O::sizeWidth, 200}}), false},
    };
    for (const Row &row : rows) {
        O o = row.options;
        // Bold is a bool, unlike the int options passed to opts, so it has its own column and is
        // set on a copy of the row's options.
        o.bold = row.bold;
        const QString text = QString::fromUtf8(row.text);
        // The expected size is computed at run time because Qt font metrics depend on the fonts of
        // the machine; fixed numbers would hold on some systems only.
        const QSize expected = qtFontSize(text, fontOf(row.fontSize), o);
        EXPECT_EQ(part.getTextSize(text, fontOf(row.fontSize), o), expected) << row.text;
        EXPECT_EQ(part.getTextImage(text, fontOf(row.fontSize), o).size(), expected) << row.text;
    }
}

TEST(TextInterface, TrueTypeSizeMatchesItsImageAndWraps)
{
    const DSContentTextInterface part = partOfKind(DSContentTextInterface::FontKindTrueType);
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog");
    // The two options work together: the mode turns wrapping on and the width gives the limit in
    // dots.
    const O wrapped = opts({{&O::lineWrapMode, 1}, {&O::lineWrapWidth, 120}});
    for (const O &o : {O(), wrapped, opts({{&O::scaleWidth, 2}, {&O::paddingRight, 7}, {&O::lineSpacing, 3}})}) {
        const QSize size = part.getTextSize(text, fontOf(24), o);
        EXPECT_EQ(part.getTextImage(text, fontOf(24), o).size(), size);
    }
    const QSize one = part.getTextSize(text, fontOf(24), O());
    const QSize several = part.getTextSize(text, fontOf(24), wrapped);
    EXPECT_LE(several.width(), 120);
    // Only a lower bound is checked, since the number of lines depends on the glyph widths. The
    // unwrapped text is a single line, so twice its height proves at least one break.
    EXPECT_GE(several.height(), 2 * one.height());
}

TEST(TextInterface, CharacterPositionsOfTheTranslatedText)
{
    DSContentVariableInterfaceManager manager;
    manager.variableInterfaceType = 1;
    // Left-justified in a field of 3 with "_" as fill, "x" becomes "x__". Together with the
    // literal "A" the part shows "Ax__", hence four pairs.
    manager.eplVariableInterface.defineVariables({eplVariable(3, 3, "L", "_", "x")});

    DSContentTextInterface bitmap = partOfKind(DSContentTextInterface::FontKindBitmap);
    bitmap.pVariableInterfaceManager = &manager;
    bitmap.text = QStringLiteral("\"A\"V3");
    const QList<DSContentPosTextPair> pairs = bitmap.getContentPosTextPairs();
    ASSERT_EQ(pairs.size(), 4);
    const char *chars = "Ax__";
    for (int i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(pairs[i].text, QString(QChar(chars[i])));
        // Size 24 gives half-width cells of 12 dots, so the four characters start at 0, 12, 24 and
        // 36.
        EXPECT_EQ(pairs[i].x, 12 * i);
        EXPECT_EQ(pairs[i].y, 0);
        // The bitmap back end reports where a character starts but not its box; -1 marks width and
        // height as not given. The TrueType back end below does fill them in.
        EXPECT_EQ(pairs[i].width, -1);
        EXPECT_EQ(pairs[i].height, -1);
    }

    DSContentTextInterface trueType = partOfKind(DSContentTextInterface::FontKindTrueType);
    // No manager is set, so the text is used as typed and needs no quotes around it.
    trueType.text = QStringLiteral("AB");
    const QList<DSContentPosTextPair> ttPairs = trueType.getContentPosTextPairs();
    ASSERT_EQ(ttPairs.size(), 2);
    EXPECT_GT(ttPairs[0].width, 0);
    EXPECT_GT(ttPairs[0].height, 0);
    EXPECT_GT(ttPairs[1].x, ttPairs[0].x);

    DSContentTextInterface qt = partOfKind(DSContentTextInterface::FontKindQPainter);
    qt.text = QStringLiteral("AB");
    // This kind renders images but reports no positions, so an empty list does not mean that the
    // text is empty.
    EXPECT_TRUE(qt.getContentPosTextPairs().isEmpty());
}

TEST(TextInterface, AlignmentPlacements)
{
    // "AB" over "C" at 24 dots (half-width cells of 12) in a 100 x 100 image.
    struct Cell {
        int x, y;
    };
    // The low hex digit of the alignment places characters within a line, the high digit places
    // the lines. They combine freely: 0x42 takes x from the 0x02 row and y from the 0x40 row.
    const struct Row {
        int alignment;
        Cell a, b, c;
    } rows[] = {
        {0x00, {0, 0}, {12, 0}, {0, 24}},     {0x11, {0, 0}, {12, 0}, {0, 24}},
        {0x02, {76, 0}, {88, 0}, {88, 24}}, // right: x = 100 - 24, and 100 - 12
        {0x04, {38, 0}, {50, 0}, {44, 24}}, // centre: (100 - 24) / 2, (100 - 12) / 2
        {0x08, {0, 0}, {88, 0}, {0, 24}},   // justify: step (100 - 24) / 1; one unit: left
        {0x20, {0, 52}, {12, 52}, {0, 76}}, // bottom
        {0x40, {0, 26}, {12, 26}, {0, 50}}, // vertical centre: (100 - 48) / 2
        {0x80, {0, 0}, {12, 0}, {0, 76}},   // distributed: first at the top, last at the bottom
        {0x42, {76, 26}, {88, 26}, {88, 50}},
    };
    for (const Row &row : rows) {
        DSContentTextInterface part = partOfKind(DSContentTextInterface::FontKindBitmap);
        part.text = QStringLiteral("AB\nC");
        // The minimum size of 100 x 100 leaves room around the 24 x 48 text. Without that spare
        // space the alignments would have nothing to distribute.
        part.drawOptions = opts({{&O::sizeWidth, 100}, {&O::sizeHeight, 100}, {&O::textAlignment, row.alignment}});
        const QList<DSContentPosTextPair> p = part.getContentPosTextPairs();
        // The line break yields no pair of its own, so the pairs are A, B and C in reading order,
        // matching the cells below.
        ASSERT_EQ(p.size(), 3);
        const Cell cells[] = {row.a, row.b, row.c};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(p[i].x, cells[i].x) << "alignment " << row.alignment << " char " << i;
            EXPECT_EQ(p[i].y, cells[i].y) << "alignment " << row.alignment << " char " << i;
        }
    }
    // Distributed with three lines in 100 dots at size 16: tops 0, 42, 84.
    DSContentTextInterface part = partOfKind(DSContentTextInterface::FontKindBitmap);
    part.text = QStringLiteral("A\nB\nC");
    part.fontOptions.fontSize = 16;
    // Three lines of 16 dots leave 100 - 48 = 52 dots, shared by two gaps of 26. Each top is
    // therefore 16 + 26 = 42 below the one before.
    part.drawOptions = opts({{&O::sizeHeight, 100}, {&O::textAlignment, 0x80}});
    const QList<DSContentPosTextPair> p = part.getContentPosTextPairs();
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].y, 0);
    EXPECT_EQ(p[1].y, 42);
    EXPECT_EQ(p[2].y, 84);
}

TEST(TextInterface, OptionsFromOutsideAreHeldToTheSharedCaps)
{
    // Font sizes 1 .. 1000, scales at least 1, image sides at most 16384, in every back end.
    for (int kind : {1, 2, 3}) {
        const DSContentTextInterface part = partOfKind(kind);
        const QString text = QStringLiteral("Ab");
        // Out-of-range sizes are compared with the nearest limit instead of fixed numbers, so the
        // same check serves all three back ends.
        EXPECT_EQ(part.getTextSize(text, fontOf(0), O()), part.getTextSize(text, fontOf(1), O())) << kind;
        EXPECT_EQ(part.getTextSize(text, fontOf(-50), O()), part.getTextSize(text, fontOf(1), O())) << kind;
        EXPECT_EQ(part.getTextSize(text, fontOf(5000), O()), part.getTextSize(text, fontOf(1000), O())) << kind;
        for (const O &o :
             {opts({{&O::scaleWidth, 0}, {&O::scaleHeight, 0}}), opts({{&O::scaleWidth, -3}, {&O::scaleHeight, -3}})}) {
            EXPECT_EQ(part.getTextSize(text, fontOf(24), o), part.getTextSize(text, fontOf(24), O())) << kind;
            EXPECT_FALSE(part.getTextImage(text, fontOf(24), o).isNull()) << kind;
        }
        // Three lines of 1000 dots at ten times the height come to about 30000, and the minimum
        // width is over a billion, so both sides run into the cap.
        const QSize huge = part.getTextSize(QStringLiteral("A\nA\nA"), fontOf(1000),
                                            opts({{&O::scaleHeight, 10}, {&O::sizeWidth, 1 << 30}}));
        EXPECT_LE(huge.width(), 16384) << kind;
        EXPECT_LE(huge.height(), 16384) << kind;
    }
}

TEST(TextInterface, UnderlineWithExtremePaddingsAndSpacingsStaysInsideTheImage)
{
    // Negative paddings and spacings put characters and their underline partly or wholly
    // outside the image; drawing must clip on every side (the sanitizer build checks).
    const O rows[] = {
        opts({{&O::underline, 6}, {&O::paddingLeft, -1000}, {&O::paddingTop, -1000}}),
        opts({{&O::underline, 6}, {&O::paddingRight, -1000}, {&O::paddingBottom, -1000}, {&O::sizeWidth, 40}}),
        opts({{&O::underline, 30}, {&O::charSpacing, -1000}, {&O::textAlignment, 0x22}, {&O::sizeHeight, 30}}),
        opts({{&O::underline, 3}, {&O::charSpacing, 1000}, {&O::lineSpacing, -1000}, {&O::textAlignment, 0x88}}),
        opts({{&O::underline, 100000}, {&O::deleteline, 5}, {&O::scaleWidth, 3}, {&O::textAlignment, 0x44}}),
    };
    for (int kind : {1, 2, 3}) {
        const DSContentTextInterface part = partOfKind(kind);
        for (const O &o : rows) {
            const QString text = QStringLiteral("Under\nline");
            const QImage image = part.getTextImage(text, fontOf(24), o);
            // A null image is accepted, since negative paddings can leave no area to draw on. When
            // there is an image, its size must still agree with the measured one.
            if (!image.isNull()) {
                EXPECT_EQ(image.size(), part.getTextSize(text, fontOf(24), o)) << kind;
            }
        }
    }
}
