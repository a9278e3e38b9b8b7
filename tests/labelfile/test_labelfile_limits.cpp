// Label files past the limits on outside input are refused before the page changes, with a
// message that names the limit: element names and keys, attributes of one element, items and
// variables of one label. Each limit is far above what a real label holds; the inputs that pass
// them are made here, in memory.

#include "labelfiletestutil.h"

#include "document/dscaps.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/dspagegraphicsitemutils_xmltree.h"
#include "pipewatchdog.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

QString repeated(const QString &text, int count)
{
    QString out;
    out.reserve(text.size() * count);
    for (int i = 0; i < count; ++i)
        out += text.arg(i);
    return out;
}

QString label(const QString &inside)
{
    return QStringLiteral("<DSPageGraphicsItem><pageName>loaded</pageName>") + inside
           + QStringLiteral("</DSPageGraphicsItem>");
}

QString withAttributes(int count, const QString &before = QString())
{
    return before
           + label(QStringLiteral("<pageVersion ") + repeated(QStringLiteral("a%1=\"1\" "), count)
                   + QStringLiteral(">v</pageVersion>"));
}

QString withKey(int length)
{
    const QString key(length, QLatin1Char('k'));
    return label(QStringLiteral("<pageProperties><%1>1</%1></pageProperties>").arg(key));
}

QString withItems(int count)
{
    // Elements that name no item kind: counted, but cheap to load when within the cap.
    return label(QStringLiteral("<childItems>") + repeated(QStringLiteral("<x/>"), count)
                 + QStringLiteral("</childItems>"));
}

QString withVariables(int variables, int counters)
{
    return label(QStringLiteral("<variableInterface><variableInterfaceType>1</variableInterfaceType><variables>")
                 + repeated(QStringLiteral("<DSContentEPLVariable><variableNumber>%1</variableNumber>"
                                           "</DSContentEPLVariable>"),
                            variables)
                 + QStringLiteral("</variables><counters>")
                 + repeated(QStringLiteral("<DSContentEPLCounter><counterNumber>%1</counterNumber>"
                                           "</DSContentEPLCounter>"),
                            counters)
                 + QStringLiteral("</counters></variableInterface>"));
}

struct LimitCase {
    const char *what;
    QString xml;
    const char *limit; // named by the refusal; null when the file loads
};

