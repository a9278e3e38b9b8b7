// Small helpers shared by the printer library: locale text conversion for names of things on
// this machine, the monotonic second clock behind every whole-second wait, and the root under
// which /dev and /sys are scanned.
#ifndef PRINTERLIBS_UTILS_H
#define PRINTERLIBS_UTILS_H

#include <stddef.h>
#include <wchar.h>

namespace NZStringUtils {
// Both return a new buffer from the C allocator (free() it) or null for a null text. They set the
// process locale from the environment on every call, as the library always has.
char *nzutils_wcstombs_local(const wchar_t *text);
wchar_t *nzutils_mbstowcs_local(const char *text);
} // namespace NZStringUtils

// Seconds of a monotonic clock. Waits of the library count whole seconds of this clock, so a wall
// clock jump can neither end a wait early nor stretch it.
typedef unsigned long long (*PrinterLibsUtils_SecondsClock)(void);
unsigned long long PrinterLibsUtils_MonotonicSeconds(void);
// Test seam: replaces the clock (null restores the monotonic one). Not used by the program.
void PrinterLibsUtils_SetSecondsClock(PrinterLibsUtils_SecondsClock clock);

// Test seam: a folder that stands in for "/" when the library scans /dev and /sys. Empty or null
// (the default) means the real root. Not used by the program.
void PrinterLibsUtils_SetSystemPathRoot(const char *root);
// Writes root + absolutePath into out (at most outSize bytes, always terminated when outSize > 0).
void PrinterLibsUtils_FormatSystemPath(char *out, size_t outSize, const char *absolutePath);

#endif
