// The object behind a port handle: one transport of every kind (only the one an open function
// chose is ever opened), the printer command objects bound to it and the page-mode state.
#ifndef IOHANDLE_H
#define IOHANDLE_H

#include "printerlibs/nzblebaseio_linux.h"
#include "printerlibs/nzbtsppbaseio_linux.h"
#include "printerlibs/nzbtsppserversocket_linux.h"
#include "printerlibs/nzcomio_linux.h"
#include "printerlibs/nzfileio.h"
#include "printerlibs/nzlabelprinter.h"
#include "printerlibs/nzlptio_linux.h"
#include "printerlibs/nzmemoryio.h"
#include "printerlibs/nzposprinter.h"
#include "printerlibs/nzprnio_linux.h"
#include "printerlibs/nztcpclientio_linux.h"
#include "printerlibs/nzudpclientio_linux.h"
#include "printerlibs/nzusbbaseonvidpidio_linux.h"
#include "printerlibs/nzusbio_linux.h"

#include <atomic>
#include <stdint.h>

struct IOHandle {
    IOHandle();
    // Closes nothing: the transport is closed (Pos_Close) before the last reference goes. Waits
    // for every reader and closer thread before any member is torn down.
    ~IOHandle();
    IOHandle(const IOHandle &) = delete;
    IOHandle &operator=(const IOHandle &) = delete;

    NZMemoryIO memoryIO;
    NZFileIO fileIO;
    NZComIO_linux comIO;
    NZUsbIO_linux usbIO;
    NZLptIO_linux lptIO;
    NZPrnIO_linux prnIO;
    NZTcpClientIO_linux tcpIO;
    NZUdpClientIO_linux udpIO;
    NZUsbBaseOnVidPidIO_linux usbVidPidIO;
    NZBtSppBaseIO_linux btSppIO;
    NZBtSppServerSocket_linux btSppServer;
    NZBleBaseIO_linux bleIO;

    // The opened transport; null until an open succeeded.
    NZIO *currentIO = nullptr;

    NZPosPrinter posPrinter;
    NZLabelPrinter labelPrinter;

    uint32_t printResultSeq = 0;

    // Page-mode state recorded by the Pos_Set functions and read by the Page_ functions.
    int textBaselineOffset = 3;
    int textLineHeight = 32;
    int textScaleW = 0;
    int textScaleH = 0;
    int asciiRightSpacing = 0;
    int kanjiLeftSpacing = 0;
    int kanjiRightSpacing = 0;
    int asciiCharW = 12;
    int asciiCharH = 24;
    int kanjiCharW = 24;
    int kanjiCharH = 24;
    int barcodeUnitWidth = 2;
    int barcodeHeight = 60;
    int barcodeHriPosition = 2;
    int barcodeHriFont = 0;
    int pageAreaX = 0;
    int pageAreaY = 0;
    int pageAreaWidth = 0;
    int pageAreaHeight = 0;
    int pageDrawDirection = 0;

    // Set by the first Pos_Close, which alone drops the reference the open gave; a repeated
    // Pos_Close must not take away a reference someone else holds.
    std::atomic<bool> openReferenceDropped{false};
};

#endif
