// What the table draws: the combined cell text image, one cell alone, the print image (frame,
// rules and texts at exact dot positions at 203 dpi), cell backgrounds, the screen drawing, and
// the limits: cells outside the grid, a zero size or resolution, and the image side cap.

#include "tablefixture.h"

#include "document/dscaps.h"
#include "document/dscontentbitmapfontinterface.h"

#include <QPainter>
#include <climits>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr QRgb kInk = 0xFF000000u;

// The default cell text rendered into a box of w x h dots by the bitmap renderer itself.
QImage renderedCell(const QString &text, int w, int h)
{
    const DSContentTextInterface part = DSContentSheetGraphicsItem::defaultCellTextInterface();
    DSContentTextDrawOptions box = part.drawOptions;
    box.sizeWidth = w;
    box.sizeHeight = h;
    QList<DSContentPosTextPair> positions;
    return DSContentBitmapFontInterface().getTextImage(text, part.fontOptions, box, positions);
}

// Whether the rectangle of `image` at (x, y) holds exactly `expected`.
bool regionEquals(const QImage &image, int x, int y, const QImage &expected)
{
    const QImage part =
        image.copy(x, y, expected.width(), expected.height()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return part == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int countPixelsOutside(const QImage &image, const QRect &area, QRgb value)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!area.contains(x, y) && image.pixel(x, y) != value)
                ++count;
    return count;
}

} // namespace

TEST_F(TableTest, CombinedTextImagePlacesEachCellInItsInterior)
{
    // 20 x 10 mm, no grid lines, t = 1, 203 dpi: 160 x 80 dots; the cell's interior is
    // 18 x 8 mm = trunc(143.86 + 0.5) x trunc(63.94 + 0.5) = 144 x 64 dots at (8, 8).
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 20, 10);
    table->setCellText(0, 0, "H");
    const QImage sheet = table->getSheetTextImage(false);
    ASSERT_EQ(sheet.size(), QSize(160, 80));
    EXPECT_EQ(sheet.format(), QImage::Format_ARGB32_Premultiplied);

    const QImage cell = renderedCell("H", 144, 64);
    ASSERT_EQ(cell.size(), QSize(144, 64));
    EXPECT_TRUE(regionEquals(sheet, 8, 8, cell));
    EXPECT_EQ(countPixelsOutside(sheet, QRect(8, 8, 144, 64), 0u), 0);
    EXPECT_EQ(table->cellImage(0, 0), cell);

    // Centred both ways inside the paddings: the 12 x 24 glyph cell of "H" starts at
    // 4 + (144 - 8 - 12) / 2 = 66 and 4 + (64 - 8 - 24) / 2 = 20 in the cell, so all ink lies
    // within (74, 28, 12, 24) of the table.
    int ink = 0;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (sheet.pixel(x, y) != kInk)
                continue;
            ++ink;
            EXPECT_TRUE(QRect(74, 28, 12, 24).contains(x, y)) << x << ", " << y;
        }
    }
    EXPECT_GT(ink, 20);

    // Without backgrounds stored, the screen's image is the same.
    EXPECT_EQ(table->sheetTextImage, sheet);
}

