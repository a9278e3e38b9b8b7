/*
 * Walks the system's interface list and writes each matching IPv4 address as dotted text into a
 * multi-string. If the list cannot be read, the result is an empty list with a required size of 0.
 */
#include "printerlibs/nzhostipenumerator_linux.h"
#include "printerlibs/nzmultistring.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>

NZHostIPEnumerator_linux::NZHostIPEnumerator_linux() = default;
NZHostIPEnumerator_linux::~NZHostIPEnumerator_linux() = default;

int NZHostIPEnumerator_linux::Enumerate(char *buffer, unsigned size, unsigned *required)
{
    struct ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0) {
        if (required)
            *required = 0;
        return 0;
    }
    NZMultiStringWriter<char> ips(buffer, size);
    for (struct ifaddrs *i = list; i; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test must come before the
        // family is read.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
            continue;
        // Only the first two letters are compared, so "lo" and "lo:1" are both left out.
        if (i->ifa_name && strncmp(i->ifa_name, "lo", 2) == 0)
            continue;
        char text[INET_ADDRSTRLEN] = {0};
        const struct sockaddr_in *addr = reinterpret_cast<const struct sockaddr_in *>(i->ifa_addr);
        if (!inet_ntop(AF_INET, &addr->sin_addr, text, sizeof(text)))
            continue;
        ips.Add(text, static_cast<unsigned>(strlen(text)));
    }
    // The addresses point into this list, so it is released only after the loop.
    freeifaddrs(list);
    return ips.Finish(required);
}
