// Lists the entries of a directory whose names begin with given prefixes, as a multi-string.
#ifndef NZDIRECTORYLIST_LINUX_H
#define NZDIRECTORYLIST_LINUX_H

class NZDirectoryList_linux
{
public:
    // Entries of the skipped type (the listings pass DT_DIR) and empty names are left out.
    // prefixes is a null-terminated array. Each entry is "directory/name" with its zero, and one
    // more zero follows the last; an entry that does not fit is skipped and a later, shorter one
    // may still fit. *required (when given) receives the size the full list needs. Returns the
    // number of entries copied; a null buffer copies nothing.
    static int ListFiles(const char *directory, unsigned char skippedType, const char *const *prefixes, char *buffer,
                         unsigned size, unsigned *required);
};

#endif
