// Base of the enumerators: fills a caller's buffer with a multi-string list.
#ifndef NZENUMERATOR_H
#define NZENUMERATOR_H

#include <wchar.h>

class NZEnumerator
{
public:
    // Fills an 8-bit multi-string list; returns the count and stores the full list's size.
    typedef int (*ListFunction)(void *context, char *buffer, unsigned size, unsigned *required);

    NZEnumerator();
    virtual ~NZEnumerator();
    NZEnumerator(const NZEnumerator &) = delete;
    NZEnumerator &operator=(const NZEnumerator &) = delete;

    // Lists nothing.
    virtual int Enumerate(char *buffer, unsigned size, unsigned *required);
    virtual int EnumerateA(char *buffer, unsigned size, unsigned *required);
    // Sizes in bytes; entries converted from the locale's encoding.
    virtual int EnumerateW(wchar_t *buffer, unsigned size, unsigned *required);

    // The wide form of any 8-bit list: each entry takes 4 bytes a character plus its zero, with
    // one more zero character after the last.
    static int EnumerateWideFrom(ListFunction list, void *context, wchar_t *buffer, unsigned size, unsigned *required);
};

#endif
