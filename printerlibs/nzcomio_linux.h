// Serial port on Linux: always raw 8 data bits, no parity, 1 stop bit, no flow control.
#ifndef NZCOMIO_LINUX_H
#define NZCOMIO_LINUX_H

#include "printerlibs/nzcomio.h"
#include "printerlibs/selectiobase_linux.h"

class NZComIO_linux : public SelectIOBase_linux, public NZComIO
{
public:
    NZComIO_linux();
    ~NZComIO_linux() override;

    using NZComIO::Open;
    // The data-bit, parity, stop-bit and flow-control arguments are not used. A baud rate outside
    // the table keeps the line's present speed.
    bool Open(const char *path, int baudrate, ComDataBits dataBits, ComParity parity, ComStopBits stopBits,
              ComFlowControl flowControl) override;
    // False for a rate outside the table.
    bool SetBaudrate(int baudrate) override;
};

#endif
