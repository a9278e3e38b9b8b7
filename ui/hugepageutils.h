#ifndef HUGEPAGEUTILS_H
#define HUGEPAGEUTILS_H

// The program's heap in transparent huge pages.
//
// A label is built on fresh memory: the pictures of twenty thousand items alone run to hundreds of
// megabytes, and where the system hands memory out in 4 KB pages the first touch of each page can
// cost more than the work done in it (on a virtual machine about half the time of opening such a
// label). glibc puts its heap in the kernel's huge pages when its tunable glibc.malloc.hugetlb is
// 1, and tunables are read only when a process starts, so the program starts itself once more with
// it set. Kept to this header so that every entry point (the program, the benchmarks) runs alike.

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// The GLIBC_TUNABLES value that adds the huge-page heap to `current` (null or empty for none);
// empty when `current` already says something of it: that choice is left as it is.
inline QByteArray HugePageUtils_TunablesWithHugePageHeap(const char *current)
{
    const QByteArray now(current ? current : "");
    // name=value pairs, separated by colons.
    const QList<QByteArray> pairs = now.split(':');
    for (const QByteArray &pair : pairs) {
        if (pair.startsWith("glibc.malloc.hugetlb="))
            return QByteArray();
    }
    const QByteArray mine("glibc.malloc.hugetlb=1");
    return now.isEmpty() ? mine : now + ':' + mine;
}

// Whether the kernel gives huge pages to memory that asks for them, and only to such memory (its
// usual setting "madvise"): with "always" the heap has them already, with "never" never.
inline bool HugePageUtils_KernelGivesHugePagesOnRequest()
{
    FILE *f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!f)
        return false;
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    return read && std::strstr(line, "[madvise]") != nullptr;
}

// Replaces the process by the same program with the same arguments and the huge-page heap, where
// that gains something and the environment does not already decide it. Returns when it does not
// restart (nothing to gain, already set, or the restart failed: the program then runs as it is).
// First thing in main, before any thread or library has started.
inline void HugePageUtils_RestartWithHugePageHeap(char **argv)
{
    if (!argv || !argv[0])
        return;
    const char *before = std::getenv("GLIBC_TUNABLES");
    const QByteArray previous(before ? before : "");
    const bool hadValue = before != nullptr;
    const QByteArray tunables = HugePageUtils_TunablesWithHugePageHeap(before);
    if (tunables.isEmpty() || !HugePageUtils_KernelGivesHugePagesOnRequest())
        return;
    if (setenv("GLIBC_TUNABLES", tunables.constData(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Still here: carry on unchanged, and leave the environment as it came.
    if (hadValue)
        setenv("GLIBC_TUNABLES", previous.constData(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

#endif
