/*
 * Gives callers a flat C-style interface to printers reached over serial, parallel, USB, network,
 * Bluetooth, file or memory transports. An open call builds an IOHandle, opens one of the
 * transports inside it, registers the handle in a shared reference-counted registry and returns it
 * as an opaque pointer. Later calls take a temporary reference through HandleRef, check Valid()
 * and then work on currentIO, so a handle must be opened first and given back with Pos_Close.
 * Wide-character open calls convert their text and go through the same path as the narrow ones.
 * Listing functions need no handle, and several kinds that have nothing to offer here just report
 * nothing or return null.
 */
#include "printerlibs/printerlibs_basic.h"

#include "printerlibs/handleref_p.h"
#include "printerlibs/iohandle.h"
#include "printerlibs/plconvertedtext_p.h"
#include "printerlibs/nzcomioenumerator_linux.h"
#include "printerlibs/nzhostipenumerator_linux.h"
#include "printerlibs/nzlptioenumerator_linux.h"
#include "printerlibs/nzudpclientio_linux.h"
#include "printerlibs/nzusbioenumerator_linux.h"
#include "printerlibs/printerlibs_utils.h"
#include "printerlibs/ptrautodeletemanager.h"

#include <limits.h>
#include <new>
#include <stdlib.h>
#include <string.h>

namespace {

const char kLibraryVersion[] = "1.3.3.20190314";
const char kBroadcastAddress[] = "255.255.255.255";

// Registry shared by the whole library. A handle enters it in OpenHandle and holds one open
// reference until Pos_Close drops it; other calls add and release their own in between.
PtrAutoDeleteManager<IOHandle> ptrs;

using HandleRef = PLHandleRef;

using LocalText = PLLocalText;

// The common open steps: a fresh handle, the chosen transport opened by the step (which returns
// it, or null on failure), registration, then the printers bound to the transport.
template <typename OpenStep>
void *OpenHandle(OpenStep openStep)
{
    // The nothrow form turns an allocation failure into a null handle, so no std::bad_alloc from
    // this allocation reaches the caller.
    IOHandle *h = new (std::nothrow) IOHandle;
    if (!h)
        return nullptr;
    // The open steps return the address of a member of the handle, so the transport is never freed
    // on its own: deleting the handle destroys it too.
    NZIO *io = openStep(*h);
    if (!io) {
        delete h;
        return nullptr;
    }
    // Set before registration, so a handle found in the registry already has its transport.
    h->currentIO = io;
    // Registration can fail after the device is already open, so the transport is closed first and
    // the handle deleted after it. A plain delete is right here because the registry did not take
    // the handle.
    if (!ptrs.InitPtr(h)) {
        io->NZIO::Close();
        delete h;
        return nullptr;
    }
    h->posPrinter.SetIO(io);
    h->labelPrinter.SetIO(io);
    return h;
}

void *OpenTcp(const char *remoteIp, unsigned short port, const char *localIp, unsigned timeoutMs)
{
    // Open takes the local address before the remote one, the reverse of this function's order. A
    // null localIp means that the caller named no interface.
    return OpenHandle([&](IOHandle &h) -> NZIO * {
        if (!h.tcpIO.Open(localIp, remoteIp, port, timeoutMs))
            return nullptr;
        // Keep-alive after 60 s idle, probes every 20 s, 3 probes; a failure is not fatal.
        h.tcpIO.setsockopt_keepalivevals(true, 60000, 20000, 3);
        return &h.tcpIO;
    });
}

void *OpenUdp(const char *remoteIp, unsigned short remotePort, const char *localIp, unsigned short localPort)
{
    // The local pair comes first in Open, while this function receives the remote pair first;
    // swapping them would still compile, since the types match.
    return OpenHandle([&](IOHandle &h) -> NZIO * {
        return h.udpIO.Open(localIp, localPort, remoteIp, remotePort) ? &h.udpIO : nullptr;
    });
}

void *OpenFile(const char *path, bool append)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * {
        bool ok = append ? h.fileIO.OpenAppend(path) : h.fileIO.OpenNew(path);
        return ok ? &h.fileIO : nullptr;
    });
}

