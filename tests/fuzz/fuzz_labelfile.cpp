// The label file reader on any text: load, save, reload. What a loaded page saves must load
// again into a page that saves the same text, or a file would change each time it is opened.

#include "fuzzsupport.h"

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
    QString error;
    const QString saved = DSPageGraphicsItemUtils_SavePageItemToXmlString(&page, &error);
    if (saved.isNull())
        return 0; // refused with a message (a property key that is no element name)
    DSPageGraphicsItem again;
    FUZZ_CHECK(DSPageGraphicsItemUtils_LoadPageItemFromXmlString(&again, saved));
    FUZZ_CHECK(DSPageGraphicsItemUtils_SavePageItemToXmlString(&again, &error) == saved);
    return 0;
}
