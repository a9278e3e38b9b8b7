/*
 * Writes a port's output to a stdio stream, whose pointer doubles as the open state. Each open
 * method ends in OpenWithMode, which sets the stream, and BaseClose closes it and clears the
 * pointer. Writability follows IsOpened through the base class, while reading is refused even when
 * the file is open.
 */
#include "printerlibs/nzfileio.h"

#include "printerlibs/printerlibs_utils.h"

#include <limits.h>
#include <stdlib.h>

NZFileIO::NZFileIO() = default;
NZFileIO::~NZFileIO() = default;

bool NZFileIO::IsOpened()
{
    return stream != nullptr;
}

bool NZFileIO::IsReadable()
{
    return false;
}

void NZFileIO::BaseClose()
{
    if (stream) {
        fclose(stream);
        stream = nullptr;
    }
}

int NZFileIO::BaseWrite(const unsigned char *data, unsigned length, unsigned)
{
    if (!stream)
        return NZIOResult_PortError;
    // The count is returned as an int, so a longer request is cut to INT_MAX and the caller sees a
    // short write.
    if (length > INT_MAX)
        length = INT_MAX;
    return static_cast<int>(fwrite(data, 1, length, stream));
}

bool NZFileIO::Open(const char *path)
{
    return OpenNew(path);
}

// The stream is stored only after fopen succeeds. In "ab+" mode writes go to the end of the file
// whatever position the seek sets.
bool NZFileIO::OpenWithMode(const char *path, const char *mode, int whence)
{
    if (!path || !path[0])
        return false;
    FILE *f = fopen(path, mode);
    if (!f)
        return false;
    fseek(f, 0, whence);
    stream = f;
    return true;
}

bool NZFileIO::OpenNew(const char *path)
{
    return OpenWithMode(path, "wb+", SEEK_SET);
}

bool NZFileIO::OpenNewA(const char *path)
{
    return OpenNew(path);
}

bool NZFileIO::OpenNewW(const wchar_t *path)
{
    char *local = NZStringUtils::nzutils_wcstombs_local(path);
    if (!local)
        return false;
    bool ok = OpenNew(local);
    free(local);
    return ok;
}

bool NZFileIO::OpenAppend(const char *path)
{
    return OpenWithMode(path, "ab+", SEEK_END);
}

bool NZFileIO::OpenAppendA(const char *path)
{
    return OpenAppend(path);
}

bool NZFileIO::OpenAppendW(const wchar_t *path)
{
    char *local = NZStringUtils::nzutils_wcstombs_local(path);
    if (!local)
        return false;
    bool ok = OpenAppend(local);
    free(local);
    return ok;
}