int ListUsbVidPidOrPrinters(unsigned *required)
{
    // The caller's buffers are never touched, not even to write an empty string, so the result
    // must be judged by the returned 0 and by required, not by the buffer's content.
    if (required)
        *required = 0;
    return 0;
}

int ListCom(void *, char *buffer, unsigned size, unsigned *required)
{
    // The unused first parameter is the context pointer that EnumerateWideFrom passes along; this
    // adapter gives the narrow listing the signature needed there.
    return NZComIOEnumerator_linux::Enumerate(buffer, size, required);
}

int ListLpt(void *, char *buffer, unsigned size, unsigned *required)
{
    return NZLptIOEnumerator_linux::Enumerate(buffer, size, required);
}

int ListUsb(void *, char *buffer, unsigned size, unsigned *required)
{
    return NZUsbIOEnumerator_linux::Enumerate(buffer, size, required);
}

bool Cancelled(int *cancel)
{
    // A null flag means the caller cannot cancel. The atomic load lets another thread set the flag
    // while the discovery loop is running.
    return cancel && __atomic_load_n(cancel, __ATOMIC_ACQUIRE) != 0;
}

} // namespace

const char *Pos_LibraryVersion()
{
    return kLibraryVersion;
}

int Pos_EnumComA(char *buffer, unsigned size, unsigned *required)
{
    return NZComIOEnumerator_linux::Enumerate(buffer, size, required);
}

int Pos_EnumComW(wchar_t *buffer, unsigned size, unsigned *required)
{
    // The wide listing is built from the narrow one: the adapter supplies the text and the null is
    // its unused context.
    return NZEnumerator::EnumerateWideFrom(&ListCom, nullptr, buffer, size, required);
}

int Pos_EnumLptA(char *buffer, unsigned size, unsigned *required)
{
    return NZLptIOEnumerator_linux::Enumerate(buffer, size, required);
}

int Pos_EnumLptW(wchar_t *buffer, unsigned size, unsigned *required)
{
    return NZEnumerator::EnumerateWideFrom(&ListLpt, nullptr, buffer, size, required);
}

int Pos_EnumUsbA(char *buffer, unsigned size, unsigned *required)
{
    return NZUsbIOEnumerator_linux::Enumerate(buffer, size, required);
}

int Pos_EnumUsbW(wchar_t *buffer, unsigned size, unsigned *required)
{
    return NZEnumerator::EnumerateWideFrom(&ListUsb, nullptr, buffer, size, required);
}

int Pos_EnumUsbVidPidA(char *, unsigned, unsigned *required)
{
    return ListUsbVidPidOrPrinters(required);
}

int Pos_EnumUsbVidPidW(wchar_t *, unsigned, unsigned *required)
{
    return ListUsbVidPidOrPrinters(required);
}

int Pos_EnumPrnA(char *, unsigned, unsigned *required)
{
    return ListUsbVidPidOrPrinters(required);
}

int Pos_EnumPrnW(wchar_t *, unsigned, unsigned *required)
{
    return ListUsbVidPidOrPrinters(required);
}

// Returns at once without waiting for the timeout, and the callback is never called.
void Pos_EnumBtDeviceA(unsigned, int *, BtDeviceCallback, void *) {}

void Pos_EnumBleDeviceA(unsigned, int *, BtDeviceCallback, void *) {}

