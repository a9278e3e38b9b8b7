// The port layer of the printer library: a flat function API over opaque, reference-counted
// port handles (void*), device listing and network discovery.
//
// Transfer results: n >= 0 bytes; -1 invalid handle, closed port, no read path running, or a
// refused argument (negative length, null buffer); -2 a transport without a write path; -3 a
// read failure. Waits count whole seconds: a time-out of t ms gives (t + 999) / 1000 seconds.
#ifndef PRINTERLIBS_BASIC_H
#define PRINTERLIBS_BASIC_H

#include "printerlibs/nzio.h"
#include "printerlibs/nznetprinterenumerator.h"

#include <wchar.h>

const char *Pos_LibraryVersion();

// Device listing. Each fills buffer with zero-terminated paths one after another and one more
// zero after the last; *required (may be null) receives the size the full list needs. A null
// buffer with size 0 only measures. Returns the number of entries copied. W sizes are in bytes.
int Pos_EnumComA(char *buffer, unsigned size, unsigned *required);
int Pos_EnumComW(wchar_t *buffer, unsigned size, unsigned *required);
int Pos_EnumLptA(char *buffer, unsigned size, unsigned *required);
int Pos_EnumLptW(wchar_t *buffer, unsigned size, unsigned *required);
int Pos_EnumUsbA(char *buffer, unsigned size, unsigned *required);
int Pos_EnumUsbW(wchar_t *buffer, unsigned size, unsigned *required);
// Nothing to list on this platform: 0, and *required 0.
int Pos_EnumUsbVidPidA(char *buffer, unsigned size, unsigned *required);
int Pos_EnumUsbVidPidW(wchar_t *buffer, unsigned size, unsigned *required);
int Pos_EnumPrnA(char *buffer, unsigned size, unsigned *required);
int Pos_EnumPrnW(wchar_t *buffer, unsigned size, unsigned *required);

// Bluetooth discovery is not available on this platform: no device is ever reported.
typedef void (*BtDeviceCallback)(const char *name, const char *address, const void *user);
void Pos_EnumBtDeviceA(unsigned timeoutMs, int *cancel, BtDeviceCallback callback, void *user);
void Pos_EnumBleDeviceA(unsigned timeoutMs, int *cancel, BtDeviceCallback callback, void *user);

// Broadcasts the discovery query from every local IPv4 address (one whole time-out each) and
// reports every answering printer. Another thread may set *cancel non-zero to stop; a null
// cancel pointer means never cancelled.
void Pos_EnumNetPrinterA(unsigned timeoutMs, int *cancel, NetPrinterCallback callback,
                         void *user);
void Pos_EnumNetPrinterW(unsigned timeoutMs, int *cancel, NetPrinterCallbackW callback,
                         void *user);

// Opening. Each returns a handle with one reference (Pos_Close's) or null; a failed open leaves
// nothing open or registered. W forms convert texts with the C library's locale conversion.
void *Pos_OpenComA(const char *path, int baudrate, int dataBits, int parity, int stopBits,
                   int flowControl);
void *Pos_OpenComW(const wchar_t *path, int baudrate, int dataBits, int parity, int stopBits,
                   int flowControl);
void *Pos_OpenLptA(const char *path);
void *Pos_OpenLptW(const wchar_t *path);
void *Pos_OpenUsbA(const char *path);
void *Pos_OpenUsbW(const wchar_t *path);
void *Pos_OpenUsbVidPid(unsigned short vid, unsigned short pid);
void *Pos_OpenUsbVidPidStringA(const char *text);
void *Pos_OpenUsbVidPidStringW(const wchar_t *text);
void *Pos_OpenTcpBindInterfaceA(const char *remoteIp, unsigned short port, const char *localIp,
                                unsigned timeoutMs);
void *Pos_OpenTcpBindInterfaceW(const wchar_t *remoteIp, unsigned short port,
                                const wchar_t *localIp, unsigned timeoutMs);
void *Pos_OpenTcpA(const char *remoteIp, unsigned short port, unsigned timeoutMs);
void *Pos_OpenTcpW(const wchar_t *remoteIp, unsigned short port, unsigned timeoutMs);
void *Pos_OpenUdpBindInterfaceA(const char *remoteIp, unsigned short remotePort,
                                const char *localIp, unsigned short localPort);
