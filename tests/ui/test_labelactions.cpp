// The label and editing actions, driven through the dispatcher with the file dialogs and message
// boxes answered by the test.

#include "fullfilesystem.h"
#include "pagerect.h"
#include "pipewatchdog.h"
#include "scripteduserinteraction.h"
#include "ui/appglobals.h"
#include "ui/mainwindow.h"
#include "ui/mainwindow_canvas.h"
#include "ui/showcmddialog.h"

#include "document/dscontentimagegraphicsitem.h"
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
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Triggers the main window's actions and then checks what they leave: the page's items and scale,
// the files in a temporary folder, and the questions and warnings shown. A test first puts its
// answers into the scripted interaction (paths for the file dialogs, buttons for the message
// boxes), then triggers an action and compares the recorded messages literally. Recorded messages
// pile up, so a test that goes through several steps clears them before the step it wants to
// judge. Each test gets a new window, and the page pointer is borrowed from it.
class LabelActionsTest : public ::testing::Test
{
protected:
    // The translation state is global and outlives a window, so it goes back to a
    // default-constructed value before the window is built. The expected texts in the tests are
    // English literals, and a language left over from elsewhere would break them.
    void SetUp() override
    {
        gTranslationUtils = TranslationUtils();
        window = std::make_unique<MainWindow>();
        page = window->pageWidget()->pageItem;
    }
    // The window goes here, while the scripted interaction and the temporary folder still exist.
    // Left to the member destructors, the folder would go first. After this the page pointer
    // dangles.
    void TearDown() override { window.reset(); }

    // Takes millimetres. The item becomes a child of the page, so the page deletes it unless a
    // test does so first, and the defaults are applied the way the window applies them to its own
    // items.
    DSContentRectGraphicsItem *addRect(double x, double y, double w, double h)
    {
        DSContentRectGraphicsItem *item = TestPage_AddRect(page, x, y, w, h);
        SetPageChildItemVariousDefault(item, window.get());
        return item;
    }

    // Counts by class, so page children that are not content items are left out. Each cast that
    // succeeds adds 1 and each null result adds 0.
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
        // On the first call the window is shown and its events are handled before the resize,
        // since a layout still pending would overwrite the size set below. The scroll bars are
        // turned off because they would take their width from the viewport.
        if (!window->isVisible()) {
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            window->show();
            QCoreApplication::processEvents();
        }
        // The frame lies on both sides of the viewport: with a frame of 1, a viewport of 800 x 600
        // needs a view of 802 x 602. The ASSERT below returns from this helper alone, so the
        // calling test still goes on.
        const int frame = view->frameWidth();
        view->resize(w + 2 * frame, h + 2 * frame);
        ASSERT_EQ(view->viewport()->size(), QSize(w, h));
    }

    // Declared before the window, so it is constructed first and can answer anything the window
    // asks during its whole life.
    ScriptedUserInteraction interaction;
    std::unique_ptr<MainWindow> window;
    // Borrowed from the window's page widget and valid until TearDown.
    DSPageGraphicsItem *page = nullptr;
    QTemporaryDir dir;
};

TEST_F(LabelActionsTest, SaveAsNamesTheLabelAndItsCommandText)
{
    // One trailing ".xml" in any letter case is dropped and both names are built from what is
    // left; any other ending is part of the name. So "a.XML" gives a.xml and a.txt, "b.txt" gives
    // b.txt.xml and b.txt.txt, and "e.Xml.xml" loses just its last ending.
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
    // The five names share no output file, so no round finds a command text in its way and no
    // replace question comes up.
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
    // The command text must not start with a UTF-8 byte order mark, unlike the exported print
    // record, which does.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // The form body starts with the header lines and holds the rectangle as a filled line.
    EXPECT_TRUE(bytes.contains("\r\nq384\r\n")) << bytes.constData();
    // At 203 dpi the rectangle at 2, 3 mm is 2 / 25.4 * 203 = 15.98 and 23.98 dots, rounded to 16
    // and 24; its 10 x 5 mm give 79.9 and 39.96, rounded to 80 and 40. The 48 mm page width gives
    // the 384 above in the same way.
    EXPECT_TRUE(bytes.contains("LO16,24,80,40\r\n")) << bytes.constData();
}

