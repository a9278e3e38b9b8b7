// The picture gate on any bytes: what it takes as a picture states the size it decodes to, within
// the picture caps; a PNG reaches the decoder with only the chunks its pixels need, and its bytes
// judged again are taken as they are.

#include "fuzzsupport.h"

#include "document/dscaps.h"
#include "document/dspicturebytesutils.h"

#include <QList>

namespace {

// The chunk types of a PNG whose chunks add up.
QList<QByteArray> chunkTypes(const QByteArray &png)
{
    QList<QByteArray> types;
    int pos = 8;
    while (pos + 12 <= png.size()) {
        const uchar *p = reinterpret_cast<const uchar *>(png.constData()) + pos;
        const quint32 length = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
        FUZZ_CHECK(length <= quint32(png.size() - pos - 12));
        types.append(png.mid(pos + 4, 4));
        pos += int(length) + 12;
    }
    FUZZ_CHECK(pos == png.size());
    return types;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport_StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const DSPictureBytes picture = DSPictureBytesUtils_Open(bytes);
    FUZZ_CHECK((picture.verdict == DSPictureBytes::Picture) == !picture.format.isEmpty());
    FUZZ_CHECK((picture.verdict == DSPictureBytes::Picture) == picture.refusal.isEmpty());
    if (picture.verdict != DSPictureBytes::Picture)
        return 0;
    if (picture.format == "png") {
        static const QList<QByteArray> kept = {"IHDR", "PLTE", "tRNS", "pHYs", "IDAT", "IEND"};
        for (const QByteArray &type : chunkTypes(picture.bytes))
            FUZZ_CHECK(kept.contains(type));
        FUZZ_CHECK(DSPictureBytesUtils_Open(picture.bytes).bytes == picture.bytes);
    }
    const QImage image = DSPictureBytesUtils_Decode(picture);
    FUZZ_CHECK(image.isNull() || image.size() == picture.size);
    FUZZ_CHECK(image.isNull() || DSCaps::pictureAreaOk(image.width(), image.height()));
    return 0;
}
