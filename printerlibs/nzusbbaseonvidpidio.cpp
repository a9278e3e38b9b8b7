/*
 * Reads two hexadecimal IDs from a fixed-length text and passes them to the virtual OpenUsbVidPid.
 * The version here fails, so a device opens only through an override.
 */
#include "printerlibs/nzusbbaseonvidpidio.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Six characters ("0x" and four hex digits) read as one hexadecimal number.
unsigned short ReadHexField(const char *text, size_t offset)
{
    char field[7];
    memcpy(field, text + offset, 6);
    field[6] = 0;
    return static_cast<unsigned short>(strtoul(field, nullptr, 16));
}

} // namespace

NZUsbBaseOnVidPidIO::NZUsbBaseOnVidPidIO() = default;
NZUsbBaseOnVidPidIO::~NZUsbBaseOnVidPidIO() = default;

bool NZUsbBaseOnVidPidIO::Open(const char *text)
{
    if (!text || strlen(text) != 21)
        return false;
    // In "VID:0x1234,PID:0x5678" the fields start at offsets 4 and 15, giving 0x1234 and 0x5678.
    return OpenUsbVidPid(ReadHexField(text, 4), ReadHexField(text, 15));
}

bool NZUsbBaseOnVidPidIO::OpenUsbVidPid(unsigned short, unsigned short)
{
    return false;
}

bool NZUsbBaseOnVidPidIO::InitUsbDevice(unsigned short, unsigned short, void *)
{
    return true;
}
