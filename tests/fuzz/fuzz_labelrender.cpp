// A loaded label drawn the way it prints: every item's image on the page image.

#include "fuzzsupport.h"

#include "document/dscaps.h"
#include "document/dspagegraphicsitem.h"
#include "document/dspagegraphicsitemutils.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport_StartQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString xml = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    DSPageGraphicsItem page;
    if (!DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&page, xml))
        return 0;
    // A page within the caps may be 16384 x 16384 dots (1 GB to draw); such pages are legal and
    // slow, and would only slow the search, so the run keeps to pages of up to 4096 x 4096.
    const std::int64_t w = DSCaps::mmToDots(page.widthMM, page.widthDPI);
    const std::int64_t h = DSCaps::mmToDots(page.heightMM, page.heightDPI);
    if (w * h > std::int64_t(4096) * 4096)
        return 0;
    const QImage image = DSPageGraphicsItemUtils_SavePageItemToImage(&page);
    FUZZ_CHECK(w * h == 0 || image.isNull() || (image.width() == w && image.height() == h));
    return 0;
}
