#include "printerlibs/nzusbbaseonvidpidio_linux.h"
#include "printerlibs/nzmultistring.h"

#include "printerlibs/printerlibs_utils.h"

#include <ctype.h>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

const size_t kListBytes = 4096;
const size_t kPathBytes = 300;
const size_t kModaliasBytes = 300;

// A multi-string of at most kListBytes: strings one after another, each with its zero, ending
// with an empty string. A string is added only while it fits with room to spare.
struct MultiString {
    char bytes[kListBytes] = {};
    NZMultiStringWriter<char> writer{bytes, sizeof(bytes)};

    MultiString() = default;
    MultiString(const MultiString &) = delete; // the writer points into bytes
    MultiString &operator=(const MultiString &) = delete;

    void Add(const char *text) { writer.Add(text, static_cast<unsigned>(strlen(text))); }

    bool Empty() const { return writer.Finish(nullptr) == 0; }

    template <typename F>
    void ForEach(F f) const
    {
        for (size_t at = 0; at < sizeof(bytes) && bytes[at];) {
            const char *s = bytes + at;
            at += strlen(s) + 1;
            if (!f(s))
                return;
        }
    }
};

// Formats "a/b" limited to outSize bytes: paths longer than that are cut, as everywhere in the
// scan.
void JoinPath(char *out, size_t outSize, const char *a, const char *b)
{
    size_t aLength = strnlen(a, outSize - 1);
    memcpy(out, a, aLength);
    size_t at = aLength;
    if (b) {
        if (at < outSize - 1)
            out[at++] = '/';
        size_t bLength = strnlen(b, outSize - 1 - at);
        memcpy(out + at, b, bLength);
        at += bLength;
    }
    out[at] = 0;
}

bool EndsInDigit(const char *text)
{
    size_t length = strlen(text);
    return length > 0 && isdigit(static_cast<unsigned char>(text[length - 1]));
}

// Adds "directory/name" for every entry with a non-empty name; false if the directory cannot be
// opened.
bool ListDirectory(const char *directory, MultiString *list)
{
    DIR *dir = opendir(directory);
    if (!dir)
        return false;
    while (struct dirent *entry = readdir(dir)) {
        if (!entry->d_name[0])
            continue;
        char path[kPathBytes];
        JoinPath(path, sizeof(path), directory, entry->d_name);
        list->Add(path);
    }
    closedir(dir);
    return true;
}

unsigned ReadHex4(const char *text)
{
    char field[5];
    memcpy(field, text, 4);
    field[4] = 0;
    return static_cast<unsigned>(strtoul(field, nullptr, 16));
}

// Reads "<interface>/modalias" ("usb:vVVVVpPPPP..."); true with the two IDs when it is long
// enough.
bool ReadModaliasIds(const char *interfacePath, unsigned *vid, unsigned *pid)
{
    char path[kPathBytes];
    JoinPath(path, sizeof(path), interfacePath, "modalias");
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return false;
    // One byte more than is read, so the text always keeps its terminator.
    char text[kModaliasBytes + 1];
    memset(text, 0, sizeof(text));
    ssize_t r = read(fd, text, kModaliasBytes);
    close(fd);
    if (r <= 0 || strlen(text) <= 13)
        return false;
    *vid = ReadHex4(text + 5);
    *pid = ReadHex4(text + 10);
    return true;
}

} // namespace

NZUsbBaseOnVidPidIO_linux::NZUsbBaseOnVidPidIO_linux() = default;
NZUsbBaseOnVidPidIO_linux::~NZUsbBaseOnVidPidIO_linux() = default;

bool NZUsbBaseOnVidPidIO_linux::OpenUsbVidPid(unsigned short vid, unsigned short pid)
{
    char driverDirectory[kPathBytes];
    PrinterLibsUtils_FormatSystemPath(driverDirectory, sizeof(driverDirectory), "/sys/bus/usb/drivers/usblp");
    MultiString all;
    if (!ListDirectory(driverDirectory, &all) || all.Empty())
        return false;

    // Bound interfaces end in a digit ("1-1:1.0"); the driver's own files do not.
    MultiString interfaces;
    all.ForEach([&](const char *s) {
        if (EndsInDigit(s))
            interfaces.Add(s);
        return true;
    });
    if (interfaces.Empty())
        return false;

    char match[kPathBytes] = {0};
    interfaces.ForEach([&](const char *s) {
        unsigned foundVid = 0, foundPid = 0;
        if (ReadModaliasIds(s, &foundVid, &foundPid) && foundVid == vid && foundPid == pid) {
            JoinPath(match, sizeof(match), s, nullptr);
            return false;
        }
        return true;
    });
    if (!match[0])
        return false;

    char miscDirectory[kPathBytes];
    JoinPath(miscDirectory, sizeof(miscDirectory), match, "usbmisc");
    MultiString misc;
    if (!ListDirectory(miscDirectory, &misc) || misc.Empty())
        return false;

    char devUsb[kPathBytes];
    PrinterLibsUtils_FormatSystemPath(devUsb, sizeof(devUsb), "/dev/usb");
    MultiString devices;
    misc.ForEach([&](const char *s) {
        if (!EndsInDigit(s))
            return true;
        const char *slash = strrchr(s, '/');
        const char *name = slash ? slash + 1 : s;
        if (EndsInDigit(name)) {
            char device[kPathBytes];
            JoinPath(device, sizeof(device), devUsb, name);
            devices.Add(device);
        }
        return true;
    });
    if (devices.Empty())
        return false;

    const char *first = devices.bytes;
    printf("OpenUsbVidPid %s VID:0x%04X,PID:0x%04X\n", first, vid, pid);
    int descriptor = open(first, O_RDWR);
    if (descriptor < 0)
        return false;
    return AdoptDescriptorAndStartReader(descriptor, 64);
}
