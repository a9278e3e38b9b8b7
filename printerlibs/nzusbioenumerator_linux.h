// USB printer-class devices: the entries of /dev/usb named lp... (under the test root, when one is set).
#ifndef NZUSBIOENUMERATOR_LINUX_H
#define NZUSBIOENUMERATOR_LINUX_H

class NZUsbIOEnumerator_linux
{
public:
    // Same contract as NZDirectoryList_linux::ListFiles.
    static int Enumerate(char *buffer, unsigned size, unsigned *required);
};

#endif