void Pos_EnumNetPrinterA(unsigned timeoutMs, int *cancel, NetPrinterCallback callback, void *user)
{
    // The enumerator is given pointers to hosts and udp, so both are declared before it and thus
    // outlive it.
    NZHostIPEnumerator_linux hosts;
    NZUdpClientIO_linux udp;
    NZNetPrinterEnumerator enumerator(&hosts, &udp);
    char addresses[100];
    // Zero filling makes bytes that the listing leaves untouched read as the empty string that
    // ends the loop below.
    memset(addresses, 0, sizeof(addresses));
    int count = hosts.Enumerate(addresses, sizeof(addresses), nullptr);
    // With no local address listed, a single broadcast is still tried with a null local address,
    // leaving the interface unnamed.
    if (count == 0) {
        enumerator.DiscoverIpNameA(nullptr, 0, kBroadcastAddress, NZNetPrinterEnumerator::kDiscoveryPort, timeoutMs,
                                   cancel, callback, user);
        return;
    }
    for (const char *local = addresses; *local && !Cancelled(cancel); local += strlen(local) + 1) {
        enumerator.DiscoverIpNameA(local, 0, kBroadcastAddress, NZNetPrinterEnumerator::kDiscoveryPort, timeoutMs,
                                   cancel, callback, user);
    }
}

void Pos_EnumNetPrinterW(unsigned timeoutMs, int *cancel, NetPrinterCallbackW callback, void *user)
{
    NZHostIPEnumerator_linux hosts;
    NZUdpClientIO_linux udp;
    NZNetPrinterEnumerator enumerator(&hosts, &udp);
    wchar_t addresses[100];
    memset(addresses, 0, sizeof(addresses));
    int count = hosts.EnumerateW(addresses, sizeof(addresses), nullptr);
    if (count == 0) {
        enumerator.DiscoverIpNameW(nullptr, 0, L"255.255.255.255", NZNetPrinterEnumerator::kDiscoveryPort, timeoutMs,
                                   cancel, callback, user);
        return;
    }
    // Same walk as in the narrow version, but wcslen and the pointer step both count wide
    // characters, not bytes.
    for (const wchar_t *local = addresses; *local && !Cancelled(cancel); local += wcslen(local) + 1) {
        enumerator.DiscoverIpNameW(local, 0, L"255.255.255.255", NZNetPrinterEnumerator::kDiscoveryPort, timeoutMs,
                                   cancel, callback, user);
    }
}

void *Pos_OpenComA(const char *path, int baudrate, int dataBits, int parity, int stopBits, int flowControl)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * {
        // The casts check nothing, so the four settings must already be values of the matching
        // enums.
        bool ok = h.comIO.Open(path, baudrate, static_cast<ComDataBits>(dataBits), static_cast<ComParity>(parity),
                               static_cast<ComStopBits>(stopBits), static_cast<ComFlowControl>(flowControl));
        return ok ? &h.comIO : nullptr;
    });
}

void *Pos_OpenComW(const wchar_t *path, int baudrate, int dataBits, int parity, int stopBits, int flowControl)
{
    // The converted text belongs to local, which stays in scope until the narrow call has
    // returned.
    LocalText local(path);
    return Pos_OpenComA(local.Get(), baudrate, dataBits, parity, stopBits, flowControl);
}

void *Pos_OpenLptA(const char *path)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * { return h.lptIO.Open(path) ? &h.lptIO : nullptr; });
}

void *Pos_OpenLptW(const wchar_t *path)
{
    LocalText local(path);
    return Pos_OpenLptA(local.Get());
}

void *Pos_OpenUsbA(const char *path)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * { return h.usbIO.Open(path) ? &h.usbIO : nullptr; });
}

void *Pos_OpenUsbW(const wchar_t *path)
{
    LocalText local(path);
    return Pos_OpenUsbA(local.Get());
}

void *Pos_OpenUsbVidPid(unsigned short vid, unsigned short pid)
{
    // Uses the same usbVidPidIO member as the text variant below; only the way the device is named
    // differs.
    return OpenHandle(
        [&](IOHandle &h) -> NZIO * { return h.usbVidPidIO.OpenUsbVidPid(vid, pid) ? &h.usbVidPidIO : nullptr; });
}

