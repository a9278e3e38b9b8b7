/* The printer library's C interface: everything the shared library exports, and nothing else.
 *
 * Ports are opaque handles (void *). Every function takes a reference on its handle for the length
 * of the call and gives its failure value (null, -1, 0 or nothing) for a null or unknown handle.
 *
 * Command functions (Pos_, Page_, Label_) build one printer command and write it in one write;
 * they return 1 when every byte was written and 0 otherwise, and send nothing when an argument is
 * refused (a null text, path or array, a count or length that does not fit its field). One-byte
 * fields take an argument's low 8 bits, two-byte fields its low 16 bits, low byte first unless
 * said otherwise.
 *
 * Texts of functions ending in A are sent as they are; W texts are wide strings converted as the
 * function says. A pixel source is six arguments: the pixel buffer, its length (not read), the
 * width and height in pixels, the row stride in bytes and the pixel format (1 mono MSB first,
 * 2 mono LSB first, 3 gray, 4 RGB888, 5 BGR888, 6 ARGB8888, 7 RGBA8888, 8 ABGR8888, 9 BGRA8888).
 * Binarisation methods: 0 ordered dithering, 1 threshold at the mean gray.
 *
 * Transfer results: n >= 0 bytes; -1 invalid handle, closed port or a refused argument; -2 a
 * command not written whole, or a transport without a write path; -3 a read failure; -4 a
 * time-out. Waits count whole seconds: a time-out of t ms gives (t + 999) / 1000 seconds.
 */
#ifndef PRINTERLIBS_H
#define PRINTERLIBS_H

#include <stdbool.h>
#include <wchar.h>

#if defined(PRINTERLIBS_BUILDING)
#define PRINTERLIBS_API __attribute__((visibility("default")))
#else
#define PRINTERLIBS_API
#endif

