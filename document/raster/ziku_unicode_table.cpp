/*
 * Yields the byte size of the linked-in table from its two boundary symbols.
 */
#include "document/raster/ziku_unicode_table.h"

std::size_t ziku_GetUnicodeTableSize()
{
    return std::size_t(unicode_table_end - unicode_table);
}