void *Pos_OpenUdpBindInterfaceW(const wchar_t *remoteIp, unsigned short remotePort,
                                const wchar_t *localIp, unsigned short localPort);
void *Pos_OpenFileNewA(const char *path);
void *Pos_OpenFileNewW(const wchar_t *path);
void *Pos_OpenFileAppendA(const char *path);
void *Pos_OpenFileAppendW(const wchar_t *path);
void *Pos_OpenMemory(unsigned size);
// Not available on this platform: always null.
void *Pos_OpenPrnA(const char *name);
void *Pos_OpenPrnW(const wchar_t *name);
void *Pos_OpenBT2ByConnectA(const char *address);
void *Pos_OpenBT2ByConnectW(const wchar_t *address);
void *Pos_OpenBT2ByListenA(unsigned timeoutMs, char *peerAddress);
// Clears the first 18 wide characters of peerAddress.
void *Pos_OpenBT2ByListenW(unsigned timeoutMs, wchar_t *peerAddress);
void *Pos_OpenBT4ByConnectA(const char *address);
void *Pos_OpenBT4ByConnectW(const wchar_t *address);
void *Pos_OpenBT4ByListenA(unsigned timeoutMs, char *peerAddress);
void *Pos_OpenBT4ByListenW(unsigned timeoutMs, wchar_t *peerAddress);
void *Pos_OpenBT4ByConnectPeripheral(void *peripheral);
void *Pos_OpenWebSocketA(const char *address, unsigned short port, unsigned timeoutMs);
void *Pos_OpenWebSocketW(const wchar_t *address, unsigned short port, unsigned timeoutMs);
void *Pos_OpenWebSocketBindInterfaceA(const char *address, unsigned short port,
                                      const char *localIp, unsigned timeoutMs);
void *Pos_OpenWebSocketBindInterfaceW(const wchar_t *address, unsigned short port,
                                      const wchar_t *localIp, unsigned timeoutMs);

// Closes the port (waiting for its reader thread; the closed event runs on this thread) and
// drops the open reference. The handle is dead afterwards for this caller; it is destroyed
// when the last reference taken with PL_Private_AddHandleRef goes. A repeated Pos_Close on a
// handle kept alive by such a reference does nothing.
void Pos_Close(void *handle);
// Bytes accepted by one transport write (possibly fewer than length), 0 when the port did not
// become writable within the time-out, or a negative code.
int Pos_Write(void *handle, const void *data, int length, int timeoutMs);
// Bytes taken from the receive ring within the whole-second budget (possibly 0).
int Pos_Read(void *handle, void *buffer, int length, int timeoutMs);
// Reads until the terminator (included) or length bytes or the budget.
int Pos_ReadUntilByte(void *handle, void *buffer, int length, unsigned timeoutMs,
                      unsigned char terminator);
void Pos_SkipAvailable(void *handle);
void Pos_FlushBuffer(void *handle);
// 1, or 0 for an invalid handle. The readed event runs on the port's reader thread before the
// chunk enters the receive ring and must not close the port; the closed event must call no
// function of this file.
int Pos_SetReadedEvent(void *handle, DataEventCallback callback, void *user);
int Pos_SetWritedEvent(void *handle, DataEventCallback callback, void *user);
int Pos_SetClosedEvent(void *handle, ClosedEventCallback callback, void *user);
void Pos_SetBT4WriteMode(void *handle, unsigned mode, unsigned packetSize, unsigned timeoutMs,
                         unsigned retries);
// Memory ports only: the collected bytes (null otherwise), their count (0 otherwise), and
// emptying them (buffer kept).
const void *Pos_MemoryData(void *handle);
int Pos_MemoryDataLength(void *handle);
void Pos_ClearMemoryData(void *handle);

// Direct access to a handle's transport for code that keeps using it across calls: hold a
// reference from PL_Private_AddHandleRef while using the transport from PL_Private_GetHandleIOREF
// (which keeps none of its own), then give it back. Release returns true only when it
// destroyed the handle.
bool PL_Private_AddHandleRef(void *handle);
bool PL_Private_ReleaseHandleRef(void *handle);
NZIO *PL_Private_GetHandleIOREF(void *handle);

#endif
