// The label file frame: page values, variables, the blocks every item has, the file functions,
// and what a damaged or hostile file does.

#include "labelfiletestutil.h"
#include "xmltreetext.h"

#include "document/dspagegraphicsitemutils_xmldom.h"
#include "document/dspagegraphicsitemutils_xmlscan.h"
#include "document/nzlogtimeutils.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// Builds label pages in memory, saves them as XML text or files, loads them into fresh pages, and
// compares bytes, parsed trees and field values. Small helpers turn a page into text, read a
// file's raw bytes and wrap loose markup into a whole document. The tests cover round trips,
// refused saves, two XML readers that must agree, default and clamped values, damaged input, and
// logging. Some tests change state of the whole process, namely the file size limit, a signal
// handler and the timing clock, and put it back before they check results.
QString saveString(DSPageGraphicsItem *page)
{
    QString error;
    const QString text = DSPageGraphicsItemUtils_SavePageItemToXmlString(page, &error);
    // A refused save gives a null text, so the check is on null rather than on empty, and it
    // prints the stated reason.
    EXPECT_FALSE(text.isNull()) << error.toStdString();
    return text;
}

// Opens without text mode, so the byte-order mark and the line ends are compared as they stand on
// disk. A failed open is reported but does not stop the test; the result is then an empty array.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The body goes in unescaped, which lets a test place broken markup, repeated elements or unknown
// ones directly under the root. Blocks left out of it take the reader's defaults.
QString wrap(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DSPageGraphicsItem>") + body
           + QStringLiteral("</DSPageGraphicsItem>\n");
}

// The element is named Any because the reader chooses the item class by the itemType value: type 6
// under this name still loads as a rectangle. Extra is raw markup that follows the type.
QString rectElement(const QString &type, const QString &extra = QString())
{
    return QStringLiteral("<Any><itemType>") + type + QStringLiteral("</itemType>") + extra + QStringLiteral("</Any>");
}

TEST(LabelFileFrame, WritesTheDocumentLayoutByteForByte)
{
    auto page = makeDefaultPage();
    page->pageName = QStringLiteral("N");
    page->pageUUID = QStringLiteral("{u}");
    // With type 0 the variableInterface block holds its type line alone, as the expected text
    // shows.
    page->variableInterfaceManager.variableInterfaceType = 0;
    auto *rect = addRect(page.get(), 5.0, 10.0, 10.0, 4.0);
    rect->itemName = QStringLiteral("Rect01");
    // Names and UUIDs are set by hand, since the comparison below needs the same bytes on each
    // run.
    rect->itemUUID = QStringLiteral("{r}");
    // The alpha of 0x10 does not reach the file: the expected colour is 0xFF123456, fully opaque.
    rect->setRectColor(QColor(0x12, 0x34, 0x56, 0x10));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.xml"));
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), path));
    // The exact file: a byte-order mark, one space of indentation per level, numbers with six
    // decimals, and elements in this fixed order. An empty value is written as a start and an end
    // tag, while an empty map is a single closed tag. A change in any of these, even in spacing,
    // fails here.
    const QByteArray expected = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<DSPageGraphicsItem>\n"
                                " <widthMM>48.000000</widthMM>\n"
                                " <heightMM>30.000000</heightMM>\n"
                                " <widthDPI>203.000000</widthDPI>\n"
                                " <heightDPI>203.000000</heightDPI>\n"
                                " <pageName>N</pageName>\n"
                                " <pageVersion></pageVersion>\n"
                                " <pageUUID>{u}</pageUUID>\n"
                                " <pageRotation>0.000000</pageRotation>\n"
                                " <backgroundImage></backgroundImage>\n"
                                " <pageProperties>\n"
                                "  <PrintDensity>6</PrintDensity>\n"
                                "  <PrintSpeed>4</PrintSpeed>\n"
                                "  <upsideDown>0</upsideDown>\n"
                                " </pageProperties>\n"
                                " <variableInterface>\n"
                                "  <variableInterfaceType>0</variableInterfaceType>\n"
                                " </variableInterface>\n"
                                " <childItems>\n"
                                "  <DSContentRectGraphicsItem>\n"
                                "   <itemType>6</itemType>\n"
                                "   <itemName>Rect01</itemName>\n"
                                "   <itemVersion></itemVersion>\n"
                                "   <itemUUID>{r}</itemUUID>\n"
                                "   <itemProperties/>\n"
                                "   <itemPosMMx>5.000000</itemPosMMx>\n"
                                "   <itemPosMMy>10.000000</itemPosMMy>\n"
                                "   <itemSizeMMwidth>10.000000</itemSizeMMwidth>\n"
                                "   <itemSizeMMheight>4.000000</itemSizeMMheight>\n"
                                "   <itemRotation>0.000000</itemRotation>\n"
                                "   <itemAlignToParentPosMMx>0.000000</itemAlignToParentPosMMx>\n"
                                "   <itemAlignToParentPosMMy>0.000000</itemAlignToParentPosMMy>\n"
                                "   <itemAlignToParentFlag>0</itemAlignToParentFlag>\n"
                                "   <contentPosMMx>0.000000</contentPosMMx>\n"
                                "   <contentPosMMy>0.000000</contentPosMMy>\n"
                                "   <contentSizeMMwidth>0.000000</contentSizeMMwidth>\n"
                                "   <contentSizeMMheight>0.000000</contentSizeMMheight>\n"
                                "   <contentLayoutToItemFlag>0</contentLayoutToItemFlag>\n"
                                "   <rectColor>0xFF123456</rectColor>\n"
                                "  </DSContentRectGraphicsItem>\n"
                                " </childItems>\n"
                                "</DSPageGraphicsItem>\n";
    EXPECT_EQ(readFile(path), expected);
}

