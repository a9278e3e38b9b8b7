// What the program saves, it opens again: a label past a limit of the reader is refused when it
// is saved, before anything is written, and one at the limit saves and opens again equal. The
// labels are built in memory, as the editor builds them.

#include "fullfilesystem.h"
#include "labelfiletestutil.h"

#include "document/dscaps.h"
#include "document/dscontentimagegraphicsitem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One bit per pixel keeps the largest pictures small in memory: 4096 x 4096 takes 512 bytes a row,
// 2 MB in all. The fill is needed because a new QImage holds uninitialised pixels; 1 is the second
// entry of the colour table, white by default.
QImage blankPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(1);
    return picture;
}

// The page is given as parent, which is what makes the item one of the label's children.
void addPicture(DSPageGraphicsItem *page, int width, int height)
{
    auto *item = new DSContentImageGraphicsItem(page);
    item->setItemDPI(page->widthDPI, page->heightDPI);
    // The size in millimetres is the pixel count at 203 dots per inch, so 1000 pixels give about
    // 125.1 mm. The factor 25.4 makes the division one of doubles, with no rounding down to whole
    // millimetres.
    item->setItemSizeMM(QSizeF(width * 25.4 / 203, height * 25.4 / 203));
    item->setImage(blankPicture(width, height));
}

// Variables and counters go into separate containers and are both numbered from 0, so the same
// number may occur once in each without one replacing the other.
void addVariables(DSPageGraphicsItem *page, int variables, int counters)
{
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    for (int i = 0; i < variables; ++i) {
        DSContentEPLVariable v;
        v.variableNumber = i;
        epl.variables.insert(i, v);
    }
    for (int i = 0; i < counters; ++i) {
        DSContentEPLCounter c;
        c.counterNumber = i;
        epl.counters.insert(i, c);
    }
}

TEST(LabelFileSaveLimits, ALabelSavesAndOpensAgainEqualOrIsRefusedBeforeAnythingIsWritten)
{
    // The cases spell out their sizes and the numbers in the messages, so a changed cap stops the
    // build here instead of leaving cases that no longer sit at the limit.
    static_assert(DSCaps::kMaxPicturePixels == 4096 * 4096, "the cases below are built on it");
    static_assert(DSCaps::kMaxPagePicturePixels == 2 * 4096 * 4096, "the cases below are built on it");
    static_assert(DSCaps::kMaxImageSide == 16384, "the cases below are built on it");
    static_assert(DSCaps::kMaxLabelItems == 100000, "the cases below are built on it");
    static_assert(DSCaps::kMaxLabelVariables == 10000, "the cases below are built on it");
    static_assert(DSCaps::kMaxElementNameLength == 256, "the cases below are built on it");
    using Build = std::function<void(DSPageGraphicsItem *)>;
    const auto rects = [](int count) {
        // The count is captured by value because the builder runs only in the loop below, long
        // after this call has returned.
        return [count](DSPageGraphicsItem *page) {
            for (int i = 0; i < count; ++i)
                new DSContentRectGraphicsItem(page);
        };
    };
    const auto key = [](int length) {
        return [length](DSPageGraphicsItem *page) {
            page->pageProperties.insert(QString(length, QLatin1Char('k')), QStringLiteral("1"));
        };
    };
    // Limits are tried in pairs, at the limit and just past it. Two pictures of 4096 x 4096 make
    // exactly 33554432 pixels, and a 1 x 1 picture makes 33554433. The background of 16385 x 1 is
    // tiny in area, so only the side cap of 16384 can refuse it. With 6000 variables and 4001
    // counters neither kind passes 10000 alone; their sum does.
    const struct {
        const char *what;
        Build build;
        const char *refusal; // a part of the message; null when the label saves
    } cases[] = {
        {"two pictures of 4096 x 4096, all a label may have",
         [](DSPageGraphicsItem *page) {
             addPicture(page, 4096, 4096);
             addPicture(page, 4096, 4096);
         },
         nullptr},
        {"and one pixel more",
         [](DSPageGraphicsItem *page) {
             addPicture(page, 4096, 4096);
             addPicture(page, 4096, 4096);
             addPicture(page, 1, 1);
         },
         "more than the 33554432 pixels one label may have"},
        {"the background counts as a picture",
         [](DSPageGraphicsItem *page) {
             page->backgroundImage = blankPicture(4096, 4096);
             addPicture(page, 4096, 4096);
         },
         nullptr},
        {"and one pixel more",
         [](DSPageGraphicsItem *page) {
             page->backgroundImage = blankPicture(4096, 4096);
             addPicture(page, 4096, 4096);
             addPicture(page, 1, 1);
         },
         "more than the 33554432 pixels one label may have"},
        {"a picture of 4097 x 4096", [](DSPageGraphicsItem *page) { addPicture(page, 4097, 4096); },
         "A picture of 4097 x 4096 pixels is larger than the 16777216 pixels one picture may have."},
        {"a background 16384 pixels wide",
         [](DSPageGraphicsItem *page) { page->backgroundImage = blankPicture(16384, 1); }, nullptr},
        {"a background 16385 pixels wide",
         [](DSPageGraphicsItem *page) { page->backgroundImage = blankPicture(16385, 1); },
         "A picture of 16385 x 1 pixels"},
        {"100,000 items", rects(100000), nullptr},
        {"100,001 items", rects(100001), "more than the 100000 items a label may have"},
        {"10,000 variables and counters", [](DSPageGraphicsItem *page) { addVariables(page, 6000, 4000); }, nullptr},
        {"10,001 variables and counters", [](DSPageGraphicsItem *page) { addVariables(page, 6000, 4001); },
         "more than the 10000 variables and counters a label may have"},
        {"a key of 256 characters", key(256), nullptr},
        {"a key of 257 characters", key(257), "longer than the 256 characters a key may have"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("label.xml"));
        {
            // The inner block closes the file, so its three bytes are on disk before the label is
            // saved over it.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        auto page = makeDefaultPage();
        c.build(page.get());

        QString message;
        // Starts false, so that a true value after the call can only come from the save.
        bool refused = false;
        const bool saved = DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), path, &message, &refused);
        if (c.refusal) {
            EXPECT_FALSE(saved);
            EXPECT_TRUE(refused);
            EXPECT_TRUE(message.contains(QLatin1String(c.refusal))) << message.toStdString();
            EXPECT_EQ(FullFileSystem_ReadFile(path), QByteArray("old"));
            // Hidden files are listed too, so a temporary file left beside the label would show up
            // here.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("label.xml")});
            continue;
        }
        ASSERT_TRUE(saved) << message.toStdString();
        EXPECT_FALSE(refused);
        auto reopened = makeDefaultPage();
        QString reason;
        ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(reopened.get(), path, &reason))
            << reason.toStdString();
        EXPECT_EQ(reopened->childItems().size(), page->childItems().size());
        // The pages are compared through the text they save to. The comparison stands inside
        // EXPECT_TRUE so that a failure does not print both texts, which are very long for 100,000
        // items.
        EXPECT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlString(reopened.get())
                    == DSPageGraphicsItemUtils_SavePageItemToXmlString(page.get()));
    }
}