TEST_F(LabelActionsTest, SaveFailureNamesTheFileAndKeepsTheOther)
{
    // A folder where the command text should go: the label file is written, the text is not.
    interaction.savePaths = QStringList{dir.filePath("x")};
    // A folder of that name makes the write of the text fail without touching permissions. It does
    // not count as a file to replace: the single message expected is the warning, with no question
    // before it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("x.txt"));
    window->actionSaveAsLabel->trigger();
    EXPECT_TRUE(QFile::exists(dir.filePath("x.xml")));
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_TRUE(interaction.shownTexts()[0].startsWith("warning|Save txt failed\n" + dir.filePath("x.txt")))
        << interaction.shownTexts()[0].toStdString();
}

// What is saved opens again: a label its reader would refuse is not saved at all (neither file is
// written, the label stays in the window, changed), and a picture too large for the form text is
// left out of the text and named, while the label file keeps it.
TEST_F(LabelActionsTest, SaveRefusesALabelThatWouldNotOpenAgainAndLeavesOutWhatTheTextCannotHold)
{
    // The page becomes the parent and with it the owner of the picture. The image is filled
    // because QImage leaves the pixels of a new image uninitialised, and the saved bytes would
    // differ from run to run.
    const auto picture = [&](int width, int height, double widthMM, double heightMM) {
        auto *item = new DSContentImageGraphicsItem(page);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        item->setItemPosMM(QPointF(1, 2));
        item->setItemSizeMM(QSizeF(widthMM, heightMM));
        QImage image(width, height, QImage::Format_Mono);
        image.fill(0);
        item->setImage(image);
        return item;
    };
    addRect(2, 3, 10, 5);

    // 34 pictures of 1000 x 1000: more pixels than one label may have.
    QList<DSContentImageGraphicsItem *> pictures;
    // 34 is the smallest count that goes over: 33 pictures make 33,000,000 pixels, still under
    // 33,554,432, while 34 make 34,000,000.
    for (int i = 0; i < 34; ++i)
        pictures << picture(1000, 1000, 10, 10);
    // Set by hand, so that the flag is known to be on before the save and the check after the
    // refusal shows that it was kept.
    window->markLabelModified();
    interaction.savePaths = QStringList{dir.filePath("many")};
    window->actionSaveAsLabel->trigger();
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.shownTexts()[0], "warning|Save xml failed\n" + dir.filePath("many.xml")
                                               + "\nThe pictures of this label have more than the 33554432 pixels "
                                                 "one label may have.");
    // Hidden files are listed too, so a temporary file left behind by the refused save would also
    // be found.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(window->isLabelModified());
    // The 34 pictures and the rectangle.
    EXPECT_EQ(contentItemCount(), 35);
    // Deleting an item takes it off its parent, so just the rectangle is left on the page. The
    // list keeps dangling pointers and must not be used after this.
    qDeleteAll(pictures);
    interaction.messages.clear();

    // A picture of 12 x 9 pixels stretched over 10,000 mm.
    picture(12, 9, 10000, 10000);
    interaction.savePaths = QStringList{dir.filePath("huge")};
    window->actionSaveAsLabel->trigger();
    ASSERT_EQ(interaction.messages.size(), 1);
    // 10,000 mm at 203 dpi would be about 79,921 dots a side, yet the message speaks of 16384 x
    // 16384. The position is in the text so that the user can find the picture on the label.
    EXPECT_TRUE(interaction.shownTexts()[0].startsWith("warning|Left out of \"" + dir.filePath("huge.txt")
                                                       + "\":\nThe picture at 1.0 mm, 2.0 mm is 16384 x 16384 dots"))
        << interaction.shownTexts()[0].toStdString();
    QFile txt(dir.filePath("huge.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QByteArray bytes = txt.readAll();
    // The rest of the form is written as usual: the rectangle's line is there and no graphic
    // command is.
    EXPECT_TRUE(bytes.contains("LO16,24,80,40\r\n")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("GRAPH")) << bytes.constData();
    // Leaving a picture out of the text still counts as a save, because the label file holds
    // everything. Loading that file into a second page proves that the reader accepts it and that
    // the picture is in it.
    EXPECT_FALSE(window->isLabelModified());
    auto reopened = makeDefaultPage();
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(reopened.get(), dir.filePath("huge.xml")));
    EXPECT_EQ(childrenOfType<DSContentImageGraphicsItem>(reopened.get()).size(), 1);
}

