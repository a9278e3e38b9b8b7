/*
 * Sends a query datagram, collects the answers and reports each accepted one through a callback,
 * on the calling thread and before the discovery call returns. The narrow and wide entry points
 * share one loop, Discover, and differ in the reply function and context they pass to it. The UDP
 * object is opened and closed within each run, so one enumerator's port serves one discovery at a
 * time.
 */
#include "printerlibs/nznetprinterenumerator.h"

#include "printerlibs/nzudpclientio.h"
#include "printerlibs/nzwaitbudget.h"
#include "printerlibs/printerlibs_utils.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

const unsigned char kQuery[NZNetPrinterEnumerator::kQueryLength] = {0x45, 0x50, 0x53, 0x4F, 0x4E, 0x51, 0x03,
                                                                    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
// Six characters are compared, leaving out the string's closing zero.
const char kReplyMagic[] = "EPSONq";
// Larger than the 184 bytes of a valid reply, so an overlong datagram shows a different length and
// is rejected instead of being cut to a matching size.
const unsigned kReceiveBytes = 200;
const unsigned kMacOffset = 14;
const unsigned kNameOffset = 56;
// 56 + 128 = 184, so the name field ends exactly at kReplyLength.
const unsigned kNameBytes = 128;
const unsigned kTextBytes = 300;
const unsigned kSocketWaitMs = 1000;

// The flag may be set from another thread while discovery runs.
bool Cancelled(int *cancel)
{
    // The null test comes first, so the atomic load runs only on a real flag.
    return cancel && __atomic_load_n(cancel, __ATOMIC_ACQUIRE) != 0;
}

struct NarrowReply {
    const char *localIp;
    NetPrinterCallback callback;
    const void *user;
};

void ReportNarrow(void *context, const char *mac, const char *ip, const char *name)
{
    NarrowReply *r = static_cast<NarrowReply *>(context);
    if (r->callback)
        r->callback(r->localIp, mac, ip, name, r->user);
}

struct WideReply {
    const wchar_t *localIp;
    NetPrinterCallbackW callback;
    const void *user;
};

// Converts the three texts for the wide callback and skips the reply if one conversion fails. The
// wide strings are freed right after the callback, which must copy what it wants to keep.
void ReportWide(void *context, const char *mac, const char *ip, const char *name)
{
    WideReply *r = static_cast<WideReply *>(context);
    wchar_t *wideMac = NZStringUtils::nzutils_mbstowcs_local(mac);
    wchar_t *wideIp = NZStringUtils::nzutils_mbstowcs_local(ip);
    wchar_t *wideName = NZStringUtils::nzutils_mbstowcs_local(name);
    if (wideMac && wideIp && wideName && r->callback)
        r->callback(r->localIp, wideMac, wideIp, wideName, r->user);
    free(wideMac);
    free(wideIp);
    free(wideName);
}

} // namespace

NZNetPrinterEnumerator::NZNetPrinterEnumerator(NZHostIPEnumerator *hosts, NZUdpClientIO *io)
    : hostEnumerator(hosts),
      udp(io)
{
}

NZNetPrinterEnumerator::~NZNetPrinterEnumerator() = default;

// The outer loop sends the query and the inner one reads answers until a receive brings nothing.
// An unopened port ends the run without a report.
void NZNetPrinterEnumerator::Discover(const char *localIp, unsigned short localPort, const char *remoteIp,
                                      unsigned short remotePort, unsigned timeoutMs, int *cancel, ReplyFunction reply,
                                      void *context)
{
    if (!udp || !udp->OpenNonThread(localIp, localPort, remoteIp, remotePort))
        return;
    udp->setsockopt_reuseaddr(true);
    udp->setsockopt_broadcast(true);
    // This time-out sets the pace of the loops: a silent second ends the inner loop and leads to a
    // new query. It also means that a cancel or a spent budget may be noticed only after a pending
    // receive returns.
    udp->setsockopt_rcvtimeo(kSocketWaitMs);
    udp->setsockopt_sndtimeo(kSocketWaitMs);
    NZWaitBudget budget(timeoutMs);
    for (;;) {
        if (!udp->IsOpened() || Cancelled(cancel) || budget.Exceeded())
            break;
        // A failed or short send ends the whole discovery, not just this round.
        if (udp->NZIO::Write(kQuery, kQueryLength, kSocketWaitMs) != static_cast<int>(kQueryLength))
            break;
        for (;;) {
            // This break leaves only the inner loop; the same test at the top of the outer loop
            // then ends the run.
            if (!udp->IsOpened() || Cancelled(cancel) || budget.Exceeded())
                break;
            unsigned char datagram[kReceiveBytes];
            memset(datagram, 0, sizeof(datagram));
            unsigned senderIp = 0;
            unsigned short senderPort = 0;
            int r = udp->socket_recvfrom(datagram, sizeof(datagram), &senderIp, &senderPort);
            if (r <= 0)
                break; // a second without answers: query again
            // Foreign datagrams are dropped without sending the query again.
            if (r != static_cast<int>(kReplyLength) || memcmp(datagram, kReplyMagic, 6) != 0)
                continue;
            char mac[kTextBytes] = {0};
            char ip[kTextBytes] = {0};
            char name[kTextBytes] = {0};
            const unsigned char *m = datagram + kMacOffset;
            snprintf(mac, sizeof(mac), "%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
            const unsigned char *a = reinterpret_cast<const unsigned char *>(&senderIp);
            // Prints the address bytes in memory order: C0 A8 01 14 becomes 192.168.1.20.
            snprintf(ip, sizeof(ip), "%u.%u.%u.%u", a[0], a[1], a[2], a[3]);
            const char *field = reinterpret_cast<const char *>(datagram + kNameOffset);
            // The precision stops the copy at 128 bytes, since a full field has no closing zero.
            // An empty name is replaced by the sender's address.
            if (field[0])
                snprintf(name, sizeof(name), "%.*s", static_cast<int>(kNameBytes), field);
            else
                snprintf(name, sizeof(name), "%s", ip);
            reply(context, mac, ip, name);
        }
    }
    udp->Close();
}

void NZNetPrinterEnumerator::DiscoverIpNameA(const char *localIp, unsigned short localPort, const char *remoteIp,
                                             unsigned short remotePort, unsigned timeoutMs, int *cancel,
                                             NetPrinterCallback callback, const void *user)
{
    NarrowReply context = {localIp, callback, user};
    Discover(localIp, localPort, remoteIp, remotePort, timeoutMs, cancel, &ReportNarrow, &context);
}

void NZNetPrinterEnumerator::DiscoverIpNameW(const wchar_t *localIp, unsigned short localPort, const wchar_t *remoteIp,
                                             unsigned short remotePort, unsigned timeoutMs, int *cancel,
                                             NetPrinterCallbackW callback, const void *user)
{
    char *narrowLocal = NZStringUtils::nzutils_wcstombs_local(localIp);
    char *narrowRemote = NZStringUtils::nzutils_wcstombs_local(remoteIp);
    // A null localIp is passed on as null, but one that fails to convert stops the discovery, so
    // that it is not mistaken for null.
    if (narrowRemote && (narrowLocal || !localIp)) {
        WideReply context = {localIp, callback, user};
        Discover(narrowLocal, localPort, narrowRemote, remotePort, timeoutMs, cancel, &ReportWide, &context);
    }
    free(narrowLocal);
    free(narrowRemote);
}
