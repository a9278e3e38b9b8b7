// Request/reply packets of the printer's print record and firmware protocol, framed directly on
// an open port's transport. Layout (numbers little-endian): 0x03, frame type, command (16 bits),
// parameter (32 bits), data length n (16 bits), XOR of bytes 0-9, XOR of the data, n data bytes.
#ifndef NZIOPROTOPACKAGE_H
#define NZIOPROTOPACKAGE_H

#include "printerlibs/nzioholder.h"

class NZIOProtoPackage : public NZIOHolder
{
public:
    NZIOProtoPackage();
    ~NZIOProtoPackage() override;

    // True when the whole packet was written.
    bool Send(unsigned char frameType, unsigned short command, unsigned int parameter, unsigned short length,
              const unsigned char *data, unsigned int timeoutMs);
    // True when a whole packet of frameType came. Bytes before it are skipped; with
    // checkHeaderXor set, a header whose check (byte 10) is wrong is dropped and the hunt goes on.
    // The data check (byte 11) is never examined: printers may leave it unset, and the link
    // checks its own packets. command and parameter are set to 0 first; length and data (when
    // both are given) receive the packet's. A packet with more data than dataCapacity fails.
    bool Recv(unsigned char frameType, unsigned short *command, unsigned int *parameter, unsigned short *length,
              unsigned char *data, unsigned int dataCapacity, unsigned int timeoutMs);
    // One exchange: stale input dropped, request sent, reply received; true only when the reply
    // carries the request's command and parameter.
    bool SendFFRecvFE(unsigned short command, unsigned int parameter, unsigned short length, const unsigned char *data,
                      unsigned short *replyLength, unsigned char *replyData, unsigned int replyCapacity,
                      unsigned int timeoutMs);

    // Prints every byte sent and received to standard output.
    bool debugPrint = false;
    // A reply whose header check is wrong is not taken for one. Off in the worker's exchanges.
    bool checkHeaderXor = false;
};

#endif
