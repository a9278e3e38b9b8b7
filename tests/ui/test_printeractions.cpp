// The printing, printer and print record actions through the dispatcher, against the printer
// emulator; file dialogs and message boxes are answered by the test.

#include "ui/appglobals.h"
#include "ui/mainwindow.h"

#include "document/dscontentrectgraphicsitem.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"
#include "document/dspagewidget.h"
#include "tests/app/workerfixture.h"

#include <QAction>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

namespace {

class Answers : public UserInteraction
{
public:
    QStringList openPaths;
    QString savePath;
    QStringList messages; // "title|text"

    QStringList getOpenFileNames(QWidget *, const QString &, const QString &, const QString &) override
    {
        return openPaths;
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return savePath; }
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        messages << title + QLatin1Char('|') + text;
        return QMessageBox::Ok;
    }
};

class PrinterActionsTest : public WorkerFixture
{
protected:
    void SetUp() override
    {
        start();
        pWorkController = controller.get();
        nzioPort = port;
        UserInteraction::setInstance(&answers);
        window = std::make_unique<MainWindow>();
        page = window->pageWidget()->pageItem;
    }
    void TearDown() override
    {
        window.reset();
        pWorkController = nullptr;
        UserInteraction::setInstance(nullptr);
    }

    void addRect(double x, double y, double w, double h)
    {
        auto *item = new DSContentRectGraphicsItem(page);
        item->setItemScale(page->pageScale, page->pageScale);
        item->setItemDPI(page->widthDPI, page->heightDPI);
        item->setRectProperties(x, y, w, h, QColor(Qt::black));
        item->itemUpdateEnabled = true;
        item->updateItem();
    }

    bool waitForReceived(const std::string &bytes)
    {
        return QTest::qWaitFor([&] { return receivedAfterOpening().find(bytes) != std::string::npos; }, 15000);
    }

    QString saveLabel(const QString &path)
    {
        DSPageGraphicsItemUtils_SavePageItemToXmlFile(page, path);
        return path;
    }

    Answers answers;
    std::unique_ptr<MainWindow> window;
    DSPageGraphicsItem *page = nullptr;
    QTemporaryDir dir;
};

TEST_F(PrinterActionsTest, TestPrintSendsTheWholeLabel)
{
    addRect(1, 1, 5, 5);
    window->actionTestPrint->trigger();
    ASSERT_TRUE(waitFor("Send To Printer Success"));
    const std::string received = receivedAfterOpening();
    // Clear, form start, the rectangle as a black line, print one.
    EXPECT_EQ(received.rfind("\r\nUN\r\nN\r\n", 0), 0u) << received;
    EXPECT_NE(received.find("LO8,8,40,40\r\n"), std::string::npos) << received;
    EXPECT_EQ(received.substr(received.size() - 6), "\r\nP1\r\n");
    const QByteArray expected = QTextCodec::codecForName("GBK")->fromUnicode(MainWindow::testPrintText(page));
    EXPECT_EQ(received, expected.toStdString());
    // The status bar says it, with the time in front.
    EXPECT_TRUE(window->statusBar()->currentMessage().endsWith("  Send To Printer Success"))
        << window->statusBar()->currentMessage().toStdString();
}

TEST_F(PrinterActionsTest, EmptyLabelStillPrints)
{
    window->actionTestPrint->trigger();
    ASSERT_TRUE(waitFor("Send To Printer Success"));
    const std::string received = receivedAfterOpening();
    EXPECT_EQ(received.rfind("\r\nUN\r\nN\r\n", 0), 0u);
    EXPECT_EQ(received.substr(received.size() - 6), "\r\nP1\r\n");
}

TEST_F(PrinterActionsTest, PrintRecordSwitchesSendTheirPackets)
{
    window->actionEnablePrintRecordSave->trigger();
    EXPECT_TRUE(waitForReceived(std::string("\x1F\x28\x4C\x03\x00\x45\x01\x44", 8)));
    window->actionDisablePrintRecordSave->trigger();
    EXPECT_TRUE(waitForReceived(std::string("\x1F\x28\x4C\x03\x00\x45\x00\x45", 8)));
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(PrinterActionsTest, ClearRecordDisablesTheWindowUntilTheResult)
{
    window->actionClearPrinterPrintRecord->trigger();
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 15000));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(answers.messages, QStringList("information|Clear Record Succeed"));
}