// A disk that takes no more bytes: both old files stay byte for byte, each failure names its file
// and the reason, and the label stays marked as changed. A label of a few hundred bytes fails in
// the write's last flush, a large one in the middle.
TEST_F(LabelActionsTest, SaveOnAFullDiskKeepsBothOldFilesAndSaysWhy)
{
    // The two disks fail with different errors: a full file system gives ENOSPC, a file size limit
    // gives EFBIG. The first needs a mount, which the machine may not allow; the second is run
    // either way.
    enum Disk { FullTmpfsDisk, SizeLimitedDisk };
    const struct {
        const char *name;
        int rectangles;
    } labels[] = {{"small", 1}, {"large", 60}};
    for (Disk disk : {FullTmpfsDisk, SizeLimitedDisk}) {
        for (const auto &label : labels) {
            SCOPED_TRACE(testing::Message() << (disk == FullTmpfsDisk ? "full tmpfs, " : "size limit, ") << label.name);
            QTemporaryDir folder;
            std::unique_ptr<FullTmpfs> tmpfs;
            if (disk == FullTmpfsDisk) {
                // Mounted before the old files are written, so that they lie on it. Declared after
                // the folder, the mount is destroyed before the folder beneath it.
                tmpfs = std::make_unique<FullTmpfs>(folder.path());
                if (!tmpfs->isMounted()) {
                    std::printf("full tmpfs not tried (%s)\n", qPrintable(tmpfs->whyNot()));
                    continue;
                }
            }
            const QString xml = folder.filePath("label.xml");
            const QString txt = folder.filePath("label.txt");
            const QByteArray oldXml("<old label/>");
            const QByteArray oldTxt("old command text\r\n");
            ASSERT_TRUE(FullFileSystem_WriteFile(xml, oldXml));
            ASSERT_TRUE(FullFileSystem_WriteFile(txt, oldTxt));

            // childItems() returns a list by value, so deleting the children does not disturb the
            // loop. The rectangles of the round before must go, or the small label would not be
            // small.
            for (QGraphicsItem *child : page->childItems())
                delete child;
            // The remainders keep the rectangles on the 48 x 30 mm page: the furthest x is 40 + 5
            // = 45 mm and the furthest y is 25 + 3 = 28 mm.
            for (int i = 0; i < label.rectangles; ++i)
                addRect(1 + i % 40, 1 + i % 25, 5, 3);
            // Guards the two labels themselves: if the file format grew or shrank, both could end
            // up failing at the same point of the write and one of the two cases would no longer
            // be tested.
            const int size = DSPageGraphicsItemUtils_SavePageItemToXmlString(page).toUtf8().size();
            if (label.rectangles > 1)
                EXPECT_GT(size, 20000);
            else
                EXPECT_LT(size, 4096);
            window->markLabelModified();

            interaction.messages.clear();
            interaction.savePaths = QStringList{xml};
            interaction.messageAnswers = {QMessageBox::Yes}; // replace the command text beside it
            int error = EFBIG;
            if (tmpfs) {
                // Filled as late as possible: the old files had to be written while there was
                // still room.
                ASSERT_TRUE(tmpfs->fill());
                error = ENOSPC;
                window->actionSaveAsLabel->trigger();
            } else {
                // The limit lasts as long as this block. Kept longer, it would still be in force
                // when the next round writes its old files.
                FileSizeLimit limit(16);
                window->actionSaveAsLabel->trigger();
            }
            const QString reason = qt_error_string(error);
            // The order matters: the question about the text comes before anything is written, and
            // the failed label file does not stop the attempt at the text, so both failures are
            // reported.
            EXPECT_EQ(interaction.shownTexts(),
                      QStringList({"Replace File|" + txt + " already exists.\nDo you want to replace it?",
                                   "warning|Save xml failed\n" + xml + "\nCannot write \"" + xml + "\": " + reason,
                                   "warning|Save txt failed\n" + txt + "\n" + reason}));
            EXPECT_EQ(FullFileSystem_ReadFile(xml), oldXml);
            EXPECT_EQ(FullFileSystem_ReadFile(txt), oldTxt);
            EXPECT_TRUE(window->isLabelModified());
        }
    }
}