void *Pos_OpenUsbVidPidStringA(const char *text)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * { return h.usbVidPidIO.Open(text) ? &h.usbVidPidIO : nullptr; });
}

void *Pos_OpenUsbVidPidStringW(const wchar_t *text)
{
    LocalText local(text);
    return Pos_OpenUsbVidPidStringA(local.Get());
}

void *Pos_OpenTcpBindInterfaceA(const char *remoteIp, unsigned short port, const char *localIp, unsigned timeoutMs)
{
    return OpenTcp(remoteIp, port, localIp, timeoutMs);
}

void *Pos_OpenTcpBindInterfaceW(const wchar_t *remoteIp, unsigned short port, const wchar_t *localIp,
                                unsigned timeoutMs)
{
    LocalText remote(remoteIp);
    LocalText local(localIp);
    // A local address that was given but could not be converted must fail here. Passed on as null,
    // it would look like no address at all, and the connection would open without the requested
    // interface.
    if (localIp && !local.Get())
        return nullptr;
    return OpenTcp(remote.Get(), port, local.Get(), timeoutMs);
}

void *Pos_OpenTcpA(const char *remoteIp, unsigned short port, unsigned timeoutMs)
{
    return OpenTcp(remoteIp, port, nullptr, timeoutMs);
}

void *Pos_OpenTcpW(const wchar_t *remoteIp, unsigned short port, unsigned timeoutMs)
{
    // The null localIp skips the conversion check there, since only a non-null address can fail
    // it.
    return Pos_OpenTcpBindInterfaceW(remoteIp, port, nullptr, timeoutMs);
}

void *Pos_OpenUdpBindInterfaceA(const char *remoteIp, unsigned short remotePort, const char *localIp,
                                unsigned short localPort)
{
    return OpenUdp(remoteIp, remotePort, localIp, localPort);
}

void *Pos_OpenUdpBindInterfaceW(const wchar_t *remoteIp, unsigned short remotePort, const wchar_t *localIp,
                                unsigned short localPort)
{
    LocalText remote(remoteIp);
    LocalText local(localIp);
    // Same rule as for TCP: a failed conversion of the local address must not turn into an unbound
    // socket.
    if (localIp && !local.Get())
        return nullptr;
    return OpenUdp(remote.Get(), remotePort, local.Get(), localPort);
}

void *Pos_OpenFileNewA(const char *path)
{
    return OpenFile(path, false);
}

void *Pos_OpenFileNewW(const wchar_t *path)
{
    LocalText local(path);
    return OpenFile(local.Get(), false);
}

void *Pos_OpenFileAppendA(const char *path)
{
    return OpenFile(path, true);
}

void *Pos_OpenFileAppendW(const wchar_t *path)
{
    LocalText local(path);
    return OpenFile(local.Get(), true);
}

void *Pos_OpenMemory(unsigned size)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * { return h.memoryIO.Open(size) ? &h.memoryIO : nullptr; });
}

void *Pos_OpenPrnA(const char *name)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * { return h.prnIO.Open(name) ? &h.prnIO : nullptr; });
}

void *Pos_OpenPrnW(const wchar_t *name)
{
    LocalText local(name);
    return Pos_OpenPrnA(local.Get());
}

void *Pos_OpenBT2ByConnectA(const char *address)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * { return h.btSppIO.Open(address) ? &h.btSppIO : nullptr; });
}

void *Pos_OpenBT2ByConnectW(const wchar_t *address)
{
    LocalText local(address);
    return Pos_OpenBT2ByConnectA(local.Get());
}

void *Pos_OpenBT2ByListenA(unsigned timeoutMs, char *peerAddress)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * {
        // The listening server is a member of the same handle, so it lives as long as the
        // connection made from it. peerAddress is passed without a size, so providing enough room
        // is the caller's duty.
        return h.btSppIO.OpenWithListenA(&h.btSppServer, timeoutMs, peerAddress) ? &h.btSppIO : nullptr;
    });
}