// The byte comparison proves that nothing changes between two saves, but it would also pass if
// both saves dropped the same value. The field checks after it cover that case.
TEST(LabelFileFrame, SaveLoadSaveIsByteIdenticalThroughFiles)
{
    auto page = makeDefaultPage();
    // The name holds markup characters and quotes, so it survives only if the writer escapes it
    // and the reader undoes that.
    page->pageName = QStringLiteral("Label <&> \"1\"");
    page->pageVersion = QStringLiteral("2.1");
    page->setRotation(90.0);
    QImage bg(7, 5, QImage::Format_ARGB32);
    bg.fill(QColor(10, 200, 30, 255));
    // One pixel differs from the fill, so a picture that comes back with the right size but the
    // wrong content is noticed.
    bg.setPixel(1, 1, qRgba(0, 0, 255, 255));
    page->backgroundImage = bg;
    auto &epl = page->variableInterfaceManager.eplVariableInterface;
    DSContentEPLVariable v;
    v.variableNumber = 3;
    v.variablePrompt = QStringLiteral("Weight");
    v.variableValue = QStringLiteral("12");
    // The map key equals the variable's own number, and the loaded map is asked for the same key
    // below.
    epl.variables.insert(3, v);
    auto *a = addRect(page.get(), 1.25, 2.5, 10, 4, 30.0);
    a->itemProperties.insert(QStringLiteral("note"), QStringLiteral("x"));
    a->contentLayoutToItemFlag = 0x44;
    a->setContentSizeMM(QSizeF(4, 2));
    // Runs after the content size is set, because the position follows from it. The content is
    // centred: (10 - 4) / 2 = 3 and (4 - 2) / 2 = 1, which gives the (3, 1) expected after
    // loading.
    a->checkContentLayoutToItem();
    auto *b = addRect(page.get(), -3, 40, 0.5, 0.25);
    b->itemAlignToParentPosMM = QPointF(20, 20);
    b->itemAlignToParentFlag = 0x22;
    // Replaces the position (-3, 40) given above. The right and bottom edges go to the point (20,
    // 20), so the item lands at 20 - 0.5 = 19.5 and 20 - 0.25 = 19.75, the position expected after
    // loading.
    b->checkItemAlignToParent();

    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), first));
    DSPageGraphicsItem loaded;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&loaded, first));
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(&loaded, second));
    EXPECT_EQ(readFile(first), readFile(second));

    EXPECT_DOUBLE_EQ(loaded.rotation(), 90.0);
    // The written layout has no element for the scale, so the loaded page must have it at 1
    // without help from the file.
    EXPECT_EQ(loaded.pageScale, 1.0);
    EXPECT_EQ(loaded.backgroundImage.pixel(1, 1), qRgba(0, 0, 255, 255));
    EXPECT_EQ(loaded.variableInterfaceManager.variableInterfaceType, 1);
    EXPECT_EQ(loaded.variableInterfaceManager.eplVariableInterface.variables.value(3).variablePrompt,
              QStringLiteral("Weight"));
    const auto rects = childrenOfType<DSContentRectGraphicsItem>(&loaded);
    // Ends the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(rects.size(), 2);
    EXPECT_EQ(rects[0]->itemUUID, a->itemUUID);
    EXPECT_DOUBLE_EQ(rects[0]->rotation(), 30.0);
    EXPECT_EQ(rects[0]->contentPosMM, QPointF(3, 1));
    // An item's resolution is not among its written elements; after loading it must still be 203,
    // the resolution the page block states.
    EXPECT_EQ(rects[0]->itemDPI.x, 203.0);
    EXPECT_EQ(rects[0]->itemProperties.value(QStringLiteral("note")), QStringLiteral("x"));
    EXPECT_EQ(rects[1]->itemPosMM, QPointF(19.5, 19.75));
    EXPECT_EQ(rects[1]->rectColor, QColor(Qt::black));
}

TEST(LabelFileFrame, ValuesKeepEveryCharacter)
{
    // Whitespace-only values, markup characters, a carriage return, control characters that
    // XML 1.0 cannot hold and an unpaired surrogate all come back as they were.
    const QStringList values = {
        QStringLiteral(" "),
        QStringLiteral("  \t "),
        QStringLiteral("\n"),
        QStringLiteral("a\r\nb\rc"),
        QStringLiteral("<x>&amp;]]>"),
        QString::fromUtf16(u"\x001d"
                           u"01"
                           u"\x0004"),
        QString(QChar(0)),
        QString(QChar(0xD800)) + QStringLiteral("z"),
        QString(QChar(0xFFFE)),
        QStringLiteral("\u20ac\U0001F600"),
    };
    for (const QString &value : values) {
        // The values include control characters and lone surrogates that do not print, so a
        // failure names the value by the hex of its UTF-8 bytes.
        SCOPED_TRACE(value.toUtf8().toHex().toStdString());
        auto page = makeDefaultPage();
        page->pageName = value;
        // Replaces the default page's own entry under this key, so the map keeps its usual keys
        // and just the value is unusual.
        page->pageProperties.insert(QStringLiteral("PrintSpeed"), value);
        DSContentEPLVariable v;
        v.variableNumber = 0;
        v.fieldFillChar = value;
        v.variableValue = value;
        page->variableInterfaceManager.eplVariableInterface.variables.insert(0, v);
        auto *rect = addRect(page.get(), 0, 0, 1, 1);
        rect->itemName = value;
        rect->itemVersion = value;
        // With this the value has gone through page fields, variable fields, item fields and both
        // property maps, so a place that treats text differently from the others shows up.
        rect->itemProperties.insert(QStringLiteral("k"), value);

        const QString text = saveString(page.get());
        DSPageGraphicsItem loaded;
        ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&loaded, text));
        EXPECT_EQ(loaded.pageName, value);
        EXPECT_EQ(loaded.pageProperties.value(QStringLiteral("PrintSpeed")), value);
        const DSContentEPLVariable back = loaded.variableInterfaceManager.eplVariableInterface.variables.value(0);
        EXPECT_EQ(back.fieldFillChar, value);
        EXPECT_EQ(back.variableValue, value);
        const auto rects = childrenOfType<DSContentRectGraphicsItem>(&loaded);
        ASSERT_EQ(rects.size(), 1);
        EXPECT_EQ(rects[0]->itemName, value);
        EXPECT_EQ(rects[0]->itemVersion, value);
        EXPECT_EQ(rects[0]->itemProperties.value(QStringLiteral("k")), value);
        // Saving what was loaded must give the same text again, so the way a value is encoded
        // depends on the value alone and does not drift over repeated saves.
        EXPECT_EQ(saveString(&loaded), text);
    }
}