TEST(LabelFileLimits, FilesPastALimitAreRefusedWithTheLimitNamed)
{
    static_assert(DSCaps::kMaxElementAttributes == 16, "the cases below are built on it");
    static_assert(DSCaps::kMaxElementNameLength == 256, "the cases below are built on it");
    static_assert(DSCaps::kMaxLabelItems == 100000, "the cases below are built on it");
    static_assert(DSCaps::kMaxLabelVariables == 10000, "the cases below are built on it");
    const LimitCase cases[] = {
        {"16 attributes", withAttributes(16), nullptr},
        {"17 attributes", withAttributes(17), "16 attributes"},
        // Each attribute was compared with every earlier one: minutes for a million.
        {"100,000 attributes", withAttributes(100000), "16 attributes"},
        {"17 attributes after a comment", withAttributes(17, QStringLiteral("<!-- = = = -->")), "16 attributes"},
        {"'=' in quoted values and comments is no attribute",
         QStringLiteral("<!-- a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 j=10 k=11 l=12 m=13 n=14 o=15 p=16 q=17 -->")
             + label(QStringLiteral("<pageVersion a=\"=================\">v</pageVersion>")),
         nullptr},
        {"a key of 256 characters", withKey(256), nullptr},
        {"a key of 257 characters", withKey(257), "256 characters"},
        {"a key of a million characters", withKey(1000000), "256 characters"},
        {"100,000 items", withItems(100000), nullptr},
        {"100,001 items", withItems(100001), "100000 items"},
        // The limits on tags hold for the whole file, also past the element that passes a count.
        {"100,001 items, then a key of 257 characters",
         withItems(100001).replace(QStringLiteral("</DSPageGraphicsItem>"),
                                   withKey(257).mid(withKey(257).indexOf(QStringLiteral("<pageProperties>")))),
         "256 characters"},
        {"10,000 variables and counters", withVariables(5000, 5000), nullptr},
        {"10,001 variables", withVariables(10001, 0), "10000 variables"},
        {"10,001 variables and counters", withVariables(5000, 5001), "10000 variables"},
    };
    for (const LimitCase &c : cases) {
        auto page = makeDefaultPage();
        page->pageName = QStringLiteral("before");
        addRect(page.get(), 1, 1, 5, 5);
        DSPageGraphicsItemUtils_XmlTree tree;
        QString message;
        const bool accepted = DSPageGraphicsItemUtils_ParsePageItemXmlString(page.get(), c.xml, &tree, &message);
        EXPECT_EQ(accepted, c.limit == nullptr) << c.what << ": " << message.toStdString();
        if (c.limit) {
            EXPECT_TRUE(message.contains(QLatin1String(c.limit))) << c.what << ": " << message.toStdString();
            EXPECT_EQ(page->pageName, QStringLiteral("before")) << c.what;
            EXPECT_EQ(page->childItems().size(), 1) << c.what;
            // The same file read from its bytes gives the same refusal.
            QTemporaryFile file;
            ASSERT_TRUE(file.open());
            file.write(c.xml.toUtf8());
            file.close();
            auto fromBytes = makeDefaultPage();
            QString reason;
            EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(fromBytes.get(), file.fileName(), &reason))
                << c.what;
            EXPECT_EQ(reason, message) << c.what;
        } else {
            DSPageGraphicsItemUtils_LoadPageItemFromXmlDocument(page.get(), tree);
            EXPECT_EQ(page->pageName, QStringLiteral("loaded")) << c.what;
        }
    }
}

// A path chosen as a label file may name a pipe whose writer never comes, a device that never
// ends or a sparse file of gigabytes: each is refused by what it is or by its size before a byte
// is read, with a message naming the file and the limit, and the page stays as it was.
TEST(LabelFileLimits, WhatIsNoRegularFileOrPastTheSizeCapIsRefusedBeforeItIsRead)
{
    static_assert(DSCaps::kMaxLabelFileBytes == 268435456, "the messages below name it");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe.xml"));
    PipeWatchdog watchdog(pipe);
    ASSERT_TRUE(watchdog.isMade());
    const QString linkToPipe = dir.filePath(QStringLiteral("link-to-pipe.xml"));
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const QString linkToZero = dir.filePath(QStringLiteral("zero.xml"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToZero));
    // Sparse: the sizes cost nothing on disk. Their bytes are all zero, the first one NUL too.
    auto sparse = [&](const char *name, qint64 size) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size)) << name;
        return path;
    };
    const QString pastCap = sparse("past-cap.xml", DSCaps::kMaxLabelFileBytes + 1);
    const QString huge = sparse("huge.xml", qint64(1900) << 20);

    const struct {
        const char *what;
        QString path;
        const char *reason; // besides the file's path
    } cases[] = {
        {"a pipe without a writer", pipe, "is not a regular file"},
        {"a link to a pipe", linkToPipe, "is not a regular file"},
        {"a link to a device that never ends", linkToZero, "is not a regular file"},
        {"a folder", dir.path(), "is not a regular file"},
        {"one byte past the cap", pastCap, "more than the 268435456 bytes"},
        {"1.9 GB, the first byte NUL", huge, "more than the 268435456 bytes"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto page = makeDefaultPage();
        page->pageName = QStringLiteral("before");
        addRect(page.get(), 1, 1, 5, 5);
        DSPageGraphicsItemUtils_XmlTree tree;
        QString reason;
        EXPECT_FALSE(DSPageGraphicsItemUtils_ParsePageItemXmlFile(page.get(), c.path, &tree, &reason));
        EXPECT_TRUE(reason.contains(c.path)) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
        QString loadReason;
        EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(page.get(), c.path, &loadReason));
        EXPECT_EQ(loadReason, reason);
        EXPECT_EQ(page->pageName, QStringLiteral("before"));
        EXPECT_EQ(page->childItems().size(), 1);
        EXPECT_TRUE(DSPageGraphicsItemUtils_ReadPageItemXmlFile(c.path).isEmpty());
    }
    EXPECT_FALSE(watchdog.finish()) << "the pipe was opened";
}

