// The settings store: port record, language and text-font keys, and what a damaged store loads.

#include "fullfilesystem.h"
#include "pipewatchdog.h"

#include "app/settingsutils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Exercises the settings store through real INI files in temporary folders, from plain round trips
// to disks that refuse a write. The first tests share a fixture with one fresh store each: they
// put values in directly or through the save helpers, then check what the load helpers make of
// them. The sync tests compare the file's bytes before and after a failed save. The open tests
// share one configuration folder and put a pipe, link, folder or oversized file where Qt would
// read. Declaration order matters throughout, because a store may still write when it is destroyed
// and its folder must exist until then.
class SettingsUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = std::make_unique<QSettings>(dir.filePath("Vornidex.conf"), QSettings::IniFormat);
    }

    QTemporaryDir dir;
    // Declared after dir so that it is destroyed first: a QSettings writes pending changes in its
    // destructor, and the folder has to be there for that.
    std::unique_ptr<QSettings> settings;
};

TEST_F(SettingsUtilsTest, FirstStartGivesAnAllZeroRecordAndNoLanguage)
{
    sNZIOPortConfiguration port;
    // The 0x55 fill makes a field that the load leaves untouched differ from the fresh record in
    // the comparison below, so a missing key has to be written as a default and not skipped.
    std::memset(static_cast<void *>(&port), 0x55, sizeof(port));
    SettingsUtils::Utils_LoadNZIOPortConfigurationFromSettings(settings.get(), &port);
    sNZIOPortConfiguration zero;
    EXPECT_EQ(std::memcmp(&port, &zero, sizeof(port)), 0);
    EXPECT_EQ(SettingsUtils::Utils_GetLanguageFromSettings(settings.get()), QString());
}

TEST_F(SettingsUtilsTest, PortRecordRoundTripsUnderItsKeys)
{
    // The text fields are filled with strcpy, so the bytes behind each terminator keep what the
    // fresh record holds. The final memcmp compares those bytes too, which means the load has to
    // zero-fill the rest of each array and not just terminate it.
    sNZIOPortConfiguration port;
    std::strcpy(port.szPortName, "label printer");
    // The type has to be one the loader accepts, or it would come back as 0 and break the round
    // trip; the damaged-value test shows that 3 is refused in this way.
    port.nPortType = 4;
    port.nPortSupport = 7;
    std::strcpy(port.szComPort, "/dev/ttyS0");
    port.nComBaudrate = 115200;
    port.nComDatabits = 8;
    port.nComParity = 2;
    port.nComStopbits = 1;
    port.nComFlowcontrol = 1;
    std::strcpy(port.szNetAddress, "192.168.1.87");
    port.nTcpPortNumber = 9100;
    port.nUdpPortNumber = 9000;
    port.nWebSocketPortNumber = 8080;
    std::strcpy(port.szUsbPort, "/dev/usb/lp3");
    port.nUsbEnumType = 2;
    std::strcpy(port.szLptPort, "/dev/lp0");
    std::strcpy(port.szFileName, "/tmp/out.prn");
    port.nFileOpenMode = 1;
    std::strcpy(port.szPrnName, "queue");
    std::strcpy(port.szBtSppDevice, "00:11:22:33:44:55");
    port.nListenBtSppDeviceTimeout = 3000;
    std::strcpy(port.szListenedBtSppDevice, "66:77:88:99:AA:BB");
    std::strcpy(port.szBleDevice, "ble");
    port.nBleWriteMode = 1;
    std::strcpy(port.szUsbVidPid, "0483:5720");
    SettingsUtils::Utils_SaveNZIOPortConfigurationToSettings(settings.get(), &port);

    // The keys as a user would find them in the file.
    QSettings file(dir.filePath("Vornidex.conf"), QSettings::IniFormat);
    EXPECT_EQ(file.value("/Port/szUsbPort").toString(), "/dev/usb/lp3");
    EXPECT_EQ(file.value("/Port/nPortType").toInt(), 4);
    EXPECT_EQ(file.value("/Port/nTcpPortNumber").toInt(), 9100);
    EXPECT_EQ(file.value("/Port/szUsbVidPid").toString(), "0483:5720");
    // One key for each of the 25 fields assigned above. A field added to the record and saved
    // needs both an assignment here and a higher count.
    EXPECT_EQ(file.allKeys().size(), 25);

    sNZIOPortConfiguration loaded;
    SettingsUtils::Utils_LoadNZIOPortConfigurationFromSettings(&file, &loaded);
    // Comparing whole records also catches a field stored under another field's key, since
    // neighbouring fields mostly hold different values.
    EXPECT_EQ(std::memcmp(&port, &loaded, sizeof(port)), 0);
}

