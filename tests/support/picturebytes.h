#ifndef PICTUREBYTES_H
#define PICTUREBYTES_H

// Picture files put together byte by byte, for the pictures a writer would never make: PNG
// chunks of any kind, icons whose directory states another size than the image they hold, JPEGs
// that repeat a scan. The pictures a writer does make start from encoded().

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QtGlobal>

// The image as a file of the format would hold it (quality -1: the writer's default); empty when
// the format cannot be written.
inline QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

inline quint32 pngCrc(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray bigEndian32(quint32 v)
{
    QByteArray out;
    for (int s = 24; s >= 0; s -= 8)
        out.append(char((v >> s) & 0xFF));
    return out;
}

inline QByteArray littleEndian(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// One PNG chunk: length, type, data and its CRC.
inline QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return bigEndian32(quint32(data.size())) + body + bigEndian32(pngCrc(body));
}

// A zlib stream of data, as PNG chunks hold it (qCompress puts the length in front of one).
inline QByteArray zlibStream(const QByteArray &data)
{
    return qCompress(data, 9).mid(4);
}

// A compressed text chunk whose text inflates to size bytes.
inline QByteArray pngZtxtChunk(const QByteArray &keyword, int size)
{
    return pngChunk("zTXt", keyword + QByteArray("\0\0", 2) + zlibStream(QByteArray(size, 'a')));
}

// The types of a PNG's chunks in order; empty when its chunks do not add up.
inline QList<QByteArray> pngChunkTypes(const QByteArray &png)
{
    QList<QByteArray> types;
    int pos = 8;
    while (pos + 12 <= png.size()) {
        const uchar *p = reinterpret_cast<const uchar *>(png.constData()) + pos;
        const quint32 length = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
        if (length > quint32(png.size() - pos - 12))
            return {};
        types.append(png.mid(pos + 4, 4));
        pos += int(length) + 12;
    }
    return pos == png.size() ? types : QList<QByteArray>();
}

// The PNG with chunks put in right after its header chunk (before) and right before its end
// chunk (after).
inline QByteArray pngWithChunks(const QByteArray &png, const QByteArray &before, const QByteArray &after = {})
{
    const int headerEnd = 8 + 25;
    return png.left(headerEnd) + before + png.mid(headerEnd, png.size() - headerEnd - 12) + after + png.right(12);
}

// An icon file of one image whose directory states side x side (0 stands for 256).
inline QByteArray icoHolding(const QByteArray &image, int side)
{
    QByteArray ico = littleEndian(0, 2) + littleEndian(1, 2) + littleEndian(1, 2);
    ico += littleEndian(quint32(side & 0xFF), 1) + littleEndian(quint32(side & 0xFF), 1) + QByteArray(2, '\0');
    ico += littleEndian(1, 2) + littleEndian(32, 2) + littleEndian(quint32(image.size()), 4) + littleEndian(22, 4);
    return ico + image;
}

// The JPEG with its last scan (the start-of-scan segment and its data up to the end marker)
// there times in all.
inline QByteArray jpegRepeatingLastScan(const QByteArray &jpeg, int times)
{
    const int scan = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const int end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    if (scan < 0 || end < scan || times < 1)
        return QByteArray();
    return jpeg.left(scan) + jpeg.mid(scan, end - scan).repeated(times) + jpeg.mid(end);
}

#endif
