// Conversion of wide text to the encodings a printer understands, and back. Every function
// returns a new buffer from the C allocator (free() it) or null; a null input gives null.
#ifndef ICONVUTILS_H
#define ICONVUTILS_H

#include <wchar.h>

// The locale conversions (the same as NZStringUtils::nzutils_wcstombs_local and _mbstowcs_local).
char *iconv_wcstolocalmbs(const wchar_t *text);
wchar_t *iconv_localmbstowcs(const char *text);

// Wide text to and from a named encoding ("UTF-8", "GBK", "BIG5", "SHIFT-JIS", "EUC-KR"). A text
// that does not convert whole gives null, never a partial result.
char *iconv_wcstombs(const wchar_t *text, const char *encoding);
wchar_t *iconv_mbstowcs(const char *text, const char *encoding);

// UTF-8 text to the locale's encoding.
char *iconv_utftolocalmbs(const char *text);

char *strdup_local(const char *text);
wchar_t *wcsdup_local(const wchar_t *text);

#endif
