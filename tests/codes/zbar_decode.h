#ifndef ZBAR_DECODE_H
#define ZBAR_DECODE_H

// Decodes an image with the zbarimg command line reader: the peer that tells whether our bars
// are the symbology's.

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <QByteArray>

namespace CodesTest {

// The image on white with a quiet zone of `quiet` dots around it.
inline QImage withQuietZone(const QImage &symbol, int quiet)
{
    QImage canvas(symbol.width() + 2 * quiet, symbol.height() + 2 * quiet, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.drawImage(quiet, quiet, symbol);
    painter.end();
    return canvas;
}

struct ZbarResult {
    bool ran = false;  // zbarimg started and ended
    int exitCode = -1; // 0 when a symbol was found
    QByteArray data;   // --raw output without the final newline
    QString error;
};

// Writes the image as a PNG into dir and runs zbarimg on it. Every symbology is disabled first
// and then only `enable` (and the extra settings) switched on, so that the symbology is checked
// as well as the data.
inline ZbarResult zbarDecode(const QImage &image, const QTemporaryDir &dir, const QString &name, const QString &enable,
                             const QStringList &extra = {})
{
    ZbarResult r;
    const QString path = dir.filePath(name + ".png");
    if (!image.save(path, "PNG")) {
        r.error = "cannot write " + path;
        return r;
    }
    QStringList args{"--raw", "-q", "-Sdisable", "-S" + enable + ".enable"};
    for (const QString &s : extra)
        args << "-S" + s;
    args << path;
    QProcess p;
    p.start(QStringLiteral(ZBARIMG_PATH), args);
    if (!p.waitForStarted(10000)) {
        r.error = "zbarimg did not start: " + p.errorString();
        return r;
    }
    p.waitForFinished(30000);
    r.ran = p.exitStatus() == QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.data = p.readAllStandardOutput();
    if (r.data.endsWith('\n'))
        r.data.chop(1);
    r.error = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace CodesTest

#endif