// The command text beside the label is written like the label: an existing one is replaced only
// when the user agrees, and a link there is replaced by the file, never written through.
TEST_F(LabelActionsTest, TheCommandTextBesideIsAskedForAndNeverWrittenThroughALink)
{
    // The target of the links. It is written anew in each round and must read the same after the
    // save, which it would not if the text had gone through the link.
    const QString outside = dir.filePath("outside.txt");
    enum Beside { Nothing, File, Link, DanglingLink };
    const struct {
        const char *name;
        Beside beside;
        QMessageBox::StandardButton answer;
        // A declined question stops both files, so one flag covers the label file, the command
        // text and the modified mark.
        bool asked, written;
    } cases[] = {
        {"nothing there", Nothing, QMessageBox::NoButton, false, true},
        {"a file, replaced", File, QMessageBox::Yes, true, true},
        {"a file, kept", File, QMessageBox::No, true, false},
        {"a link, replaced", Link, QMessageBox::Yes, true, true},
        {"a link, kept", Link, QMessageBox::No, true, false},
        {"a dangling link, replaced", DanglingLink, QMessageBox::Yes, true, true},
    };
    addRect(2, 3, 10, 5);
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(FullFileSystem_WriteFile(outside, "not mine"));
        // A new number for each round, so no files of an earlier case can cause a question or pass
        // for a result.
        const QString base = dir.filePath(QStringLiteral("label%1").arg(++n));
        const QString txt = base + ".txt";
        switch (c.beside) {
        case Nothing:
            break;
        case File:
            ASSERT_TRUE(FullFileSystem_WriteFile(txt, "old"));
            break;
        case Link:
            ASSERT_TRUE(QFile::link(outside, txt));
            break;
        case DanglingLink:
            // QFile::exists() follows links and says false for a link without a target, so a check
            // by that alone would miss this case. The link itself has to count as something that
            // is there.
            ASSERT_TRUE(QFile::link(dir.filePath("nowhere.txt"), txt));
            break;
        }
        interaction.messages.clear();
        interaction.savePaths = QStringList{base + ".xml"};
        // NoButton belongs to the case in which no question is expected.
        interaction.messageAnswers = {c.answer};
        window->markLabelModified();
        window->actionSaveAsLabel->trigger();

        if (c.asked)
            EXPECT_EQ(interaction.shownTexts(),
                      QStringList("Replace File|" + txt + " already exists.\nDo you want to replace it?"));
        else
            EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.shownTexts().join(';').toStdString();
        // Declined: neither file is written, and the label is still to be saved.
        EXPECT_EQ(QFile::exists(base + ".xml"), c.written);
        EXPECT_EQ(window->isLabelModified(), !c.written);
        EXPECT_EQ(FullFileSystem_ReadFile(outside), QByteArray("not mine"));
        if (c.written) {
            // An agreed replacement leaves a regular file under the name, with the link gone, and
            // the form text in that file.
            EXPECT_FALSE(QFileInfo(txt).isSymLink());
            EXPECT_TRUE(FullFileSystem_ReadFile(txt).contains("LO16,24,80,40"));
        }
    }
}