TEST_F(TableTest, PrintImageIsFrameRulesAndTexts)
{
    // 40 x 20 mm with a row line at 10 and a column line at 20: 320 x 160 dots, bars of
    // trunc(7.99 + 0.5) = 8 dots; the row bar's top edge at 9.5 mm = dot 76, the column bar's
    // left edge at 19.5 mm = dot 156.
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20, {10}, {20});
    const auto isBand = [](int x, int y) {
        return x < 8 || x >= 312 || y < 8 || y >= 152 || (y >= 76 && y < 84) || (x >= 156 && x < 164);
    };

    QImage print = table->itemToImage();
    ASSERT_EQ(print.size(), QSize(320, 160));
    EXPECT_EQ(print.format(), QImage::Format_ARGB32_Premultiplied);
    int wrong = 0;
    for (int y = 0; y < print.height(); ++y)
        for (int x = 0; x < print.width(); ++x)
            wrong += print.pixel(x, y) != (isBand(x, y) ? kInk : 0u);
    EXPECT_EQ(wrong, 0);

    // Texts go into the interiors: cell (1, 1) starts below the row bar and right of the
    // column bar, at 10.5 mm = dot 84 and 20.5 mm = dot 164, and is 148 x 68 dots
    // (18.5 and 8.5 mm). Rules take the table's colour, whatever colour the line items have.
    table->setCellText(1, 1, "AB");
    table->setCellText(0, 0, "C");
    table->horizontalLineItems.at(0)->setRectColor(Qt::red);
    table->verticalLineItems.at(0)->setRectColor(Qt::green);
    print = table->itemToImage();
    ASSERT_EQ(print.size(), QSize(320, 160));
    const QImage ab = renderedCell("AB", 148, 68);
    const QImage c = renderedCell("C", 148, 68);
    ASSERT_EQ(ab.size(), QSize(148, 68));
    EXPECT_TRUE(regionEquals(print, 164, 84, ab));
    EXPECT_TRUE(regionEquals(print, 8, 8, c));
    wrong = 0;
    for (int y = 0; y < print.height(); ++y) {
        for (int x = 0; x < print.width(); ++x) {
            if (isBand(x, y))
                wrong += print.pixel(x, y) != kInk;
            else if (!QRect(164, 84, 148, 68).contains(x, y) && !QRect(8, 8, 148, 68).contains(x, y))
                wrong += print.pixel(x, y) != 0u;
        }
    }
    EXPECT_EQ(wrong, 0);

    // A transparent table prints its texts alone.
    table->setRectColor(Qt::transparent);
    print = table->itemToImage();
    EXPECT_TRUE(regionEquals(print, 164, 84, ab));
    EXPECT_EQ(print.pixel(0, 0), 0u);
    EXPECT_EQ(print.pixel(160, 80), 0u);
}

TEST_F(TableTest, CellBackgroundsFillOnlyTheScreenImage)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20, {10}, {20});
    EXPECT_EQ(table->sheetTextImage, table->getSheetTextImage(false)); // empty map: no difference

    table->cellBackgroundColors.insert("0,1", QColor(Qt::red));
    table->updateSheetTextImage();
    // Cell (0, 1): x from 20.5 mm = dot 164, y from dot 8, 148 x 68 dots.
    const QImage screen = table->sheetTextImage;
    EXPECT_EQ(screen.pixel(164, 8), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(311, 75), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(163, 8), 0u);
    EXPECT_EQ(screen.pixel(164, 76), 0u);
    EXPECT_EQ(table->getSheetTextImage(false).pixel(164, 8), 0u);
    EXPECT_EQ(table->getSheetTextImage(true), screen);
    EXPECT_EQ(table->itemToImage().pixel(200, 40), 0u);
}

TEST_F(TableTest, ScreenDrawingScalesTheTextImageToTheZoom)
{
    // Ten scene pixels a millimetre: the frame is 10 pixels wide, cell (0, 0) fills the rest.
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 20, 10);
    table->cellBackgroundColors.insert("0,0", QColor(Qt::blue));
    table->updateSheetTextImage();
    QImage painted(200, 100, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    QStyleOptionGraphicsItem option;
    table->paint(&painter, &option, nullptr);
    painter.end();
    EXPECT_EQ(painted.pixel(3, 3), kInk);
    EXPECT_EQ(painted.pixel(196, 96), kInk);
    EXPECT_EQ(painted.pixel(100, 50), qRgb(0, 0, 255));
    EXPECT_EQ(painted.pixel(15, 15), qRgb(0, 0, 255));
}

TEST_F(TableTest, TextsStayInTheirVisualRowsWhenLinesCross)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 30, {10, 20});
    table->setCellText(0, 0, "A");
    table->setCellText(1, 0, "B");
    table->setCellText(2, 0, "C");
    const QImage before = table->getSheetTextImage(false);
    // As if the first line were dragged below the second.
    table->setHorizontalLines({20, 10});
    table->checkMinimumSizeAndAutoResize();
    EXPECT_EQ(table->getSheetTextImage(false), before);
    // Row 0 is the top band: its text sits right below the frame.
    EXPECT_TRUE(regionEquals(before, 8, 8, table->cellImage(0, 0)));
    EXPECT_TRUE(regionEquals(before, 8, 8, renderedCell("A", 304, 68))); // 38 x 8.5 mm
}

TEST_F(TableTest, CellImageOutsideTheGridIsNull)
{
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 40, 20, {10}, {20});
    struct Row {
        int row, column;
        bool valid;
    };
    const Row rows[] = {
        {0, 0, true},    {1, 1, true},        {-1, 0, false},
        {0, -1, false},  {2, 0, false},       {0, 2, false},
        {-1, -1, false}, {1000000, 5, false}, {INT_MIN, INT_MAX, false},
    };
    for (const Row &row : rows) {
        const QImage image = table->cellImage(row.row, row.column);
        EXPECT_EQ(image.isNull(), !row.valid) << row.row << ", " << row.column;
        if (row.valid) {
            EXPECT_EQ(image.size(), QSize(148, 68));
        }
    }
}

