/*
 * Defines only the constructor and destructor; all behaviour is inherited.
 */
#include "printerlibs/nzblebaseio_linux.h"

NZBleBaseIO_linux::NZBleBaseIO_linux() = default;
NZBleBaseIO_linux::~NZBleBaseIO_linux() = default;
