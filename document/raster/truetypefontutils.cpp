/*
 * Returns the linked-in font whatever the name; its size is the distance between the start and end
 * symbols.
 */
#include "document/raster/truetypefontutils.h"

extern "C" {
extern const unsigned char vornidex_builtin_ttf[];
extern const unsigned char vornidex_builtin_ttf_end[];
}

const unsigned char *TrueTypeFontUtils_GetFontByName(const QString &name, long *size)
{
    Q_UNUSED(name)
    if (size)
        *size = long(vornidex_builtin_ttf_end - vornidex_builtin_ttf);
    return vornidex_builtin_ttf;
}