// A picture that would pass a limit is refused before it joins the label, named by its size.
TEST(LabelFileSaveLimits, APictureThatWouldPassALimitDoesNotFit)
{
    auto page = makeDefaultPage();
    for (int i = 0; i < 33; ++i)
        addPicture(page.get(), 1000, 1000);
    // 33 pictures of 1,000,000 pixels leave 554,432 of the page's 33,554,432.
    EXPECT_EQ(DSPageGraphicsItemUtils_PicturePixels(page.get()), 33000000);
    QString message;
    // 554 x 1000 is 554,000 pixels and brings the label to 33,554,000, just within the budget; the
    // 1000 x 1000 picture tried next would bring it to 34,000,000.
    EXPECT_TRUE(DSPageGraphicsItemUtils_CheckPictureFits(page.get(), QSize(554, 1000), 0, &message));
    EXPECT_FALSE(DSPageGraphicsItemUtils_CheckPictureFits(page.get(), QSize(1000, 1000), 0, &message));
    EXPECT_EQ(message, QStringLiteral("A picture of 1000 x 1000 pixels would give this label more than the 33554432 "
                                      "pixels one label may have."));
    // In place of one of its pictures, a picture of the same size still fits.
    EXPECT_TRUE(DSPageGraphicsItemUtils_CheckPictureFits(page.get(), QSize(1000, 1000), 1000000, &message));
    // Taking off the replaced pixels leaves 16,222,784, and the new picture's 16,781,312 make
    // 33,004,096, which is within the page's budget. Only the cap on a single picture can refuse
    // this one, as the message must show.
    EXPECT_FALSE(DSPageGraphicsItemUtils_CheckPictureFits(page.get(), QSize(4097, 4096), 16777216, &message));
    EXPECT_TRUE(message.contains(QLatin1String("16777216 pixels one picture may have"))) << message.toStdString();
}

} // namespace
