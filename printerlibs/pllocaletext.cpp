#include "printerlibs/pllocaletext_p.h"

#include <locale.h>
#include <stdlib.h>
#include <string.h>

namespace {

// The environment's locale installed for this thread while the object lives; Ok() is false when
// the environment names none that can be made.
class ThreadLocale
{
public:
    ThreadLocale() : made(newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0)))
    {
        if (made)
            previous = uselocale(made);
    }
    ~ThreadLocale()
    {
        if (made) {
            uselocale(previous);
            freelocale(made);
        }
    }
    ThreadLocale(const ThreadLocale &) = delete;
    ThreadLocale &operator=(const ThreadLocale &) = delete;
    bool Ok() const { return made != static_cast<locale_t>(0); }

private:
    locale_t made;
    locale_t previous = static_cast<locale_t>(0);
};

} // namespace

wchar_t *PL_LocaleToWide(const char *text)
{
    if (!text)
        return nullptr;
    const size_t n = strlen(text);
    wchar_t *wide = static_cast<wchar_t *>(calloc(n + 1, sizeof(wchar_t)));
    if (!wide)
        return nullptr;
    ThreadLocale locale;
    if (locale.Ok()) {
        mbstowcs(wide, text, n);
    } else {
        for (size_t i = 0; i < n; ++i)
            wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    }
    return wide;
}

char *PL_LocaleFromWide(const wchar_t *text)
{
    if (!text)
        return nullptr;
    const size_t n = wcslen(text);
    const size_t room = 4 * n + 4;
    char *narrow = static_cast<char *>(calloc(room, 1));
    if (!narrow)
        return nullptr;
    ThreadLocale locale;
    if (locale.Ok()) {
        // One byte short of the buffer so the result always keeps its terminator.
        wcstombs(narrow, text, room - 1);
    } else {
        for (size_t i = 0; i < n; ++i)
            narrow[i] = static_cast<char>(text[i] & 0xFF);
    }
    return narrow;
}
