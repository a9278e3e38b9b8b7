/*
 * Builds packets, writes them to the transport that GetIO returns, and picks replies out of the
 * incoming bytes. Send assembles header and data in one buffer for a single write; Recv takes one
 * byte at a time and lets the count of bytes held decide what the next one means. SendFFRecvFE
 * joins the two and matches the reply to the request. No part of a packet is kept between calls,
 * so a reply broken off by a failed Recv cannot be resumed.
 */
#include "app/nzioprotopackage.h"

#include "app/workthreadconstants.h"
#include "printerlibs/nzwaitbudget.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

unsigned char XorOf(const unsigned char *bytes, size_t count)
{
    unsigned char x = 0;
    for (size_t i = 0; i < count; ++i)
        x ^= bytes[i];
    return x;
}

} // namespace

NZIOProtoPackage::NZIOProtoPackage() = default;
NZIOProtoPackage::~NZIOProtoPackage() = default;

bool NZIOProtoPackage::Send(unsigned char frameType, unsigned short command, unsigned int parameter,
                            unsigned short length, const unsigned char *data, unsigned int timeoutMs)
{
    NZIO *io = GetIO();
    // Null data is accepted only for a packet without data.
    if (!io || (length > 0 && !data))
        return false;
    std::vector<unsigned char> packet(kPacketHeaderSize + length);
    packet[0] = kPacketStart;
    packet[1] = frameType;
    packet[2] = static_cast<unsigned char>(command);
    packet[3] = static_cast<unsigned char>(command >> 8);
    // Lowest byte first: 0x12345678 goes out as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        packet[4 + static_cast<size_t>(i)] = static_cast<unsigned char>(parameter >> (8 * i));
    packet[8] = static_cast<unsigned char>(length);
    packet[9] = static_cast<unsigned char>(length >> 8);
    // Must come after bytes 0-9 are filled, since it covers them all.
    packet[10] = XorOf(packet.data(), 10);
    packet[11] = length > 0 ? XorOf(data, length) : 0;
    if (length > 0)
        std::memcpy(packet.data() + kPacketHeaderSize, data, length);
    // The qualified name calls NZIO's own Write, even where a derived transport overrides it.
    const int written = io->NZIO::Write(packet.data(), static_cast<unsigned>(packet.size()), timeoutMs);
    if (debugPrint) {
        std::printf("Send %d Bytes: ", written);
        for (unsigned char b : packet)
            std::printf("%02X ", b);
        std::printf("\n");
    }
    return written == static_cast<int>(packet.size());
}

bool NZIOProtoPackage::Recv(unsigned char frameType, unsigned short *command, unsigned int *parameter,
                            unsigned short *length, unsigned char *data, unsigned int dataCapacity,
                            unsigned int timeoutMs)
{
    if (command)
        *command = 0;
    if (parameter)
        *parameter = 0;
    unsigned char header[kPacketHeaderSize];
    unsigned held = 0;
    unsigned dataLength = 0;
    // Checked before every byte, so that a stream of unrelated bytes cannot keep the hunt going
    // for ever; each single read is still given the full timeoutMs.
    NZWaitBudget budget(timeoutMs);
    for (;;) {
        NZIO *io = GetIO();
        if (!io || !io->IsOpened() || budget.Exceeded())
            return false;
        unsigned char byte = 0;
        if (io->BaseRead(&byte, 1, timeoutMs) != 1) {
            std::printf("Read Failed\n");
            return false;
        }
        if (debugPrint)
            std::printf("Recv 0x%02X\n", byte);
        if (held == 0) {
            if (byte == kPacketStart)
                header[held++] = byte;
            continue;
        }
        // A repeated start byte may itself open the packet, so it keeps held at 1: in 03 03
        // followed by the frame type, the second 03 is the one that counts. Any other wrong byte
        // restarts the hunt.
        if (held == 1) {
            if (byte == frameType)
                header[held++] = byte;
            else if (byte != kPacketStart)
                held = 0;
            continue;
        }
        if (held < kPacketHeaderSize) {
            header[held++] = byte;
            if (held < kPacketHeaderSize)
                continue;
            if (checkHeaderXor && header[10] != XorOf(header, 10)) {
                // Start again from the next 0x03 + frame type inside the rejected header.
                unsigned from = 1;
                // Stops before the last byte because the test also looks at from + 1. If the pair
                // is found at index 4 of the 12 bytes, the 8 bytes from there move to the front,
                // held becomes 8 and four more bytes complete the new header.
                while (from < kPacketHeaderSize - 1 && !(header[from] == kPacketStart && header[from + 1] == frameType))
                    ++from;
                if (from < kPacketHeaderSize - 1) {
                    std::memmove(header, header + from, kPacketHeaderSize - from);
                    held = kPacketHeaderSize - from;
                } else {
                    // The last byte has no successor to test yet, so a start byte there is kept as
                    // the first byte of a possible header.
                    held = header[kPacketHeaderSize - 1] == kPacketStart ? 1 : 0;
                    header[0] = kPacketStart;
                }
                continue;
            }
            if (command)
                *command = static_cast<unsigned short>(header[2] | (header[3] << 8));
            if (parameter)
                *parameter = static_cast<unsigned int>(header[4]) | (static_cast<unsigned int>(header[5]) << 8)
                             | (static_cast<unsigned int>(header[6]) << 16)
                             | (static_cast<unsigned int>(header[7]) << 24);
            // The outputs are filled before any data arrives, so they can hold the packet's values
            // even when the call then fails.
            dataLength = static_cast<unsigned>(header[8] | (header[9] << 8));
            if (length)
                *length = static_cast<unsigned short>(dataLength);
            if (dataLength == 0)
                return true;
            // Fails at once and leaves the data bytes unread in the transport.
            if (dataCapacity == 0)
                return false;
            continue;
        }
        // held keeps counting past the header, so data byte 0 arrives when held equals the header
        // size. Without length or data the bytes are still consumed, just not stored.
        const unsigned at = held - kPacketHeaderSize;
        if (length && data)
            data[at] = byte;
        ++held;
        // Tested before the capacity, so that data exactly filling the buffer succeeds: 4 bytes
        // into 4 return true, while 5 bytes into 4 fail after the fourth is stored.
        if (at + 1 == dataLength)
            return true;
        if (at + 1 >= dataCapacity)
            return false;
    }
}

bool NZIOProtoPackage::SendFFRecvFE(unsigned short command, unsigned int parameter, unsigned short length,
                                    const unsigned char *data, unsigned short *replyLength, unsigned char *replyData,
                                    unsigned int replyCapacity, unsigned int timeoutMs)
{
    NZIO *io = GetIO();
    if (!io)
        return false;
    // Has to precede the request; done afterwards it could throw away the reply.
    io->SkipAvailable();
    if (!Send(kPacketFrameRequest, command, parameter, length, data, timeoutMs))
        return false;
    unsigned short replyCommand = 0;
    unsigned int replyParameter = 0;
    if (!Recv(kPacketFrameReply, &replyCommand, &replyParameter, replyLength, replyData, replyCapacity, timeoutMs))
        return false;
    // A reply to something else ends the exchange instead of being skipped, and its length and
    // data have already been written to the caller's buffers.
    return replyCommand == command && replyParameter == parameter;
}