TEST_F(SettingsUtilsTest, LongDevicePathKeepsItsFirst299Bytes)
{
    // The path is 9 + 400 = 409 characters long. The load keeps the 9 of the prefix and 290 of the
    // p's, 299 in all, and index 299 holds the terminator.
    const QString path = "/dev/usb/" + QString(400, 'p');
    settings->setValue("/Port/szUsbPort", path);
    sNZIOPortConfiguration port;
    SettingsUtils::Utils_LoadNZIOPortConfigurationFromSettings(settings.get(), &port);
    EXPECT_EQ(std::strlen(port.szUsbPort), 299u);
    EXPECT_EQ(QString::fromLatin1(port.szUsbPort), path.left(299));
    EXPECT_EQ(port.szUsbPort[299], '\0');
}

TEST_F(SettingsUtilsTest, DamagedValuesLoadAsDefaults)
{
    // Each row stores one raw value under a key and names the int member it should land in. The
    // values cover text that is no number, a port type outside the accepted set, a negative rate,
    // a number too large for an int, digits followed by text, and a TCP port above 65535. The
    // accepted rows, such as the string "9600" giving 9600, show that the checks do not refuse
    // good values.
    const struct {
        const char *key;
        QVariant stored;
        int sNZIOPortConfiguration::*field;
        int expected;
    } cases[] = {
        {"/Port/nPortType", "abc", &sNZIOPortConfiguration::nPortType, 0},
        {"/Port/nPortType", 3, &sNZIOPortConfiguration::nPortType, 0},
        {"/Port/nPortType", 8192, &sNZIOPortConfiguration::nPortType, 8192},
        {"/Port/nPortType", 1, &sNZIOPortConfiguration::nPortType, 1},
        {"/Port/nComBaudrate", -9600, &sNZIOPortConfiguration::nComBaudrate, 0},
        {"/Port/nComBaudrate", "99999999999", &sNZIOPortConfiguration::nComBaudrate, 0},
        {"/Port/nComBaudrate", "9600", &sNZIOPortConfiguration::nComBaudrate, 9600},
        {"/Port/nComBaudrate", "9600 baud", &sNZIOPortConfiguration::nComBaudrate, 0},
        {"/Port/nTcpPortNumber", 70000, &sNZIOPortConfiguration::nTcpPortNumber, 0},
    };
    for (const auto &c : cases) {
        // Without this the key of an earlier row would still be in the store, and a row could pass
        // or fail on another row's value.
        settings->clear();
        settings->setValue(c.key, c.stored);
        sNZIOPortConfiguration port;
        // 12345 is expected by no row, so a load that leaves the member alone fails even where the
        // expected value is 0.
        port.*c.field = 12345;
        SettingsUtils::Utils_LoadNZIOPortConfigurationFromSettings(settings.get(), &port);
        EXPECT_EQ(port.*c.field, c.expected) << c.key << " = " << c.stored.toString().toStdString();
    }

    // A list where a device path belongs reads as no path.
    settings->clear();
    settings->setValue("/Port/szUsbPort", QStringList({"/dev/usb/lp0", "/dev/usb/lp1"}));
    sNZIOPortConfiguration port;
    SettingsUtils::Utils_LoadNZIOPortConfigurationFromSettings(settings.get(), &port);
    EXPECT_STREQ(port.szUsbPort, "");
}

