// Every number of the printer conversation that is ours to choose, in one place.
#ifndef WORKTHREADCONSTANTS_H
#define WORKTHREADCONSTANTS_H

#include <cstddef>
#include <cstdint>

struct WorkThreadUsbId {
    unsigned short vendorId;
    unsigned short productId;
};

// "Auto Select" tries these USB label printers in order; the first that opens wins.
constexpr WorkThreadUsbId kWorkThreadAutoSelectUsbIds[] = {
    {0x0FE6, 0x811E},
    {0x0483, 0x5720},
    {0x1FC9, 0x2016},
    {0x0416, 0x5011},
};

// Asks the printer to send its status, printable-area and adjustment reports.
constexpr unsigned char kWorkThreadOpeningRequest[] = {0x10, 0x05, 0xFF, 0x01, 0x02};
constexpr int kWorkThreadOpeningAttempts = 3;
constexpr int kWorkThreadOpeningPollMs = 1;
// The lowest protocol version whose status reports and packets this program understands.
constexpr unsigned kWorkThreadMinimumProtocolVersion = 2;

// Status reports: 'S', five payload bytes, the kind, a check byte that makes the XOR of all
// eight zero.
constexpr unsigned char kStatusReportStart = 'S';
constexpr int kStatusReportSize = 8;
// The kind byte of a status report; kinds above the last are not reports.
enum StatusReportKind : unsigned {
    // Head degree, printer status, protocol version.
    StatusReportKind_PrinterStatus = 0,
    // Dots per millimetre and the printable width and height.
    StatusReportKind_PrintableArea = 1,
    // The ticket number of a printed page.
    StatusReportKind_PagePrinted = 2,
    // A 32-bit value the printer sends; kept, not used.
    StatusReportKind_Value = 3,
    // Tear-paper and print position adjustments.
    StatusReportKind_Adjustment = 4,
};
constexpr unsigned kStatusReportHighestKind = StatusReportKind_Adjustment;

// Largest write handed to the port at once. A long form goes out in pieces, so that a printer
// that stops reading, or a port closed at shut-down, ends the write within its time-out.
constexpr int kWorkThreadWriteChunkBytes = 4096;
// Longest single wait of the reply reader on an empty buffer before it looks at the port again.
constexpr int kWorkThreadReplyWaitSliceMs = 100;

// Reply buffers of the text queries (one byte stays for the terminating NUL). A reply that fills
// its buffer before its terminator came is longer than any the printer may give: the query fails.
constexpr unsigned kWorkThreadShortReplyBytes = 100;
constexpr unsigned kWorkThreadListReplyBytes = 4096;
constexpr unsigned kWorkThreadFormContentBytes = 1048576;
// The most the receive path keeps of a printer's replies, and the most the form list may take:
// twice the longest reply the printer may give (a stored form). What comes past it is dropped as it comes,
// so a printer that sends without end costs no more memory than this.
constexpr unsigned kWorkThreadReplyCapBytes = 2 * kWorkThreadFormContentBytes;

// Waits of the work thread. The defaults are the shipped values; tests shorten them.
struct WorkerWaits {
    // Reply of a text query, write of the opening request, each print-record packet exchange.
    int shortTimeoutMs = 3000;
    // Every text, byte and form write; the print-record clear; the pause after each stored form
    // of a multi-form store.
    int writeTimeoutMs = 30000;
    // Reading a stored form back.
    int longTimeoutMs = 180000;
    // Each of the waits for the status and printable-area reports while opening.
    int statusWaitMs = 2000;
    // The wait for the adjustment report while opening.
    int adjustmentWaitMs = 2000;
    // A partial status report that sees no further byte for this long was reply text after all.
    int reportIdleMs = 50;
    // Each boot-loader and firmware-chunk exchange.
    int packetTimeoutMs = 3000;
};

// Request/reply packets.
constexpr unsigned char kPacketStart = 0x03;
constexpr unsigned char kPacketFrameRequest = 0xFF;
constexpr unsigned char kPacketFrameReply = 0xFE;
constexpr unsigned kPacketHeaderSize = 12;

constexpr unsigned short kPacketCommandRecordSize = 0x7B;
constexpr unsigned short kPacketCommandRecordChunk = 0x7C;
constexpr unsigned short kPacketCommandRecordClear = 0x7D;
constexpr unsigned short kPacketCommandBoot = 0x2F;
constexpr unsigned short kPacketCommandFirmwareChunk = 0x2E;
constexpr uint32_t kPacketBootEnter = 0;
constexpr uint32_t kPacketBootLeave = 0xFFFFFFFFu;
// The printer erases its print record only when the clear command carries this value.
constexpr uint32_t kPacketRecordClearGuard = 0x55AA55AAu;

constexpr unsigned kPacketRecordReplyBytes = 300;
constexpr unsigned kPacketBootReplyBytes = 256;
constexpr unsigned kPacketFirmwareChunkBytes = 256;
constexpr int kPacketBootAttempts = 3;
constexpr int kPacketChunkAttempts = 3;
constexpr int kPacketBootSettleMs = 100;
constexpr uint32_t kPacketFirmwareStartAddress = 0;
// A printer that claims a larger record is answered with a failure, not an allocation.
constexpr uint32_t kPacketMaxRecordBytes = 16u * 1024 * 1024;
// Larger firmware files are refused before the boot loader is entered.
constexpr int64_t kPacketMaxFirmwareBytes = 16 * 1024 * 1024;

#endif
