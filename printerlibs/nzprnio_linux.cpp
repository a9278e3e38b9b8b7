/*
 * Only defaulted members; opening is left to the inherited code.
 */
#include "printerlibs/nzprnio_linux.h"

NZPrnIO_linux::NZPrnIO_linux() = default;
NZPrnIO_linux::~NZPrnIO_linux() = default;
