// Bluetooth is not available in this build on Linux: every operation fails.
#ifndef NZBTSPPSERVERSOCKET_LINUX_H
#define NZBTSPPSERVERSOCKET_LINUX_H

#include "printerlibs/nzbtsppserversocket.h"

class NZBtSppServerSocket_linux : public NZBtSppServerSocket
{
public:
    NZBtSppServerSocket_linux();
    ~NZBtSppServerSocket_linux() override;
};

#endif
