// Pictures in a label file are budgeted by area, from their stated sizes, before any is decoded:
// a 1 MB PNG can state 16384 x 16384 pixels and a file can hold several.

#include "labelfiletestutil.h"

#include "document/dscaps.h"

#include <gtest/gtest.h>

namespace {

QString picture(quint32 w, quint32 h)
{
    return QString::fromLatin1(pngStatingSize(w, h).toBase64());
}

QString labelWith(const QString &background, const QStringList &pictures)
{
    QString items;
    for (const QString &p : pictures)
        items += QStringLiteral("<DSContentImageGraphicsItem><itemType>1</itemType><image>") + p
                 + QStringLiteral("</image></DSContentImageGraphicsItem>");
    return QStringLiteral("<DSPageGraphicsItem><pageName>loaded</pageName><backgroundImage>") + background
           + QStringLiteral("</backgroundImage><childItems>") + items
           + QStringLiteral("</childItems></DSPageGraphicsItem>");
}

struct BudgetCase {
    const char *what;
    QString xml;
    const char *limit; // named by the refusal
};

// Refused files leave the page as it was and say which limit they hit.
TEST(LabelFilePictures, AreaPastTheBudgetRefusesTheFile)
{
    static_assert(DSCaps::kMaxPicturePixels == 4096 * 4096, "the cases below are built on it");
    static_assert(DSCaps::kMaxPagePicturePixels == 2 * 4096 * 4096, "the cases below are built on it");
    const QString full = picture(4096, 4096);
    const BudgetCase cases[] = {
        {"picture of 16384 x 16384", labelWith(QString(), {picture(16384, 16384)}), "16777216"},
        {"picture one row past", labelWith(QString(), {picture(4096, 4097)}), "16777216"},
        {"background one row past", labelWith(picture(4097, 4096), {}), "16777216"},
        {"eight pictures of 16384 x 16384",
         labelWith(QString(), QStringList(QVector<QString>(8, picture(16384, 16384)).toList())), "16777216"},
        {"page past by one pixel", labelWith(full, {full, picture(1, 1)}), "33554432"},
        {"three full pictures", labelWith(QString(), {full, full, full}), "33554432"},
    };
    for (const BudgetCase &c : cases) {
        auto page = makeDefaultPage();
        page->pageName = QStringLiteral("before");
        addRect(page.get(), 1, 1, 5, 5);
        DebugLogCapture capture;
        EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), c.xml)) << c.what;
        EXPECT_EQ(page->pageName, QStringLiteral("before")) << c.what;
        EXPECT_EQ(page->childItems().size(), 1) << c.what;
        ASSERT_EQ(capture.lines().size(), 1) << c.what;
        EXPECT_TRUE(capture.lines().at(0).contains(QLatin1String(c.limit))) << capture.lines().at(0).toStdString();
    }
}

TEST(LabelFilePictures, PicturesWithinTheBudgetLoad)
{
    const QString full = picture(4096, 4096);
    auto page = makeDefaultPage();
    EXPECT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), labelWith(full, {full})));
    EXPECT_EQ(page->pageName, QStringLiteral("loaded"));
    // A picture past the side cap is not decoded and costs nothing, as before the budget.
    auto other = makeDefaultPage();
    EXPECT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(other.get(),
                                                                  labelWith(picture(100000, 100000), {full, full})));
    EXPECT_TRUE(other->backgroundImage.isNull());
}

} // namespace