// A property key is written as an element name, so a key that cannot be one would give a file that
// no longer loads. The save has to refuse before it touches the existing file.
TEST(LabelFileFrame, KeysThatAreNoXmlNamesRefuseTheSaveAndKeepTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.xml"));
    auto good = makeDefaultPage();
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(good.get(), path));
    const QByteArray before = readFile(path);

    // Each key breaks a name in its own way: a space, a leading digit, no characters, a slash, a
    // colon that would read as a namespace prefix, an attribute-like tail, and characters that
    // would close the tag.
    const QStringList badKeys = {QStringLiteral("two words"), QStringLiteral("1st"), QStringLiteral(""),
                                 QStringLiteral("a/b"),       QStringLiteral("p:q"), QStringLiteral("a=\"1\""),
                                 QStringLiteral("x><y")};
    for (const QString &key : badKeys) {
        SCOPED_TRACE(key.toStdString());
        // Round 0 puts the key into the page's map and round 1 into an item's map, as both are
        // written with their keys as element names.
        for (int where = 0; where < 2; ++where) {
            auto page = makeDefaultPage();
            if (where == 0) {
                page->pageProperties.insert(key, QStringLiteral("1"));
            } else {
                auto *rect = addRect(page.get(), 0, 0, 1, 1);
                rect->itemProperties.insert(key, QStringLiteral("1"));
            }
            QString error;
            EXPECT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlString(page.get(), &error).isNull());
            // The message quotes the key it refuses. For the empty key this looks for a pair of
            // quotes with nothing between them.
            EXPECT_TRUE(error.contains(QStringLiteral("\"") + key + QStringLiteral("\""))) << error.toStdString();
            // Cleared so that the check after the file save proves a message from that call and
            // not one left over from the text save.
            error.clear();
            EXPECT_FALSE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), path, &error));
            EXPECT_FALSE(error.isEmpty());
            // The save went to the path that already holds a good label, and that label must be
            // there byte for byte.
            EXPECT_EQ(readFile(path), before);
        }
    }
}

TEST(LabelFileFrame, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.xml"));
    auto page = makeDefaultPage();
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), path));
    const QByteArray before = readFile(path);

    // A file size limit below the new label plays a full disk: the write fails part-way.
    for (int i = 0; i < 40; ++i)
        addRect(page.get(), i, i, 1, 1);
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // The default action of SIGXFSZ ends the process. Ignored, the signal lets the write fail with
    // an error, which is what the save has to handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Each rectangle takes several hundred bytes, so forty of them pass 2048 bytes by far. Just
    // the soft limit is lowered; the hard limit stays, because without privileges it could not be
    // raised again.
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool saved = DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), path, &error);
    // Put back before any check runs, since the limit holds for the whole process and would also
    // cut off files written by the test program or by later tests. The limit goes first, while the
    // signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), before);
    // The folder must list the old label alone, so a failed save leaves no half-written file
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("label.xml")}));

    // A folder that does not exist has to give a plain failure as well; the save does not create
    // it.
    EXPECT_FALSE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(
        page.get(), dir.filePath(QStringLiteral("no/such/dir.xml")), &error));
}

// A label can be saved, again and again, under the longest name a folder takes, and read back.
TEST(LabelFileFrame, ALabelIsSavedUnderTheLongestNameAFolderTakes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The length counts the whole file name with its ending: 255 means 251 letters and ".xml".
    // Common Linux file systems take at most 255 bytes in a name, so a save that adds anything to
    // such a name for a temporary file would fail.
    for (const int length : {243, 255}) {
        SCOPED_TRACE(length);
        const QString path = dir.filePath(QString(length - 4, QLatin1Char('n')) + QStringLiteral(".xml"));
        // The first round creates the file and the other five replace it. The round number is the
        // page name, so a save that left the earlier file in place is noticed on reading.
        for (int round = 0; round < 6; ++round) {
            auto page = makeDefaultPage();
            page->pageName = QString::number(round);
            QString error;
            EXPECT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), path, &error)) << error.toStdString();
            DSPageGraphicsItem loaded;
            ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&loaded, path));
            EXPECT_EQ(loaded.pageName, QString::number(round));
        }
        // Hidden files are counted too, so a temporary file left by any of the six saves makes
        // this more than one.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // The next length needs an empty folder again, or the count above would see two labels.
        ASSERT_TRUE(QFile::remove(path));
    }
}

TEST(LabelFileFrame, ReadingFilesDropsTheByteOrderMarkAndFailsOnMissingOrEmptyFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The page name is one letter in two UTF-8 bytes, C3 A9, which must arrive as the single
    // character U+00E9.
    f.write("\xEF\xBB\xBF<DSPageGraphicsItem><pageName>\xC3\xA9</pageName></DSPageGraphicsItem>");
    // Closing flushes the bytes to disk before the functions under test open the file by its path.
    f.close();
    EXPECT_TRUE(DSPageGraphicsItemUtils_ReadPageItemXmlFile(path).startsWith(QStringLiteral("<DSPage")));
    DSPageGraphicsItem page;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&page, path));
    EXPECT_EQ(page.pageName, QString(QChar(0xE9)));

    const QString empty = dir.filePath(QStringLiteral("empty.xml"));
    QFile e(empty);
    // Opening for writing is enough to create the file; nothing is written, so it has zero bytes.
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.close();
    EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&page, empty));
    EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&page, dir.filePath(QStringLiteral("none.xml"))));
    // A missing file reads as an empty text, so the reading function reports the failure through
    // its result rather than through a separate flag.
    EXPECT_TRUE(DSPageGraphicsItemUtils_ReadPageItemXmlFile(dir.filePath(QStringLiteral("none.xml"))).isEmpty());
}