TEST_F(TableTest, NoSizeOrResolutionGivesNullImages)
{
    // A zero width; with the update switch on the table would grow to its empty cell.
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 0, 20, {}, {}, false);
    table->updateSheetTextImage();
    EXPECT_TRUE(table->sheetTextImage.isNull());
    EXPECT_TRUE(table->itemToImage().isNull());
    EXPECT_TRUE(table->getSheetTextImage(true).isNull());

    DSContentSheetGraphicsItem *noDpi = makeTable(0, 0, 40, 20, {}, {}, false);
    noDpi->setItemDPI(0, 0);
    noDpi->itemUpdateEnabled = true;
    noDpi->updateItem();
    EXPECT_TRUE(noDpi->sheetTextImage.isNull());
    EXPECT_TRUE(noDpi->itemToImage().isNull());
    EXPECT_EQ(noDpi->itemSizeMM, QSizeF(40, 20));
    // A null image paints nothing but the frame.
    QImage painted(400, 200, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    QStyleOptionGraphicsItem option;
    noDpi->paint(&painter, &option, nullptr);
}

TEST_F(TableTest, ImageSidesAreCapped)
{
    // 10,000 mm at 2,400 dpi would be 944,882 dots: the print and text images stop at 16,384.
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 10000, 1, {}, {}, false);
    table->setItemDPI(2400, 2400);
    const QImage print = table->itemToImage();
    ASSERT_EQ(print.size(), QSize(DSCaps::kMaxImageSide, 94)); // trunc(94.49 + 0.5)
    EXPECT_EQ(table->getSheetTextImage(false).size(), print.size());
    EXPECT_EQ(table->cellImage(0, 0).width(), DSCaps::kMaxImageSide);
}

TEST_F(TableTest, TextsPastTheAreaOfOneTextAreNotDrawn)
{
    // The texts of a table are one image of the whole table: within the area one text may have
    // they are drawn; past it (a table whose columns grew to texts of hundreds of dots each) the
    // texts are left empty.
    const struct {
        double sideMM;
        bool drawn;
    } cases[] = {
        {100, true},  // 799 x 799 dots
        {760, false}, // 6074 x 6074 = 36,893,476 dots
    };
    for (const auto &c : cases) {
        DSContentSheetGraphicsItem *table = makeTable(0, 0, c.sideMM, c.sideMM, {}, {}, false);
        table->setCellText(0, 0, "H");
        table->updateSheetTextImage();
        EXPECT_EQ(table->sheetTextImage.isNull(), !c.drawn) << c.sideMM;
        EXPECT_EQ(table->getSheetTextImage(false).isNull(), !c.drawn) << c.sideMM;
    }
}

TEST_F(TableTest, ScreenImageAlwaysMatchesAFullComposition)
{
    // The screen's image is redrawn cell by cell where it can be; after every kind of change it
    // must be what composing every cell afresh gives.
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 60, 30, {10, 20}, {20, 40});
    const auto check = [table](const char *step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(table->sheetTextImage, table->getSheetTextImage(true));
    };
    table->setCellText(1, 1, "AB");
    check("a text that fits");
    table->setCellText(1, 1, "ABC");
    check("the same cell again");
    table->cellBackgroundColors.insert("2,2", QColor(Qt::yellow));
    table->updateSheetTextImage();
    check("a background");
    table->setCellText(0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    check("a column that grows");

    // Rows set smaller than their texts (no sizing pass runs here): the tall "T" of cell (1, 2)
    // reaches down over cell (2, 2), and redrawing that cell alone must not cut into it.
    table->cellBackgroundColors.clear();
    DSContentTextInterface tall = table->cellTextInterface(1, 2);
    tall.text = "T";
    tall.drawOptions.scaleHeight = 6;
    table->cells.insert("1,2", tall);
    table->setRowHeights({5, 2, 5});
    check("an overlapping text");
    DSContentTextInterface below = table->cellTextInterface(2, 2);
    below.text = "Q";
    table->cells.insert("2,2", below);
    table->updateSheetTextImage();
    check("a change under the overlap");

    // An image held elsewhere keeps what it showed.
    const QImage held = table->sheetTextImage;
    const QImage heldCopy = held.copy();
    table->setCellText(2, 0, "Z");
    check("while another holds the image");
    EXPECT_EQ(held, heldCopy);
}