TEST_F(PrinterActionsTest, EmptyRecordSaysSo)
{
    window->actionReadPrinterPrintRecord->trigger();
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.messages.isEmpty(); }, 20000));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(answers.messages, QStringList("information|No Record"));
}

TEST_F(PrinterActionsTest, RecordIsSavedAsCsvWithByteOrderMark)
{
    const struct {
        const char *chosen;
        const char *written;
    } cases[] = {{"record", "record.csv"}, {"upper.CSV", "upper.CSV"}, {"r.txt", "r.txt.csv"}};
    for (const auto &c : cases) {
        answers.savePath = dir.filePath(c.chosen);
        window->onQueryPrintRecordFinished(true, QString::fromUtf8("Form,Value\r\n01,价格\r\n"));
        QFile file(dir.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.chosen;
        EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Form,Value\r\n01,价格\r\n").toUtf8());
    }
    window->onQueryPrintRecordFinished(false, QString());
    EXPECT_EQ(answers.messages.last(), "information|Query Record Failed");
}

TEST_F(PrinterActionsTest, MultiStoreKeepsTheLaterFileOfOneName)
{
    addRect(1, 1, 5, 5);
    const QString first = saveLabel(dir.filePath("abc.one.xml"));
    addRect(10, 10, 5, 5);
    const QString second = saveLabel(dir.filePath("abc.two.xml"));
    answers.openPaths = QStringList({first, second});
    window->actionStoreMultiLabelFromFilesToPrinter->trigger();
    EXPECT_FALSE(window->isEnabled());
    ASSERT_TRUE(waitFor("Form total:1 sended:1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isEnabled(); }, 15000));
    const std::string received = receivedAfterOpening();
    EXPECT_NE(received.find("FS\"abc\""), std::string::npos) << received;
    // The later file holds both rectangles.
    EXPECT_NE(received.find("LO80,80,40,40\r\n"), std::string::npos) << received;
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(';').toStdString();
}

TEST_F(PrinterActionsTest, MultiStoreRefusesBeforeSendingAnything)
{
    const QString good = saveLabel(dir.filePath("ok.xml"));
    const QString longName = saveLabel(dir.filePath("ninechars.xml"));
    QFile broken(dir.filePath("broken.xml"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<DSPageGraphicsItem>");
    broken.close();

    answers.openPaths = QStringList({good, longName});
    window->actionStoreMultiLabelFromFilesToPrinter->trigger();
    answers.openPaths = QStringList({good, broken.fileName()});
    window->actionStoreMultiLabelFromFilesToPrinter->trigger();
    EXPECT_EQ(answers.messages,
              QStringList({"warning|Form store name maximum length is 8 bytes, current is 9 bytes. \r\nFile: \r\n" + longName,
                           "warning|Failed to load " + broken.fileName()}));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(emulator.receivedBytes().empty());
}

TEST_F(PrinterActionsTest, VariablesReplyMergesIntoThePage)
{
    DSContentVariableInterfaceEPL &epl = page->variableInterfaceManager.eplVariableInterface;
    DSContentEPLVariable kept;
    kept.variableNumber = 1;
    kept.variablePrompt = "Kept";
    epl.variables.insert(1, kept);
    DSContentEPLVariable replaced;
    replaced.variableNumber = 0;
    replaced.variablePrompt = "Old";
    epl.variables.insert(0, replaced);
    page->variableInterfaceManager.variableInterfaceType = 2;

    window->onQueryVariablesSucceed("V00,12,L,\"Price\"\r\nC0,4,R,+1,\"Count\"\r\nVbad\r\n");
    EXPECT_EQ(page->variableInterfaceManager.variableInterfaceType, 1);
    ASSERT_EQ(epl.variables.size(), 2);
    EXPECT_EQ(epl.variables[0].variablePrompt, "Price");
    EXPECT_EQ(epl.variables[0].fieldMaximumLength, 12);
    EXPECT_EQ(epl.variables[1].variablePrompt, "Kept");
    ASSERT_EQ(epl.counters.size(), 1);
    EXPECT_EQ(epl.counters[0].counterPrompt, "Count");
}

} // namespace
