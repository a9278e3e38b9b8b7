// Serial port transport (platform-neutral part).
#ifndef NZCOMIO_H
#define NZCOMIO_H

#include "printerlibs/nzthreadio.h"

// Numbering starts at 4, so each value equals its number of data bits, up to ComDataBits_8 = 8. A
// value inserted in the middle would break that.
enum ComDataBits { ComDataBits_4 = 4, ComDataBits_5, ComDataBits_6, ComDataBits_7, ComDataBits_8 };
enum ComParity { ComParity_None = 0, ComParity_Odd, ComParity_Even, ComParity_Mark, ComParity_Space };
enum ComStopBits { ComStopBits_One = 0, ComStopBits_OnePointFive, ComStopBits_Two };
enum ComFlowControl { ComFlowControl_None = 0, ComFlowControl_XonXoff, ComFlowControl_RtsCts, ComFlowControl_DtrDsr };

// Virtual inheritance lets a platform class that reaches NZThreadIO by another virtual path still
// hold a single copy of it.
class NZComIO : public virtual NZThreadIO
{
public:
    NZComIO();
    ~NZComIO() override;

    virtual bool Open(const char *path, int baudrate, ComDataBits dataBits, ComParity parity, ComStopBits stopBits,
                      ComFlowControl flowControl);
    virtual bool OpenA(const char *path, int baudrate, ComDataBits dataBits, ComParity parity, ComStopBits stopBits,
                       ComFlowControl flowControl);
    virtual bool OpenW(const wchar_t *path, int baudrate, ComDataBits dataBits, ComParity parity, ComStopBits stopBits,
                       ComFlowControl flowControl);
    using NZIO::OpenA;
    using NZIO::OpenW;
    // 9600 baud, 8N1, no flow control.
    bool Open(const char *path) override;
    // The base version of this and of SetFlowControl returns false, so a transport that does not
    // override them reports the change as refused.
    virtual bool SetBaudrate(int baudrate);
    virtual bool SetFlowControl(ComFlowControl flowControl);
};

#endif
