/*
 * Encodes, saves and loads text through named codecs, and gives the phone-only operations bodies
 * that do nothing or return an empty value. Both text writers go through writeTextFile, which
 * encodes everything in memory and hands the finished bytes over in one call; the GBK reader works
 * the other way round, loading all bytes before it decodes them. The functions keep no state
 * between calls, so they may be called in any order.
 */
#include "app/crossplatformutils.h"

#include "app/settingsutils.h"
#include "app/userinteraction.h"
#include "app/workthreadconstants.h"
#include "document/dsfilereadutils.h"
#include "document/dsfilewriteutils.h"

#include <QBuffer>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Writes the whole text through the codec, replacing the file only when every byte got there,
// so that a full disk never leaves half a file behind.
bool writeTextFile(const QString &path, const QString &text, const char *codecName, bool withBom)
{
    QTextCodec *codec = QTextCodec::codecForName(codecName);
    if (!codec)
        return false;
    // Given a state without IgnoreHeader, the UTF codecs put a byte-order mark in front of the
    // text; IgnoreHeader suppresses it.
    QTextCodec::ConverterState state(withBom ? QTextCodec::DefaultConversion : QTextCodec::IgnoreHeader);
    return DSFileWriteUtils_WriteWholeFile(path, codec->fromUnicode(text.constData(), text.size(), &state));
}

} // namespace

void Utils_Desktop_ShareFileFromText(const QString &fileName, const QString &text, const QString &title)
{
    QString suffix;
    QString filter = QStringLiteral("*.*");
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Greater than 0, not just found: "report.txt" gives the suffix ".txt" and the filter "*.txt",
    // while ".txt" alone or a name without a dot keeps "*.*" and gets nothing appended.
    if (dot > 0) {
        suffix = fileName.mid(dot);
        filter = QStringLiteral("*") + suffix;
    }
    QString path = UserInteraction::instance()->getSaveFileName(nullptr, title, fileName, filter);
    if (path.isEmpty())
        return;
    if (!suffix.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    writeTextFile(path, text, "UTF-8", true);
}

void Utils_ShareFileFromText(const QString &fileName, const QString &text, const QString &mimeType,
                             const QString &title)
{
    Q_UNUSED(mimeType)
    Utils_Desktop_ShareFileFromText(fileName, text, title);
}

void Utils_Vibrate(int milliseconds)
{
    Q_UNUSED(milliseconds)
}

int Utils_GetStatusBarHeight()
{
    return 0;
}

QByteArray Utils_QStringToWCharArray(const QString &text)
{
    const QVector<uint> ucs4 = text.toUcs4();
    QByteArray out;
    // Computed in 64 bits so that a very long text cannot wrap before the comparison with the int
    // limit. "Ab" takes (2 + 1) * 4 = 12 bytes; a surrogate pair counts as one character.
    const qint64 bytes = (static_cast<qint64>(ucs4.size()) + 1) * 4;
    if (bytes > std::numeric_limits<int>::max())
        return QByteArray();
    out.resize(static_cast<int>(bytes));
    if (out.size() != bytes)
        return QByteArray();
    // Runs one step past the last character to write the closing zero. The memcpy leaves each
    // value in the byte order of the machine.
    for (int i = 0; i <= ucs4.size(); ++i) {
        const quint32 c = i < ucs4.size() ? ucs4.at(i) : 0u;
        std::memcpy(out.data() + i * 4, &c, 4);
    }
    return out;
}

QByteArray Utils_QStringToGBKByteArray(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec ? codec->fromUnicode(text) : QByteArray();
}

int Utils_SaveQStringToLocal8BitCharArray(const QString &text, char *dst, unsigned int size)
{
    return SettingsUtils::Utils_SaveQStringToLocal8BitCharArray(text, dst, size);
}

QByteArray Utils_QImageToPCXByteArray(const QImage &image)
{
    Q_UNUSED(image)
    return QByteArray();
}

QImage Utils_PCXByteArrayToQImage(const QByteArray &data)
{
    Q_UNUSED(data)
    return QImage();
}

bool Utils_SaveStringToFileUsingGBK(const QString &path, const QString &text)
{
    return writeTextFile(path, text, "GBK", false);
}

QString Utils_ReadStringFromFileUsingGBK(const QString &path)
{
    // A form's text: the longest one a printer keeps is the cap. Read through the regular-file
    // reader, so that a pipe or a device never holds the caller; then as a text file was read.
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    QByteArray bytes;
    if (!codec || !DSFileReadUtils_ReadRegularFile(path, kWorkThreadFormContentBytes, &bytes))
        return QString();
    QBuffer file(&bytes);
    // Text mode turns each CR LF into a single LF.
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream stream(&file);
    stream.setCodec(codec);
    // Without this, leading bytes that look like a Unicode byte-order mark would make the stream
    // drop GBK for another codec.
    stream.setAutoDetectUnicode(false);
    return stream.readAll();
}