// A file is read straight from its bytes when they are plain UTF-8; every file, plain or not,
// must load exactly as its text decoded by QString::fromUtf8 loads (the page's name and values
// carry what was read), or fail as that text fails.
TEST(LabelFileFrame, FileBytesLoadAsTheirDecodedText)
{
    // Leaves pageName open, so the bytes of each case become the page's name. The tail closes it
    // and adds a width of 61, which differs from the default of 48 and so shows that reading went
    // on past the odd bytes.
    const QByteArray head("<DSPageGraphicsItem><pageName>");
    const QByteArray tail("</pageName><widthMM>61</widthMM></DSPageGraphicsItem>");
    const struct {
        const char *what;
        // Held as a byte array because some cases contain zero bytes, where a plain C string would
        // end; those parts are given with an explicit length. Literals such as "a\xFF" "b" are
        // split because b is a hex digit and would join the escape.
        QByteArray bytes;
    } cases[] = {
        {"plain", head + "N\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\xB7" + tail},
        {"declared UTF-8", "<?xml version=\"1.0\" encoding=\"utf8\"?>" + head + "\xC3\xA9" + tail},
        {"declared Latin-1, its bytes UTF-8",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + head + "\xC3\xA9" + tail},
        {"declared unknown encoding", "<?xml version=\"1.0\" encoding=\"x-none\"?>" + head + "a" + tail},
        {"invalid byte", head
                             + "a\xFF"
                               "b"
                             + tail},
        {"overlong form", head
                              + "a\xC0\xAF"
                                "b"
                              + tail},
        {"encoded surrogate", head
                                  + "a\xED\xA0\x80"
                                    "b"
                                  + tail},
        {"cut sequence after the root", head + "a" + tail + "\xE2\x82"},
        {"zero byte after the root", head + "a" + tail + QByteArray(1, '\0') + "junk"},
        {"zero byte inside", head + "a" + QByteArray(1, '\0') + "b" + tail},
        {"UTF-16 little endian", QByteArray("<\0D\0/\0>\0", 8)},
        {"short", "<a"},
        {"indented, line ends and a CR", head + "x\r\ny\rz" + tail + "\n\n"},
        {"not well-formed", head + "a</pageName>"},
        {"another root", "<Other/>"},
    };
    QTemporaryDir dir;
    int i = 0;
    for (const auto &c : cases) {
        const QString path = dir.filePath(QString::number(i++) + QStringLiteral(".xml"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        DSPageGraphicsItem fromText;
        // This result is the yardstick. The table does not say which cases load; it asks that the
        // file give whatever the decoded text gives.
        const bool textLoads = DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&fromText, QString::fromUtf8(c.bytes));
        DSPageGraphicsItem fromFile;
        EXPECT_EQ(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&fromFile, path), textLoads) << c.what;
        // When neither loads, both pages keep the values they were built with, so the comparison
        // holds for failing cases too.
        EXPECT_EQ(fromFile.pageName, fromText.pageName) << c.what;
        EXPECT_EQ(fromFile.widthMM, fromText.widthMM) << c.what;
        // The parsing step alone must accept and refuse the same files as the full load. That
        // includes the well-formed document with another root, which fails here already.
        DSPageGraphicsItemUtils_XmlTree tree;
        EXPECT_EQ(DSPageGraphicsItemUtils_ParsePageItemXmlFile(&fromFile, path, &tree), textLoads) << c.what;
    }
    // The bytes reader takes a whole saved label as the text reader does.
    auto page = makeDefaultPage();
    addRect(page.get(), 5.0, 10.0, 10.0, 4.0)->itemName = QStringLiteral("R\u00e9");
    page->pageName = QStringLiteral("\u6807\u7b7e \U0001F3F7");
    const QString path = dir.filePath(QStringLiteral("saved.xml"));
    ASSERT_TRUE(DSPageGraphicsItemUtils_SavePageItemToXmlFile(page.get(), path));
    DSPageGraphicsItem fromFile;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlFile(&fromFile, path));
    DSPageGraphicsItem fromText;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&fromText,
                                                                  DSPageGraphicsItemUtils_ReadPageItemXmlFile(path)));
    // Both pages are saved again so that one comparison covers their items and properties, not
    // just the few fields checked above.
    EXPECT_EQ(saveString(&fromFile), saveString(&fromText));
    EXPECT_EQ(fromFile.pageName, page->pageName);
}