void *Pos_OpenBT2ByListenW(unsigned timeoutMs, wchar_t *peerAddress)
{
    return OpenHandle([&](IOHandle &h) -> NZIO * {
        return h.btSppIO.OpenWithListenW(&h.btSppServer, timeoutMs, peerAddress) ? &h.btSppIO : nullptr;
    });
}

void *Pos_OpenBT4ByConnectA(const char *)
{
    // Looks the same to the caller as a failed open; no handle is created, so there is nothing to
    // close.
    return nullptr;
}

void *Pos_OpenBT4ByConnectW(const wchar_t *)
{
    return nullptr;
}

void *Pos_OpenBT4ByListenA(unsigned, char *)
{
    return nullptr;
}

void *Pos_OpenBT4ByListenW(unsigned, wchar_t *)
{
    return nullptr;
}

void *Pos_OpenBT4ByConnectPeripheral(void *peripheral)
{
    // The one BT4 open that can yield a handle: it takes an existing peripheral pointer instead of
    // an address.
    return OpenHandle([&](IOHandle &h) -> NZIO * { return h.bleIO.OpenPeripheral(peripheral) ? &h.bleIO : nullptr; });
}

void *Pos_OpenWebSocketA(const char *address, unsigned short port, unsigned timeoutMs)
{
    // Ends in the null returned by the bind variant, so no handle comes from here either.
    return Pos_OpenWebSocketBindInterfaceA(address, port, nullptr, timeoutMs);
}

void *Pos_OpenWebSocketW(const wchar_t *address, unsigned short port, unsigned timeoutMs)
{
    return Pos_OpenWebSocketBindInterfaceW(address, port, nullptr, timeoutMs);
}

void *Pos_OpenWebSocketBindInterfaceA(const char *, unsigned short, const char *, unsigned)
{
    return nullptr;
}

void *Pos_OpenWebSocketBindInterfaceW(const wchar_t *, unsigned short, const wchar_t *, unsigned)
{
    return nullptr;
}

void Pos_Close(void *handle)
{
    bool dropOpenReference = false;
    {
        // The inner scope ends this temporary reference before the open reference is released
        // below, so that it does not keep the handle alive itself.
        HandleRef h(handle);
        if (!h.Valid())
            return;
        // Closing comes before the reference is dropped: calls still running on other threads may
        // find the transport closed, but their references keep the object itself in memory.
        h->currentIO->NZIO::Close();
        // exchange returns the old value, so of two threads closing at once exactly one sees false
        // and releases the open reference. Releasing it twice would take away a reference held by
        // another call.
        dropOpenReference = !h->openReferenceDropped.exchange(true);
    }
    // The open reference keeps the handle alive until here; a second Pos_Close found the flag
    // set and leaves the remaining references to their holders.
    if (dropOpenReference)
        ptrs.Release(handle);
}

int Pos_Write(void *handle, const void *data, int length, int timeoutMs)
{
    HandleRef h(handle);
    if (!h.Valid())
        return NZIOResult_PortError;
    // The length is checked before the cast, because -1 would become 4294967295 as unsigned. Null
    // data is accepted only with length 0.
    if (length < 0 || (!data && length > 0))
        return NZIOResult_PortError;
    return h->currentIO->NZIO::Write(static_cast<const unsigned char *>(data), static_cast<unsigned>(length),
                                     static_cast<unsigned>(timeoutMs));
}

int Pos_Read(void *handle, void *buffer, int length, int timeoutMs)
{
    HandleRef h(handle);
    if (!h.Valid())
        return NZIOResult_PortError;
    // The same argument rule as in Pos_Write, so a bad buffer or length gives the same result as
    // an invalid handle.
    if (length < 0 || (!buffer && length > 0))
        return NZIOResult_PortError;
    return h->currentIO->BaseRead(static_cast<unsigned char *>(buffer), static_cast<unsigned>(length),
                                  static_cast<unsigned>(timeoutMs));
}

