/*
 * Turns reports and reply packets into bytes and reads little-endian numbers back out of received
 * ones. The report functions only fill in kind and payload; `EmuWire_ReportBytes` adds the frame
 * later. Check bytes are computed after the fields they cover are in place. Numbers are split by
 * shifts, so the result does not depend on the machine's byte order.
 */
#include "emuwire.h"

// Status and version go high byte first, unlike the ticket number: 0x0123 is stored as 01 23. Bits
// above the lowest 16 are lost.
EmuReport EmuWire_StatusReport(unsigned headDegree, unsigned printerStatus, unsigned protocolVersion)
{
    EmuReport r;
    r.kind = 0;
    r.payload[0] = static_cast<unsigned char>(headDegree);
    r.payload[1] = static_cast<unsigned char>(printerStatus >> 8);
    r.payload[2] = static_cast<unsigned char>(printerStatus);
    r.payload[3] = static_cast<unsigned char>(protocolVersion >> 8);
    r.payload[4] = static_cast<unsigned char>(protocolVersion);
    return r;
}

EmuReport EmuWire_AreaReport(unsigned dotsPerMm, unsigned widthMm, unsigned heightMm)
{
    EmuReport r;
    r.kind = 1;
    r.payload[2] = static_cast<unsigned char>(dotsPerMm);
    r.payload[3] = static_cast<unsigned char>(widthMm);
    r.payload[4] = static_cast<unsigned char>(heightMm);
    return r;
}

EmuReport EmuWire_TicketReport(uint32_t ticketNumber)
{
    EmuReport r;
    r.kind = 2;
    // Low byte first: 0x01020304 is stored as 04 03 02 01, and the fifth payload byte stays 0.
    for (int i = 0; i < 4; ++i)
        r.payload[i] = static_cast<unsigned char>(ticketNumber >> (8 * i));
    return r;
}

EmuReport EmuWire_AdjustmentReport(unsigned tearPaper, unsigned printPosition)
{
    EmuReport r;
    r.kind = 4;
    r.payload[0] = static_cast<unsigned char>(tearPaper);
    r.payload[1] = static_cast<unsigned char>(printPosition);
    return r;
}

std::string EmuWire_ReportBytes(const EmuReport &report, bool corruptCheck)
{
    std::string bytes(8, '\0');
    bytes[0] = 'S';
    for (int i = 0; i < 5; ++i)
        bytes[1 + i] = static_cast<char>(report.payload[i]);
    bytes[6] = static_cast<char>(report.kind);
    unsigned char check = EmuWire_Xor(bytes, 0, 7);
    if (corruptCheck)
        check = static_cast<unsigned char>(~check);
    bytes[7] = static_cast<char>(check);
    return bytes;
}

// The range is clipped to the string's end; an empty range gives 0.
unsigned char EmuWire_Xor(const std::string &bytes, size_t from, size_t count)
{
    unsigned char x = 0;
    for (size_t i = from; i < from + count && i < bytes.size(); ++i)
        x ^= static_cast<unsigned char>(bytes[i]);
    return x;
}

std::string EmuWire_ReplyPacketBytes(const EmuPacket &packet, bool corruptHeader, bool corruptData)
{
    // Cut before anything is computed, so that the 16-bit length, the check byte and the data sent
    // agree.
    std::string data = packet.data.size() > 0xFFFF ? packet.data.substr(0, 0xFFFF) : packet.data;
    std::string bytes(kEmuPacketHeaderSize, '\0');
    bytes[0] = static_cast<char>(kEmuPacketStart);
    bytes[1] = static_cast<char>(kEmuFrameReply);
    bytes[2] = static_cast<char>(packet.command & 0xFF);
    bytes[3] = static_cast<char>(packet.command >> 8);
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = static_cast<char>((packet.parameter >> (8 * i)) & 0xFF);
    bytes[8] = static_cast<char>(data.size() & 0xFF);
    bytes[9] = static_cast<char>((data.size() >> 8) & 0xFF);
    unsigned char headerCheck = EmuWire_Xor(bytes, 0, 10);
    unsigned char dataCheck = EmuWire_Xor(data, 0, data.size());
    // The header check covers bytes 0 to 9 only, so corrupting the data check leaves the header
    // valid.
    bytes[10] = static_cast<char>(corruptHeader ? static_cast<unsigned char>(~headerCheck) : headerCheck);
    bytes[11] = static_cast<char>(corruptData ? static_cast<unsigned char>(~dataCheck) : dataCheck);
    return bytes + data;
}

// The caller must make sure that both bytes exist. The casts prevent sign extension of bytes from
// 0x80 up.
uint16_t EmuWire_Le16(const std::string &bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at])
                                 | (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

uint32_t EmuWire_Le32(const std::string &bytes, size_t at)
{
    uint32_t value = 0;
    // Starts at the highest byte: 78 56 34 12 grows from 0x12 through 0x1234 to 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}
