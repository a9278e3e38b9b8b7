// Packs strings into a caller's buffer as a multi-string list: each string with its zero, the
// list ending with an empty string.
#ifndef NZMULTISTRING_H
#define NZMULTISTRING_H

#include <string.h>

// A string goes in only while it fits together with the list's closing zero, so that what is in
// the buffer is always a whole list; the size the whole list would take is counted all the same,
// for the caller that asks how large a buffer to give. Sizes are in bytes.
template <typename Char>
class NZMultiStringWriter
{
public:
    // A null buffer takes nothing and only counts.
    NZMultiStringWriter(Char *buffer, unsigned sizeBytes) : at(buffer), room(buffer ? sizeBytes : 0) {}

    void Add(const Char *text, unsigned length)
    {
        const unsigned need = (length + 2) * unsigned(sizeof(Char));
        total += need;
        if (need <= room) {
            memcpy(at, text, (length + 1) * sizeof(Char));
            at[length + 1] = 0;
            at += length + 1;
            room -= (length + 1) * unsigned(sizeof(Char));
            ++count;
        }
    }

    // The count of strings in the buffer; stores the whole list's size in required.
    int Finish(unsigned *required) const
    {
        if (required)
            *required = total;
        return count;
    }

private:
    Char *at;
    unsigned room;
    unsigned total = 0;
    int count = 0;
};

#endif
