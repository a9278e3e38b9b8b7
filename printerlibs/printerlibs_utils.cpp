#include "printerlibs/printerlibs_utils.h"

#include <atomic>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

namespace {

std::atomic<PrinterLibsUtils_SecondsClock> secondsClock{nullptr};

// Set once by a test before any scan; read by scans on the caller's thread.
char systemPathRoot[512];
std::atomic<bool> systemPathRootSet{false};

bool LocaleNameIsSet()
{
    const char *name = setlocale(LC_ALL, "");
    return name && name[0];
}

} // namespace

char *NZStringUtils::nzutils_wcstombs_local(const wchar_t *text)
{
    if (!text)
        return nullptr;
    size_t n = wcslen(text);
    size_t room = 4 * n + 4;
    char *work = static_cast<char *>(calloc(room, 1));
    if (!work)
        return nullptr;
    if (LocaleNameIsSet()) {
        // One byte short of the buffer so the result always keeps its terminator. A text the
        // locale cannot represent comes back as far as the conversion got.
        wcstombs(work, text, room - 1);
    } else {
        for (size_t i = 0; i < n; ++i)
            work[i] = static_cast<char>(text[i] & 0xFF);
    }
    char *result = strdup(work);
    free(work);
    return result;
}

wchar_t *NZStringUtils::nzutils_mbstowcs_local(const char *text)
{
    if (!text)
        return nullptr;
    size_t n = strlen(text);
    wchar_t *work = static_cast<wchar_t *>(calloc(n + 1, sizeof(wchar_t)));
    if (!work)
        return nullptr;
    if (LocaleNameIsSet()) {
        mbstowcs(work, text, n);
    } else {
        for (size_t i = 0; i < n; ++i)
            work[i] = static_cast<wchar_t>(static_cast<signed char>(text[i]));
    }
    size_t len = wcslen(work);
    wchar_t *result = static_cast<wchar_t *>(malloc((len + 1) * sizeof(wchar_t)));
    if (result)
        memcpy(result, work, (len + 1) * sizeof(wchar_t));
    free(work);
    return result;
}

unsigned long long PrinterLibsUtils_MonotonicSeconds(void)
{
    PrinterLibsUtils_SecondsClock clock = secondsClock.load(std::memory_order_acquire);
    if (clock)
        return clock();
    // The coarse clock is cheap enough to read once per byte and exact enough for whole seconds.
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return static_cast<unsigned long long>(ts.tv_sec);
}

void PrinterLibsUtils_SetSecondsClock(PrinterLibsUtils_SecondsClock clock)
{
    secondsClock.store(clock, std::memory_order_release);
}

void PrinterLibsUtils_SetSystemPathRoot(const char *root)
{
    if (!root || !root[0]) {
        systemPathRootSet.store(false, std::memory_order_release);
        systemPathRoot[0] = 0;
        return;
    }
    snprintf(systemPathRoot, sizeof(systemPathRoot), "%s", root);
    systemPathRootSet.store(true, std::memory_order_release);
}

void PrinterLibsUtils_FormatSystemPath(char *out, size_t outSize, const char *absolutePath)
{
    if (!out || outSize == 0)
        return;
    if (systemPathRootSet.load(std::memory_order_acquire))
        snprintf(out, outSize, "%s%s", systemPathRoot, absolutePath ? absolutePath : "");
    else
        snprintf(out, outSize, "%s", absolutePath ? absolutePath : "");
}
