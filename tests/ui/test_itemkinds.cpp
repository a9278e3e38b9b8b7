// Every item kind is whole: a kind that prints has its row in each table that dispatches on the
// kind, and a table hands its handlers only items of the class they take.
#include "document/dsitemkindtable.h"
#include "document/dscontentboxgraphicsitem.h"
#include "document/dscontentlinegraphicsitem.h"
#include "document/dscontentsheetgraphicsitem.h"
#include "document/dspagegraphicsitemutils_items.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils_p.h"
#include "eplcmd/dspagegraphicsitemlabelcmdutils.h"
#include "ui/mainwindow_canvas.h"

#include <gtest/gtest.h>

namespace {

using B = DSContentBaseGraphicsItem;

TEST(ItemKinds, EveryKindThatPrintsHasAWriterADrawerAndAnEditRow)
{
    const QList<int> types = DSPageGraphicsItemUtils_ItemKindTypes();
    ASSERT_FALSE(types.isEmpty());
    for (int type : types) {
        SCOPED_TRACE(type);
        const DSPageGraphicsItemUtils_ItemKind *kind = DSPageGraphicsItemUtils_FindItemKind(type);
        ASSERT_NE(kind, nullptr);
        // The text and shape bases name no item of their own: nothing of theirs reaches a page.
        if (!kind->create)
            continue;
        const EPLLabel_ItemWriterRow *writers = EPLLabel_FindItemWriterRow(type);
        ASSERT_NE(writers, nullptr) << "no EPL form writer";
        EXPECT_NE(writers->handlers[EPLLabel_DialectEPL], nullptr) << "no EPL form writer";
        EXPECT_TRUE(DSPageGraphicsItemLabelCmdUtils_HasItemDrawer(type)) << "no label-mode drawer";
        EXPECT_TRUE(MainWindow_HasItemEditRow(type)) << "no row for the Properties action";
    }
}

// Handlers of the shapes a table stores: items in the middle of other arguments, const items.
QString lineText(int *calls, DSContentLineGraphicsItem *line)
{
    ++*calls;
    return QStringLiteral("line %1").arg(line->itemType);
}

QString boxText(int *calls, DSContentBoxGraphicsItem *box)
{
    ++*calls;
    return QStringLiteral("box %1").arg(box->itemType);
}

bool sameKind(const DSContentBoxGraphicsItem *from, const DSContentBoxGraphicsItem *to)
{
    return from->itemType == to->itemType;
}

using Describe = QString (*)(int *calls, B *item);
using Compare = bool (*)(const B *from, const B *to);

TEST(ItemKinds, ARowHandsItsHandlersOnlyItemsOfTheirClass)
{
    const DSItemKindRow<Describe, 2> rows[] = {
        DSItemKind_Row<Describe, lineText, nullptr>(B::ItemTypeLine),
        DSItemKind_Row<Describe, boxText, boxText>(B::ItemTypeBox),
    };
    DSContentLineGraphicsItem line;
    DSContentBoxGraphicsItem box;
    DSContentSheetGraphicsItem table;
    int calls = 0;

    EXPECT_EQ(DSItemKind_Find(rows, B::ItemTypeLine), &rows[0]);
    EXPECT_EQ(DSItemKind_Find(rows, B::ItemTypeSheet), nullptr);
    EXPECT_EQ(rows[0].handlers[1], nullptr);

    EXPECT_EQ(rows[0].handlers[0](&calls, &line), QStringLiteral("line 5"));
    EXPECT_EQ(rows[1].handlers[1](&calls, &box), QStringLiteral("box 7"));
    // A table is a box.
    EXPECT_EQ(rows[1].handlers[0](&calls, &table), QStringLiteral("box 10"));
    EXPECT_EQ(calls, 3);
    // A box is no line, and a null item is nothing: the handler is not called.
    EXPECT_EQ(rows[0].handlers[0](&calls, &box), QString());
    EXPECT_EQ(rows[1].handlers[0](&calls, nullptr), QString());
    EXPECT_EQ(calls, 3);

    const Compare compare = DSItemKind_Handler<Compare, sameKind>();
    EXPECT_TRUE(compare(&box, &box));
    EXPECT_FALSE(compare(&box, &line));
    EXPECT_FALSE(compare(&line, &box));
}

} // namespace