TEST_F(TableTest, ComposedImageIsEachCellPaintedInTurn)
{
    // The table writes ink straight into its image and paints the rest; the result must be what
    // painting every cell's rendering in turn, cut at the cell's bounds, gives, for every kind of
    // rendering, with texts larger than their cells, and with backgrounds under them.
    // 60 x 30 mm, rules at 10, 20 (rows) and 20, 40 (columns): interiors start at dots 8, 84, 164
    // down (1, 10.5 and 20.5 mm) and 8, 164, 324 across (1, 20.5 and 40.5 mm).
    DSContentSheetGraphicsItem *table = makeTable(0, 0, 60, 30, {10, 20}, {20, 40});
    const int tops[] = {8, 84, 164};
    const int lefts[] = {8, 164, 324};
    struct Cell {
        int row;
        int column;
        int fontKind;
        const char *text;
        void (*options)(DSContentTextDrawOptions &);
    };
    const auto none = [](DSContentTextDrawOptions &) {};
    const Cell cases[] = {
        {0, 0, DSContentTextInterface::FontKindBitmap, "Bitmap", none},
        {0, 1, DSContentTextInterface::FontKindTrueType, "TrueType", none},
        {0, 2, DSContentTextInterface::FontKindQPainter, "Installed", none},
        {1, 0, DSContentTextInterface::FontKindBitmap, "INVERSE",
         [](DSContentTextDrawOptions &o) { o.inverse = true; }},
        {1, 1, DSContentTextInterface::FontKindBitmap, "tall",
         [](DSContentTextDrawOptions &o) {
             o.scaleHeight = 8; // reaches down over row 2 and past the table's bottom
             o.textAlignment = DSContentTextAlignment::Left | DSContentTextAlignment::Top;
         }},
        {1, 2, DSContentTextInterface::FontKindBitmap, "WIDER THAN THE TABLE",
         [](DSContentTextDrawOptions &o) { o.textAlignment = DSContentTextAlignment::Right; }},
        {2, 0, DSContentTextInterface::FontKindTrueType, "Left",
         [](DSContentTextDrawOptions &o) {
             o.textAlignment = DSContentTextAlignment::Left | DSContentTextAlignment::Bottom;
         }},
        {2, 1, DSContentTextInterface::FontKindBitmap, "x", none},
    };
    for (const Cell &cell : cases) {
        DSContentTextInterface part = table->cellTextInterface(cell.row, cell.column);
        part.fontKind = cell.fontKind;
        part.text = QString::fromLatin1(cell.text);
        cell.options(part.drawOptions);
        table->cells.insert(DSContentSheetGraphicsItem::cellKey(cell.row, cell.column), part);
    }
    table->cellBackgroundColors.insert("2,1", QColor(Qt::yellow));    // under the tall text
    table->cellBackgroundColors.insert("2,2", QColor(255, 0, 0, 90)); // translucent
    table->cellBackgroundColors.insert("0,2", QColor(Qt::cyan));      // under grey levels
    table->updateSheetTextImage();                                    // no sizing pass: the texts keep overflowing

    const QList<double> heights = table->rowHeights();
    const QList<double> widths = table->columnWidths();
    const auto painted = [&](bool withBackgrounds) {
        QImage image(table->sheetTextImage.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // trunc(mm / 25.4 * 203 + 0.5): the cell's interior in dots.
                const QSize box(int(widths.at(c) / 25.4 * 203 + 0.5), int(heights.at(r) / 25.4 * 203 + 0.5));
                const QImage text = table->cellImage(r, c).copy(QRect(QPoint(0, 0), box));
                const QPoint at(lefts[c], tops[r]);
                const QString key = DSContentSheetGraphicsItem::cellKey(r, c);
                if (withBackgrounds && table->cellBackgroundColors.contains(key))
                    painter.fillRect(QRect(at, text.size()), table->cellBackgroundColors.value(key));
                painter.drawImage(at, text);
            }
        }
        return image;
    };
    ASSERT_EQ(table->sheetTextImage.size(), QSize(480, 240));
    // The renderings do reach past their cells and the image; what is drawn does not.
    EXPECT_GT(table->cellImage(1, 1).height() + 84, 240);
    EXPECT_GT(table->cellImage(1, 2).width() + 324, 480);
    EXPECT_EQ(table->sheetTextImage, painted(true));
    EXPECT_EQ(table->getSheetTextImage(false), painted(false));
}
