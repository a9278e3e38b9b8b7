#include "printerlibs/nzdirectorylist_linux.h"

#include <dirent.h>
#include <stdio.h>
#include <string.h>

namespace {

const size_t kPathBytes = 300;

bool BeginsWithOneOf(const char *name, const char *const *prefixes)
{
    for (const char *const *p = prefixes; p && *p; ++p) {
        if (strncmp(name, *p, strlen(*p)) == 0)
            return true;
    }
    return false;
}

} // namespace

int NZDirectoryList_linux::ListFiles(const char *directory, unsigned char skippedType,
                                     const char *const *prefixes, char *buffer, unsigned size,
                                     unsigned *required)
{
    unsigned total = 0;
    int count = 0;
    unsigned room = buffer ? size : 0;
    char *at = buffer;
    DIR *dir = directory ? opendir(directory) : nullptr;
    if (dir) {
        while (struct dirent *entry = readdir(dir)) {
            if (entry->d_type == skippedType)
                continue;
            if (!BeginsWithOneOf(entry->d_name, prefixes))
                continue;
            if (!entry->d_name[0])
                continue;
            char path[kPathBytes];
            snprintf(path, sizeof(path), "%s/%s", directory, entry->d_name);
            unsigned length = static_cast<unsigned>(strlen(path));
            total += length + 2;
            if (length + 1 < room) {
                memcpy(at, path, length + 1);
                at[length + 1] = 0;
                at += length + 1;
                room -= length + 1;
                ++count;
            }
        }
        closedir(dir);
    }
    if (required)
        *required = total;
    return count;
}
