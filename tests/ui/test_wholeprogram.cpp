// The real program on an X server (Xvfb) with the printer emulator's pseudo-terminal as its USB
// printer: it starts, shows and paints its main window without a byte to the printer, leaves a
// screenshot in the build folder and quits cleanly when the window is closed.

#include "emulatorprocess.h"
#include "x11windowwatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>


namespace {

using namespace X11WindowWatch;

TEST(WholeProgram, StartsShowsTheWindowAndQuitsCleanly)
{
    EmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({}));

    QTemporaryDir home;
    {
        QSettings settings(home.filePath("config/Tervo/Vornidex.conf"), QSettings::IniFormat);
        settings.setValue("/Port/nPortType", 4);
        settings.setValue("/Port/szUsbPort", QString::fromStdString(emulator.ptyPath()));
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
    EXPECT_TRUE(waitFor([&] { return windowShowsColor(display.get(), window, 0, 128, 128); }, 10000)) << "the canvas was not painted";

    const QString shot = QStringLiteral(VORNIDEX_BINARY_DIR "/tests/ui/wholeprogram.png");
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
}

} // namespace

int main(int argc, char **argv)
{
    X11WindowWatch::ensureDisplay(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
