// A write-only port onto a file.
#ifndef NZFILEIO_H
#define NZFILEIO_H

#include "printerlibs/nzio.h"

#include <stdio.h>

class NZFileIO : public virtual NZIO
{
public:
    NZFileIO();
    ~NZFileIO() override;

    bool IsOpened() override;
    bool IsReadable() override;
    void BaseClose() override;
    // One buffered write; the count it reports (0 on failure). The stream is flushed on close.
    int BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs) override;
    using NZIO::OpenA;
    using NZIO::OpenW;
    // Same as OpenNew.
    bool Open(const char *path) override;
    // Creates or truncates ("wb+").
    virtual bool OpenNew(const char *path);
    virtual bool OpenNewA(const char *path);
    virtual bool OpenNewW(const wchar_t *path);
    // Appends ("ab+").
    virtual bool OpenAppend(const char *path);
    virtual bool OpenAppendA(const char *path);
    virtual bool OpenAppendW(const wchar_t *path);

private:
    bool OpenWithMode(const char *path, const char *mode, int whence);
    FILE *stream = nullptr;
};

#endif
