#include "app/settingsutils.h"

#include "app/translationutils.h"

#include "document/dsfilereadutils.h"
#include "document/dsfilewriteutils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include <sys/statvfs.h>

namespace {

const char kLanguageKey[] = "/Language/UILanguage";
const char kFontTypeKey[] = "/EditText/FontType";
const char kFontNameKey[] = "/EditText/FontName";

// The port record's fields in the order they are stored: text fields and integer fields, each
// with the range a loaded value must lie in (anything else loads as 0).
struct PortField {
    const char *key;
    char (sNZIOPortConfiguration::*text)[300];
    int sNZIOPortConfiguration::*number;
    qint64 minimum;
    qint64 maximum;
};

constexpr qint64 kAnyInt = 2147483647;

const PortField kPortFields[] = {
    {"/Port/szPortName", &sNZIOPortConfiguration::szPortName, nullptr, 0, 0},
    {"/Port/nPortType", nullptr, &sNZIOPortConfiguration::nPortType, 0, 65535},
    {"/Port/nPortSupport", nullptr, &sNZIOPortConfiguration::nPortSupport, -kAnyInt, kAnyInt},
    {"/Port/szComPort", &sNZIOPortConfiguration::szComPort, nullptr, 0, 0},
    {"/Port/nComBaudrate", nullptr, &sNZIOPortConfiguration::nComBaudrate, 0, 4000000},
    {"/Port/nComDatabits", nullptr, &sNZIOPortConfiguration::nComDatabits, -kAnyInt, kAnyInt},
    {"/Port/nComParity", nullptr, &sNZIOPortConfiguration::nComParity, -kAnyInt, kAnyInt},
    {"/Port/nComStopbits", nullptr, &sNZIOPortConfiguration::nComStopbits, -kAnyInt, kAnyInt},
    {"/Port/nComFlowcontrol", nullptr, &sNZIOPortConfiguration::nComFlowcontrol, -kAnyInt, kAnyInt},
    {"/Port/szNetAddress", &sNZIOPortConfiguration::szNetAddress, nullptr, 0, 0},
    {"/Port/nTcpPortNumber", nullptr, &sNZIOPortConfiguration::nTcpPortNumber, 0, 65535},
    {"/Port/nUdpPortNumber", nullptr, &sNZIOPortConfiguration::nUdpPortNumber, 0, 65535},
    {"/Port/nWebSocketPortNumber", nullptr, &sNZIOPortConfiguration::nWebSocketPortNumber, 0, 65535},
    {"/Port/szUsbPort", &sNZIOPortConfiguration::szUsbPort, nullptr, 0, 0},
    {"/Port/nUsbEnumType", nullptr, &sNZIOPortConfiguration::nUsbEnumType, -kAnyInt, kAnyInt},
    {"/Port/szLptPort", &sNZIOPortConfiguration::szLptPort, nullptr, 0, 0},
    {"/Port/szFileName", &sNZIOPortConfiguration::szFileName, nullptr, 0, 0},
    {"/Port/nFileOpenMode", nullptr, &sNZIOPortConfiguration::nFileOpenMode, -kAnyInt, kAnyInt},
    {"/Port/szPrnName", &sNZIOPortConfiguration::szPrnName, nullptr, 0, 0},
    {"/Port/szBtSppDevice", &sNZIOPortConfiguration::szBtSppDevice, nullptr, 0, 0},
    {"/Port/nListenBtSppDeviceTimeout", nullptr, &sNZIOPortConfiguration::nListenBtSppDeviceTimeout, 0, kAnyInt},
    {"/Port/szListenedBtSppDevice", &sNZIOPortConfiguration::szListenedBtSppDevice, nullptr, 0, 0},
    {"/Port/szBleDevice", &sNZIOPortConfiguration::szBleDevice, nullptr, 0, 0},
    {"/Port/nBleWriteMode", nullptr, &sNZIOPortConfiguration::nBleWriteMode, -kAnyInt, kAnyInt},
    {"/Port/szUsbVidPid", &sNZIOPortConfiguration::szUsbVidPid, nullptr, 0, 0},
};

bool isPortKind(qint64 kind)
{
    static const qint64 kinds[] = {NZIOPortType_Com,          NZIOPortType_Tcp,
                                   NZIOPortType_Usb,          NZIOPortType_Lpt,
                                   NZIOPortType_Prn,          NZIOPortType_File,
                                   NZIOPortType_BtSppConnect, NZIOPortType_BtSppListen,
                                   NZIOPortType_Ble,          NZIOPortType_UsbVidPidString,
                                   NZIOPortType_UsbAutoSelect};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// Where a store opened in place of a refused file keeps its values: in memory only. Nothing can
// be under /dev/null, and no folder can be made there, so Qt neither reads nor writes a file for it.
const char kNowhere[] = "/dev/null/Vornidex.conf";
// The refusal such a store carries, for Utils_SyncSettings.
const char kRefusalProperty[] = "settingsFileRefusal";

// The files QSettings(organization, application) reads, in its order: the user's configuration
// folder before the system's, in each the application's file before the organisation's.
QStringList settingsFiles(const QString &organization, const QString &application)
{
    const QString folders[] = {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                               QLibraryInfo::location(QLibraryInfo::SettingsPath)};
    QStringList files;
    for (const QString &folder : folders) {
        files << folder + QLatin1Char('/') + organization + QLatin1Char('/') + application + QLatin1String(".conf");
        files << folder + QLatin1Char('/') + organization + QLatin1String(".conf");
    }
    return files;
}

// True, with the message, when the path names what Qt must not open for a store: anything but a
// regular file, or one past the cap. What is not there, or what Qt cannot read anyway, is left
// to Qt as before.
bool refusedSettingsFile(const QString &path, QString *message)
{
    const QFileInfo info(path);
    if (!info.exists() || (info.isFile() && info.size() <= kSettingsUtilsMaxFileBytes))
        return false;
    return !DSFileReadUtils_CheckRegularFile(path, kSettingsUtilsMaxFileBytes, message);
}

// Qt tells only that a write failed. The file system tells why as far as it can: it is read-only
// or full; else the device failed.
int likelyWriteError(const QString &path)
{
    struct statvfs fs;
    if (::statvfs(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &fs) != 0)
        return EIO;
    if (fs.f_flag & ST_RDONLY)
        return EROFS;
    return fs.f_bavail > 0 ? EIO : ENOSPC;
}

bool isKnownLanguage(const QString &name)
{
    TranslationUtils table;
    table.RefreshTranslationInfoList();
    return std::any_of(table.translationInfoList.cbegin(), table.translationInfoList.cend(),
                       [&name](const TranslationInfo &info) { return info.shortName == name; });
}

} // namespace

QSettings *SettingsUtils::Utils_OpenSettings(const QString &organization, const QString &application, QString *refusal)
{
    QString message;
    const QStringList files = settingsFiles(organization, application);
    const bool refused = std::any_of(files.cbegin(), files.cend(),
                                     [&message](const QString &file) { return refusedSettingsFile(file, &message); });
    if (refusal)
        *refusal = refused ? message : QString();
    if (!refused)
        return new QSettings(organization, application);
    auto *settings = new QSettings(QLatin1String(kNowhere), QSettings::IniFormat);
    settings->setProperty(kRefusalProperty, message);
    return settings;
}

void SettingsUtils::Utils_LoadNZIOPortConfigurationFromSettings(QSettings *settings, sNZIOPortConfiguration *port)
{
    for (const PortField &field : kPortFields) {
        const QVariant value = settings->value(QLatin1String(field.key));
        if (field.text) {
            // A list or another non-text value is not a device path: it reads as empty.
            const QString text = value.type() == QVariant::String ? value.toString() : QString();
            Utils_SaveQStringToLocal8BitCharArray(text, port->*field.text, sizeof(port->*field.text));
            continue;
        }
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        const bool inRange = ok && number >= field.minimum && number <= field.maximum
                             && (field.number != &sNZIOPortConfiguration::nPortType || isPortKind(number));
        port->*field.number = inRange ? int(number) : 0;
    }
}

bool SettingsUtils::Utils_SaveNZIOPortConfigurationToSettings(QSettings *settings, sNZIOPortConfiguration *port,
                                                              QString *error)
{
    for (const PortField &field : kPortFields) {
        if (field.text) {
            const char *text = port->*field.text;
            settings->setValue(QLatin1String(field.key),
                               QString::fromUtf8(text, int(qstrnlen(text, sizeof(port->*field.text)))));
        } else {
            settings->setValue(QLatin1String(field.key), port->*field.number);
        }
    }
    return Utils_SyncSettings(settings, error);
}

QString SettingsUtils::Utils_GetLanguageFromSettings(QSettings *settings)
{
    const QVariant value = settings->value(QLatin1String(kLanguageKey));
    if (value.type() != QVariant::String)
        return QString();
    const QString language = value.toString();
    return isKnownLanguage(language) ? language : QString();
}

bool SettingsUtils::Utils_SaveLanguageToSettings(QSettings *settings, const QString &language, QString *error)
{
    settings->setValue(QLatin1String(kLanguageKey), language);
    return Utils_SyncSettings(settings, error);
}

bool SettingsUtils::Utils_SyncSettings(QSettings *settings, QString *error)
{
    const QString path = settings->fileName();
    // Qt would open the file to read it again before writing: a pipe put there since the start
    // would stop the program. A file whose old bytes are read whole is none of what is refused:
    // only a failed read needs the closer look.
    QString refusal = settings->property(kRefusalProperty).toString();
    QByteArray old;
    const bool hadFile = refusal.isEmpty() && DSFileReadUtils_ReadRegularFile(path, kSettingsUtilsMaxFileBytes, &old);
    if (!refusal.isEmpty() || (!hadFile && refusedSettingsFile(path, &refusal))) {
        if (error)
            *error = refusal + QLatin1Char(' ')
                     + QCoreApplication::translate("SettingsUtils", "The settings are not saved.");
        return false;
    }

    settings->sync();
    bool whole = settings->status() == QSettings::NoError;
    if (whole && (settings->format() == QSettings::IniFormat || settings->format() == QSettings::NativeFormat)) {
        const QSettings written(path, QSettings::IniFormat);
        const QStringList keys = settings->allKeys();
        whole = std::all_of(keys.begin(), keys.end(), [&](const QString &key) { return written.contains(key); });
    }
    if (whole)
        return true;

    // A write that failed at its last flush is a full disk (or a device that failed); the old
    // file's space came free when the empty one replaced it, so its bytes fit again.
    const QString reason = qt_error_string(likelyWriteError(path));
    if (hadFile)
        DSFileWriteUtils_WriteWholeFile(path, old, nullptr);
    if (error)
        *error = QCoreApplication::translate("DSPageGraphicsItemUtils", "Cannot write \"%1\": %2").arg(path, reason);
    return false;
}

void SettingsUtils::Utils_LoadEditTextFontFromSettings(QSettings *settings, int *fontType, QString *fontName)
{
    const QLocale::Language language = QLocale::system().language();
    const int defaultType = (language == QLocale::Chinese || language == QLocale::English) ? 0 : 1;
    bool ok = false;
    const int stored = settings->value(QLatin1String(kFontTypeKey), QString::number(defaultType)).toInt(&ok);
    if (fontType)
        *fontType = (ok && (stored == 0 || stored == 1)) ? stored : defaultType;
    if (fontName) {
        const QVariant name = settings->value(QLatin1String(kFontNameKey));
        *fontName = name.type() == QVariant::String ? name.toString() : QString();
    }
}

int SettingsUtils::Utils_SaveQStringToLocal8BitCharArray(const QString &text, char *dst, unsigned int size)
{
    if (!dst || size == 0)
        return 0;
    const QByteArray bytes = text.toLocal8Bit();
    std::memset(dst, 0, size);
    const int count = int(std::min<qsizetype>(bytes.size(), qsizetype(size) - 1));
    std::memcpy(dst, bytes.constData(), size_t(count));
    return count;
}
