// Label file blocks of the item kinds, their copy operations, and round trips of a page that
// holds every kind.

#include "everykind.h"
#include "labelfiletestutil.h"

#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentimagegraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString saveString(DSPageGraphicsItem *page)
{
    QString error;
    const QString text = DSPageGraphicsItemUtils_SavePageItemToXmlString(page, &error);
    EXPECT_FALSE(text.isNull()) << error.toStdString();
    return text;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A page file with one item element of the given type and body.
QString itemFile(int type, const QString &body)
{
    return QStringLiteral("<DSPageGraphicsItem><childItems><Item><itemType>%1</itemType>%2</Item></childItems>"
                          "</DSPageGraphicsItem>")
        .arg(type)
        .arg(body);
}

template <typename T>
T *loadSingle(DSPageGraphicsItem *page, int type, const QString &body)
{
    EXPECT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page, itemFile(type, body)));
    const QList<T *> items = childrenOfType<T>(page);
    EXPECT_EQ(items.size(), 1);
    return items.isEmpty() ? nullptr : items.first();
}

TEST(LabelFileItems, EveryKindRoundTripsByteIdenticalThroughFiles)
{
    auto page = makeDefaultPage();
    const QList<QGraphicsItem *> items = EveryKind_AddItems(page.get());
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), first));
    DSPageGraphicsItem loaded;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&loaded, first));
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(&loaded, second));
    EXPECT_EQ(readFile(first), readFile(second));

    const QList<QGraphicsItem *> back = loaded.childItems();
    ASSERT_EQ(back.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto *a = dynamic_cast<DSContentRectGraphicsItem *>(items[i]);
        auto *b = dynamic_cast<DSContentRectGraphicsItem *>(back[i]);
        ASSERT_TRUE(a && b);
        SCOPED_TRACE(a->metaObject()->className());
        EXPECT_STREQ(b->metaObject()->className(), a->metaObject()->className());
        EXPECT_EQ(b->itemUUID, a->itemUUID);
        EXPECT_EQ(b->itemProperties, a->itemProperties);
        EXPECT_EQ(b->itemPosMM, a->itemPosMM);
        EXPECT_EQ(b->rotation(), a->rotation());
        EXPECT_EQ(b->rectColor, a->rectColor);
        EXPECT_EQ(b->itemToImage(), a->itemToImage());
    }
    auto *box = childrenOfType<DSContentBoxGraphicsItem>(&loaded).value(0);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->borderThickness, 0.75);
    auto *picture = childrenOfType<DSContentImageGraphicsItem>(&loaded).value(0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(picture->image.pixel(3, 4), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(picture->image.pixel(5, 5)), 0);
}

TEST(LabelFileItems, BlocksAreWrittenAfterTheColourInFileOrder)
{
    auto page = makeDefaultPage();
    EveryKind_AddItems(page.get());
    const QString text = saveString(page.get());
    struct Case { const char *element; const char *expected; };
    const Case cases[] = {
        {"DSContentBoxGraphicsItem", "<rectColor>0xFF000000</rectColor>\n   <borderThickness>0.750000</borderThickness>\n  </DSContentBoxGraphicsItem>"},
        {"DSContentLineGraphicsItem", "<rectColor>0xFFFF0000</rectColor>\n   <lineColor>0xFFFF0000</lineColor>\n  </DSContentLineGraphicsItem>"},
        {"DSContentImageGraphicsItem", "<rectColor>0xFF000000</rectColor>\n   <image>iVBORw0KGgo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_TRUE(text.contains(QLatin1String(c.expected)));
        EXPECT_EQ(text.count(QStringLiteral("<%1>").arg(QLatin1String(c.element))), 1);
    }
}

TEST(LabelFileItems, ShapeBlockDefaultsAndRules)
{
    {
        DSPageGraphicsItem page;
        auto *box = loadSingle<DSContentBoxGraphicsItem>(&page, 7, QString());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->borderThickness, 0.5);
    }
    {
        DSPageGraphicsItem page;
        auto *box = loadSingle<DSContentBoxGraphicsItem>(&page, 7, QStringLiteral("<borderThickness>inf</borderThickness>"));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->borderThickness, 0.5);
        DSPageGraphicsItem other;
        auto *big = loadSingle<DSContentBoxGraphicsItem>(&other, 7, QStringLiteral("<borderThickness>1e7</borderThickness>"));
        ASSERT_TRUE(big);
        EXPECT_EQ(big->borderThickness, 10000.0);
    }
    {
        DSPageGraphicsItem page;
        auto *line = loadSingle<DSContentLineGraphicsItem>(
            &page, 5, QStringLiteral("<rectColor>0xFF0000FF</rectColor><lineColor>0xFFFF0000</lineColor>"));
        ASSERT_TRUE(line);
        EXPECT_EQ(line->rectColor, QColor(Qt::red));
    }
    {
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
    target->setPageDPI(300, 300);
    const QList<QGraphicsItem *> copies = DSPageGraphicsItemUtils_CopyPageChildItems(target.get(), items, QPointF(1, 2));
    ASSERT_EQ(copies.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto *a = dynamic_cast<DSContentRectGraphicsItem *>(items[i]);
        auto *b = dynamic_cast<DSContentRectGraphicsItem *>(copies[i]);
        ASSERT_TRUE(a && b);
        SCOPED_TRACE(a->metaObject()->className());
        EXPECT_STREQ(b->metaObject()->className(), a->metaObject()->className());
        EXPECT_EQ(b->parentItem(), target.get());
        EXPECT_EQ(b->itemPosMM, a->itemPosMM + QPointF(1, 2));
        EXPECT_EQ(b->itemDPI.x, 300.0);
        EXPECT_EQ(b->rectColor, a->rectColor);
        EXPECT_EQ(b->rotation(), a->rotation());
    }
    EXPECT_EQ(childrenOfType<DSContentBoxGraphicsItem>(target.get()).value(0)->borderThickness, 0.75);
    EXPECT_EQ(childrenOfType<DSContentImageGraphicsItem>(target.get()).value(0)->image,
              childrenOfType<DSContentImageGraphicsItem>(source.get()).value(0)->image);
}

} // namespace