// The program's own files are read by a scanner of our own, every other file by Qt's reader. The
// scanner must take the files the program writes, give exactly the tree Qt's reader gives, and
// leave every file it is not sure of to Qt's reader, errors above all, so that their messages
// stay Qt's.
TEST(LabelFileFrame, ScannerReadsPlainFilesAsQtsReaderDoes)
{
    auto page = makeDefaultPage();
    // The character U+0001 cannot stand in XML 1.0, so this name makes the writer use its encoded
    // form, which the check on the saved text confirms.
    addRect(page.get(), 5.0, 10.0, 10.0, 4.0)->itemName = QStringLiteral("a\x01<&>\r\n\u6807 \U0001F3F7");
    page->pageName = QStringLiteral(" ");
    // The saved text has no byte-order mark in front. That matters, because the scanner leaves
    // bytes that begin with one to Qt's reader, as a case below shows.
    const QByteArray saved = saveString(page.get()).toUtf8();
    ASSERT_TRUE(saved.contains("encoding=\"utf16le-base64\""));
    // The scanner's depth limit is tested on both sides: 64 nested elements are taken and 65 are
    // left to Qt's reader.
    const QByteArray nested = QByteArray("<r>").repeated(64) + QByteArray("</r>").repeated(64);
    const QByteArray tooDeep = QByteArray("<r>").repeated(65) + QByteArray("</r>").repeated(65);
    const struct {
        const char *what;
        QByteArray bytes;
        // What the scanner should return. False says just that it declines the bytes; the document
        // may be well-formed, like the one with a comment in it, or broken.
        bool scanned;
    } cases[] = {
        // Taken by the scanner.
        {"saved label, a value encoded", saved, true},
        {"label of every kind", readFile(QStringLiteral(VORNIDEX_TEST_DATA_DIR "/everykind.xml")), true},
        {"declaration, quotes and standalone", "<?xml version='1.0' encoding='utf-8' standalone='no' ?><r/>\n", true},
        {"no declaration, root only", "<r/>", true},
        {"references", "<r><a>&lt;&gt;&amp;&apos;&quot;&#65;&#x1F3F7;&#13;&#x9;x&#10;&#xFEFF;&#65279;</a></r>", true},
        {"whitespace values, indentation", "<r>\n <a> </a>\n\t<b>\n</b>\n <c/></r>\n\n", true},
        {"text among elements", "<r> t <a>1</a> u&amp;v </r>", true},
        {"white space after text, up to a tag", "<r><a/>&amp;  <b/>x\n <c/>\n</r>", true},
        {"no-break space among elements", "<r>\xC2\xA0<a>1</a>\xE3\x80\x80</r>", true},
        {"attributes", "<r a = \"1\" b='2\"'><v encoding=\"utf16le-base64\">QQBCAA==</v><w encoding='x'>Q</w></r >",
         true},
        {"brackets in text", "<r>]]</r>", true},
        {"C1 control and U+FFFD", "<r>\xC2\x85\xEF\xBF\xBD</r>", true},
        {"U+FEFF in texts", "<r><a>\xEF\xBB\xBF</a><b>&amp;\xEF\xBB\xBF\xEF\xBB\xBFx</b></r>", true},
        {"64 levels deep", nested, true},
        // Left to Qt's reader, which takes them.
        {"comment", "<r><!-- c --><a>1</a></r>", false},
        {"processing instruction", "<r><?pi x?></r>", false},
        {"CDATA", "<r><![CDATA[<x>]]></r>", false},
        {"carriage return", "<r>a\r\nb</r>", false},
        {"byte-order mark", "\xEF\xBB\xBF<r/>", false},
        {"declared Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xC3\xA9</r>", false},
        {"name beyond ASCII", "<\xC3\xA9/>", false},
        {"namespace declaration", "<r xmlns=\"urn:x\"/>", false},
        {"attribute with a tab", "<r a=\"1\t2\"/>", false},
        {"attribute with a reference", "<r a=\"&amp;\"/>", false},
        // Left to Qt's reader, which refuses them with its message.
        {"second root", "<r/><s/>", false},
        {"text before the root", "x<r/>", false},
        {"text after the root", "<r/>x", false},
        {"unclosed", "<r><a>", false},
        {"mismatched end", "<r></s>", false},
        {"empty", "", false},
        {"whitespace only", " \n", false},
        {"declaration not first", " <?xml version=\"1.0\"?><r/>", false},
        {"declaration without space", "<?xml version=\"1.0\"encoding=\"UTF-8\"?><r/>", false},
        {"version 2.0", "<?xml version=\"2.0\"?><r/>", false},
        {"undeclared prefix", "<p:r/>", false},
        {"unknown entity", "<r>&foo;</r>", false},
        {"reference to zero", "<r>&#0;</r>", false},
        {"reference to a surrogate", "<r>&#xD800;</r>", false},
        {"reference past U+10FFFF", "<r>&#x110000;</r>", false},
        {"reference without ';'", "<r>&#65</r>", false},
        {"upper-case X", "<r>&#X41;</r>", false},
        {"]]> in text", "<r>a]]>b</r>", false},
        {"control character", "<r>\x01</r>", false},
        {"U+FFFE", "<r>\xEF\xBF\xBE</r>", false},
        {"invalid byte", "<r>\xFF</r>", false},
        {"attributes without space", "<r a=\"1\"b=\"2\"/>", false},
        {"attribute twice", "<r a=\"1\" a=\"2\"/>", false},
        {"'<' in an attribute", "<r a=\"<\"/>", false},
        {"attribute unquoted", "<r a=1/>", false},
        {"65 levels deep", tooDeep, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DSPageGraphicsItemUtils_XmlTree scanned;
        EXPECT_EQ(DSPageGraphicsItemUtils_ScanPlainXml(c.bytes, &scanned), c.scanned);
        DSPageGraphicsItemUtils_XmlTree byQt;
        QString message;
        int line = 0;
        int column = 0;
        // The text overload gives the reference: whether the document reads, its tree, and the
        // message with its position. The bytes overload called further down has to match all of
        // them.
        const bool qtReads =
            DSPageGraphicsItemUtils_ParseXmlDocument(QString::fromUtf8(c.bytes), &byQt, &message, &line, &column);
        if (c.scanned) {
            // The scanner may not accept what Qt's reader refuses, since a broken label would then
            // load without an error.
            EXPECT_TRUE(qtReads);
            EXPECT_EQ(XmlTreeText(scanned), XmlTreeText(byQt));
        } else {
            // The scanner may give up late, for example at the 65th level. The tree must then be
            // empty, with no half-read elements for the next reader to add to.
            EXPECT_TRUE(scanned.isEmpty());
        }
        // Whichever reads it, a file's bytes give its text's tree or its text's message.
        DSPageGraphicsItemUtils_XmlTree fromBytes;
        QString bytesMessage;
        int bytesLine = 0;
        int bytesColumn = 0;
        EXPECT_EQ(
            DSPageGraphicsItemUtils_ParseXmlDocument(c.bytes, &fromBytes, &bytesMessage, &bytesLine, &bytesColumn),
            qtReads);
        // Compared for refused documents too, so a failed parse leaves the same tree whichever
        // form the input had.
        EXPECT_EQ(XmlTreeText(fromBytes), XmlTreeText(byQt));
        EXPECT_EQ(bytesMessage, message);
        // Line and column are paired in a point so that both are checked, and printed on a
        // failure, together.
        EXPECT_EQ(QPoint(bytesLine, bytesColumn), QPoint(line, column));
    }
}

TEST(LabelFileFrame, ReaderRules)
{
    // Root only: every default.
    DSPageGraphicsItem page;
    // Kept to show that loading a document without a pageUUID gives the page a new one instead of
    // leaving the old.
    const QString oldUuid = page.pageUUID;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&page, QStringLiteral("<DSPageGraphicsItem/>")));
    EXPECT_EQ(page.widthMM, 48.0);
    EXPECT_EQ(page.heightMM, 30.0);
    EXPECT_EQ(page.widthDPI, 203.0);
    EXPECT_EQ(page.heightDPI, 203.0);
    EXPECT_EQ(page.pageScale, 1.0);
    EXPECT_TRUE(page.pageName.isEmpty());
    // 38 characters are the usual form of a UUID with braces: 32 hex digits, 4 hyphens and 2
    // braces.
    EXPECT_EQ(page.pageUUID.size(), 38);
    EXPECT_NE(page.pageUUID, oldUuid);
    EXPECT_TRUE(page.backgroundImage.isNull());
    EXPECT_TRUE(page.pageProperties.isEmpty());
    // Without the block the type is 0, although a page from makeDefaultPage saves and loads as
    // type 1.
    EXPECT_EQ(page.variableInterfaceManager.variableInterfaceType, 0);
    EXPECT_TRUE(page.childItems().isEmpty());

    // Item blocks missing: the block defaults, not the constructor's.
    DSPageGraphicsItem items;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(
        &items,
        wrap(QStringLiteral("<childItems>") + rectElement(QStringLiteral("6")) + QStringLiteral("</childItems>"))));
    auto rects = childrenOfType<DSContentRectGraphicsItem>(&items);
    ASSERT_EQ(rects.size(), 1);
    // An item with nothing but its type gets the size 10 by 5.
    EXPECT_EQ(rects[0]->itemSizeMM, QSizeF(10, 5));
    EXPECT_EQ(rects[0]->rectColor, QColor(Qt::black));
    EXPECT_EQ(rects[0]->itemUUID.size(), 38);

    // Colours: alpha dropped, "0x" optional, rubbish is black; six decimals.
    DSPageGraphicsItem colours;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(
        &colours, wrap(QStringLiteral("<childItems>")
                       + rectElement(QStringLiteral("6"), QStringLiteral("<rectColor>0x10FF0000</rectColor>"))
                       + rectElement(QStringLiteral("6"), QStringLiteral("<rectColor>FF00FF00</rectColor>"))
                       + rectElement(QStringLiteral("6"), QStringLiteral("<rectColor>green</rectColor>"))
                       + QStringLiteral("</childItems>"))));
    rects = childrenOfType<DSContentRectGraphicsItem>(&colours);
    ASSERT_EQ(rects.size(), 3);
    // The written value was 0x10FF0000: its first byte, the alpha, is ignored, and the colour
    // comes out opaque red.
    EXPECT_EQ(rects[0]->rectColor, QColor(255, 0, 0, 255));
    EXPECT_EQ(rects[1]->rectColor, QColor(0, 255, 0, 255));
    // Colour names are not understood: "green" is no hex value, so it falls back to black.
    EXPECT_EQ(rects[2]->rectColor, QColor(Qt::black));

    auto tiny = makeDefaultPage();
    addRect(tiny.get(), 0.0000004, 1.0000006, 1, 1);
    DSPageGraphicsItem tinyBack;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&tinyBack, saveString(tiny.get())));
    // Six decimals turn 0.0000004 into 0.000000 and 1.0000006 into 1.000001, so positions finer
    // than a millionth of a millimetre do not survive a save.
    EXPECT_EQ(childrenOfType<DSContentRectGraphicsItem>(&tinyBack)[0]->itemPosMM, QPointF(0, 1.000001));

    // Loading twice adds the items twice; an empty page writes an empty list.
    auto twice = makeDefaultPage();
    addRect(twice.get(), 1, 1, 1, 1);
    const QString text = saveString(twice.get());
    DSPageGraphicsItem target;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&target, text));
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&target, text));
    // Loading does not clear the page first: the text holds one item, so two loads leave two. A
    // caller who wants just the file's items has to start from an empty page.
    EXPECT_EQ(target.childItems().size(), 2);
    auto empty = makeDefaultPage();
    // A page without items still writes the element, as a single closed tag, instead of leaving it
    // out.
    EXPECT_TRUE(saveString(empty.get()).contains(QStringLiteral("<childItems/>")));

    // The in-memory copy keeps the target's items.
    DSPageGraphicsItemUtils_LoadPageItemFromPageItem(twice.get(), &target);
    // The two items from the loads stay and the source's one item is added, which makes three.
    EXPECT_EQ(target.childItems().size(), 3);
}