TEST_F(SettingsUtilsTest, LanguageRoundTripAndUnknownNames)
{
    // A name comes back only if it is a language the program knows; the other rows give an empty
    // string. That includes a path-like name, a list, and the number 42, which converts to text
    // but names no language.
    const struct {
        QVariant stored;
        const char *expected;
    } cases[] = {
        {"zh_TW", "zh_TW"},
        {"uk", "uk"},
        {"", ""},
        {"xx_YY", ""},
        {"../../etc/passwd", ""},
        {QStringList({"en", "de"}), ""},
        {42, ""},
    };
    for (const auto &c : cases) {
        settings->setValue("/Language/UILanguage", c.stored);
        EXPECT_EQ(SettingsUtils::Utils_GetLanguageFromSettings(settings.get()), c.expected)
            << c.stored.toString().toStdString();
    }
    SettingsUtils::Utils_SaveLanguageToSettings(settings.get(), "ja");
    QSettings file(dir.filePath("Vornidex.conf"), QSettings::IniFormat);
    EXPECT_EQ(SettingsUtils::Utils_GetLanguageFromSettings(&file), "ja");
}

TEST_F(SettingsUtilsTest, TextFontDefaultsAndStoredValues)
{
    // The tests run in the C.UTF-8 locale, whose language is neither Chinese nor English: the
    // default is the system font.
    int type = -1;
    // Like the -1 above, a start value that differs from the default, so the load has to write
    // both outputs even when the store has no font keys.
    QString name = "x";
    SettingsUtils::Utils_LoadEditTextFontFromSettings(settings.get(), &type, &name);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(name, QString());

    settings->setValue("/EditText/FontType", 0);
    settings->setValue("/EditText/FontName", "DejaVu Sans");
    SettingsUtils::Utils_LoadEditTextFontFromSettings(settings.get(), &type, &name);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(name, "DejaVu Sans");

    // A stored type outside the accepted values falls back to the same 1 that an empty store
    // gives. The font name from the step before is still stored.
    settings->setValue("/EditText/FontType", 7);
    SettingsUtils::Utils_LoadEditTextFontFromSettings(settings.get(), &type, &name);
    EXPECT_EQ(type, 1);
}

TEST(SettingsUtilsFieldCopy, CutsAtTheFieldAndZeroFills)
{
    char field[8];
    // Filling with x makes leftover bytes visible. The result is the number of bytes copied
    // without the terminator: "abc" gives 3 and five zero bytes, while the ten characters of
    // "abcdefghij" are cut to 7 so that the eighth byte can be zero.
    std::memset(field, 'x', sizeof(field));
    EXPECT_EQ(SettingsUtils::Utils_SaveQStringToLocal8BitCharArray("abc", field, sizeof(field)), 3);
    // The explicit length of 8 makes the comparison run past the first zero byte, which a
    // comparison as C strings would not do.
    EXPECT_EQ(QByteArray(field, 8), QByteArray("abc\0\0\0\0\0", 8));
    EXPECT_EQ(SettingsUtils::Utils_SaveQStringToLocal8BitCharArray("abcdefghij", field, sizeof(field)), 7);
    EXPECT_EQ(QByteArray(field, 8), QByteArray("abcdefg\0", 8));
}

} // namespace

