/*
 * Supplies the Linux class's constructor and destructor, both defaulted.
 */
#include "printerlibs/nzbtsppserversocket_linux.h"

NZBtSppServerSocket_linux::NZBtSppServerSocket_linux() = default;
NZBtSppServerSocket_linux::~NZBtSppServerSocket_linux() = default;
