#include "document/dspicturebytesutils.h"

#include "document/dscaps.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <cstring>

namespace {

// The texts are translated in their own context; lupdate finds them because each call names it.
// A damaged picture says no more: which of its parts is broken means nothing to the user.
QString damaged()
{
    return QCoreApplication::translate("DSPictureBytesUtils", "it is damaged");
}

bool notAPicture(DSPictureBytes *picture, const QString &why)
{
    picture->verdict = DSPictureBytes::NotAPicture;
    picture->refusal = why;
    return false;
}

quint32 bigEndian32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

bool startsWith(const QByteArray &bytes, int offset, const char *magic)
{
    const int length = int(std::strlen(magic));
    return bytes.size() >= offset + length && std::memcmp(bytes.constData() + offset, magic, size_t(length)) == 0;
}

// ---- PNG ------------------------------------------------------------------------------------

bool chunkIs(const uchar *type, const char *name)
{
    return std::memcmp(type, name, 4) == 0;
}

// Which chunks go on to the decoder: those that make the pixels (IHDR, PLTE, IDAT, IEND), the
// transparency (tRNS) and the resolution (pHYs, nine bytes, which the picture carries on when it
// is written again). Every other chunk is left out: texts (tEXt, zTXt, iTXt, the latter two
// inflated in full by the reader), colour profiles (iCCP, compressed too; like gAMA, cHRM and
// sRGB it only labels the picture's colours, the decoded pixels do not change), animation frames
// and the rest.
bool keepChunk(const uchar *type, quint32 length)
{
    for (const char *name : {"IHDR", "PLTE", "IDAT", "IEND", "tRNS"}) {
        if (chunkIs(type, name))
            return true;
    }
    return chunkIs(type, "pHYs") && length == 9;
}

// The PNG without the chunks its pixels do not need, and its size from the header. Refused when
// its chunks are not laid out as a PNG has them: the header chunk first, every chunk whole, a
// critical chunk no decoder knows, no image data or no end.
bool preparePng(DSPictureBytes *picture)
{
    const QByteArray &in = picture->bytes;
    const uchar *data = reinterpret_cast<const uchar *>(in.constData());
    const qint64 size = in.size();
    const QString broken = damaged();
    // Most pictures have nothing to drop: the copy is started only at the first chunk left out.
    QByteArray out;
    bool dropped = false;
    bool sawData = false;
    qint64 pos = 8;
    for (;;) {
        if (size - pos < 12)
            return notAPicture(picture, broken);
        const quint32 length = bigEndian32(data + pos);
        const uchar *type = data + pos + 4;
        if (length > 0x7FFFFFFFu || qint64(length) > size - pos - 12)
            return notAPicture(picture, broken);
        for (int i = 0; i < 4; ++i) {
            const uchar c = type[i] & ~0x20u;
            if (c < 'A' || c > 'Z')
                return notAPicture(picture, broken);
        }
        const bool first = pos == 8;
        if (first != chunkIs(type, "IHDR") || (first && length != 13))
            return notAPicture(picture, broken);
        const bool critical = (type[0] & 0x20u) == 0;
        if (keepChunk(type, length)) {
            if (dropped)
                out.append(in.constData() + pos, int(length) + 12);
        } else if (critical) {
            return notAPicture(picture, broken);
        } else if (!dropped) {
            dropped = true;
            out.reserve(in.size());
            out.append(in.constData(), int(pos));
        }
        sawData = sawData || chunkIs(type, "IDAT");
        pos += qint64(length) + 12;
        if (chunkIs(type, "IEND"))
            break;
    }
    if (!sawData)
        return notAPicture(picture, broken);
    const quint32 width = bigEndian32(data + 16);
    const quint32 height = bigEndian32(data + 20);
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return notAPicture(picture, broken);
    // Bytes past the end chunk are dropped too; untouched bytes stay the very same.
    if (dropped)
        picture->bytes = out;
    else if (pos < size)
        picture->bytes.truncate(int(pos));
    picture->size = QSize(int(width), int(height));
    return true;
}

// ---- JPEG -----------------------------------------------------------------------------------

// The scans libjpeg reads from the picture, found the way it finds markers: a segment is skipped
// by its length; between segments, and through the data of a scan, everything up to an 0xFF is
// skipped, then every further 0xFF; an 0xFF followed by a zero is data and a restart marker is part
// of the scan. Reading ends at the end-of-image marker. Counting stops once past limit.
int jpegScans(const QByteArray &bytes, int limit)
{
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    qint64 pos = 2;
    int scans = 0;
    while (pos < size) {
        while (pos < size && data[pos] != 0xFF)
            ++pos;
        while (pos < size && data[pos] == 0xFF)
            ++pos;
        if (pos >= size)
            break;
        const uchar marker = data[pos++];
        if (marker == 0xD9)
            break;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        if (size - pos < 2)
            break;
        const int length = data[pos] << 8 | data[pos + 1];
        if (length < 2)
            break;
        pos += length;
        if (marker == 0xDA && ++scans > limit)
            break;
    }
    return scans;
}

bool prepareJpeg(DSPictureBytes *picture)
{
    if (jpegScans(picture->bytes, DSCaps::kMaxJpegScans) <= DSCaps::kMaxJpegScans)
        return true;
    picture->verdict = DSPictureBytes::PastLimit;
    picture->refusal =
        QCoreApplication::translate("DSPictureBytesUtils", "it has more than the %1 scans a JPEG picture may have")
            .arg(DSCaps::kMaxJpegScans);
    return false;
}

// ---- BMP ------------------------------------------------------------------------------------

qint32 littleEndian32(const uchar *p)
{
    return qint32(quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
}

// The size from the header: Qt's reader states a picture stored top down (a negative height) as
// that negative height, and decodes it upright.
bool prepareBmp(DSPictureBytes *picture)
{
    const QByteArray &bytes = picture->bytes;
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    const QString unreadable = damaged();
    if (bytes.size() < 26)
        return notAPicture(picture, unreadable);
    const qint32 headerSize = littleEndian32(data + 14);
    qint64 width = 0;
    qint64 height = 0;
    if (headerSize == 12) {
        width = data[18] | data[19] << 8;
        height = data[20] | data[21] << 8;
    } else if (headerSize >= 40) {
        width = littleEndian32(data + 18);
        height = qAbs(qint64(littleEndian32(data + 22)));
    }
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return notAPicture(picture, unreadable);
    picture->size = QSize(int(width), int(height));
    return true;
}

// ---- Formats --------------------------------------------------------------------------------

bool isPng(const QByteArray &b)
{
    return startsWith(b, 0, "\x89PNG\r\n\x1a\n");
}
bool isJpeg(const QByteArray &b)
{
    return startsWith(b, 0, "\xFF\xD8\xFF");
}
bool isBmp(const QByteArray &b)
{
    return startsWith(b, 0, "BM");
}
// PBM, PGM and PPM as bytes; the same formats written as decimal digits are not taken.
bool isPbm(const QByteArray &b)
{
    return startsWith(b, 0, "P4");
}
bool isPgm(const QByteArray &b)
{
    return startsWith(b, 0, "P5");
}
bool isPpm(const QByteArray &b)
{
    return startsWith(b, 0, "P6");
}
bool isWebp(const QByteArray &b)
{
    return startsWith(b, 0, "RIFF") && startsWith(b, 8, "WEBP");
}

// Qt's reader takes only TGA files of the second version of the format, which end in this.
bool isTga(const QByteArray &b)
{
    return b.size() >= 44 && b.endsWith(QByteArray("TRUEVISION-XFILE.\0", 18));
}
// WBMP starts with two zero bytes and no signature (as do icons): its reader decides.
bool isWbmp(const QByteArray &b)
{
    if (b.size() < 4 || b.at(0) != '\0' || b.at(1) != '\0')
        return false;
    QBuffer buffer;
    buffer.setData(b);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "wbmp");
    reader.setAutoDetectImageFormat(false);
    return reader.canRead();
}

struct PictureFormat {
    const char *format;
    bool (*matches)(const QByteArray &bytes);
    bool (*prepare)(DSPictureBytes *picture); // null: nothing to do before the size is read
};

const PictureFormat kFormats[] = {
    {"png", isPng, preparePng}, {"jpeg", isJpeg, prepareJpeg}, {"bmp", isBmp, prepareBmp},
    {"pbm", isPbm, nullptr},    {"pgm", isPgm, nullptr},       {"ppm", isPpm, nullptr},
    {"webp", isWebp, nullptr},  {"tga", isTga, nullptr},       {"wbmp", isWbmp, nullptr},
};

const PictureFormat *formatOf(const QByteArray &bytes)
{
    for (const PictureFormat &f : kFormats) {
        if (f.matches(bytes))
            return &f;
    }
    return nullptr;
}

// A reader of the given format only: Qt would otherwise try every other reader on bytes the
// named one refuses.
void openReader(const DSPictureBytes &picture, QBuffer *buffer, QImageReader *reader)
{
    buffer->setData(picture.bytes);
    buffer->open(QIODevice::ReadOnly);
    reader->setDevice(buffer);
    reader->setFormat(picture.format);
    reader->setAutoDetectImageFormat(false);
    reader->setAutoTransform(false);
}

} // namespace

