// Bytes on the wire from the printer's side: the 8-byte status reports and the 12-byte-header
// request/reply packets.
#pragma once

#include <cstdint>
#include <string>

// Status report: "S", five payload bytes, the kind, and a check byte that makes all eight XOR to 0.
struct EmuReport {
    unsigned char kind = 0;
    unsigned char payload[5] = {0, 0, 0, 0, 0};
};

EmuReport EmuWire_StatusReport(unsigned headDegree, unsigned printerStatus, unsigned protocolVersion); // kind 0
EmuReport EmuWire_AreaReport(unsigned dotsPerMm, unsigned widthMm, unsigned heightMm);                 // kind 1
EmuReport EmuWire_TicketReport(uint32_t ticketNumber);                                                 // kind 2
EmuReport EmuWire_AdjustmentReport(unsigned tearPaper, unsigned printPosition);                        // kind 4

// The eight bytes; with `corruptCheck` the check byte is inverted.
std::string EmuWire_ReportBytes(const EmuReport &report, bool corruptCheck);

// Packet: 0x03, frame type, command (LE16), parameter (LE32), data length (LE16),
// XOR of bytes 0-9, XOR of the data (0 without data), then the data.
constexpr unsigned char kEmuPacketStart = 0x03;
constexpr unsigned char kEmuFrameRequest = 0xFF;
constexpr unsigned char kEmuFrameReply = 0xFE;
constexpr size_t kEmuPacketHeaderSize = 12;

struct EmuPacket {
    uint16_t command = 0;
    uint32_t parameter = 0;
    std::string data;
};

unsigned char EmuWire_Xor(const std::string &bytes, size_t from, size_t count);

// A reply packet (frame type 0xFE). Data longer than 65535 bytes is cut to 65535. The corrupt
// flags invert byte 10 or byte 11.
std::string EmuWire_ReplyPacketBytes(const EmuPacket &packet, bool corruptHeader, bool corruptData);

uint16_t EmuWire_Le16(const std::string &bytes, size_t at);
uint32_t EmuWire_Le32(const std::string &bytes, size_t at);