TEST(LabelFileFrame, ValuesWithMarkupInsideReadAsTheirTextInDocumentOrder)
{
    // A value that holds elements reads as all its text; only whitespace between elements is
    // indentation.
    const struct {
        const char *name;
        QString pageName;
        // In the mixed case "a", "x", " c" and "d" are joined in document order to "ax cd"; the
        // space before c stays because it belongs to a text. In the indented case the line breaks
        // between elements go, but the space that is the whole content of the second b stays,
        // giving "x ".
        QString expected;
    } cases[] = {
        {"mixed", QStringLiteral("a<b>x</b> c<i/>d"), QStringLiteral("ax cd")},
        {"indented", QStringLiteral("\n  <b>x</b>\n  <b> </b>\n"), QStringLiteral("x ")},
        {"nested", QStringLiteral("<b><c>1</c>2</b><b>3</b>"), QStringLiteral("123")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DSPageGraphicsItem page;
        // The name is placed unescaped, so its inner tags are real elements to the reader.
        ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(
            &page, wrap(QStringLiteral("<pageName>") + c.pageName + QStringLiteral("</pageName>"))));
        EXPECT_EQ(page.pageName, c.expected);
    }

    // Many distinct element names: every one is found again.
    QMap<QString, QString> properties;
    for (int i = 0; i < 500; ++i)
        properties.insert(QStringLiteral("key%1").arg(i), QString::number(i));
    auto many = makeDefaultPage();
    many->pageProperties = properties;
    DSPageGraphicsItem back;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&back, saveString(many.get())));
    // Map equality compares keys and values, so a lost, swapped or mixed-up name among the 500
    // fails here.
    EXPECT_EQ(back.pageProperties, properties);
}