// Qt's settings writer keeps a small store in a buffer and, when only its last flush fails, puts
// the empty file in the old one's place: the old settings must come back and the failure be said.
TEST(SettingsSync, AFullDiskKeepsTheOldSettingsAndSaysWhy)
{
    // The store lives for one call, so its destructor, which may try to write again, has finished
    // before the caller looks at the file.
    const auto saveLanguage = [](const QString &path, const QString &language, QString *error) {
        QSettings settings(path, QSettings::IniFormat);
        return SettingsUtils::Utils_SaveLanguageToSettings(&settings, language, error);
    };

    QTemporaryDir dir;
    // Made on top of dir's path and declared after it, so it is torn down before dir removes the
    // folder.
    FullTmpfs full(dir.path());
    if (!full.isMounted())
        std::printf("full tmpfs not tried (%s); the file size limit below still runs\n", qPrintable(full.whyNot()));
    const QString path = dir.filePath(QStringLiteral("Vornidex.conf"));
    QString error;
    ASSERT_TRUE(saveLanguage(path, QStringLiteral("de"), &error)) << qPrintable(error);
    // These bytes are the reference for both ways of failing: after a refused save the file has to
    // match them exactly, not merely still name the old language.
    const QByteArray old = FullFileSystem_ReadFile(path);
    ASSERT_TRUE(old.contains("de"));

    if (full.isMounted()) {
        ASSERT_TRUE(full.fill());
        EXPECT_FALSE(saveLanguage(path, QStringLiteral("fr"), &error));
        // A full file system has one definite cause, so the whole message can be checked. The
        // branch with the size limit checks just the beginning, up to where the reason starts.
        EXPECT_EQ(error, "Cannot write \"" + path + "\": " + QString::fromLocal8Bit(std::strerror(ENOSPC)));
        EXPECT_EQ(FullFileSystem_ReadFile(path), old);
        return;
    }

    bool saved = true;
    {
        // The limit ends with this block, and the lambda's store is destroyed inside it, so that
        // store cannot write "fr" afterwards with the limit gone.
        FileSizeLimit limit(8);
        saved = saveLanguage(path, QStringLiteral("fr"), &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.startsWith("Cannot write \"" + path + "\": ")) << qPrintable(error);
    EXPECT_EQ(FullFileSystem_ReadFile(path), old);

    // With room again the next save goes through.
    EXPECT_TRUE(saveLanguage(path, QStringLiteral("fr"), &error));
    EXPECT_TRUE(FullFileSystem_ReadFile(path).contains("fr"));
}

// A read-only file system is named as such, not taken for a failing device.
TEST(SettingsSync, AReadOnlyFileSystemIsNamed)
{
    QTemporaryDir dir;
    FullTmpfs tmpfs(dir.path());
    if (!tmpfs.isMounted())
        GTEST_SKIP() << "no tmpfs to make read-only: " << qPrintable(tmpfs.whyNot());
    const QString path = dir.filePath(QStringLiteral("Vornidex.conf"));
    // Declared last and so destroyed first, while the file system is still mounted read-only; its
    // final attempt to write the refused change meets the same refusal.
    QSettings settings(path, QSettings::IniFormat);
    QString error;
    ASSERT_TRUE(SettingsUtils::Utils_SaveLanguageToSettings(&settings, QStringLiteral("de"), &error))
        << qPrintable(error);
    const QByteArray old = FullFileSystem_ReadFile(path);
    ASSERT_TRUE(tmpfs.makeReadOnly());
    EXPECT_FALSE(SettingsUtils::Utils_SaveLanguageToSettings(&settings, QStringLiteral("fr"), &error));
    EXPECT_EQ(error, "Cannot write \"" + path + "\": " + QString::fromLocal8Bit(std::strerror(EROFS)));
    EXPECT_EQ(FullFileSystem_ReadFile(path), old);
}

// The store is opened as QSettings(organisation, application) opens it, unless one of the files
// Qt would read for it is no regular file or is past the cap: then none of them is opened, the
// store starts empty, and no save ever reaches a file.
class SettingsOpenTest : public ::testing::Test
{
protected:
    // One configuration folder for the whole test program: Qt takes it once, at its first store.
    static void SetUpTestSuite()
    {
        homeDir = new QTemporaryDir();
        // Has to run before a store is opened by organisation and application name, since a later
        // change of the variable would not move Qt's folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(homeDir->path()));
    }
    static void TearDownTestSuite()
    {
        delete homeDir;
        homeDir = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(homeDir->isValid());
        ASSERT_TRUE(QDir(homeDir->path()).mkpath(kOrganization));
    }
    // Each test leaves the folder as it found it.
    void TearDown() override { EXPECT_TRUE(QDir(homeDir->filePath(kOrganization)).removeRecursively()); }

    static constexpr const char *kOrganization = "VornidexTest";
    static constexpr const char *kApplication = "Settings";
    static QTemporaryDir *homeDir;
    // Bound when a test's fixture object is built, which is after SetUpTestSuite has run; before
    // that the pointer is null.
    QTemporaryDir &home = *homeDir;
};

QTemporaryDir *SettingsOpenTest::homeDir = nullptr;

TEST_F(SettingsOpenTest, AStoreWhoseFilesAreRegularIsQtsOwn)
{
    const QString path = home.filePath(QStringLiteral("VornidexTest/Settings.conf"));
    // The first pass finds no file and saves "de"; the second opens the store again and has to
    // read that value back from the file the first one left.
    for (const bool fileThere : {false, true}) {
        // A non-empty start value, so that a successful open has to clear the refusal and not just
        // leave it alone.
        QString refusal = QStringLiteral("left");
        std::unique_ptr<QSettings> settings(SettingsUtils::Utils_OpenSettings(kOrganization, kApplication, &refusal));
        EXPECT_TRUE(refusal.isEmpty());
        EXPECT_EQ(settings->fileName(), QSettings(kOrganization, kApplication).fileName());
        EXPECT_EQ(settings->fileName(), path);
        EXPECT_EQ(SettingsUtils::Utils_GetLanguageFromSettings(settings.get()),
                  fileThere ? QStringLiteral("de") : QString());
        QString error;
        EXPECT_TRUE(SettingsUtils::Utils_SaveLanguageToSettings(settings.get(), QStringLiteral("de"), &error))
            << qPrintable(error);
        EXPECT_TRUE(FullFileSystem_ReadFile(path).contains("de"));
    }
}

TEST_F(SettingsOpenTest, AFileThatIsNoRegularFileOrPastTheCapIsNeverOpened)
{
    // The application's own file and the organisation-wide one that Qt reads as a fallback.
    // Trouble at either has to refuse the store, so the four kinds of obstacle make eight cases.
    const QString files[] = {home.filePath(QStringLiteral("VornidexTest/Settings.conf")),
                             home.filePath(QStringLiteral("VornidexTest.conf"))};
    const QString device = home.filePath(QStringLiteral("zero"));
    enum Kind { Pipe, LinkToZero, Folder, PastTheCap };
    const struct {
        const char *what;
        Kind kind;
        const char *refusal; // besides the file's path
    } cases[] = {
        {"a pipe without a writer", Pipe, "is not a regular file"},
        {"a link to a device that never ends", LinkToZero, "is not a regular file"},
        {"a folder", Folder, "is not a regular file"},
        {"a sparse file past the cap", PastTheCap, "more than the 1048576 bytes"},
    };
    for (const QString &file : files) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what + (" at " + file.toStdString()));
            // Stays null except in the pipe case. It is declared outside the inner block so that
            // it still watches while the store is destroyed.
            std::unique_ptr<PipeWatchdog> pipe;
            switch (c.kind) {
            case Pipe:
                pipe = std::make_unique<PipeWatchdog>(file);
                ASSERT_TRUE(pipe->isMade());
                break;
            case LinkToZero:
                // To a device node of the test's own that reads as /dev/zero does: should the store
                // ever write through the link, it replaces this node, not the system's.
                if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
                    std::printf("no device node made here (%s): case left out\n", std::strerror(errno));
                    // Making a device node needs privileges the test may lack. Nothing has been
                    // created at this point, so the next case starts clean.
                    continue;
                }
                ASSERT_TRUE(QFile::link(device, file));
                break;
            case Folder:
                ASSERT_TRUE(QDir().mkdir(file));
                break;
            case PastTheCap: {
                QFile sparse(file);
                ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
                // One byte past the cap, made by setting the size without writing data, so the
                // refusal has to come from the file's size and not its content.
                ASSERT_TRUE(sparse.resize(kSettingsUtilsMaxFileBytes + 1));
                break;
            }
            }
            // Taken once the obstacle is in place, so a difference afterwards comes from opening,
            // saving or destroying the store, for instance a lock or temporary file left beside
            // it.
            const QStringList before = QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden);
            {
                QString refusal;
                // Destroyed at the end of this block, before the folder listing and the pipe are
                // checked, so a write from the destructor would be noticed as well.
                std::unique_ptr<QSettings> settings(
                    SettingsUtils::Utils_OpenSettings(kOrganization, kApplication, &refusal));
                EXPECT_TRUE(refusal.contains(file)) << qPrintable(refusal);
                EXPECT_TRUE(refusal.contains(QLatin1String(c.refusal))) << qPrintable(refusal);
                EXPECT_EQ(SettingsUtils::Utils_GetLanguageFromSettings(settings.get()), QString());
                // Kept for the session, never saved.
                QString error;
                EXPECT_FALSE(SettingsUtils::Utils_SaveLanguageToSettings(settings.get(), QStringLiteral("de"), &error));
                EXPECT_EQ(error, refusal + " The settings are not saved.");
                // The failed save still changed the value in memory: the language read as empty
                // before it and reads as "de" now.
                EXPECT_EQ(SettingsUtils::Utils_GetLanguageFromSettings(settings.get()), QStringLiteral("de"));
            }
            EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
            if (pipe) {
                // A true result means that something opened the pipe, during the open, the save or
                // the destruction of the store.
                EXPECT_FALSE(pipe->finish()) << "the pipe was opened";
            }
            // A folder needs the recursive removal. For the link, QFile::remove takes away the
            // link itself and leaves the node it points to, which the next line deletes; in the
            // other cases there is no node and that call's result does not matter.
            EXPECT_TRUE(c.kind == Folder ? QDir(file).removeRecursively() : QFile::remove(file));
            QFile::remove(device);
        }
    }
}

