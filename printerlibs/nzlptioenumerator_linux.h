// Parallel ports: the entries of /dev named lp... (under the test root, when one is set).
#ifndef NZLPTIOENUMERATOR_LINUX_H
#define NZLPTIOENUMERATOR_LINUX_H

class NZLptIOEnumerator_linux
{
public:
    // Same contract as NZDirectoryList_linux::ListFiles.
    static int Enumerate(char *buffer, unsigned size, unsigned *required);
};

#endif