// The print record export, like the label, keeps the old file on a full disk and says why; a
// name typed without ".csv" gets it, and a file of that name is asked for.
TEST_F(LabelActionsTest, RecordExportKeepsTheOldFileAndAsksForTheExtendedName)
{
    const QString csv = dir.filePath("record.csv");
    ASSERT_TRUE(FullFileSystem_WriteFile(csv, "old"));

    interaction.savePaths = QStringList{dir.filePath("record")};
    // The name typed was "record", so a file dialog could not have noticed record.csv; the
    // question has to be about the extended name. Answering No leaves the old content.
    interaction.messageAnswers = {QMessageBox::No};
    window->onQueryPrintRecordFinished(true, "a,b\n");
    EXPECT_EQ(interaction.shownTexts(),
              QStringList("Replace File|" + csv + " already exists.\nDo you want to replace it?"));
    EXPECT_EQ(FullFileSystem_ReadFile(csv), QByteArray("old"));

    interaction.messages.clear();
    // This time the name already ends in ".csv" and no question comes, even though the file
    // exists: the failure is the single message.
    interaction.savePaths = QStringList{csv};
    {
        // The limit covers just this call and ends with the block, so that the export further down
        // can succeed.
        FileSizeLimit full(2);
        window->onQueryPrintRecordFinished(true, "a,b\n");
    }
    EXPECT_EQ(interaction.shownTexts(), QStringList("information|Save Failed\n" + csv + "\n" + qt_error_string(EFBIG)));
    EXPECT_EQ(FullFileSystem_ReadFile(csv), QByteArray("old"));

    interaction.messages.clear();
    interaction.savePaths = QStringList{dir.filePath("record")};
    interaction.messageAnswers = {QMessageBox::Yes};
    window->onQueryPrintRecordFinished(true, "a,b\n");
    // The literal is split after the byte order mark because a hex escape takes every hex digit
    // that follows: joined, the "a" would be read as part of the last escape.
    EXPECT_EQ(FullFileSystem_ReadFile(csv), QByteArray("\xEF\xBB\xBF"
                                                       "a,b\n"));
}