// A file that has become a pipe since the store was opened is not written either: Qt would open
// it to read it again first.
TEST_F(SettingsOpenTest, AFileThatBecameAPipeIsNotWritten)
{
    const QString path = home.filePath(QStringLiteral("VornidexTest/Settings.conf"));
    std::unique_ptr<QSettings> settings(SettingsUtils::Utils_OpenSettings(kOrganization, kApplication, nullptr));
    QString error;
    // This save has to succeed first: it shows that the store was opened normally and leaves a
    // regular file, so the later refusal can only come from a check made at the time of saving.
    ASSERT_TRUE(SettingsUtils::Utils_SaveLanguageToSettings(settings.get(), QStringLiteral("de"), &error));
    ASSERT_TRUE(QFile::remove(path));
    // Takes the exact path of the file just removed, while the store opened earlier still refers
    // to it by name.
    PipeWatchdog pipe(path);
    ASSERT_TRUE(pipe.isMade());
    EXPECT_FALSE(SettingsUtils::Utils_SaveLanguageToSettings(settings.get(), QStringLiteral("fr"), &error));
    EXPECT_EQ(error, "\"" + path + "\" is not a regular file. The settings are not saved.");
    EXPECT_FALSE(pipe.finish()) << "the pipe was opened";
    // The store still holds the change, which its end would write: not to the pipe.
    ASSERT_TRUE(QFile::remove(path));
}