int Pos_ReadUntilByte(void *handle, void *buffer, int length, unsigned timeoutMs, unsigned char terminator)
{
    HandleRef h(handle);
    if (!h.Valid())
        return NZIOResult_PortError;
    if (length < 0 || (!buffer && length > 0))
        return NZIOResult_PortError;
    return h->currentIO->NZIO::ReadUntilByte(static_cast<unsigned char *>(buffer), static_cast<unsigned>(length),
                                             timeoutMs, terminator);
}

void Pos_SkipAvailable(void *handle)
{
    HandleRef h(handle);
    if (h.Valid())
        h->currentIO->SkipAvailable();
}

void Pos_FlushBuffer(void *handle)
{
    HandleRef h(handle);
    if (h.Valid())
        h->currentIO->FlushBuffer();
}

int Pos_SetReadedEvent(void *handle, DataEventCallback callback, void *user)
{
    HandleRef h(handle);
    if (!h.Valid())
        return 0;
    // The 1 returned below says only that the handle was valid; the callback is passed on without
    // a null check.
    h->currentIO->SetReadedEvent(callback, user);
    return 1;
}

int Pos_SetWritedEvent(void *handle, DataEventCallback callback, void *user)
{
    HandleRef h(handle);
    if (!h.Valid())
        return 0;
    h->currentIO->SetWritedEvent(callback, user);
    return 1;
}

int Pos_SetClosedEvent(void *handle, ClosedEventCallback callback, void *user)
{
    HandleRef h(handle);
    if (!h.Valid())
        return 0;
    h->currentIO->SetClosedEvent(callback, user);
    return 1;
}

void Pos_SetBT4WriteMode(void *handle, unsigned, unsigned, unsigned, unsigned)
{
    // Nothing to set on this platform; the reference is still taken, as for every call.
    HandleRef h(handle);
}

const void *Pos_MemoryData(void *handle)
{
    HandleRef h(handle);
    // Only a handle opened with Pos_OpenMemory has currentIO pointing at its own memoryIO; others
    // get null. The cast makes both sides the same base pointer type for the comparison.
    if (!h.Valid() || h->currentIO != static_cast<NZIO *>(&h->memoryIO))
        return nullptr;
    // The pointer is borrowed. The temporary reference ends on return, so the caller must keep the
    // handle open while using the data.
    return h->memoryIO.GetBufferData();
}

int Pos_MemoryDataLength(void *handle)
{
    HandleRef h(handle);
    if (!h.Valid() || h->currentIO != static_cast<NZIO *>(&h->memoryIO))
        return 0;
    unsigned length = h->memoryIO.GetBufferLength();
    // Clamps instead of letting the value turn negative: 3000000000 bytes are reported as
    // 2147483647. A 0 can mean either an empty buffer or a handle that is not a memory one.
    return length > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

void Pos_ClearMemoryData(void *handle)
{
    HandleRef h(handle);
    if (h.Valid() && h->currentIO == static_cast<NZIO *>(&h->memoryIO))
        h->memoryIO.ClearBufferData();
}

bool PL_Private_AddHandleRef(void *handle)
{
    // Each successful call must be matched by one PL_Private_ReleaseHandleRef, or the handle
    // outlives its Pos_Close.
    return ptrs.AddRef(handle);
}

bool PL_Private_ReleaseHandleRef(void *handle)
{
    return ptrs.Release(handle);
}

NZIO *PL_Private_GetHandleIOREF(void *handle)
{
    HandleRef h(handle);
    if (!h.Valid())
        return nullptr;
    // No reference is left with the caller: the one taken here ends on return. The transport is
    // part of the handle, so the caller needs its own reference for as long as it uses the
    // pointer.
    return h->currentIO;
}
