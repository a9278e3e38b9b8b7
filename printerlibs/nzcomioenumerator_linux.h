// Serial ports: the entries of /dev named ttyS... or ttyUSB... (under the test root, when one is set).
#ifndef NZCOMIOENUMERATOR_LINUX_H
#define NZCOMIOENUMERATOR_LINUX_H

class NZComIOEnumerator_linux
{
public:
    // Same contract as NZDirectoryList_linux::ListFiles.
    static int Enumerate(char *buffer, unsigned size, unsigned *required);
};

#endif