TEST_F(LabelActionsTest, SaveCancelledWritesNothing)
{
    // With no path scripted, the save dialog returns as if the user had cancelled it.
    interaction.savePaths.clear();
    window->actionSaveAsLabel->trigger();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(LabelActionsTest, OpenRestoresASavedLabel)
{
    addRect(2, 3, 10, 5);
    addRect(20, 8, 6, 4);
    // A value other than the default. New Label puts it back to 4, so the 2 seen after opening can
    // have come from the file alone.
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
    // A file past a limit on outside input is named, with the limit, after the fixed text.
    const struct {
        const char *name;
        // A null array means that no file is made at all, while an empty one makes a file of zero
        // bytes; isNull() below tells the two apart.
        QByteArray content;
        const char *reason; // after "Open Failed" and the file, for a file past a limit
    } cases[] = {
        {"broken.xml", "<DSPageGraphicsItem><widthMM>10</widthMM>", ""},
        {"other.xml", "<SomethingElse/>", ""},
        {"empty.xml", "", ""},
        {"missing.xml", QByteArray(), ""},
        // Well-formed, but a picture past the area one picture may have: refused by the loader's
        // own checks, which run before the page is emptied.
        {"picture.xml",
         "<DSPageGraphicsItem><childItems><DSContentImageGraphicsItem><itemType>1</itemType><image>"
             + pngStatingSize(4097, 4096).toBase64()
             + "</image></DSContentImageGraphicsItem></childItems></DSPageGraphicsItem>",
         "A picture of 4097 x 4096 pixels is larger than the 16777216 pixels one picture may have."},
        // A key of a million characters: the message shows the limit, not the key.
        {"key.xml",
         "<DSPageGraphicsItem><pageProperties><" + QByteArray(1000000, 'k') + ">1</" + QByteArray(1000000, 'k')
             + "></pageProperties></DSPageGraphicsItem>",
         "An element name is longer than the 256 characters a name may have."},
    };
    // Compared by pointer after each attempt, so a page that was emptied and filled again with an
    // equal rectangle would fail the test. The property and the variable prompt are changed from
    // their start values for the same purpose.
    DSContentRectGraphicsItem *kept = addRect(2, 3, 10, 5);
    page->pageProperties["PrintDensity"] = "9";
    page->variableInterfaceManager.eplVariableInterface.variables[0].variablePrompt = "Price";
    for (const auto &c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        if (!c.content.isNull()) {
            // The file object ends with this block, which flushes and closes it before the action
            // reads the path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        interaction.messages.clear();
        interaction.openPaths = QStringList{path};
        window->actionOpenLabel->trigger();
        const QString reason = QString::fromUtf8(c.reason);
        // A file that is broken, foreign, empty or absent gives the fixed text alone. A file past
        // a limit also gives its path and the reason: 4097 x 4096 is 16,781,312 pixels, one row of
        // 4096 more than the 16,777,216 allowed.
        const QString shown = reason.isEmpty() ? QStringLiteral("information|Open Failed")
                                               : "information|Open Failed\n" + path + "\n" + reason;
        EXPECT_EQ(interaction.shownTexts(), QStringList(shown)) << c.name;
        ASSERT_EQ(page->childItems().size(), 1) << c.name;
        EXPECT_EQ(page->childItems().first(), kept) << c.name;
        EXPECT_EQ(page->pageProperties.value("PrintDensity"), "9") << c.name;
        EXPECT_EQ(page->variableInterfaceManager.eplVariableInterface.variables.value(0).variablePrompt, "Price");
    }
}

// A pipe chosen as the label froze the window in open() for good, a link to a device that never
// ends read gigabytes: each is refused at once, named after the fixed text, the label kept.
TEST_F(LabelActionsTest, OpenOfAPipeOrADeviceIsRefusedAtOnce)
{
    const QString pipePath = dir.filePath("pipe.xml");
    PipeWatchdog pipe(pipePath);
    ASSERT_TRUE(pipe.isMade());
    const QString zero = dir.filePath("zero.xml");
    // A link and not the device itself, so the check has to look at what the path leads to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    DSContentRectGraphicsItem *kept = addRect(2, 3, 10, 5);
    for (const QString &path : {pipePath, zero}) {
        interaction.messages.clear();
        interaction.openPaths = QStringList{path};
        window->actionOpenLabel->trigger();
        EXPECT_EQ(interaction.shownTexts(),
                  QStringList("information|Open Failed\n" + path + "\n\"" + path + "\" is not a regular file."));
        ASSERT_EQ(page->childItems().size(), 1);
        EXPECT_EQ(page->childItems().first(), kept);
    }
    // Asked after the loop, once both paths have been tried: it is not enough that the message is
    // right, the pipe must not have been opened at all.
    EXPECT_FALSE(pipe.finish()) << "the pipe was opened";
}

TEST_F(LabelActionsTest, OpenOfAnotherDialectSwitchesToEplOnce)
{
    page->variableInterfaceManager.variableInterfaceType = 2;
    interaction.savePaths = QStringList{dir.filePath("tamsel")};
    window->actionSaveAsLabel->trigger();
    // Set back to 1 after saving with 2, so that the file and the page differ when it is opened.
    // The page must keep 1 and the user must be told exactly once.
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
    // The width fits at 800 / 383.62 = 2.085 and the height at 600 / 239.76 = 2.502. Fitting the
    // whole page takes the smaller of the two, and it is the one action here that leaves the
    // user-zoomed mark off. Zooming in multiplies by 1.2 and zooming out by 0.8, which from 2.0
    // gives 2.4 and 1.6.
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
        // Cleared for each row, since the row before has usually set it.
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
    // The steps are not inverses of each other: 1.0 * 1.2 * 0.8 = 0.96.
    EXPECT_NEAR(page->pageScale, 0.96, 1e-12);
}

TEST_F(LabelActionsTest, SidewaysPageSwapsWidthAndHeight)
{
    setViewportSize(800, 600);
    // A quarter turn lays the 30 mm side across the view, so the scale is 800 / 239.76, about
    // 3.34. A half turn, here with a negative angle, has the 48 mm side across again.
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

    // From here the scale is the user's, and a resize must leave it alone.
    window->actionZoomIn->trigger();
    const double zoomed = page->pageScale;
    setViewportSize(400, 300);
    window->onPageViewResized();
    EXPECT_DOUBLE_EQ(page->pageScale, zoomed);

    // Fitting the page gives the scale back to the window. At 400 x 300 the width is again the
    // tighter side: 400 / 383.62 = 1.043 against 300 / 239.76 = 1.251.
    window->actionZoomToRect->trigger();
    EXPECT_FALSE(window->userZoomed);
    EXPECT_NEAR(page->pageScale, 400 / (48 / 25.4 * 203), 1e-9);
}

TEST_F(LabelActionsTest, ZeroWidthPageIsNotFitted)
{
    setViewportSize(800, 600);
    // Both fits divide by the page width. With a width of 0 they must leave the scale as it was
    // instead of setting an infinite one.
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
    // The Properties action follows the selection: off with nothing selected, on with two items,
    // off again once they are unselected.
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
    // The selection moves from the original to the copy, so a following action works on the copy.
    // It lies 3 mm further on both axes: 2, 4 becomes 5, 7.
    EXPECT_FALSE(original->isSelected());
    const QList<QGraphicsItem *> selected = GetSelectedPageChildItems(page);
    ASSERT_EQ(selected.size(), 1);
    auto *copy = dynamic_cast<DSContentRectGraphicsItem *>(selected.first());
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->itemPosMM.x(), 5.0, 1e-9);
    EXPECT_NEAR(copy->itemPosMM.y(), 7.0, 1e-9);
}

// Copies that would take the label past what its file may hold are taken back with a message:
// the label stays as it was, unchanged, and can still be saved and opened again.
TEST_F(LabelActionsTest, CopyPastALabelsLimitsIsTakenBackAndSaid)
{
    QImage blank(1000, 1000, QImage::Format_Mono);
    blank.fill(0);
    // 17 pictures of 1,000,000 pixels fit on one label, but the copies would make 34,000,000, more
    // than the 33,554,432 allowed.
    for (int i = 0; i < 17; ++i) {
        auto *item = new DSContentImageGraphicsItem(page);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        item->setImage(blank);
    }
    DSContentRectGraphicsItem *rect = addRect(2, 4, 5, 5);
    window->actionSelectAll->trigger();
    window->actionCopy->trigger();
    EXPECT_EQ(contentItemCount(), 18);
    // A copy that was taken back is no change, so the label is not marked as modified, and the
    // selection returns to the originals.
    EXPECT_FALSE(window->isLabelModified());
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.shownTexts()[0], "warning|The items were not copied. The pictures of this label have more "
                                           "than the 33554432 pixels one label may have.");
    EXPECT_TRUE(rect->isSelected());

    // Within the limits the same copy is made: 16 pictures and the rectangle twice.
    delete dynamic_cast<DSContentImageGraphicsItem *>(page->childItems().first());
    window->actionSelectAll->trigger();
    window->actionCopy->trigger();
    EXPECT_EQ(contentItemCount(), 34);
    EXPECT_TRUE(window->isLabelModified());
    // The list was not cleared, so a count still at 1 means that the second copy brought no
    // message.
    EXPECT_EQ(interaction.messages.size(), 1);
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
    // childItems() lists the children in stacking order with the lowest first, so the item on top
    // is the last one. The items not selected keep their order among themselves.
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
    // One selected item has nothing to align with and stays. With two, the further one moves to
    // the leftmost edge, from 10 to 1 mm.
    window->actionAlignLeft->trigger();
    EXPECT_NEAR(a->itemPosMM.x(), 1.0, 1e-9);
    b->setSelected(true);
    window->actionAlignLeft->trigger();
    EXPECT_NEAR(b->itemPosMM.x(), 1.0, 1e-9);

    b->setPos(b->pos() + QPointF(30, 0));
    // setPos() moves the item in scene units alone; this brings the millimetre position in line
    // with it. The value to compare with is read after that, or the check would fail without any
    // distributing.
    b->setItemPosMMUsePixel();
    const QPointF before = b->itemPosMM;
    window->actionDistributeHorizontalSpacing->trigger();
    EXPECT_EQ(b->itemPosMM, before);
}

