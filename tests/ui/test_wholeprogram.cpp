// The real program on an X server (Xvfb) with the printer emulator's pseudo-terminal as its USB
// printer: it starts, shows and paints its main window without a byte to the printer, leaves a
// screenshot in the build folder and quits cleanly when the window is closed. Then the same
// program driven by a stand-in user (wholeprogramdriver.cpp, loaded with LD_PRELOAD) through its
// actions and dialogs: drawing, printing and storing a label, the print record and the clock, and
// the printer going away and coming back.

#include "emulatorprocess.h"
#include "x11windowwatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegExp>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

namespace {

using namespace X11WindowWatch;

// Starts the program with the emulator as its printer and `language` as the saved interface
// language (none: the setting is absent), waits until its window shows the canvas, saves a
// screenshot of the screen as `shotName` in the build folder, closes the window and checks that
// the program quit cleanly without a byte to the printer.
void runProgramOnce(const char *language, const char *shotName)
{
    EmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({}));

    QTemporaryDir home;
    {
        // The program's own settings file: organisation "Tervo", application "Vornidex", in Qt's
        // native format, which is this INI file below XDG_CONFIG_HOME.
        QSettings settings(home.filePath("config/Tervo/Vornidex.conf"), QSettings::IniFormat);
        settings.setValue("/Port/nPortType", 4);
        settings.setValue("/Port/szUsbPort", QString::fromStdString(emulator.ptyPath()));
        if (language)
            settings.setValue("/Language/UILanguage", QString::fromLatin1(language));
    }

    DisplayPtr display = openDisplay();
    ASSERT_TRUE(display) << "no X display";

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(VORNIDEX_PROGRAM_PATH, QStringList());
    ASSERT_TRUE(program.waitForStarted(10000));

    WindowId window = 0;
    const bool mapped = waitFor([&] { return (window = findViewableTopLevel(display.get(), "Vornidex")) != 0; }, 20000);
    ASSERT_TRUE(mapped) << "the main window did not appear";
    EXPECT_TRUE(waitFor([&] { return windowShowsColor(display.get(), window, 0, 128, 128); }, 10000))
        << "the canvas was not painted";

    const QString shot = QStringLiteral(VORNIDEX_BINARY_DIR "/tests/ui/") + QLatin1String(shotName);
    QFile::remove(shot);
    EXPECT_EQ(QProcess::execute("import", {"-window", "root", shot}), 0);
    EXPECT_TRUE(QFile::exists(shot));

    requestClose(display.get(), window);
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not quit";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // Nothing was sent to the printer while starting and stopping.
    EXPECT_EQ(emulator.logText().find(" RX "), std::string::npos) << emulator.logText();
    // The program created its data folder.
    EXPECT_TRUE(QDir(home.filePath("data")).exists());
    // The saved language is kept as it was.
    if (language) {
        QSettings settings(home.filePath("config/Tervo/Vornidex.conf"), QSettings::IniFormat);
        EXPECT_EQ(settings.value("/Language/UILanguage").toString(), QLatin1String(language));
    }
}

TEST(WholeProgram, StartsShowsTheWindowAndQuitsCleanly)
{
    runProgramOnce(nullptr, "wholeprogram.png");
}

// Arabic lays the window out right-to-left; Japanese needs the CJK glyphs. The screenshots are
// kept in the build folder for a look by eye.
TEST(WholeProgram, StartsInArabicAndInJapanese)
{
    const struct {
        const char *language;
        const char *shot;
    } runs[] = {
        {"ar", "wholeprogram_ar.png"},
        {"ja", "wholeprogram_ja.png"},
    };
    for (const auto &run : runs) {
        SCOPED_TRACE(run.language);
        runProgramOnce(run.language, run.shot);
    }
}

#ifdef VORNIDEX_NO_DRIVER
#define SKIP_WITHOUT_DRIVER() GTEST_SKIP() << "sanitizer tree: the stand-in user is not loaded"
#else
#define SKIP_WITHOUT_DRIVER() (void)0
#endif

// One run of the program with the stand-in user playing `scenario`; the printer is reached
// through a link in the run's folder, so that a test can put another printer behind it.
class DrivenRun
{
public:
    // Called when the driver reports "step <name>"; the driver goes on once it returned.
    std::map<QString, std::function<void()>> steps;

    explicit DrivenRun(const std::vector<std::string> &emulatorArguments) : arguments(emulatorArguments) {}