// The variables are read from the parsed tree, as everything else; the readers that are handed
// DOM read the same tree made from it, with the same values.
TEST(LabelFileLimits, VariablesReadFromTheTreeAndFromDom)
{
    const QString xml = withVariables(2, 1);
    auto page = makeDefaultPage();
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), xml));
    const DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    EXPECT_EQ(epl.variables.keys(), QList<int>({0, 1}));
    EXPECT_EQ(epl.counters.keys(), QList<int>({0}));

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(xml));
    DSContentVariableInterfaceManager manager;
    manager.loadFromDomElement(doc.documentElement());
    EXPECT_EQ(manager.variableInterfaceType, 1);
    EXPECT_EQ(manager.eplVariableInterface.variables.keys(), QList<int>({0, 1}));
    EXPECT_EQ(manager.eplVariableInterface.counters.keys(), QList<int>({0}));
}

// A key that cannot be saved is named in the message, but never at full length: a message box
// of millions of characters froze the window.
TEST(LabelFileLimits, MessagesShowKeysShortened)
{
    auto page = makeDefaultPage();
    page->pageProperties.insert(QStringLiteral("1") + QString(1000000, QLatin1Char('k')), QStringLiteral("v"));
    QString message;
    EXPECT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlString(page.get(), &message).isNull());
    EXPECT_TRUE(message.contains(QStringLiteral("1kkkk"))) << message.toStdString();
    EXPECT_LT(message.size(), 400);
    EXPECT_EQ(DSPageGraphicsItemUtils_ElideForMessage(QString(10, QLatin1Char('x'))), QString(10, QLatin1Char('x')));
    EXPECT_EQ(DSPageGraphicsItemUtils_ElideForMessage(QString(1000, QLatin1Char('x'))).size(), 200);
}

// A table keeps only the cells of its grid: a file may list a million others, which were all kept
// (and saved again) though no row or column shows them.
TEST(LabelFileLimits, TableCellsOutsideTheGridAreNotKept)
{
    const QString cell = QStringLiteral("<cell><row>%1</row><column>%2</column><text>\"%3\"</text></cell>");
    QString cells = cell.arg(0).arg(0).arg(QStringLiteral("a")) + cell.arg(1).arg(0).arg(QStringLiteral("b"))
                    + cell.arg(2).arg(0).arg(QStringLiteral("no third row"))
                    + cell.arg(0).arg(1).arg(QStringLiteral("no second column"))
                    + cell.arg(-1).arg(0).arg(QStringLiteral("negative"));
    cells += repeated(QStringLiteral("<cell><row>1%1</row><column>0</column><text>x</text></cell>"), 100000);
    const QString xml =
        label(QStringLiteral("<childItems><DSContentSheetGraphicsItem><itemType>10</itemType>"
                             "<itemSizeMMwidth>20</itemSizeMMwidth><itemSizeMMheight>10</itemSizeMMheight>"
                             "<horizontalLines><horizontalLine><yPos>5</yPos></horizontalLine>"
                             "</horizontalLines><verticalLines/><cells>")
              + cells + QStringLiteral("</cells></DSContentSheetGraphicsItem></childItems>"));
    auto page = makeDefaultPage();
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), xml));
    const QList<DSContentSheetGraphicsItem *> tables = childrenOfType<DSContentSheetGraphicsItem>(page.get());
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables.at(0)->cells.keys(), QStringList({QStringLiteral("0,0"), QStringLiteral("1,0")}));
    EXPECT_EQ(tables.at(0)->cells.value(QStringLiteral("1,0")).text, QStringLiteral("\"b\""));
}

} // namespace
