#include "printerlibs/iconvutils.h"

#include "printerlibs/printerlibs_utils.h"

#include <errno.h>
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const char kWideName[] = "WCHAR_T";

// One iconv call over the whole input. Returns false (after its message) unless every input byte
// was converted; the output stays zero-terminated because the caller's buffer is zero-filled and
// outRoom leaves the terminator out.
bool ConvertWhole(const char *from, const char *to, const char *in, size_t inBytes, char *out, size_t outRoom)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    char *inPtr = const_cast<char *>(in);
    size_t inLeft = inBytes;
    char *outPtr = out;
    size_t outLeft = outRoom;
    size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    bool ok = true;
    if (rc == static_cast<size_t>(-1)) {
        printf("iconv failed to convert str from %s to %s. errno %d\r\n", from, to, errno);
        ok = false;
    } else if (inLeft != 0) {
        printf("iconv incomplete convert str from %s to %s. srcbyteslen:%d inbytesleft: %d", from, to,
               static_cast<int>(inBytes), static_cast<int>(inLeft));
        ok = false;
    }
    iconv_close(cd);
    return ok;
}

// The C library's UTF-8 decoder also takes the old five- and six-byte forms and encoded
// surrogates, which name no character and which no encoder spells again: such text is refused
// like any other invalid input.
bool IsUnicodeText(const wchar_t *text)
{
    for (; *text; ++text) {
        const unsigned long c = static_cast<unsigned long>(*text);
        if (c > 0x10FFFFul || (c >= 0xD800ul && c <= 0xDFFFul))
            return false;
    }
    return true;
}

} // namespace

char *iconv_wcstolocalmbs(const wchar_t *text)
{
    return NZStringUtils::nzutils_wcstombs_local(text);
}

wchar_t *iconv_localmbstowcs(const char *text)
{
    return NZStringUtils::nzutils_mbstowcs_local(text);
}

char *iconv_wcstombs(const wchar_t *text, const char *encoding)
{
    if (!text || !encoding)
        return nullptr;
    size_t n = wcslen(text);
    size_t inBytes = n * sizeof(wchar_t);
    char *work = static_cast<char *>(calloc(4 * n + 4, 1));
    if (!work)
        return nullptr;
    char *result = nullptr;
    if (ConvertWhole(kWideName, encoding, reinterpret_cast<const char *>(text), inBytes, work, 4 * n))
        result = strdup(work);
    free(work);
    return result;
}

wchar_t *iconv_mbstowcs(const char *text, const char *encoding)
{
    if (!text || !encoding)
        return nullptr;
    size_t n = strlen(text);
    wchar_t *work = static_cast<wchar_t *>(calloc(n + 1, sizeof(wchar_t)));
    if (!work)
        return nullptr;
    wchar_t *result = nullptr;
    if (ConvertWhole(encoding, kWideName, text, n, reinterpret_cast<char *>(work), n * sizeof(wchar_t))
        && IsUnicodeText(work))
        result = wcsdup_local(work);
    free(work);
    return result;
}

char *iconv_utftolocalmbs(const char *text)
{
    wchar_t *wide = iconv_mbstowcs(text, "UTF-8");
    if (!wide)
        return nullptr;
    char *result = iconv_wcstolocalmbs(wide);
    free(wide);
    return result;
}

char *strdup_local(const char *text)
{
    return text ? strdup(text) : nullptr;
}

wchar_t *wcsdup_local(const wchar_t *text)
{
    if (!text)
        return nullptr;
    size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    wchar_t *copy = static_cast<wchar_t *>(malloc(bytes));
    if (copy)
        memcpy(copy, text, bytes);
    return copy;
}
