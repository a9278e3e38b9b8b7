// Reply packets taken from a byte stream: which check bytes are examined and which are not.
#include "app/nzioprotopackage.h"
#include "printerlibs/nzio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A port that hands out the given bytes and then reports the link gone, so no read waits.
class ScriptedReplyIO : public NZIO
{
public:
    explicit ScriptedReplyIO(std::string bytes) : pending(std::move(bytes)) {}
    bool IsOpened() override { return true; }
    bool IsReadable() override { return true; }
    bool IsWritable() override { return true; }
    int BaseWrite(const unsigned char *, unsigned length, unsigned) override { return static_cast<int>(length); }
    int BaseRead(unsigned char *buffer, unsigned length, unsigned) override
    {
        if (pending.empty() || length == 0)
            return -1;
        buffer[0] = static_cast<unsigned char>(pending[0]);
        pending.erase(0, 1);
        return 1;
    }

private:
    std::string pending;
};

// A reply packet (frame type FE) of command 7C, parameter 0x01020304 and `data`, with the check
// bytes as given.
std::string Reply(const std::string &data, unsigned char headerCheck, unsigned char dataCheck)
{
    std::string packet = {'\x03', '\xFE', '\x7C', '\x00', '\x04', '\x03', '\x02', '\x01'};
    packet += static_cast<char>(data.size() & 0xFF);
    packet += static_cast<char>(data.size() >> 8);
    packet += static_cast<char>(headerCheck);
    packet += static_cast<char>(dataCheck);
    return packet + data;
}

// Header check of the packet above: XOR of 03 FE 7C 00 04 03 02 01 and the two length bytes.
unsigned char HeaderCheck(size_t length)
{
    return static_cast<unsigned char>(0x03 ^ 0xFE ^ 0x7C ^ 0x04 ^ 0x03 ^ 0x02 ^ 0x01 ^ (length & 0xFF) ^ (length >> 8));
}

struct RecvCase {
    const char *name;
    std::string stream;
    bool checkHeaderXor;
    bool received;
    std::string data; // when received
};

class ProtoPackageRecvTest : public ::testing::TestWithParam<RecvCase>
{
};

TEST_P(ProtoPackageRecvTest, TakesTheReplyAsItsChecksAllow)
{
    const RecvCase &c = GetParam();
    ScriptedReplyIO io(c.stream);
    NZIOProtoPackage package;
    package.checkHeaderXor = c.checkHeaderXor;
    package.SetIO(&io);
    unsigned short command = 0;
    unsigned int parameter = 0;
    unsigned short length = 0;
    std::vector<unsigned char> data(64, 0);
    const bool received = package.Recv(0xFE, &command, &parameter, &length, data.data(), 64, 1000);
    package.SetIO(nullptr);
    ASSERT_EQ(received, c.received);
    if (!c.received)
        return;
    EXPECT_EQ(command, 0x7C);
    EXPECT_EQ(parameter, 0x01020304u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(data.data()), length), c.data);
}

// "AB": data check 41 ^ 42 = 03.
INSTANTIATE_TEST_SUITE_P(
    Checks, ProtoPackageRecvTest,
    ::testing::Values(
        RecvCase{"BothChecksRight", Reply("AB", HeaderCheck(2), 0x03), false, true, "AB"},
        RecvCase{"DataCheckWrong", Reply("AB", HeaderCheck(2), 0x55), false, true, "AB"},
        RecvCase{"DataCheckWrongHeaderChecked", Reply("AB", HeaderCheck(2), 0x55), true, true, "AB"},
        RecvCase{"NoDataCheckNotZero", Reply("", HeaderCheck(0), 0x99), false, true, ""},
        RecvCase{"HeaderCheckWrongNotExamined", Reply("AB", HeaderCheck(2) ^ 0x10, 0x03), false, true, "AB"},
        RecvCase{"HeaderCheckWrongRefused", Reply("AB", HeaderCheck(2) ^ 0x10, 0x03), true, false, ""},
        RecvCase{"HeaderCheckWrongThenAGoodReply",
                 Reply("", HeaderCheck(0) ^ 0x10, 0) + Reply("CD", HeaderCheck(2), 0x77), true, true, "CD"}),
    [](const ::testing::TestParamInfo<RecvCase> &info) { return std::string(info.param.name); });

} // namespace
