#include "printerlibs/nzenumerator.h"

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

int NZEnumerator::EnumerateWideFrom(ListFunction list, void *context, wchar_t *buffer,
                                    unsigned size, unsigned *required)
{
    unsigned narrowSize = 0;
    list(context, nullptr, 0, &narrowSize);
    char *narrow = narrowSize ? static_cast<char *>(calloc(narrowSize, 1)) : nullptr;
    if (!narrow) {
        if (required)
            *required = 0;
        return 0;
    }
    list(context, narrow, narrowSize, nullptr);

    unsigned total = 0;
    int count = 0;
    unsigned room = buffer ? size : 0;
    wchar_t *at = buffer;
    for (const char *entry = narrow; entry < narrow + narrowSize && *entry;
         entry += strlen(entry) + 1) {
        wchar_t *wide = NZStringUtils::nzutils_mbstowcs_local(entry);
        if (!wide)
            continue;
        unsigned chars = static_cast<unsigned>(wcslen(wide));
        unsigned need = 4 * chars + 8;
        total += need;
        if (need <= room) {
            memcpy(at, wide, (chars + 1) * sizeof(wchar_t));
            at[chars + 1] = 0;
            at += chars + 1;
            room -= 4 * (chars + 1);
            ++count;
        }
        free(wide);
    }
    free(narrow);
    if (required)
        *required = total;
    return count;
}
