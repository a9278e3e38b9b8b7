/*
 * Supplies the Linux class's constructor and destructor, both defaulted.
 */
#include "printerlibs/nzbtsppbaseio_linux.h"

NZBtSppBaseIO_linux::NZBtSppBaseIO_linux() = default;
NZBtSppBaseIO_linux::~NZBtSppBaseIO_linux() = default;
