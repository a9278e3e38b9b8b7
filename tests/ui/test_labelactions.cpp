// The label and editing actions, driven through the dispatcher with the file dialogs and message
// boxes answered by the test.

#include "pagerect.h"
#include "scripteduserinteraction.h"
#include "ui/appglobals.h"
#include "ui/mainwindow.h"
#include "ui/mainwindow_canvas.h"
#include "ui/showcmddialog.h"

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagegraphicsscene.h"
#include "document/dspagegraphicsview.h"
#include "document/dspagewidget.h"
#include "eplcmd/dspagegraphicsitemeplcmdutils.h"
#include "tests/labelfile/labelfiletestutil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

class LabelActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gTranslationUtils = TranslationUtils();
        window = std::make_unique<MainWindow>();
        page = window->pageWidget()->pageItem;
    }
    void TearDown() override { window.reset(); }

    DSContentRectGraphicsItem *addRect(double x, double y, double w, double h)
    {
        DSContentRectGraphicsItem *item = TestPage_AddRect(page, x, y, w, h);
        SetPageChildItemVariousDefault(item, window.get());
        return item;
    }

    int contentItemCount() const
    {
        int n = 0;
        for (QGraphicsItem *child : page->childItems())
            n += dynamic_cast<DSContentBaseGraphicsItem *>(child) != nullptr;
        return n;
    }

    // Gives the view a viewport of exactly this size.
    void setViewportSize(int w, int h)
    {
        DSPageGraphicsView *view = window->pageWidget()->pageView;
        if (!window->isVisible()) {
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            window->show();
            QCoreApplication::processEvents();
        }
        const int frame = view->frameWidth();
        view->resize(w + 2 * frame, h + 2 * frame);
        ASSERT_EQ(view->viewport()->size(), QSize(w, h));
    }

    ScriptedUserInteraction interaction;
    std::unique_ptr<MainWindow> window;
    DSPageGraphicsItem *page = nullptr;
    QTemporaryDir dir;
};

TEST_F(LabelActionsTest, SaveAsNamesTheLabelAndItsCommandText)
{
    const struct {
        const char *chosen;
        const char *xml;
        const char *txt;
    } cases[] = {
        {"a.XML", "a.xml", "a.txt"}, {"b.txt", "b.txt.xml", "b.txt.txt"},     {"c", "c.xml", "c.txt"},
        {"d.xml", "d.xml", "d.txt"}, {"e.Xml.xml", "e.Xml.xml", "e.Xml.txt"},
    };
    addRect(2, 3, 10, 5);
    for (const auto &c : cases) {
        interaction.savePaths = QStringList{dir.filePath(QLatin1String(c.chosen))};
        window->actionSaveAsLabel->trigger();
        EXPECT_TRUE(QFile::exists(dir.filePath(QLatin1String(c.xml)))) << c.chosen;
        EXPECT_TRUE(QFile::exists(dir.filePath(QLatin1String(c.txt)))) << c.chosen;
    }
    ASSERT_FALSE(interaction.fileAsks.isEmpty());
    EXPECT_EQ(interaction.fileAsks.last().filter, "*.xml");
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.shownTexts().join(';').toStdString();
}