    bool startPrinter()
    {
        printer = std::make_unique<EmulatorProcess>();
        if (!printer->start(arguments))
            return false;
        QFile::remove(link());
        return QFile::link(QString::fromStdString(printer->ptyPath()), link());
    }
    // The port goes as an unplugged printer's does: its name leads nowhere. Left in place, the
    // link would name a pseudo-terminal number the system hands to the next emulator started by
    // any test, and the program would print to (and read the status reports of) that one.
    void stopPrinter()
    {
        printer->stop();
        QFile::remove(link());
    }
    EmulatorProcess &emulator() { return *printer; }
    QString path(const QString &name) const { return home.filePath(name); }

    // Runs the scenario to its end; the report lines, without the status ones.
    QStringList run(const char *scenario)
    {
        {
            QSettings settings(home.filePath("config/Tervo/Vornidex.conf"), QSettings::IniFormat);
            settings.setValue("/Port/nPortType", 4);
            settings.setValue("/Port/szUsbPort", link());
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("LD_PRELOAD", VORNIDEX_DRIVER_PATH);
        env.insert("VORNIDEX_DRIVER_DIR", home.path());
        env.insert("VORNIDEX_DRIVER_SCENARIO", scenario);
        // A sanitizer tree's program loads its runtime after the driver.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(VORNIDEX_PROGRAM_PATH, QStringList());
        EXPECT_TRUE(program.waitForStarted(10000));

        const bool ended = waitFor(
            [&] {
                const QStringList lines = reportLines();
                for (const QString &line : lines) {
                    if (!line.startsWith("step ") || QFile::exists(path("go-" + line.mid(5))))
                        continue;
                    auto step = steps.find(line.mid(5));
                    if (step != steps.end())
                        step->second();
                    QFile go(path("go-" + line.mid(5)));
                    go.open(QIODevice::WriteOnly);
                }
                // Also the poll interval: QProcess learns of the end only in its own waits.
                return program.waitForFinished(20) || program.state() == QProcess::NotRunning;
            },
            240000);
        EXPECT_TRUE(ended) << "the program did not end its scenario";
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        QStringList lines = reportLines();
        EXPECT_TRUE(lines.contains("done")) << lines.join('\n').toStdString();
        return lines;
    }

    QStringList reportLines() const
    {
        QFile file(home.filePath("report.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Keeps the screenshot the driver took in the build folder.
    void keepScreenshot(const QString &name) const
    {
        const QString kept = QStringLiteral(VORNIDEX_BINARY_DIR "/tests/ui/") + name;
        QFile::remove(kept);
        EXPECT_TRUE(QFile::copy(home.filePath(name), kept)) << name.toStdString();
    }

private:
    QString link() const { return home.filePath("printer"); }

    std::vector<std::string> arguments;
    std::unique_ptr<EmulatorProcess> printer;
    QTemporaryDir home;
};

// Every "check" line of the driver passed.
void expectChecksPassed(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (line.startsWith("check ")) {
            EXPECT_TRUE(line.contains(" ok")) << line.toStdString() << "\nreport:\n" << lines.join('\n').toStdString();
        }
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One item of every kind drawn through its dialog and opened again by a double click; the test
// print carries exactly the label's own command text; the label stored from its file.
TEST(WholeProgramDriven, DrawsEveryKindPrintsAndStores)
{
    SKIP_WITHOUT_DRIVER();
    DrivenRun run({"--printable-area", "104x150"});
    ASSERT_TRUE(run.startPrinter());
    const QStringList lines = run.run("draw-print-store");
    expectChecksPassed(lines);
    const QStringList dialogs = lines.filter(QRegExp("^dialog Edit"));
    const QStringList kinds = {"EditTextDialog", "EditBarcodeDialog", "EditQRCodeDialog", "EditRectDialog",
                               "EditLineDialog", "EditBoxDialog",     "EditImageDialog"};
    for (const QString &kind : kinds) {
        // Once to draw, once more on the double click; three texts.
        EXPECT_EQ(dialogs.count("dialog " + kind), kind == "EditTextDialog" ? 6 : 2) << kind.toStdString() << "\n"
                                                                                     << lines.join('\n').toStdString();
    }
    EXPECT_TRUE(lines.contains("drawn 9")) << lines.join('\n').toStdString();

    // What the printer got for the test print: clear, the label's command text, print one.
    const QByteArray commandText = fileBytes(run.path("drawn.txt"));
    ASSERT_FALSE(commandText.isEmpty());
    const std::string expected = "\r\nUN\r\nN\r\n" + commandText.toStdString() + "\r\nP1\r\n";
    const std::string received = run.emulator().receivedBytes();
    EXPECT_NE(received.find(expected), std::string::npos) << received;
    for (const char *line : {"\r\nA", "\r\nB", "\r\nb", "\r\nLO", "\r\nX", "\r\nGRAPH"})
        EXPECT_NE(commandText.indexOf(line), -1) << line;
    // Stored as the form "drawn" with the same text.
    EXPECT_NE(received.find("FS\"drawn\""), std::string::npos) << received;
    EXPECT_TRUE(lines.contains("status Form total:1 sended:1") || !lines.filter("Form total:1 sended:1").isEmpty());
    run.keepScreenshot("wholeprogram_drawn.png");
}

// A changed label is not thrown away on "Exit" without the question: Cancel keeps the program
// running with the label; Save writes the label and its command text, then the program ends.
TEST(WholeProgramDriven, AsksBeforeExitThrowsAwayAChangedLabel)
{
    SKIP_WITHOUT_DRIVER();
    DrivenRun run({"--printable-area", "104x150"});
    ASSERT_TRUE(run.startPrinter());
    const QStringList lines = run.run("unsaved-exit");
    expectChecksPassed(lines);
    EXPECT_EQ(lines.filter("message Vornidex|Save changes to the label?").size(), 2) << lines.join('\n').toStdString();
    EXPECT_FALSE(fileBytes(run.path("unsaved.xml")).isEmpty());
    EXPECT_FALSE(fileBytes(run.path("unsaved.txt")).isEmpty());
    run.keepScreenshot("wholeprogram_unsaved.png");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text the printer keeps for the form `name`: what came between its store command and "FE".
std::string storedFormText(const std::string &received, const std::string &name)
{
    const std::string start = "FS\"" + name + "\"\r\n";
    const size_t from = received.find(start);
    if (from == std::string::npos)
        return std::string();
    const size_t body = from + start.size();
    const size_t end = received.find("\r\nFE\r\n", body);
    return end == std::string::npos ? std::string() : received.substr(body, end + 2 - body);
}

// A label with two variables (texts, a rectangle, a QR code, a picture, a line and a box) stored
// as a form, listed, shown (its text saved), read back for editing (the same form again), printed
// with typed values and row by row from an .xls and a .csv with the print record on; the record
// read, saved and cleared; the form deleted. Each step is checked against what the printer got
// and keeps.
TEST(WholeProgramDriven, StoresPrintsRecordsAndDeletesAForm)
{
    SKIP_WITHOUT_DRIVER();
    DrivenRun run({"--printable-area", "104x150", "--frozen-clock"});
    ASSERT_TRUE(run.startPrinter());
    // The first sheet's header names the prompts in another order; a number cell.
    QProcess python;
    python.start(VORNIDEX_PYTHON3, {"-c",
                                    "import sys, xlwt\n"
                                    "book = xlwt.Workbook(encoding='utf-8')\n"
                                    "sheet = book.add_sheet('Rows')\n"
                                    "for r, row in enumerate([['Note', 'Name'], ['n1', 'x1'], ['n2', 42]]):\n"
                                    "    for c, v in enumerate(row):\n"
                                    "        sheet.write(r, c, v)\n"
                                    "book.add_sheet('Other').write(0, 0, 'ignored')\n"
                                    "book.save(sys.argv[1])\n",
                                    run.path("rows.xls")});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    ASSERT_TRUE(writeFile(run.path("rows.csv"), "\xEF\xBB\xBFName,Note\r\n\"c,1\",d1\r\nc2,\"say \"\"hi\"\"\"\r\n"));

    const QStringList lines = run.run("stored-forms");
    expectChecksPassed(lines);
    const QString report = lines.join('\n');
    const std::string received = run.emulator().receivedBytes();
    EXPECT_EQ(lines.filter(QRegExp("^items ")), QStringList({"items 8", "items 8"})) << report.toStdString();

    // Stored: the label's own command text is the form's text.
    EXPECT_TRUE(run.emulator().waitForLog("form \"SHOP\" stored"));
    const QByteArray original = fileBytes(run.path("original.txt"));
    ASSERT_FALSE(original.isEmpty());
    const std::string form = storedFormText(received, "SHOP");
    EXPECT_EQ(form.find(original.toStdString()), 0u) << form;
    // Listed with the memory line; shown: the text saved as UTF-8 with a byte-order mark.
    EXPECT_EQ(lines.count("forms SHOP"), 3) << report.toStdString();
    EXPECT_FALSE(lines.filter(QRegExp("^memory Form used \\d+ bytes, free \\d+ bytes\\.$")).isEmpty())
        << report.toStdString();
    EXPECT_EQ(fileBytes(run.path("SHOP.txt")).toStdString(), "\xEF\xBB\xBF" + form);
    // Read back for editing: the page the form makes is the label that was stored.
    EXPECT_EQ(fileBytes(run.path("edited.txt")).toStdString(), original.toStdString());

    // Printed with typed values: the empty one is sent as a blank.
    EXPECT_TRUE(lines.contains("select SHOP")) << report.toStdString();
    EXPECT_FALSE(lines.filter(QRegExp("^prompts Name\\|.*;Note\\|")).isEmpty()) << report.toStdString();
    EXPECT_NE(received.find("\r\nUN\r\nFR\"SHOP\"\r\n\r\n?\r\nabc\r\n \r\nP2,3\r\n"), std::string::npos) << received;
    EXPECT_TRUE(run.emulator().waitForLog("printed 6 labels of form \"SHOP\""));
    // Row by row, columns matched to the prompts by the header.
    EXPECT_TRUE(lines.contains("rows rows.xls x1|n1;42|n2")) << report.toStdString();
    EXPECT_TRUE(lines.contains("rows rows.csv c,1|d1;c2|say \"hi\"")) << report.toStdString();
    for (const char *job : {"?\r\nx1\r\nn1\r\nP1,1\r\n\r\nUN\r\nFR\"SHOP\"\r\n\r\n?\r\n42\r\nn2\r\nP1,1\r\n",
                            "?\r\nc,1\r\nd1\r\nP1,1\r\n\r\nUN\r\nFR\"SHOP\"\r\n\r\n?\r\nc2\r\nsay \"hi\"\r\nP1,1\r\n"})
        EXPECT_NE(received.find(job), std::string::npos) << job << "\n" << received;

    // The record of those ten labels, saved as UTF-8 with a byte-order mark; then cleared.
    EXPECT_TRUE(run.emulator().waitForLog("print record saving on"));
    const QByteArray record = fileBytes(run.path("record.csv"));
    EXPECT_TRUE(record.startsWith("\xEF\xBB\xBF")) << record.toStdString();
    const QString recordText = QString::fromUtf8(record.mid(3));
    QStringList recordLines = recordText.split("\r\n");
    ASSERT_GE(recordLines.size(), 12) << recordText.toStdString();
    EXPECT_EQ(recordLines.mid(0, 2), QStringList({"Form: SHOP", "DateTime,Name,Note,"})) << recordText.toStdString();
    QStringList values;
    for (const QString &line : recordLines.mid(2, 10)) {
        EXPECT_TRUE(QRegExp("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,.*").exactMatch(line)) << line.toStdString();
        values << line.mid(20);
    }
    EXPECT_EQ(values, QStringList({"abc, ,", "abc, ,", "abc, ,", "abc, ,", "abc, ,", "abc, ,", "x1,n1,", "42,n2,",
                                   "\"c,1\",d1,", "c2,\"say \"\"hi\"\"\","}))
        << recordText.toStdString();
    EXPECT_TRUE(run.emulator().waitForLog("print record cleared"));
    EXPECT_TRUE(lines.contains("message information|Clear Record Succeed")) << report.toStdString();
    EXPECT_TRUE(lines.contains("message information|No Record")) << report.toStdString();

    // Deleted.
    EXPECT_TRUE(run.emulator().waitForLog("form \"SHOP\" deleted"));
    run.keepScreenshot("wholeprogram_forms.png");
}

// Print record on, a test print, the record read (the printer keeps entries of stored forms
// only, so there is none to save); the clock set from the computer and read back; a firmware
// file sent from the settings dialog, the printer's image equal to the file.
TEST(WholeProgramDriven, RecordsSetsTheClockAndUpdatesTheFirmware)
{
    SKIP_WITHOUT_DRIVER();
    DrivenRun run({"--frozen-clock"});
    ASSERT_TRUE(run.startPrinter());
    // Ten whole chunks and a part one, every byte value.
    QByteArray firmware;
    for (int i = 0; i < 10 * 256 + 77; ++i)
        firmware.append(char((i * 131 + i / 256) & 0xFF));
    ASSERT_TRUE(writeFile(run.path("firmware.bin"), firmware));
    const QStringList lines = run.run("record-clock");
    expectChecksPassed(lines);
    EXPECT_TRUE(run.emulator().waitForLog("print record saving on"));
    EXPECT_TRUE(lines.contains("message information|No Record")) << lines.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(run.path("record.csv")));
    const std::string received = run.emulator().receivedBytes();
    EXPECT_NE(received.find("\r\nTS"), std::string::npos);
    // The clock set from the computer's, read back and shown as the printer sent it.
    const std::string log = run.emulator().logText();
    const size_t set = log.find("clock set to ");
    ASSERT_NE(set, std::string::npos) << log;
    const QString clock = QString::fromStdString(log.substr(set + 13, 19));
    EXPECT_TRUE(lines.contains("message Information|" + clock + "\\r\\n")) << clock.toStdString() << "\n"
                                                                           << lines.join('\n').toStdString();

    // The firmware: the printer's image is the file; progress in order, success said last.
    EXPECT_TRUE(run.emulator().waitForLog("boot loader left"));
    EXPECT_EQ(run.emulator().firmwareBytes(), firmware.toStdString());
    QStringList progress;
    for (const QString &line : lines) {
        if (line.startsWith("status ")) {
            const QString text = line.mid(line.indexOf("  ") + 2);
            if (text.startsWith("Enter boot") || text.contains("% firmware") || text.startsWith("Update success"))
                progress << text;
        } else if (line.startsWith("message Information|Update")) {
            progress << line;
        }
    }
    ASSERT_GE(progress.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(progress.first(), "Enter boot...");
    EXPECT_EQ(progress.mid(1, 2), QStringList({"Downloading 0.00% firmware", "Downloaded  9.71% firmware"}));
    EXPECT_EQ(progress.mid(progress.size() - 3), QStringList({"Downloaded  100.00% firmware", "Update success firmware",
                                                              "message Information|Update Success"}))
        << progress.join('\n').toStdString();
    EXPECT_EQ(progress.filter("Update").size(), 2);
    run.keepScreenshot("wholeprogram_record.png");
}

// The printer hangs up in the middle of a test print, after the opening request and ten bytes of
// the job: the status bar says the connection was lost, also after a menu was opened and closed.
TEST(WholeProgramDriven, AHangUpInAPrintIsSaidAndStaysShown)
{
    SKIP_WITHOUT_DRIVER();
    DrivenRun run({"--hang-up-after", "15"});
    ASSERT_TRUE(run.startPrinter());
    const QStringList lines = run.run("hang-up");
    expectChecksPassed(lines);
    EXPECT_TRUE(run.emulator().waitForLog("hang-up-after: 15 bytes received"));
    // The opening request, then the job's first ten bytes: its first nine are "\r\nUN\r\nN\r\n".
    const std::string received = run.emulator().receivedBytes();
    EXPECT_EQ(received.size(), 15u);
    EXPECT_EQ(received.substr(0, 14), std::string("\x10\x05\xFF\x01\x02\r\nUN\r\nN\r\n", 14));
    run.keepScreenshot("wholeprogram_hangup.png");
}

// The printer goes away after a print: the status bar says the connection was lost and the next
// print that the printer is not there; with a printer back behind the same device the print after
// that opens the port again.
TEST(WholeProgramDriven, LostPortIsReportedAndReopened)
{
    SKIP_WITHOUT_DRIVER();
    DrivenRun run({});
    ASSERT_TRUE(run.startPrinter());
    run.steps["printer-gone"] = [&] { run.stopPrinter(); };
    run.steps["printer-back"] = [&] { ASSERT_TRUE(run.startPrinter()); };
    const QStringList lines = run.run("port-loss");
    expectChecksPassed(lines);
    EXPECT_TRUE(run.emulator().waitForReceived(1));
    EXPECT_NE(run.emulator().receivedBytes().find("\r\nP1\r\n"), std::string::npos);
    run.keepScreenshot("wholeprogram_portloss.png");
}

} // namespace

int main(int argc, char **argv)
{
    X11WindowWatch::ensureDisplay(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
