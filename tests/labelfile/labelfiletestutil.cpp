/*
 * Makes PNG data with a freely chosen stated size and records debug output. A capture installs a
 * process-wide message handler that appends to one shared list under a mutex, and its destructor
 * restores the handler found before. Keep one capture alive at a time, since a second one clears
 * the list and overwrites the remembered handler.
 */
#include "labelfiletestutil.h"

#include "tests/support/picturebytes.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex gMutex;
QStringList gLines;
QtMessageHandler gPrevious = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Other message types are dropped here, not passed on to the previous handler.
    if (type != QtDebugMsg)
        return;
    QMutexLocker lock(&gMutex);
    gLines.append(message);
}

} // namespace

QByteArray pngStatingSize(quint32 width, quint32 height)
{
    QByteArray ihdr = bigEndian32(width) + bigEndian32(height);
    // The explicit length is needed because the bytes contain zeros, at which a plain C string
    // would end.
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
