// Conversion between 8-bit and wide text by the environment's locale for the page-mode text
// measurement. The locale is made for the calling thread alone (newlocale/uselocale), so a
// measurement never changes the process locale under other threads.
#ifndef PLLOCALETEXT_P_H
#define PLLOCALETEXT_P_H

#include <wchar.h>

// A zeroed buffer of length + 1 wide characters holding the converted text; where the
// environment names no usable locale, each byte becomes the character of its value. Null for a
// null text or a failed allocation; the caller frees it.
wchar_t *PL_LocaleToWide(const char *text);
// The same the other way: a zeroed buffer of 4 x length + 4 bytes; without a usable locale each
// character becomes its low byte.
char *PL_LocaleFromWide(const wchar_t *text);

#endif
