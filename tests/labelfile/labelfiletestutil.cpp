#include "labelfiletestutil.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex gMutex;
QStringList gLines;
QtMessageHandler gPrevious = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        return;
    QMutexLocker lock(&gMutex);
    gLines.append(message);
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray out;
    for (int s = 24; s >= 0; s -= 8)
        out.append(char((quint32(data.size()) >> s) & 0xFF));
    const QByteArray body = QByteArray(type, 4) + data;
    out.append(body);
    const quint32 crc = crc32(body);
    for (int s = 24; s >= 0; s -= 8)
        out.append(char((crc >> s) & 0xFF));
    return out;
}

} // namespace

QByteArray pngStatingSize(quint32 width, quint32 height)
{
    QByteArray ihdr;
    for (const quint32 side : {width, height})
        for (int s = 24; s >= 0; s -= 8)
            ihdr.append(char((side >> s) & 0xFF));
    ihdr.append("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.append(pngChunk("IHDR", ihdr));
    png.append(pngChunk("IDAT", QByteArray("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)));
    png.append(pngChunk("IEND", QByteArray()));
    return png;
}

DebugLogCapture::DebugLogCapture()
{
    QMutexLocker lock(&gMutex);
    gLines.clear();
    gPrevious = qInstallMessageHandler(captureHandler);
}

DebugLogCapture::~DebugLogCapture()
{
    qInstallMessageHandler(gPrevious);
}

QStringList DebugLogCapture::lines() const
{
    QMutexLocker lock(&gMutex);
    return gLines;
}
