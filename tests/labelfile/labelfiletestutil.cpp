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

} // namespace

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
