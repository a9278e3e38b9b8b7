/*
 * Base-class fallbacks: opening a peripheral fails and write settings are ignored.
 */
#include "printerlibs/nzblebaseio.h"

NZBleBaseIO::NZBleBaseIO() = default;
NZBleBaseIO::~NZBleBaseIO() = default;

bool NZBleBaseIO::OpenPeripheral(void *)
{
    return false;
}

void NZBleBaseIO::SetWriteMode(unsigned, unsigned, unsigned, unsigned) {}
