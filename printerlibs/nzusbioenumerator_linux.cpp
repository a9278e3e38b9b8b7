/*
 * Lists printer device entries by handing the shared directory lister a path, a name prefix and
 * the caller's buffer, and returns its result unchanged.
 */
#include "printerlibs/nzusbioenumerator_linux.h"

#include "printerlibs/nzdirectorylist_linux.h"
#include "printerlibs/printerlibs_utils.h"

#include <dirent.h>

int NZUsbIOEnumerator_linux::Enumerate(char *buffer, unsigned size, unsigned *required)
{
    static const char *const kPrefixes[] = {"lp", nullptr};
    char directory[300];
    PrinterLibsUtils_FormatSystemPath(directory, sizeof(directory), "/dev/usb");
    return NZDirectoryList_linux::ListFiles(directory, DT_DIR, kPrefixes, buffer, size, required);
}