// One damaged or odd document with its expected outcome. For a document that does not load the
// numbers are not looked at and stand at zero.
struct MalformedCase {
    const char *name;
    // The whole document as given to the loader, with the root element where the case has one.
    QString text;
    // False also promises that the page is left exactly as it was before the attempt.
    bool loads;
    // Values that are not finite count as missing and give the default, so nan, inf and the
    // overflowing 1e999 lead to 48, 30 and 203. Finite values are clamped: a width of 1e9 becomes
    // 10000, a height of -5 becomes 0, and resolutions of 0 and 99999 become 1 and 2400.
    double widthMM; // checked when the text loads
    double heightMM;
    double widthDPI;
    // How many items the load adds. The rectangle the test puts on the page beforehand is not
    // counted.
    int items;
};

QString hugePngBase64()
{
    // A well-formed PNG stating 100000 x 100000 pixels: decoding it would ask for 40 GB.
    return QString::fromLatin1(pngStatingSize(100000, 100000).toBase64());
}

std::vector<MalformedCase> malformedCases()
{
    // Entity a is 20 characters and each of the eight entities from b to i repeats the one before
    // it ten times, so expanding i would give 20 * 10^8, or two billion characters. The reader has
    // to refuse the document instead of expanding it.
    const QString bomb = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE DSPageGraphicsItem [\n"
                                        "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">\n"
                                        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                                        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                                        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
                                        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
                                        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
                                        "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n"
                                        "<!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">\n"
                                        "<!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">\n"
                                        "]>\n<DSPageGraphicsItem><pageName>&i;</pageName></DSPageGraphicsItem>");
    // A hundred thousand open tags without an end tag. The reader must come back with a failure,
    // not run out of stack on the nesting.
    QString deep;
    for (int i = 0; i < 100000; ++i)
        deep += QStringLiteral("<x>");
    // Just the element with type 6 becomes an item. The other type numbers, the type that is no
    // number, the element without a type, the comment and the loose text are skipped without
    // failing the load.
    const QString items = QStringLiteral("<childItems>") + rectElement(QStringLiteral("2"))
                          + rectElement(QStringLiteral("4")) + rectElement(QStringLiteral("14"))
                          + rectElement(QStringLiteral("-1")) + rectElement(QStringLiteral("abc"))
                          + QStringLiteral("<Any/>") + rectElement(QStringLiteral("6"))
                          + QStringLiteral("<!-- c -->text") + QStringLiteral("</childItems>");
    // Text that is no number, such as "abc" or "12,5" with a comma, reads as 0 and not as the
    // default. A width that appears twice is treated as absent, so the result is 48 and neither 20
    // nor 21. The same happens when the second one sits inside the pageProperties map, so a
    // property key can hide a page value of that name.
    return {
        {"empty text", QString(), false, 0, 0, 0, 0},
        {"root only", QStringLiteral("<DSPageGraphicsItem/>"), true, 48, 30, 203, 0},
        {"wrong root", QStringLiteral("<Label><widthMM>1</widthMM></Label>"), false, 0, 0, 0, 0},
        {"root in other case", QStringLiteral("<dspagegraphicsitem/>"), false, 0, 0, 0, 0},
        {"truncated", QStringLiteral("<DSPageGraphicsItem><widthMM>12.0</width"), false, 0, 0, 0, 0},
        {"no root end", QStringLiteral("<DSPageGraphicsItem><widthMM>12</widthMM>"), false, 0, 0, 0, 0},
        {"nan", wrap(QStringLiteral("<widthMM>nan</widthMM><heightMM>NaN</heightMM><widthDPI>nan</widthDPI>")), true,
         48, 30, 203, 0},
        {"inf", wrap(QStringLiteral("<widthMM>inf</widthMM><heightMM>-inf</heightMM><widthDPI>1e999</widthDPI>")), true,
         48, 30, 203, 0},
        {"absurd", wrap(QStringLiteral("<widthMM>1e9</widthMM><heightMM>-5</heightMM><widthDPI>0</widthDPI>")), true,
         10000, 0, 1, 0},
        {"no number", wrap(QStringLiteral("<widthMM>abc</widthMM><heightMM>12,5</heightMM><widthDPI>99999</widthDPI>")),
         true, 0, 0, 2400, 0},
        {"duplicate keys", wrap(QStringLiteral("<widthMM>20</widthMM><widthMM>21</widthMM><heightMM>12</heightMM>")),
         true, 48, 12, 203, 0},
        {"key repeated inside a map",
         wrap(QStringLiteral("<widthMM>20</widthMM><pageProperties><widthMM>1</widthMM></pageProperties>")), true, 48,
         30, 203, 0},
        {"unknown item types", wrap(items), true, 48, 30, 203, 1},
        {"huge PNG header",
         wrap(QStringLiteral("<backgroundImage>") + hugePngBase64() + QStringLiteral("</backgroundImage>")), true, 48,
         30, 203, 0},
        {"image that is no image", wrap(QStringLiteral("<backgroundImage>bm90IGFuIGltYWdl</backgroundImage>")), true,
         48, 30, 203, 0},
        {"entity-expansion bomb", bomb, false, 0, 0, 0, 0},
        {"external entity",
         QStringLiteral(
             "<!DOCTYPE DSPageGraphicsItem [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><DSPageGraphicsItem><pageName>&x;</pageName></DSPageGraphicsItem>"),
         false, 0, 0, 0, 0},
        {"undeclared entity", wrap(QStringLiteral("<pageName>&x;</pageName>")), false, 0, 0, 0, 0},
        {"deep nesting", QStringLiteral("<DSPageGraphicsItem>") + deep, false, 0, 0, 0, 0},
        {"control character", wrap(QStringLiteral("<pageName>\x01</pageName>")), false, 0, 0, 0, 0},
    };
}