TEST_F(LabelActionsTest, SavedCommandTextIsGbkDeclarationsAndFormBody)
{
    addRect(2, 3, 10, 5);
    interaction.savePaths = QStringList{dir.filePath("label")};
    window->actionSaveAsLabel->trigger();
    QFile txt(dir.filePath("label.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QByteArray bytes = txt.readAll();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // The form body starts with the header lines and holds the rectangle as a filled line.
    EXPECT_TRUE(bytes.contains("\r\nq384\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("LO16,24,80,40\r\n")) << bytes.constData();
}

TEST_F(LabelActionsTest, SaveFailureNamesTheFileAndKeepsTheOther)
{
    // A folder where the command text should go: the label file is written, the text is not.
    interaction.savePaths = QStringList{dir.filePath("x")};
    ASSERT_TRUE(QDir(dir.path()).mkdir("x.txt"));
    window->actionSaveAsLabel->trigger();
    EXPECT_TRUE(QFile::exists(dir.filePath("x.xml")));
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.shownTexts()[0].startsWith("warning|Save txt failed\n" + dir.filePath("x.txt")))
        << interaction.shownTexts()[0].toStdString();
}

TEST_F(LabelActionsTest, SaveCancelledWritesNothing)
{
    interaction.savePaths.clear();
    window->actionSaveAsLabel->trigger();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LabelActionsTest, OpenRestoresASavedLabel)
{
    addRect(2, 3, 10, 5);
    addRect(20, 8, 6, 4);
    page->pageProperties["PrintSpeed"] = "2";
    interaction.savePaths = QStringList{dir.filePath("round")};
    window->actionSaveAsLabel->trigger();

    window->actionNewLabel->trigger();
    EXPECT_EQ(contentItemCount(), 0);
    EXPECT_EQ(page->pageProperties.value("PrintSpeed"), "4");

    interaction.openPaths = QStringList{dir.filePath("round.xml")};
    window->actionOpenLabel->trigger();
    EXPECT_EQ(contentItemCount(), 2);
    EXPECT_EQ(page->pageProperties.value("PrintSpeed"), "2");
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.shownTexts().join(';').toStdString();
}

TEST_F(LabelActionsTest, FailedOpenLeavesTheLabelUntouched)
{
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"broken.xml", "<DSPageGraphicsItem><widthMM>10</widthMM>"},
        {"other.xml", "<SomethingElse/>"},
        {"empty.xml", ""},
        {"missing.xml", QByteArray()},
        // Well-formed, but a picture past the area one picture may have: refused by the loader's
        // own checks, which run before the page is emptied.
        {"picture.xml", "<DSPageGraphicsItem><childItems><DSContentImageGraphicsItem><itemType>1</itemType><image>"
                            + pngStatingSize(4097, 4096).toBase64()
                            + "</image></DSContentImageGraphicsItem></childItems></DSPageGraphicsItem>"},
    };
    DSContentRectGraphicsItem *kept = addRect(2, 3, 10, 5);
    page->pageProperties["PrintDensity"] = "9";
    page->variableInterfaceManager.eplVariableInterface.variables[0].variablePrompt = "Price";
    for (const auto &c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        if (!c.content.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        interaction.messages.clear();
        interaction.openPaths = QStringList{path};
        window->actionOpenLabel->trigger();
        EXPECT_EQ(interaction.shownTexts(), QStringList("information|Open Failed")) << c.name;
        ASSERT_EQ(page->childItems().size(), 1) << c.name;
        EXPECT_EQ(page->childItems().first(), kept) << c.name;
        EXPECT_EQ(page->pageProperties.value("PrintDensity"), "9") << c.name;
        EXPECT_EQ(page->variableInterfaceManager.eplVariableInterface.variables.value(0).variablePrompt, "Price");
    }
}

TEST_F(LabelActionsTest, OpenOfAnotherDialectSwitchesToEplOnce)
{
    page->variableInterfaceManager.variableInterfaceType = 2;
    interaction.savePaths = QStringList{dir.filePath("tamsel")};
    window->actionSaveAsLabel->trigger();
    page->variableInterfaceManager.variableInterfaceType = 1;

    interaction.openPaths = QStringList{dir.filePath("tamsel.xml")};
    window->actionOpenLabel->trigger();
    EXPECT_EQ(page->variableInterfaceManager.variableInterfaceType, 1);
    EXPECT_EQ(interaction.shownTexts(), QStringList("information|Incompatible format. The variable has been ignored."));
}

TEST_F(LabelActionsTest, ZoomArithmeticInAn800By600View)
{
    setViewportSize(800, 600);
    // The default page is 48 x 30 mm at 203 dpi: 383.62 x 239.76 dots.
    const double width = 48 / 25.4 * 203;
    const double height = 30 / 25.4 * 203;
    const struct {
        QAction *action;
        double scaleBefore;
        double expected;
        bool userZoomedAfter;
    } cases[] = {
        {window->actionZoomToRect, 1.0, 800 / width, false},
        {window->actionZoomToWidth, 1.0, 800 / width, true},
        {window->actionZoomToHeight, 1.0, 600 / height, true},
        {window->actionZoomToOrigin, 3.0, 1.0, true},
        {window->actionZoomIn, 2.0, 2.4, true},
        {window->actionZoomOut, 2.0, 1.6, true},
    };
    for (const auto &c : cases) {
        window->userZoomed = false;
        page->setPageScale(c.scaleBefore);
        c.action->trigger();
        EXPECT_NEAR(page->pageScale, c.expected, 1e-9) << c.action->text().toStdString();
        EXPECT_EQ(window->userZoomed, c.userZoomedAfter) << c.action->text().toStdString();
    }
}

TEST_F(LabelActionsTest, ZoomInThenOutIsNotTheStart)
{
    page->setPageScale(1.0);
    window->actionZoomIn->trigger();
    window->actionZoomOut->trigger();
    EXPECT_NEAR(page->pageScale, 0.96, 1e-12);
}

TEST_F(LabelActionsTest, SidewaysPageSwapsWidthAndHeight)
{
    setViewportSize(800, 600);
    page->setRotation(90);
    window->actionZoomToWidth->trigger();
    EXPECT_NEAR(page->pageScale, 800 / (30 / 25.4 * 203), 1e-9);
    page->setRotation(-180);
    window->actionZoomToWidth->trigger();
    EXPECT_NEAR(page->pageScale, 800 / (48 / 25.4 * 203), 1e-9);
}

TEST_F(LabelActionsTest, ResizeRefitsUntilTheUserZooms)
{
    setViewportSize(800, 600);
    window->onPageViewResized();
    EXPECT_NEAR(page->pageScale, 800 / (48 / 25.4 * 203), 1e-9);
    EXPECT_FALSE(window->userZoomed);

    window->actionZoomIn->trigger();
    const double zoomed = page->pageScale;
    setViewportSize(400, 300);
    window->onPageViewResized();
    EXPECT_DOUBLE_EQ(page->pageScale, zoomed);

    window->actionZoomToRect->trigger();
    EXPECT_FALSE(window->userZoomed);
    EXPECT_NEAR(page->pageScale, 400 / (48 / 25.4 * 203), 1e-9);
}

TEST_F(LabelActionsTest, ZeroWidthPageIsNotFitted)
{
    setViewportSize(800, 600);
    page->widthMM = 0;
    page->setPageScale(1.5);
    window->actionZoomToRect->trigger();
    window->actionZoomToWidth->trigger();
    EXPECT_DOUBLE_EQ(page->pageScale, 1.5);
}

TEST_F(LabelActionsTest, SelectAllNoneAndProperties)
{
    addRect(1, 1, 5, 5);
    addRect(10, 1, 5, 5);
    EXPECT_FALSE(window->actionProperties->isEnabled());
    window->actionSelectAll->trigger();
    EXPECT_EQ(GetSelectedPageChildItems(page).size(), 2);
    EXPECT_TRUE(window->actionProperties->isEnabled());
    window->actionUnselectAll->trigger();
    EXPECT_TRUE(GetSelectedPageChildItems(page).isEmpty());
    EXPECT_FALSE(window->actionProperties->isEnabled());
}

TEST_F(LabelActionsTest, CopySelectsTheCopiesThreeMillimetresOn)
{
    DSContentRectGraphicsItem *original = addRect(2, 4, 5, 5);
    original->setSelected(true);
    window->actionCopy->trigger();
    ASSERT_EQ(contentItemCount(), 2);
    EXPECT_FALSE(original->isSelected());
    const QList<QGraphicsItem *> selected = GetSelectedPageChildItems(page);
    ASSERT_EQ(selected.size(), 1);
    auto *copy = dynamic_cast<DSContentRectGraphicsItem *>(selected.first());
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->itemPosMM.x(), 5.0, 1e-9);
    EXPECT_NEAR(copy->itemPosMM.y(), 7.0, 1e-9);
}

TEST_F(LabelActionsTest, DeleteRemovesOnlyTheSelected)
{
    DSContentRectGraphicsItem *a = addRect(1, 1, 5, 5);
    DSContentRectGraphicsItem *b = addRect(10, 1, 5, 5);
    b->setSelected(true);
    window->actionDelete->trigger();
    ASSERT_EQ(page->childItems().size(), 1);
    EXPECT_EQ(page->childItems().first(), a);
    EXPECT_TRUE(window->pageWidget()->pageScene->items().contains(a));
}

TEST_F(LabelActionsTest, StackingOrder)
{
    DSContentRectGraphicsItem *a = addRect(1, 1, 5, 5);
    DSContentRectGraphicsItem *b = addRect(2, 2, 5, 5);
    DSContentRectGraphicsItem *c = addRect(3, 3, 5, 5);
    a->setSelected(true);
    window->actionMoveToTop->trigger();
    EXPECT_EQ(page->childItems(), (QList<QGraphicsItem *>{b, c, a}));
    window->actionMoveToBottom->trigger();
    EXPECT_EQ(page->childItems(), (QList<QGraphicsItem *>{a, b, c}));
    a->setSelected(false);
    b->setSelected(true);
    window->actionMoveToTop->trigger();
    EXPECT_EQ(page->childItems(), (QList<QGraphicsItem *>{a, c, b}));
}

TEST_F(LabelActionsTest, AlignNeedsTwoAndDistributeThree)
{
    DSContentRectGraphicsItem *a = addRect(1, 1, 5, 5);
    DSContentRectGraphicsItem *b = addRect(10, 8, 5, 5);
    a->setSelected(true);
    window->actionAlignLeft->trigger();
    EXPECT_NEAR(a->itemPosMM.x(), 1.0, 1e-9);
    b->setSelected(true);
    window->actionAlignLeft->trigger();
    EXPECT_NEAR(b->itemPosMM.x(), 1.0, 1e-9);

    b->setPos(b->pos() + QPointF(30, 0));
    b->setItemPosMMUsePixel();
    const QPointF before = b->itemPosMM;
    window->actionDistributeHorizontalSpacing->trigger();
    EXPECT_EQ(b->itemPosMM, before);
}

TEST_F(LabelActionsTest, LayoutRunsWithoutSelection)
{
    DSContentRectGraphicsItem *a = addRect(1, 1, 10, 6);
    window->actionLayoutHorizontalCenter->trigger();
    EXPECT_NEAR(a->itemPosMM.x(), 1.0, 1e-9);
    a->setSelected(true);
    window->actionLayoutHorizontalCenter->trigger();
    EXPECT_NEAR(a->itemPosMM.x(), 19.0, 1e-9); // (48 - 10) / 2
}

TEST_F(LabelActionsTest, DrawingActionsToggleTheDrawingMode)
{
    window->actionText->trigger();
    EXPECT_EQ(window->activeDrawAction, window->actionText);
    EXPECT_TRUE(window->actionText->isChecked());
    EXPECT_TRUE(page->hasCursor());

    window->actionBox->trigger();
    EXPECT_EQ(window->activeDrawAction, window->actionBox);
    EXPECT_TRUE(window->actionBox->isChecked());
    EXPECT_FALSE(window->actionText->isChecked());

    window->actionBox->trigger();
    EXPECT_EQ(window->activeDrawAction, nullptr);
    EXPECT_FALSE(window->actionBox->isChecked());
    EXPECT_FALSE(page->hasCursor());
}

TEST_F(LabelActionsTest, NewLabelKeepsSizeAndResetsProperties)
{
    addRect(1, 1, 5, 5);
    page->widthMM = 60;
    page->pageProperties["PrintSpeed"] = "1";
    page->pageProperties["Other"] = "x";
    page->variableInterfaceManager.eplVariableInterface.variables[0].variablePrompt = "Price";
    window->actionNewLabel->trigger();
    EXPECT_EQ(contentItemCount(), 0);
    EXPECT_DOUBLE_EQ(page->widthMM, 60);
    EXPECT_EQ(page->pageProperties,
              (QMap<QString, QString>{{"PrintSpeed", "4"}, {"PrintDensity", "6"}, {"upsideDown", "0"}}));
    EXPECT_TRUE(page->variableInterfaceManager.eplVariableInterface.variables.isEmpty());
}

TEST_F(LabelActionsTest, DebugWindowShowsTheFormAndKeepsUserEdits)
{
    window->actionShowDebugWindow->trigger();
    ASSERT_TRUE(window->showCmdDialog->isVisible());
    const QString body = DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page);
    const QString declarations = DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(page);
    // No variables: the opening lines, the date and time formats, the form body and the end; the
    // print text goes straight from the form recall to the print line.
    EXPECT_EQ(window->showCmdDialog->downloadLabelCmd(),
              QString("N\r\nFK\"01\"\r\nFS\"01\"\r\n") + declarations + body + "FE\r\n");
    EXPECT_EQ(window->showCmdDialog->printLabelCmd(), "UN\r\nFR\"01\"\r\nP1,1\r\n");

    // The user edits the print text; refreshes, also after the label changed, leave it alone.
    auto *edit = window->showCmdDialog->findChild<QPlainTextEdit *>("editPrintLabelCmd");
    ASSERT_NE(edit, nullptr);
    edit->setPlainText("UN\nFR\"02\"\nP3,1\n");
    ASSERT_EQ(edit->toPlainText(), "UN\nFR\"02\"\nP3,1\n");
    window->refreshShowCmdDialog();
    addRect(1, 1, 5, 5);
    window->refreshShowCmdDialog();
    EXPECT_EQ(edit->toPlainText(), "UN\nFR\"02\"\nP3,1\n");
    // The download text was not edited, so it follows the label.
    EXPECT_TRUE(window->showCmdDialog->downloadLabelCmd().contains("LO8,8,40,40\r\n"))
        << window->showCmdDialog->downloadLabelCmd().toStdString();

    // Closing the window unchecks the action.
    window->showCmdDialog->reject();
    EXPECT_FALSE(window->actionShowDebugWindow->isChecked());
}

} // namespace
