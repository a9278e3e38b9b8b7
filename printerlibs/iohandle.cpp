/*
 * Builds the port object; its destructor waits on nine transports while members still exist.
 */
#include "printerlibs/iohandle.h"

IOHandle::IOHandle() = default;

IOHandle::~IOHandle()
{
    NZThreadIO *threaded[] = {&comIO, &usbIO, &lptIO, &prnIO, &tcpIO, &udpIO, &usbVidPidIO, &btSppIO, &bleIO};
    for (NZThreadIO *io : threaded)
        io->WaitThreadsFinished();
}
