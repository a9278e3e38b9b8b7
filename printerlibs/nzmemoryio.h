// A write-only port that collects every byte in a buffer of fixed size.
#ifndef NZMEMORYIO_H
#define NZMEMORYIO_H

#include "printerlibs/nzio.h"

class NZMemoryIO : public virtual NZIO
{
public:
    NZMemoryIO();
    ~NZMemoryIO() override;

    using NZIO::Open;
    // Size 0 only asks whether a buffer exists.
    virtual bool Open(unsigned size);
    // The size as decimal text; a value of 0 or less (or one too large for a size) fails.
    bool Open(const char *sizeText) override;
    bool IsOpened() override;
    bool IsReadable() override;
    void BaseClose() override;
    // Stores all bytes or none (-1 when they do not fit).
    int BaseWrite(const unsigned char *data, unsigned length, unsigned timeoutMs) override;
    virtual const char *GetBufferData();
    virtual unsigned GetBufferLength();
    virtual void ClearBufferData();

private:
    unsigned capacity = 0;
    char *buffer = nullptr;
    unsigned length = 0;
};

#endif