DSPictureBytes DSPictureBytesUtils_Open(const QByteArray &encoded)
{
    DSPictureBytes picture;
    const PictureFormat *format = formatOf(encoded);
    if (!format) {
        notAPicture(&picture, QCoreApplication::translate(
                                  "DSPictureBytesUtils",
                                  "it is not a picture in BMP, PNG, JPEG, PBM, PGM, PPM, TGA, WBMP or WebP format"));
        return picture;
    }
    picture.bytes = encoded;
    if (format->prepare && !format->prepare(&picture)) {
        picture.bytes.clear();
        return picture;
    }
    picture.format = format->format;
    if (!picture.size.isValid()) {
        QBuffer buffer;
        QImageReader reader;
        openReader(picture, &buffer, &reader);
        picture.size = reader.size();
        if (!picture.size.isValid() || picture.size.isEmpty()) {
            notAPicture(&picture, damaged());
            picture.format.clear();
            picture.bytes.clear();
            return picture;
        }
    }
    picture.verdict = DSPictureBytes::Picture;
    return picture;
}

QImage DSPictureBytesUtils_Decode(const DSPictureBytes &picture, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (picture.verdict != DSPictureBytes::Picture)
        return fail(picture.refusal);
    const qint64 w = picture.size.width();
    const qint64 h = picture.size.height();
    if (!DSCaps::imageSizeOk(w, h) || !DSCaps::pictureAreaOk(w, h))
        return fail(QCoreApplication::translate(
                        "DSPictureBytesUtils",
                        "it is %1 x %2 pixels; a picture may have at most %3 pixels a side and %4 pixels in all")
                        .arg(w)
                        .arg(h)
                        .arg(DSCaps::kMaxImageSide)
                        .arg(DSCaps::kMaxPicturePixels));
    QBuffer buffer;
    QImageReader reader;
    openReader(picture, &buffer, &reader);
    QImage image;
    if (!reader.read(&image))
        return fail(reader.errorString());
    if (image.size() != picture.size)
        return fail(damaged());
    return image;
}