TEST_F(LabelActionsTest, LayoutRunsWithoutSelection)
{
    DSContentRectGraphicsItem *a = addRect(1, 1, 10, 6);
    window->actionLayoutHorizontalCenter->trigger();
    // Nothing is selected yet, so the action runs and moves nothing.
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

    // The drawing actions exclude each other: choosing another one switches the mode over without
    // an explicit end of the first. Triggering the active one again ends drawing and takes the
    // cursor off the page.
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
    // Differs from the 48 mm of a default page, so a size that was reset would show.
    page->widthMM = 60;
    page->pageProperties["PrintSpeed"] = "1";
    page->pageProperties["Other"] = "x";
    page->variableInterfaceManager.eplVariableInterface.variables[0].variablePrompt = "Price";
    window->actionNewLabel->trigger();
    EXPECT_EQ(contentItemCount(), 0);
    EXPECT_DOUBLE_EQ(page->widthMM, 60);
    // The whole map is compared, so the key "Other" must be gone as well as the print speed reset.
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
    // Makes sure that the editor holds the text as typed before the refreshes are judged, so that
    // a later difference can be laid to them.
    ASSERT_EQ(edit->toPlainText(), "UN\nFR\"02\"\nP3,1\n");
    window->refreshShowCmdDialog();
    addRect(1, 1, 5, 5);
    // The scene tells of changes when control returns to the event loop, as it does before the
    // timer's next tick.
    QCoreApplication::processEvents();
    window->refreshShowCmdDialog();
    EXPECT_EQ(edit->toPlainText(), "UN\nFR\"02\"\nP3,1\n");
    // The download text was not edited, so it follows the label.
    EXPECT_TRUE(window->showCmdDialog->downloadLabelCmd().contains("LO8,8,40,40\r\n"))
        << window->showCmdDialog->downloadLabelCmd().toStdString();

    // Closing the window unchecks the action.
    window->showCmdDialog->reject();
    EXPECT_FALSE(window->actionShowDebugWindow->isChecked());
}

