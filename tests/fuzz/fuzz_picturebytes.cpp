// The picture gate on any bytes: what it takes as a picture states the size it decodes to, within
// the picture caps; a PNG reaches the decoder with only the chunks its pixels need, and its bytes
// judged again are taken as they are.

#include "fuzzsupport.h"

#include "document/dscaps.h"
#include "document/dspicturebytesutils.h"
#include "tests/support/picturebytes.h"

#include <QList>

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
        // Empty when the chunks do not add up: a PNG has a header chunk at least.
        const QList<QByteArray> types = pngChunkTypes(picture.bytes);
        FUZZ_CHECK(!types.isEmpty());
        for (const QByteArray &type : types)
            FUZZ_CHECK(kept.contains(type));
        FUZZ_CHECK(DSPictureBytesUtils_Open(picture.bytes).bytes == picture.bytes);
    }
    const QImage image = DSPictureBytesUtils_Decode(picture);
    FUZZ_CHECK(image.isNull() || image.size() == picture.size);
    FUZZ_CHECK(image.isNull() || DSCaps::pictureAreaOk(image.width(), image.height()));
    return 0;
}