TEST(LabelFileFrame, MalformedFilesGiveTheirDocumentedResult)
{
    for (const MalformedCase &c : malformedCases()) {
        SCOPED_TRACE(c.name);
        auto page = makeDefaultPage();
        // A rectangle and a name give the page content of its own, so a failed load that clears or
        // overwrites anything is seen in the saved text.
        addRect(page.get(), 1, 2, 3, 4);
        page->pageName = QStringLiteral("before");
        const QString before = saveString(page.get());
        const bool loaded = DSPageGraphicsItemUtils_LoadPageItemFromXmlString(page.get(), c.text);
        EXPECT_EQ(loaded, c.loads);
        if (!c.loads) {
            // A document that fails, even one that breaks off after a valid width, must not have
            // changed the page. The result is checked by saving the page once more.
            EXPECT_EQ(saveString(page.get()), before);
            continue;
        }
        EXPECT_EQ(page->widthMM, c.widthMM);
        EXPECT_EQ(page->heightMM, c.heightMM);
        EXPECT_EQ(page->widthDPI, c.widthDPI);
        // The rectangle from before the load is still there, as loading adds to a page.
        EXPECT_EQ(page->childItems().size(), 1 + c.items);
        // Neither the huge picture nor the data that is no picture stops the load; the page just
        // ends up without a background.
        EXPECT_TRUE(page->backgroundImage.isNull());
    }
}

TEST(LabelFileFrame, ParseErrorsAreLoggedWithTheirPosition)
{
    DebugLogCapture capture;
    DSPageGraphicsItem page;
    EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&page, QStringLiteral("<DSPageGraphicsItem>\n<a>")));
    ASSERT_EQ(capture.lines().size(), 1);
    EXPECT_TRUE(capture.lines().at(0).contains(QStringLiteral(" line 2 column ")))
        << capture.lines().at(0).toStdString();
    EXPECT_FALSE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&page, QStringLiteral("<Other/>")));
    // A wrong root is no parse error: the load fails, but nothing is logged, and the count stays
    // at the one line from before.
    EXPECT_EQ(capture.lines().size(), 1);
}

// Item values follow the page's pattern with limits of their own. The position -1e6 stops at
// -10000, the width 1e300 at 10000, and the height -2 at 0 rather than the default of 5. The
// values nan and inf give 0 for position, rotation and content size.
TEST(LabelFileFrame, ItemGeometryIsClampedToTheCaps)
{
    DSPageGraphicsItem page;
    ASSERT_TRUE(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(
        &page, wrap(QStringLiteral("<childItems>")
                    + rectElement(
                        QStringLiteral("6"),
                        QStringLiteral("<itemPosMMx>-1e6</itemPosMMx><itemPosMMy>nan</itemPosMMy>"
                                       "<itemSizeMMwidth>1e300</itemSizeMMwidth><itemSizeMMheight>-2</itemSizeMMheight>"
                                       "<itemRotation>inf</itemRotation><contentSizeMMwidth>inf</contentSizeMMwidth>"))
                    + QStringLiteral("</childItems>"))));
    const auto rects = childrenOfType<DSContentRectGraphicsItem>(&page);
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects[0]->itemPosMM, QPointF(-10000, 0));
    EXPECT_EQ(rects[0]->itemSizeMM, QSizeF(10000, 0));
    EXPECT_EQ(rects[0]->rotation(), 0.0);
    EXPECT_EQ(rects[0]->contentSizeMM, QSizeF(0, 0));
}

} // namespace

namespace {

TEST(LabelFileFrame, AnOversizedPictureIsRefusedByItsStatedSize)
{
    QByteArray data = QByteArray::fromBase64(hugePngBase64().toLatin1());
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Qt can read the stated size from the header without decoding pixels. This shows the test
    // data is a readable PNG header, so the null image below does not come from data Qt fails to
    // recognise.
    EXPECT_EQ(QImageReader(&buffer).size(), QSize(100000, 100000));
    EXPECT_TRUE(DSPageGraphicsItemUtils_TextToImage(hugePngBase64()).isNull());

    QImage small(3, 2, QImage::Format_RGB32);
    small.fill(Qt::red);
    // An ordinary picture goes to text and back, to show that the size check does not refuse
    // everything.
    const QImage back = DSPageGraphicsItemUtils_TextToImage(DSPageGraphicsItemUtils_ImageToText(small));
    EXPECT_EQ(back.size(), QSize(3, 2));
    // The last pixel of the last row is checked, so a picture cut short would fail.
    EXPECT_EQ(back.pixel(2, 1), QColor(Qt::red).rgb());
}

} // namespace

namespace {

qint64 gTick = 0;
// Each reading is 11 ms after the one before, so a block timed by one reading at its start and one
// at its end takes exactly 11 ms, whatever the speed of the machine.
qint64 elevenMillisecondsPerRead()
{
    gTick += 11;
    return gTick;
}

TEST(LabelFileFrame, SlowBlocksAreLoggedPerItem)
{
    auto page = makeDefaultPage();
    addRect(page.get(), 1, 1, 1, 1);
    const QString text = saveString(page.get());
    // Set after the label was saved, so the save does not run on this clock, and before the load
    // that is to be timed.
    NZLogTimeUtils::setClock(&elevenMillisecondsPerRead);
    DebugLogCapture capture;
    DSPageGraphicsItem loaded;
    const bool ok = DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&loaded, text);
    // The clock belongs to the whole process, so it is handed back before the assertion, which
    // would leave the function early if the load had failed.
    NZLogTimeUtils::setClock(nullptr);
    ASSERT_TRUE(ok);
    // The list is complete: one line for each of the rectangle's two blocks, each with the item
    // class and the block's class. One more clock reading inside a block would make it 22 ms, so
    // nested timing in these blocks changes the expected text.
    EXPECT_EQ(capture.lines(),
              QStringList({QStringLiteral("DSContentRectGraphicsItem.DSContentBaseRectGraphicsItem used 11 ms"),
                           QStringLiteral("DSContentRectGraphicsItem.DSContentRectGraphicsItem used 11 ms")}));
}

} // namespace
