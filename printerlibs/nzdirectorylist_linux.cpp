/*
 * Builds a multi-string of the directory entries that pass the type and prefix tests. A null or
 * unopenable directory still reaches Finish, so the caller gets an empty list rather than a
 * separate error.
 */
#include "printerlibs/nzdirectorylist_linux.h"
#include "printerlibs/nzmultistring.h"

#include <dirent.h>
#include <stdio.h>
#include <string.h>

namespace {

const size_t kPathBytes = 300;

// A null or empty prefix array matches no name.
bool BeginsWithOneOf(const char *name, const char *const *prefixes)
{
    for (const char *const *p = prefixes; p && *p; ++p) {
        if (strncmp(name, *p, strlen(*p)) == 0)
            return true;
    }
    return false;
}

} // namespace

int NZDirectoryList_linux::ListFiles(const char *directory, unsigned char skippedType, const char *const *prefixes,
                                     char *buffer, unsigned size, unsigned *required)
{
    NZMultiStringWriter<char> list(buffer, size);
    DIR *dir = directory ? opendir(directory) : nullptr;
    if (dir) {
        while (struct dirent *entry = readdir(dir)) {
            if (entry->d_type == skippedType)
                continue;
            if (!BeginsWithOneOf(entry->d_name, prefixes))
                continue;
            if (!entry->d_name[0])
                continue;
            // Linux names have at most 255 bytes, so a directory path of up to 43 characters fits:
            // 43 + 1 + 255 + 1 = 300. Longer paths are cut by snprintf.
            char path[kPathBytes];
            snprintf(path, sizeof(path), "%s/%s", directory, entry->d_name);
            list.Add(path, static_cast<unsigned>(strlen(path)));
        }
        closedir(dir);
    }
    return list.Finish(required);
}
