/*
 * Defines the defaulted constructor and destructor; it opens no device itself.
 */
#include "printerlibs/nzusbio.h"

NZUsbIO::NZUsbIO() = default;
NZUsbIO::~NZUsbIO() = default;
