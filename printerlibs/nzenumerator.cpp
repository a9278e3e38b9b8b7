/*
 * Reduces the 8-bit and wide listings to one virtual Enumerate, so a derived class overrides only
 * that. The wide form runs the 8-bit listing twice, first for its size and then for its content,
 * and converts entry by entry.
 */
#include "printerlibs/nzenumerator.h"
#include "printerlibs/nzmultistring.h"

#include "printerlibs/printerlibs_utils.h"

#include <stdlib.h>
#include <string.h>

namespace {

int ListThroughEnumerate(void *context, char *buffer, unsigned size, unsigned *required)
{
    return static_cast<NZEnumerator *>(context)->Enumerate(buffer, size, required);
}

} // namespace

NZEnumerator::NZEnumerator() = default;
NZEnumerator::~NZEnumerator() = default;

int NZEnumerator::Enumerate(char *, unsigned, unsigned *required)
{
    if (required)
        *required = 0;
    return 0;
}

int NZEnumerator::EnumerateA(char *buffer, unsigned size, unsigned *required)
{
    return Enumerate(buffer, size, required);
}

int NZEnumerator::EnumerateW(wchar_t *buffer, unsigned size, unsigned *required)
{
    return EnumerateWideFrom(&ListThroughEnumerate, this, buffer, size, required);
}

int NZEnumerator::EnumerateWideFrom(ListFunction list, void *context, wchar_t *buffer, unsigned size,
                                    unsigned *required)
{
    unsigned narrowSize = 0;
    list(context, nullptr, 0, &narrowSize);
    // Zeroed memory keeps the list terminated even if the second pass yields fewer entries than
    // the first.
    char *narrow = narrowSize ? static_cast<char *>(calloc(narrowSize, 1)) : nullptr;
    if (!narrow) {
        if (required)
            *required = 0;
        return 0;
    }
    list(context, narrow, narrowSize, nullptr);

    NZMultiStringWriter<wchar_t> wideList(buffer, size);
    // For "ab" and "c" narrowSize is 3 + 2 + 1 = 6; entry moves from offset 0 to 3 to 5, where the
    // closing zero ends the loop.
    for (const char *entry = narrow; entry < narrow + narrowSize && *entry; entry += strlen(entry) + 1) {
        wchar_t *wide = NZStringUtils::nzutils_mbstowcs_local(entry);
        // An entry that cannot be converted is left out of both the count and the required size.
        if (!wide)
            continue;
        wideList.Add(wide, static_cast<unsigned>(wcslen(wide)));
        free(wide);
    }
    free(narrow);
    return wideList.Finish(required);
}