#ifdef __cplusplus
class NZIO;
extern "C" {
#else
typedef struct NZIO NZIO;
#endif

/* The data pointer is valid only during the call. */
typedef void (*DataEventCallback)(const unsigned char *data, unsigned length, void *user);
typedef void (*ClosedEventCallback)(void *user);
/* localIp is the local address whose query got the answer (null when none was known). */
typedef void (*NetPrinterCallback)(const char *localIp, const char *mac, const char *ip, const char *name,
                                   const void *user);
typedef void (*NetPrinterCallbackW)(const wchar_t *localIp, const wchar_t *mac, const wchar_t *ip, const wchar_t *name,
                                    const void *user);
typedef void (*BtDeviceCallback)(const char *name, const char *address, const void *user);

/* The page-mode area (width, height) and a computed print position (x, y). */
typedef struct PL_Utils_Size {
    int width;
    int height;
} PL_Utils_Size;
typedef struct PL_Utils_Point {
    int x;
    int y;
} PL_Utils_Point;

/* ==== Ports ================================================================================== */

PRINTERLIBS_API const char *Pos_LibraryVersion(void);

/* Device listing. Each fills buffer with zero-terminated paths one after another and one more
 * zero after the last; *required (may be null) receives the size the full list needs. A null
 * buffer with size 0 only measures. Returns the number of entries copied. W sizes are in bytes. */
PRINTERLIBS_API int Pos_EnumComA(char *buffer, unsigned size, unsigned *required);
PRINTERLIBS_API int Pos_EnumComW(wchar_t *buffer, unsigned size, unsigned *required);
PRINTERLIBS_API int Pos_EnumLptA(char *buffer, unsigned size, unsigned *required);
PRINTERLIBS_API int Pos_EnumLptW(wchar_t *buffer, unsigned size, unsigned *required);
PRINTERLIBS_API int Pos_EnumUsbA(char *buffer, unsigned size, unsigned *required);
PRINTERLIBS_API int Pos_EnumUsbW(wchar_t *buffer, unsigned size, unsigned *required);
/* Nothing to list on this platform: 0, and *required 0. */
PRINTERLIBS_API int Pos_EnumUsbVidPidA(char *buffer, unsigned size, unsigned *required);
PRINTERLIBS_API int Pos_EnumUsbVidPidW(wchar_t *buffer, unsigned size, unsigned *required);
PRINTERLIBS_API int Pos_EnumPrnA(char *buffer, unsigned size, unsigned *required);
PRINTERLIBS_API int Pos_EnumPrnW(wchar_t *buffer, unsigned size, unsigned *required);

/* Bluetooth discovery is not available on this platform: no device is ever reported. */
PRINTERLIBS_API void Pos_EnumBtDeviceA(unsigned timeoutMs, int *cancel, BtDeviceCallback callback, void *user);
PRINTERLIBS_API void Pos_EnumBleDeviceA(unsigned timeoutMs, int *cancel, BtDeviceCallback callback, void *user);

/* Broadcasts the discovery query from every local IPv4 address (one whole time-out each) and
 * reports every answering printer. Another thread may set *cancel non-zero to stop; a null
 * cancel pointer means never cancelled. */
PRINTERLIBS_API void Pos_EnumNetPrinterA(unsigned timeoutMs, int *cancel, NetPrinterCallback callback, void *user);
PRINTERLIBS_API void Pos_EnumNetPrinterW(unsigned timeoutMs, int *cancel, NetPrinterCallbackW callback, void *user);

/* Opening. Each returns a handle with one reference (Pos_Close's) or null; a failed open leaves
 * nothing open or registered. W forms convert texts with the C library's locale conversion. */
PRINTERLIBS_API void *Pos_OpenComA(const char *path, int baudrate, int dataBits, int parity, int stopBits,
                                   int flowControl);
PRINTERLIBS_API void *Pos_OpenComW(const wchar_t *path, int baudrate, int dataBits, int parity, int stopBits,
                                   int flowControl);
PRINTERLIBS_API void *Pos_OpenLptA(const char *path);
PRINTERLIBS_API void *Pos_OpenLptW(const wchar_t *path);
PRINTERLIBS_API void *Pos_OpenUsbA(const char *path);
PRINTERLIBS_API void *Pos_OpenUsbW(const wchar_t *path);
PRINTERLIBS_API void *Pos_OpenUsbVidPid(unsigned short vid, unsigned short pid);
PRINTERLIBS_API void *Pos_OpenUsbVidPidStringA(const char *text);
PRINTERLIBS_API void *Pos_OpenUsbVidPidStringW(const wchar_t *text);
PRINTERLIBS_API void *Pos_OpenTcpBindInterfaceA(const char *remoteIp, unsigned short port, const char *localIp,
                                                unsigned timeoutMs);
PRINTERLIBS_API void *Pos_OpenTcpBindInterfaceW(const wchar_t *remoteIp, unsigned short port, const wchar_t *localIp,
                                                unsigned timeoutMs);
PRINTERLIBS_API void *Pos_OpenTcpA(const char *remoteIp, unsigned short port, unsigned timeoutMs);
PRINTERLIBS_API void *Pos_OpenTcpW(const wchar_t *remoteIp, unsigned short port, unsigned timeoutMs);
PRINTERLIBS_API void *Pos_OpenUdpBindInterfaceA(const char *remoteIp, unsigned short remotePort, const char *localIp,
                                                unsigned short localPort);
PRINTERLIBS_API void *Pos_OpenUdpBindInterfaceW(const wchar_t *remoteIp, unsigned short remotePort,
                                                const wchar_t *localIp, unsigned short localPort);
PRINTERLIBS_API void *Pos_OpenFileNewA(const char *path);
PRINTERLIBS_API void *Pos_OpenFileNewW(const wchar_t *path);
PRINTERLIBS_API void *Pos_OpenFileAppendA(const char *path);
PRINTERLIBS_API void *Pos_OpenFileAppendW(const wchar_t *path);
PRINTERLIBS_API void *Pos_OpenMemory(unsigned size);
/* Not available on this platform: always null. */
PRINTERLIBS_API void *Pos_OpenPrnA(const char *name);
PRINTERLIBS_API void *Pos_OpenPrnW(const wchar_t *name);
PRINTERLIBS_API void *Pos_OpenBT2ByConnectA(const char *address);
PRINTERLIBS_API void *Pos_OpenBT2ByConnectW(const wchar_t *address);
PRINTERLIBS_API void *Pos_OpenBT2ByListenA(unsigned timeoutMs, char *peerAddress);
/* Clears the first 18 wide characters of peerAddress. */
PRINTERLIBS_API void *Pos_OpenBT2ByListenW(unsigned timeoutMs, wchar_t *peerAddress);
PRINTERLIBS_API void *Pos_OpenBT4ByConnectA(const char *address);
PRINTERLIBS_API void *Pos_OpenBT4ByConnectW(const wchar_t *address);
PRINTERLIBS_API void *Pos_OpenBT4ByListenA(unsigned timeoutMs, char *peerAddress);
PRINTERLIBS_API void *Pos_OpenBT4ByListenW(unsigned timeoutMs, wchar_t *peerAddress);
PRINTERLIBS_API void *Pos_OpenBT4ByConnectPeripheral(void *peripheral);
PRINTERLIBS_API void *Pos_OpenWebSocketA(const char *address, unsigned short port, unsigned timeoutMs);
PRINTERLIBS_API void *Pos_OpenWebSocketW(const wchar_t *address, unsigned short port, unsigned timeoutMs);
PRINTERLIBS_API void *Pos_OpenWebSocketBindInterfaceA(const char *address, unsigned short port, const char *localIp,
                                                      unsigned timeoutMs);
PRINTERLIBS_API void *Pos_OpenWebSocketBindInterfaceW(const wchar_t *address, unsigned short port,
                                                      const wchar_t *localIp, unsigned timeoutMs);

/* Closes the port (waiting for its reader thread; the closed event runs on this thread) and
 * drops the open reference. The handle is dead afterwards for this caller; it is destroyed
 * when the last reference taken with PL_Private_AddHandleRef goes. A repeated Pos_Close on a
 * handle kept alive by such a reference does nothing. */
PRINTERLIBS_API void Pos_Close(void *handle);
/* Bytes accepted by one transport write (possibly fewer than length), 0 when the port did not
 * become writable within the time-out, or a negative code; after a system write failed, errno
 * holds its reason. */
PRINTERLIBS_API int Pos_Write(void *handle, const void *data, int length, int timeoutMs);
/* Bytes taken from the receive ring within the whole-second budget (possibly 0). */
PRINTERLIBS_API int Pos_Read(void *handle, void *buffer, int length, int timeoutMs);
/* Reads until the terminator (included) or length bytes or the budget. */
PRINTERLIBS_API int Pos_ReadUntilByte(void *handle, void *buffer, int length, unsigned timeoutMs,
                                      unsigned char terminator);
PRINTERLIBS_API void Pos_SkipAvailable(void *handle);
PRINTERLIBS_API void Pos_FlushBuffer(void *handle);
/* 1, or 0 for an invalid handle. The readed event runs on the port's reader thread before the
 * chunk enters the receive ring and must not close the port; the closed event must call no
 * function of this library. */
PRINTERLIBS_API int Pos_SetReadedEvent(void *handle, DataEventCallback callback, void *user);
PRINTERLIBS_API int Pos_SetWritedEvent(void *handle, DataEventCallback callback, void *user);
PRINTERLIBS_API int Pos_SetClosedEvent(void *handle, ClosedEventCallback callback, void *user);
PRINTERLIBS_API void Pos_SetBT4WriteMode(void *handle, unsigned mode, unsigned packetSize, unsigned timeoutMs,
                                         unsigned retries);
/* Memory ports only: the collected bytes (null otherwise), their count (0 otherwise), and
 * emptying them (buffer kept). */
PRINTERLIBS_API const void *Pos_MemoryData(void *handle);
PRINTERLIBS_API int Pos_MemoryDataLength(void *handle);
PRINTERLIBS_API void Pos_ClearMemoryData(void *handle);

/* Direct access to a handle's transport for code that keeps using it across calls: hold a
 * reference from PL_Private_AddHandleRef while using the transport from PL_Private_GetHandleIOREF
 * (which keeps none of its own), then give it back. Release returns true only when it destroyed
 * the handle. */
PRINTERLIBS_API bool PL_Private_AddHandleRef(void *handle);
PRINTERLIBS_API bool PL_Private_ReleaseHandleRef(void *handle);
PRINTERLIBS_API NZIO *PL_Private_GetHandleIOREF(void *handle);

/* Size of an image file or of its bytes; outputs may be null. */
PRINTERLIBS_API bool Pos_GetImageSizeFromFileA(const char *path, int *bits, int *width, int *height);
/* The path is converted to the locale's encoding first. */
PRINTERLIBS_API bool Pos_GetImageSizeFromFileW(const wchar_t *path, int *bits, int *width, int *height);
PRINTERLIBS_API bool Pos_GetImageSizeFromData(const unsigned char *data, int size, int *bits, int *width, int *height);

/* ==== ESC/POS: printer control, positions, text and settings ================================ */

PRINTERLIBS_API int Pos_KickOutDrawer(void *handle, int m, int t1, int t2);
/* Sends the time as ms / 100. */
PRINTERLIBS_API int Pos_Beep(void *handle, int count, int ms);
PRINTERLIBS_API int Pos_FeedAndHalfCutPaper(void *handle);
PRINTERLIBS_API int Pos_FullCutPaper(void *handle);
PRINTERLIBS_API int Pos_HalfCutPaper(void *handle);
PRINTERLIBS_API int Pos_ResetPrinter(void *handle);
PRINTERLIBS_API int Pos_PrintSelfTestPage(void *handle);
/* A setting block of up to 65535 bytes; a longer one is refused. */
PRINTERLIBS_API int Pos_SetPrinter(void *handle, int kind, const void *data, unsigned length);
PRINTERLIBS_API int Pos_SetPrintSpeed(void *handle, int speed);
PRINTERLIBS_API int Pos_SetPrintDensity(void *handle, int density);
PRINTERLIBS_API int Pos_SetPrintHeatPara(void *handle, unsigned maxDots, unsigned heatTime, unsigned heatInterval);

PRINTERLIBS_API int Pos_SetMovementUnit(void *handle, int x, int y);
PRINTERLIBS_API int Pos_SetPrintAreaLeftMargin(void *handle, int n);
PRINTERLIBS_API int Pos_SetPrintAreaWidth(void *handle, int n);
PRINTERLIBS_API int Pos_SetHorizontalAbsolutePrintPosition(void *handle, int n);
PRINTERLIBS_API int Pos_SetHorizontalRelativePrintPosition(void *handle, int n);
PRINTERLIBS_API int Pos_SetVerticalAbsolutePrintPosition(void *handle, int n);
PRINTERLIBS_API int Pos_SetVerticalRelativePrintPosition(void *handle, int n);
PRINTERLIBS_API int Pos_SetAlignment(void *handle, int n);
PRINTERLIBS_API int Pos_FeedLine(void *handle, int n);
PRINTERLIBS_API int Pos_FeedDot(void *handle, int n);

/* Text up to its NUL, with the long time-out for large transfers. W forms convert first and send
 * nothing when the text does not convert whole. */
PRINTERLIBS_API int Pos_PrintTextA(void *handle, const char *text);
PRINTERLIBS_API int Pos_PrintTextInUTF8W(void *handle, const wchar_t *text);
PRINTERLIBS_API int Pos_PrintTextInGBKW(void *handle, const wchar_t *text);
PRINTERLIBS_API int Pos_PrintTextInBIG5W(void *handle, const wchar_t *text);
PRINTERLIBS_API int Pos_PrintTextInShiftJISW(void *handle, const wchar_t *text);
PRINTERLIBS_API int Pos_PrintTextInEUCKRW(void *handle, const wchar_t *text);

/* The functions that change text or barcode sizes also record them for the page-mode position
 * rules, once the command was written whole. */
PRINTERLIBS_API int Pos_SetTextScale(void *handle, int widthScale, int heightScale);
PRINTERLIBS_API int Pos_SetAsciiTextFontType(void *handle, int n);
PRINTERLIBS_API int Pos_SetTextBold(void *handle, int n);
/* Two commands (ESC - and FS -); the result is the second's. */
PRINTERLIBS_API int Pos_SetTextUnderline(void *handle, int n);
PRINTERLIBS_API int Pos_SetTextUpsideDown(void *handle, int n);
PRINTERLIBS_API int Pos_SetTextWhiteOnBlack(void *handle, int n);
PRINTERLIBS_API int Pos_SetTextRotate(void *handle, int n);
PRINTERLIBS_API int Pos_SetTextLineHeight(void *handle, int n);
PRINTERLIBS_API int Pos_SetAsciiTextCharRightSpacing(void *handle, int n);
PRINTERLIBS_API int Pos_SetKanjiTextCharSpacing(void *handle, int left, int right);

PRINTERLIBS_API int Pos_SetSingleByteMode(void *handle);
PRINTERLIBS_API int Pos_SetCharacterSet(void *handle, int n);
PRINTERLIBS_API int Pos_SetCharacterCodepage(void *handle, int n);
PRINTERLIBS_API int Pos_SetMultiByteMode(void *handle);
PRINTERLIBS_API int Pos_SetMultiByteEncoding(void *handle, int n);

/* User-defined characters: images thresholded into a 12 x 24 (character) or 24 x 24 (kanji)
 * cell; files and file bytes are scaled to the cell, pixel sources are taken at their own size
 * and cut to the cell. */
PRINTERLIBS_API int Pos_SetUserCharacterPatternFromFileA(void *handle, int c, const char *path);
PRINTERLIBS_API int Pos_SetUserCharacterPatternFromFileW(void *handle, int c, const wchar_t *path);
PRINTERLIBS_API int Pos_SetUserCharacterPatternFromData(void *handle, int c, const unsigned char *data, int length);
PRINTERLIBS_API int Pos_SetUserCharacterPatternFromPixels(void *handle, int c, const unsigned char *pixels,
                                                          unsigned length, int width, int height, int stride,
                                                          int format);
PRINTERLIBS_API int Pos_ClearUserCharacterPattern(void *handle, int c);
PRINTERLIBS_API int Pos_SetUserCharacterEnable(void *handle, int enable);
PRINTERLIBS_API int Pos_SetUserKanjiPatternFromFileA(void *handle, int c1, int c2, const char *path);
PRINTERLIBS_API int Pos_SetUserKanjiPatternFromFileW(void *handle, int c1, int c2, const wchar_t *path);
PRINTERLIBS_API int Pos_SetUserKanjiPatternFromData(void *handle, int c1, int c2, const unsigned char *data,
                                                    int length);
PRINTERLIBS_API int Pos_SetUserKanjiPatternFromPixels(void *handle, int c1, int c2, const unsigned char *pixels,
                                                      unsigned length, int width, int height, int stride, int format);

PRINTERLIBS_API int Pos_EnableBlackMarkMode(void *handle);
PRINTERLIBS_API int Pos_DisableBlackMarkMode(void *handle);
PRINTERLIBS_API int Pos_SetBlackMarkMaxFindLength(void *handle, int n);
PRINTERLIBS_API int Pos_SetBlackMarkMaxFindLengthRuntime(void *handle, int n);
PRINTERLIBS_API int Pos_FindBlackMark(void *handle);
/* A negative n is sent as a sign byte 1 and the magnitude. */
PRINTERLIBS_API int Pos_SetBlackMarkPaperPrintPosition(void *handle, int n);
PRINTERLIBS_API int Pos_SetBlackMarkPaperCutPosition(void *handle, int n);
PRINTERLIBS_API int Pos_FullCutBlackMarkPaper(void *handle);
PRINTERLIBS_API int Pos_HalfCutBlackMarkPaper(void *handle);

/* 0 as soon as the printer answers DLE r 1 with any byte (it answers once everything before is
 * done); a negative transfer code otherwise. */
PRINTERLIBS_API int Pos_QueryPrinterBufferEmpty(void *handle, unsigned timeoutMs);
/* The four real-time status bytes (printer, off-line, error, paper) as one little-endian value;
 * -1 on any failure. */
PRINTERLIBS_API int Pos_QueryPrinterStatus(void *handle, unsigned timeoutMs);
/* Asks for the result of the ticket just sent: 0 printed, -102 printer off line, -103 the ticket
 * failed, or a negative transfer code. */
PRINTERLIBS_API int Pos_QueryPrintResult(void *handle, unsigned timeoutMs);

/* ==== ESC/POS: barcodes, 2D codes and images ================================================ */

PRINTERLIBS_API int Pos_SetBarcodeUnitWidth(void *handle, int n);
PRINTERLIBS_API int Pos_SetBarcodeHeight(void *handle, int n);
PRINTERLIBS_API int Pos_SetBarcodeReadableTextFontType(void *handle, int n);
PRINTERLIBS_API int Pos_SetBarcodeReadableTextPosition(void *handle, int n);

/* GS k with a one-byte length: texts longer than 255 bytes are refused. W forms send UTF-8. */
PRINTERLIBS_API int Pos_PrintBarcodeA(void *handle, int type, const char *text);
PRINTERLIBS_API int Pos_PrintBarcodeW(void *handle, int type, const wchar_t *text);
PRINTERLIBS_API int Pos_PrintQRCodeA(void *handle, int version, int errorLevel, const char *text);
PRINTERLIBS_API int Pos_PrintQRCodeW(void *handle, int version, int errorLevel, const wchar_t *text);
PRINTERLIBS_API int Pos_PrintQRCodeUseEpsonCmdA(void *handle, int moduleSize, int errorLevel, const char *text);
PRINTERLIBS_API int Pos_PrintQRCodeUseEpsonCmdW(void *handle, int moduleSize, int errorLevel, const wchar_t *text);
PRINTERLIBS_API int Pos_PrintPDF417BarcodeUseEpsonCmdA(void *handle, int columns, int rows, int moduleWidth,
                                                       int rowHeight, int errorLevel, int options, const char *text);
PRINTERLIBS_API int Pos_PrintPDF417BarcodeUseEpsonCmdW(void *handle, int columns, int rows, int moduleWidth,
                                                       int rowHeight, int errorLevel, int options, const wchar_t *text);
PRINTERLIBS_API int Pos_PrintDoubleQRCodeA(void *handle, int n, int x1, int a1, int b1, const char *text1, int x2,
                                           int a2, int b2, const char *text2);
PRINTERLIBS_API int Pos_PrintDoubleQRCodeW(void *handle, int n, int x1, int a1, int b1, const wchar_t *text1, int x2,
                                           int a2, int b2, const wchar_t *text2);

/* Raster images (GS v 0 bands of 24 rows); compression 1 sends run-length line records, 2 JBIG
 * bands; any other compression is refused. */
PRINTERLIBS_API int Pos_PrintRasterImageWithCompressFromFileA(void *handle, int width, int height, const char *path,
                                                              int method, int compression);
PRINTERLIBS_API int Pos_PrintRasterImageWithCompressFromFileW(void *handle, int width, int height, const wchar_t *path,
                                                              int method, int compression);
PRINTERLIBS_API int Pos_PrintRasterImageWithCompressFromData(void *handle, int width, int height,
                                                             const unsigned char *data, int length, int method,
                                                             int compression);
PRINTERLIBS_API int Pos_PrintRasterImageWithCompressFromPixels(void *handle, const unsigned char *pixels,
                                                               unsigned length, int width, int height, int stride,
                                                               int format, int method, int compression);
PRINTERLIBS_API int Pos_PrintRasterImageFromFileA(void *handle, int width, int height, const char *path, int method);
PRINTERLIBS_API int Pos_PrintRasterImageFromFileW(void *handle, int width, int height, const wchar_t *path, int method);
PRINTERLIBS_API int Pos_PrintRasterImageFromData(void *handle, int width, int height, const unsigned char *data,
                                                 int length, int method);
PRINTERLIBS_API int Pos_PrintRasterImageFromPixels(void *handle, const unsigned char *pixels, unsigned length,
                                                   int width, int height, int stride, int format, int method);

/* One ESC * line of the image's top 24 rows at its own width. */
PRINTERLIBS_API int Pos_FillDotImageToCurrentLineFromFileA(void *handle, const char *path, int method);
PRINTERLIBS_API int Pos_FillDotImageToCurrentLineFromFileW(void *handle, const wchar_t *path, int method);
PRINTERLIBS_API int Pos_FillDotImageToCurrentLineFromData(void *handle, const unsigned char *data, int length,
                                                          int method);
PRINTERLIBS_API int Pos_FillDotImageToCurrentLineFromPixels(void *handle, const unsigned char *pixels, unsigned length,
                                                            int width, int height, int stride, int format, int method);
/* ESC * bands of 24 rows, each placed at dot x and followed by a 24-dot feed. */
PRINTERLIBS_API int Pos_PrintDotImageSpecifyHorizontalPositionFromFileA(void *handle, int x, int width, int height,
                                                                        const char *path, int method);
PRINTERLIBS_API int Pos_PrintDotImageSpecifyHorizontalPositionFromFileW(void *handle, int x, int width, int height,
                                                                        const wchar_t *path, int method);
PRINTERLIBS_API int Pos_PrintDotImageSpecifyHorizontalPositionFromData(void *handle, int x, int width, int height,
                                                                       const unsigned char *data, int length,
                                                                       int method);
PRINTERLIBS_API int Pos_PrintDotImageSpecifyHorizontalPositionFromPixels(void *handle, int x,
                                                                         const unsigned char *pixels, unsigned length,
                                                                         int width, int height, int stride, int format,
                                                                         int method);

/* NV images: count 0 to 255 (0 clears every stored image); an image that cannot be read is
 * stored empty. */
PRINTERLIBS_API int Pos_SetNVImageFromFilesA(void *handle, int count, const char *const *paths);
PRINTERLIBS_API int Pos_SetNVImageFromFilesW(void *handle, int count, const wchar_t *const *paths);
PRINTERLIBS_API int Pos_SetNVImageFromDatas(void *handle, int count, const unsigned char *const *datas,
                                            const int *lengths);
PRINTERLIBS_API int Pos_ClearNVImage(void *handle);
PRINTERLIBS_API int Pos_PrintNVImage(void *handle, int n);

/* The RAM image is at most 255 bytes wide and 255 bytes (2040 dots) high. */
PRINTERLIBS_API int Pos_SetRAMImageFromFileA(void *handle, int width, int height, const char *path, int method);
PRINTERLIBS_API int Pos_SetRAMImageFromFileW(void *handle, int width, int height, const wchar_t *path, int method);
PRINTERLIBS_API int Pos_SetRAMImageFromData(void *handle, int width, int height, const unsigned char *data, int length,
                                            int method);
PRINTERLIBS_API int Pos_SetRAMImageFromPixels(void *handle, const unsigned char *pixels, unsigned length, int width,
                                              int height, int stride, int format, int method);
PRINTERLIBS_API int Pos_PrintRAMImage(void *handle);

PRINTERLIBS_API int Pos_PrintHorizontalLine(void *handle, int x1, int x2);
/* thickness copies of the line, 1 to 65535. */
PRINTERLIBS_API int Pos_PrintHorizontalLineSpecifyThickness(void *handle, int x1, int x2, int thickness);
/* 1 to 255 lines on one row. */
PRINTERLIBS_API int Pos_PrintMultipleHorizontalLinesAtOneRow(void *handle, int count, const int *starts,
                                                             const int *ends);

PRINTERLIBS_API int Pos_PrintBitRasterImageUseDC2StarCmdFromFileA(void *handle, int width, int height, const char *path,
                                                                  int method);
PRINTERLIBS_API int Pos_PrintBitRasterImageUseDC2StarCmdFromFileW(void *handle, int width, int height,
                                                                  const wchar_t *path, int method);
PRINTERLIBS_API int Pos_PrintBitRasterImageUseDC2StarCmdFromData(void *handle, int width, int height,
                                                                 const unsigned char *data, int length, int method);
PRINTERLIBS_API int Pos_PrintMsbRasterImageUseDC2VCmdFromFileA(void *handle, int width, int height, const char *path,
                                                               int method);
PRINTERLIBS_API int Pos_PrintMsbRasterImageUseDC2VCmdFromFileW(void *handle, int width, int height, const wchar_t *path,
                                                               int method);
PRINTERLIBS_API int Pos_PrintMsbRasterImageUseDC2VCmdFromData(void *handle, int width, int height,
                                                              const unsigned char *data, int length, int method);
PRINTERLIBS_API int Pos_PrintLsbRasterImageUseDC2vCmdFromFileA(void *handle, int width, int height, const char *path,
                                                               int method);
PRINTERLIBS_API int Pos_PrintLsbRasterImageUseDC2vCmdFromFileW(void *handle, int width, int height, const wchar_t *path,
                                                               int method);
PRINTERLIBS_API int Pos_PrintLsbRasterImageUseDC2vCmdFromData(void *handle, int width, int height,
                                                              const unsigned char *data, int length, int method);
PRINTERLIBS_API int Pos_PrintEpsonTM88IVImageUseGS8CmdFromFileA(void *handle, int width, int height, const char *path,
                                                                int method);
PRINTERLIBS_API int Pos_PrintEpsonTM88IVImageUseGS8CmdFromFileW(void *handle, int width, int height,
                                                                const wchar_t *path, int method);
PRINTERLIBS_API int Pos_PrintEpsonTM88IVImageUseGS8CmdFromData(void *handle, int width, int height,
                                                               const unsigned char *data, int length, int method);
PRINTERLIBS_API int Pos_PrintEpsonTM88IVImageUseGS8CmdFromPixels(void *handle, const unsigned char *pixels,
                                                                 unsigned length, int width, int height, int stride,
                                                                 int format, int method);

/* ==== ESC/POS page mode ====================================================================== */

/* The library keeps a mirror of the page-mode settings it sent (area, direction, text scales,
 * barcode settings); the Page_ functions place their objects with it. Bytes sent with Pos_Write
 * or a printer reset do not change it. */
PRINTERLIBS_API int Pos_SelectPageMode(void *handle);
PRINTERLIBS_API int Pos_ExitPageMode(void *handle);
PRINTERLIBS_API int Pos_PrintPage(void *handle);
PRINTERLIBS_API int Pos_ClearPage(void *handle);
PRINTERLIBS_API int Pos_SetPageArea(void *handle, int x, int y, int width, int height);
PRINTERLIBS_API int Pos_SetPageModeDrawDirection(void *handle, int direction);
/* Motion unit, page mode, area and every page-mode setting back to its start value; stops at the
 * first command that fails. */
PRINTERLIBS_API int Pos_SelectPageModeEx(void *handle, int unitX, int unitY, int x, int y, int width, int height);

/* Position requests: a coordinate in dots (0 or more), or -1 the start, -2 the centre, -3 the end
 * of the area. Directions 1 and 3 are the turned ones, in which centred and end positions are
 * measured against the other side of the area. Texts, barcodes and images are placed by their
 * bottom (text: baseline) row, as the page-mode print commands expect. */
PRINTERLIBS_API PL_Utils_Point Utils_Page_ComputeRectPosition(PL_Utils_Size area, int direction, int x, int y,
                                                              int width, int height);
PRINTERLIBS_API PL_Utils_Point Utils_Page_ComputeImagePosition(PL_Utils_Size area, int direction, int x, int y,
                                                               int width, int height);
PRINTERLIBS_API PL_Utils_Point Utils_Page_ComputeStringPositionW(PL_Utils_Size area, int direction, int baselineOffset,
                                                                 int x, int y, const wchar_t *text, int asciiWidth,
                                                                 int asciiHeight, int kanjiWidth, int kanjiHeight,
                                                                 int widthScale, int heightScale);
/* The text is measured after the environment's locale conversion. */
PRINTERLIBS_API PL_Utils_Point Utils_Page_ComputeStringPositionA(PL_Utils_Size area, int direction, int baselineOffset,
                                                                 int x, int y, const char *text, int asciiWidth,
                                                                 int asciiHeight, int kanjiWidth, int kanjiHeight,
                                                                 int widthScale, int heightScale);
PRINTERLIBS_API PL_Utils_Point Utils_Page_ComputeBarcodePositionA(PL_Utils_Size area, int direction, int x, int y,
                                                                  const char *text, int type, int unitWidth,
                                                                  int barcodeHeight, int hriFontHeight,
                                                                  int hriPosition);
PRINTERLIBS_API PL_Utils_Point Utils_Page_ComputeBarcodePositionW(PL_Utils_Size area, int direction, int x, int y,
                                                                  const wchar_t *text, int type, int unitWidth,
                                                                  int barcodeHeight, int hriFontHeight,
                                                                  int hriPosition);
PRINTERLIBS_API PL_Utils_Point Utils_Page_ComputeQRCodePositionA(PL_Utils_Size area, int direction, int x, int y,
                                                                 const char *text, int version, int errorLevel,
                                                                 int moduleSize);
PRINTERLIBS_API PL_Utils_Point Utils_Page_ComputeQRCodePositionW(PL_Utils_Size area, int direction, int x, int y,
                                                                 const wchar_t *text, int version, int errorLevel,
                                                                 int moduleSize);

/* Each sends the absolute position of its object, then the object. */
PRINTERLIBS_API int Page_DrawRect(void *handle, int x, int y, int width, int height, int colour);
PRINTERLIBS_API int Page_DrawBox(void *handle, int x, int y, int width, int height, int border, int colour);
PRINTERLIBS_API int Page_DrawTextSpecifyPositionA(void *handle, int x, int y, const char *text);
PRINTERLIBS_API int Page_DrawTextSpecifyPositionInUTF8W(void *handle, int x, int y, const wchar_t *text);
PRINTERLIBS_API int Page_DrawTextSpecifyPositionInGBKW(void *handle, int x, int y, const wchar_t *text);
PRINTERLIBS_API int Page_DrawTextSpecifyPositionInBIG5W(void *handle, int x, int y, const wchar_t *text);
PRINTERLIBS_API int Page_DrawTextSpecifyPositionInShiftJISW(void *handle, int x, int y, const wchar_t *text);
PRINTERLIBS_API int Page_DrawTextSpecifyPositionInEUCKRW(void *handle, int x, int y, const wchar_t *text);
PRINTERLIBS_API int Page_DrawBarcodeSpecifyPositionA(void *handle, int x, int y, int type, const char *text);
PRINTERLIBS_API int Page_DrawBarcodeSpecifyPositionW(void *handle, int x, int y, int type, const wchar_t *text);
PRINTERLIBS_API int Page_DrawQRCodeSpecifyPositionA(void *handle, int x, int y, int version, int errorLevel,
                                                    const char *text);
PRINTERLIBS_API int Page_DrawQRCodeSpecifyPositionW(void *handle, int x, int y, int version, int errorLevel,
                                                    const wchar_t *text);
PRINTERLIBS_API int Page_DrawQRCodeUseEpsonCmdSpecifyPositionA(void *handle, int x, int y, int moduleSize,
                                                               int errorLevel, const char *text);
PRINTERLIBS_API int Page_DrawQRCodeUseEpsonCmdSpecifyPositionW(void *handle, int x, int y, int moduleSize,
                                                               int errorLevel, const wchar_t *text);
PRINTERLIBS_API int Page_DrawImageSpecifyPositionFromFileA(void *handle, int x, int y, int width, int height,
                                                           const char *path, int method);
PRINTERLIBS_API int Page_DrawImageSpecifyPositionFromFileW(void *handle, int x, int y, int width, int height,
                                                           const wchar_t *path, int method);
PRINTERLIBS_API int Page_DrawImageSpecifyPositionFromData(void *handle, int x, int y, int width, int height,
                                                          const unsigned char *data, int length, int method);
PRINTERLIBS_API int Page_DrawImageSpecifyPositionFromPixels(void *handle, int x, int y, const unsigned char *pixels,
                                                            unsigned length, int width, int height, int stride,
                                                            int format, int method);

/* ==== Label mode ============================================================================== */

PRINTERLIBS_API int Label_EnableLabelMode(void *handle);
PRINTERLIBS_API int Label_DisableLabelMode(void *handle);
PRINTERLIBS_API int Label_CalibrateLabel(void *handle);
PRINTERLIBS_API int Label_FeedLabel(void *handle);
/* Rotation in quarter turns, 0 to 3. */
PRINTERLIBS_API int Label_PageBegin(void *handle, int x, int y, int width, int height, int rotation);
PRINTERLIBS_API int Label_PageEnd(void *handle);
PRINTERLIBS_API int Label_PagePrint(void *handle, int n);
/* Style: bit 0 bold, 1 underline, 2 white on black, bits 4-5 rotation, bits 8-11 width and
 * 12-15 height magnification. */
PRINTERLIBS_API int Label_DrawTextA(void *handle, int x, int y, int fontSize, int style, const char *text);
PRINTERLIBS_API int Label_DrawTextInUTF8W(void *handle, int x, int y, int fontSize, int style, const wchar_t *text);
PRINTERLIBS_API int Label_DrawTextInGBKW(void *handle, int x, int y, int fontSize, int style, const wchar_t *text);
PRINTERLIBS_API int Label_DrawTextInBIG5W(void *handle, int x, int y, int fontSize, int style, const wchar_t *text);
PRINTERLIBS_API int Label_DrawTextInShiftJISW(void *handle, int x, int y, int fontSize, int style, const wchar_t *text);
PRINTERLIBS_API int Label_DrawTextInEUCKRW(void *handle, int x, int y, int fontSize, int style, const wchar_t *text);
PRINTERLIBS_API int Label_DrawBarcodeA(void *handle, int x, int y, int type, int height, int unitWidth, int rotation,
                                       const char *text);
PRINTERLIBS_API int Label_DrawBarcodeW(void *handle, int x, int y, int type, int height, int unitWidth, int rotation,
                                       const wchar_t *text);
/* Error level 1 to 4 (L, M, Q, H). */
PRINTERLIBS_API int Label_DrawQRCodeA(void *handle, int x, int y, int version, int errorLevel, int moduleSize,
                                      int rotation, const char *text);
PRINTERLIBS_API int Label_DrawQRCodeW(void *handle, int x, int y, int version, int errorLevel, int moduleSize,
                                      int rotation, const wchar_t *text);
PRINTERLIBS_API int Label_DrawPDF417CodeA(void *handle, int x, int y, int p1, int p2, int p3, int p4, int p5,
                                          const char *text);
PRINTERLIBS_API int Label_DrawPDF417CodeW(void *handle, int x, int y, int p1, int p2, int p3, int p4, int p5,
                                          const wchar_t *text);
PRINTERLIBS_API int Label_DrawImageFromFileA(void *handle, int x, int y, int width, int height, const char *path,
                                             int method);
PRINTERLIBS_API int Label_DrawImageFromFileW(void *handle, int x, int y, int width, int height, const wchar_t *path,
                                             int method);
PRINTERLIBS_API int Label_DrawImageFromData(void *handle, int x, int y, int width, int height,
                                            const unsigned char *data, int length, int method);
PRINTERLIBS_API int Label_DrawImageFromPixels(void *handle, int x, int y, const unsigned char *pixels, unsigned length,
                                              int width, int height, int stride, int format, int method);
PRINTERLIBS_API int Label_DrawLine(void *handle, int x1, int y1, int x2, int y2, int lineWidth, int colour);
/* The far corner is sent as x + width, y + height. */
PRINTERLIBS_API int Label_DrawRect(void *handle, int x, int y, int width, int height, int colour);
PRINTERLIBS_API int Label_DrawBox(void *handle, int x, int y, int width, int height, int border, int colour);

/* ==== Branded names ========================================================================== */

/* Every branded function forwards to the function it names with its arguments unchanged and
 * returns its result. Each list holds the name parts after the prefixes; a PL_TERVO_DECLARE
 * macro pairs a list with its branded prefix and the prefix of the functions it forwards to, and
 * declares each forwarder with the exact type of its target. The build generates the forwarders
 * from these lines. */
/* The lists keep one name after another, as the forwarder generator reads them. */
/* clang-format off */
#define PL_TERVO_POS_SUFFIXES(X) \
    X(LibraryVersion) X(EnumComA) X(EnumComW) X(EnumLptA) X(EnumLptW) X(EnumUsbA) X(EnumUsbW) \
    X(EnumUsbVidPidA) X(EnumUsbVidPidW) X(EnumPrnA) X(EnumPrnW) X(EnumNetPrinterA) \
    X(EnumNetPrinterW) X(EnumBtDeviceA) X(EnumBleDeviceA) X(OpenComA) X(OpenComW) X(OpenTcpA) \
    X(OpenTcpW) X(OpenTcpBindInterfaceA) X(OpenTcpBindInterfaceW) X(OpenUsbA) X(OpenUsbW) \
    X(OpenUsbVidPid) X(OpenUsbVidPidStringA) X(OpenUsbVidPidStringW) X(OpenBT2ByConnectA) \
    X(OpenBT2ByConnectW) X(OpenBT2ByListenA) X(OpenBT2ByListenW) X(OpenBT4ByConnectA) \
    X(OpenBT4ByConnectW) X(OpenBT4ByListenA) X(OpenBT4ByListenW) X(OpenBT4ByConnectPeripheral) \
    X(SetBT4WriteMode) X(OpenLptA) X(OpenLptW) X(OpenPrnA) X(OpenPrnW) X(OpenFileNewA) \
    X(OpenFileNewW) X(OpenFileAppendA) X(OpenFileAppendW) X(OpenMemory) X(MemoryData) \
    X(MemoryDataLength) X(ClearMemoryData) X(SetWritedEvent) X(SetReadedEvent) X(SetClosedEvent) \
    X(Write) X(Read) X(ReadUntilByte) X(SkipAvailable) X(FlushBuffer) X(Close) \
    X(QueryPrinterBufferEmpty) X(QueryPrinterStatus) X(QueryPrintResult) X(KickOutDrawer) \
    X(Beep) X(FeedAndHalfCutPaper) X(FullCutPaper) X(HalfCutPaper) X(ResetPrinter) X(SetPrinter) \
    X(SetPrintSpeed) X(SetPrintDensity) X(SetPrintHeatPara) X(PrintSelfTestPage) \
    X(SetMovementUnit) X(SetPrintAreaLeftMargin) X(SetPrintAreaWidth) \
    X(SetHorizontalAbsolutePrintPosition) X(SetHorizontalRelativePrintPosition) X(SetAlignment) \
    X(FeedLine) X(FeedDot) X(PrintTextA) X(PrintTextInUTF8W) X(PrintTextInGBKW) \
    X(PrintTextInBIG5W) X(PrintTextInShiftJISW) X(PrintTextInEUCKRW) X(SetTextScale) \
    X(SetAsciiTextFontType) X(SetTextBold) X(SetTextUnderline) X(SetTextUpsideDown) \
    X(SetTextWhiteOnBlack) X(SetTextRotate) X(SetTextLineHeight) X(SetAsciiTextCharRightSpacing) \
    X(SetKanjiTextCharSpacing) X(SetSingleByteMode) X(SetCharacterSet) X(SetCharacterCodepage) \
    X(SetMultiByteMode) X(SetMultiByteEncoding) X(SetUserCharacterPatternFromFileA) \
    X(SetUserCharacterPatternFromFileW) X(SetUserCharacterPatternFromData) \
    X(SetUserCharacterPatternFromPixels) X(ClearUserCharacterPattern) X(SetUserCharacterEnable) \
    X(SetUserKanjiPatternFromFileA) X(SetUserKanjiPatternFromFileW) \
    X(SetUserKanjiPatternFromData) X(SetUserKanjiPatternFromPixels) X(PrintBarcodeA) \
    X(PrintBarcodeW) X(SetBarcodeUnitWidth) X(SetBarcodeHeight) \
    X(SetBarcodeReadableTextFontType) X(SetBarcodeReadableTextPosition) X(PrintQRCodeA) \
    X(PrintQRCodeW) X(PrintQRCodeUseEpsonCmdA) X(PrintQRCodeUseEpsonCmdW) X(PrintDoubleQRCodeA) \
    X(PrintDoubleQRCodeW) X(PrintPDF417BarcodeUseEpsonCmdA) X(PrintPDF417BarcodeUseEpsonCmdW) \
    X(GetImageSizeFromFileA) X(GetImageSizeFromFileW) X(GetImageSizeFromData) \
    X(PrintRasterImageFromFileA) X(PrintRasterImageFromFileW) X(PrintRasterImageFromData) \
    X(PrintRasterImageFromPixels) X(PrintRasterImageWithCompressFromFileA) \
    X(PrintRasterImageWithCompressFromFileW) X(PrintRasterImageWithCompressFromData) \
    X(PrintRasterImageWithCompressFromPixels) X(FillDotImageToCurrentLineFromFileA) \
    X(FillDotImageToCurrentLineFromFileW) X(FillDotImageToCurrentLineFromData) \
    X(FillDotImageToCurrentLineFromPixels) X(PrintDotImageSpecifyHorizontalPositionFromFileA) \
    X(PrintDotImageSpecifyHorizontalPositionFromFileW) \
    X(PrintDotImageSpecifyHorizontalPositionFromData) \
    X(PrintDotImageSpecifyHorizontalPositionFromPixels) X(SetNVImageFromFilesA) \
    X(SetNVImageFromFilesW) X(SetNVImageFromDatas) X(PrintNVImage) X(ClearNVImage) \
    X(SetRAMImageFromFileA) X(SetRAMImageFromFileW) X(SetRAMImageFromData) \
    X(SetRAMImageFromPixels) X(PrintRAMImage) X(PrintHorizontalLine) \
    X(PrintHorizontalLineSpecifyThickness) X(PrintMultipleHorizontalLinesAtOneRow) \
    X(EnableBlackMarkMode) X(DisableBlackMarkMode) X(SetBlackMarkMaxFindLength) X(FindBlackMark) \
    X(SetBlackMarkPaperPrintPosition) X(SetBlackMarkPaperCutPosition) X(FullCutBlackMarkPaper) \
    X(HalfCutBlackMarkPaper)

#define PL_TERVO_PAGE_POS_SUFFIXES(X) \
    X(LibraryVersion) X(EnumComA) X(EnumComW) X(EnumLptA) X(EnumLptW) X(EnumUsbA) X(EnumUsbW) \
    X(EnumUsbVidPidA) X(EnumUsbVidPidW) X(EnumPrnA) X(EnumPrnW) X(EnumNetPrinterA) \
    X(EnumNetPrinterW) X(EnumBtDeviceA) X(EnumBleDeviceA) X(OpenComA) X(OpenComW) X(OpenTcpA) \
    X(OpenTcpW) X(OpenTcpBindInterfaceA) X(OpenTcpBindInterfaceW) X(OpenUsbA) X(OpenUsbW) \
    X(OpenUsbVidPid) X(OpenUsbVidPidStringA) X(OpenUsbVidPidStringW) X(OpenBT2ByConnectA) \
    X(OpenBT2ByConnectW) X(OpenBT2ByListenA) X(OpenBT2ByListenW) X(OpenBT4ByConnectA) \
    X(OpenBT4ByConnectW) X(OpenBT4ByListenA) X(OpenBT4ByListenW) X(OpenBT4ByConnectPeripheral) \
    X(SetBT4WriteMode) X(OpenLptA) X(OpenLptW) X(OpenPrnA) X(OpenPrnW) X(OpenFileNewA) \
    X(OpenFileNewW) X(OpenFileAppendA) X(OpenFileAppendW) X(OpenMemory) X(MemoryData) \
    X(MemoryDataLength) X(ClearMemoryData) X(SetWritedEvent) X(SetReadedEvent) X(SetClosedEvent) \
    X(Write) X(Read) X(ReadUntilByte) X(SkipAvailable) X(FlushBuffer) X(Close) \
    X(QueryPrinterBufferEmpty) X(QueryPrinterStatus) X(QueryPrintResult) X(KickOutDrawer) \
    X(Beep) X(FeedAndHalfCutPaper) X(FullCutPaper) X(HalfCutPaper) X(ResetPrinter) X(SetPrinter) \
    X(SetPrintSpeed) X(SetPrintDensity) X(SetPrintHeatPara) X(PrintSelfTestPage) \
    X(SetMovementUnit) X(SelectPageMode) X(SelectPageModeEx) X(ExitPageMode) X(PrintPage) \
    X(ClearPage) X(SetPageArea) X(SetPageModeDrawDirection) \
    X(SetHorizontalAbsolutePrintPosition) X(SetHorizontalRelativePrintPosition) \
    X(SetVerticalAbsolutePrintPosition) X(SetVerticalRelativePrintPosition) X(FeedLine) \
    X(FeedDot) X(SetTextScale) X(SetAsciiTextFontType) X(SetTextBold) X(SetTextUnderline) \
    X(SetTextWhiteOnBlack) X(SetTextLineHeight) X(SetAsciiTextCharRightSpacing) \
    X(SetKanjiTextCharSpacing) X(SetSingleByteMode) X(SetCharacterSet) X(SetCharacterCodepage) \
    X(SetMultiByteMode) X(SetMultiByteEncoding) X(SetUserCharacterPatternFromFileA) \
    X(SetUserCharacterPatternFromFileW) X(SetUserCharacterPatternFromData) \
    X(SetUserCharacterPatternFromPixels) X(ClearUserCharacterPattern) X(SetUserCharacterEnable) \
    X(SetUserKanjiPatternFromFileA) X(SetUserKanjiPatternFromFileW) \
    X(SetUserKanjiPatternFromData) X(SetUserKanjiPatternFromPixels) X(SetBarcodeUnitWidth) \
    X(SetBarcodeHeight) X(SetBarcodeReadableTextFontType) X(SetBarcodeReadableTextPosition) \
    X(GetImageSizeFromFileA) X(GetImageSizeFromFileW) X(GetImageSizeFromData) \
    X(EnableBlackMarkMode) X(DisableBlackMarkMode) X(SetBlackMarkMaxFindLength) X(FindBlackMark) \
    X(SetBlackMarkPaperPrintPosition) X(SetBlackMarkPaperCutPosition) X(FullCutBlackMarkPaper) \
    X(HalfCutBlackMarkPaper)

#define PL_TERVO_PAGE_PAGE_SUFFIXES(X) \
    X(DrawRect) X(DrawBox) X(DrawTextSpecifyPositionA) X(DrawTextSpecifyPositionInUTF8W) \
    X(DrawTextSpecifyPositionInGBKW) X(DrawTextSpecifyPositionInBIG5W) \
    X(DrawTextSpecifyPositionInShiftJISW) X(DrawTextSpecifyPositionInEUCKRW) \
    X(DrawBarcodeSpecifyPositionA) X(DrawBarcodeSpecifyPositionW) X(DrawQRCodeSpecifyPositionA) \
    X(DrawQRCodeSpecifyPositionW) X(DrawQRCodeUseEpsonCmdSpecifyPositionA) \
    X(DrawQRCodeUseEpsonCmdSpecifyPositionW) X(DrawImageSpecifyPositionFromFileA) \
    X(DrawImageSpecifyPositionFromFileW) X(DrawImageSpecifyPositionFromData) \
    X(DrawImageSpecifyPositionFromPixels)

#define PL_TERVO_PAGE_DRAW_SUFFIXES(X) \
    X(TextA) X(TextInUTF8W) X(TextInGBKW) X(TextInBIG5W) X(TextInShiftJISW) X(TextInEUCKRW) \
    X(BarcodeA) X(BarcodeW) X(QRCodeA) X(QRCodeW) X(QRCodeUseEpsonCmdA) X(QRCodeUseEpsonCmdW) \
    X(PDF417BarcodeUseEpsonCmdA) X(PDF417BarcodeUseEpsonCmdW) \
    X(EpsonTM88IVImageUseGS8CmdFromFileA) X(EpsonTM88IVImageUseGS8CmdFromFileW) \
    X(EpsonTM88IVImageUseGS8CmdFromData) X(EpsonTM88IVImageUseGS8CmdFromPixels)

#define PL_TERVO_LABEL_POS_SUFFIXES(X) \
    X(LibraryVersion) X(EnumComA) X(EnumComW) X(EnumLptA) X(EnumLptW) X(EnumUsbA) X(EnumUsbW) \
    X(EnumUsbVidPidA) X(EnumUsbVidPidW) X(EnumPrnA) X(EnumPrnW) X(EnumNetPrinterA) \
    X(EnumNetPrinterW) X(EnumBtDeviceA) X(EnumBleDeviceA) X(OpenComA) X(OpenComW) X(OpenTcpA) \
    X(OpenTcpW) X(OpenTcpBindInterfaceA) X(OpenTcpBindInterfaceW) X(OpenUsbA) X(OpenUsbW) \
    X(OpenUsbVidPid) X(OpenUsbVidPidStringA) X(OpenUsbVidPidStringW) X(OpenBT2ByConnectA) \
    X(OpenBT2ByConnectW) X(OpenBT2ByListenA) X(OpenBT2ByListenW) X(OpenBT4ByConnectA) \
    X(OpenBT4ByConnectW) X(OpenBT4ByListenA) X(OpenBT4ByListenW) X(OpenBT4ByConnectPeripheral) \
    X(SetBT4WriteMode) X(OpenLptA) X(OpenLptW) X(OpenPrnA) X(OpenPrnW) X(OpenFileNewA) \
    X(OpenFileNewW) X(OpenFileAppendA) X(OpenFileAppendW) X(OpenMemory) X(MemoryData) \
    X(MemoryDataLength) X(ClearMemoryData) X(SetWritedEvent) X(SetReadedEvent) X(SetClosedEvent) \
    X(Write) X(Read) X(ReadUntilByte) X(SkipAvailable) X(FlushBuffer) X(Close) \
    X(QueryPrinterBufferEmpty) X(QueryPrinterStatus) X(QueryPrintResult) X(KickOutDrawer) \
    X(Beep) X(ResetPrinter) X(SetPrinter) X(SetPrintSpeed) X(SetPrintDensity) \
    X(SetPrintHeatPara) X(PrintSelfTestPage) X(SetSingleByteMode) X(SetCharacterSet) \
    X(SetCharacterCodepage) X(SetMultiByteMode) X(SetMultiByteEncoding) \
    X(SetBarcodeReadableTextPosition) X(GetImageSizeFromFileA) X(GetImageSizeFromFileW) \
    X(GetImageSizeFromData)

#define PL_TERVO_LABEL_LABEL_SUFFIXES(X) \
    X(EnableLabelMode) X(DisableLabelMode) X(CalibrateLabel) X(FeedLabel) X(PageBegin) \
    X(PageEnd) X(PagePrint) X(DrawTextA) X(DrawTextInUTF8W) X(DrawTextInGBKW) X(DrawTextInBIG5W) \
    X(DrawTextInShiftJISW) X(DrawTextInEUCKRW) X(DrawBarcodeA) X(DrawBarcodeW) X(DrawQRCodeA) \
    X(DrawQRCodeW) X(DrawPDF417CodeA) X(DrawPDF417CodeW) X(DrawImageFromFileA) \
    X(DrawImageFromFileW) X(DrawImageFromData) X(DrawImageFromPixels) X(DrawLine) X(DrawRect) \
    X(DrawBox)
/* clang-format on */

#define PL_TERVO_DECLARE_POS(s) PRINTERLIBS_API __typeof__(Pos_##s) TervoPos_##s;
#define PL_TERVO_DECLARE_PAGE_POS(s) PRINTERLIBS_API __typeof__(Pos_##s) TervoPage_##s;
#define PL_TERVO_DECLARE_PAGE_PAGE(s) PRINTERLIBS_API __typeof__(Page_##s) TervoPage_##s;
#define PL_TERVO_DECLARE_PAGE_DRAW(s) PRINTERLIBS_API __typeof__(Pos_Print##s) TervoPage_Draw##s;
#define PL_TERVO_DECLARE_LABEL_POS(s) PRINTERLIBS_API __typeof__(Pos_##s) TervoLabel_##s;
#define PL_TERVO_DECLARE_LABEL_LABEL(s) PRINTERLIBS_API __typeof__(Label_##s) TervoLabel_##s;
PL_TERVO_POS_SUFFIXES(PL_TERVO_DECLARE_POS)
PL_TERVO_PAGE_POS_SUFFIXES(PL_TERVO_DECLARE_PAGE_POS)
PL_TERVO_PAGE_PAGE_SUFFIXES(PL_TERVO_DECLARE_PAGE_PAGE)
PL_TERVO_PAGE_DRAW_SUFFIXES(PL_TERVO_DECLARE_PAGE_DRAW)
PL_TERVO_LABEL_POS_SUFFIXES(PL_TERVO_DECLARE_LABEL_POS)
PL_TERVO_LABEL_LABEL_SUFFIXES(PL_TERVO_DECLARE_LABEL_LABEL)

#ifdef __cplusplus
}
#endif

#endif