// The form text is made again only when the label changed: every kind of change is noted, and
// a label left alone keeps the text that was made (a change that nobody notes would not show).
TEST_F(LabelActionsTest, DebugWindowMakesTheFormTextOnlyWhenTheLabelChanged)
{
    DSContentRectGraphicsItem *rect = addRect(1, 1, 5, 5);
    window->actionShowDebugWindow->trigger();
    ASSERT_TRUE(window->showCmdDialog->isVisible());
    // Builds the text from the page as it is at the time of the call, without the window's stored
    // copy, so it can be compared after each change.
    const auto expectedForm = [this]() {
        return QString("N\r\nFK\"01\"\r\nFS\"01\"\r\n")
               + DSPageGraphicsItemEPLCmdUtils_SavePageItemEPLVariableToEPLDefineVariableCmd(page)
               + DSPageGraphicsItemEPLCmdUtils_SavePageItemToEPLPrinterForm(page) + "FE\r\n";
    };
    // The order of the rows matters: the rectangle has to be moved before the row that deletes it,
    // and the new label comes last because it empties the page.
    const struct {
        const char *name;
        std::function<void()> change;
    } changes[] = {
        {"an item added", [&] { addRect(10, 10, 5, 5); }},
        {"an item moved", [&] { rect->setItemPosMM(QPointF(3, 4)); }},
        {"variables from the printer", [&] { window->onQueryVariablesSucceed("V00,12,L,\"Price\"\r\n"); }},
        {"an item deleted",
         [&] {
             // removeItem() hands the item over to the caller, so it has to be deleted here. The
             // pointer must not be used after this row.
             page->scene()->removeItem(rect);
             delete rect;
         }},
        {"a new label", [&] { window->actionNewLabel->trigger(); }},
    };
    for (const auto &c : changes) {
        const QString before = window->showCmdDialog->downloadLabelCmd();
        c.change();
        QCoreApplication::processEvents();
        window->refreshShowCmdDialog();
        // Checked along with the expected form, since a change that did not alter the text would
        // pass the second check even if the window had not made it again.
        EXPECT_NE(window->showCmdDialog->downloadLabelCmd(), before) << c.name;
        EXPECT_EQ(window->showCmdDialog->downloadLabelCmd(), expectedForm()) << c.name;
    }

    // Nothing noted: the count stays, and so does the text made last.
    QCoreApplication::processEvents();
    // Read after the events are handled, so that notes still under way from the last change do not
    // raise the count later.
    const quint64 count = page->changeCount;
    const QString made = window->showCmdDialog->downloadLabelCmd();
    // Written straight into the page's data, which nothing notes, so the window keeps the old
    // text. Code that changes the variables in this way has to call noteChanged(), as is done
    // below; the next refresh then shows the prompt.
    page->variableInterfaceManager.eplVariableInterface.variables[3].variablePrompt = "Unseen";
    page->variableInterfaceManager.eplVariableInterface.variables[3].fieldMaximumLength = 4;
    QCoreApplication::processEvents();
    window->refreshShowCmdDialog();
    EXPECT_EQ(page->changeCount, count);
    EXPECT_EQ(window->showCmdDialog->downloadLabelCmd(), made);
    page->noteChanged();
    window->refreshShowCmdDialog();
    EXPECT_TRUE(window->showCmdDialog->downloadLabelCmd().contains("\"Unseen\""))
        << window->showCmdDialog->downloadLabelCmd().toStdString();
}

} // namespace
